// A private temporary folder for one test, removed with everything in it when the test ends.
#pragma once

#include <string>

namespace testsupport {

class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::string& Path() const { return mPath; }
    std::string File(const std::string& name) const { return mPath + "/" + name; }
    // A "file://" URL for a file in the folder, with characters outside [A-Za-z0-9/._-~] escaped.
    std::string FileURL(const std::string& name) const;

private:
    std::string mPath;
};

// A "file://" URL for an absolute path.
std::string FileURLForPath(const std::string& path);

}  // namespace testsupport
