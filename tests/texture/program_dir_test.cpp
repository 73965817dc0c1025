/*
 * Pins down, case by case, how a program's path becomes its folder and how a given folder is
 * spelled, so that a file name can be appended directly to either.
 */
#include "globe_error.h"
#include "program_dir.h"

#include <gtest/gtest.h>

TEST(ProgramDirOf, TheFolderEndsInExactlyOneSlash)
{
    // Runs of slashes shrink to one, a bare name gives "./", and a path ending in a slash is its
    // own folder.
    const std::pair<const char*, const char*> kCases[] = {
        {"/usr/bin/globe", "/usr/bin/"},
        {"/globe", "/"},
        {"/home/ann/Earth Globe/globe", "/home/ann/Earth Globe/"},
        {"//x//globe", "/x/"},
        {"/usr/bin//globe", "/usr/bin/"},
        {"build/globe", "build/"},
        {"./globe", "./"},
        {"globe", "./"},
        {"/opt/globe/", "/opt/globe/"},
    };
    for (auto [path, folder] : kCases)
        EXPECT_EQ(ProgramDirOf(path), folder) << path;
}

TEST(ProgramDirOf, AnEmptyPathIsAnError) { EXPECT_THROW(ProgramDirOf(""), GlobeError); }

// Every folder the program is given (globe-render's --dir) is written alike.
TEST(FolderPath, EndsInExactlyOneSlash)
{
    // Unlike ProgramDirOf, an empty string is accepted here and means "./".
    const std::pair<const char*, const char*> kCases[] = {
        {"pics", "pics/"}, {"pics/", "pics/"}, {"/x//y//", "/x/y/"}, {"/", "/"}, {"", "./"},
    };
    for (auto [given, folder] : kCases)
        EXPECT_EQ(FolderPath(given), folder) << given;
}
