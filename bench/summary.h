#pragma once
// Collects the medians Google Benchmark reports and prints them, at the end of
// the run, beside their ratio to the floor measured in the same run.
#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

namespace bench {

class MedianReporter : public benchmark::ConsoleReporter {
public:
    MedianReporter(); // colours only on a terminal
    void ReportRuns(const std::vector<Run>& runs) override;
    // Median real time in ms by benchmark name; absent when it did not run.
    const std::map<std::string, double>& Medians() const { return medians; }
    // Median of the per-repetition "x_floor" counters, where a figure has one.
    const std::map<std::string, double>& PairedRatios() const { return paired; }
    int Repetitions() const { return repetitions; }

private:
    std::map<std::string, double> medians;
    std::map<std::string, double> paired;
    int repetitions = 0;
};

struct SummaryLine {
    std::string benchmark; // its name, as registered
    std::string what;
    double target;         // highest ratio to the floor allowed; 0: none
};

struct SideFigures {
    std::map<std::string, std::string> memory;  // from the listing-memory child
    std::map<std::string, std::string> shipped; // from quorvel_bench_shipped
};

void PrintSummary(const MedianReporter& reporter, const std::string& floorName,
                  const std::vector<SummaryLine>& lines, const SideFigures& side);

} // namespace bench
