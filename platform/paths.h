// Where things live: the per-user data folder and the asset folder.
#pragma once
#include <string>

namespace paths {

// Both are worked out once per run, on first use.
const std::string& dataDir();
const std::string& assetDir();
std::string asset(const std::string& rel);
std::string exeDir();

// The uncached computations behind dataDir and assetDir, for tests.
std::string computeDataDir();
std::string computeAssetDir(const std::string& exeFolder);

}  // namespace paths
