#pragma once
#include <string>

class ResKitUtil {
 public:
  // Where a bundle file is read from: the persistent data folder when it holds the file (on the phone,
  // in the base resource mode), otherwise the package's streaming folder.
  static std::string AssetBundleName2Url(const std::string& name);
};
