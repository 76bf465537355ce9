// The window bench's summary of frame times: the median of odd and even counts,
// the nearest-rank 99th percentile, the worst frame, the frames over 1/60 s and
// nothing from no frames.
#include "app/window_bench.h"

#include <gtest/gtest.h>

#include <numeric>

TEST(WindowBenchFigures, MedianPercentileAndWorst) {
    struct Case {
        std::vector<double> ms;
        double median, p99, worst, fps;
        long over_budget;
    };
    std::vector<double> hundred(100);
    std::iota(hundred.begin(), hundred.end(), 1.0);  // 1 .. 100 ms
    std::vector<double> thousand(1000, 10.0);
    thousand[3] = 50.0;  // one hitch in a thousand stays out of the 99th percentile
    const Case cases[] = {
        {{}, 0, 0, 0, 0, 0},
        {{16.0}, 16, 16, 16, 62.5, 0},
        {{30, 10, 20}, 20, 30, 30, 50, 2},
        {{10, 20, 30, 40}, 25, 40, 40, 40, 3},
        {{1000.0 / 60.0, 16.8}, 1000.0 / 120.0 + 8.4, 16.8, 16.8, 2000.0 / (1000.0 / 60.0 + 16.8), 1},
        {hundred, 50.5, 99, 100, 1000.0 / 50.5, 84},
        {thousand, 10, 10, 50, 1000.0 / (10.04), 1},
    };
    for (const Case& c : cases) {
        const app::FrameFigures f = app::summarise_frames(c.ms);
        EXPECT_DOUBLE_EQ(f.median_ms, c.median) << c.ms.size() << " frames";
        EXPECT_DOUBLE_EQ(f.p99_ms, c.p99) << c.ms.size() << " frames";
        EXPECT_DOUBLE_EQ(f.worst_ms, c.worst) << c.ms.size() << " frames";
        EXPECT_NEAR(f.fps, c.fps, 1e-9) << c.ms.size() << " frames";
        EXPECT_EQ(f.over_budget, c.over_budget) << c.ms.size() << " frames";
    }
}
