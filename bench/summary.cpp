/*
 * Keeps each benchmark's median real time and median x_floor counter from Google Benchmark's
 * reports, while passing every report on to the console reporter. It then prints one table row per
 * summary line, with the median, its ratio to the floor, the paired ratio and a verdict against
 * the target. After the table come the memory and shipped-search figures parsed from the
 * children's key=value output. PrintSummary reads only what the reporter gathered, so it must run
 * after RunSpecifiedBenchmarks.
 */
#include "summary.h"

#include <cstdio>
#include <cstdlib>
#include <thread>

#include <unistd.h>

namespace bench {

namespace {

// Google Benchmark's own millisecond unit falls to the default case unchanged.
double ToMs(double time, benchmark::TimeUnit unit)
{
    switch(unit) {
    case benchmark::kNanosecond: return time / 1e6;
    case benchmark::kMicrosecond: return time / 1e3;
    case benchmark::kSecond: return time * 1e3;
    default: return time;
    }
}

// -1 for a missing key lets callers print "not measured"; text atof cannot parse gives 0.
double Number(const std::map<std::string, std::string>& figures, const char* key)
{
    auto it = figures.find(key);
    return it == figures.end() ? -1 : std::atof(it->second.c_str());
}

const char* Verdict(bool met)
{
    return met ? "met" : "MISSED";
}

} // namespace

MedianReporter::MedianReporter()
    : ConsoleReporter(isatty(STDOUT_FILENO) ? OO_Defaults : OO_Tabular)
{
}

void MedianReporter::ReportRuns(const std::vector<Run>& runs)
{
    for(const Run& run : runs) {
        // Only aggregate rows named "median" that did not fail are kept; their counters are
        // aggregated too, so x_floor here is the median of the per-repetition ratios.
        if(run.run_type == Run::RT_Aggregate && run.aggregate_name == "median" && !run.error_occurred) {
            medians[run.run_name.function_name] = ToMs(run.GetAdjustedRealTime(), run.time_unit);
            auto ratio = run.counters.find("x_floor");
            if(ratio != run.counters.end())
                paired[run.run_name.function_name] = ratio->second.value;
            // Each kept row overwrites the count, so the last benchmark's repetition count is
            // printed.
            repetitions = static_cast<int>(run.repetitions);
        }
    }
    // Recording first and then delegating keeps Google Benchmark's usual console table.
    ConsoleReporter::ReportRuns(runs);
}

void PrintSummary(const MedianReporter& reporter, const std::string& floorName,
                  const std::vector<SummaryLine>& lines, const SideFigures& side)
{
    const auto& medians = reporter.Medians();
    auto floorIt = medians.find(floorName);
    // A floor of 0 means the floor did not run; the ratio columns then show "-".
    const double floor = floorIt == medians.end() ? 0 : floorIt->second;

    std::printf("\nSummary: medians of %d repetitions, real time, on %u cores\n", reporter.Repetitions(),
                std::thread::hardware_concurrency());
    std::printf("  x floor: median time / median floor; paired: median over repetitions of the\n"
                "  time / the floor run right after each run (steadier on a busy machine)\n");
    std::printf("  %-62s %10s %8s %8s  %s\n", "", "median ms", "x floor", "paired", "target");
    for(const SummaryLine& line : lines) {
        auto it = medians.find(line.benchmark);
        if(it == medians.end())
            continue;
        std::printf("  %-62s %10.2f", line.what.c_str(), it->second);
        if(floor > 0)
            std::printf(" %8.2f", it->second / floor);
        else
            std::printf(" %8s", "-");
        auto pairedIt = reporter.PairedRatios().find(line.benchmark);
        const bool hasPaired = pairedIt != reporter.PairedRatios().end();
        if(hasPaired)
            std::printf(" %8.2f", pairedIt->second);
        else
            std::printf(" %8s", "-");
        if(line.target > 0) {
            // Judged on the paired ratio where there is one.
            double ratio = hasPaired ? pairedIt->second : floor > 0 ? it->second / floor : -1;
            std::printf("  <= %.1f %s", line.target, ratio < 0 ? "-" : Verdict(ratio <= line.target));
        }
        std::printf("\n");
    }

    // A missing figure gives -1/1024, still negative, so the test below holds; 20480 kB gives 20.0
    // MB, within the 24 MB target.
    const double growthMb = Number(side.memory, "peak_growth_kb") / 1024;
    const double perRow = Number(side.memory, "table_bytes_per_row");
    if(growthMb >= 0)
        std::printf("  %-62s %10.1f MB  target <= 24 MB %s\n", "full listing: peak resident memory growth over the idle window",
                    growthMb, Verdict(growthMb <= 24));
    else
        std::printf("  full listing memory: not measured (the child run failed)\n");
    if(perRow >= 0)
        std::printf("  %-62s %10.0f bytes (%s rows)\n", "filled table: heap per row", perRow,
                    side.memory.at("rows").c_str());

    const double shippedMs = Number(side.shipped, "median_ms");
    // The test is strictly under 16 ms.
    if(shippedMs >= 0)
        std::printf("  %-62s %10.2f ms  (%s rows; a frame is ~16 ms) %s\n",
                    "shipped lists: few-match all-countries search", shippedMs, side.shipped.at("rows").c_str(),
                    Verdict(shippedMs < 16));
    else
        std::printf("  shipped lists: not measured (quorvel_bench_shipped failed)\n");
}

} // namespace bench
