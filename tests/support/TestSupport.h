#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace Testing {

/// A test that logs an error fails, unless it says here that it expects one containing `fragment`. It then fails when
/// no such error comes.
void ExpectError(std::string fragment);

/// How many lines that the running test has logged, at any level, contain `fragment`.
int CountLogged(std::string_view fragment);

/// The repository's root.
std::filesystem::path ProjectFolder();

/// An empty folder, removed with all it holds at the end of its scope.
class TemporaryFolder {
public:
    TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    const std::filesystem::path& Path() const { return _path; }

private:
    std::filesystem::path _path;
};

}  // namespace Testing
