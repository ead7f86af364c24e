// The "*.tr" files beside the executable: each loads whole or is skipped with
// one line on stderr; none stops the program.
#include "probe_folder.h"
#include <named_case.h>

#include <unistd.h>

namespace {

// Sorted after good.tr, so a partly loaded bad file would override it.
const std::string wrongEntry = "QUORVEL-TR 1\nen-GB\tProbe text\tWrong\n";

// How a path shows on stderr: control bytes would break the one-line report.
std::string Shown(std::string path)
{
    for(char& c : path)
        if(static_cast<unsigned char>(c) < 0x20 || c == 0x7F)
            c = '?';
    return path;
}

struct BadFileCase : NamedCase {
    // When file is "", prepare is null and is never called, because both uses test *c.file first.
    const char* file; // "" for none
    void (*prepare)(const fs::path& file, ChildOptions& options);
};

class TranslationFiles : public ::testing::TestWithParam<BadFileCase> {};

TEST_P(TranslationFiles, GoodOneIsLoadedAndBadOneSkippedWithALine)
{
    const BadFileCase& c = GetParam();
    ProbeFolder probe;
    WriteFile(probe / "good.tr", goodTranslations);
    ChildOptions options;
    options.timeoutMs = 20000; // a read that blocks shows as a timeout
    // Only cases with a bad file create one; "none" runs with good.tr alone.
    if(*c.file)
        c.prepare(probe / c.file, options);

    ChildResult r = probe.Run({"probe:print"}, options);
    ASSERT_TRUE(r.exited && r.exitCode == 0) << Describe(r);
    // good.tr's entry must win in every case, so a bad file must neither stop loading nor override
    // it.
    EXPECT_TRUE(Contains(r.out, "translation=Probe translation\n")) << r.out;
    size_t skipped = 0;
    // Counts every report of a skipped file, so a file reported twice fails the case.
    for(size_t at = r.err.find("skipped translation file"); at != std::string::npos; at = r.err.find("skipped translation file", at + 1))
        ++skipped;
    if(*c.file) {
        EXPECT_EQ(skipped, 1u) << r.err;
        // The report gives the path as Shown makes it, followed by ": " and a reason.
        EXPECT_TRUE(Contains(r.err, "skipped translation file " + Shown((probe / c.file).string()) + ": ")) << r.err;
    }
    else {
        EXPECT_EQ(skipped, 0u) << r.err;
    }
}

INSTANTIATE_TEST_SUITE_P(Runner, TranslationFiles, ::testing::Values(
    BadFileCase{"none", "", nullptr},
    BadFileCase{"truncated_entry", "z.tr", [](const fs::path& f, ChildOptions&) {
        // A valid entry followed by a cut-off one: loading must take the whole file or none of it,
        // or "Wrong" would show.
        WriteFile(f, wrongEntry + "en-GB\tOther te");
    }},
    BadFileCase{"truncated_header", "z.tr", [](const fs::path& f, ChildOptions&) { WriteFile(f, "QUORVEL-T"); }},
    BadFileCase{"empty", "z.tr", [](const fs::path& f, ChildOptions&) { WriteFile(f, ""); }},
    BadFileCase{"binary", "z.tr", [](const fs::path& f, ChildOptions&) {
        // Starts with a valid entry, so a loader that stopped at the first bad byte would still
        // apply "Wrong".
        std::string bytes = wrongEntry;
        for(int i = 0; i < 4096; ++i)
            bytes += static_cast<char>((i * 131 + 7) & 0xFF);
        WriteFile(f, bytes);
    }},
    BadFileCase{"huge_sparse", "z.tr", [](const fs::path& f, ChildOptions&) {
        WriteFile(f, wrongEntry);
        // 20u << 20 is 20,971,520 bytes, almost all of them a sparse hole after the valid entry.
        fs::resize_file(f, 20u << 20);
    }},
    BadFileCase{"directory", "z.tr", [](const fs::path& f, ChildOptions&) { fs::create_directory(f); }},
    BadFileCase{"fifo", "z.tr", [](const fs::path& f, ChildOptions&) { ASSERT_EQ(mkfifo(f.c_str(), 0644), 0); }},
    BadFileCase{"dangling_symlink", "z.tr", [](const fs::path& f, ChildOptions&) {
        // The link names a file that does not exist.
        fs::create_symlink(f.parent_path() / "missing", f);
    }},
    BadFileCase{"no_read_permission", "z.tr", [](const fs::path& f, ChildOptions& o) {
        WriteFile(f, wrongEntry);
        fs::permissions(f, fs::perms::none);
        o.asNobody = true; // root reads it anyway
    }},
    BadFileCase{"control_bytes_in_name", "z\n\x1b[31m.tr", [](const fs::path& f, ChildOptions&) { WriteFile(f, "junk"); }}),
    CaseName());

TEST(Runner, TranslationFilesLoadInNameOrderSoTheLaterEntryWins)
{
    ProbeFolder probe;
    WriteFile(probe / "b.tr", "QUORVEL-TR 1\nen-GB\tProbe text\tSecond\n");
    WriteFile(probe / "a.tr", "QUORVEL-TR 1\nen-GB\tProbe text\tFirst\n");
    // Not a "*.tr" file, so it is never loaded even though its content is valid.
    WriteFile(probe / "c.txt", "QUORVEL-TR 1\nen-GB\tProbe text\tNot a translation file\n");
    ChildResult r = probe.Run({"probe:print"});
    ASSERT_TRUE(r.exited && r.exitCode == 0) << Describe(r);
    // b.tr is loaded after a.tr, whatever order they were written in, so its entry wins.
    EXPECT_TRUE(Contains(r.out, "translation=Second\n")) << r.out;
}

} // namespace
