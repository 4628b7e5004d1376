/*
 * Turns an NPC row's comma-joined id columns into number lists, parsed once and returned by
 * reference afterwards.
 */
#include "restaurant/INpcItem.h"

#include "engine/base/Log.h"
#include "engine/text/Strings.h"

std::vector<int32_t> INpcItem::ParseIdList(const std::string& text, int rowId, const char* column) {
  std::vector<int32_t> out;
  if (text.empty()) return out;
  for (const std::string& part : engine::Strings::Split(text, ',')) {
    int32_t v = 0;
    // A bad part costs only itself: "3,x,5" gives 3 and 5 plus one warning.
    if (engine::Strings::TryParse(part, v)) out.push_back(v);
    else
      engine::Debug::LogWarning("NpcList: row " + std::to_string(rowId) + " " + column + " has \"" + part +
                                "\", which is no integer; skipped");
  }
  return out;
}

const std::vector<int32_t>& INpcItem::ServerIdList() const {
  if (!serverParsed_) {
    serverIdList = ParseIdList(serverID, id, "serverID");
    // A flag rather than an emptiness test marks the work done, so a faulty column warns on the
    // first read only.
    serverParsed_ = true;
  }
  return serverIdList;
}

const std::vector<int32_t>& INpcItem::FoodList() const {
  if (!foodParsed_) {
    foodList = ParseIdList(food, id, "food");
    foodParsed_ = true;
  }
  return foodList;
}
