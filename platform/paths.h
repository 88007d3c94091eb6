// Where things live: the per-user data folder and the asset folder.
#pragma once
#include <string>

namespace paths {

// Both are worked out once per run, on first use; reset() forgets them and
// the asset switch (tests).
const std::string& dataDir();
const std::string& assetDir();
void reset();
// The folder the asset test switch names, tried before the installed ones;
// empty = none. The shell hands it over before the first assetDir().
void setAssetSwitch(const std::string& folder);
std::string asset(const std::string& rel);
std::string exeDir();

// The uncached computations behind dataDir and assetDir, for tests.
std::string computeDataDir();
std::string computeAssetDir(const std::string& exeFolder, const std::string& ownFolder = {});

}  // namespace paths
