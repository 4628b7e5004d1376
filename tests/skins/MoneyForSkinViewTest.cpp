// The decoration shop on its layout with the pack's themes and an empty one: the list order and the cells' looks, the
// open and close reports, a theme's opening on a fixed frame time behind the touch mask and its collapse
// into the pool, buying through the chooser's shop context with the reopening rule, and the help pop-up.
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "home/RewardViewsTest.h"
#include "support/SpritePixels.h"
#include "core/CallTrace.h"
#include "core/StoryDataManager.h"
#include "core/TimeManager.h"
#include "player/GameDataModel.h"
#include "player/LocalizedLang.h"
#include "core/StaticDataManager.h"
#include "player/GameDataVO.h"
#include "skins/MoneyForSkinVO.h"
#include "skins/CosplayChoose_Star.h"
#include "skins/CosplayChoseViewLogic.h"
#include "skins/CosplayDataModel.h"
#include "skins/MoneyForSkinHelpViewLogic.h"
#include "engine/anim/Animator.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteCatalog.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Outline.h"
#include "skins/MoneyForSkinItemLogic.h"
#include "skins/MoneyForSkinSecondItemLogic.h"
#include "skins/MoneyForSkinViewLogic.h"
#include "tasks/taskline/TownTaskManager.h"
#include "tasks/taskline/TownTaskModel.h"
#include "town/TownModel.h"
#include "town/TownSlotVO.h"
#include "ui/TipViewLogic.h"
#include "ui/ViewManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/RectTransformUtility.h"

