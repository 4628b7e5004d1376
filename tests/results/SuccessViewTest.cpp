// The results screen after a won level: the reward grid, the reward cells, the star box steps and
// saves, the claims, the collect flow with its fallback and the "FunctionNext" counts.
#include <gtest/gtest.h>

#include "engine/ui/Outline.h"

#include "engine/anim/Animation.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>

#include "challenge/ChallengeUISuccess.h"
#include "core/CallTrace.h"
#include "core/ConditionCtrl.h"
#include "core/GameConst.h"
#include "home/MainPopManager.h"
#include "core/ObjectManager.h"
#include "core/TimeManager.h"
#include "core/UserEventType.h"
#include "engine/store/PlayerPrefs.h"
#include "platform/ABTestModel.h"
#include "player/EItemID.h"
#include "player/GameDataModel.h"
#include "core/StaticDataManager.h"
#include "player/ItemDataModel.h"
#include "player/UserDataModel.h"
#include "platform/SDKManager.h"
#include "restaurantevents/diningcar/DiningCarModel.h"
#include "restaurantevents/pizza/TakeawayModel.h"
#include "seasonevents/ExchangeFixture.h"
#include "seasonevents/ExchangeModel.h"
#include "seasonevents/ExchangeSettlementViewLogic.h"
#include "player/ItemDataModel.h"
#include "seasonevents/PuzzlePassModel.h"
#include "core/StaticDataManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Outline.h"
#include "results/ResultsTest.h"
#include "skins/ClothConfigVO.h"
#include "skins/EClothType.h"
#include "skins/RoleClothModel.h"
#include "support/SpritePixels.h"
#include "results/SettlementElementLogic.h"
#include "results/SuccessOpenBoxViewLogic.h"
#include "results/SuccessViewLogic.h"
#include "ui/ViewManager.h"
#include "wordpuzzle/GameCsvData.h"
#include "wordpuzzle/GameViewLogicData.h"
#include "wordpuzzle/StageLogicData.h"
#include "engine/scene/RectTransform.h"
#include "player/LangTypeKey.h"
#include "player/LocalizedLang.h"

