// The reward records: the icon lookups by item id, filling an entry from a more-reward row, and the
// sprite a chest cell chooses.
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "activities/AMoreRewardData.h"
#include "core/IItemVO.h"
#include "core/StaticDataManager.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Layout.h"
#include "engine/ui/Image.h"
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

// The reward screen shows an item's large icon at its picture's own size, so every large icon draws
// what it shows at least two thirds as large as the largest: a die beside a heap of coins is not half its size.
TEST_F(RewardRecordsTest, EveryLargeIconIsDrawnAsLargeAsTheOthers) {
  std::map<int, int> drawn;  // item id: the larger side of its picture's opaque part
  for (int id : {1001, 1004, 1009, 1019, 2001, 2002, 2003}) {
    SCOPED_TRACE(id);
    const std::optional<std::string> name = RewardVO::getFileBigName(id);
    ASSERT_TRUE(name);
    std::string path;
    for (const auto& dir : std::filesystem::directory_iterator(std::filesystem::path(YELVO_SOURCE_DIR) / "data" / "Atlas"))
      if (std::filesystem::exists(dir.path() / (*name + ".png"))) path = "Atlas/" + dir.path().filename().string() + "/" + *name;
    const auto t = path.empty() ? nullptr : engine::Texture2D::Load(path);
    ASSERT_NE(t, nullptr) << *name;
    int left = t->width, right = -1, low = t->height, high = -1;
    for (int y = 0; y < t->height; ++y)
      for (int x = 0; x < t->width; ++x)
        if (t->GetPixel32(x, y).a > 128) left = std::min(left, x), right = std::max(right, x), low = std::min(low, y), high = std::max(high, y);
    drawn[id] = std::max(right - left, high - low) + 1;
  }
  const int largest = std::max_element(drawn.begin(), drawn.end(), [](auto& a, auto& b) { return a.second < b.second; })->second;
  for (const auto& [id, side] : drawn) EXPECT_GE(side * 3, largest * 2) << "item " << id << " draws " << side << " of " << largest;
}

// An item has one picture wherever it shows: its table icon (the top bar's counters, the shop's cards),
// its small flying icon, its large icon (the reward screen, the mail) and the top bar's counter are alike
// in colour, and each item's pictures are unlike every other item's in colour or in shape (how much of
// the square they fill). A gem drawn as a blue ball beside a green gem, or a booster drawn like a gem,
// fails here.
TEST_F(RewardRecordsTest, EachItemLooksTheSameEverywhereAndUnlikeTheOthers) {
  struct Look {
    std::string name;
    float r = 0, g = 0, b = 0, fill = 0;  // mean colour of the opaque pixels; opaque share of the picture, 0 to 255
  };
  auto look = [](const std::string& name) {
    Look l{name};
    std::string path;
    for (const auto& dir : std::filesystem::directory_iterator(std::filesystem::path(YELVO_SOURCE_DIR) / "data" / "Atlas"))
      if (std::filesystem::exists(dir.path() / (name + ".png"))) path = "Atlas/" + dir.path().filename().string() + "/" + name;
    auto t = path.empty() ? nullptr : engine::Texture2D::Load(path);
    if (!t) {
      ADD_FAILURE() << "no picture " << name;
      return l;
    }
    int opaque = 0;
    for (int y = 0; y < t->height; ++y)
      for (int x = 0; x < t->width; ++x)
        if (const engine::Color32 c = t->GetPixel32(x, y); c.a > 128) {
          ++opaque;
          l.r += c.r, l.g += c.g, l.b += c.b;
        }
    if (opaque) l.r /= opaque, l.g /= opaque, l.b /= opaque;
    l.fill = 255.0f * static_cast<float>(opaque) / static_cast<float>(t->width * t->height);
    return l;
  };
  const auto colourApart = [](const Look& a, const Look& b) { return std::hypot(a.r - b.r, a.g - b.g, a.b - b.b); };
  const auto apart = [&](const Look& a, const Look& b) { return std::hypot(colourApart(a, b), a.fill - b.fill); };
  const engine::GameObject* bar = engine::Layout::Load("Prefab/Home/TopUIView");
  ASSERT_NE(bar, nullptr);
  auto counter = [bar](const char* path) {
    const engine::Transform* t = bar->transform().Find(path);
    const engine::Image* image = t ? t->gameObject().GetComponent<engine::Image>() : nullptr;
    return image ? image->sprite.name() : std::string("?");
  };
  const std::map<int, std::string> counters = {{1001, counter("Bar/GoldNodePos/GoldNode/GoldIcon")},
                                               {1004, counter("Bar/MoneyNodePos/MoneyNode/MoneyIcon")}};
  std::map<int, std::vector<Look>> looks;
  for (int id : {1001, 1004, 2001, 2002, 2003}) {
    SCOPED_TRACE(id);
    const IItemVO* row = StaticDataManager::GetInstance().GetIItemVOByItemId(id);
    ASSERT_NE(row, nullptr);
    std::set<std::string> names = {row->icon, RewardVO::getFileName(id).value_or(row->icon),
                                   RewardVO::getFileBigName(id).value_or(row->icon)};
    if (counters.count(id)) names.insert(counters.at(id));
    if (id == 1004) names.insert("ui_commonGift_diamondImage");  // the gem offers' heap, on their icon too
    // The lucky wheel's spin price beside its count.
    if (id == 1001) names.insert("ui_small_coin");
    if (id == 1004) names.insert("MoneyHeap_Masonry1");
    for (const std::string& name : names) looks[id].push_back(look(name));
    for (const Look& a : looks[id])
      for (const Look& b : looks[id]) EXPECT_LT(colourApart(a, b), 30) << a.name << " and " << b.name << " are one item's";
  }
  for (const auto& [i, mine] : looks)
    for (const auto& [j, theirs] : looks) {
      if (i >= j) continue;
      for (const Look& a : mine)
        for (const Look& b : theirs) EXPECT_GT(apart(a, b), 60) << a.name << " (" << i << ") looks like " << b.name << " (" << j << ")";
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