namespace yelvo::test {
namespace {

class MoneyForSkinViewTest : public RewardViewsTest {
 protected:
  void SetUp() override {
    RewardViewsTest::SetUp();
    LocalizedLang::InitLocalizationLang();
    Models().townModel->InitModel();
    Models().cosplayDataModel->InitModel();
    TownTaskManager::Instance().taskModel = Models().townTaskModel.get();
    TaskDay(2);  // the garden theme (area 1) is open, the harbour (area 2) and the avenue (area 3) not
    // Beside the pack's themes, an open theme without entries (task 1002, area 1): complete from the start.
    MoneyForSkinVO empty;
    empty.id = 4;
    empty.task = 1002;
    StaticDataManager::GetInstance().MoneyForSkinDataList.list.push_back(empty);
    Build(1003);
    Build(1004);
    Orv::CallTrace::Clear();
  }
  void TearDown() override {
    std::erase_if(StaticDataManager::GetInstance().MoneyForSkinDataList.list, [](const MoneyForSkinVO& r) { return r.id == 4; });
    TownTaskManager::Instance().taskModel = nullptr;
    RewardViewsTest::TearDown();
  }
  static void TaskDay(int area) {
    TownTaskModel& tasks = *Models().townTaskModel;
    tasks.ReceiveTaskDic.emplace();
    tasks.ReceiveTaskDic->clear();
    TownTaskVO vo;
    vo.TaskID = area == 1 ? 1001 : area == 2 ? 1101 : 1201;
    tasks.ReceiveTaskDic->insert_or_assign(vo.TaskID, vo);
  }
  static void Build(int slot) {
    TownSlotVO vo;
    vo.curCosplayId = 1;
    Models().townModel->SaveSlot(slot, vo);
    Models().cosplayDataModel->SaveCosplaySlot(slot, 1, true);
  }
  static void Frames(float seconds) {
    for (float t = 0.0f; t < seconds - 0.001f; t += 0.02f) Step(1, 0.02f);
  }
  template <class T>
  static T* Find() {
    for (const auto& h : Orv::ViewManager::Instance().GetViewLogicList())
      if (auto* v = dynamic_cast<T*>(h.Get()); v && !v->IsClosed()) return v;
    return nullptr;
  }
  MoneyForSkinViewLogic* OpenShop(int state = 1) {
    MoneyForSkinViewLogic::Show(state);
    Frames(1.0f);  // past the enter animation, whose end drops the touch mask
    return Find<MoneyForSkinViewLogic>();
  }
  static std::vector<std::string> Sent() {
    const std::string prefix = "AnalyticInit.OnEvent(g_newExchange,";
    std::vector<std::string> out;
    for (const std::string& c : Orv::CallTrace::CallsStartingWith(prefix)) out.push_back(c.substr(prefix.size(), c.size() - prefix.size() - 1));
    return out;
  }
};

TEST_F(MoneyForSkinViewTest, TheListShowsOpenThemesFirstAndClosedOnesGreyWithTheirArea) {
  MoneyForSkinViewLogic* v = OpenShop();
  ASSERT_NE(v, nullptr);
  std::vector<int> ids;
  for (size_t i = 0; v->Item(i); ++i) ids.push_back(v->Item(i)->Data->isMore ? 0 : v->Item(i)->Data->dataVO.dataVO.id);
  EXPECT_EQ(ids, (std::vector<int>{1, 4, 2, 3, 0})) << "open with skins left, open complete (empty), closed by task, more";
  MoneyForSkinItemLogic* garden = v->Item(0);
  EXPECT_TRUE(garden->mIsUnLock);
  EXPECT_EQ(garden->progressText->text, "0/8");
  EXPECT_EQ(garden->titleText->text, "Garden Charm");
  EXPECT_FALSE(garden->lockNode->activeSelf());
  EXPECT_EQ(garden->contentNode->name(), "contentNode");
  MoneyForSkinItemLogic* harbour = v->Item(2);
  EXPECT_FALSE(harbour->mIsUnLock);
  EXPECT_TRUE(harbour->lockNode->activeSelf());
  EXPECT_EQ(harbour->lockText->text, "Opens after area 2");
  EXPECT_TRUE(harbour->bgImg->HasCustomMaterial()) << "drawn grey";
  // A closed theme stops its idle animation; an open one keeps it.
  for (MoneyForSkinItemLogic* cell : {garden, harbour}) {
    auto& idle = cell->gameObject().AddComponent<engine::Animator>();
    cell->InitItemData(cell->Data, false);
    EXPECT_EQ(idle.enabled(), cell->mIsUnLock);
  }
  EXPECT_FALSE(garden->bgImg->HasCustomMaterial());
  EXPECT_TRUE(v->Item(1)->completeNode->activeSelf()) << "a theme without entries has nothing left: Complete";
  EXPECT_TRUE(v->Item(4)->moreNode->activeSelf());
  // The cells stack under the head band.
  EXPECT_FLOAT_EQ(garden->gameObject().GetComponent<engine::RectTransform>()->anchoredPosition().y, -45);
  EXPECT_FLOAT_EQ(v->Item(1)->gameObject().GetComponent<engine::RectTransform>()->anchoredPosition().y, -195);
  // The first theme made its first six skin cells, hidden.
  EXPECT_EQ(garden->mSecondItemList.size(), 6u);
  EXPECT_FALSE(garden->SecondItem(0)->gameObject().activeSelf());
  const std::vector<std::string> sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].rfind(R"({"newExchange_open":2,"newExchange_decorate_id":1,"newExchange_decorate_get":"1|0;4|0;2|0;3|0",)", 0), 0u)
      << sent[0];
  v->OnClickUIClose(1);
  Frames(1.0f);
  EXPECT_EQ(Find<MoneyForSkinViewLogic>(), nullptr);
  ASSERT_EQ(Sent().size(), 2u);
  EXPECT_EQ(Sent()[1].rfind(R"({"newExchange_close":1,"newExchange_level_id":)", 0), 0u);
}

