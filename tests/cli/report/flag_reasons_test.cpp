/*
 * Checks the wording that flagReason gives each run flag from a run's evidence, and that
 * flagReasons joins the reasons of the run's flags with semicolons, in the order the flags are
 * set.
 */
#include <gtest/gtest.h>

#include "cli/report/flag_reasons.h"

TEST(FlagReasons, NameTheFigure)
{
    RunRecord low;
    low.result.Mhz = 810;
    low.seconds = 10.0;
    low.evidence.cpuShare = 0.912;
    low.evidence.stealSeconds = 0.35;
    low.evidence.siblingBusyShare = 0.64;
    low.evidence.throttleEvents = 3;
    // A negative offMedian reads as below the median, -0.19 as 19.0 %; a positive one reads as
    // above, 0.05 as 5.0 %.
    low.offMedian = -0.19;
    EXPECT_EQ(flagReason(low, RunFlag::LowCpuShare), "CPU share 91.2 % (below 98 %)");
    // 0.35 s of steal over the 10 s run is 3.5 % of it.
    EXPECT_EQ(flagReason(low, RunFlag::StolenTime), "steal 0.35 s (3.5 % of the run)");
    EXPECT_EQ(flagReason(low, RunFlag::Outlier), "outlier (19.0 % below the median)");
    EXPECT_EQ(flagReason(low, RunFlag::BusySibling), "sibling thread busy 64.0 % (above 10 %)");
    EXPECT_EQ(flagReason(low, RunFlag::Throttled), "throttled for heat 3 times");
    low.flags = {RunFlag::LowCpuShare, RunFlag::Outlier};
    EXPECT_EQ(flagReasons(low), "CPU share 91.2 % (below 98 %); outlier (19.0 % below the median)");
}

TEST(FlagReasons, NameTheBusiestOtherProcessesWhereOtherWorkTookTime)
{
    RunRecord run;
    run.seconds = 10.0;
    run.evidence.cpuShare = 0.91;
    run.evidence.siblingBusyShare = 0.5;
    // The busiest processes go into the CPU share and busy sibling reasons, each time rounded to a
    // tenth of a second, 1.84 to 1.8, but not into the outlier reason.
    run.evidence.busiestProcesses = {{"make", 1.84}, {"cc1plus", 1.2}};
    run.offMedian = 0.05;
    run.flags = {RunFlag::LowCpuShare, RunFlag::BusySibling, RunFlag::Outlier};
    EXPECT_EQ(flagReasons(run), "CPU share 91.0 % (below 98 %; make 1.8 s, cc1plus 1.2 s); "
                                "sibling thread busy 50.0 % (above 10 %; make 1.8 s, cc1plus 1.2 s); "
                                "outlier (5.0 % above the median)");

    // Without names the times are summed, 1.84 + 1.2 = 3.04, and shown as 3.0 s.
    run.evidence.busiestProcesses = {{std::nullopt, 1.84}, {std::nullopt, 1.2}};
    EXPECT_EQ(flagReason(run, RunFlag::LowCpuShare), "CPU share 91.0 % (below 98 %; other processes 3.0 s)")
        << "without names, their time alone";
}
