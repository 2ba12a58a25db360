#include <gtest/gtest.h>

#include "cli/report/flag_reasons.h"

TEST(FlagReasons, NameTheFigure)
{
    RunRecord low;
    low.result.Mhz = 810;
    low.seconds = 10.0;
    low.evidence.cpuShare = 0.912;
    low.evidence.stealSeconds = 0.35;
    EXPECT_EQ(flagReason(low, RunFlag::LowCpuShare, 1000), "CPU share 91.2 % (below 98 %)");
    EXPECT_EQ(flagReason(low, RunFlag::StolenTime, 1000), "steal 0.35 s (3.5 % of the run)");
    EXPECT_EQ(flagReason(low, RunFlag::Outlier, 1000), "outlier (19.0 % below the median)");
    low.flags = {RunFlag::LowCpuShare, RunFlag::Outlier};
    EXPECT_EQ(flagReasons(low, 1000), "CPU share 91.2 % (below 98 %); outlier (19.0 % below the median)");
}
