// The scene event views on their layouts: bubble looks, the guide arrow once per run, hides with and
// without animation, following a moving camera and taps; the entries' texts and advert rule and the
// mended start; the buff texts and tips; the home icon's looks and taps; the sub-event screen's order,
// finishing with and without enough energy, and the reward preview; the table form of that screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "engine/base/Time.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Layout.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "player/ItemDataModel.h"
#include "player/LocalizedLang.h"
#include "characters/BubbleViewLogic.h"
#include "sceneevents/BigEventIconUIViewLogic.h"
#include "sceneevents/ISceneSubEventVO.h"
#include "sceneevents/BuffTipsViewLogic.h"
#include "sceneevents/SceneEventItemLogic.h"
#include "sceneevents/SceneEventStartViewLogic.h"
#include "home/TaskView_openbox_nodeLogic.h"
#include "sceneevents/SceneEventTest.h"
#include "sceneevents/SceneEventViewLogic.h"
#include "sceneevents/SceneSubEventItem2Logic.h"
#include "sceneevents/SceneSubEventItemLogic.h"
#include "sceneevents/SceneSubEventView2Logic.h"
#include "sceneevents/SceneSubEventViewLogic.h"
#include "story/tutorial/GuideManager.h"
#include "ui/ViewManager.h"
#include "support/SpritePixels.h"

