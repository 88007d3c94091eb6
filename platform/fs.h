// File functions: the only place that handles file handles and file errors.
// Nothing here throws; failures answer false, -1 or an empty list.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace platform::fs {

bool ensureDir(const std::string& path);
bool isDir(const std::string& path);
bool isFile(const std::string& path);
// Something stands at the path; a link counts, wherever it points.
bool exists(const std::string& path);
// The link on the way to the path (the path itself or a folder above it)
// that points to a place that is not there, such as a drive not mounted;
// "" when there is none. *target gets what the link says or, where it
// points on through further links, the place at the end that is not there.
std::string brokenLinkOn(const std::string& path, std::string* target);
// A regular file of this user, not a link.
bool isOwnFile(const std::string& path);
std::vector<std::string> listDir(const std::string& folder);
// Size in bytes of what stands at the path (links not followed); -1 on error.
long long fileSize(const std::string& path);
// Reads the whole file; false on a read error or when it holds more than
// limit bytes (out then holds what was read).
bool readFile(const std::string& path, std::string* out, size_t limit = SIZE_MAX);
// How openOwned treats what stands at the path.
enum class Open {
    Keep,      // an existing file keeps its bytes; opened for reading too (the lock)
    Truncate,  // an existing file is emptied (the log, a plain write)
    Fresh,     // a temporary file: whatever stands there is removed, then made anew
};
// Opens a file the game writes: never through a link, and
// only a regular file of this user. Returns the descriptor or -1 (errno
// tells why when *foreign is false). *foreign tells that a link or something
// not ours stood at the path: refused, or for a fresh file removed (a folder
// is refused even then).
int openOwned(const std::string& path, Open how, bool* foreign = nullptr);
// From now on every openOwned fails with the error, as on a read-only or
// full disk; 0 lets writes through again. For tests: root, which they run
// as, writes into any folder whatever its permission bits say.
void refuseWrites(int err);
// Opens a regular file for reading without following a link and without
// blocking on a FIFO; -1 on failure or for anything but a regular file.
int openNoFollow(const std::string& path);
// Replaces the file's bytes (through openOwned).
bool writeFile(const std::string& path, const std::string& data);
// Writes a temporary file afresh and syncs it; on failure nothing of ours
// is left at the path.
bool writeFresh(const std::string& path, const std::string& data, bool* foreign = nullptr);
bool replaceAtomic(const std::string& from, const std::string& to);
bool syncFile(const std::string& path);
// Syncs a folder, so that a rename inside it survives a power loss.
bool syncDir(const std::string& path);
bool removeFile(const std::string& path);
// Renames whatever stands at the path (a file, a link, a folder, a FIFO) to
// the first free name of path + suffix, path + suffix + "-2" ... "-99";
// returns that name, or "" when nothing stood there or the rename failed.
std::string setAside(const std::string& path, const std::string& suffix);

}  // namespace platform::fs
