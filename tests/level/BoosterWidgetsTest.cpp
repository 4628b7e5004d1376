#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>

#include "core/CustomEvent.h"
#include "core/StaticDataManager.h"
#include "activities/MailViewLogic.h"
#include "core/IItemVO.h"
#include "engine/render/SpriteCatalog.h"
#include "engine/render/Texture2D.h"
#include "level/GameButtonLogic.h"
#include "level/LevelScreenTest.h"
#include "player/EItemID.h"
#include "level/TimeLimitPropItem.h"
#include "minigames/wheel/WheelItemLogic.h"
#include "engine/anim/Animation.h"
#include "engine/base/Log.h"

namespace yelvo::test {
namespace {
using Ev = CustomEvent::EventTypeVal;

class BoosterWidgetsTest : public LevelScreenTest {};

TEST_F(BoosterWidgetsTest, TheBadgeShowsTheFirstRuleThatHolds) {
  struct Case {
    bool video;
    int count;
    bool add;
    int price;
    GameButtonStatus status;
  } cases[] = {{false, 0, false, 0, GameButtonStatus::GBS_NONE},  {false, 2, false, 120, GameButtonStatus::GBS_COUNT},
               {true, 2, false, 120, GameButtonStatus::GBS_VIDEO}, {false, 0, true, 120, GameButtonStatus::GBS_ADD},
               {false, 0, false, 80, GameButtonStatus::GBS_COIN}};
  GameButtonLogic* w = view->BoosterWidget(EItemID::Hint);
  ASSERT_NE(w, nullptr);
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.status));
    w->isAdd = c.add;
    w->isVideo = c.video;
    w->SetCount(c.count);
    w->SetPrice(c.price);
    EXPECT_EQ(w->status, c.status);
    EXPECT_EQ(w->CoinBg->gameObject().activeSelf(), c.status == GameButtonStatus::GBS_COIN);
    EXPECT_EQ(w->CountBg->gameObject().activeSelf(), c.status == GameButtonStatus::GBS_COUNT);
    EXPECT_EQ(w->ADIcon->gameObject().activeSelf(), c.status == GameButtonStatus::GBS_VIDEO);
    EXPECT_EQ(w->AddIcon->gameObject().activeSelf(), c.status == GameButtonStatus::GBS_ADD);
  }
}

TEST_F(BoosterWidgetsTest, TheCountDownTexts) {
  struct Case {
    int64_t left;
    const char* text;
  } cases[] = {{432000, "120h"}, {356400, "99h"}, {356399, "98h59min"}, {7505, "2h5min"}, {7205, "2h5s"},
               {3601, "1h1s"},   {3600, "60m0s"}, {61, "1m1s"},         {60, "60s"},      {59, "59s"}, {1, "1s"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.left);
    EXPECT_EQ(TimeLimitPropItem::FormatLeft(c.left), c.text);
  }
}

// A time-limited hint in its last minute on the level screen's own button: the badge counts down and the
// button rocks with its layout's clip, looping, with nothing logged as missing.
TEST_F(BoosterWidgetsTest, ABoosterInItsLastMinuteRocksItsButton) {
  std::vector<std::string> warnings;
  const uint64_t listener = engine::Debug::AddListener([&](const std::string& m, const std::string&, engine::LogType t) {
    if (t != engine::LogType::Log) warnings.push_back(m);
  });
  IItemVO row;
  row.id = 2102;
  row.name = "Hint for an hour";
  row.type = 2;
  row.lifetime = 1;
  row.relatedID = 2002;
  auto& items = StaticDataManager::GetInstance().ItemMap;
  items.list.push_back(row);
  items.InitMap();
  Items().limitItemMap[2002] = {ItemVO(2102, 1, kNowSeconds - 3600 + 30)};  // 30 s left
  view->RefreshTimeLimitedProps(0, 2002);
  Step();
  GameButtonLogic* w = view->BoosterWidget(EItemID::Hint);
  ASSERT_NE(w, nullptr);
  ASSERT_TRUE(w->TimePropItem->gameObject().activeSelf());
  EXPECT_EQ(w->TimePropItem->TimeLab->text, "30s");
  engine::Animation* anim = view->Tishi->GetComponent<engine::Animation>();
  ASSERT_NE(anim, nullptr);
  EXPECT_TRUE(anim->IsPlaying(w->TimePropItem->propShakeAnim));
  EXPECT_EQ(anim->wrapMode, engine::WrapMode::Loop);
  Step(60);
  EXPECT_TRUE(anim->IsPlaying(w->TimePropItem->propShakeAnim)) << "it keeps rocking through the minute";
  engine::Debug::RemoveListener(listener);
  for (const std::string& m : warnings) EXPECT_EQ(m.find("could not be played"), std::string::npos) << m;
}

