// The order a file dialog shows names in: by the user's collation, letter case aside, the numbers in
// a name by their value ("Face 2" before "Face 10"). The packer and the wizard take chosen pictures
// in it, and the packer sorts its list by it.
#pragma once

#include <QString>

#include <memory>

class QCollator;

class NameOrder {
public:
    NameOrder();
    ~NameOrder();
    NameOrder(const NameOrder&) = delete;
    NameOrder& operator=(const NameOrder&) = delete;

    // Whether name `a` comes before name `b`.
    bool Before(const QString& a, const QString& b) const;

private:
    std::unique_ptr<QCollator> mCollator;
};
