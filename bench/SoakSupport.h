#pragma once
// What both soak programs share: the run's length from the command line,
// the resident memory, and a report line per interval.

#include <QByteArray>
#include <QFile>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <numeric>
#include <string>
#include <vector>

namespace soak {

struct Options {
    double minutes = 30.0;
    double reportSeconds = 60.0;
    int width = 1920, height = 1080;  // the screen; the main window is maximised on it
};

inline Options readOptions(int argc, char** argv) {
    Options options;
    for (int k = 1; k + 1 < argc; k += 2) {
        const std::string name = argv[k];
        const double value = std::atof(argv[k + 1]);
        if (name == "--minutes" && value > 0.0)
            options.minutes = value;
        else if (name == "--report-seconds" && value > 0.0)
            options.reportSeconds = value;
        else if (name == "--screen")
            std::sscanf(argv[k + 1], "%dx%d", &options.width, &options.height);
    }
    return options;
}

// Resident memory of this process in megabytes (VmRSS of /proc/self/status).
inline double residentMegabytes() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1.0;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toDouble() / 1024.0;
    return -1.0;
}

// The time per step of one interval: mean and median in milliseconds.
struct StepTimes {
    std::vector<double> ms;
    void add(double value) { ms.push_back(value); }
    double mean() const { return ms.empty() ? 0.0 : std::accumulate(ms.begin(), ms.end(), 0.0) / double(ms.size()); }
    double median() {
        if (ms.empty())
            return 0.0;
        std::nth_element(ms.begin(), ms.begin() + std::ptrdiff_t(ms.size() / 2), ms.end());
        return ms[ms.size() / 2];
    }
};

// One line per interval. The summary compares the two halves of the run,
// so that the start (first windows, first memories, warm caches) counts as
// what the rest must keep to: the largest resident memory and the median of
// the intervals' step times should stay within a few percent.
class Report {
public:
    explicit Report(const char* step) : step_(step) {}

    void interval(double minutes, StepTimes& times, const std::string& invariants) {
        const double rss = residentMegabytes(), median = times.median();
        std::printf("%7.1f min  rss %7.1f MB  %s: %6zu, median %.3f ms, mean %.3f ms  %s\n", minutes, rss, step_,
                    times.ms.size(), median, times.mean(), invariants.c_str());
        std::fflush(stdout);
        rss_.push_back(rss);
        medians_.push_back(median);
    }

    // 0 when the second half stayed within `tolerance` (0.05: 5 %) of the
    // first in memory and time per step.
    int summary(double tolerance) const {
        const size_t half = rss_.size() / 2;
        if (half == 0)
            return 1;
        auto largest = [](const std::vector<double>& v, size_t from, size_t to) {
            return *std::max_element(v.begin() + std::ptrdiff_t(from), v.begin() + std::ptrdiff_t(to));
        };
        auto middle = [](std::vector<double> v) {
            std::nth_element(v.begin(), v.begin() + std::ptrdiff_t(v.size() / 2), v.end());
            return v[v.size() / 2];
        };
        const double rssBefore = largest(rss_, 0, half), rssAfter = largest(rss_, half, rss_.size());
        const double timeBefore = middle({medians_.begin(), medians_.begin() + std::ptrdiff_t(half)});
        const double timeAfter = middle({medians_.begin() + std::ptrdiff_t(half), medians_.end()});
        const double memory = rssAfter / rssBefore - 1.0, time = timeAfter / timeBefore - 1.0;
        std::printf(
            "first half -> second half: largest rss %.1f -> %.1f MB (%+.1f %%), median %s %.3f -> %.3f ms "
            "(%+.1f %%)\n",
            rssBefore, rssAfter, 100.0 * memory, step_, timeBefore, timeAfter, 100.0 * time);
        return memory <= tolerance && time <= tolerance ? 0 : 2;
    }

private:
    const char* step_;
    std::vector<double> rss_, medians_;
};

}  // namespace soak
