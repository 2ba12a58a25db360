#pragma once

#include <optional>
#include <string>
#include <sys/stat.h>

// Where a file name given for a report leads: every symbolic link followed
// to the name it points at, whether or not a file stands there yet, as a
// shell's redirection follows it.
struct DestinationPath {
    std::string path;                   // with no link left at its end
    std::optional<struct stat> status;  // none where nothing stands there yet
};

// None, with the reason in error (an errno text), where the name cannot be
// followed: a loop of links, a folder that cannot be searched.
std::optional<DestinationPath> followDestination(const std::string &name, std::string &error);

// Whether two names lead to one file: the same device and inode where it
// stands, the same folder and name where it does not stand yet.
bool sameDestination(const std::string &first, const std::string &second);

// Whether the name leads to the file already open as fd.
bool destinationIsOpenAs(const std::string &name, int fd);

// "reports/a.json": "reports" and "a.json"; "a.json": "." and "a.json".
std::string folderOfPath(const std::string &path);
std::string baseNameOfPath(const std::string &path);
