#include "support/tempdir.h"

#include <cstdlib>
#include <filesystem>
#include <atomic>
#include <unistd.h>

namespace testsupport {

const std::string& tempRoot() {
    static const std::string root = [] {
        std::string base = std::filesystem::temp_directory_path().string();
        std::string tmpl = base + "/kt-test-XXXXXX";
        char* made = mkdtemp(tmpl.data());
        return made ? std::string(made) : base;
    }();
    return root;
}

std::string makeTempDir(const std::string& tag) {
    static std::atomic<int> n{0};
    std::string dir = tempRoot() + "/" + tag + "-" + std::to_string(n++);
    std::filesystem::create_directories(dir);
    return dir;
}

void removeTree(const std::string& path) {
    std::error_code ec;
    std::filesystem::remove_all(path, ec);
}

}  // namespace testsupport
