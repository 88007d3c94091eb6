// Keeps a second copy of the program from running on the same data folder.
#pragma once
#include <string>

namespace platform {

struct SingleInstance {
    int fd = -1;        // the lock file, holding our pid
    int folderFd = -1;  // the data folder itself, opened for reading
    bool acquired = false;
    // The running copy's pid from the lock file, when the kernel's list of
    // locks shows that process holding it; 0 otherwise (a holder on a
    // read-only folder could not write its own).
    int otherPid = 0;
    std::string path;
    // The folder can be written, yet neither a lock of ours nor another
    // copy's could be found or made: the program must not run.
    bool failed = false;
    // The folder refuses writes (read-only, not ours, full): the locks were
    // taken on descriptors opened for reading, and nothing can be saved.
    bool readOnly = false;
    // The folder may not even be opened (no permission): its pet cannot be
    // seen and no lock can be had, so the program must not run; nothing
    // there was touched.
    bool unreadable = false;
    // The folder, or one above it, is a link to a place that is not there
    // (a drive not mounted): refused like a folder that may not be opened.
    // The link and what it says (through further links, the place at the
    // end of the chain); empty when there is none.
    std::string brokenLink, linkTarget;

    explicit SingleInstance(const std::string& lockPath);
    ~SingleInstance();
    SingleInstance(const SingleInstance&) = delete;
    SingleInstance& operator=(const SingleInstance&) = delete;

private:
    // Locks the data folder; false when another copy holds it. Notes a
    // folder that may not be opened at all, or that a broken link hides.
    bool lockFolder(const std::string& folder);
    // Opens and locks the file at the path; false when it cannot be opened
    // as a lock file of ours.
    bool take();
    // The folder cannot be written: the lock file, where there is one, is
    // locked through a descriptor opened for reading.
    void takeForReading();
};

}  // namespace platform
