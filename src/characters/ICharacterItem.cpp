/*
 * Turns the row's default-clothes text into a map in one pass, dropping a bad piece and going on
 * with the rest, so one typing slip costs one garment.
 */
#include "characters/ICharacterItem.h"

#include "engine/base/Log.h"
#include "engine/text/Strings.h"
#include "skins/EClothType.h"

std::map<EClothType, int32_t> ICharacterItem::GetClothData() const {
  std::map<EClothType, int32_t> clothes;
  if (clothData.empty()) return clothes;
  auto report = [this](const std::string& why) {
    engine::Debug::LogError("CharacterList row " + std::to_string(id) + ": clothData \"" + clothData + "\" " + why +
                            "; that pair is skipped");
  };
  for (const std::string& piece : engine::Strings::Split(clothData, ';')) {
    const std::vector<std::string> parts = engine::Strings::Split(piece, '|');
    // This also drops, without a report, the empty piece a trailing ";" can leave.
    if (parts.size() != 2) continue;
    int32_t type = 0;
    int32_t cloth = 0;
    if (!engine::Strings::TryParse(parts[0], type) || !engine::Strings::TryParse(parts[1], cloth)) {
      report("has a part that is no integer (\"" + piece + "\")");
      continue;
    }
    if (!IsEClothType(type)) continue;
    // emplace leaves an existing entry alone, so "1|5;1|9" keeps cloth 5.
    if (!clothes.emplace(static_cast<EClothType>(type), cloth).second) report("lists the type " + std::to_string(type) + " twice");
  }
  return clothes;
}
