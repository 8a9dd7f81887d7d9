// The records' test bench: open settings over a sandbox (the records name files through them),
// records written to bytes and read back from them, a resolver of embedded files by name.
#pragma once

#include "editor/foundation/LocalGlobals.h"
#include "editor/foundation/settings/clsProfile.h"
#include "editor/project/records/RefFileTable.h"
#include "platform/framework/BinaryStream.h"
#include "tests/editor/foundation/settings/ProfileSandbox.h"

#include <QBuffer>
#include <QByteArray>

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace recordtest {

class RecordSandbox : public ::testing::Test {
protected:
    void SetUp() override { Local::PROF = mSandbox.Open(); }
    void TearDown() override { Local::PROF.reset(); }

    // The folder "Project" of the user's files, where files get portable references.
    core::FolderItem ProjectFolder() const { return mSandbox.UserFiles().Child(QStringLiteral("Project")); }
    core::FolderItem TempFolder() const { return mSandbox.Settings().Child(QStringLiteral("Temp")); }

    profiletest::ProfileSandbox mSandbox;
};

// The binary form of a record.
template <typename Record> std::string BinaryOf(const Record& record) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    core::BinaryStream stream(buffer);
    record.WriteToFile(stream);
    return bytes.toStdString();
}

// Reads the record from the bytes; the bytes must be used up exactly.
template <typename Record> void ReadBinary(Record& record, const std::string& bytes) {
    QByteArray data = QByteArray::fromStdString(bytes);
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    core::BinaryStream stream(buffer);
    record.ReadFromFile(stream);
    EXPECT_TRUE(stream.AtEnd()) << "bytes left after the record";
}

// A field of a packed record by value: a reference to it may be misaligned.
template <typename T> T Value(T field) { return field; }

std::string Hex(const std::string& bytes);
std::string FromHex(const char* hex);

// Resolves references to files of the same name (every "/" as "_") in a folder, as the XML project
// unpacks them; and records what was asked.
class FolderFiles : public RefFileResolver {
public:
    explicit FolderFiles(core::FolderItem folder) : mFolder(std::move(folder)) {}
    core::FolderItem ResolveRefFile(const QString& reference) const override {
        QString flat = reference;
        flat.replace(QLatin1Char('/'), QLatin1Char('_'));
        return mFolder.Child(flat);
    }

private:
    core::FolderItem mFolder;
};

}  // namespace recordtest
