// The reward records: the icon lookups by item id, filling an entry from a more-reward row, and the
// sprite a chest cell chooses.
#include "activities/AMoreRewardData.h"
#include "home/AwardItemLogic.h"
#include "home/ItemRewardVO.h"
#include "home/RewardVO.h"
#include "home/RewardViewsTest.h"

namespace yelvo::test {
namespace {

class RewardRecordsTest : public RewardViewsTest {};

TEST_F(RewardRecordsTest, IconLookupsKnowTheirItemsOnly) {
  struct Case {
    int id;
    std::optional<std::string> small, big;
  } cases[] = {{1001, "common_gold_small_new", "ui_common_BigGoldMore"},
               {1002, "ui_common_star", std::nullopt},
               {1003, std::nullopt, std::nullopt},
               {1004, "ui_commo_small_diamond", "ui_common_BigGemMore"},
               {1009, std::nullopt, "NotEnough_Leaf"},
               {1019, std::nullopt, "ui_richman_playIcon2"},
               {2002, "dengpao", "ui_common_BigHint"},
               {4011, std::nullopt, std::nullopt}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.id);
    EXPECT_EQ(RewardVO::getFileName(c.id), c.small);
    EXPECT_EQ(RewardVO::getFileBigName(c.id), c.big);
  }
}

TEST_F(RewardRecordsTest, AMoreRewardRowFillsTheEntryByItsType) {
  struct Case {
    EMoreRewardType type;
    int id, num, value;
    ItemRewardType kind;
  } cases[] = {{EMoreRewardType::Item, 1001, 50, 0, ItemRewardType::None},
               {EMoreRewardType::CosPlay, 40, 0, 50, ItemRewardType::Cosplay},
               {EMoreRewardType::ADS, 7, 50, 50, ItemRewardType::Ads},
               {EMoreRewardType::NPC, 0, 0, 0, ItemRewardType::None},
               {EMoreRewardType::Cloth, 0, 0, 0, ItemRewardType::None}};
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.type));
    AMoreRewardData row;
    row.reward_Type = c.type;
    row.reward_id = c.type == EMoreRewardType::CosPlay ? 40 : (c.type == EMoreRewardType::ADS ? 7 : 1001);
    row.reward_num = 50;
    ItemRewardVO entry;
    entry.MoreRewardDataChangeItemVO(row);
    EXPECT_EQ(entry.id, c.id);
    EXPECT_EQ(entry.num, c.num);
    EXPECT_EQ(entry.itemValue, c.value);
    EXPECT_EQ(entry.itemType, c.kind);
  }
}

TEST_F(RewardRecordsTest, ACellShowsBigCoinsTheTableIconOrTheSkinPicture) {
  struct Case {
    const char* name;
    std::shared_ptr<ItemVO> item;
    bool isNewData;
    std::string sprite;
  } cases[] = {{"coins", std::make_shared<ItemVO>(1001, 3), false, "common_gold_big_new"},
               {"diamonds", std::make_shared<ItemVO>(1004, 3), false, "icon_gem"},
               {"a plain record of an extended chest", std::make_shared<ItemVO>(1004, 3), true, "icon_gem"},
               {"a kind None entry", std::make_shared<ItemRewardVO>(1004, 3), true, "icon_gem"},
               {"an item without a row", std::make_shared<ItemVO>(999999, 3), false, ""}};
  engine::GameObject& host = engine::GameObject::Create("Cell", &canvas->transform(), true);
  engine::GameObject& icon = engine::GameObject::Create("Icon", &host.transform(), true);
  auto& cell = host.AddComponent<AwardItemLogic>();
  cell.Icon = &icon.AddComponent<engine::Image>();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ExpectErrors quiet;
    cell.InitView(c.item, nullptr, c.isNewData);
    EXPECT_EQ(cell.spriteName, c.sprite);
    EXPECT_EQ(cell.ItemVo.get(), c.item.get()) << "the chest's own record";
    EXPECT_EQ(quiet.Count(), 1) << "no parent loads no sprite: SetSprite... is logged";
  }
}

// The count is "x" and the number in full, never shortened to a thousands form.
TEST_F(RewardRecordsTest, ACellWritesItsCountInFull) {
  engine::GameObject& host = engine::GameObject::Create("Cell", &canvas->transform(), true);
  engine::GameObject& icon = engine::GameObject::Create("Icon", &host.transform(), true);
  engine::GameObject& count = engine::GameObject::Create("Count", &host.transform(), true);
  auto& cell = host.AddComponent<AwardItemLogic>();
  cell.Icon = &icon.AddComponent<engine::Image>();
  cell.Text = &count.AddComponent<engine::Text>();
  for (const auto& [num, shown] : {std::pair{150000, "x150000"}, std::pair{3, "x3"}, std::pair{0, "x0"}}) {
    SCOPED_TRACE(num);
    ExpectErrors quiet;
    cell.InitView(std::make_shared<ItemVO>(1001, num), nullptr, false);
    EXPECT_EQ(cell.Text->text, shown);
  }
}

}  // namespace
}  // namespace yelvo::test