namespace yelvo::test {
namespace {

constexpr int kCoin = static_cast<int>(EItemID::Coin);
GameDataModel& Progress() { return *ObjectManager::GetInstance().gameDataModel; }

// The dining car running on its first period (stage 300 meets the data pack's condition 15), with a customer
// it can serve, the level limit and won levels counted so far.
bool OpenDiningCar(DiningCarModel& car, int32_t levelLimit, int32_t wins) {
  ObjectManager::GetInstance().gameDataModel->gameDataVO->stage = 300;
  if (!car.CheckOpen()) return false;
  car.levellimit = levelLimit;
  car.m_autoPopIdx = wins;
  car.modelDataVO.mNpcDic.insert_or_assign(3, DiningCarNpcData{1, {0}, {1}, {0}});
  car.m_Data.insert_or_assign(0, 10);
  return car.GetStatus(true) == ActivityStatus::PLAYING;
}

class SuccessViewTest : public ResultsTest {
 protected:
  SuccessViewLogic* Open(std::vector<ItemVO> rewards) {
    auto data = std::make_shared<SuccessViewData>();
    data->rewardList = std::move(rewards);
    engine::GameObject* go =
        Orv::ViewManager::Instance().ShowView<SuccessViewLogic>(data, Orv::ViewManager::ViewLayer::NORMAL, false);
    return go ? go->GetComponent<SuccessViewLogic>() : nullptr;
  }
  // Heroine 89's top 2002 as the only cloth of the pack, with the given source type, unlocked by stage 3,
  // and stage 3 just won.
  static RoleClothModel& ClothFromStageThree(int source) {
    ClothConfigVO cloth;
    cloth.characterID = 89;
    cloth.id = 2002;
    cloth.clothType = 2;
    cloth.sourceType = source;
    cloth.sourceCondition = 3;
    cloth.price = "1001|300";
    cloth.iconName = "ui_tex_chgCloth_cloth_2002";
    StaticDataManager::GetInstance().ClothConfigMap.list = {cloth};
    RoleClothModel& clothes = *ObjectManager::GetInstance().roleClothModel;
    clothes.m_roleClothVO = RoleClothVO();
    clothes.UpdateAllCloth();
    if (!Progress().gameDataVO) Progress().gameDataVO = std::make_shared<Orv::GameDataVO>();
    Progress().GetGameDataVO(GameCSVType::MainLine)->stage = 4;
    return clothes;
  }
  // The player is in the next-button group (start-up draws none).
  static void NextGroup() { ObjectManager::GetInstance().abTestModel->ForceValue(ABExp::Next, "1"); }
  static std::vector<engine::Vector3> Positions(const SuccessViewLogic::Grid& g) {
    std::vector<engine::Vector3> out;
    for (const auto& s : g.slots) out.push_back(s.pos);
    return out;
  }
};

TEST_F(SuccessViewTest, GridPlacesCellsByRowCountCookBooksAndTheOutfitTile) {
  const ItemVO coin(1001, 10), gem(1004, 1), star(1002, 1), booster(2001, 1), egg(1014, 1), book(3000, 7);
  struct Case {
    const char* name;
    std::vector<ItemVO> rewards;
    bool outfit;
    float contentY;
    bool moveButton;
    std::vector<engine::Vector3> positions;
    std::vector<int> rows;
  } cases[] = {
      {"one reward sits in the middle", {coin}, false, 37, false, {{0, 0, 0}}, {1}},
      {"five rewards make three rows", {coin, gem, star, booster, egg}, false, 105, false,
       {{-100, 0, 0}, {100, 0, 0}, {-100, -80, 0}, {100, -80, 0}, {-100, -160, 0}}, {1, 1, 2, 2, 3}},
      {"the outfit takes the first slot", {coin, gem, star, booster}, true, 105, false,
       {{-116, 0, 0}, {100, 0, 0}, {-100, -80, 0}, {100, -80, 0}, {-100, -160, 0}}, {1, 1, 2, 2, 3}},
      {"a cook book makes one column", {book, coin, gem}, false, 105, false, {{0, 0, 0}, {0, -80, 0}, {0, -160, 0}},
       {1, 2, 3}},
      {"four rows move the button", {coin, gem, star, booster, egg, ItemVO(2002, 1), ItemVO(2003, 1)}, false, 105, true,
       {}, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const auto g = SuccessViewLogic::LayoutGrid(c.rewards, c.outfit);
    EXPECT_EQ(g.contentY, c.contentY);
    EXPECT_EQ(g.moveButton, c.moveButton);
    if (c.positions.empty()) continue;
    EXPECT_EQ(Positions(g), c.positions);
    std::vector<int> rows;
    for (const auto& s : g.slots) rows.push_back(s.row);
    EXPECT_EQ(rows, c.rows);
  }
}

TEST_F(SuccessViewTest, CellsScaleByGridRowsAndIconsBySpriteSize) {
  engine::GameObject& go = engine::GameObject::Create("Cell", nullptr, true);
  auto& cell = go.AddComponent<SettlementElementLogic>();
  auto& lb = engine::GameObject::Create("Lb", &go.transform(), true).AddComponent<engine::Text>();
  cell.ElementLb = engine::Handle<engine::Text>(&lb);
  cell.ItemVo = ItemVO(2001, 1);
  cell.ChangeTextScal(3, 1);
  EXPECT_FLOAT_EQ(go.transform().localScale().x, 0.85f);
  EXPECT_EQ(lb.fontSize, 35);
  cell.ChangeTextScal(3, 2);
  EXPECT_FLOAT_EQ(go.transform().localScale().x, 0.75f);
  lb.fontSize = 22;
  cell.ChangeTextScal(4, 1);  // four rows keep the template's sizes
  EXPECT_EQ(lb.fontSize, 22);
  const auto square = SettlementElementLogic::IconScale({120, 120});
  EXPECT_NEAR(square.x, 0.6133f, 1e-3);
  EXPECT_NEAR(square.y, 0.6133f, 1e-3);
  const auto wide = SettlementElementLogic::IconScale({184, 92});
  EXPECT_NEAR(wide.x, 0.4f, 1e-4);
  EXPECT_NEAR(wide.y, 0.2f, 1e-4);
}

// Each cell's count stands a gap right of its picture, however many digits it has: the coin's "+20" after
// level 5, a star's "+2", a big count's "+1000", in a grid of two cells and of four.
TEST_F(SuccessViewTest, EachCellsCountStandsClearOfItsPicture) {
  const auto left = [](const engine::Text& t) {
    engine::Vector3 c[4];
    t.rectTransform()->GetWorldCorners(c);
    const float shown = c[2].x - c[0].x;
    const float wide = t.preferredWidth() * shown / std::max(1e-3f, t.rectTransform()->rect().width);
    switch (static_cast<int>(t.alignment) % 3) {
      case 0: return c[0].x;
      case 1: return (c[0].x + c[2].x - wide) / 2;
      default: return c[2].x - wide;
    }
  };
  for (const std::vector<ItemVO>& rewards : {std::vector<ItemVO>{ItemVO(1004, 2), ItemVO(1001, 20)},
                                             std::vector<ItemVO>{ItemVO(1004, 2), ItemVO(1001, 1000), ItemVO(1016, 1), ItemVO(1021, 1)}}) {
    SCOPED_TRACE(rewards.size());
    SuccessViewLogic* view = Open(rewards);
    ASSERT_NE(view, nullptr);
    StepSeconds(4);
    ASSERT_EQ(view->collectDic.size(), rewards.size());
    for (const auto& entry : view->collectDic) {
      SettlementElementLogic* cell = entry.first.Get();
      ASSERT_TRUE(cell && cell->ElementIcon.Get() && cell->ElementLb.Get());
      SCOPED_TRACE(cell->ElementLb->text);
      engine::Vector3 icon[4];
      cell->ElementIcon->rectTransform()->GetWorldCorners(icon);
      const float gap = left(*cell->ElementLb) - icon[2].x;
      EXPECT_GE(gap, 6.0f * (icon[2].x - icon[0].x) / 73.6f) << "the count touches its picture";
    }
    view->CloseView(false);
    Step(2);
  }
}

// The screen's background is a light colour: the level's name under the title and every cell's count, a
// coin's in the first row and a die's in the second alike, stand out on it.
TEST_F(SuccessViewTest, TheLevelAndTheCountsReadOnTheScreensBackground) {
  SuccessViewLogic* view = Open({ItemVO(1004, 2), ItemVO(1001, 30), ItemVO(1016, 1), ItemVO(1021, 1)});
  ASSERT_NE(view, nullptr);
  StepSeconds(4);
  const engine::Image* screen = view->ContentBg.Get();
  ASSERT_NE(screen, nullptr);
  // A plain colour, or a theme's picture in its tint.
  const engine::Color ground = screen->sprite.IsKnown() ? TintedGround(screen->sprite.name(), screen->color) : screen->color;
  ASSERT_NE(view->levelText.Get(), nullptr);
  EXPECT_GE(LabelContrast(*view->levelText, ground), 4.5f) << "the level's name";
  ASSERT_EQ(view->collectDic.size(), 4u);
  for (const auto& entry : view->collectDic) {
    SettlementElementLogic* cell = entry.first.Get();
    ASSERT_TRUE(cell && cell->ElementLb.Get());
    SCOPED_TRACE(cell->ElementLb->text);
    EXPECT_GE(LabelContrast(*cell->ElementLb, ground), 3.0f);
  }
  view->CloseView(false);
  Step(2);
}

// A running double-pizza buff makes the level's pizzas show first as their base share, then count up to
// what is paid: the whole count, an odd one included.
TEST_F(SuccessViewTest, HalvedPizzaShowsItsShareThenCountsUpToWhatIsPaid) {
  ObjectManager::GetInstance().takeawayModel->modelDataVO.buffData.doubleItemBuff =
      Orv::TimeManager::GetTimeStamp(true) + 600;
  struct Case {
    int pizzas;
    const char *first, *counted;
  } cases[] = {{2, "+1", "+2"}, {3, "+1", "+3"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pizzas);
    SuccessViewLogic* view = Open({ItemVO(1016, c.pizzas), ItemVO(1021, 1), ItemVO(1001, 5)});
    ASSERT_NE(view, nullptr);
    ASSERT_EQ(view->collectDic.size(), 3u);
    SettlementElementLogic* pizza = view->collectDic[0].first.Get();
    SettlementElementLogic* dice = view->collectDic[1].first.Get();
    EXPECT_EQ(pizza->ElementLb->text, c.first);
    EXPECT_EQ(pizza->ItemVo.num, c.pizzas);
    EXPECT_EQ(view->Data->rewardList[0].num, c.pizzas) << "the screen's list keeps the whole count";
    EXPECT_EQ(dice->ElementLb->text, "+1");
    EXPECT_EQ(view->takeAwayAction.size(), 1u) << "a single die does not count up";
    StepSeconds(1.1f + 0.5f + 0.1f + SettlementElementLogic::kCountUpDelay + 0.1f);
    EXPECT_EQ(pizza->ElementLb->text, c.counted);
    view->CloseView(false);
    Step(2);
  }
}

// The count-up's flash under a doubled count draws a picture and goes once it has played: a plain tinted
// block stayed over the "+2" for as long as the screen was open.
TEST_F(SuccessViewTest, ADoubledCountFlashesAPictureThatGoesAgain) {
  ObjectManager::GetInstance().takeawayModel->modelDataVO.buffData.doubleItemBuff =
      Orv::TimeManager::GetTimeStamp(true) + 600;
  SuccessViewLogic* view = Open({ItemVO(1016, 2), ItemVO(1021, 2)});
  ASSERT_NE(view, nullptr);
  ASSERT_EQ(view->collectDic.size(), 2u);
  StepSeconds(1.1f + 0.5f + 0.1f + SettlementElementLogic::kCountUpDelay + 0.1f);
  for (const auto& entry : view->collectDic) {
    SettlementElementLogic* cell = entry.first.Get();
    SCOPED_TRACE(cell->ItemVo.id);
    EXPECT_EQ(cell->ElementLb->text, "+2");
    const auto flashes = cell->ElementLb->gameObject().GetComponentsInChildren<engine::Image>();
    ASSERT_FALSE(flashes.empty()) << "the count-up flashes under its count";
    for (const engine::Image* image : flashes) {
      EXPECT_TRUE(image->sprite.IsKnown()) << image->gameObject().name() << ": a picture, not a plain block";
    }
  }
  StepSeconds(1.5f);
  for (const auto& entry : view->collectDic) {
    SCOPED_TRACE(entry.first->ItemVo.id);
    EXPECT_TRUE(entry.first->ElementLb->gameObject().GetComponentsInChildren<engine::Image>().empty())
        << "the flash has played and gone";
  }
  view->CloseView(false);
  Step(2);
}

// The flash plays over the count that has just grown, so the count must show through it: over the drawn
// "+2" and "+10" the flash is at most faint (a cream disc there hid the new count while it played).
TEST_F(SuccessViewTest, TheCountShowsThroughItsFlash) {
  ObjectManager::GetInstance().takeawayModel->modelDataVO.buffData.doubleItemBuff =
      Orv::TimeManager::GetTimeStamp(true) + 600;
  for (int pizzas : {2, 10}) {
    SCOPED_TRACE(pizzas);
    SuccessViewLogic* view = Open({ItemVO(1016, pizzas)});
    ASSERT_NE(view, nullptr);
    StepSeconds(1.1f + 0.5f + 0.1f + SettlementElementLogic::kCountUpDelay + 0.1f);
    ASSERT_EQ(view->collectDic.size(), 1u);
    const engine::Text& count = *view->collectDic[0].first->ElementLb;
    ASSERT_EQ(count.text, "+" + std::to_string(pizzas));
    const engine::Animation* pop = view->collectDic[0].first->anim.Get();
    ASSERT_NE(pop, nullptr);
    EXPECT_NE(pop->GetClip("SettlementElement_begin2_ani"), nullptr) << "the doubled count pops as it goes up";
    // The drawn count: its preferred size inside its box, placed by its alignment.
    engine::Vector3 box[4];
    count.rectTransform()->GetWorldCorners(box);
    const float perX = (box[2].x - box[0].x) / std::max(1e-3f, count.rectTransform()->rect().width);
    const float perY = (box[2].y - box[0].y) / std::max(1e-3f, count.rectTransform()->rect().height);
    const float w = count.preferredWidth() * perX, h = count.fontSize * 0.7f * perY;
    const int column = static_cast<int>(count.alignment) % 3;
    const float x0 = column == 0 ? box[0].x : column == 1 ? (box[0].x + box[2].x - w) / 2 : box[2].x - w;
    const float y0 = (box[0].y + box[2].y - h) / 2;
    const auto flashes = count.gameObject().GetComponentsInChildren<engine::Image>();
    ASSERT_FALSE(flashes.empty()) << "the count-up flashes under its count";
    for (const engine::Image* flash : flashes) {
      SCOPED_TRACE(flash->gameObject().name());
      const engine::SpriteInfo* info = engine::SpriteCatalog::Find(flash->sprite.name());
      const auto tex = info ? engine::Texture2D::FromFile(info->texture) : nullptr;
      ASSERT_NE(tex, nullptr);
      engine::Vector3 f[4];
      flash->rectTransform()->GetWorldCorners(f);
      float worst = 0;
      for (int i = 0; i <= 8; ++i)
        for (int j = 0; j <= 4; ++j) {
          const float u = (x0 + w * i / 8 - f[0].x) / (f[2].x - f[0].x);
          const float v = (y0 + h * j / 4 - f[0].y) / (f[2].y - f[0].y);
          if (u < 0 || u > 1 || v < 0 || v > 1) continue;
          const int px = std::min(tex->width - 1, static_cast<int>(u * tex->width));
          const int py = std::min(tex->height - 1, static_cast<int>((1 - v) * tex->height));
          worst = std::max(worst, tex->GetPixel32(px, py).a / 255.0f * flash->color.a);
        }
      EXPECT_LE(worst, 0.3f) << "the flash covers the count";
    }
    view->CloseView(false);
    Step(2);
  }
}

TEST_F(SuccessViewTest, BoxFillsOneWinAtATimeOpensOnTheLastAndKeepsTheLastRow) {
  SetBoxes(R"({"id":1001,"Count":3,"reward":"1001|50;1004|5"},{"id":1002,"Count":1,"reward":"1001|20"})");
  struct BoxStep {
    int id, progress;
    std::string textBefore;
    bool opens;
  } steps[] = {{1001, 1, "0/3", false}, {1001, 2, "1/3", false}, {1002, 0, "2/3", true},
               {1002, 0, "0/1", true}, {1002, 0, "0/1", true}};
  int coins = Coins();
  int n = 0;
  for (const auto& s : steps) {
    SCOPED_TRACE(++n);
    SuccessViewLogic* view = Open({});
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->BoxProgressText->text, s.textBefore);
    EXPECT_EQ(Progress().CurSuccessViewBoxId, s.id);
    EXPECT_EQ(Progress().CurSuccessViewBoxProgress, s.progress);
    // A full box's coins are in the inventory before its progress is reset.
    const int pay = s.opens ? (n == 3 ? 50 : 20) : 0;
    EXPECT_EQ(Coins(), coins + pay);
    coins = Coins();
    StepSeconds(1.1f + 0.6f);
    EXPECT_EQ(view->OpenBoxNode->activeSelf(), s.opens);
    if (s.opens) view->OnClickConfirmReward();
    StepSeconds(1.0f);
    EXPECT_TRUE(view->CommonButton->gameObject().activeSelf()) << "the screen always leads on";
    EXPECT_EQ(Coins(), coins) << "a plain claim pays nothing more";
    view->CloseView(false);
    Step(2);
  }
}

// The box bar's white count reads over its yellow fill as over its dark track: it has a dark rim.
TEST_F(SuccessViewTest, TheBoxBarsCountHasADarkRimOverTheYellowFill) {
  SuccessViewLogic* view = Open({});
  ASSERT_NE(view, nullptr);
  ASSERT_NE(view->BoxProgressText.Get(), nullptr);
  const auto* rim = view->BoxProgressText->gameObject().GetComponent<engine::Outline>();
  ASSERT_NE(rim, nullptr) << "white on the yellow fill is lost";
  const engine::Color& c = rim->effectColor;
  EXPECT_LT(0.299f * c.r + 0.587f * c.g + 0.114f * c.b, 0.4f) << "the rim is dark";
  EXPECT_GT(c.a, 0.9f);
}

// The open box shows what it pays: the coins' picture (the coin cell's) beside "X" and the count, and the
// claim pays exactly that many coins.
TEST_F(SuccessViewTest, TheOpenBoxShowsTheCoinsItPaysBesideItsCount) {
  SetBoxes(R"({"id":1001,"Count":1,"reward":"1001|60"})");
  const int before = Coins();
  SuccessViewLogic* view = Open({});
  ASSERT_NE(view, nullptr);
  StepSeconds(1.7f);
  SuccessOpenBoxViewLogic* box = view->m_OpenBoxViewLogic.Get();
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->BoxRewardCount->text, "X60");
  const engine::Image* coin = nullptr;
  for (const engine::Image* image : box->BoxRewardNode->GetComponentsInChildren<engine::Image>())
    if (image->gameObject().activeInHierarchy() && image->sprite.name() == "common_gold_big_new") coin = image;
  ASSERT_NE(coin, nullptr) << "the coins' picture beside the count";
  engine::Vector3 c[4], t[4];
  coin->rectTransform()->GetWorldCorners(c);
  box->BoxRewardCount->rectTransform()->GetWorldCorners(t);
  EXPECT_LE(c[2].x, t[0].x + 1e-4f) << "the picture stands left of the count";
  EXPECT_EQ(box->BoxRewardCount->alignment, engine::TextAnchor::MiddleLeft) << "the count starts beside it";
  view->OnClickConfirmReward();
  EXPECT_EQ(Coins(), before + 60);
}

// The advert tag on either double button holds its whole word, with a little room at both ends.
TEST_F(SuccessViewTest, TheOpenBoxsAdvertTagsHoldTheirWholeWord) {
  SetBoxes(R"({"id":1001,"Count":1,"reward":"1001|60"})");
  SuccessViewLogic* view = Open({});
  ASSERT_NE(view, nullptr);
  StepSeconds(1.7f);
  SuccessOpenBoxViewLogic* box = view->m_OpenBoxViewLogic.Get();
  ASSERT_NE(box, nullptr);
  for (const engine::Text* label : {box->ADLab.Get(), box->ADLabNew.Get()}) {
    ASSERT_NE(label, nullptr);
    SCOPED_TRACE(label->gameObject().transform().parent()->gameObject().name());
    EXPECT_EQ(label->text, LocalizedLang::GetUIValueByKey("AD"));
    const engine::Rect tag = label->transform().parent()->gameObject().rectTransform()->rect();
    EXPECT_LE(label->preferredWidth() + 8, tag.width) << "\"" << label->text << "\" is cut by its tag";
    EXPECT_LE(label->preferredWidth() + 8, label->rectTransform()->rect().width) << "the label is narrower than its tag";
  }
}

// The box's count stands half on the bar's fill and half on its track; on either, the count or the
// outline round it stands out (a large-text contrast of at least 3).
TEST_F(SuccessViewTest, TheBoxCountReadsOnTheFillAndOnTheTrack) {
  SetBoxes(R"({"id":1001,"Count":10,"reward":"1001|50"})");
  SuccessViewLogic* view = Open({});
  ASSERT_NE(view, nullptr);
  const engine::Text& count = *view->BoxProgressText;
  const auto* outline = count.gameObject().GetComponent<engine::Outline>();
  const auto* track = view->BoxProgressNode->GetComponent<engine::Image>();
  const auto* screen = view->ContentBg.Get();
  ASSERT_NE(track, nullptr);
  ASSERT_NE(screen, nullptr);
  // The track is a see-through shade over the screen's background.
  const engine::Color under = screen->color, shade = track->color;
  const engine::Color trackSeen = engine::Color::Lerp(under, {shade.r, shade.g, shade.b, 1}, shade.a);
  const struct {
    const char* name;
    engine::Color background;
  } grounds[] = {{"on the fill", view->BoxProgress->color}, {"on the track", trackSeen}};
  for (const auto& g : grounds) {
    SCOPED_TRACE(g.name);
    float best = ContrastRatio(count.color, g.background);
    if (outline) best = std::max(best, ContrastRatio(outline->effectColor, g.background));
    EXPECT_GE(best, 3.0f);
  }
}

// Wherever the bar's fill ends, its edge shows: nothing drawn over the fill (the count, its backing, the
// box) covers the edge at any step short of the last, so each win visibly moves it on. Nor does the edge
// run through the count: where it passes under the count's drawn width, the count stands on an opaque
// backing, drawn over the fill and under the count.
TEST_F(SuccessViewTest, TheBarsFillEdgeNeverCutsThroughTheCount) {
  SetBoxes(R"({"id":1001,"Count":10,"reward":"1001|50"})");
  for (int wins = 1; wins < 10; ++wins) {
    SCOPED_TRACE(std::to_string(wins) + "/10");
    Progress().SaveSuccessViewBox(1001, wins - 1);
    SuccessViewLogic* view = Open({});
    ASSERT_NE(view, nullptr);
    StepSeconds(1.1f + 0.6f);
    const engine::Text& count = *view->BoxProgressText;
    ASSERT_EQ(count.text, std::to_string(wins) + "/10");
    const engine::Image& fill = *view->BoxProgress;
    ASSERT_NEAR(fill.fillAmount(), wins / 10.0f, 1e-3f);
    engine::Vector3 f[4], t[4];
    fill.rectTransform()->GetWorldCorners(f);
    count.rectTransform()->GetWorldCorners(t);
    const float edge = f[0].x + (f[2].x - f[0].x) * fill.fillAmount();
    const engine::Transform& bar = *fill.transform().parent();
    for (size_t i = static_cast<size_t>(fill.transform().GetSiblingIndex()) + 1; i < bar.childCount(); ++i) {
      const engine::GameObject& over = bar.GetChild(i)->gameObject();
      if (!over.activeInHierarchy() || !over.rectTransform()) continue;
      engine::Vector3 o[4];
      over.rectTransform()->GetWorldCorners(o);
      const float level = (f[0].y + f[2].y) * 0.5f;
      EXPECT_FALSE(edge > o[0].x && edge < o[2].x && level > o[0].y && level < o[2].y) << over.name() << " hides the fill's edge";
    }
    const float mid = (t[0].x + t[2].x) * 0.5f, half = count.preferredWidth() * 0.5f * (t[2].x - t[0].x) / count.rectTransform()->rect().width;
    if (edge < mid - half || edge > mid + half) {
      view->CloseView(false);
      Step(2);
      continue;  // the edge lies clear of the count
    }
    const int under = count.transform().GetSiblingIndex(), over = fill.transform().GetSiblingIndex();
    const engine::Image* backing = nullptr;
    for (int i = over + 1; i < under; ++i) {
      const auto* image = bar.GetChild(static_cast<size_t>(i))->gameObject().GetComponent<engine::Image>();
      if (!image || !image->gameObject().activeInHierarchy() || image->color.a < 0.9f) continue;
      engine::Vector3 b[4];
      image->rectTransform()->GetWorldCorners(b);
      if (b[0].x <= mid - half && b[2].x >= mid + half && b[0].y <= t[0].y + (t[2].y - t[0].y) * 0.2f &&
          b[2].y >= t[2].y - (t[2].y - t[0].y) * 0.2f)
        backing = image;
    }
    ASSERT_NE(backing, nullptr) << "the fill's edge runs through the count";
    EXPECT_TRUE(backing->sprite.IsKnown()) << "a drawn backing, not a bare box";
    EXPECT_GE(ContrastRatio(count.color, backing->color), 4.5f) << "the count reads on its backing";
    view->CloseView(false);
    Step(2);
  }
}

// The box bar's count hangs under the bar, over the rewards' grid: the grid's top row, the outfit tile's
// "new" tag too (the tile stands among two or more rewards), stays clear of it, whatever the win pays.
TEST_F(SuccessViewTest, TheBoxBarsCountStandsClearOfTheRewards) {
  SetBoxes(R"({"id":1001,"Count":10,"reward":"1001|50"})");
  const std::vector<std::vector<ItemVO>> wins = {
      {ItemVO(1001, 10), ItemVO(1004, 1)},
      {ItemVO(1001, 10), ItemVO(1004, 1), ItemVO(1016, 1), ItemVO(1021, 1)},
      {ItemVO(1001, 10), ItemVO(1004, 2), ItemVO(1016, 1), ItemVO(1021, 1), ItemVO(1002, 1)},
  };
  for (const std::vector<ItemVO>& rewards : wins) {
    SCOPED_TRACE(std::to_string(rewards.size()) + " rewards and the outfit tile");
    ClothFromStageThree(2);
    Progress().SaveSuccessViewBox(1001, 2);
    SuccessViewLogic* view = Open(rewards);
    ASSERT_NE(view, nullptr);
    StepSeconds(2.0f);
    ASSERT_NE(view->gameObject().FindDeep("clothIcon"), nullptr) << "the outfit tile";
    const engine::GameObject* pill = view->gameObject().FindDeep("TextBg");
    const engine::GameObject* infos = view->gameObject().FindDeep("Infos");
    ASSERT_TRUE(pill && pill->activeInHierarchy() && infos);
    engine::Vector3 p[4];
    pill->rectTransform()->GetWorldCorners(p);
    int drawn = 0;
    for (const engine::Image* image : infos->GetComponentsInChildren<engine::Image>()) {
      if (!image->gameObject().activeInHierarchy() || image->color.a < 0.1f || !image->sprite.IsKnown()) continue;
      ++drawn;
      engine::Vector3 c[4];
      image->rectTransform()->GetWorldCorners(c);
      // A mirrored picture (the tag) has its corners the other way round.
      const float x0 = std::min(c[0].x, c[2].x), x1 = std::max(c[0].x, c[2].x);
      const float y0 = std::min(c[0].y, c[2].y), y1 = std::max(c[0].y, c[2].y);
      EXPECT_FALSE(x0 < p[2].x && p[0].x < x1 && y0 < p[2].y && p[0].y < y1)
          << image->gameObject().name() << " (" << x0 << "," << y0 << ")-(" << x1 << "," << y1
          << ") runs into the count's pill (" << p[0].x << "," << p[0].y << ")-(" << p[2].x << "," << p[2].y << ")";
    }
    EXPECT_GT(drawn, 0) << "the rewards are drawn";
    view->CloseView(false);
    Step(2);
  }
}

TEST_F(SuccessViewTest, DoubledClaimPaysTwiceTheBoxOnce) {
  SetBoxes(R"({"id":1001,"Count":1,"reward":"1001|50"})");
  SDKManager::Instance().rewardVideoReady = true;
  const int before = Coins();
  SuccessViewLogic* view = Open({});
  StepSeconds(1.7f);
  view->OnClickDoubleBtn();
  view->OnClickDoubleBtn();
  SDKManager::Instance().FinishRewardVideo(true);
  view->OnClickConfirmReward();
  EXPECT_EQ(Coins(), before + 100);
  EXPECT_TRUE(view->hasWatchAd);
  EXPECT_EQ(Calls("AnalyticInit.OnEvent(g_successview_box_close"),
            std::vector<std::string>{"AnalyticInit.OnEvent(g_successview_box_close,{\"g_claim_type\":\"2\"})"});
}

TEST_F(SuccessViewTest, WinCoinsArePaidOnceBetweenTheBoardAndTheScreen) {
  auto row = std::make_shared<GameCsvData>();
  row->stage = 1;
  row->RewardList = {ItemVO(kCoin, 30)};
  Level().m_mainStage = row;
  const int before = Coins();
  Level().GrantWinReward();  // the board's end animation
  SuccessViewLogic* view = Open({ItemVO(kCoin, 30)});
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(Coins(), before + 30);
}

// The main button's mode: with "NextOpen" 1 (the data pack's), only the next group "1" gives the next
// button; any other group, none included, only collects and goes home.
TEST_F(SuccessViewTest, TheNextButtonNeedsTheNextGroup) {
  const struct {
    const char* group;
    SuccessViewLogic::BTNType mode;
  } cases[] = {{"", SuccessViewLogic::BTNType::Collect},
               {"0", SuccessViewLogic::BTNType::Collect},
               {"01", SuccessViewLogic::BTNType::Collect},
               {"1", SuccessViewLogic::BTNType::Next_Normal}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string("'") + c.group + "'");
    ObjectManager::GetInstance().abTestModel->ForceValue(ABExp::Next, c.group);
    SuccessViewLogic* view = Open({});
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->btnType, c.mode);
    view->CloseView(false);
    Step(2);
  }
}

