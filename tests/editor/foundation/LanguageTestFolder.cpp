// The language test folder's files.
#include "tests/editor/foundation/LanguageTestFolder.h"

#include <QDir>
#include <QFile>

// Fills the test's temporary folder; a failed assertion in these helpers returns only from the
// helper, so the calling test runs on, marked failed.
void LanguageTestFolder::Write(const char* name, const QByteArray& text) const {
    QFile f(Folder().Child(QString::fromUtf8(name)).NativePath());
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    ASSERT_EQ(f.write(text), text.size());
}

void LanguageTestFolder::MakeFolder(const char* name) const {
    ASSERT_TRUE(QDir(Folder().NativePath()).mkdir(QString::fromUtf8(name)));
}
