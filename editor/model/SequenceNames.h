// The names the movie gives sequences: "Seq." and the next number for a new one, and "_copy" with
// the next number for a duplicate.
#pragma once

#include <QString>
#include <QStringList>

namespace SequenceNames {

// "Seq." followed by one more than the largest number that a name "Seq.N..." (letter case aside)
// carries; names of other forms do not count.
QString NextNew(const QStringList& names);
// The name of a copy of `original`: "NAME_copy", "NAME_copy2" and so on, and for a copy of a copy
// the next number of its stem ("Seq.1_copy2" gives "Seq.1_copy3", never "Seq.1_copy2_copy").
QString NextCopy(const QString& original, const QStringList& names);
// The name a sequence brought in from another project takes beside `names`: its own while no
// sequence bears it (letter case aside) or it has none; else a name of the form "Seq.N" takes the next new name,
// and any other the next copy's name.
QString ForAppended(const QString& name, const QStringList& names);

}  // namespace SequenceNames