TEST_F(SuccessViewTest, NextPressesAreCountedAndAHomePressReportsThem) {
  NextGroup();
  SetBoxes(R"({"id":1001,"Count":100,"reward":"1001|50"})");
  for (int i = 0; i < 3; ++i) {
    SuccessViewLogic* view = Open({});
    ASSERT_EQ(view->btnType, SuccessViewLogic::BTNType::Next_Normal);
    view->OnClickCollect();
    view->CloseView(false);
    Step(2);
  }
  SuccessViewLogic* view = Open({});
  view->OnClickHome();
  EXPECT_EQ(Calls("AnalyticInit.OnEvent(FunctionNext"),
            (std::vector<std::string>{"AnalyticInit.OnEvent(FunctionNext,{\"TapNext\":1})",
                                      "AnalyticInit.OnEvent(FunctionNext,{\"TapNext\":1})",
                                      "AnalyticInit.OnEvent(FunctionNext,{\"TapNext\":1})",
                                      "AnalyticInit.OnEvent(FunctionNext,{\"TapHome\":1,\"NextTime\":3})"}));
  EXPECT_EQ(engine::PlayerPrefs::GetInt(SuccessViewLogic::kTapNextKey, -1), 0);
}

TEST_F(SuccessViewTest, PastTheLastLevelTheMainButtonLeadsHome) {
  Listen({static_cast<int>(UserEventType::STAGE_TO_HOMESCENE_END)});
  NextGroup();
  GameDataModel& progress = *ObjectManager::GetInstance().gameDataModel;
  progress.gameDataVO->stage = GameDataModel::GetMaxStage() + 1;  // the last level was won
  SuccessViewLogic* view = Open({});
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(view->btnType, SuccessViewLogic::BTNType::Next_Hide);
  view->OnClickCollect();
  StepSeconds(SuccessViewLogic::kCollectAnswerSeconds + 0.2f + 4.0f);
  EXPECT_FALSE(events.empty()) << "the player is taken home";
}

