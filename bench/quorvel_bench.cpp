// Times the program's own reading and search code on the full-size gazetteer,
// against the floor that no search can beat: decompressing the four lists.
//
// Usage: quorvel_bench [Google Benchmark options]
// Prints Google Benchmark's table (mean, median, spread of each figure), then
// a summary of the medians with their ratios to the floor, the full listing's
// memory and the shipped lists' few-match search time.
#include "bench_window.h"
#include "process_tools.h"
#include "summary.h"

#include <embedded_lists.h>

#include <benchmark/benchmark.h>
#include <bzlib.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

using bench::BenchWindow;
using bench::Query;

// Many short repetitions, taking turns: a busy spell of a shared machine lasts
// seconds, and so falls on every figure alike rather than on one.
const int defaultRepetitions = 20;
const double defaultMinTime = 0.2; // seconds per repetition
BenchWindow* window = nullptr;

// libbz2 alone: one list's block into a buffer that is already there.
size_t DecompressInto(int list, std::vector<char>& buffer)
{
    bz_stream z{};
    if(BZ2_bzDecompressInit(&z, 0, 0) != BZ_OK)
        return 0;
    z.next_in = const_cast<char*>(reinterpret_cast<const char*>(EmbeddedListTable.blocks[list]));
    z.avail_in = static_cast<unsigned>(EmbeddedListTable.sizes[list]);
    z.next_out = buffer.data();
    z.avail_out = static_cast<unsigned>(buffer.size());
    // All input is given at once: BZ_OK without input left means a cut stream.
    while(BZ2_bzDecompress(&z) == BZ_OK && z.avail_out > 0 && z.avail_in > 0) {
    }
    size_t produced = buffer.size() - z.avail_out;
    BZ2_bzDecompressEnd(&z);
    return produced;
}

std::vector<char>& FloorBuffer()
{
    static std::vector<char> buffer(16 << 20, 1); // touched now, not while timed
    return buffer;
}

size_t DecompressAll()
{
    std::vector<char>& buffer = FloorBuffer();
    size_t bytes = 0;
    for(int i = 0; i < EmbeddedListTable.count; i++)
        bytes += DecompressInto(i, buffer);
    benchmark::DoNotOptimize(buffer.data());
    return bytes;
}

double Ms(std::chrono::steady_clock::time_point from, std::chrono::steady_clock::time_point to)
{
    return std::chrono::duration<double, std::milli>(to - from).count();
}

// Times one run of work and, untimed, tidies up and times the floor right
// after it; at the end, "x_floor" is the ratio of the two sums. On a shared
// machine whose speed drifts over seconds, a ratio of neighbouring runs holds
// steadier than a ratio of medians taken apart. The floor runs twice and the
// second run counts: warm, as in the floor's own figure, so that what the work
// does to the caches stays on the work's side.
class PairedFloor {
public:
    explicit PairedFloor(benchmark::State& state) : state(state) {}
    template <class Work, class Tidy>
    void Run(Work work, Tidy tidy)
    {
        auto start = std::chrono::steady_clock::now();
        work();
        auto stop = std::chrono::steady_clock::now();
        state.PauseTiming();
        workMs += Ms(start, stop);
        tidy();
        DecompressAll();
        auto floorStart = std::chrono::steady_clock::now();
        DecompressAll();
        floorMs += Ms(floorStart, std::chrono::steady_clock::now());
        state.ResumeTiming();
    }
    ~PairedFloor()
    {
        if(floorMs > 0)
            state.counters["x_floor"] = workMs / floorMs;
    }

private:
    benchmark::State& state;
    double workMs = 0;
    double floorMs = 0;
};

void Floor(benchmark::State& state)
{
    size_t bytes = 0;
    for(auto _ : state)
        bytes = DecompressAll();
    state.counters["text_bytes"] = static_cast<double>(bytes);
}

void ReadLists(benchmark::State& state)
{
    int lines = 0;
    PairedFloor paired(state);
    for(auto _ : state) {
        paired.Run(
            [&] {
                lines = 0;
                for(int i = 0; i < EmbeddedListTable.count; i++) {
                    Upp::Vector<Upp::String> list = ReadList(i);
                    lines += list.GetCount();
                    benchmark::DoNotOptimize(list);
                }
            },
            [] {});
    }
    state.counters["lines"] = lines;
}

// Each run starts from an empty table, as the first search after start does.
void SearchFromPress(benchmark::State& state, const Query& query)
{
    window->Choose(query);
    window->ClearTable();
    int rows = 0;
    PairedFloor paired(state);
    for(auto _ : state) {
        paired.Run([] { window->PressSearch(); },
                   [&] {
                       rows = window->Rows();
                       window->ClearTable();
                   });
    }
    state.counters["rows"] = rows;
}