// The shop as a player sees it: its panel and cards are pictures drawn near the size they are shown at
// (a small picture stretched several times over blurs and steps its rounded rim; the progress bar's round
// ends too), a theme's white title carries a rim broad enough to read on the light card, and its title
// and padlock stand inside its card, clear of the rim.
TEST_F(MoneyForSkinViewTest, ThePanelAndCardsAreDrawnAtTheirSizeWithTitlesAndLocksInside) {
  MoneyForSkinViewLogic* v = OpenShop();
  ASSERT_NE(v, nullptr);
  MoneyForSkinItemLogic* garden = v->Item(0);
  MoneyForSkinItemLogic* harbour = v->Item(2);
  ASSERT_TRUE(garden && harbour);
  const engine::Image* panel = v->ContentBg.Get();
  ASSERT_NE(panel, nullptr);
  engine::Transform* bar = garden->progressNode->transform().Find("fill");
  ASSERT_NE(bar, nullptr);
  const engine::Image* pictures[] = {panel, garden->bgImg.Get(), harbour->bgImg.Get(),
                                     garden->progressNode->GetComponent<engine::Image>(), bar->gameObject().GetComponent<engine::Image>()};
  for (const engine::Image* img : pictures) {
    ASSERT_NE(img, nullptr);
    SCOPED_TRACE(img->gameObject().name());
    ASSERT_TRUE(img->sprite.IsKnown());
    const engine::Rect shown = img->gameObject().rectTransform()->rect();
    const engine::Vector2 drawn = img->sprite.size();
    EXPECT_LE(shown.width, drawn.x * 1.5f) << img->sprite.name() << " is stretched across";
    EXPECT_LE(shown.height, drawn.y * 1.5f) << img->sprite.name() << " is stretched down";
  }
  // Left edges, in the card's own units: the card's, then the title's and the padlock's.
  auto left = [](const engine::Transform& of, const engine::Transform& in) {
    engine::Vector3 corners[4];
    of.gameObject().rectTransform()->GetWorldCorners(corners);
    return in.InverseTransformPoint(corners[0]).x;
  };
  const auto* rim = garden->titleText->gameObject().GetComponent<engine::Outline>();
  ASSERT_NE(rim, nullptr);
  EXPECT_GE(std::abs(rim->effectDistance.x), 2.0f) << "a rimless white title reads pale on the green card";
  for (MoneyForSkinItemLogic* cell : {garden, harbour}) {
    const engine::Transform& card = cell->bgImg->gameObject().transform();
    const float edge = card.gameObject().rectTransform()->rect().xMin();
    EXPECT_GE(left(cell->titleText->gameObject().transform(), card) - edge, 16.0f) << "the title starts on the card's rim";
    const engine::Transform* lock = cell->lockNode->transform().Find("lock");
    ASSERT_NE(lock, nullptr);
    EXPECT_GE(left(*lock, card) - edge, 16.0f) << "the padlock is cut by the card's rim";
  }
}

// Every text written on a theme's card reads on it, open or closed: the closed card is drawn grey (its
// picture's brightness), and a white title or lock line on a light grey card is faint.
TEST_F(MoneyForSkinViewTest, TheTextsOnEveryThemesCardReadOpenAndClosed) {
  MoneyForSkinViewLogic* v = OpenShop();
  ASSERT_NE(v, nullptr);
  int closed = 0;
  for (size_t i = 0; v->Item(i); ++i) {
    MoneyForSkinItemLogic* cell = v->Item(i);
    if (cell->Data->isMore) continue;
    SCOPED_TRACE(cell->titleText->text);
    const engine::Image* card = cell->bgImg.Get();
    ASSERT_NE(card, nullptr);
    engine::Color ground = TintedGround(card->sprite.name(), card->color);
    if (card->HasCustomMaterial()) {  // the grey look: each pixel's brightness
      const float grey = 0.299f * ground.r + 0.587f * ground.g + 0.114f * ground.b;
      ground = {grey, grey, grey, 1};
      ++closed;
    }
    for (const engine::Text* text : {cell->titleText.Get(), cell->lockText.Get(), cell->completeText.Get()}) {
      ASSERT_NE(text, nullptr);
      if (!text->gameObject().activeInHierarchy()) continue;
      // The card's texts are large (24 points or more): they read at a contrast of 3.
      EXPECT_GE(ContrastRatio(text->color, ground), 3.0f) << text->gameObject().name() << " \"" << text->text << "\"";
    }
    // The padlock beside the lock line stands out as a shape does, at 3 too, in the card's grey look.
    if (cell->lockNode->activeInHierarchy()) {
      const engine::Transform* lock = cell->lockNode->transform().Find("lock");
      ASSERT_NE(lock, nullptr);
      const engine::Image* padlock = lock->gameObject().GetComponent<engine::Image>();
      ASSERT_NE(padlock, nullptr);
      const engine::Color c = TintedGround(padlock->sprite.name(), padlock->color);
      const float grey = 0.299f * c.r + 0.587f * c.g + 0.114f * c.b;
      EXPECT_GE(ContrastRatio({grey, grey, grey, 1}, ground), 3.0f) << "the padlock";
    }
  }
  EXPECT_EQ(closed, 2) << "the harbour and the avenue are closed";
}

