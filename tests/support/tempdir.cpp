/*
 * Makes one private temporary root per process with mkdtemp, the first time tempRoot is called,
 * and hands out numbered subfolders below it. treeBelow lists a folder tree in sorted form, and
 * removeTree deletes a tree.
 */
#include "support/tempdir.h"

#include <algorithm>
#include <cstdlib>
#include <vector>
#include <filesystem>
#include <atomic>
#include <unistd.h>

namespace testsupport {

const std::string& tempRoot() {
    static const std::string root = [] {
        std::string base = std::filesystem::temp_directory_path().string();
        std::string tmpl = base + "/kt-test-XXXXXX";
        char* made = mkdtemp(tmpl.data());
        // If mkdtemp fails, the system temporary folder itself becomes the root.
        return made ? std::string(made) : base;
    }();
    return root;
}

std::string makeTempDir(const std::string& tag) {
    // The atomic counter gives each call its own name, e.g. tag "t" gives "t-0", then "t-1".
    static std::atomic<int> n{0};
    std::string dir = tempRoot() + "/" + tag + "-" + std::to_string(n++);
    std::filesystem::create_directories(dir);
    return dir;
}

void removeTree(const std::string& path) {
    std::error_code ec;
    // The error_code overload keeps a missing or undeletable path from throwing.
    std::filesystem::remove_all(path, ec);
}

std::string treeBelow(const std::string& base) {
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::recursive_directory_iterator(base)) {
        // Strips the base prefix, so base "/tmp/x" and entry "/tmp/x/a/b" give "/a/b".
        std::string name = e.path().string().substr(base.size());
        if (e.is_symlink()) name += " -> " + std::filesystem::read_symlink(e.path()).string();
        names.push_back(name);
    }
    std::sort(names.begin(), names.end());
    std::string tree;
    for (const std::string& n : names) tree += n + "\n";
    return tree;
}

}  // namespace testsupport
