#pragma once

#include <array>
#include <optional>
#include <string>
#include <utility>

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
    std::string arithmetic;  // "x87" or "software model"
};

// Reads /proc and /sys under the given root, which ends in a slash ("/" for
// the machine itself; a folder laid out like them in tests). The governor
// is the pinned CPU's, or else the one of the first CPU the process may run
// on.
class ConditionsReader {
public:
    explicit ConditionsReader(std::string root = "/") : root(std::move(root)) {}

    Conditions read(std::optional<int> pinnedCpu, int firstAllowedCpu) const;
    std::optional<std::array<double, 3>> loadAverage() const;

private:
    std::optional<std::string> firstLine(const std::string &path) const;
    std::optional<std::string> cpuinfoValue(const std::string &key) const;
    std::optional<int> logicalCpus() const;
    std::optional<bool> onBattery() const;
    std::optional<std::string> hypervisor() const;

    std::string root;
};