TEST_F(SuccessViewTest, GoingHomeEntersTheTownOnTheFirstArrival) {
  struct Case {
    const char* name;
    int stage;            // the main line's stage once the level is won
    bool homeEnteredYet;  // the profile's first-home-entry flag is cleared by the home screen's entry
    bool entersTown;
  } cases[] = {
      {"after the opening level", 2, false, true},
      {"after the opening level, home seen before", 2, true, true},
      {"a later level, the home never entered", 3, false, true},
      {"a later level, home seen before", 3, true, false},
  };
  Listen({static_cast<int>(UserEventType::ENTER_TOWN)});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Progress().gameDataVO->stage = c.stage;
    ObjectManager::GetInstance().userDataModel->userDataVo.isFirstEnterMain = !c.homeEnteredYet;
    SuccessViewLogic* view = Open({});
    ASSERT_NE(view, nullptr);
    view->OnClickHome();
    StepSeconds(SuccessViewLogic::kCollectAnswerSeconds + 0.2f + 4.0f);
    EXPECT_EQ(!events.empty(), c.entersTown);
    events.clear();
  }
}

// The screen's rectangle of an object, from its world corners: left, bottom, right, top.
struct Box {
  float l, b, r, t;
};
Box WorldBox(const engine::GameObject& obj) {
  engine::Vector3 c[4];
  obj.rectTransform()->GetWorldCorners(c);
  return {c[0].x, c[0].y, c[2].x, c[2].y};
}