// A stack in the last minute makes the button shake; when it runs out the booster's badge is asked to
// show the next stack.
TEST_F(BoosterWidgetsTest, AnExpiringStackRaisesTheRefreshWithItsBooster) {
  Listen({static_cast<int>(Ev::RefreshTimeLimitedProps)});
  GameButtonLogic* w = view->BoosterWidget(EItemID::Lightning);
  ASSERT_NE(w, nullptr);
  TimeLimitPropItem* badge = w->TimePropItem.Get();
  ASSERT_NE(badge, nullptr);
  badge->gameObject().SetActive(true);
  IItemVO row;
  row.id = 2103;
  row.lifetime = 1;
  row.relatedID = 2001;
  badge->UpdateTimeLimitedProp(ItemVO(2103, 1, kNowSeconds - 3600 + 2), row, nullptr);
  EXPECT_EQ(badge->TimeLab->text, "2s");
  engine::Clock::SetNowMillis((kNowSeconds + 2) * 1000, false);
  Step();
  EXPECT_FALSE(badge->canRefresh);
  EXPECT_EQ(events, std::vector<std::string>{"106:2001"});
  EXPECT_EQ(badge->TimeLab->text, "2s") << "the text keeps its last value";
}

// A booster has one picture wherever it shows: the pictures the reward lists give the finger and the
// combo recovery (the item table's icon in chests and packs, the small copy, the mail's and the wheel's
// large one) carry the drawing of the booster's level button, in that drawing's own main colour over a
// good part of the picture, not another drawing (the combo's bolt read as the lightning booster).
TEST_F(BoosterWidgetsTest, TheBoostersRewardPicturesShowTheDrawingOfTheirLevelButton) {
  const auto picture = [](const std::string& name) -> std::shared_ptr<engine::Texture2D> {
    const engine::SpriteInfo* info = engine::SpriteCatalog::Find(name);
    return info ? engine::Texture2D::FromFile(info->texture) : nullptr;
  };
  const auto itemIcon = [](EItemID id) {
    const IItemVO* row = StaticDataManager::GetInstance().GetIItemVOByItemId(static_cast<int>(id));
    return row ? row->icon : std::string();
  };
  struct Case {
    const char* booster;
    engine::GameObject* button;
    std::vector<std::string> pictures;
  } cases[] = {
      {"finger", view->Shouzhi.Get(), {itemIcon(EItemID::Finger), "shouzhi", MailViewLogic::ItemIconName(2003)}},
      {"combo", view->comboUi.ComboBtn.Get(),
       {itemIcon(EItemID::Combo), MailViewLogic::ItemIconName(2000), WheelItemLogic::ItemPicture(2000)}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.booster);
    ASSERT_NE(c.button, nullptr);
    GameButtonLogic* button = c.button->GetComponent<GameButtonLogic>();
    ASSERT_NE(button, nullptr);
    ASSERT_NE(button->BtnIcon.Get(), nullptr);
    const auto drawn = picture(button->BtnIcon->sprite.name());
    ASSERT_NE(drawn, nullptr) << button->BtnIcon->sprite.name();
    // The drawing's main colour: the commonest opaque colour of the button's picture.
    std::map<uint32_t, int> colours;
    for (int y = 0; y < drawn->height; ++y)
      for (int x = 0; x < drawn->width; ++x)
        if (const engine::Color32 px = drawn->GetPixel32(x, y); px.a == 255) ++colours[px.r << 16 | px.g << 8 | px.b];
    ASSERT_FALSE(colours.empty());
    const uint32_t main = std::max_element(colours.begin(), colours.end(), [](auto& a, auto& b) { return a.second < b.second; })->first;
    for (const std::string& name : c.pictures) {
      SCOPED_TRACE(name);
      const auto shown = picture(name);
      ASSERT_NE(shown, nullptr);
      int near = 0;
      for (int y = 0; y < shown->height; ++y)
        for (int x = 0; x < shown->width; ++x) {
          const engine::Color32 px = shown->GetPixel32(x, y);
          near += px.a > 200 && std::abs(px.r - int(main >> 16)) + std::abs(px.g - int(main >> 8 & 255)) + std::abs(px.b - int(main & 255)) < 24;
        }
      EXPECT_GT(near, shown->width * shown->height / 10) << "the drawing's colour over a tenth of the picture";
    }
  }
}

}  // namespace
}  // namespace yelvo::test
