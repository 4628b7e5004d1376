#pragma once
// The effects a level preloads into the pool when its view opens: one instance each (two of the combo
// trail) of the shared ones, the challenge line's when a challenge level runs, and the town build's.
#include <string>
#include <vector>

class ResLoader;

namespace Orv {

class FxEffectManagerHelper {
 public:
  static void PreloadLevelFx(ResLoader* loader);
  // (name, count) in preload order for the running level and build.
  static std::vector<std::pair<std::string, int>> LevelFxList();
};

}  // namespace Orv