// The level type and the won level's row go back to a main line without a row after each case.
struct LevelGuard {
  ~LevelGuard() {
    GameViewLogicData::m_Instance().m_gameCsvType = GameCSVType::MainLine;
    if (const auto& level = GameViewLogicData::m_Instance().m_stageData) level->m_mainStage.reset();
  }
};

TEST_F(SuccessViewTest, AMainLineWinShowsItsTitleLevelStarsAndCharacterOverCentredButtons) {
  LevelGuard guard;
  NextGroup();  // the home button shows beside the next button only in the next group
  SetBoxes(R"({"id":1001,"Count":100,"reward":"1001|50"})");
  auto& level = GameViewLogicData::m_Instance().m_stageData;
  if (!level) level = std::make_shared<StageLogicData>();
  level->m_mainStage = std::make_shared<GameCsvData>();
  level->m_mainStage->stage = 7;
  SuccessViewLogic* view = Open({ItemVO(kCoin, 10)});
  ASSERT_NE(view, nullptr);
  ASSERT_EQ(view->btnType, SuccessViewLogic::BTNType::Next_Normal);
  StepSeconds(SuccessViewLogic::kBoxBarDelay + SuccessViewLogic::kProgressTime + 0.5f);

  ASSERT_NE(view->titleText.Get(), nullptr);
  EXPECT_EQ(view->titleText->text, LocalizedLang::GetUIValueByKey(LangTypeKey::GoodJob));
  EXPECT_FALSE(view->titleText->text.empty());
  ASSERT_NE(view->levelText.Get(), nullptr);
  EXPECT_TRUE(view->levelText->gameObject().activeInHierarchy());
  EXPECT_EQ(view->levelText->text, "Level 7") << "as the level screen names it";
  ASSERT_NE(view->StarEffectParent.Get(), nullptr);
  EXPECT_TRUE(view->StarEffectParent->activeInHierarchy());
  EXPECT_GT(view->StarEffectParent->transform().childCount(), 0u) << "stars beside the banner";
  ASSERT_EQ(view->Main_p->transform().childCount(), 1u) << "the character under its parent";
  // The heroine's bust stands between the level's name and the star bar, touching neither.
  const Box bust = WorldBox(view->Main_p->transform().GetChild(0)->gameObject());
  const Box bar = WorldBox(*view->BoxProgressNode);
  EXPECT_GE(bust.b, bar.t) << "the bust stands above the star bar";
  EXPECT_LE(bust.t, WorldBox(view->levelText->gameObject()).b) << "and below the level's name";

  // Both buttons shown, each centred on the screen, one above the other with a gap between them.
  engine::GameObject& next = view->CommonButton->gameObject();
  engine::GameObject& home = view->HomeBtn->gameObject();
  ASSERT_TRUE(next.activeInHierarchy());
  ASSERT_TRUE(home.activeInHierarchy());
  const Box screen = WorldBox(view->gameObject());
  const float middle = (screen.l + screen.r) / 2;
  const Box n = WorldBox(next), h = WorldBox(home);
  EXPECT_NEAR((n.l + n.r) / 2, middle, 0.5f) << "the next button is centred";
  EXPECT_NEAR((h.l + h.r) / 2, middle, 0.5f) << "the home button is centred";
  const bool apart = n.r <= h.l || h.r <= n.l || n.t <= h.b || h.t <= n.b;
  EXPECT_TRUE(apart) << "the buttons do not touch";
  EXPECT_GE(n.b - h.t, 0.1f * (n.t - n.b)) << "a gap between the next button and the home button under it";
  EXPECT_GE(h.b, screen.b) << "the home button is on the screen";
  // The title banner stays clear of the reward panel and the buttons.
  const Box banner = WorldBox(view->goodJobImg->gameObject());
  EXPECT_NEAR((banner.l + banner.r) / 2, middle, 0.5f);
  EXPECT_GT(banner.b, n.t);
  // The language's title over the banner, clear of it, in its idle loop once its pop-in has played.
  engine::Transform* title = view->CharacterArea->transform().Find("MainLb");
  ASSERT_NE(title, nullptr) << "MainLb_en under the title area";
  ASSERT_NE(title->gameObject().rectTransform(), nullptr);
  EXPECT_EQ(title->gameObject().rectTransform()->anchoredPosition(), (engine::Vector2{-5, 387}));
  const Box ribbon = WorldBox(title->gameObject());
  EXPECT_GE(ribbon.b, banner.t) << "the title stands above the banner";
  EXPECT_LE(ribbon.t, screen.t) << "and on the screen";
  auto* anim = title->gameObject().GetComponent<engine::Animation>();
  ASSERT_NE(anim, nullptr);
  EXPECT_TRUE(anim->IsPlaying("MainLb_en_idle_ani"));
}