// An open theme's title reads on the part of its card it stands on: the card's band under the title's
// box, not the card's mean (a light band behind a white title read pale, salmon with its brown rim).
TEST_F(MoneyForSkinViewTest, AnOpenThemesTitleReadsOnTheBandOfTheCardUnderIt) {
  MoneyForSkinViewLogic* v = OpenShop();
  ASSERT_NE(v, nullptr);
  int open = 0;
  for (size_t i = 0; v->Item(i); ++i) {
    MoneyForSkinItemLogic* cell = v->Item(i);
    if (cell->Data->isMore || !cell->mIsUnLock) continue;
    ++open;
    SCOPED_TRACE(cell->titleText->text);
    const engine::Image* card = cell->bgImg.Get();
    ASSERT_NE(card, nullptr);
    const engine::SpriteInfo* info = engine::SpriteCatalog::Find(card->sprite.name());
    ASSERT_NE(info, nullptr);
    const auto picture = engine::Texture2D::FromFile(info->texture);
    ASSERT_NE(picture, nullptr);
    engine::Vector3 c[4], t[4];
    card->rectTransform()->GetWorldCorners(c);
    cell->titleText->rectTransform()->GetWorldCorners(t);
    // The title's box in the picture's pixels (y from the bottom, as the picture is read).
    auto px = [&](float wx, float wy) {
      return std::pair{static_cast<int>((wx - c[0].x) / (c[2].x - c[0].x) * static_cast<float>(picture->width)),
                       static_cast<int>((wy - c[0].y) / (c[2].y - c[0].y) * static_cast<float>(picture->height))};
    };
    const auto [x0, y0] = px(t[0].x, t[0].y);
    const auto [x1, y1] = px(t[2].x, t[2].y);
    double sum[3] = {0, 0, 0};
    long n = 0;
    for (int y = std::max(0, y0); y < std::min(picture->height, y1); ++y)
      for (int x = std::max(0, x0); x < std::min(picture->width, x1); ++x)
        if (const engine::Color32 p = picture->GetPixel32(x, y); p.a >= 200) sum[0] += p.r, sum[1] += p.g, sum[2] += p.b, ++n;
    ASSERT_GT(n, 0) << "the title stands on its card";
    const auto mean = [&](int k) { return static_cast<float>(sum[k] / static_cast<double>(n) / 255.0); };
    const engine::Color band{mean(0) * card->color.r, mean(1) * card->color.g, mean(2) * card->color.b, 1};
    EXPECT_GE(ContrastRatio(cell->titleText->color, band), 4.5f) << "the white title on the band under it";
  }
  EXPECT_GE(open, 1) << "the garden at least";
}

