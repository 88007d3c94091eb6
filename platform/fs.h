// File functions: the only place that handles file handles and file errors.
// Nothing here throws; failures answer false, -1 or an empty list.
#pragma once
#include <string>
#include <vector>

namespace platform::fs {

bool ensureDir(const std::string& path);
bool isDir(const std::string& path);
bool isFile(const std::string& path);
std::vector<std::string> listDir(const std::string& folder);
bool readFile(const std::string& path, std::string* out);
bool writeFile(const std::string& path, const std::string& data);
bool replaceAtomic(const std::string& from, const std::string& to);
bool syncFile(const std::string& path);
// Syncs a folder, so that a rename inside it survives a power loss.
bool syncDir(const std::string& path);
bool removeFile(const std::string& path);

}  // namespace platform::fs
