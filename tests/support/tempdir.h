// Temporary folders for tests; each test process gets its own data folder.
#pragma once
#include <string>

namespace testsupport {

// A fresh folder below the test process's own temporary folder.
std::string makeTempDir(const std::string& tag = "t");

// The per-process temporary root (also XDG_DATA_HOME of the process).
const std::string& tempRoot();

// Removes a folder tree; used by the cleanup at exit.
void removeTree(const std::string& path);

// Every name below the folder, one a line in sorted order, links not
// followed, with what each link says: what a test compares to see that
// nothing was made.
std::string treeBelow(const std::string& base);

}  // namespace testsupport
