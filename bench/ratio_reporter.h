#pragma once

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <utility>
#include <vector>

// Collects the runs' times (the medians of repeated runs) to print them at the end as a table
// of ratios: each row's time at each size over the base run's at that size. Runs are named
// "row/WIDTHxHEIGHT".
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run> &runs) override
    {
        for (const Run &run : runs)
            if (run.run_type == Run::RT_Iteration || run.aggregate_name == "median")
                m_times[run.run_name.str()] = run.GetAdjustedRealTime();
        ConsoleReporter::ReportRuns(runs);
    }

    // rows: each row's run name and the label it is printed with.
    void printRatios(const char *title, const std::string &base,
                     const std::vector<std::pair<std::string, std::string>> &rows,
                     const std::vector<std::pair<int, int>> &sizes) const
    {
        std::printf("\n%-34s", title);
        for (const auto &[w, h] : sizes)
            std::printf(" %14s", sizeName(w, h).c_str());
        std::printf("\n");
        for (const auto &[name, label] : rows) {
            std::printf("%-34s", label.c_str());
            for (const auto &[w, h] : sizes) {
                const auto baseTime = m_times.find(base + "/" + sizeName(w, h));
                const auto time = m_times.find(name + "/" + sizeName(w, h));
                if (baseTime != m_times.end() && time != m_times.end())
                    std::printf(" %14.2f", time->second / baseTime->second);
                else
                    std::printf(" %14s", "-");
            }
            std::printf("\n");
        }
    }

    static std::string sizeName(int w, int h) { return std::to_string(w) + "x" + std::to_string(h); }

private:
    std::map<std::string, double> m_times;
};
