#pragma once
// A console reporter that also keeps the fastest repetition of each benchmark,
// for the ratio lines every benchmark program ends with.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <limits>
#include <map>
#include <string>
#include <vector>

namespace quibbo::bench {

class BestTimes : public benchmark::ConsoleReporter {
public:
    BestTimes() : ConsoleReporter(OO_None) {}

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (run.run_type == Run::RT_Iteration && !run.error_occurred) {
                // The function's name, and its arguments when it has any.
                const auto& name = run.run_name;
                const std::string key =
                    name.args.empty() ? name.function_name : name.function_name + "/" + name.args;
                double& best =
                    m_best.try_emplace(key, std::numeric_limits<double>::max()).first->second;
                best = std::min(best, run.GetAdjustedRealTime());
            }
        }
        ConsoleReporter::ReportRuns(runs);
    }
    // In the benchmark's own time unit.
    double Best(const std::string& name) const { return m_best.at(name); }

private:
    std::map<std::string, double> m_best;
};

}  // namespace quibbo::bench