// The bust wears what the heroine wears: her saved clothes, else her default ones; a suit takes the top's
// layer, and what she does not wear is not drawn.
TEST_F(SuccessViewTest, TheHeroinesBustWearsHerSavedClothes) {
  using T = EClothType;
  LevelGuard guard;
  SetBoxes(R"({"id":1001,"Count":100,"reward":"1001|50"})");
  auto& level = GameViewLogicData::m_Instance().m_stageData;
  if (!level) level = std::make_shared<StageLogicData>();
  level->m_mainStage = std::make_shared<GameCsvData>();
  level->m_mainStage->stage = 7;
  struct Case {
    const char* name;
    std::map<T, int> saved;  // empty: nothing saved
    std::map<std::string, std::string> layers;  // layer -> picture; a missing layer is hidden
  } cases[] = {
      {"nothing saved: her default clothes, no bow and no adornment as in her portraits", {},
       {{"Top", "results_bust_89_2001"}}},
      {"a saved flower bow, round glasses, pearls and shell",
       {{T::Hair, 1001}, {T::Top, 2001}, {T::Bottom, 3001}, {T::Glasses, 10101}, {T::EarRing, 10201},
        {T::Necklace, 10301}},
       {{"Top", "results_bust_89_2001"}, {"Hair", "results_bust_89_1001"}, {"Glasses", "results_bust_89_10101"},
        {"EarRing", "results_bust_89_10201"}, {"Necklace", "results_bust_89_10301"}}},
      {"a saved top and bow", {{T::Hair, 1002}, {T::Top, 2003}, {T::Bottom, 3001}},
       {{"Top", "results_bust_89_2003"}, {"Hair", "results_bust_89_1002"}}},
      {"a saved suit with jade earrings", {{T::Suit, 4002}, {T::EarRing, 10202}, {T::Glasses, 10102}},
       {{"Top", "results_bust_89_4002"}, {"EarRing", "results_bust_89_10202"}, {"Glasses", "results_bust_89_10102"}}},
  };
  RoleClothModel& clothes = *ObjectManager::GetInstance().roleClothModel;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    clothes.m_roleClothVO = RoleClothVO();
    if (!c.saved.empty()) clothes.m_roleClothVO.RoleClothDataDic[89] = c.saved;
    SuccessViewLogic* view = Open({ItemVO(kCoin, 10)});
    ASSERT_NE(view, nullptr);
    ASSERT_EQ(view->Main_p->transform().childCount(), 1u);
    engine::Transform& bust = *view->Main_p->transform().GetChild(0);
    ASSERT_NE(bust.Find("Body"), nullptr) << "the bust is in layers";
    EXPECT_TRUE(bust.Find("Body")->gameObject().activeSelf()) << "her head";
    for (const char* layer : {"Top", "Hair", "Glasses", "EarRing", "Necklace"}) {
      engine::Transform* t = bust.Find(layer);
      ASSERT_NE(t, nullptr) << layer;
      const auto want = c.layers.find(layer);
      EXPECT_EQ(t->gameObject().activeSelf(), want != c.layers.end()) << layer;
      if (want != c.layers.end()) {
        EXPECT_EQ(t->gameObject().GetComponent<engine::Image>()->sprite.name(), want->second) << layer;
      }
    }
    view->CloseView(false);
    Step(2);
  }
}

// Every cloth of hers that the bust shows, worn alone: its layer covers the bust's rectangle exactly as
// her head does, whatever size the cloth's picture has.
TEST_F(SuccessViewTest, EveryClothTheBustCanWearCoversTheBustAsHerHeadDoes) {
  LevelGuard guard;
  SetBoxes(R"({"id":1001,"Count":100,"reward":"1001|50"})");
  auto& level = GameViewLogicData::m_Instance().m_stageData;
  if (!level) level = std::make_shared<StageLogicData>();
  level->m_mainStage = std::make_shared<GameCsvData>();
  level->m_mainStage->stage = 13;
  const std::map<int, const char*> layerOf = {{1, "Hair"}, {2, "Top"}, {4, "Top"}, {101, "Glasses"}, {102, "EarRing"},
                                              {103, "Necklace"}};
  RoleClothModel& clothes = *ObjectManager::GetInstance().roleClothModel;
  int worn = 0;
  for (const ClothConfigVO& cloth : StaticDataManager::Instance().ClothConfigMap.list) {
    const auto layer = layerOf.find(cloth.clothType);
    if (cloth.characterID != SuccessViewLogic::kHeroineId || layer == layerOf.end()) continue;
    SCOPED_TRACE(cloth.name);
    clothes.m_roleClothVO = RoleClothVO();
    clothes.m_roleClothVO.RoleClothDataDic[SuccessViewLogic::kHeroineId] = {{static_cast<EClothType>(cloth.clothType), cloth.id}};
    SuccessViewLogic* view = Open({ItemVO(kCoin, 10)});
    ASSERT_NE(view, nullptr);
    ASSERT_EQ(view->Main_p->transform().childCount(), 1u);
    engine::Transform& bust = *view->Main_p->transform().GetChild(0);
    engine::Transform* shown = bust.Find(layer->second);
    ASSERT_NE(shown, nullptr);
    ASSERT_TRUE(shown->gameObject().activeSelf());
    EXPECT_EQ(shown->gameObject().GetComponent<engine::Image>()->sprite.name(), "results_bust_89_" + std::to_string(cloth.id));
    engine::Vector3 head[4], layerCorners[4];
    bust.Find("Body")->gameObject().rectTransform()->GetWorldCorners(head);
    shown->gameObject().rectTransform()->GetWorldCorners(layerCorners);
    for (int i = 0; i < 4; ++i) {
      EXPECT_NEAR(layerCorners[i].x, head[i].x, 0.01f) << "corner " << i;
      EXPECT_NEAR(layerCorners[i].y, head[i].y, 0.01f) << "corner " << i;
    }
    ++worn;
    view->CloseView(false);
    Step(2);
  }
  EXPECT_GT(worn, 0) << "the pack dresses her";
}

TEST_F(SuccessViewTest, AChallengeResultNamesNoLevelAndHidesTheStars) {
  LevelGuard guard;
  SetBoxes(R"({"id":1001,"Count":100,"reward":"1001|50"})");
  GameViewLogicData::m_Instance().m_gameCsvType = GameCSVType::Challenge;
  SuccessViewLogic* view = Open({});
  ASSERT_NE(view, nullptr);
  EXPECT_FALSE(view->titleText->text.empty());
  EXPECT_FALSE(view->levelText->gameObject().activeSelf());
  EXPECT_FALSE(view->StarEffectParent->activeSelf());
  EXPECT_EQ(view->Main_p->transform().childCount(), 1u) << "the challenge figure";
  EXPECT_EQ(view->CharacterArea->transform().Find("MainLb"), nullptr) << "the language title is the main line's";
}

TEST_F(SuccessViewTest, AChallengeResultShowsItsScoreAndTheMedalsWon) {
  LevelGuard guard;
  SetBoxes(R"({"id":1001,"Count":100,"reward":"1001|50"})");
  GameViewLogicData::m_Instance().m_gameCsvType = GameCSVType::Challenge;
  for (int won : {0, 2, 3}) {
    SCOPED_TRACE(won);
    auto& stage = *GameViewLogicData::m_Instance().m_stageData;
    stage.m_challengeScore = 450 + won;
    stage.m_medalCount = won;
    SuccessViewLogic* view = Open({});
    ASSERT_NE(view, nullptr);
    ChallengeUISuccess* panel = view->m_ChallengeUISuccess.Get();
    ASSERT_NE(panel, nullptr) << "the challenge panel is placed";
    EXPECT_EQ(panel->ScoreLabel->text, "Score");
    EXPECT_EQ(panel->ChallengeScoreText->text, std::to_string(450 + won));
    ASSERT_TRUE(panel->MedalParent->gameObject().activeSelf()) << "three medal bands: the three-medal row";
    EXPECT_FALSE(panel->MedalParent_red->gameObject().activeSelf());
    for (size_t k = 0; k < 3; ++k) {
      engine::Transform* slot = panel->MedalParent->GetChild(k);
      EXPECT_EQ(slot->GetChild(0)->gameObject().activeSelf(), static_cast<int>(k) < won) << k;
      EXPECT_FALSE(slot->GetChild(1)->gameObject().activeSelf());
    }
    // The figure: cheering with a medal won (0, -149), the other one without (0, -57).
    ASSERT_EQ(view->Main_p->transform().childCount(), 1u);
    engine::GameObject& figure = view->Main_p->transform().GetChild(0)->gameObject();
    EXPECT_EQ(figure.name().rfind(won > 0 ? "challenge_success_alice" : "challenge_shibai_alice", 0), 0u) << figure.name();
    EXPECT_EQ(figure.rectTransform()->anchoredPosition(), (engine::Vector2{0, won > 0 ? -149.0f : -57.0f}));
    view->CloseView();
    Step(5);
  }
}

