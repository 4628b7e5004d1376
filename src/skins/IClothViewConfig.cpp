/*
 * Splits the '|' list on each call and returns one randomly indexed piece, or the text unchanged
 * below two pieces.
 */
#include "skins/IClothViewConfig.h"

#include "engine/base/Random.h"
#include "engine/text/Strings.h"

std::string IClothViewConfig::GetRandomAni() const {
  const std::vector<std::string> pieces = engine::Strings::Split(randomAni, '|');
  if (pieces.size() < 2) return randomAni;
  return pieces[static_cast<size_t>(engine::Random::Range(0, static_cast<int32_t>(pieces.size())))];
}
