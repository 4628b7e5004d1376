// The dining car's period in the data pack: what its boxes give exists in the pack. A look is a row of a
// town's skin table with its picture (the boxes' previews and the chooser show it), an item is a row of
// the item table.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <string_view>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/json/Json.h"
#include "engine/store/Files.h"
#include "restaurantevents/EventParams.h"

namespace yelvo::test {
namespace {

using Json = nlohmann::ordered_json;

Json PackTable(const std::string& rel) {
  std::string text;
  EXPECT_TRUE(engine::Files::ReadAllText(std::string(YELVO_SOURCE_DIR) + "/data/" + rel, text)) << rel;
  return Json::parse(text, nullptr, false);
}

bool PackHasPicture(const std::string& name) {
  for (const std::string& file : engine::Files::ListFiles(std::string(YELVO_SOURCE_DIR) + "/data/Atlas"))
    if (file.ends_with("/" + name + ".png")) return true;
  return false;
}

TEST(DiningCarPackTest, EveryLookAndItemItsBoxesGiveIsInThePack) {
  std::set<std::pair<int, int>> looks;  // slot, skin
  std::set<std::pair<int, int>> pictured;
  for (const char* table : {"Config/Story/Cosplay1.json", "Config/Story/Cosplay2.json"}) {
    const Json skins = PackTable(table);
    for (const Json& row : skins["list"]) {
      const std::pair<int, int> look{row.value("slotID", 0), row.value("id", 0)};
      looks.insert(look);
      if (PackHasPicture(row.value("fileName", ""))) pictured.insert(look);
    }
  }
  std::set<int> items;
  const Json itemTable = PackTable("Config/Item.json");
  for (const Json& row : itemTable["list"]) items.insert(row.value("id", 0));
  const Json rows = PackTable("Config/Icecream.json")["list"];
  ASSERT_FALSE(rows.empty());
  const std::string boxes = rows[0].value("FoodReward", "");
  ASSERT_FALSE(boxes.empty());
  int box = 0;
  for (std::string_view text : EventParams::Split(boxes, ';')) {
    ++box;
    SCOPED_TRACE("box " + std::to_string(box));
    for (const ItemRewardVO& r : EventParams::Rewards(text, "the pack's dining car")) {
      if (r.itemType == ItemRewardType::Cosplay) {
        const std::pair<int, int> look{r.id, r.itemValue};
        EXPECT_TRUE(looks.contains(look)) << "slot " << r.id << " has no look " << r.itemValue;
        EXPECT_TRUE(pictured.contains(look)) << "the look of slot " << r.id << " has no picture";
      } else {
        EXPECT_TRUE(items.contains(r.id)) << "item " << r.id;
      }
    }
  }
  EXPECT_EQ(box, 3);
}

}  // namespace
}  // namespace yelvo::test