// The home route queues what each feature says a won level earned; features whose models are still
// least forms answer "not due" by default and are set here as their events would set them.
TEST_F(SuccessViewTest, GoingHomeQueuesTheHomePopUpsTheWinEarnedAndEntersTheMainScene) {
  struct Pop {
    MainPopId id;
    bool forced;
    int32_t state, other, replaceIdx;
    bool operator==(const Pop&) const = default;
  };
  struct Case {
    const char* name;
    std::function<void(ObjectManager&)> setUp;
    std::vector<Pop> queued;
    std::function<void(ObjectManager&)> check;
  };
  const Pop task{MainPopId::TASK, false, 0, -1, 0};
  const Case cases[] = {
      {"a plain win: the task panel", [](ObjectManager&) {}, {task}, {}},
      {"the exchange with a red point at its fifth stage",
       [](ObjectManager& m) {
         RunExchange(1);  // its row's first skin is free, so the red point shows while open
         m.exchangeModel->mStateNum = 4;
       },
       {task, {MainPopId::EXCHANGE, true, 1, 1, 1}},
       [](ObjectManager& m) { EXPECT_EQ(m.exchangeModel->GetPassStageNum(), 5); }},
      {"the exchange with a red point at its fourth stage",
       [](ObjectManager& m) {
         RunExchange(2);  // its row's first skin is free, so the red point shows while open
         m.exchangeModel->reachCondition = 2;  // the view has opened since the first affordable skin
         m.exchangeModel->mStateNum = 3;
       },
       {task},
       [](ObjectManager& m) { EXPECT_EQ(m.exchangeModel->GetPassStageNum(), 4); }},
      {"the exchange reached before, counted or not",
       [](ObjectManager& m) {
         RunExchange(1);  // its row's first skin is free, so the red point shows while open
         m.exchangeModel->reachCondition = 1;
       },
       {task, {MainPopId::EXCHANGE, true, 1, 1, 1}},
       {}},
      {"the exchange not running counts nothing",
       [](ObjectManager& m) {
         RunExchange(3);  // its row's first skin is free, so the red point shows while open
         m.exchangeModel->mStateNum = 7;
       },
       {task},
       [](ObjectManager& m) { EXPECT_EQ(m.exchangeModel->GetPassStageNum(), 7); }},
      {"the dining car at its level limit",
       [](ObjectManager& m) { EXPECT_TRUE(OpenDiningCar(*m.diningCarModel, 2, 1)); },
       {task, {MainPopId::DINING_CAR, true, 0, 100, 0}},
       [](ObjectManager& m) { EXPECT_EQ(m.diningCarModel->m_autoPopIdx, 2); }},
      {"the dining car below its level limit",
       [](ObjectManager& m) { EXPECT_TRUE(OpenDiningCar(*m.diningCarModel, 3, 1)); },
       {task},
       [](ObjectManager& m) { EXPECT_EQ(m.diningCarModel->m_autoPopIdx, 2); }},
      {"the dining car open but not playing starts its count again",
       [](ObjectManager& m) {
         DiningCarModel& car = *m.diningCarModel;
         EXPECT_TRUE(OpenDiningCar(car, 1, 5));
         car.activityDataVo.endTime = Orv::TimeManager::GetTimeStamp(true) - 1;  // now showing
       },
       {task},
       [](ObjectManager& m) { EXPECT_EQ(m.diningCarModel->m_autoPopIdx, 0); }},
      {"the season pass can level up",
       [](ObjectManager& m) {
         // A running season whose next level costs 10 pieces, and 10 in stock.
         auto& rows = StaticDataManager::GetInstance().PuzzlePassList.list;
         IPuzzlePassVO level1;
         level1.type = 99, level1.level = 1, level1.exp = 10;
         rows.push_back(level1);
         m.puzzlePassModel->userPuzzlePassDataVO.puzzlePassID = 99;
         m.puzzlePassModel->userPuzzlePassDataVO.puzzlePassCollectItem = ItemVO(1013, 10);
         m.itemDataModel->ChangeItemNum(1013, 10, EItemChgReason::None, false);
       },
       {task, {MainPopId::PUZZLE_VIEW, true, 0, -1, 1}},
       {}},
  };
  ConditionCtrl::Init();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ObjectManager& m = ObjectManager::GetInstance();
    ExchangeModel& exchange = *m.exchangeModel;
    RunExchange(0);
    exchange.mStateNum = exchange.reachCondition = 0;
    m.diningCarModel->m_autoPopIdx = 0;
    m.puzzlePassModel->userPuzzlePassDataVO = UserPuzzlePassDataVO();
    MainPopManager::Instance().popDic.clear();
    Progress().gameDataVO->stage = 2;  // level 1 was won
    GameConst::GAME_SCENE = GameSceneType::None;
    c.setUp(m);
    SuccessViewLogic* view = Open({});
    ASSERT_NE(view, nullptr);
    view->OnClickHome();
    StepSeconds(SuccessViewLogic::kCollectAnswerSeconds + 0.2f + 4.0f);
    std::vector<Pop> queued;
    for (const auto& [id, entry] : MainPopManager::Instance().popDic)
      queued.push_back({id, entry.popData.isForcePop, entry.popData.state, entry.popData.other, entry.popData.replaceIdx});
    EXPECT_TRUE(queued == c.queued) << queued.size() << " queued";
    EXPECT_EQ(GameConst::GAME_SCENE, GameSceneType::MainScene);
    if (c.check) c.check(m);
  }
}

TEST_F(SuccessViewTest, TheNextLevelQueuesNoHomePopUpAndStaysInTheMainScene) {
  SetBoxes(R"({"id":1001,"Count":100,"reward":"1001|50"})");
  NextGroup();
  ConditionCtrl::Init();
  MainPopManager::Instance().popDic.clear();
  GameConst::GAME_SCENE = GameSceneType::None;
  SuccessViewLogic* view = Open({});
  ASSERT_NE(view, nullptr);
  ASSERT_EQ(view->btnType, SuccessViewLogic::BTNType::Next_Normal);
  view->OnClickCollect();
  StepSeconds(SuccessViewLogic::kCollectAnswerSeconds + 0.2f + 4.0f);
  EXPECT_TRUE(MainPopManager::Instance().popDic.empty());
  EXPECT_EQ(GameConst::GAME_SCENE, GameSceneType::MainScene);
}

// A collected coin reward flies a curve (bowed up and to the right) to the top bar's coin counter in
// 0.7 s after the cells' 0.4 s exit; the counter hears of it when it lands.
TEST_F(SuccessViewTest, ACollectedCoinFliesACurveToTheCoinCounter) {
  Listen({static_cast<int>(UserEventType::ITEM_UPDATE)});
  SuccessViewLogic* view = Open({ItemVO(kCoin, 5)});
  ASSERT_NE(view, nullptr);
  std::vector<engine::GameObject*> nodes;
  const engine::Vector3 counter{-3, 6, 0};
  for (const char* icon : {"StarIcon", "GoldIcon", "MoneyIcon"}) {
    engine::GameObject& node = engine::GameObject::Create(std::string(icon) + "Node");
    engine::GameObject& child = engine::GameObject::Create(icon, &node.transform(), true);
    child.transform().set_position(counter);
    nodes.push_back(&node);
  }
  view->OnClickCollect();  // the top bar of this fixture does not answer: its nodes come from here
  events.clear();
  view->PlayCollectAnimFinish(nodes);
  StepSeconds(0.4f + 0.05f);
  engine::GameObject* coin = nullptr;
  for (size_t i = 0; i < view->transform().childCount(); ++i)
    if (engine::GameObject& c = view->transform().GetChild(i)->gameObject(); c.name().rfind("Coin", 0) == 0 && c.activeSelf())
      coin = &c;
  ASSERT_NE(coin, nullptr) << "the coin copy is flying";
  const engine::Vector3 start = coin->transform().position();
  StepSeconds(0.3f);
  const engine::Vector3 mid = coin->transform().position();
  // Left of the straight line from the start to the counter: the curve bows towards (x + 2, y + 2).
  const float cross = (counter.x - start.x) * (mid.y - start.y) - (counter.y - start.y) * (mid.x - start.x);
  EXPECT_LT(cross, 0) << "bowed to the right of the way up";
  EXPECT_TRUE(events.empty()) << "still flying";
  StepSeconds(0.5f);
  EXPECT_EQ(events, std::vector<std::string>{"1008:1001"});
}

