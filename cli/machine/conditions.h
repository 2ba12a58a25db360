#pragma once

#include <array>
#include <optional>
#include <string>
#include <utility>

#include "cli/machine/system_files.h"

// The names of the extended arithmetic, as reports give them: the x87
// unit's, or the software model of it.
inline constexpr const char *ArithmeticNames[] = {"x87", "software model"};

// What the machine was doing while it was measured. A field that could not be
// read stays empty: the measurement never fails for want of it.
struct Conditions {
    std::optional<std::string> cpuModel;
    std::optional<int> logicalCpus;
    std::optional<int> pinnedCpu;  // empty when the run was not pinned
    std::optional<std::array<double, 3>> loadAverageBefore;
    std::optional<std::array<double, 3>> loadAverageAfter;
    std::optional<std::string> governor;
    std::optional<bool> onBattery;
    // The hypervisor's name, "none" on bare metal.
    std::optional<std::string> hypervisor;
    std::optional<std::string> clocksource;
    std::optional<std::string> kernel;
    std::optional<std::string> arch;
    std::string arithmetic;  // one of ArithmeticNames
};

// Reads the conditions from /proc and /sys. The governor is the pinned
// CPU's, or else the one of the first CPU the process may run on.
class ConditionsReader {
public:
    explicit ConditionsReader(SystemFiles files = SystemFiles()) : files(std::move(files)) {}

    Conditions read(std::optional<int> pinnedCpu, int firstAllowedCpu) const;
    std::optional<std::array<double, 3>> loadAverage() const;

private:
    std::optional<int> logicalCpus() const;
    std::optional<bool> onBattery() const;
    std::optional<std::string> hypervisor(const SystemFiles::CpuinfoLines &cpuinfo) const;

    SystemFiles files;
};
