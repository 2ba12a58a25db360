#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "cli/machine/system_files.h"

// A folder laid out like /proc and /sys with the given files.
class FakeRoot {
public:
    using Files = std::map<std::string, std::string>;

    explicit FakeRoot(const Files &files)
    {
        // In memory where the machine has it: a fake /proc of thousands of
        // processes is quick to write there.
        std::string name = std::filesystem::is_directory("/dev/shm") ? "/dev/shm/fake-root-XXXXXX"
                                                                      : "/tmp/fake-root-XXXXXX";
        folder = mkdtemp(name.data());
        for (const auto &[path, text] : files) {
            const std::filesystem::path file = folder / path;
            std::filesystem::create_directories(file.parent_path());
            std::ofstream(file) << text;
        }
    }
    ~FakeRoot() { std::filesystem::remove_all(folder); }
    FakeRoot(const FakeRoot &) = delete;
    FakeRoot &operator=(const FakeRoot &) = delete;

    std::string root() const { return folder.string() + "/"; }
    SystemFiles files() const { return SystemFiles(root()); }

private:
    std::filesystem::path folder;
};
