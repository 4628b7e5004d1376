/*
 * Supports the draw loop of GetRandomList: NextR supplies each r, and DrawableRows limits the
 * request so that the loop can end.
 */
#include "core/RandomHelper.h"

#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/text/NumberFormat.h"

int32_t RandomHelper::NextR(int32_t total) { return total <= 0 ? 0 : engine::Random::Range(0, total); }

// Weights 3, 1, 1 with total 5 give maxR 4 and first values 0, 4 and 5, so two rows count.
int RandomHelper::DrawableRows(int32_t total) {
  int n = 0;
  const int32_t maxR = total <= 0 ? 0 : total - 1;
  int32_t low = 0;
  for (size_t k = 0; k < wSorList.size(); ++k) {
    const int32_t high = low + wSorList[k];
    const int32_t first = k == 0 ? 0 : low + 1;  // a shared lower end belongs to the earlier row
    if (first <= std::min(high, maxR)) ++n;
    low = high;
  }
  return n;
}

void RandomHelper::WarnCapped(int asked, int possible) {
  engine::Debug::LogWarning("RandomHelper.GetRandomList: asked for " + engine::NumberFormat::ToString(asked) +
                            " rows, only " + engine::NumberFormat::ToString(possible) + " can be drawn");
}
