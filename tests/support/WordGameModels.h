#pragma once
// What a level stands on in tests: the clock fixed at `nowMillis`, the 640 x 1136 design screen, the
// resource registry, the build configuration, every table, the texts, the unlock conditions, a new
// player's profile, progress and inventory on the main line, and the glyph tables and colour styles.
#include <cstdint>

namespace yelvo::test {

void StartWordGameModels(int64_t nowMillis = 1700000000000);

}  // namespace yelvo::test
