/*
 * Checks that ReplaceFile, when its write fails partway, leaves the earlier file intact and adds
 * no other entry to the folder. The fixture makes a fresh temporary folder holding the old file
 * and removes it afterwards. FileSizeLimit lowers the process file-size limit so that writing 256
 * bytes fails past 64. The old limit and SIGXFSZ handling are restored when it leaves scope,
 * before any check reads the folder.
 */
#include "upp/core/FileWrite.h"
#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <system_error>
#include <vector>

#include <stdlib.h>
#include <sys/resource.h>

using namespace Upp;
namespace fs = std::filesystem;

namespace {

// Reads in binary mode so the comparison sees the bytes exactly as stored.
std::string ReadAll(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// While it lives, a write past the given size fails with EFBIG rather than
// raising SIGXFSZ. Kept short: it holds for the test's own output files too.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        // The prior soft and hard limits are kept for the destructor; only the soft limit is
        // lowered.
        getrlimit(RLIMIT_FSIZE, &saved);
        rlimit lower = saved;
        lower.rlim_cur = bytes;
        // The test asserts this flag, so a run where the limit could not be set cannot pass for
        // the wrong reason.
        set = setrlimit(RLIMIT_FSIZE, &lower) == 0;
        // Unless SIGXFSZ is ignored, going over the limit would end the process instead of making
        // the write fail.
        savedSignal = std::signal(SIGXFSZ, SIG_IGN);
    }
    ~FileSizeLimit()
    {
        std::signal(SIGXFSZ, savedSignal);
        setrlimit(RLIMIT_FSIZE, &saved);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

    bool set = false;

private:
    rlimit saved {};
    void (*savedSignal)(int) = SIG_DFL;
};

// A folder holding an older "out.tr".
class ReplaceFileOverOld : public ::testing::Test {
protected:
    void SetUp() override
    {
        // mkdtemp replaces the trailing Xs in place with a unique suffix and creates the
        // directory.
        char name[] = "/tmp/quorvel-replace-XXXXXX";
        ASSERT_NE(mkdtemp(name), nullptr);
        folder = name;
        std::ofstream(folder / "out.tr", std::ios::binary) << oldText;
    }

    void TearDown() override
    {
        // Removal errors are swallowed rather than thrown from teardown.
        std::error_code ignored;
        fs::remove_all(folder, ignored);
    }

    std::vector<std::string> Names() const
    {
        std::vector<std::string> names;
        for(const auto& entry : fs::directory_iterator(folder))
            names.push_back(entry.path().filename().string());
        return names;
    }

    const std::string oldText = "QUORVEL-TR 1\nen-GB\tOld\tText\n";
    fs::path folder;
};

TEST_F(ReplaceFileOverOld, FailedWriteLeavesTheOldFileWholeAndNoTemporary)
{
    std::string error;
    bool replaced;
    bool limited;
    {
        // The limit is scoped tightly so it does not affect the old file written in SetUp or the
        // reads that follow.
        FileSizeLimit limit(64);
        limited = limit.set;
        replaced = ReplaceFile(folder.string(), "out.tr", std::string(256, 'x'), error);
    }
    ASSERT_TRUE(limited);
    EXPECT_FALSE(replaced);
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(ReadAll(folder / "out.tr"), oldText);
    // Only the original name may remain: any temporary file ReplaceFile made must be gone after
    // the failure.
    EXPECT_EQ(Names(), std::vector<std::string>{"out.tr"});
}

} // namespace
