// The benchmark program: times the window's first build, runs every benchmark and then prints
// the ratios that docs/performance.md records, each against the copy of a frame measured in the
// same run.
#include "BuildBench.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

// Prints the usual console report and meanwhile keeps one time and one set of counters per
// benchmark name, from which PrintRatios works once all runs are over.
class TRatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        // With repetitions the median stands for the benchmark; otherwise its one run.
        for (const Run& run : runs) {
            // run_name carries no aggregate suffix, so a median is stored under the same name as
            // its single repetitions.
            const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
            // Failed runs and the other aggregates, such as mean and stddev, are left out; a
            // benchmark that only failed gets no line among the ratios.
            if (run.error_occurred || (run.run_type != Run::RT_Iteration && !median)) continue;
            const std::string name = run.run_name.str();
            if (!seconds_.contains(name)) order_.push_back(name);
            if (median) medians_.insert(name);
            // A single run must not overwrite a median already stored; without a median the last
            // run stays.
            if (!median && medians_.contains(name)) continue;
            // The adjusted time is per iteration in the run's own unit: 250 in microseconds
            // becomes 250 / 1e6 = 0.00025 s.
            seconds_[name] = run.GetAdjustedRealTime() / TimeUnitPerSecond(run.time_unit);
            counters_[name] = run.counters;
        }
    }

    void PrintRatios() const {
        const double copy = Seconds("BM_CopyFrame");
        const double full = Seconds("BM_ComposeFullFrame");
        // Both are divisors below, and either is 0 when a command-line filter left its benchmark
        // out.
        if (copy <= 0 || full <= 0) return;
        std::printf("\nRatios (the copy of a 617 x 633 frame takes %.1f us):\n", copy * 1e6);
        std::printf("  %-44s %6.2f x copy\n", "full compose", full / copy);
        for (const std::string& name : order_) {
            // The position must be 0, so the name has to begin with the prefix; the slash is where
            // the arguments start.
            if (name.rfind("BM_Tick/", 0) != 0) continue;
            const double seconds = Seconds(name);
            std::printf("  %-44s %6.2f x copy  %5.3f x full compose  %6.0f px damaged\n",
                        name.c_str(), seconds / copy, seconds / full, Counter(name, "damaged_px"));
        }
        for (const std::string& name : order_) {
            // Without a slash the prefix takes in both BM_PresentFrame and BM_PresentTick.
            if (name.rfind("BM_Present", 0) != 0) continue;
            std::printf("  %-44s %6.2f x copy  %6.0f px in %2.0f rectangles\n", name.c_str(),
                        Seconds(name) / copy, Counter(name, "changed_px"), Counter(name, "rects"));
        }
        for (const std::string& name : order_) {
            if (name.rfind("BM_ComposeShare/", 0) != 0) continue;
            const double seconds = Seconds(name);
            const double px = Counter(name, "px");
            std::printf("  %-44s %6.2f x copy  %5.2f ns/px\n", name.c_str(), seconds / copy,
                        px > 0 ? seconds * 1e9 / px : 0.0);
        }
    }

private:
    // Gives 0 for a benchmark that has no stored time.
    double Seconds(const std::string& name) const {
        const auto it = seconds_.find(name);
        return it == seconds_.end() ? 0 : it->second;
    }
    double Counter(const std::string& name, const std::string& counter) const {
        const auto it = counters_.find(name);
        if (it == counters_.end()) return 0;
        const auto c = it->second.find(counter);
        return c == it->second.end() ? 0 : static_cast<double>(c->second);
    }

    // How many of the unit make one second, the divisor that turns a reported time into seconds.
    static double TimeUnitPerSecond(benchmark::TimeUnit unit) {
        switch (unit) {
        case benchmark::kNanosecond:
            return 1e9;
        case benchmark::kMicrosecond:
            return 1e6;
        case benchmark::kMillisecond:
            return 1e3;
        case benchmark::kSecond:
            return 1;
        }
        return 1e9;
    }

    std::vector<std::string> order_; // in the order the benchmarks ran
    std::set<std::string> medians_;
    std::map<std::string, double> seconds_;
    std::map<std::string, benchmark::UserCounters> counters_;
};

} // namespace

int main(int argc, char** argv) {
    // Has to come before any benchmark builds a window, or the glyph cache would already be
    // filled; BM_BuildWindow reports the result later.
    bench::MeasureFirstBuild();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    TRatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintRatios();
    benchmark::Shutdown();
    return 0;
}
