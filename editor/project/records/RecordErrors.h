// What a record's reader or writer throws when a file does not hold a record of ours, or when a
// record does not fit its form. The project file turns either into the message the user sees.
#pragma once

#include <stdexcept>

// The data ends early, an element is missing, a count cannot be right or a number is not finite.
class RecordReadError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A value does not fit the field that would hold it (a count, a text length), so writing it would
// leave a file that cannot be read back.
class RecordWriteError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};
