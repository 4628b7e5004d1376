#pragma once
// The layout a view class opens: declared once in the class with YELVO_PREFAB_PATH("Prefab/X/MyView")
// and inherited by subclasses that declare none. Layouts are loaded by their bare name, so the path
// keeps only its file name without extension ("Prefab/MessageTipView" gives "MessageTipView").
#include <string>

namespace Orv {

class PrefabPath {
 public:
  explicit PrefabPath(const std::string& path);
  std::string filePath;
};

}  // namespace Orv

// Inside a view class: names its layout. A class without one answers its base's.
#define YELVO_PREFAB_PATH(path)                          \
 public:                                                 \
  static const ::Orv::PrefabPath* GetPrefabPath() {      \
    static const ::Orv::PrefabPath prefabPath__(path);   \
    return &prefabPath__;                                \
  }