// The shop's home icon is a picture of a shop (an awning, a door, a window), not a flat block or two of
// colour that tells nothing.
TEST_F(MoneyForSkinViewTest, TheHomeIconIsAPictureNotAFlatBlock) {
  const engine::Sprite icon("ui_money_for_skin_icon");
  const engine::SpriteInfo* info = icon.info();
  ASSERT_NE(info, nullptr);
  const auto picture = engine::Texture2D::FromFile(info->texture);
  ASSERT_NE(picture, nullptr) << info->texture;
  std::set<uint32_t> colours;
  for (int y = 0; y < static_cast<int>(info->textureRect.height); ++y)
    for (int x = 0; x < static_cast<int>(info->textureRect.width); ++x) {
      const engine::Color32 p = picture->GetPixel32(static_cast<int>(info->textureRect.x) + x, static_cast<int>(info->textureRect.y) + y);
      if (p.a == 255) colours.insert(static_cast<uint32_t>(p.r) << 16 | static_cast<uint32_t>(p.g) << 8 | p.b);
    }
  EXPECT_GE(colours.size(), 5u) << "the icon is " << colours.size() << " flat colour(s)";
}

TEST_F(MoneyForSkinViewTest, AThemeOpensBehindTheMaskInStepsAndCollapsesIntoThePool) {
  MoneyForSkinViewLogic* v = OpenShop();
  ASSERT_NE(v, nullptr);
  MoneyForSkinItemLogic* garden = v->Item(0);
  garden->OnClickCellUI();
  EXPECT_TRUE(Orv::ViewManager::Instance().GetTouchMaskVisible());
  EXPECT_TRUE(v->expanding);
  struct Stop {
    float at;  // seconds since the tap; each of the chained steps lands one 0.02 s frame after its time
    size_t visibleCells;  // skin cells shown
    bool mask;
  };
  float now = 0;
  for (const Stop& s : {Stop{0.9f, 0, true}, Stop{0.96f, 2, true}, Stop{1.06f, 4, true}, Stop{1.16f, 6, true},
                        Stop{1.7f, 8, false}}) {
    SCOPED_TRACE(s.at);
    Frames(s.at - now);
    now = s.at;
    size_t shown = 0;
    for (const auto& h : garden->mSecondItemList) shown += h.Get() && h->gameObject().activeSelf();
    EXPECT_EQ(shown, s.visibleCells);
    EXPECT_EQ(Orv::ViewManager::Instance().GetTouchMaskVisible(), s.mask);
  }
  EXPECT_EQ(garden->mSecondItemList.size(), 8u);
  EXPECT_TRUE(garden->hideBtn->activeSelf());
  EXPECT_FLOAT_EQ(v->Item(1)->gameObject().GetComponent<engine::RectTransform>()->anchoredPosition().y,
                  -45 - 150 - 4 * MoneyForSkinItemLogic::kSkinCellHeight);
  // Skin cells: buyable first with the only buy button, the unbuilt slots locked and grey.
  const MoneyForSkinSecondItemLogic* first = garden->SecondItem(0);
  EXPECT_EQ(first->mState, 1);
  EXPECT_TRUE(first->mCanBuy);
  EXPECT_TRUE(first->confirmBtn->activeSelf());
  EXPECT_EQ(first->priceText->text, "3");
  EXPECT_EQ(first->mConsumyType, CosplayConsumeType::CCT_Star);
  EXPECT_FALSE(garden->SecondItem(1)->mCanBuy) << "only the next skin in order can be bought";
  const MoneyForSkinSecondItemLogic* last = garden->SecondItem(7);
  EXPECT_EQ(last->mState, 0);
  EXPECT_TRUE(last->lockNode->activeSelf());
  EXPECT_TRUE(last->bgImg->HasCustomMaterial());
  EXPECT_EQ(Sent().back(), R"({"newExchange_decorate_open_id":1})");

  garden->OnClickCellUI();
  EXPECT_TRUE(garden->mSecondItemList.empty());
  EXPECT_EQ(v->PoolSize(), 8u) << "every cell back in the pool";
  EXPECT_EQ(Sent().back(), R"({"newExchange_decorate_close_id":1})");
  v->OnClickUIClose(1);
  Frames(1.0f);
}

