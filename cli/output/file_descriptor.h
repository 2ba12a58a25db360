/*
 * Owns one descriptor at a time, with -1 meaning none: a move hands it over and leaves the source
 * at -1, and copying is refused, so each descriptor is closed by one owner only.
 */
#pragma once

#include <unistd.h>

#include <utility>

// An open file descriptor, closed with its owner.
class FileDescriptor {
public:
    FileDescriptor() = default;
    explicit FileDescriptor(int fd) : fd(fd) {}
    ~FileDescriptor() { reset(); }
    FileDescriptor(FileDescriptor &&other) noexcept : fd(std::exchange(other.fd, -1)) {}
    FileDescriptor &operator=(FileDescriptor &&other) noexcept
    {
        // Self-assignment is skipped, because reset would otherwise close the very descriptor that
        // is about to be kept.
        if (this != &other) {
            reset();
            fd = std::exchange(other.fd, -1);
        }
        return *this;
    }
    FileDescriptor(const FileDescriptor &) = delete;
    FileDescriptor &operator=(const FileDescriptor &) = delete;

    int get() const { return fd; }
    bool isOpen() const { return fd != -1; }
    // The descriptor, no longer closed here.
    int release() { return std::exchange(fd, -1); }
    void reset()
    {
        if (fd != -1)
            close(fd);
        fd = -1;
    }

private:
    int fd = -1;
};
