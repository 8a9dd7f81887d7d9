// The words a file message gives for an error number: Qt's, as the program quotes every file
// error Qt reports (some fixed English texts, the system's own words in the process's locale for
// the rest), so that a test reads the same reason under any locale it runs in.
#pragma once

#include <QString>
#include <QtGlobal>

namespace testsupport {

inline QString SystemReason(int errnum) { return qt_error_string(errnum); }

}  // namespace testsupport