// The collapse-all button stands only while a theme is open (it has nothing to fold otherwise) and says
// what it does; pressing it folds the open theme.
TEST_F(MoneyForSkinViewTest, TheCollapseAllButtonShowsOnlyWhileAThemeIsOpen) {
  MoneyForSkinViewLogic* v = OpenShop();
  ASSERT_NE(v, nullptr);
  engine::GameObject* button = v->hideAllBtn.Get();
  ASSERT_NE(button, nullptr);
  engine::Transform* label = button->transform().Find("lbHideAll");
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->gameObject().GetComponent<engine::Text>()->text, "Collapse all");
  EXPECT_FALSE(button->activeSelf()) << "every theme closed: nothing to collapse";
  MoneyForSkinItemLogic* garden = v->Item(0);
  garden->OnClickCellUI();
  Frames(2.0f);
  EXPECT_TRUE(button->activeSelf()) << "the garden theme is open";
  v->OnClickUIHide();
  EXPECT_FALSE(garden->mIsDisplay);
  EXPECT_FALSE(button->activeSelf());
  garden->OnClickCellUI();
  Frames(2.0f);
  garden->OnClickCellUI();  // the theme's own fold
  EXPECT_FALSE(button->activeSelf());
  v->OnClickUIClose(1);
  Frames(1.0f);
}

// A skin that cannot be bought yet answers a tap on its lock or its card with a short tip saying why:
// build the spot first when its slot is not built, else the shop's general line.
TEST_F(MoneyForSkinViewTest, TappingALockedSkinsLockOrCardTellsWhy) {
  MoneyForSkinViewLogic* v = OpenShop();
  ASSERT_NE(v, nullptr);
  v->Item(0)->OnClickUI_Display();
  Frames(2.0f);
  // The first unbuilt one: buyable skins come first, so it stands in one of the top rows, in view.
  MoneyForSkinSecondItemLogic* locked = nullptr;
  for (size_t i = 0; MoneyForSkinSecondItemLogic* c = v->Item(0)->SecondItem(i); ++i)
    if (!locked && c->mState == 0) locked = c;
  MoneyForSkinSecondItemLogic* later = v->Item(0)->SecondItem(1);
  ASSERT_NE(locked, nullptr);
  ASSERT_NE(later, nullptr);
  ASSERT_EQ(locked->mState, 0);
  ASSERT_EQ(later->mState, 1);
  struct Case {
    MoneyForSkinSecondItemLogic* cell;
    bool onLock;  // the lock's own button, else the card's background
    const char* key;
  };
  for (const Case& c : {Case{locked, true, "Decoration_title1"}, Case{locked, false, "Decoration_title1"},
                        Case{later, false, "Decoration_title"}}) {
    SCOPED_TRACE(std::string(c.key) + (c.onLock ? " lock" : " card"));
    engine::GameObject& target = c.onLock ? *c.cell->lockNode.Get() : c.cell->gameObject();
    ASSERT_TRUE(target.activeInHierarchy());
    // A finger on the lock's middle, or on the card beside its picture, and the click it gives there.
    engine::Canvas* root = v->gameObject().GetComponentInParent<engine::Canvas>()->rootCanvas();
    if (!root->gameObject().GetComponent<engine::GraphicRaycaster>()) root->gameObject().AddComponent<engine::GraphicRaycaster>();
    engine::EventSystem* system = engine::EventSystem::current();
    if (!system) system = &engine::GameObject::Create("EventSystem").AddComponent<engine::EventSystem>();
    Frames(0.02f);
    engine::PointerEventData tap(system);
    tap.position = engine::RectTransformUtility::WorldToScreenPoint(root->worldCamera.Get(), c.cell->lockNode->transform().position());
    if (!c.onLock) tap.position.x -= 95;  // beside the picture, on the card itself
    std::vector<engine::RaycastResult> hits;
    system->RaycastAll(tap, hits);
    ASSERT_FALSE(hits.empty());
    engine::ExecuteEvents::ExecuteHierarchy<engine::IPointerClickHandler>(hits[0].gameObject.Get(), tap,
                                                                          engine::ExecuteEvents::pointerClickHandler);
    Orv::TipViewLogic* tip = Find<Orv::TipViewLogic>();
    ASSERT_NE(tip, nullptr) << "the tap gave nothing";
    const auto texts = tip->gameObject().GetComponentsInChildren<engine::Text>();
    bool said = false;
    for (const engine::Text* t : texts) said |= t->text == LocalizedLang::GetUIValueByKey(c.key);
    EXPECT_TRUE(said);
    Frames(3.0f);
    EXPECT_EQ(Find<Orv::TipViewLogic>(), nullptr) << "the tip goes after its two seconds";
  }
  v->OnClickUIClose(1);
  Frames(1.0f);
}

