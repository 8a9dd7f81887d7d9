// The rows of the project properties window, free of widgets: the movie's size, length and layers,
// the number of sequences, and for each sequence its heading, pictures, length, dot count and
// layers. Gathering steps through the sequences with clsMovie::SeqSwitchOnly and makes the sequence
// current again that was current before, however it ends.
#pragma once

#include <QString>

#include <vector>

namespace Properties {

struct Row {
    QString label;
    QString value;
    bool heading = false;  // a sequence heading, shaded across both columns
    friend bool operator==(const Row&, const Row&) = default;
};

// The rows of the open project (Local::MORPH, Local::NOWSEQ), with the labels of Local::LAN. A key
// frame or layer without a file shows an empty value.
std::vector<Row> ProjectRows();

}  // namespace Properties
