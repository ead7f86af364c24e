// The few-match all-countries search on the lists the program ships, press to
// table, as a median of many runs. quorvel_bench runs it and quotes the figure.
#include "bench_window.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

int main(int argc, char** argv)
{
    auto app = bench::StartApp(argc, argv);
    bench::BenchWindow window;
    window.Choose(bench::fewMatch);
    const int warmUp = 5, runs = 51;
    std::vector<double> ms;
    for(int i = 0; i < warmUp + runs; i++) {
        window.ClearTable();
        auto start = std::chrono::steady_clock::now();
        window.PressSearch();
        std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
        if(i >= warmUp)
            ms.push_back(took.count());
    }
    std::nth_element(ms.begin(), ms.begin() + runs / 2, ms.end());
    std::printf("median_ms=%.3f\nrows=%d\nruns=%d\n", ms[runs / 2], window.Rows(), runs);
    return 0;
}