// A skin cell shows its skin's picture from the town's atlas, named by the skin row; a pooled cell given a
// skin without a picture shows the layout's default image again, not the skin it showed before.
TEST_F(MoneyForSkinViewTest, SkinCellsShowTheirSkinsPictureAndAPictureLessSkinTheDefault) {
  MoneyForSkinViewLogic* v = OpenShop();
  ASSERT_NE(v, nullptr);
  const std::string fallback = v->secondItemTemplate->transform().Find("icon")->gameObject().GetComponent<engine::Image>()->sprite.name();
  v->Item(0)->OnClickUI_Display();
  Frames(2.0f);
  MoneyForSkinSecondItemLogic* cell = v->Item(0)->SecondItem(0);
  ASSERT_NE(cell, nullptr);
  for (size_t i = 0; MoneyForSkinSecondItemLogic* c = v->Item(0)->SecondItem(i); ++i) {
    SCOPED_TRACE(i);
    const auto file = StoryDataManager::GetInstance().GetCosplayFileNameBySlotIdAndCosplayId(c->mCellData.slotId, c->mCellData.skinId);
    ASSERT_TRUE(file.has_value());
    EXPECT_EQ(c->icon->sprite.name(), *file);
    EXPECT_NE(*file, fallback);
  }
  auto none = std::make_shared<MoneyForSkinSecondItemData>(*cell->Data);
  none->cellData.skinId = 999;  // no row in the skin table
  cell->UpdateItemInfo(none);
  EXPECT_EQ(cell->icon->sprite.name(), fallback);
  v->OnClickUIClose(1);
  Frames(1.0f);
}

TEST_F(MoneyForSkinViewTest, BuyingOpensTheChooserInTheShopContextAndTheShopComesBackPerPrice) {
  struct Case {
    const char* name;
    size_t cell;  // in the expanded garden theme
    int closeTag;
    bool reopens;
  };
  for (const Case& c : {Case{"a star price, closed normally", 0, 0, true},
                        Case{"a diamond price does not reopen", 2, 0, false},
                        Case{"another close path does not reopen", 0, 5, false}}) {
    SCOPED_TRACE(c.name);
    MoneyForSkinViewLogic* v = OpenShop();
    ASSERT_NE(v, nullptr);
    v->Item(0)->OnClickUI_Display();
    Frames(2.0f);
    MoneyForSkinSecondItemLogic* skin = v->Item(0)->SecondItem(c.cell);
    ASSERT_NE(skin, nullptr);
    const MoneyForSkinSmallCellData entry = skin->mCellData;
    const bool canBuy = skin->mCanBuy;  // the cell goes with the shop
    Orv::CallTrace::Clear();
    if (canBuy) skin->OnClickConfirm();
    else skin->OnClickPreview();
    Frames(0.5f);
    EXPECT_EQ(Find<MoneyForSkinViewLogic>(), nullptr) << "the shop closes for the chooser";
    auto context = std::dynamic_pointer_cast<CosplayChoose_Star>(CosplayChoseViewLogic::lastData);
    ASSERT_NE(context, nullptr);
    EXPECT_EQ(context->slotId, entry.slotId);
    EXPECT_EQ(context->curCosplayId, entry.skinId);
    EXPECT_EQ(context->curConsumeNum, entry.price);
    EXPECT_EQ(context->isPreview, !canBuy);
    EXPECT_EQ(context->groupId, 1);
    EXPECT_EQ(context->switchMapSource, 11);
    const std::string skinText = std::to_string(entry.slotId) + "|" + std::to_string(entry.skinId);
    EXPECT_EQ(Sent().front(), c.cell == 0 ? R"({"newExchange_buy":")" + skinText + R"("})"
                                          : R"({"newExchange_preview_open":1,"newExchange_preview_open_type":")" + skinText + R"("})");
    CosplayChoseViewLogic* chooser = Find<CosplayChoseViewLogic>();
    ASSERT_NE(chooser, nullptr);
    chooser->CloseView(false);
    context->closeCallBack(c.closeTag);
    Frames(0.6f);
    MoneyForSkinViewLogic* again = Find<MoneyForSkinViewLogic>();
    EXPECT_EQ(again != nullptr, c.reopens);
    if (again) {
      EXPECT_EQ(again->Data->state, 0);
      again->OnClickUIClose(1);
      Frames(1.0f);
    }
  }
}

