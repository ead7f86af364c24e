#pragma once
// What the benchmark asks of the operating system: its own memory figures and
// children to run.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace bench {

// Starts counting the peak resident size afresh from now; false where the
// kernel does not allow it (the peak then counts from the process's start).
bool ResetPeakResident();
// A "Vm..." line of /proc/self/status, in kB; -1 when missing.
long StatusKb(const char* key);
// Bytes malloc has handed out and not yet taken back.
std::int64_t HeapInUse();

// This program's own executable, and a file beside it.
std::string SelfPath();
std::string BesidesSelf(const std::string& name);

// Runs path with args, waits for it, and gives what it printed as key=value
// lines; empty when it could not run or failed.
std::map<std::string, std::string> RunChild(const std::string& path, const std::vector<std::string>& args);

} // namespace bench
