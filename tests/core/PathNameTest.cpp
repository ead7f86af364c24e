#include "upp/core/PathName.h"
#include <gtest/gtest.h>

using namespace Upp;

namespace {

struct NameCase {
    const char* path;
    const char* fileName;
    const char* withoutExtension; // of fileName
};

// The runner names its .tr and .log files and its stderr prefix this way.
const NameCase nameCases[] = {
    {"/opt/quorvel/quorvel", "quorvel", "quorvel"},
    {"quorvel", "quorvel", "quorvel"},
    {"./bin/quorvel.exe", "quorvel.exe", "quorvel"},
    {"/opt/app.d/quorvel", "quorvel", "quorvel"}, // a dot in a folder is no extension
    {"/opt/quorvel.tar.gz", "quorvel.tar.gz", "quorvel.tar"}, // only the last one goes
    {"/opt/.quorvel", ".quorvel", ".quorvel"}, // a hidden name keeps its dot
    {"/opt/.quorvel.exe", ".quorvel.exe", ".quorvel"},
    {"/opt/quorvel.", "quorvel.", "quorvel"},
    {"/opt/", "", ""},
    {"", "", ""},
};

TEST(PathName, FileNameAndWithoutExtension)
{
    for(const NameCase& c : nameCases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(FileName(c.path), c.fileName);
        EXPECT_EQ(WithoutExtension(c.fileName), c.withoutExtension);
    }
}

} // namespace