// A fresh process: its idle window, then one full listing.
int ListingMemoryChild(int argc, char** argv)
{
    auto app = bench::StartApp(argc, argv);
    BenchWindow idle;
    idle.Choose(bench::listing);
    bool reset = bench::ResetPeakResident();
    const long idleKb = bench::StatusKb("VmRSS");
    const std::int64_t heapBefore = bench::HeapInUse();
    idle.PressSearch();
    const long peakKb = bench::StatusKb("VmHWM");
    const std::int64_t heapAfter = bench::HeapInUse();
    const int rows = idle.Rows();
    std::printf("idle_kb=%ld\npeak_kb=%ld\npeak_growth_kb=%ld\nrows=%d\ntable_bytes_per_row=%.0f\npeak_reset=%d\n",
                idleKb, peakKb, peakKb - idleKb, rows,
                rows ? static_cast<double>(heapAfter - heapBefore) / rows : 0.0, reset ? 1 : 0);
    return 0;
}

// The gazetteer's figures; gives the number of records.
int PrintGazetteer()
{
    long text = 0, packed = 0;
    int lines = 0;
    std::printf("Full-size gazetteer (grown from the committed lists):\n");
    for(int i = 0; i < EmbeddedListTable.count; i++) {
        Upp::Vector<Upp::String> list = ReadList(i);
        long bytes = 0;
        for(const Upp::String& line : list)
            bytes += line.GetLength() + 1;
        std::printf("  %-17s %6d lines %8ld bytes of text %7d bytes compressed\n", EmbeddedListTable.names[i],
                    list.GetCount(), bytes, EmbeddedListTable.sizes[i]);
        lines += list.GetCount();
        text += bytes;
        packed += EmbeddedListTable.sizes[i];
    }
    std::printf("  %-17s %6d lines %8ld bytes of text %7ld bytes compressed\n\n", "all", lines, text, packed);
    return lines;
}

bool HasFlag(int argc, char** argv, const char* flag)
{
    for(int i = 1; i < argc; i++)
        if(std::strncmp(argv[i], flag, std::strlen(flag)) == 0)
            return true;
    return false;
}

} // namespace

int main(int argc, char** argv)
{
    if(argc > 1 && std::strcmp(argv[1], "--listing-memory") == 0)
        return ListingMemoryChild(argc, argv);

    // Children first, while this process is still small.
    bench::SideFigures side;
    side.memory = bench::RunChild(bench::SelfPath(), {"--listing-memory"});
    side.shipped = bench::RunChild(bench::BesidesSelf("quorvel_bench_shipped"), {});

    auto app = bench::StartApp(argc, argv);
    const bool ownRepetitions = HasFlag(argc, argv, "--benchmark_repetitions");
    const bool ownMinTime = HasFlag(argc, argv, "--benchmark_min_time");
    std::vector<char*> args(argv, argv + argc);
    std::string interleave = "--benchmark_enable_random_interleaving=true";
    if(!HasFlag(argc, argv, "--benchmark_enable_random_interleaving"))
        args.insert(args.begin() + 1, interleave.data());
    int count = static_cast<int>(args.size());
    args.push_back(nullptr);
    benchmark::Initialize(&count, args.data());
    if(benchmark::ReportUnrecognizedArguments(count, args.data()))
        return 1;

    const int records = PrintGazetteer();
    BenchWindow benchWindow;
    window = &benchWindow;
    for(const Query* q : {&bench::fewMatch, &bench::mostMatch, &bench::listing}) {
        benchWindow.Choose(*q);
        benchWindow.PressSearch();
        const int rows = benchWindow.Rows();
        std::printf("  All Countries, criterion \"%s\": %d rows (%.2f %% of the records)\n", q->criterion, rows,
                    records ? 100.0 * rows / records : 0.0);
        if(q == &bench::fewMatch && rows * 100 >= records)
            std::printf("  note: the few-match criterion matches 1 %% or more of the records\n");
    }
    std::printf("\n");

    auto add = [&](const char* name, auto&& fn) {
        auto* b = benchmark::RegisterBenchmark(name, fn);
        b->UseRealTime()->Unit(benchmark::kMillisecond)->ReportAggregatesOnly(true);
        if(!ownRepetitions)
            b->Repetitions(defaultRepetitions);
        if(!ownMinTime)
            b->MinTime(defaultMinTime);
    };
    add("floor_bz2_decompress", Floor);
    add("read_all_lists", ReadLists);
    add("few_match_search", [](benchmark::State& s) { SearchFromPress(s, bench::fewMatch); });
    add("most_match_search", [](benchmark::State& s) { SearchFromPress(s, bench::mostMatch); });
    add("full_listing", [](benchmark::State& s) { SearchFromPress(s, bench::listing); });

    bench::MedianReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);

    std::vector<bench::SummaryLine> lines = {
        {"floor_bz2_decompress", "floor: libbz2 decompression of the four blocks", 0},
        {"read_all_lists", "reading all four lists (decompress and split)", 0},
        {"few_match_search", "few-match search (\"Town\" \"Contains\" ross), press to table", 1.3},
        {"most_match_search", "most-match search (\"Country\" \"Contains\" land)", 2.0},
        {"full_listing", "full listing (\"*\", \"All Countries\")", 2.0},
    };
    bench::PrintSummary(reporter, "floor_bz2_decompress", lines, side);
    if(bench::PromptsShown())
        std::printf("  note: %d message boxes came up during the run\n", bench::PromptsShown());
    benchmark::Shutdown();
    return 0;
}
