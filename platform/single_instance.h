// Keeps a second copy of the program from running on the same data folder.
#pragma once
#include <string>

namespace platform {

struct SingleInstance {
    int fd = -1;
    bool acquired = false;
    int otherPid = 0;
    std::string path;
    // Neither a lock of ours nor another copy's could be found or made: the
    // program must not run.
    bool failed = false;

    explicit SingleInstance(const std::string& lockPath);
    ~SingleInstance();
    SingleInstance(const SingleInstance&) = delete;
    SingleInstance& operator=(const SingleInstance&) = delete;

private:
    // Opens and locks the file at the path; false when it cannot be opened
    // as a lock file of ours.
    bool take();
};

}  // namespace platform
