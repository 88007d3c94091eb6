// Keeps a second copy of the program from running on the same data folder.
#pragma once
#include <string>

namespace platform {

struct SingleInstance {
    int fd = -1;
    bool acquired = false;
    int otherPid = 0;
    std::string path;

    explicit SingleInstance(const std::string& lockPath);
    ~SingleInstance();
    SingleInstance(const SingleInstance&) = delete;
    SingleInstance& operator=(const SingleInstance&) = delete;
};

}  // namespace platform
