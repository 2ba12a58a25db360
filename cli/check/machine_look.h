#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "cli/machine/conditions.h"
#include "cli/machine/run_evidence.h"

// A process that used CPU time while the machine was looked at.
struct BusyProcess {
    int pid = 0;
    std::string command;
    std::optional<std::string> user;
    double cpuShare = 0;  // of one CPU, over the look
};

// What a look of about a second at the machine saw, for a measurement on
// one CPU.
struct MachineLook {
    int cpu = 0;
    double seconds = 0;
    // The five busiest other processes on the CPU or its core's other
    // threads (where each ran last).
    std::vector<BusyProcess> busiest;
    // The busiest other process whose CPU the kernel did not tell (no CPU
    // in /proc/[pid]/stat): in the way or not, nobody can say.
    std::optional<BusyProcess> busiestOfUnknownCpu;
    bool othersHidden = false;  // /proc shows this user's processes alone
    Conditions conditions;      // load, governor, battery, hypervisor...
    std::optional<bool> boost;
    std::optional<double> stealShare;  // of the CPU, over the look
    // Thermal throttling of every CPU since boot, and of the CPU during
    // the look; none where the kernel keeps no count.
    std::optional<std::int64_t> throttleCountSinceBoot;
    std::optional<std::int64_t> throttleEvents;
    std::vector<int> siblings;               // the other hardware threads of the CPU's core
    std::optional<double> siblingBusyShare;  // the busiest of them, over the look
    std::optional<std::vector<int>> isolatedCpus;
};

// Looks at the machine through the evidence reader's samples of /proc and
// /sys, one before and one after waiting the given time.
MachineLook lookAtMachine(const SystemFiles &files, const EvidenceReader &evidence, int cpu,
                          const std::function<void()> &wait);
