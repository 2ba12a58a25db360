#pragma once

#include <sys/types.h>

#include <vector>

// A process spinning on each of the given CPUs for as long as this object
// lives; each is stopped by its process id, and dies with the benchmark.
class BusyCpus {
public:
    explicit BusyCpus(const std::vector<int> &cpus);
    ~BusyCpus();
    BusyCpus(const BusyCpus &) = delete;
    BusyCpus &operator=(const BusyCpus &) = delete;

private:
    std::vector<pid_t> spinners;
};
