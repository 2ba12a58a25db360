/*
 * Checks which findings a machine look yields, in what order, and whether they block a run. Each
 * table case starts from a quiet machine, spoils one thing, and compares the finding codes and
 * readiness. Other tests check the wording of busy-process findings. They also check that scripts
 * read English findings while the text format shows the translated wording.
 */
#include <gtest/gtest.h>

#include "cli/check/formats/check_format.h"
#include "cli/check/readiness.h"
#include "../words/marked_words.h"

namespace {

// An idle machine on mains, bare metal, one CPU a core.
MachineLook quietMachine()
{
    MachineLook look;
    look.cpu = 1;
    look.seconds = 1.0;
    look.conditions.loadAverageBefore = std::array<double, 3>{0.2, 0.3, 0.4};
    look.conditions.governor = "performance";
    look.conditions.onBattery = false;
    look.conditions.hypervisor = "none";
    look.stealShare = 0;
    look.throttleCountSinceBoot = 0;
    look.throttleEvents = 0;
    // This process stays below 5 % of a CPU, which the quiet case must not report.
    look.busiest = {{77, "sshd", "root", 0.01}};
    return look;
}

struct Case {
    const char *what;
    void (*spoil)(MachineLook &);
    std::vector<std::string> codes;  // found, what blocks first
    bool ready;
};

const Case Cases[] = {
    {"quiet", [](MachineLook &) {}, {}, true},
    {"nothing readable", [](MachineLook &look) { look = MachineLook(); }, {}, true},
    {"a busy process",
     [](MachineLook &look) {
         look.busiest.insert(look.busiest.begin(), {4242, "make", "alice", 0.95});
     },
     {"busy_process"},
     false},
    {"a loaded machine",
     [](MachineLook &look) {
         look.conditions.loadAverageBefore = std::array<double, 3>{1.5, 1, 1};
     },
     {"load"},
     false},
    {"powersave on battery",
     [](MachineLook &look) {
         look.conditions.governor = "powersave";
         look.conditions.onBattery = true;
     },
     {"governor", "on_battery"},
     false},
    {"a hypervisor that steals",
     [](MachineLook &look) {
         look.conditions.hypervisor = "KVM";
         // A steal share of 4 % blocks and is listed before the hypervisor finding, which does not
         // block on its own.
         look.stealShare = 0.04;
     },
     {"steal", "hypervisor"},
     false},
    {"a hypervisor alone is no fault of the machine's user",
     [](MachineLook &look) { look.conditions.hypervisor = "KVM"; },
     {"hypervisor"},
     true},
    {"a busy sibling",
     [](MachineLook &look) {
         // CPU 5 is a sibling busy 64 % of the time and blocks the run; at 2 % in the next case it
         // yields nothing.
         look.siblings = {5};
         look.siblingBusyShare = 0.64;
     },
     {"busy_sibling"},
     false},
    {"an idle sibling",
     [](MachineLook &look) {
         look.siblings = {5};
         look.siblingBusyShare = 0.02;
     },
     {},
     true},
    {"throttled meanwhile",
     [](MachineLook &look) {
         // Throttle events during the look block the run; a count since boot alone is only worth
         // knowing.
         look.throttleEvents = 2;
         look.throttleCountSinceBoot = 9;
     },
     {"throttled"},
     false},
    {"throttled long ago", [](MachineLook &look) { look.throttleCountSinceBoot = 9; }, {"throttled_since_boot"}, true},
    {"isolated CPUs elsewhere",
     [](MachineLook &look) {
         // look.cpu is 1, so isolated CPUs 2 and 3 are elsewhere and get reported; isolating CPU 1
         // itself yields nothing.
         look.isolatedCpus = std::vector<int>{2, 3};
     },
     {"isolated_cpus"},
     true},
    {"on an isolated CPU", [](MachineLook &look) { look.isolatedCpus = std::vector<int>{1}; }, {}, true},
    {"boost", [](MachineLook &look) { look.boost = true; }, {"boost"}, true},
    {"other users' processes hidden", [](MachineLook &look) { look.othersHidden = true; }, {"hidden_processes"}, true},
    // Where a process ran the kernel did not tell: said, never taken as in
    // the way, nor as out of it.
    {"a busy process of no known CPU",
     [](MachineLook &look) {
         // At 95 % the run is still ready, because this finding only informs; at 1 % nothing is
         // said.
         look.busiestOfUnknownCpu = BusyProcess{4242, "make", "alice", 0.95};
     },
     {"unknown_process_cpu"},
     true},
    {"an idle process of no known CPU",
     [](MachineLook &look) {
         look.busiestOfUnknownCpu = BusyProcess{4242, "make", "alice", 0.01};
     },
     {},
     true},
};

}  // namespace

