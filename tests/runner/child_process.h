#pragma once
// Runs a program as a child process with a controlled environment, for tests
// of what a whole process does at start-up and at its end.
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

struct ChildOptions {
    std::vector<std::string> args;
    // Changes to the inherited environment: a value sets, nullopt removes.
    // QT_QPA_PLATFORM is "offscreen" unless changed here.
    std::vector<std::pair<std::string, std::optional<std::string>>> env;
    int timeoutMs = 30000;
    bool asNobody = false; // when run by root: drop to nobody, whom file modes bind
};

struct ChildResult {
    bool exited = false;  // ended by itself through exit
    int exitCode = -1;
    int signal = 0;       // the signal that ended it, if any
    bool timedOut = false; // still running at the timeout, then killed
    std::string out, err;

    bool EndedAbnormally() const { return !timedOut && (signal != 0 || (exited && exitCode != 0)); }
};

// A child started and left running, in a process group of its own.
class ChildProcess {
public:
    ChildProcess(const std::filesystem::path& program, const ChildOptions& options);
    ~ChildProcess(); // kills it if it still runs
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    // Waits for its end until options.timeoutMs after its start, then kills it.
    ChildResult Wait();

private:
    int pid = -1;
    std::FILE* out = nullptr;
    std::FILE* err = nullptr;
    std::chrono::steady_clock::time_point deadline;
};

// Starts the child and waits for it.
ChildResult RunChild(const std::filesystem::path& program, const ChildOptions& options);

// A fresh folder under /tmp, open to every user, removed with its contents.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& Path() const { return path; }
    std::filesystem::path operator/(const std::string& name) const { return path / name; }

private:
    std::filesystem::path path;
};

bool Contains(const std::string& text, const std::string& part);
// The result and output, for a failing check's message.
std::string Describe(const ChildResult& result);

std::string ReadFile(const std::filesystem::path& path);
void WriteFile(const std::filesystem::path& path, const std::string& text);
// Copies program into folder, executable by everyone.
std::filesystem::path CopyProgram(const std::filesystem::path& program, const std::filesystem::path& folder);