// Each collected coin, star and gem flies to its counter as its own picture, never as a bare tinted box.
TEST_F(SuccessViewTest, EveryCollectedRewardFliesAsAPictureThatLoads) {
  const struct {
    int id;
    const char* name;
  } cases[] = {{kCoin, "coins"}, {static_cast<int>(EItemID::Star), "stars"}, {static_cast<int>(EItemID::Money), "gems"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SuccessViewLogic* view = Open({ItemVO(c.id, 5)});
    ASSERT_NE(view, nullptr);
    std::vector<engine::GameObject*> nodes;
    for (const char* icon : {"StarIcon", "GoldIcon", "MoneyIcon"}) {
      engine::GameObject& node = engine::GameObject::Create(std::string(icon) + "Node");
      engine::GameObject::Create(icon, &node.transform(), true).transform().set_position({0, 6, 0});
      nodes.push_back(&node);
    }
    std::vector<engine::GameObject*> before;
    for (size_t i = 0; i < view->transform().childCount(); ++i) before.push_back(&view->transform().GetChild(i)->gameObject());
    view->OnClickCollect();
    view->PlayCollectAnimFinish(nodes);
    StepSeconds(0.4f + 0.05f);
    int flying = 0;
    for (size_t i = 0; i < view->transform().childCount(); ++i) {
      engine::GameObject& copy = view->transform().GetChild(i)->gameObject();
      if (std::find(before.begin(), before.end(), &copy) != before.end() || !copy.activeSelf()) continue;
      ++flying;
      const auto* image = copy.GetComponent<engine::Image>();
      ASSERT_NE(image, nullptr);
      SCOPED_TRACE(copy.name() + " shows \"" + image->sprite.name() + "\"");
      EXPECT_TRUE(image->sprite.IsKnown()) << "a picture the data pack holds";
      EXPECT_GT(image->sprite.size().x, 0);
      EXPECT_GT(std::min({image->color.r, image->color.g, image->color.b}), 0.99f) << "drawn in its own colours";
    }
    EXPECT_EQ(flying, 1);
    StepSeconds(5.0f);
    for (engine::GameObject* n : nodes) engine::Destroy(n);
  }
}

TEST_F(SuccessViewTest, CollectGoesOnWhenTheTopBarNeverAnswers) {
  Listen({static_cast<int>(UserEventType::PLAY_COLLECT_ANIM), static_cast<int>(UserEventType::STAGE_TO_HOMESCENE_END)});
  SuccessViewLogic* view = Open({ItemVO(kCoin, 5)});
  const engine::Handle<SuccessViewLogic> h(view);
  view->OnClickHome();
  ASSERT_EQ(events.size(), 1u);
  StepSeconds(SuccessViewLogic::kCollectAnswerSeconds + 0.2f + 4.0f);
  EXPECT_EQ(h.Get(), nullptr) << "the screen closed behind the transition";
  EXPECT_FALSE(Orv::ViewManager::Instance().touchMaskActive);
  EXPECT_GE(events.size(), 2u);
}


// The outfit tile stands among the rewards won, so it shows a cloth exactly when the win made it the
// player's: a level cloth passed is unlocked and shown; a cloth the won stage only put on sale is neither
// (it waits in the dress-up screen, marked new, behind the button's red point).
TEST_F(SuccessViewTest, TheOutfitTileShowsAClothOnlyWhenTheWinMadeItThePlayers) {
  struct Case {
    const char* name;
    int source;  // the cloth's source type
    bool owned;  // after the win, and so shown
  } cases[] = {{"a level cloth passed", 2, true}, {"a cloth for sale from the won stage", 4, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RoleClothModel& clothes = ClothFromStageThree(c.source);
    if (c.owned) {
      EXPECT_FALSE(clothes.JudgeHasNewLevelCloth()) << "a level cloth is new once unlocked";
    }
    SuccessViewLogic* view = Open({ItemVO(1001, 10), ItemVO(1004, 1)});
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(clothes.IsUnlockOfCloth(89, 2002), c.owned);
    engine::GameObject* icon = view->gameObject().FindDeep("clothIcon");
    EXPECT_EQ(icon != nullptr, c.owned) << "the outfit tile";
    EXPECT_EQ(view->collectDic.size(), 2u) << "one cell per reward, whatever the tile";
    if (icon) {
      EXPECT_EQ(icon->GetComponent<engine::Image>()->sprite.name(), "ui_tex_chgCloth_cloth_2002");
      // The tile's card and its "new" tag are pictures of the pack (a missing one draws a blank white block).
      for (const auto& [node, picture] : {std::pair{"clothBg", "ui_tex_chgCloth_itemBg1"}, {"tagBg", "ui_CC_cloth_newBg"}}) {
        engine::GameObject* part = view->gameObject().FindDeep(node);
        ASSERT_NE(part, nullptr) << node;
        EXPECT_EQ(part->GetComponent<engine::Image>()->sprite.name(), picture) << node;
      }
      // The word "new" stands in the middle of its tag's body (the rows at least half the picture wide,
      // not a tail under it), in the tag's own space.
      engine::GameObject* word = view->gameObject().FindDeep("lbnew");
      ASSERT_NE(word, nullptr);
      const engine::SpriteInfo* tagPicture = engine::SpriteCatalog::Find("ui_CC_cloth_newBg");
      const auto tex = tagPicture ? engine::Texture2D::FromFile(tagPicture->texture) : nullptr;
      ASSERT_NE(tex, nullptr);
      int low = -1, high = -1;
      for (int y = 0; y < tex->height; ++y) {
        int wide = 0;
        for (int x = 0; x < tex->width; ++x) wide += tex->GetPixel32(x, y).a >= 200 ? 1 : 0;
        if (wide * 2 < tex->width) continue;
        if (low < 0) low = y;
        high = y;
      }
      ASSERT_GE(low, 0) << "the tag has a body";
      const float bodyMiddle = (low + high + 1) / 2.0f - tex->height / 2.0f;
      EXPECT_NEAR(word->transform().localPosition().y, bodyMiddle, 1.0f) << "body rows " << low << " to " << high;
    }
    EXPECT_TRUE(clothes.JudgeHasNewLevelCloth()) << "the dress-up button's red point, either way";
    view->CloseView();
    Step(2);
  }
}

}  // namespace
}  // namespace yelvo::test

namespace yelvo::test {
namespace {

TEST_F(SuccessViewTest, TheExchangeCounterCountsTheLevelsPiecesTwiceWhileTheDoubleOfferPays) {
  struct Case {
    const char* name;
    int state;
    int doubleStage;
    const char* shownLater;
    int collected;  // handed to the home icon
    int extra;      // pieces added by the counter
  } cases[] = {
      {"running, not bought", 1, 0, "3", 3, 0},
      {"running, bought", 1, 1, "6", 6, 3},
      {"showing, bought: no longer doubled", 2, 1, "3", 3, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ExchangeModel& exchange = RunExchange(c.state);
    exchange.exchangeShopVo.exchangeDoubleStage = c.doubleStage;
    exchange.SetExchangeCollectNum(0, true);
    ItemDataModel& items = *ObjectManager::GetInstance().itemDataModel;
    const int before = items.GetItemNum(1009);
    SuccessViewLogic* view = Open({ItemVO(kCoin, 5), ItemVO(1009, 3)});
    ASSERT_NE(view, nullptr);
    ExchangeSettlementViewLogic* counter = view->exchangeCounter.Get();
    ASSERT_NE(counter, nullptr);
    EXPECT_TRUE(counter->transform().IsChildOf(view->ExchangeEffectNode->transform()));
    EXPECT_EQ(view->collectDic.size(), 1u) << "the pieces have no reward cell of their own";
    EXPECT_EQ(counter->NumText->text, "0");
    StepSeconds(0.6f);
    EXPECT_EQ(counter->NumText->text, "3");
    StepSeconds(1.8f);
    EXPECT_EQ(counter->NumText->text, c.shownLater);
    EXPECT_EQ(counter->DoubleGo->activeSelf(), c.extra > 0);
    EXPECT_EQ(exchange.GetExchangeCollectNum(), c.collected);
    EXPECT_EQ(items.GetItemNum(1009) - before, c.extra);
    Orv::ViewManager::Instance().CloseAllView();
    StepSeconds(0.5f);
  }
  RunExchange(0);
}

}  // namespace
}  // namespace yelvo::test