TEST(Readiness, WhatBlocksAndWhatIsWorthKnowing)
{
    for (const Case &c : Cases) {
        SCOPED_TRACE(c.what);
        MachineLook look = quietMachine();
        // Each case spoils a fresh quiet look, so cases cannot leak into one another.
        c.spoil(look);
        const std::vector<Finding> findings = findingsOf(look);
        std::vector<std::string> codes;
        for (const Finding &finding : findings) {
            codes.push_back(finding.code);
            // Every finding must say what to do after a colon and a space.
            EXPECT_NE(finding.text.find(": "), std::string::npos) << "says what to do: " << finding.text;
        }
        EXPECT_EQ(codes, c.codes);
        EXPECT_EQ(readyFor(findings), c.ready);
    }
}

TEST(Readiness, NamesTheBusyProcess)
{
    MachineLook look = quietMachine();
    // The second process has no user, so its text leaves the user out. The third, at 4 %, falls
    // below the 5 % line and is not reported.
    look.busiest = {{4242, "make", "alice", 0.953}, {4243, "cc1plus", std::nullopt, 0.5}, {4244, "top", "bob", 0.04}};
    look.busiestOfUnknownCpu = BusyProcess{4245, "stress-ng", "carol", 0.9};
    std::vector<std::string> texts;
    for (const Finding &finding : findingsOf(look))
        texts.push_back(finding.text);
    EXPECT_EQ(texts, (std::vector<std::string>{
                         "make (pid 4242, user alice) used 95.3 % of a CPU: close it or wait until it ends",
                         "cc1plus (pid 4243) used 50.0 % of a CPU: close it or wait until it ends",
                         "the kernel did not tell on which CPU stress-ng (pid 4245) ran, which used 90.0 % of a CPU: "
                         "it may be in CPU 1's way or not; see with top where it runs"}))
        << "below 5 % of a CPU, a process is not in the way; one of no known CPU is worth knowing, after";
}

TEST(Readiness, ScriptsReadTheFindingsInEnglish)
{
    MachineLook look = quietMachine();
    look.busiest.insert(look.busiest.begin(), {4242, "make", "alice", 0.95});
    look.conditions.governor = "powersave";
    look.boost = true;
    const std::vector<Finding> english = findingsOf(look);
    const CheckFormat &jsonFormat = *checkFormatNamed("json"), &textFormat = *checkFormatNamed("text");
    // This JSON, built from findings made before any translation, is the reference for the last
    // comparison.
    const std::string json = jsonFormat.document({look, english});

    const MarkedWords translated;
    const std::vector<Finding> findings = findingsOf(look);
    ASSERT_EQ(findings.size(), english.size());
    for (std::size_t i = 0; i < findings.size(); ++i) {
        EXPECT_EQ(findings[i].text, english[i].text);
        // While translated exists, each shown text begins with MarkedWords::Mark, yet text stays
        // the English wording.
        EXPECT_EQ(findings[i].shown.rfind(MarkedWords::Mark, 0), 0u) << findings[i].shown;
        // The text format prints the shown wording, indented two spaces, on a line of its own.
        EXPECT_NE(textFormat.document({look, findings}).find("  " + findings[i].shown + "\n"), std::string::npos)
            << findings[i].shown;
    }
    // JSON stays byte for byte the same with translated findings, since it is built from text, not
    // shown.
    EXPECT_EQ(jsonFormat.document({look, findings}), json);
}
