#pragma once
// The probe program copied into a folder of its own, so that the folder it
// reads translations from and writes its files to is the test's.
#include "child_process.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sys/stat.h>

namespace fs = std::filesystem;

inline const std::string goodTranslations = "QUORVEL-TR 1\nen-GB\tProbe text\tProbe translation\n";

struct ProbeFolder {
    TempFolder folder;
    fs::path probe = CopyProgram(RUNNER_PROBE, folder.Path());

    fs::path operator/(const std::string& name) const { return folder / name; }

    ChildResult Run(std::vector<std::string> args, ChildOptions options = {}) const
    {
        options.args = std::move(args);
        return RunChild(probe, options);
    }

    // Files the runner left behind while writing, other than its targets.
    std::vector<std::string> TemporaryLeftovers() const
    {
        std::vector<std::string> names;
        for(const auto& entry : fs::directory_iterator(folder.Path()))
            if(entry.path().filename().string().find(".tmp") != std::string::npos)
                names.push_back(entry.path().filename().string());
        return names;
    }

    // Makes the folder one that writing to really fails in: root ignores write
    // bits, so the probe then runs as nobody (see ChildOptions::asNobody).
    void MakeReadOnly(ChildOptions& options) const
    {
        chmod(folder.Path().c_str(), 0555);
        options.asNobody = true;
    }
};