// The preview button reports its preview open and, when the chooser closes, its preview close; the buy
// button reports neither, even over the same skin.
TEST_F(MoneyForSkinViewTest, APreviewOpenedFromItsButtonIsReportedClosedWithTheChooser) {
  for (const bool preview : {true, false}) {
    SCOPED_TRACE(preview ? "the preview button" : "the buy button");
    MoneyForSkinViewLogic* v = OpenShop();
    ASSERT_NE(v, nullptr);
    v->Item(0)->OnClickUI_Display();
    Frames(2.0f);
    MoneyForSkinSecondItemLogic* skin = v->Item(0)->SecondItem(0);
    ASSERT_NE(skin, nullptr);
    ASSERT_TRUE(skin->mCanBuy) << "the first skin of the theme is for sale";
    const std::string skinText = std::to_string(skin->mCellData.slotId) + "|" + std::to_string(skin->mCellData.skinId);
    Orv::CallTrace::Clear();
    if (preview) skin->OnClickPreview();
    else skin->OnClickConfirm();
    Frames(0.5f);
    auto context = std::dynamic_pointer_cast<CosplayChoose_Star>(CosplayChoseViewLogic::lastData);
    ASSERT_NE(context, nullptr);
    EXPECT_FALSE(context->isPreview) << "the skin can be bought either way";
    if (CosplayChoseViewLogic* chooser = Find<CosplayChoseViewLogic>()) chooser->CloseView(false);
    context->closeCallBack(5);  // a close path that does not bring the shop back
    const std::vector<std::string> sent = Sent();
    const std::vector<std::string> expected =
        preview ? std::vector<std::string>{R"({"newExchange_preview_open":1,"newExchange_preview_open_type":")" + skinText + R"("})",
                                           R"({"newExchange_preview_close":1,"newExchange_preview_close_type":")" + skinText + R"("})"}
                : std::vector<std::string>{R"({"newExchange_buy":")" + skinText + R"("})"};
    EXPECT_EQ(sent, expected);
    Frames(0.6f);
  }
}

TEST_F(MoneyForSkinViewTest, TheHelpPopUpEntersWithItsClipBehindTheMask) {
  MoneyForSkinViewLogic* v = OpenShop();
  ASSERT_NE(v, nullptr);
  v->OnClickUIHelp();
  Frames(0.1f);
  auto* help = Find<MoneyForSkinHelpViewLogic>();
  ASSERT_NE(help, nullptr);
  EXPECT_GT(help->ClipLength(MoneyForSkinHelpViewLogic::kEnterClip), 0);
  EXPECT_TRUE(Orv::ViewManager::Instance().GetTouchMaskVisible()) << "while the clip plays";
  Frames(0.4f);
  EXPECT_FALSE(Orv::ViewManager::Instance().GetTouchMaskVisible());
  EXPECT_FALSE(help->lbGuide1->text.empty());
  help->OnClickClose();
  Frames(0.5f);
  EXPECT_EQ(Find<MoneyForSkinHelpViewLogic>(), nullptr);
  v->OnClickUIClose(1);
  Frames(1.0f);
}

}  // namespace
}  // namespace yelvo::test