namespace yelvo::test {
namespace {

class SceneEventViewsTest : public SceneEventTest {
 protected:
  void SetUp() override {
    SceneEventTest::SetUp();
    CopyLayouts({"Prefab/SceneEvent/SceneEventView.json", "Prefab/SceneEvent/SceneSubEventView2.json",
                 "Prefab/SceneEvent/SceneSubEventView.json", "Prefab/SceneEvent/SceneSubEventItem.json",
                 "Prefab/SceneEvent/BigEventIconUIView.json", "Prefab/SceneEvent/BuffTipsView.json",
                 "Prefab/SceneEvent/SceneEventStartView.json", "Prefab/Common/TaskView_openbox_node.json",
                 "Prefab/Effect/effect_xinshouyindao_jiantou_wu.json", "Prefab/Effect/Effect_bubble_show.json",
                 "Anim/Town/SceneEventBubble_ani.json", "Anim/SceneEvent/SceneSubEventView_over_ani.json",
                 "Config/Lang/Lang_UI_en.json"});
    Table("ConfigConstant", R"({"key":"EventAdConfig","versionType":0,"android":"3;3"})");
  }
  void Begin() {
    Start();
    LocalizedLang::InitLocalizationLang();
    SetUpViews();
    Items().ChangeItemNum(1012, 10);
    Items().ChangeItemNum(1002, 2);
  }
  void Frame(int n = 1, float dt = 0.05f) {
    for (int i = 0; i < n; ++i) {
      Orv::TimeManager::Instance().Update(dt);
      Step(1, dt);
    }
  }
  SceneEventViewLogic* OpenList() {
    Model().ShowEventView(kArea);
    Frame(20);
    return OpenView<SceneEventViewLogic>();
  }
  // A running event (with `buff` percent more prosperity) with its sub-events, and one sub-event screen on it.
  template <class Screen, class Data>
  Screen* OpenSubEventScreen(int buff) {
    Begin();
    if (!StartEvent(1, 0, buff)) return nullptr;
    Manager().InitSubEvent();
    Orv::ViewManager::Instance().ShowView<Screen>(std::make_shared<Data>(), Orv::ViewManager::ViewLayer::NORMAL, false);
    return OpenView<Screen>();
  }
};

TEST_F(SceneEventViewsTest, BubbleLooksAndTheArrowOncePerRun) {
  Begin();
  Manager().InitEvent();
  ASSERT_EQ(Manager().sceneEventList.size(), 1u);
  SceneEventBubbleLogic* event = Manager().sceneEventList[0].Get();
  EXPECT_FALSE(Manager().IsShowEventArrow) << "the first event bubble of the run took the arrow, guide unfinished";
  EXPECT_EQ(event->Bubble_bg->localPosition().y, 59);
  EXPECT_FALSE(event->FinishIcon->activeSelf());
  // The arrow and the open effect are made from their effect templates, each drawing its picture.
  const struct {
    engine::GameObject* made;
    const char* picture;
    engine::Vector3 at, scale;
  } effects[] = {{event->ArrowGo.Get(), "effect_xinshouyindao_jiantou_wu_pic", {0, 160, 0}, {0.7f, 0.7f, 0}},
                 {event->OpenEffect.Get(), "Effect_bubble_show_pic", {0, 0, 0}, {1, 1, 1}}};
  for (const auto& e : effects) {
    SCOPED_TRACE(e.picture);
    ASSERT_NE(e.made, nullptr);
    EXPECT_EQ(e.made->transform().parent(), &event->transform());
    EXPECT_EQ(e.made->transform().localPosition(), e.at);
    EXPECT_EQ(e.made->transform().localScale(), e.scale);
    const auto* image = e.made->GetComponentInChildren<engine::Image>(true);
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->sprite.name(), e.picture);
  }
  // The open effect's ring goes around the bubble's round body, not around its tail's point (the
  // bubble's origin): its middle is within the background's upper part, near the body's middle.
  {
    const engine::RectTransform* bg = event->Bubble_bg.Get();
    const auto* ring = event->OpenEffect->GetComponentInChildren<engine::Image>(true);
    ASSERT_NE(ring, nullptr);
    const float bgFoot = bg->localPosition().y - bg->pivot().y * bg->sizeDelta().y;
    const float bodyMiddle = bgFoot + 0.52f * bg->sizeDelta().y;
    // In the bubble's units (the bubble itself is still scaled to nothing before its show animation).
    engine::Vector3 at = ring->transform().localPosition();
    for (const engine::Transform* t = ring->transform().parent(); t && t != &event->transform(); t = t->parent())
      at = {at.x + t->localPosition().x, at.y + t->localPosition().y, 0};
    EXPECT_NEAR(at.y, bodyMiddle, 4.0f);
    EXPECT_NEAR(at.x, 0, 0.5f);
  }
  Manager().InitEvent();
  EXPECT_FALSE(Manager().sceneEventList[0]->ArrowGo.Get()) << "once per run";
  EXPECT_TRUE(Manager().IsShowSubEventArrow);
  ASSERT_TRUE(StartEvent(1));
  Manager().InitEvent();
  ASSERT_FALSE(Manager().subEventList.empty());
  SceneEventBubbleLogic* spot = Manager().subEventList[0].Get();
  EXPECT_FALSE(Manager().IsShowSubEventArrow) << "the first spot bubble of the run took the arrow";
  EXPECT_TRUE(spot->IsChangeSibling);
  EXPECT_EQ(spot->Bubble_bg->localPosition().y, 44);
  EXPECT_FLOAT_EQ(spot->eventIconImage->transform().localScale().x, 0.4f);
  for (size_t i = 1; i < Manager().subEventList.size(); ++i) EXPECT_FALSE(Manager().subEventList[i]->ArrowGo.Get());
  // Time up: the finish bubble shows its mark.
  engine::Clock::SetNowMillis((kNowSeconds + 3600) * 1000, false);
  Manager().InitEvent();
  ASSERT_EQ(Manager().sceneEventList.size(), 1u);
  EXPECT_TRUE(Manager().sceneEventList[0]->FinishIcon->activeSelf());
}

TEST_F(SceneEventViewsTest, HidesReturnToThePoolAtOnceOrAfterTheirMotion) {
  Begin();
  Manager().InitEvent();
  SceneEventBubbleLogic* b = Manager().sceneEventList[0].Get();
  const size_t pooled = bubbles_->SceneBubblePool.size();
  b->HideBubble(false);
  EXPECT_EQ(bubbles_->SceneBubblePool.size(), pooled + 1) << "at once";
  EXPECT_EQ(b->Data.TownPoint, nullptr);
  Manager().sceneEventList.clear();
  Manager().InitEvent();
  b = Manager().sceneEventList[0].Get();
  b->HideBubble(true);
  Frame(5, 0.05f);  // 0.25 s
  EXPECT_EQ(bubbles_->SceneBubblePool.size(), pooled) << "still hiding";
  Frame(3, 0.05f);
  EXPECT_EQ(bubbles_->SceneBubblePool.size(), pooled + 1) << "after 0.35 s";
}

TEST_F(SceneEventViewsTest, BubblesFollowAMovingCamera) {
  Begin();
  Manager().InitEvent();
  SceneEventBubbleLogic* b = Manager().sceneEventList[0].Get();
  Frame();
  const engine::Vector3 before = b->transform().localPosition();
  camera_->transform().set_position({1, 0, -20});
  Frame();
  const engine::Vector3 after = b->transform().localPosition();
  EXPECT_LT(after.x, before.x) << "the point moved left on the screen in the same frame";
  const engine::Vector2 want = Manager().ConvertUIPosition(b->Data.TownPoint->Point);
  EXPECT_NEAR(after.x, want.x, 1e-3);
  EXPECT_NEAR(after.y, want.y, 1e-3);
}

// A spot just inside an edge never shows half a bubble: whole on the screen over its spot, or out of sight
// where no slide over the spot keeps it whole.
// A marker stands on its spot of the town wherever the camera puts that spot: by an edge of the screen,
// under a button drawn over the town; it is neither pushed aside nor hidden.
TEST_F(SceneEventViewsTest, AMarkerStandsOnItsSpotWhereverItIsOnTheScreen) {
  Begin();
  Manager().InitEvent();
  SceneEventBubbleLogic* b = Manager().sceneEventList[0].Get();
  Frame();
  const engine::Vector3 spot = b->Data.TownPoint->Point;
  const engine::Vector3 cam = camera_->transform().position();
  // The camera shows about 2.8 units either side, 5 up and down.
  struct Case {
    const char* where;
    engine::Vector3 camera;
    bool button;  // a home-screen button drawn over the spot
  };
  for (const Case& c : {Case{"right edge", {spot.x - 2.7f, cam.y, cam.z}, false},
                        Case{"left edge", {spot.x + 2.7f, cam.y, cam.z}, false},
                        Case{"top edge", {cam.x, spot.y - 4.9f, cam.z}, false},
                        Case{"mid screen", {spot.x, spot.y, cam.z}, false},
                        Case{"under a button", {spot.x, spot.y, cam.z}, true}}) {
    SCOPED_TRACE(c.where);
    camera_->transform().set_position(c.camera);
    engine::GameObject* button = nullptr;
    if (c.button) {
      button = &engine::GameObject::Create("HomeButton", &ui_.canvas->transform(), true);
      button->rectTransform()->set_sizeDelta({160, 160});
      button->AddComponent<engine::Image>();
      button->AddComponent<engine::Button>();
      const engine::Vector2 at = Manager().ConvertUIPosition(spot);
      button->transform().set_localPosition({at.x, at.y + 40, 0});
    }
    Frame();
    const engine::Vector2 point = Manager().ConvertUIPosition(spot);
    const engine::Vector3 at = b->transform().localPosition();
    EXPECT_NEAR(at.x, point.x, 1e-3);
    EXPECT_NEAR(at.y, point.y, 1e-3);
    EXPECT_FALSE(BubbleViewLogic::Waits(b->transform())) << "the marker shows";
    if (button) engine::DestroyImmediate(button);
    Frame();
  }
}

TEST_F(SceneEventViewsTest, TapsOpenTheListTheSubEventsOrTheReward) {
  Begin();
  Manager().InitEvent();
  Manager().sceneEventList[0]->OnEventIconClick();
  Frame(10);
  ASSERT_NE(OpenView<SceneEventViewLogic>(), nullptr);
  EXPECT_EQ(Model().sceneEventViewFrom, 1);
  Orv::ViewManager::Instance().CloseAllView();
  ASSERT_TRUE(StartEvent(1));
  Manager().InitEvent();
  Manager().subEventList[0]->OnEventIconClick();
  Frame(10);
  ASSERT_NE(OpenView<SceneSubEventView2Logic>(), nullptr);
  Orv::ViewManager::Instance().CloseAllView();
  engine::Clock::SetNowMillis((kNowSeconds + 3600) * 1000, false);
  Manager().InitEvent();
  Manager().sceneEventList[0]->OnEventIconClick();
  EXPECT_NE(OpenView<TaskView_openbox_nodeLogic>(), nullptr);
  EXPECT_TRUE(Manager().sceneEventList.empty() || Manager().sceneEventList[0]->Data.AreaId == kArea);
  EXPECT_EQ(Model().userSceneEventVO.CurSceneEventRestID, -1);
}

TEST_F(SceneEventViewsTest, EntriesShowTimesRewardsAndTheStartRules) {
  Begin();
  SceneEventViewLogic* list = OpenList();
  ASSERT_NE(list, nullptr);
  auto* first = list->EventItem[0]->GetComponent<SceneEventItemLogic>();
  auto* second = list->EventItem[1]->GetComponent<SceneEventItemLogic>();
  EXPECT_FALSE(list->EventItem[2]->gameObject().activeSelf()) << "two offered rows";
  EXPECT_EQ(first->lbBtnStarNum->text, "Free");
  const auto starShown = [](SceneEventItemLogic* e) {
    engine::Transform* star = e->btnStart->transform().Find("star");
    return star && star->gameObject().activeSelf();
  };
  EXPECT_FALSE(starShown(first)) << "a free start shows no star beside \"Free\", it costs none";
  EXPECT_FALSE(first->btnVideo->gameObject().activeSelf()) << "no advert start for the free first event";
  EXPECT_EQ(first->lbProsperNum->text, "x200");
  EXPECT_EQ(first->lbMoneyNum->text, "x5");
  EXPECT_EQ(first->lbCoinNum->text, "x50");
  EXPECT_EQ(first->lbTime2->text, "01:00:00");
  EXPECT_EQ(first->btnStart->gameObject().name(), "btnStartEventGuide");
  EXPECT_FALSE(second->coinNode->gameObject().activeSelf());
  // After the first event: star costs and the advert rule (3 stars at most, 3 a day).
  Model().RecordFreeSceneEvent();
  first->init(Row(1), list, 600, 0, 1);
  second->init(Row(2), list, 0, 0, 2);
  EXPECT_EQ(first->lbBtnStarNum->text, "3");
  EXPECT_TRUE(starShown(first)) << "the star beside a star price";
  EXPECT_EQ(first->lbTime3->text, "00:50:00") << "the staff bonus off the length";
  EXPECT_TRUE(first->lbTime3->gameObject().activeSelf());
  EXPECT_TRUE(first->btnVideo->gameObject().activeSelf());
  EXPECT_EQ(first->lbBtnVideoFreeNum->text, "3");
  EXPECT_FALSE(second->btnVideo->gameObject().activeSelf()) << "4 stars is above the advert's limit";
  for (int i = 0; i < 3; ++i) Model().AddTodayVideoEventNum();
  first->init(Row(1), list, 0, 0, 1);
  EXPECT_FALSE(first->btnVideo->gameObject().activeSelf()) << "no advert starts left today";
  // Two stars for a cost of three: the star-lack pop-up, nothing started.
  first->OnClickStarNow();
  EXPECT_EQ(Model().userSceneEventVO.CurSceneEventRestID, -1);
  EXPECT_EQ(Items().GetItemNum(1002), 2);
  EXPECT_EQ(SceneEventViewLogic::DurationText(3725), "1h2m5s");
  EXPECT_EQ(SceneEventViewLogic::DurationText(3600), "1h");
  EXPECT_EQ(SceneEventViewLogic::DurationText(0), "");
}

// The start and advert buttons' labels read on their buttons ("Start" and "Free" in white on a light
// green were faint).
TEST_F(SceneEventViewsTest, TheEntrysButtonLabelsReadOnTheirButtons) {
  Begin();
  SceneEventViewLogic* list = OpenList();
  ASSERT_NE(list, nullptr);
  auto* entry = list->EventItem[0]->GetComponent<SceneEventItemLogic>();
  ASSERT_NE(entry, nullptr);
  const struct {
    const engine::Button* button;
    const engine::Text* label;
  } cases[] = {{entry->btnStart.Get(), entry->lbBtnStartText.Get()}, {entry->btnStart.Get(), entry->lbBtnStarNum.Get()},
               {entry->btnVideo.Get(), entry->lbBtnVideoAD.Get()}, {entry->btnVideo.Get(), entry->lbBtnVideoFree.Get()}};
  for (const auto& c : cases) {
    ASSERT_TRUE(c.button && c.label);
    SCOPED_TRACE(c.label->gameObject().name());
    const engine::Image* plate = c.button->gameObject().GetComponent<engine::Image>();
    ASSERT_NE(plate, nullptr);
    // The button's ground: its picture's opaque pixels on average, times its tint.
    const auto drawn = engine::Texture2D::FromFile(std::string(YELVO_SOURCE_DIR) + "/data/Atlas/ui_sevent/" +
                                                   plate->sprite.name() + ".png");
    ASSERT_NE(drawn, nullptr) << plate->sprite.name();
    double sum[3] = {0, 0, 0};
    int n = 0;
    for (int y = 0; y < drawn->height; ++y)
      for (int x = 0; x < drawn->width; ++x)
        if (const engine::Color32 p = drawn->GetPixel32(x, y); p.a >= 200) {
          sum[0] += p.r, sum[1] += p.g, sum[2] += p.b;
          ++n;
        }
    ASSERT_GT(n, 0);
    auto mean = [&](int i, float tint) { return static_cast<float>(sum[i] / n / 255.0) * tint; };
    const engine::Color ground{mean(0, plate->color.r), mean(1, plate->color.g), mean(2, plate->color.b), 1};
    EXPECT_GE(ContrastRatio(c.label->color, ground), 3.0f);
  }
}

// The event list as a player sees it: its panel and its entry cards are pictures drawn near the size they
// are shown at (a small picture stretched several times over blurs and steps its rounded rim), each
// entry's start buttons stand inside its card, clear of the rim, and the title spells the café as the
// rest of the game does.
TEST_F(SceneEventViewsTest, TheListsPanelAndCardsAreDrawnAtTheirSizeWithTheButtonsInside) {
  Begin();
  SceneEventViewLogic* list = OpenList();
  ASSERT_NE(list, nullptr);
  std::vector<const engine::Image*> pictures{list->ContentBg.Get()};
  std::vector<SceneEventItemLogic*> entries;
  for (int i = 0; i < 2; ++i) {
    auto* entry = list->EventItem[i]->GetComponent<SceneEventItemLogic>();
    ASSERT_NE(entry, nullptr);
    entries.push_back(entry);
    pictures.push_back(entry->bg_event.Get());
    pictures.push_back(entry->bg_taskEvent.Get());
  }
  for (const engine::Image* img : pictures) {
    ASSERT_NE(img, nullptr);
    SCOPED_TRACE(img->gameObject().name());
    const auto drawn = engine::Texture2D::FromFile(std::string(YELVO_SOURCE_DIR) + "/data/Atlas/ui_sevent/" +
                                                   img->sprite.name() + ".png");
    ASSERT_NE(drawn, nullptr) << img->sprite.name();
    const engine::Rect shown = img->gameObject().rectTransform()->rect();
    EXPECT_LE(shown.width, drawn->width * 1.5f) << img->sprite.name() << " is stretched across";
    EXPECT_LE(shown.height, drawn->height * 1.5f) << img->sprite.name() << " is stretched down";
  }
  // The start button's word, its star and its price stand apart from each other and inside the button, clear
  // of its round ends, the three as one group in its middle.
  for (SceneEventItemLogic* entry : entries) {
    ASSERT_TRUE(entry->btnStart.Get() && entry->lbBtnStartText.Get() && entry->lbBtnStarNum.Get());
    engine::Transform* star = entry->btnStart->transform().Find("star");
    ASSERT_NE(star, nullptr);
    const engine::Text& word = *entry->lbBtnStartText;
    const engine::Text& price = *entry->lbBtnStarNum;
    ASSERT_FALSE(word.text.empty());
    ASSERT_FALSE(price.text.empty());
    const float wordRight = word.transform().localPosition().x + word.preferredWidth() / 2;  // centred
    const float starLeft = star->localPosition().x - star->gameObject().rectTransform()->rect().width / 2;
    const float starRight = star->localPosition().x + star->gameObject().rectTransform()->rect().width / 2;
    const float priceLeft = price.transform().localPosition().x + price.rectTransform()->rect().xMin();  // left-aligned
    const float priceRight = priceLeft + price.preferredWidth();
    const float wordLeft = word.transform().localPosition().x - word.preferredWidth() / 2;
    const engine::Rect button = entry->btnStart->gameObject().rectTransform()->rect();
    const float end = button.height * 0.4f;  // about as deep as the round end
    EXPECT_GE(starLeft - wordRight, 16.0f) << "\"" << word.text << "\" runs into the star";
    EXPECT_GE(priceLeft - starRight, 5.0f) << "the star runs into \"" << price.text << "\"";
    EXPECT_GE(wordLeft - button.xMin(), end) << "\"" << word.text << "\" reaches the button's left end";
    EXPECT_GE(button.xMax() - priceRight, end) << "\"" << price.text << "\" reaches the button's right end";
    EXPECT_NEAR(wordLeft - button.xMin(), button.xMax() - priceRight, 8.0f) << "the texts sit off the button's middle";
  }
  // Right edges, in the card's own units: the card's, then each start button's.
  for (SceneEventItemLogic* entry : entries) {
    const engine::Transform& card = entry->bg_event->gameObject().transform();
    const float edge = card.gameObject().rectTransform()->rect().xMax();
    for (const engine::Button* b : {entry->btnStart.Get(), entry->btnVideo.Get(), entry->btnRequire.Get()}) {
      ASSERT_NE(b, nullptr);
      engine::Vector3 corners[4];
      b->gameObject().rectTransform()->GetWorldCorners(corners);
      EXPECT_GE(edge - card.InverseTransformPoint(corners[2]).x, 12.0f) << b->gameObject().name() << " runs onto the card's rim";
    }
  }
  ASSERT_NE(list->LbTitle.Get(), nullptr);
  EXPECT_FALSE(list->LbTitle->text.empty());
  EXPECT_EQ(list->LbTitle->text.find("Cafe"), std::string::npos) << list->LbTitle->text;
  // The title's letters stand clear above the first card, in the panel's units.
  const engine::Transform& panel = list->ContentBg->gameObject().transform();
  engine::Vector3 corners[4];
  entries[0]->bg_event->gameObject().rectTransform()->GetWorldCorners(corners);
  const float cardTop = panel.InverseTransformPoint(corners[1]).y;
  const engine::Text& title = *list->LbTitle;
  const float titleBottom = title.transform().localPosition().y - static_cast<float>(title.fontSize) / 2;
  EXPECT_GE(titleBottom - cardTop, 10.0f) << "\"" << title.text << "\" sits on the first card's top edge";
  // The prosperity paid is a picture of what it is (a house on the disc), not a bare green ball: the
  // middle of the icon is the emblem's white, not the disc's colour.
  ASSERT_TRUE(entries[0]->prosperNode->gameObject().activeSelf());
  engine::Transform* icon = entries[0]->prosperNode->transform().Find("icon");
  ASSERT_NE(icon, nullptr);
  const engine::Image* prosperity = icon->gameObject().GetComponent<engine::Image>();
  ASSERT_NE(prosperity, nullptr);
  const auto picture = engine::Texture2D::FromFile(std::string(YELVO_SOURCE_DIR) + "/data/Atlas/ui_common/" +
                                                   prosperity->sprite.name() + ".png");
  ASSERT_NE(picture, nullptr) << prosperity->sprite.name();
  const engine::Color32 middle = picture->GetPixel32(picture->width / 2, static_cast<int>(picture->height * 0.45f));
  EXPECT_GE(std::min({middle.r, middle.g, middle.b}), 220) << "the prosperity icon is a plain disc";
}

// An entry as a player reads it: the event's picture, its name, its time, each reward (its icon and its
// count) and the start buttons each stand apart, a clear gap between any two, with the pack's longest name
// and widest rewards, free and priced (the advert button shown).
TEST_F(SceneEventViewsTest, AnEntrysPictureNameTimeRewardsAndButtonsStandApart) {
  Begin();
  SceneEventViewLogic* list = OpenList();
  ASSERT_NE(list, nullptr);
  auto* entry = list->EventItem[0]->GetComponent<SceneEventItemLogic>();
  ASSERT_NE(entry, nullptr);
  struct Box {
    std::string name;
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  };
  const engine::Transform& card = entry->bg_event->gameObject().transform();
  // A rectangle in the card's units; a text only as wide as its letters, placed as it is aligned.
  auto box = [&](const engine::GameObject& go) {
    engine::Vector3 c[4];
    go.rectTransform()->GetWorldCorners(c);
    const engine::Vector3 a = card.InverseTransformPoint(c[0]), b = card.InverseTransformPoint(c[2]);
    Box out{go.name(), std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
    if (const auto* t = go.GetComponent<engine::Text>()) {
      const float w = std::min(t->preferredWidth(), out.x1 - out.x0);
      const int column = static_cast<int>(t->alignment) % 3;  // left, centre, right
      const float left = column == 0 ? out.x0 : column == 1 ? (out.x0 + out.x1 - w) / 2 : out.x1 - w;
      const float mid = (out.y0 + out.y1) / 2;
      out = {go.name() + " \"" + t->text + "\"", left, mid - t->fontSize / 2.0f, left + w, mid + t->fontSize / 2.0f};
    }
    return out;
  };
  auto join = [](const Box& a, const Box& b) {
    return Box{a.name + "+" + b.name, std::min(a.x0, b.x0), std::min(a.y0, b.y0), std::max(a.x1, b.x1), std::max(a.y1, b.y1)};
  };
  auto gap = [](const Box& a, const Box& b) {
    return std::max({b.x0 - a.x1, a.x0 - b.x1, b.y0 - a.y1, a.y0 - b.y1});
  };
  ISceneEventVO widest;  // the longest name of the pack and its widest rewards
  widest.eventsName = "SE_Name_Market";
  widest.rewards = "1011,480|1004,12|1001,300";
  widest.rangeID = kArea;
  widest.starNums = 3;
  ISceneEventVO beach;
  beach.eventsName = "SE_Name_Beach";
  beach.rewards = "1011,200|1004,5|1001,100";
  beach.rangeID = kArea;
  beach.starNums = 3;
  struct Case {
    const char* what;
    const ISceneEventVO* row;
    bool priced;
  } cases[] = {{"free, widest", &widest, false}, {"free, beach", &beach, false}, {"priced, widest", &widest, true},
               {"priced, beach", &beach, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    if (c.priced) Model().RecordFreeSceneEvent();
    entry->init(*c.row, list, 0, 0, 1);
    EXPECT_EQ(entry->btnVideo->gameObject().activeSelf(), c.priced);
    std::vector<Box> parts{box(entry->ImageIcon->gameObject()), box(entry->lbTitle->gameObject()),
                           box(entry->lbTime1->gameObject()), box(entry->lbTime2->gameObject()),
                           box(entry->btnStart->gameObject())};
    if (entry->btnVideo->gameObject().activeSelf()) parts.push_back(box(entry->btnVideo->gameObject()));
    int rewards = 0;
    for (const engine::Text* count : {entry->lbProsperNum.Get(), entry->lbMoneyNum.Get(), entry->lbCoinNum.Get()}) {
      const engine::GameObject& holder = count->transform().parent()->gameObject();
      if (!holder.activeSelf()) continue;
      ++rewards;
      const Box icon = box(holder.transform().Find("icon")->gameObject()), number = box(count->gameObject());
      EXPECT_GE(number.x0 - icon.x1, 3.0f) << number.name << " touches its icon";
      parts.push_back(join(icon, number));
    }
    EXPECT_EQ(rewards, 3);
    for (size_t i = 0; i < parts.size(); ++i)
      for (size_t j = i + 1; j < parts.size(); ++j)
        EXPECT_GE(gap(parts[i], parts[j]), 10.0f) << parts[i].name << " and " << parts[j].name << " touch or overlap";
  }
}

// Each whole-view panel of the scene event (the start notice, the sub-event screens, the buff tips) is a
// picture drawn at about the size it is shown at: a small panel stretched over a view steps its rim.
TEST_F(SceneEventViewsTest, EveryPanelOfTheEventsViewsIsDrawnAtTheSizeItIsShownAt) {
  for (const char* layout : {"Prefab/SceneEvent/SceneEventStartView", "Prefab/SceneEvent/SceneEventView",
                             "Prefab/SceneEvent/SceneSubEventView", "Prefab/SceneEvent/SceneSubEventView2",
                             "Prefab/SceneEvent/BuffTipsView"}) {
    SCOPED_TRACE(layout);
    engine::GameObject* view = engine::Layout::Instantiate(layout);
    ASSERT_NE(view, nullptr);
    int panels = 0;
    for (const engine::Image* img : view->GetComponentsInChildren<engine::Image>(true)) {
      const std::string file = std::string(YELVO_SOURCE_DIR) + "/data/Atlas/ui_sevent/" + img->sprite.name() + ".png";
      const engine::Rect shown = img->gameObject().rectTransform()->rect();
      if (shown.width < 300 || shown.height < 120 || !std::filesystem::exists(file)) continue;  // the panels only
      const auto drawn = engine::Texture2D::FromFile(file);
      ASSERT_NE(drawn, nullptr) << file;
      ++panels;
      SCOPED_TRACE(img->gameObject().name() + " " + img->sprite.name());
      EXPECT_LE(shown.width, drawn->width * 1.5f) << "stretched across";
      EXPECT_LE(shown.height, drawn->height * 1.5f) << "stretched down";
    }
    EXPECT_GT(panels, 0);
    engine::DestroyImmediate(view);
  }
}

TEST_F(SceneEventViewsTest, AHeldEventTakesNoStarsAndRebuildsNothing) {
  Begin();
  Items().ChangeItemNum(1002, 10);
  SceneEventViewLogic* list = OpenList();
  ASSERT_NE(list, nullptr);
  auto* entry = list->EventItem[0]->GetComponent<SceneEventItemLogic>();
  ASSERT_TRUE(StartEvent(1));  // held, say from the task panel
  Manager().InitSubEvent();
  const std::vector<int> ids = [] {
    std::vector<int> out;
    for (const auto& s : Model().CurSubEventVOList) out.push_back(s->SubEventId);
    return out;
  }();
  const int stars = Items().GetItemNum(1002);
  EXPECT_FALSE(entry->OpenEvent(3, SceneEventModel::kStars)) << "the start is refused";
  EXPECT_EQ(Items().GetItemNum(1002), stars) << "and nothing is paid";
  std::vector<int> after;
  for (const auto& s : Model().CurSubEventVOList) after.push_back(s->SubEventId);
  EXPECT_EQ(after, ids) << "the running event's sub-events stay";
  entry->init(Row(1), list, 0, 0, 1);
  EXPECT_FALSE(entry->btnStart->gameObject().activeSelf()) << "no start is offered while an event is held";
  EXPECT_FALSE(entry->btnVideo->gameObject().activeSelf());
}

TEST_F(SceneEventViewsTest, BuffTextsAndTips) {
  Begin();
  SceneEventViewLogic* list = OpenList();
  ASSERT_NE(list, nullptr);
  EXPECT_FALSE(list->btns->gameObject().activeSelf()) << "no buffs";
  list->buff_map = 10;
  list->buff_time = 3725;
  list->InitView();
  EXPECT_TRUE(list->btns->gameObject().activeSelf());
  EXPECT_EQ(list->lbBuffProsperity->text, "+10%");
  EXPECT_EQ(list->lbBuffTime->text, "-1h2m5s");
  list->OnClickCosplay();
  Frame(2);
  BuffTipsViewLogic* tip = list->BuffBubbleView.Get();
  ASSERT_NE(tip, nullptr);
  EXPECT_EQ(tip->lbBubbleTips_1_2->text, "0%");
  EXPECT_EQ(tip->lbBubbleTips_2_2->text, "10%");
  EXPECT_TRUE(tip->lbBubbleTips_2_1->gameObject().activeSelf());
  list->OnClickNpc();
  Frame(2);
  tip = list->BuffBubbleView.Get();
  ASSERT_NE(tip, nullptr);
  EXPECT_EQ(tip->lbBubbleTips_1_2->text, "3725s");
  EXPECT_FALSE(tip->lbBubbleTips_2_1->gameObject().activeSelf()) << "the time tip has one line";
}

TEST_F(SceneEventViewsTest, TheHomeIconShowsRingTimeOrFinishAndItsTapGoesOnTime) {
  Begin();
  ASSERT_TRUE(StartEvent(1, 600));
  Manager().InitSubEvent();
  Orv::ViewManager::Instance().ShowView<BigEventIconUIViewLogic>(nullptr, Orv::ViewManager::ViewLayer::NORMAL, false);
  BigEventIconUIViewLogic* icon = OpenView<BigEventIconUIViewLogic>();
  ASSERT_NE(icon, nullptr);
  icon->init();
  EXPECT_NEAR(icon->EventBtnProgressBar->fillAmount(), 600.0f / 3600, 1e-4);
  EXPECT_EQ(icon->TimeLab->text, "00:50:00");
  EXPECT_TRUE(icon->EventBtnIcon1->gameObject().activeSelf());
  EXPECT_EQ(BigEventIconUIViewLogic::LeftText(3 * 86400), "3 days");
  EXPECT_EQ(BigEventIconUIViewLogic::LeftText(172800), "48:00:00");
  // At exactly the end: the finished look, and the tap still opens the sub-event screen.
  engine::Clock::SetNowMillis((kNowSeconds + 3000) * 1000, false);
  icon->_UpdateBigEventUI();
  EXPECT_TRUE(icon->EventBtnIcon2->gameObject().activeSelf());
  EXPECT_TRUE(icon->FinishEffect->activeSelf());
  EXPECT_EQ(icon->TimeLab->text, LocalizedLang::GetUIValueByKey("SCENE_EVENT_FINISH"));
  icon->OnClickEventIconBtn();
  Frame(2);
  EXPECT_NE(OpenView<SceneSubEventView2Logic>(), nullptr);
  EXPECT_EQ(Model().userSceneEventVO.CurSceneEventRestID, kArea);
  // Later: the reward.
  engine::Clock::SetNowMillis((kNowSeconds + 3001) * 1000, false);
  icon->OnClickEventIconBtn();
  EXPECT_EQ(Model().userSceneEventVO.CurSceneEventRestID, -1);
  EXPECT_NE(OpenView<TaskView_openbox_nodeLogic>(), nullptr);
}

TEST_F(SceneEventViewsTest, TheSubEventScreenOrdersFinishesAndPreviews) {
  Begin();
  ASSERT_TRUE(StartEvent(1, 0, 50));
  Manager().InitSubEvent();
  ASSERT_EQ(Model().CurSubEventVOList.size(), 3u);
  const int pressed = Model().CurSubEventVOList[1]->SubEventId;
  auto data = std::make_shared<SceneSubEventView2Data>();
  data->subEventID = pressed;
  Orv::ViewManager::Instance().ShowView<SceneSubEventView2Logic>(data, Orv::ViewManager::ViewLayer::NORMAL, false);
  SceneSubEventView2Logic* screen = OpenView<SceneSubEventView2Logic>();
  ASSERT_NE(screen, nullptr);
  Frame(3);
  ASSERT_EQ(screen->SubEventVOList.size(), 3u);
  EXPECT_EQ(screen->SubEventVOList[0]->SubEventId, pressed) << "the pressed one first";
  EXPECT_GE(screen->SubEventVOList[1]->GetProsperity(), screen->SubEventVOList[2]->GetProsperity());
  EXPECT_EQ(screen->scrollView->ItemCount(), 5) << "a spacer at each end";
  // The preview's prosperity: 200 at 50 percent.
  const std::vector<ItemVO> preview = screen->PreviewRewards();
  ASSERT_FALSE(preview.empty());
  EXPECT_EQ(preview[0].num, 300);
  // Too little energy for the sweep (10) would change nothing; pick one that fits.
  Items().ChangeItemNum(1012, -Items().GetItemNum(1012) + 1);
  screen->selectSubEventIndex = 0;
  const int cost = screen->SubEventVOList[0]->SubEventVo->energy;
  if (cost > 1) {
    screen->OnClickSubEvent();
    EXPECT_EQ(Items().GetItemNum(1012), 1) << "not enough energy: nothing happens";
    EXPECT_EQ(Model().CurSubEventVOList.size(), 3u);
  }
  Items().ChangeItemNum(1012, 20);
  const int energy = Items().GetItemNum(1012);
  const int time = screen->SubEventVOList[0]->SubEventVo->time;
  const int gone = screen->SubEventVOList[0]->SubEventId;
  screen->OnClickSubEvent();
  EXPECT_EQ(Items().GetItemNum(1012), energy - cost);
  EXPECT_EQ(Model().userSceneEventVO.BuffTime, time);
  EXPECT_EQ(Model().CurSubEventVOList.size(), 3u) << "a replacement took its place";
  for (const auto& s : Model().CurSubEventVOList) EXPECT_NE(s->SubEventId, gone);
  // Past the end: the clock closes the screen into the reward box.
  engine::Clock::SetNowMillis((kNowSeconds + 3600) * 1000, false);
  screen->TimeUpdate(0, {});  // the one-second tick
  Frame(30);
  EXPECT_EQ(OpenView<SceneSubEventView2Logic>(), nullptr);
  EXPECT_NE(OpenView<TaskView_openbox_nodeLogic>(), nullptr);
  EXPECT_EQ(Model().userSceneEventVO.CurSceneEventRestID, -1);
}


// A finished sub-event shows as done for as long as the list waits for its replacement: its cell carries
// the done mark and the finish button takes no second press; the reloaded list has no done mark, and
// the selection is on a live sub-event, not on the finished one.
TEST_F(SceneEventViewsTest, AFinishedSubEventShowsAsDoneUntilTheListMovesOn) {
  SceneSubEventView2Logic* screen = OpenSubEventScreen<SceneSubEventView2Logic, SceneSubEventView2Data>(0);
  ASSERT_NE(screen, nullptr);
  Frame(30);  // the cells, the first selection and the button's short lock
  ASSERT_GE(screen->SubEventVOList.size(), 2u);
  Items().ChangeItemNum(1012, 100);
  const auto cells = [screen] {
    std::vector<SceneSubEventItem2Logic*> out;
    for (const auto& h : screen->scrollView->_items)
      if (engine::GameObject* item = h.Get())
        if (auto* cell = item->GetComponent<SceneSubEventItem2Logic>(); cell && !cell->data().isFristItem && !cell->data().isLastItem)
          out.push_back(cell);
    return out;
  };
  const auto marked = [](SceneSubEventItem2Logic& cell) {
    for (const engine::Image* image : cell.gameObject().GetComponentsInChildren<engine::Image>())
      if (image->sprite.name() == "ui_common_tick") return true;
    return false;
  };
  const std::shared_ptr<CookieSenceSubEvent> finished = screen->SubEventVOList[0];
  screen->OnClickSubEvent();
  ASSERT_GT(Model().GetSceneEventDownTime(), kNowSeconds) << "the event goes on";
  Frame(10);
  for (SceneSubEventItem2Logic* cell : cells()) {
    SCOPED_TRACE(cell->subEventId);
    EXPECT_EQ(marked(*cell), cell->subEventId == 0) << "only the finished one is marked done";
  }
  EXPECT_FALSE(screen->subItem_btnDone->interactable()) << "a finished sub-event is not finished twice";
  Frame(90);  // past the reload and the new selection
  ASSERT_FALSE(cells().empty());
  for (SceneSubEventItem2Logic* cell : cells()) EXPECT_FALSE(marked(*cell)) << "the reloaded list holds no done sub-event";
  const std::shared_ptr<CookieSenceSubEvent>& selected = screen->SubEventVOList[screen->selectSubEventIndex];
  EXPECT_NE(selected, finished);
  const auto& live = Model().CurSubEventVOList;
  EXPECT_NE(std::find(live.begin(), live.end(), selected), live.end()) << "the selection is a live sub-event";
}

// The finish button looks open only when it takes a press, and then the details beside it (cost,
// time) belong to the sub-event the press finishes, which is still to be done: right after a finish,
// through the reload and after the new selection, and after the player picks another cell.
TEST_F(SceneEventViewsTest, TheFinishButtonFinishesTheSubEventItsDetailsShow) {
  Begin();
  ASSERT_TRUE(StartEvent(1, 0, 0));
  Manager().InitSubEvent();
  ASSERT_FALSE(Model().CurSubEventVOList.empty());
  // Opened from a sub-event's bubble: that one comes first.
  auto data = std::make_shared<SceneSubEventView2Data>();
  data->subEventID = Model().CurSubEventVOList.back()->SubEventId;
  Orv::ViewManager::Instance().ShowView<SceneSubEventView2Logic>(data, Orv::ViewManager::ViewLayer::NORMAL, true);
  SceneSubEventView2Logic* screen = OpenView<SceneSubEventView2Logic>();
  ASSERT_NE(screen, nullptr);
  Frame(30);
  ASSERT_GE(screen->SubEventVOList.size(), 2u);
  Items().ChangeItemNum(1012, 100);
  std::vector<std::shared_ptr<CookieSenceSubEvent>> done;
  engine::Button* button = screen->subItem_btnDone.Get();
  ASSERT_NE(button, nullptr);
  const auto looksOpen = [button] {
    const engine::Image* face = button->gameObject().GetComponent<engine::Image>();
    return face && face->canvasRendererColor().a > 0.99f && face->canvasRendererColor().r > 0.99f;
  };
  // What a press now would finish: nothing while the button is locked.
  const auto pressTarget = [screen, button]() -> std::shared_ptr<CookieSenceSubEvent> {
    if (!button->IsInteractable()) return nullptr;
    const int at = screen->selectSubEventIndex;
    if (at < 0 || at >= static_cast<int>(screen->SubEventVOList.size())) return nullptr;
    return screen->SubEventVOList[at];
  };
  const auto checkFrames = [&](int frames) {
    for (int i = 0; i < frames; ++i) {
      Frame(1);
      SCOPED_TRACE("frame " + std::to_string(i));
      const std::shared_ptr<CookieSenceSubEvent> target = pressTarget();
      EXPECT_EQ(looksOpen(), target != nullptr) << "the button looks as open as it is";
      if (!target) continue;
      EXPECT_EQ(std::find(done.begin(), done.end(), target), done.end()) << "a press would finish a done sub-event";
      const auto& live = Model().CurSubEventVOList;
      EXPECT_NE(std::find(live.begin(), live.end(), target), live.end()) << "a press would finish no live sub-event";
      EXPECT_EQ(screen->subItem_heartNum->text, std::to_string(target->SubEventVo->energy)) << "the cost shown";
      EXPECT_EQ(screen->lbTimeNum->text, std::to_string(target->SubEventVo->time) + "s") << "the time shown";
    }
  };
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE("finish " + std::to_string(round));
    const std::shared_ptr<CookieSenceSubEvent> target = pressTarget();
    ASSERT_NE(target, nullptr) << "the button is open again after the reload";
    done.push_back(target);
    screen->OnClickSubEvent();
    ASSERT_GT(Model().GetSceneEventDownTime(), kNowSeconds) << "the event goes on";
    checkFrames(120);
  }
  // The player picks the last cell: the details follow it.
  screen->OnClickSelectSubEvent(static_cast<int>(screen->SubEventVOList.size()) - 1);
  checkFrames(30);
  EXPECT_EQ(pressTarget(), screen->SubEventVOList.back());
}

// The back key is the close button's, but not while the screen opens, animates or already closes; a
// layout that does not allow it leaves the key to others.
TEST_F(SceneEventViewsTest, TheSubEventScreensBackKeyWaitsUntilItCanClose) {
  SceneSubEventView2Logic* screen = OpenSubEventScreen<SceneSubEventView2Logic, SceneSubEventView2Data>(50);
  ASSERT_NE(screen, nullptr);
  Frame(3);
  EXPECT_TRUE(screen->isOpening) << "the first half second";
  screen->isBackPressed = false;
  EXPECT_FALSE(screen->OnBackPressed()) << "not allowed by the layout: not handled";
  screen->isBackPressed = true;
  const struct {
    const char* name;
    bool opening, animating, closes;
  } cases[] = {
      {"while opening", true, false, false},
      {"while an animation plays", false, true, false},
      {"once open", false, false, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    screen->isOpening = c.opening;
    screen->isPlayAnimation = c.animating;
    EXPECT_TRUE(screen->OnBackPressed()) << "the key is used";
    EXPECT_EQ(screen->isCloseing, c.closes);
  }
  screen->isPlayAnimation = false;
}

// The table form keeps the live list as the manager holds it, selects the position it was opened with,
// finishes without tallying the use, reloads the list with the replacement, and at the event's end opens
// the reward first and then closes.
TEST_F(SceneEventViewsTest, TheTableFormOfTheSubEventScreen) {
  Begin();
  ASSERT_TRUE(StartEvent(1, 0, 0));
  Manager().InitSubEvent();
  ASSERT_EQ(Model().CurSubEventVOList.size(), 3u);
  const std::vector<std::shared_ptr<CookieSenceSubEvent>> live = Model().CurSubEventVOList;
  auto data = std::make_shared<SceneSubEventViewData>();
  data->subEventIndex = 1;
  Orv::ViewManager::Instance().ShowView<SceneSubEventViewLogic>(data, Orv::ViewManager::ViewLayer::NORMAL, false);
  SceneSubEventViewLogic* screen = OpenView<SceneSubEventViewLogic>();
  ASSERT_NE(screen, nullptr);
  Frame(2);
  EXPECT_EQ(screen->SubEventVOList, live) << "the live list itself, not a sorted copy";
  EXPECT_EQ(screen->selectSubEventIndex, 1);
  EXPECT_EQ(Manager().curOpenSubEvent, live[1]);
  EXPECT_EQ(screen->lbTimeNum->text, std::to_string(live[1]->SubEventVo->time) + "s");
  EXPECT_EQ(screen->subItem_heartNum->text, std::to_string(live[1]->SubEventVo->energy));
  std::vector<SceneSubEventItemLogic*> cells = screen->tableView->getTableCellList<SceneSubEventItemLogic>();
  ASSERT_EQ(cells.size(), 5u) << "a spacer at each end";
  for (size_t i = 0; i < cells.size(); ++i) {
    SCOPED_TRACE(i);
    ASSERT_NE(cells[i], nullptr);
    EXPECT_EQ(cells[i]->subEventId, static_cast<int>(i) - 1);
    EXPECT_EQ(cells[i]->frame->gameObject().activeSelf(), i == 2) << "only the selected sub-event's frame";
    EXPECT_EQ(cells[i]->Icon->gameObject().activeSelf(), i > 0 && i < 4) << "spacers show no icon";
  }
  cells[3]->OnClickSelectSubEvent();
  EXPECT_EQ(screen->selectSubEventIndex, 2);
  cells[0]->OnClickSelectSubEvent();
  EXPECT_EQ(screen->selectSubEventIndex, 2) << "a spacer selects nothing";

  // Too little energy changes nothing; enough pays without a use tally and takes the seconds off.
  const int cost = live[2]->SubEventVo->energy, time = live[2]->SubEventVo->time;
  Items().ChangeItemNum(1012, -Items().GetItemNum(1012) + cost - 1);
  screen->OnClickSubEvent();
  EXPECT_EQ(Items().GetItemNum(1012), cost - 1);
  EXPECT_EQ(Model().CurSubEventVOList, live);
  Items().ChangeItemNum(1012, 1);
  const int used = Items().GetItemUsedMap(1012);
  screen->OnClickSubEvent();
  EXPECT_EQ(Items().GetItemNum(1012), 0);
  EXPECT_EQ(Items().GetItemUsedMap(1012), used) << "the table form keeps no use tally";
  EXPECT_EQ(Model().userSceneEventVO.BuffTime, time);
  EXPECT_EQ(screen->SubEventVOList.size(), 3u) << "the old list until the reload";
  Frame(80);  // 3.6 s and then 0.1 s
  EXPECT_EQ(screen->SubEventVOList, Model().CurSubEventVOList) << "reloaded with the replacement";
  EXPECT_EQ(screen->selectSubEventIndex, 0);
  for (const auto& s : screen->SubEventVOList) EXPECT_NE(s, live[2]);

  // A finish past the end opens the reward box at once and then closes the screen.
  Items().ChangeItemNum(1012, 50);
  engine::Clock::SetNowMillis((kNowSeconds + 3600) * 1000, false);
  screen->OnClickSubEvent();
  EXPECT_NE(OpenView<TaskView_openbox_nodeLogic>(), nullptr) << "the reward opens before the close";
  EXPECT_EQ(Model().userSceneEventVO.CurSceneEventRestID, -1);
  Frame(30);
  EXPECT_EQ(OpenView<SceneSubEventViewLogic>(), nullptr);
}

// The back key on either form of the sub-event screen, once open, is its close button's (the data pack's
// layouts allow it), instead of passing on to the home, whose back key asks the quit question.
TEST_F(SceneEventViewsTest, TheBackKeyClosesTheListFormAsItsCloseButton) {
  SceneSubEventView2Logic* list = OpenSubEventScreen<SceneSubEventView2Logic, SceneSubEventView2Data>(50);
  ASSERT_NE(list, nullptr);
  Frame(40);
  ASSERT_FALSE(list->isOpening);
  Orv::ViewManager::Instance().OnBackPressed();
  EXPECT_TRUE(list->isCloseing);
}

TEST_F(SceneEventViewsTest, TheBackKeyClosesTheTableFormAsItsCloseButton) {
  SceneSubEventViewLogic* table = OpenSubEventScreen<SceneSubEventViewLogic, SceneSubEventViewData>(0);
  ASSERT_NE(table, nullptr);
  Frame(40);
  ASSERT_EQ(Manager().curOpenSubEvent, Model().CurSubEventVOList[0]);
  Orv::ViewManager::Instance().OnBackPressed();
  EXPECT_EQ(Manager().curOpenSubEvent, nullptr) << "as its close button: the sub-event is back in the town";
  Frame(30);
  EXPECT_EQ(OpenView<SceneSubEventViewLogic>(), nullptr);
}

// Closing puts the selected sub-event back in the town.
TEST_F(SceneEventViewsTest, TheTableFormClosesTheSelectedSubEvent) {
  SceneSubEventViewLogic* screen = OpenSubEventScreen<SceneSubEventViewLogic, SceneSubEventViewData>(0);
  ASSERT_NE(screen, nullptr);
  Frame(2);
  EXPECT_EQ(Manager().curOpenSubEvent, Model().CurSubEventVOList[0]);
  screen->OnClickClose();
  EXPECT_EQ(Manager().curOpenSubEvent, nullptr);
  screen->OnClickClose();  // a second close does nothing more
  Frame(30);
  EXPECT_EQ(OpenView<SceneSubEventViewLogic>(), nullptr);
  EXPECT_EQ(Model().CurSubEventVOList.size(), 3u) << "closing finishes nothing";
}

// What the scene event's pop-ups show stands on their own panels: a piece outside the panel reads as a
// town object left undimmed by the pop-up's mask. And the energy a task costs is a picture of what it is
// (a battery on the disc), not a bare blue ball.
TEST_F(SceneEventViewsTest, TheStartNoticeKeepsItsIconOnItsPanelAndTheCostIsAPictureOfEnergy) {
  engine::GameObject* view = engine::Layout::Instantiate("Prefab/SceneEvent/SceneEventStartView");
  ASSERT_NE(view, nullptr);
  engine::Transform* panel = view->transform().Find("ContentNode/panel");
  ASSERT_NE(panel, nullptr);
  const engine::Rect inside = panel->gameObject().rectTransform()->rect();
  for (const engine::Image* img : view->GetComponentsInChildren<engine::Image>(true)) {
    if (&img->gameObject() == &panel->gameObject() || img->gameObject().name() == "GrayBg") continue;
    SCOPED_TRACE(img->gameObject().name());
    engine::Vector3 corners[4];
    img->gameObject().rectTransform()->GetWorldCorners(corners);
    for (const engine::Vector3& c : corners) {
      const engine::Vector3 at = panel->InverseTransformPoint(c);
      EXPECT_TRUE(at.x >= inside.xMin() && at.x <= inside.xMax() && at.y >= inside.yMin() && at.y <= inside.yMax())
          << "a corner at (" << at.x << ", " << at.y << ") stands off the panel";
    }
  }
  engine::DestroyImmediate(view);

  engine::GameObject* screen = engine::Layout::Instantiate("Prefab/SceneEvent/SceneSubEventView2");
  ASSERT_NE(screen, nullptr);
  const engine::Image* cost = nullptr;
  for (const engine::Image* img : screen->GetComponentsInChildren<engine::Image>(true))
    if (img->gameObject().name() == "subItem_heartIcon") cost = img;
  ASSERT_NE(cost, nullptr);
  const auto picture = engine::Texture2D::FromFile(std::string(YELVO_SOURCE_DIR) + "/data/Atlas/ui_common/" +
                                                   cost->sprite.name() + ".png");
  ASSERT_NE(picture, nullptr) << cost->sprite.name();
  const engine::Color32 middle = picture->GetPixel32(picture->width / 2, static_cast<int>(picture->height * 0.6f));
  const engine::Color32 disc = picture->GetPixel32(picture->width / 5, picture->height / 2);
  EXPECT_GT(std::abs(middle.r - disc.r) + std::abs(middle.g - disc.g) + std::abs(middle.b - disc.b), 120)
      << "the energy icon is a plain disc";
  engine::DestroyImmediate(screen);
}


// Every sub-event picture of the screen, in its cells and beside the finish button, is drawn at its own
// picture's size (times the cell's scale), whatever picture the layout's cell and details held before:
// the sweep's broom is the layouts' placeholder and must come out as large as a guest's or a nap's.
template <class Screen, class Cell>
void ExpectSubEventPicturesAtTheirOwnSize(Screen* screen) {
  ASSERT_NE(screen, nullptr);
  const auto nativeSize = [](const engine::Image& image) {
    const float ppu = image.pixelsPerUnit();
    return engine::Vector2{image.sprite.size().x / ppu, image.sprite.size().y / ppu};
  };
  int sweeps = 0, others = 0;
  for (Cell* cell : screen->gameObject().template GetComponentsInChildren<Cell>()) {
    const engine::Image* icon = cell->Icon.Get();
    if (!icon || !icon->gameObject().activeInHierarchy()) continue;  // the template and the end spacers
    SCOPED_TRACE(icon->sprite.name());
    ASSERT_TRUE(icon->sprite.IsKnown());
    (icon->sprite.name() == "ui_sevent_sub_sweep" ? sweeps : others)++;
    EXPECT_EQ(icon->rectTransform()->sizeDelta(), nativeSize(*icon));
    EXPECT_FLOAT_EQ(icon->transform().localScale().x, 0.5f);
  }
  EXPECT_GT(sweeps, 0) << "a sweep sub-event's cell is on the screen";
  EXPECT_GT(others, 0) << "another kind's cell is on the screen";
  const engine::Image* details = screen->subItem_icon.Get();
  ASSERT_NE(details, nullptr);
  EXPECT_EQ(details->sprite.name(), "ui_sevent_sub_sweep") << "the sweep is selected first";
  EXPECT_EQ(details->rectTransform()->sizeDelta(), nativeSize(*details));
}

TEST_F(SceneEventViewsTest, SubEventPicturesAreDrawnAtTheirOwnSize) {
  for (const std::string& file : engine::Files::ListFiles(std::string(YELVO_SOURCE_DIR) + "/data/Atlas/ui_sevent")) {
    std::string bytes;
    ASSERT_TRUE(engine::Files::ReadAllBytes(file, bytes)) << file;
    Write("Atlas/ui_sevent/" + file.substr(file.find_last_of('/') + 1), bytes);
  }
  const auto openWithASweepFirst = [this](auto open) {
    Begin();
    ASSERT_TRUE(StartEvent(1, 0, 0));
    Manager().InitSubEvent();
    ASSERT_GE(Model().CurSubEventVOList.size(), 2u);
    const ISceneSubEventVO* sweep = StaticDataManager::GetInstance().SenceSubEventMap.GetItem(4);
    ASSERT_NE(sweep, nullptr);
    ASSERT_EQ(sweep->icon, "ui_sevent_sub_sweep");
    // The others show a nap, with its picture (the table's own row has none).
    static ISceneSubEventVO nap;
    nap = *StaticDataManager::GetInstance().SenceSubEventMap.GetItem(6);
    nap.icon = "ui_sevent_sub_nap";
    for (const auto& sub : Model().CurSubEventVOList) {
      sub->cookbookVo = nullptr;
      sub->SubEventVo = &nap;
    }
    Model().CurSubEventVOList[0]->SubEventVo = sweep;
    open(Model().CurSubEventVOList[0]->SubEventId);
    Frame(30);
  };
  {
    openWithASweepFirst([](int id) {
      auto data = std::make_shared<SceneSubEventView2Data>();
      data->subEventID = id;
      Orv::ViewManager::Instance().ShowView<SceneSubEventView2Logic>(data, Orv::ViewManager::ViewLayer::NORMAL, false);
    });
    ExpectSubEventPicturesAtTheirOwnSize<SceneSubEventView2Logic, SceneSubEventItem2Logic>(OpenView<SceneSubEventView2Logic>());
  }
}

}  // namespace
}  // namespace yelvo::test
