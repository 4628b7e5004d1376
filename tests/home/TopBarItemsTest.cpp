// The top bar's items: each shows and hides with its clip as the newest request asks, packs from the
// right edge, the add icons follow the add-state, counters count up, stars fly out of the star counter,
// and the fly-target events hand out the bar's nodes.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "core/CallTrace.h"
#include "core/GameConst.h"
#include "home/ChangeCharacterInfoViewLogic.h"
#include "home/FlyTargetAnswer.h"
#include "home/PlayerPortrait.h"
#include "core/StaticDataManager.h"
#include "player/UserDataModel.h"
#include "tasks/album/IAlbumCharacterVO.h"
#include "home/GameSettingNewViewLogic.h"
#include "home/GameSingleSettingViewLogic.h"
#include "home/MainMenuCatalogViewLogic.h"
#include "home/StarObtainViewLogic.h"
#include "core/CustomEvent.h"
#include "core/Display.h"
#include "core/UserEventType.h"
#include "engine/anim/Animation.h"
#include "engine/render/SdlRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Outline.h"
#include "engine/ui/RectTransformUtility.h"
#include "home/HomeTest.h"
#include "home/TopUIViewLogic.h"
#include "player/ItemDataModel.h"
#include "support/SpritePixels.h"

namespace yelvo::test {
namespace {

using T = TopUIInfoType;

class TopBarItemsTest : public HomeTest {
 protected:
  void SetUp() override {
    HomeTest::SetUp();
    top = Orv::ViewManager::Instance().ShowView<TopUIViewLogic>(nullptr, Orv::ViewManager::ViewLayer::POP, false)
              ->GetComponent<TopUIViewLogic>();
    ASSERT_NE(top, nullptr);
  }
  static void Raise(UserEventType id, engine::EventData data = {}) {
    Orv::EventManager::Instance().DispatchEvent(id, std::move(data));
  }
  engine::Animation* ClipsOf(T item) const {
    engine::GameObject* node = top->NodeOf(item);
    return node ? node->transform().parent()->gameObject().GetComponent<engine::Animation>() : nullptr;
  }
  bool Playing(T item, const std::string& clip) const {
    engine::Animation* a = ClipsOf(item);
    return a && a->IsPlaying(clip);
  }
  bool Active(T item) const { return top->NodeOf(item) && top->NodeOf(item)->activeSelf(); }
  // The counter's text after the player's count of `item` became `count`.
  engine::Text* ShowCount(int item, int count, engine::Handle<engine::Text> TopUIViewLogic::*text) {
    Models().itemDataModel->itemMap[item] = ItemVO(item, count);
    Raise(UserEventType::ITEM_UPDATE, item);
    Step(2);
    return (top->*text).Get();
  }
  // The names of the bar's pictures and texts drawn now (enabled, not clear, not scaled away).
  std::vector<std::string> DrawnGraphics() const {
    std::vector<std::string> out;
    for (const engine::Graphic* g : top->gameObject().GetComponentsInChildren<engine::Graphic>()) {
      const engine::Vector3 scale = g->transform().lossyScale();
      if (g->enabled() && g->color.a > 0 && scale.x != 0 && scale.y != 0) out.push_back(g->gameObject().name());
    }
    return out;
  }
  TopUIViewLogic* top = nullptr;
};

TEST_F(TopBarItemsTest, ItemsShowAndHideWithTheirClipsAsTheNewestRequestAsks) {
  for (T item : TopUIViewLogic::AllGroupList) {
    SCOPED_TRACE(static_cast<int>(item));
    ASSERT_NE(top->NodeOf(item), nullptr);
    EXPECT_FALSE(Active(item)) << "everything starts hidden";
  }
  engine::GameObject& shop = engine::GameObject::Create("Shop");
  TopUIViewLogic::PushSub(TopViewSubCell(&shop, {T::BACK, T::TITLE, T::COIN}), false);
  EXPECT_FALSE(Active(T::COIN)) << "applied on the next frame";
  Step();
  EXPECT_TRUE(Active(T::COIN));
  EXPECT_TRUE(Playing(T::COIN, "TopUIView_begin_ani"));
  EXPECT_TRUE(Playing(T::BACK, "TopUIView_begin2_ani"));
  EXPECT_TRUE(Playing(T::TITLE, "TopUIView_begin3_ani"));
  EXPECT_FALSE(Active(T::STAR));

  engine::GameObject& alert = engine::GameObject::Create("Alert");
  TopUIViewLogic::PushSub(TopViewSubCell(&alert, {}), false);
  Step();
  EXPECT_TRUE(Playing(T::COIN, "TopUIView_over_ani"));
  EXPECT_TRUE(Playing(T::BACK, "TopUIView_back_over_ani"));
  EXPECT_TRUE(Active(T::COIN)) << "hiding leaves the node to its clip";
  EXPECT_FALSE(top->m_AllSubVisible[T::COIN]);

  TopUIViewLogic::PopSub(&alert);
  Step();
  EXPECT_TRUE(Playing(T::COIN, "TopUIView_begin_ani")) << "the shop's request is in front again";
}

// A screen that takes the bar from the home (an event's screen: its back arrow and title, the counters it
// shares) and gives it back: no frame shows the items of both, the leaving avatar or star counter shrinking
// beside the arriving back arrow and title; the items both ask for stay as they are.
TEST_F(TopBarItemsTest, NoFrameShowsTheItemsOfTheHomeAndOfTheScreenTakingTheBarTogether) {
  const std::vector<T> screenItems = {T::BACK, T::TITLE, T::COIN, T::MONEY};
  engine::GameObject& home = engine::GameObject::Create("Home");
  engine::GameObject& screen = engine::GameObject::Create("EventScreen");
  TopUIViewLogic::PushSub(TopViewSubCell(&home, TopUIViewLogic::AllSubList), false);
  Step(30);
  const auto only = [](const std::vector<T>& of, const std::vector<T>& notIn) {
    std::vector<T> out;
    for (T t : of)
      if (std::find(notIn.begin(), notIn.end(), t) == notIn.end()) out.push_back(t);
    return out;
  };
  const auto drawn = [this](T item) {
    const engine::GameObject* node = top->NodeOf(item);
    // Its clips scale the item's holder: shown from a twentieth of its size.
    return node && node->activeInHierarchy() && node->transform().parent()->localScale().x > 0.05f;
  };
  struct Case {
    const char* name;
    std::function<void()> change;
    std::vector<T> leaving, arriving;
  } cases[] = {
      {"the screen opens", [&] { TopUIViewLogic::PushSub(TopViewSubCell(&screen, screenItems), false); },
       only(TopUIViewLogic::AllSubList, screenItems), only(screenItems, TopUIViewLogic::AllSubList)},
      {"the screen closes", [&] { TopUIViewLogic::PopSub(&screen); },
       only(screenItems, TopUIViewLogic::AllSubList), only(TopUIViewLogic::AllSubList, screenItems)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.change();
    std::string mixed;
    for (int frame = 1; frame <= 40 && mixed.empty(); ++frame) {
      Step(1, 1.0f / 60);
      for (T going : c.leaving)
        for (T coming : c.arriving)
          if (mixed.empty() && drawn(going) && drawn(coming))
            mixed = "frame " + std::to_string(frame) + ": item " + std::to_string(static_cast<int>(going)) +
                    " leaving beside item " + std::to_string(static_cast<int>(coming)) + " arriving";
    }
    EXPECT_EQ(mixed, "");
    for (T coming : c.arriving) EXPECT_TRUE(drawn(coming)) << "item " << static_cast<int>(coming) << " in at the end";
    for (T going : c.leaving) EXPECT_FALSE(drawn(going)) << "item " << static_cast<int>(going) << " gone at the end";
  }
}

// A window that keeps only some of the home's counters (the garden, a gift offer: coins and gems): the kept
// ones take their new places at once, so no frame shows them there beside the home's leaving items (the
// star counter alone on the left, the menu still on the right). A request that keeps its counters where they
// stand lets the leaving ones shrink with their clips.
TEST_F(TopBarItemsTest, CountersThatMoveNeverStandBesideTheItemsLeaving) {
  engine::GameObject& home = engine::GameObject::Create("Home");
  TopUIViewLogic::PushSub(TopViewSubCell(&home, TopUIViewLogic::AllSubList), false);
  Step(30);
  const auto drawn = [this](T item) {
    // The menu's holder lies in the settings button's: its scale within the bar tells.
    const engine::GameObject* node = top->NodeOf(item);
    if (!node || !node->activeInHierarchy()) return false;
    float scale = 1;
    for (const engine::Transform* t = &node->transform(); t && t != &top->transform(); t = t->parent())
      scale *= t->localScale().x;
    return scale > 0.05f;
  };
  const auto xOf = [this](T item) { return top->GetPosBySubView(item)->localPosition().x; };
  struct Case {
    const char* name;
    std::vector<T> items, leaving;
    bool clips;  // the leaving items play their hide clips
  } cases[] = {
      {"coins and gems, moved right", {T::COIN, T::MONEY}, {T::SETTING, T::MENU, T::STAR, T::HEAD_PORTRAIT}, false},
      {"all but the portrait, none moved", {T::SETTING, T::COIN, T::MONEY, T::STAR},
       {T::HEAD_PORTRAIT}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine::GameObject& window = engine::GameObject::Create("Window");
    const float coinsAtHome = xOf(T::COIN);
    TopUIViewLogic::PushSub(TopViewSubCell(&window, c.items), false);
    std::string mixed;
    for (int frame = 1; frame <= 40 && mixed.empty(); ++frame) {
      Step(1, 1.0f / 60);
      if (xOf(T::COIN) == coinsAtHome) continue;
      for (T going : c.leaving)
        if (mixed.empty() && drawn(going))
          mixed = "frame " + std::to_string(frame) + ": item " + std::to_string(static_cast<int>(going)) +
                  " leaving beside the moved coins";
    }
    EXPECT_EQ(mixed, "");
    if (c.clips) {
      for (T going : c.leaving) EXPECT_TRUE(Playing(going, "TopUIView_over_ani") || !drawn(going));
    }
    for (T going : c.leaving) EXPECT_FALSE(drawn(going)) << "item " << static_cast<int>(going) << " gone at the end";
    for (T kept : c.items) EXPECT_TRUE(drawn(kept)) << "item " << static_cast<int>(kept) << " in at the end";
    TopUIViewLogic::PopSub(&window);
    Step(30);
  }
}

// A view that asks for nothing (the quit question, settings, a story) sees no bar over it: once the items'
// clips have run, nothing of the bar is drawn, the menu button neither (it goes with the settings button).
TEST_F(TopBarItemsTest, AnEmptyRequestLeavesNothingOfTheBarInSight) {
  engine::GameObject& home = engine::GameObject::Create("Home");
  TopUIViewLogic::PushSub(TopViewSubCell(&home, TopUIViewLogic::AllSubList), false);
  Step(20);
  engine::GameObject& alert = engine::GameObject::Create("Alert");
  TopUIViewLogic::PushSub(TopViewSubCell(&alert, {}), false);
  Step(20);
  for (const std::string& name : DrawnGraphics())
    ADD_FAILURE() << name << " is still drawn over a view that asked for an empty bar";
  TopUIViewLogic::PopSub(&alert);
  TopUIViewLogic::PopSub(&home);
}

// The bar's undrawn plate takes the taps between its items over the town, so the town is not tapped
// through the gaps; over a full screen (a level, the dress-up screen) the screen's own buttons beside the
// items take them, and with no item showing nothing is shielded.
TEST_F(TopBarItemsTest, ThePlateTakesTheTapsBetweenTheItemsOverTheTownOnly) {
  const engine::Graphic* plate = top->gameObject().Find("Bar")->GetComponent<engine::Graphic>();
  ASSERT_NE(plate, nullptr);
  const struct {
    std::vector<T> items;
    bool fullScreen;
    bool shields;
  } cases[] = {{TopUIViewLogic::AllSubList, false, true}, {{T::COIN}, true, false}, {{}, false, false}, {{T::MONEY}, false, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.items.size() << " items, full screen " << c.fullScreen);
    engine::GameObject& screen = engine::GameObject::Create("Screen");
    Orv::BaseViewLogic& view = screen.AddComponent<Orv::BaseViewLogic>();
    view.isFullScene = c.fullScreen;
    Orv::ViewManager::Instance().PushViewLogic(&view);
    TopUIViewLogic::PushSub(TopViewSubCell(&screen, c.items), false);
    Step();
    EXPECT_EQ(plate->raycastTarget, c.shields);
    TopUIViewLogic::PopSub(&screen);
    Orv::ViewManager::Instance().PopViewLogic(&view);
    engine::DestroyImmediate(&screen);
    Step();
  }
}

// The plate follows the screens opened and closed over the bar while its own items stay as they are: a
// full screen without a request of its own ends the shielding, a window does not, and the town's
// shielding is back once it closes.
TEST_F(TopBarItemsTest, ThePlateFollowsTheScreensOpenedOverTheBar) {
  const engine::Graphic* plate = top->gameObject().Find("Bar")->GetComponent<engine::Graphic>();
  ASSERT_NE(plate, nullptr);
  engine::GameObject& home = engine::GameObject::Create("Home");
  TopUIViewLogic::PushSub(TopViewSubCell(&home, TopUIViewLogic::AllSubList), false);
  Step();
  ASSERT_TRUE(plate->raycastTarget) << "over the town";
  const struct {
    bool fullScreen;
    bool shields;
  } cases[] = {{true, false}, {false, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "full screen " << c.fullScreen);
    engine::GameObject& screen = engine::GameObject::Create("Screen");
    Orv::BaseViewLogic& view = screen.AddComponent<Orv::BaseViewLogic>();
    view.isFullScene = c.fullScreen;
    Orv::ViewManager::Instance().PushViewLogic(&view);
    Step();
    EXPECT_EQ(plate->raycastTarget, c.shields) << "opened";
    Orv::ViewManager::Instance().PopViewLogic(&view);
    engine::DestroyImmediate(&screen);
    Step();
    EXPECT_TRUE(plate->raycastTarget) << "closed";
  }
  TopUIViewLogic::PopSub(&home);
}

// The menu button opens the home screen's menu: it shows beside the settings button, with the home
// screen's request only, and is gone (drawn nowhere, so it takes no tap) over a pop-up, a story, a screen
// with counters of its own, and before any request (a first arrival straight into a story).
TEST_F(TopBarItemsTest, TheMenuButtonShowsWithTheHomeScreensSettingsButtonOnly) {
  const auto menuDrawn = [this] {
    for (const std::string& name : DrawnGraphics())
      if (name == "MenuNode") return true;
    return false;
  };
  Step(20);
  EXPECT_FALSE(menuDrawn()) << "before any request";
  Raise(UserEventType::START_STORY);
  Step(20);
  EXPECT_FALSE(menuDrawn()) << "a story before the home screen's first request";
  Raise(UserEventType::END_STORY);

  engine::GameObject& home = engine::GameObject::Create("Home");
  TopUIViewLogic::PushSub(TopViewSubCell(&home, TopUIViewLogic::AllSubList), false);
  Step(20);
  ASSERT_TRUE(menuDrawn()) << "the home screen";
  const engine::Transform& bar = *top->anchors.BasePos->parent();
  const float settingsX = bar.InverseTransformPoint(top->GetPosBySubView(T::SETTING)->position()).x;
  const float menuX = bar.InverseTransformPoint(top->GetPosBySubView(T::MENU)->position()).x;
  EXPECT_FLOAT_EQ(menuX - settingsX, top->GetPosBySubView(T::SETTING)->rect().width)
      << "the menu stands one place right of the settings button";

  struct Case {
    const char* name;
    std::vector<T> items;  // empty: a story over the home screen
    bool story;
  } cases[] = {{"the quit question", {}, false},
               {"the shop", {T::BACK, T::TITLE, T::COIN, T::MONEY}, false},
               {"the task panel", {T::BACK, T::COIN, T::MONEY, T::STAR}, false},
               {"the mail", {T::COIN, T::MONEY, T::STAR}, false},
               {"a story", {}, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine::GameObject& view = engine::GameObject::Create(c.name);
    if (c.story)
      Raise(UserEventType::START_STORY);
    else
      TopUIViewLogic::PushSub(TopViewSubCell(&view, c.items), false);
    Step(20);
    EXPECT_FALSE(menuDrawn());
    if (c.story)
      Raise(UserEventType::END_STORY);
    else
      TopUIViewLogic::PopSub(&view);
    Step(20);
    EXPECT_TRUE(menuDrawn()) << "back on the home screen";
  }
  TopUIViewLogic::PopSub(&home);
}

// The town moves under the bar (guests walk up to the top of the screen): each counter's and button's
// backing is opaque, so no guest, bubble or building shows through the coin pill, the gear or the menu.
TEST_F(TopBarItemsTest, TheTownDoesNotShowThroughTheBarsBackings) {
  for (const char* path : {"Bar/SetNodePos/SetNode", "Bar/SetNodePos/MenuNodePos/MenuNode", "Bar/GoldNodePos/GoldNode",
                           "Bar/MoneyNodePos/MoneyNode", "Bar/StarNodePos/StarNode",
                           "Bar/CollectionNodePos/CollectionNode", "Bar/ChallengeTicketNodePos/ChallengeNode"}) {
    SCOPED_TRACE(path);
    engine::GameObject* node = top->gameObject().Find(path);
    ASSERT_NE(node, nullptr);
    const engine::Graphic* backing = node->GetComponent<engine::Graphic>();
    ASSERT_NE(backing, nullptr);
    EXPECT_FLOAT_EQ(backing->color.a, 1.0f);
  }
}

TEST_F(TopBarItemsTest, HideAllDeactivatesAtOnceAndHideSubOnlyPlaysTheClips) {
  engine::GameObject& home = engine::GameObject::Create("Home");
  TopUIViewLogic::PushSub(TopViewSubCell(&home, TopUIViewLogic::AllSubList), false);
  Step(5);
  Raise(UserEventType::TOP_HIDE_SUB_UPDATE, engine::EventData::List{static_cast<int>(T::COIN), static_cast<int>(T::MENU)});
  EXPECT_TRUE(Playing(T::COIN, "TopUIView_over_ani"));
  EXPECT_FALSE(top->m_AllSubVisible[T::COIN]);
  EXPECT_FALSE(top->m_AllSubVisible.contains(T::MENU)) << "the menu is not the bar's to hide";
  EXPECT_EQ(top->CurrentList(), TopUIViewLogic::AllSubList) << "the requests stay";
  Raise(UserEventType::TOP_HIDE_ALL_SUB_UPDATE);
  for (T item : TopUIViewLogic::AllGroupList) EXPECT_FALSE(Active(item));
}

TEST_F(TopBarItemsTest, TheCountersPackFromTheRightEdgeOfTheBar) {
  engine::GameObject& home = engine::GameObject::Create("Home");
  TopUIViewLogic::PushSub(TopViewSubCell(&home, TopUIViewLogic::AllSubList), false);
  Step(5);  // the show clips have run (the menu stands at its place once the settings button is whole)
  const float base = top->anchors.BasePos->rect().width;
  // The counters' places are wider than their buttons (coin 156, gems 124, stars 118), so neighbours keep
  // a clear gap; the menu button (the layout shows it) keeps the bar's right end outside the packing base,
  // and the row must end short of the portrait.
  const auto width = [](T item) -> float {
    switch (item) {
      case T::SETTING: return 62;
      case T::COIN: return 162;
      case T::STAR: return 124;
      default: return 130;
    }
  };
  const std::vector<T> row = TopUIViewLogic::AllSubList;
  float leftmost = base, rightmost = -base;
  for (const auto& [item, x] : TopUIViewLogic::PackPositions(row, base, +width)) {
    SCOPED_TRACE(static_cast<int>(item));
    EXPECT_FLOAT_EQ(top->GetPosBySubView(item)->rect().width, width(item)) << "the layout's anchor widths";
    EXPECT_FLOAT_EQ(top->GetPosBySubView(item)->localPosition().x, x);
    EXPECT_GE(width(item) - top->GetSubView(item)->rect().width, 4.0f) << "room on both sides";
    leftmost = std::min(leftmost, x - width(item) / 2);
    rightmost = std::max(rightmost, x + width(item) / 2);
  }
  engine::RectTransform* menu = top->GetPosBySubView(T::MENU);
  ASSERT_NE(menu, nullptr);
  EXPECT_TRUE(top->NodeOf(T::MENU)->activeInHierarchy()) << "the layout shows the menu";
  const engine::Transform& bar = *top->anchors.BasePos->parent();
  const float menuX = bar.InverseTransformPoint(menu->position()).x;
  EXPECT_LE(rightmost, menuX - menu->rect().width / 2 + 0.01f) << "the counters stop short of the menu";
  engine::RectTransform* portrait = top->GetPosBySubView(T::HEAD_PORTRAIT);
  ASSERT_NE(portrait, nullptr);
  EXPECT_GE(leftmost, portrait->localPosition().x + portrait->rect().width / 2) << "the row ends short of the portrait";
}

// The title's box lies between the back button and the leftmost counter shown; a bar with room keeps
// the layout's box (the dining car's "Ice cream" ran into the gem counter).
TEST_F(TopBarItemsTest, TheTitleKeepsClearOfTheCounters) {
  struct Case {
    const char* name;
    std::vector<T> items;
    float letterGap;  // between the title's letters and the first counter's pill
  } cases[] = {{"coins", {T::BACK, T::TITLE, T::COIN}, 12},
               {"coins and gems", {T::BACK, T::TITLE, T::COIN, T::MONEY}, 12},
               {"coins, gems and stars (a narrow room)", {T::BACK, T::TITLE, T::COIN, T::MONEY, T::STAR}, 6}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine::GameObject& view = engine::GameObject::Create(c.name);
    TopUIViewLogic::PushSub(TopViewSubCell(&view, c.items), false);
    Raise(UserEventType::TOP_NAME_SUB_UPDATE, "Ice cream");
    Step(4);
    const std::vector<T>& shown = c.items;  // the menu goes with the settings button, not shown here
    float countersLeft = top->anchors.BasePos->rect().width / 2;
    for (T item : shown) {
      if (item == T::BACK || item == T::TITLE) continue;
      engine::RectTransform* a = top->GetPosBySubView(item);
      countersLeft = std::min(countersLeft, a->localPosition().x - a->rect().width / 2);
    }
    engine::RectTransform* title = top->anchors.TextTitlePos.Get();
    engine::RectTransform* back = top->anchors.BackNodePos.Get();
    const float left = title->localPosition().x - title->rect().width / 2;
    const float right = title->localPosition().x + title->rect().width / 2;
    EXPECT_LE(right, countersLeft) << "the title runs into the counters";
    // Its letters (centred in the box) keep a clear gap from the first counter's pill.
    const float lettersRight = title->localPosition().x + top->nodes.textTitle->GetLayout().width / 2;
    EXPECT_GE(countersLeft - lettersRight, c.letterGap) << "the title's letters butt against the counters";
    EXPECT_GE(left, back->localPosition().x + back->rect().width / 2) << "the title runs under the back button";
    EXPECT_LE(top->nodes.textTitle->gameObject().rectTransform()->rect().width, title->rect().width);
    if (c.items.size() == 3) {
      EXPECT_FLOAT_EQ(title->rect().width, TopUIViewLogic::kTitleWidth) << "room enough";
    }
    TopUIViewLogic::PopSub(&view);
  }
}

TEST_F(TopBarItemsTest, TheAddIconsFollowTheNewestAddState) {
  engine::GameObject& shop = engine::GameObject::Create("Shop");
  TopUIViewLogic::PushSub(TopViewSubCell(&shop, {T::COIN, T::MONEY, T::CHALLENGETICKE}), false);
  engine::EventData::List state{engine::EventData::List{static_cast<int>(T::COIN), 1},
                                engine::EventData::List{static_cast<int>(T::MONEY), 0}};
  Raise(UserEventType::TOP_ADD_SUB_UPDATE, state);
  Step();
  EXPECT_TRUE(top->extras.AddIconCoin->activeSelf());
  EXPECT_FALSE(top->extras.AddIconMoney->activeSelf());
  EXPECT_FALSE(top->nodes.MoneyNode->enabled());
  EXPECT_TRUE(top->nodes.GoldNode->enabled());
  EXPECT_TRUE(top->extras.AddIconChallenge->activeSelf()) << "an item without a value keeps its state";
}

// An item update refreshes the matching counter only; other ids change nothing.
TEST_F(TopBarItemsTest, AnItemUpdateRefreshesOnlyItsOwnCounter) {
  ItemDataModel& items = *Models().itemDataModel;
  top->GoldText->set_text("old");
  top->StarText->set_text("old");
  top->MoneyText->set_text("old");
  Raise(UserEventType::ITEM_UPDATE, 1002);
  EXPECT_EQ(top->StarText->text, ItemVO::GetItemFormat(items.GetItemNum(1002)));
  EXPECT_EQ(top->GoldText->text, "old");
  EXPECT_EQ(top->MoneyText->text, "old");
  Raise(UserEventType::ITEM_UPDATE, 4242);
  EXPECT_EQ(top->GoldText->text, "old") << "other ids are ignored";
  Raise(UserEventType::ITEM_UPDATE, 1001);
  EXPECT_EQ(top->GoldText->text, ItemVO::GetItemFormat(items.GetItemNum(1001)));
  EXPECT_EQ(top->MoneyText->text, "old");
}

// A story puts the bar's own empty request in front and takes it out again, without add-state or title.
TEST_F(TopBarItemsTest, AStoryRequestCarriesNoAddStateOrTitle) {
  engine::GameObject& shop = engine::GameObject::Create("Shop");
  TopUIViewLogic::PushSub(TopViewSubCell(&shop, {T::COIN}), false);
  Raise(UserEventType::TOP_NAME_SUB_UPDATE, "Shop");
  Raise(UserEventType::START_STORY);
  EXPECT_TRUE(top->CurrentList().empty());
  EXPECT_EQ(top->m_AddStateList.size(), 1u);
  EXPECT_EQ(top->CurrentTitle(), "Shop");
  Raise(UserEventType::END_STORY);
  EXPECT_EQ(top->CurrentList(), std::vector<T>{T::COIN});
  EXPECT_EQ(top->m_AllTitleList.size(), 1u);
}

// The screens that name themselves in the bar are light where the title stands (the pizza shop's cream
// panel, the ice cream van's pink): the title's own ink reads on them without its rim.
TEST_F(TopBarItemsTest, TheTitleReadsOnTheLightScreensItNames) {
  const engine::Text& text = *top->nodes.textTitle.Get();
  for (const char* sprite : {"ui_takeaway_panel", "ui_dining_car_screen_bg"}) {
    SCOPED_TRACE(sprite);
    EXPECT_GE(ContrastRatio(text.color, SpriteMeanColour(sprite)), 4.5f);
  }
}

// Drawn over a screen's ground, the title's rim leaves the counters of its letters open: the ground
// that shows inside the bowls of "P" and "a" and the eyes of "e" without the rim still shows with it, a
// sixth of it at least (a rim too wide for the letters fills them in).
TEST_F(TopBarItemsTest, TheTitlesRimLeavesItsLettersOpen) {
  auto renderer = engine::SdlRenderer::Offscreen(640, 1136);
  ASSERT_NE(renderer, nullptr);
  // A plain green ground under the bar, where an event's screen lies.
  engine::GameObject& ground = engine::GameObject::Create("Ground", &top->transform(), true);
  ground.SetAsFirstSibling();
  engine::RectTransform& groundRect = *ground.rectTransform();
  groundRect.set_anchorMin({0, 0});
  groundRect.set_anchorMax({1, 1});
  groundRect.set_sizeDelta({0, 0});
  ground.AddComponent<engine::Image>().color = engine::Color{40 / 255.0f, 200 / 255.0f, 40 / 255.0f, 1};
  engine::Text& text = *top->nodes.textTitle.Get();
  auto* rim = text.gameObject().GetComponent<engine::Outline>();
  ASSERT_NE(rim, nullptr) << "the title has a rim";
  // The ground pixels in the title's box, the box's edge at the frame's pixels.
  auto groundIn = [&](std::vector<char>& mask, int& w, int& h) {
    engine::Canvas::ForceUpdateCanvases();
    renderer->RenderFrame();
    std::shared_ptr<engine::Texture2D> frame = renderer->CaptureFrame();
    ASSERT_NE(frame, nullptr);
    engine::Vector3 k[4];
    text.rectTransform()->GetWorldCorners(k);
    engine::Canvas* canvas = text.gameObject().GetComponentInParent<engine::Canvas>();
    engine::Camera* cam = canvas ? canvas->rootCanvas()->worldCamera.Get() : nullptr;
    const engine::Vector2 lo = engine::RectTransformUtility::WorldToScreenPoint(cam, k[0]);
    const engine::Vector2 hi = engine::RectTransformUtility::WorldToScreenPoint(cam, k[2]);
    const int x0 = static_cast<int>(lo.x), y0 = static_cast<int>(lo.y);
    w = static_cast<int>(hi.x) - x0;
    h = static_cast<int>(hi.y) - y0;
    ASSERT_GT(w, 20);
    ASSERT_GT(h, 20);
    mask.assign(static_cast<size_t>(w * h), 0);
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        const engine::Color32 c = frame->GetPixel32(x0 + x, y0 + y);
        mask[static_cast<size_t>(y * w + x)] = c.g - std::max(c.r, c.b) > 60;
      }
  };
  // The ground regions the box's edge does not reach through ground.
  auto enclosed = [](std::vector<char> mask, int w, int h) {
    std::vector<std::vector<int>> regions;
    auto fill = [&](int sx, int sy) {
      std::vector<int> region;
      std::vector<std::pair<int, int>> todo = {{sx, sy}};
      while (!todo.empty()) {
        auto [x, y] = todo.back();
        todo.pop_back();
        if (x < 0 || y < 0 || x >= w || y >= h || !mask[static_cast<size_t>(y * w + x)]) continue;
        mask[static_cast<size_t>(y * w + x)] = 0;
        region.push_back(y * w + x);
        todo.insert(todo.end(), {{x + 1, y}, {x - 1, y}, {x, y + 1}, {x, y - 1}});
      }
      return region;
    };
    for (int x = 0; x < w; ++x) fill(x, 0), fill(x, h - 1);
    for (int y = 0; y < h; ++y) fill(0, y), fill(w - 1, y);
    for (int i = 0; i < w * h; ++i)
      if (std::vector<int> r = fill(i % w, i / w); r.size() >= 4) regions.push_back(std::move(r));  // not a speck
    return regions;
  };
  struct Case {
    const char* title;
    size_t counters;
  } cases[] = {{"Pizza", 2}, {"Ice cream", 3}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.title);
    engine::GameObject& view = engine::GameObject::Create(c.title);
    TopUIViewLogic::PushSub(TopViewSubCell(&view, {T::BACK, T::TITLE, T::COIN, T::MONEY}), false);
    Raise(UserEventType::TOP_NAME_SUB_UPDATE, c.title);
    Step(30);
    std::vector<char> bare, rimmed;
    int w = 0, h = 0;
    rim->set_enabled(false);
    groundIn(bare, w, h);
    rim->set_enabled(true);
    groundIn(rimmed, w, h);
    const std::vector<std::vector<int>> counters = enclosed(bare, w, h);
    ASSERT_EQ(counters.size(), c.counters) << "the letters' counters, drawn without the rim";
    for (const std::vector<int>& counter : counters) {
      const auto open = std::count_if(counter.begin(), counter.end(), [&](int i) { return rimmed[static_cast<size_t>(i)]; });
      EXPECT_TRUE(open >= 4 && open * 6 >= static_cast<long>(counter.size()))
          << "a counter of " << counter.size() << " pixels keeps " << open << " of ground with the rim";
    }
    TopUIViewLogic::PopSub(&view);
  }
  renderer.reset();
}

TEST_F(TopBarItemsTest, TheTitleIsTheNewestRequestsOwn) {
  engine::GameObject& shop = engine::GameObject::Create("Shop");
  engine::GameObject& car = engine::GameObject::Create("Car");
  TopUIViewLogic::PushSub(TopViewSubCell(&shop, {T::TITLE}), false);
  Raise(UserEventType::TOP_NAME_SUB_UPDATE, "Shop");
  TopUIViewLogic::PushSub(TopViewSubCell(&car, {T::TITLE}), false);
  EXPECT_EQ(top->nodes.textTitle->text, "") << "a push shows its own empty title";
  Raise(UserEventType::TOP_NAME_SUB_UPDATE, "Dining car");
  EXPECT_EQ(top->nodes.textTitle->text, "Dining car");
  TopUIViewLogic::PopSub(&car);
  EXPECT_EQ(top->nodes.textTitle->text, "Shop");
}

TEST_F(TopBarItemsTest, CoinsCountUpThenShowTheRealCount) {
  ItemDataModel& items = *Models().itemDataModel;
  items.itemMap[1001] = ItemVO(1001, 250000);
  top->PlayCoinAddedAnim(-5, 200, 1.0f);
  Step(5, 0.1f);
  const int mid = std::stoi(top->GoldText->text);
  EXPECT_GT(mid, 0);
  EXPECT_LT(mid, 200);
  Step(10, 0.1f);
  EXPECT_FALSE(top->mIsPlayCoinAnim);
  EXPECT_EQ(top->GoldText->text, "250K");
  top->PlayMoneyAddedAnim(10, 20, 0.2f);
  Step(1, 0.05f);
  EXPECT_EQ(top->MoneyText->text, "10");
}

// A reward that flies to the bar rolls its counter up from the total before it; when the payer already
// told the bar (the pizza's delivery pays with notice, the bar shows the new total at once), the roll
// starts where the counter stands and never takes the counter back down. A counter still showing the
// old total rolls from it as before.
TEST_F(TopBarItemsTest, ACountUpNeverTakesTheCounterBelowWhatItShows) {
  struct Case {
    const char* name;
    int item;
    bool paidWithNotice;  // the bar heard of the payment before the flight rolls it
    int lowest;           // the least the counter may read while rolling
  } cases[] = {{"coins paid with notice", 1001, true, 1055},
               {"coins paid quietly", 1001, false, 1045},
               {"gems paid with notice", 1004, true, 1055},
               {"gems paid quietly", 1004, false, 1045}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const bool coin = c.item == 1001;
    engine::Text* text = ShowCount(c.item, 1045, coin ? &TopUIViewLogic::GoldText : &TopUIViewLogic::MoneyText);
    ASSERT_EQ(text->text, "1045");
    Models().itemDataModel->itemMap[c.item] = ItemVO(c.item, 1055);
    if (c.paidWithNotice) {
      Raise(UserEventType::ITEM_UPDATE, c.item);
      Step(1);
      ASSERT_EQ(text->text, "1055");
    }
    if (coin)
      top->PlayCoinAddedAnim(1045, 1055, 1.0f);
    else
      top->PlayMoneyAddedAnim(1045, 1055, 1.0f, 0);
    int last = c.lowest, least = 1055;
    for (int i = 0; i < 12; ++i) {
      Step(1, 0.1f);
      const int now = std::stoi(text->text);
      EXPECT_GE(now, last) << "the counter goes down at step " << i;
      last = now;
      least = std::min(least, now);
    }
    EXPECT_EQ(least, c.lowest);
    EXPECT_EQ(text->text, "1055");
  }
}

// A counter shows its whole count on one line inside its own box, up to the largest count shown as a
// plain number (99999 coins or stars; above it they read in thousands with "K"), and a gem count (always a
// plain number) of six digits.
TEST_F(TopBarItemsTest, EveryCounterShowsItsWholeCountInsideItsBox) {
  struct Case {
    int item;
    int count;
    engine::Handle<engine::Text> TopUIViewLogic::*text;
  } cases[] = {{1001, 1123, &TopUIViewLogic::GoldText}, {1001, 1173, &TopUIViewLogic::GoldText},
               {1001, 99999, &TopUIViewLogic::GoldText}, {1002, 1173, &TopUIViewLogic::StarText},
               {1002, 99999, &TopUIViewLogic::StarText}, {1004, 1234, &TopUIViewLogic::MoneyText},
               {1004, 9999, &TopUIViewLogic::MoneyText}, {1004, 999999, &TopUIViewLogic::MoneyText}};
  engine::GameObject& home = engine::GameObject::Create("Home");
  TopUIViewLogic::PushSub(TopViewSubCell(&home, {T::SETTING, T::COIN, T::MONEY, T::STAR}), false);
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.item) + " x " + std::to_string(c.count));
    engine::Text* text = ShowCount(c.item, c.count, c.text);
    ASSERT_NE(text, nullptr);
    ASSERT_EQ(text->text, std::to_string(c.count));
    const engine::TextLayout& layout = text->GetLayout();
    const engine::Rect box = text->rectTransform()->rect();
    EXPECT_FALSE(layout.truncated) << "no digit is dropped";
    EXPECT_EQ(layout.lines.size(), 1u) << "the number is not broken over lines";
    EXPECT_LE(layout.width, box.width + 1.0f);
    // Nor does it run under the counter's "+" button.
    engine::Transform* counter = text->transform().parent();
    for (const char* plus : {"AddIconCoin", "AddIconMoney"})
      if (engine::Transform* add = counter ? counter->Find(plus) : nullptr) {
        const float textRight = text->transform().localPosition().x + box.xMax();
        const float plusLeft = add->localPosition().x + add->gameObject().rectTransform()->rect().xMin();
        EXPECT_LE(textRight, plusLeft) << plus;
      }
  }
}

// A count's digits keep a clear gap from the counter's icon on their left and its "+" on their right, up to
// the longest count each shows at full size (four coin digits, two gem digits, three star digits): a "1005"
// that filled its box edge to edge ran into the coin and the green "+".
TEST_F(TopBarItemsTest, ACountsDigitsKeepAGapFromTheirIconAndTheirPlus) {
  engine::GameObject& home = engine::GameObject::Create("Home");
  TopUIViewLogic::PushSub(TopViewSubCell(&home, TopUIViewLogic::AllSubList), false);
  Step(5);
  struct Case {
    int item, count;
    engine::Handle<engine::Text> TopUIViewLogic::*text;
    const char *icon, *plus;
  } cases[] = {{1001, 1005, &TopUIViewLogic::GoldText, "GoldIcon", "AddIconCoin"},
               {1001, 1041, &TopUIViewLogic::GoldText, "GoldIcon", "AddIconCoin"},
               {1001, 9999, &TopUIViewLogic::GoldText, "GoldIcon", "AddIconCoin"},
               {1001, 99999, &TopUIViewLogic::GoldText, "GoldIcon", "AddIconCoin"},
               {1004, 15, &TopUIViewLogic::MoneyText, "MoneyIcon", "AddIconMoney"},
               {1004, 99, &TopUIViewLogic::MoneyText, "MoneyIcon", "AddIconMoney"},
               {1004, 999999, &TopUIViewLogic::MoneyText, "MoneyIcon", "AddIconMoney"},
               {1002, 999, &TopUIViewLogic::StarText, "StarIcon", nullptr}};
  constexpr float kGap = 6;  // the counter's own units
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.item) + " x " + std::to_string(c.count));
    engine::Text* text = ShowCount(c.item, c.count, c.text);
    ASSERT_NE(text, nullptr);
    ASSERT_EQ(text->text, std::to_string(c.count));
    engine::Transform* counter = text->transform().parent();
    ASSERT_NE(counter, nullptr);
    // The digits stand centred in the text's box; everything is measured in the counter's frame.
    auto span = [&](const engine::Transform& t) {
      engine::Vector3 k[4];
      t.gameObject().rectTransform()->GetWorldCorners(k);
      return std::pair{counter->InverseTransformPoint(k[0]).x, counter->InverseTransformPoint(k[2]).x};
    };
    const auto [boxLeft, boxRight] = span(text->transform());
    const float mid = (boxLeft + boxRight) / 2, half = text->GetLayout().width / 2;
    const engine::Transform* icon = counter->Find(c.icon);
    ASSERT_NE(icon, nullptr);
    EXPECT_GE(mid - half - span(*icon).second, kGap) << "the digits crowd the icon";
    if (!c.plus) continue;
    const engine::Transform* plus = counter->Find(c.plus);
    ASSERT_NE(plus, nullptr);
    EXPECT_GE(span(*plus).first - (mid + half), kGap) << "the digits run into the +";
  }
}

// The coin, gem and star counts of the home row read at one size, as long as their pills have room for
// it (four coin digits, two gem digits, three star digits); only longer counts shrink to fit.
TEST_F(TopBarItemsTest, TheCoinGemAndStarCountsReadAtOneSize) {
  engine::GameObject& home = engine::GameObject::Create("Home");
  TopUIViewLogic::PushSub(TopViewSubCell(&home, TopUIViewLogic::AllSubList), false);
  Step(5);
  struct Case {
    int coins, gems, stars;
  } cases[] = {{3, 3, 3}, {1343, 15, 42}, {9999, 99, 999}};
  ItemDataModel& items = *Models().itemDataModel;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.coins) + " coins, " + std::to_string(c.gems) + " gems, " + std::to_string(c.stars) + " stars");
    items.itemMap[1001] = ItemVO(1001, c.coins);
    items.itemMap[1004] = ItemVO(1004, c.gems);
    items.itemMap[1002] = ItemVO(1002, c.stars);
    for (int id : {1001, 1004, 1002}) Raise(UserEventType::ITEM_UPDATE, id);
    Step(1);
    const int coinSize = top->GoldText->GetLayout().fontSize;
    EXPECT_EQ(top->MoneyText->GetLayout().fontSize, coinSize) << "gems";
    EXPECT_EQ(top->StarText->GetLayout().fontSize, coinSize) << "stars";
  }
}

// A four-digit coin count (reached within the first levels) reads at the size of the gem count beside
// it, not shrunk to fit, and the home row's buttons, the portrait included, keep apart.
TEST_F(TopBarItemsTest, AFourDigitCoinCountReadsAtTheGemCountsSize) {
  engine::GameObject& home = engine::GameObject::Create("Home");
  TopUIViewLogic::PushSub(TopViewSubCell(&home, TopUIViewLogic::AllSubList), false);
  ItemDataModel& items = *Models().itemDataModel;
  items.itemMap[1004] = ItemVO(1004, 15);
  Raise(UserEventType::ITEM_UPDATE, 1004);
  Step(5);
  const int gemSize = top->MoneyText->GetLayout().fontSize;
  for (int coins : {1000, 1343, 9999}) {
    SCOPED_TRACE(coins);
    items.itemMap[1001] = ItemVO(1001, coins);
    Raise(UserEventType::ITEM_UPDATE, 1001);
    Step(1);
    ASSERT_EQ(top->GoldText->text, std::to_string(coins));
    EXPECT_EQ(top->GoldText->GetLayout().fontSize, gemSize);
  }
  struct Span {
    T item;
    float x0, x1;
  };
  std::vector<Span> row;
  for (T item : {T::HEAD_PORTRAIT, T::STAR, T::MONEY, T::COIN, T::SETTING, T::MENU}) {
    engine::Vector3 c[4];
    top->NodeOf(item)->rectTransform()->GetWorldCorners(c);
    row.push_back({item, c[0].x, c[2].x});
  }
  for (size_t i = 1; i < row.size(); ++i)
    EXPECT_LT(row[i - 1].x1, row[i].x0) << static_cast<int>(row[i - 1].item) << " meets " << static_cast<int>(row[i].item);
}

// On every screen shape the game runs on (the desktop window, phones taller than the design, a tablet,
// a landscape screen) the bar's buttons of each row lie on the screen and keep apart: a narrow phone's
// canvas is narrower than the design, and the row must not run over the portrait or off the screen.
TEST_F(TopBarItemsTest, TheBarsButtonsKeepApartAndOnScreenOnEveryScreenShape) {
  struct Shape {
    const char* name;
    int width, height;
  } shapes[] = {{"window", 507, 900},
                {"phone", 1080, 1920},
                {"tall phone", 1080, 2400},
                {"tablet", 1536, 2048},
                {"landscape", 1920, 1080}};
  struct Row {
    const char* name;
    std::vector<T> items;  // the request; the menu goes with the settings button
  } rows[] = {{"home", TopUIViewLogic::AllSubList},
              {"shop", {T::BACK, T::TITLE, T::COIN, T::MONEY}},
              {"task panel", {T::BACK, T::COIN, T::MONEY, T::STAR}},
              {"challenge map", {T::BACK, T::COIN, T::CHALLENGETICKE}}};
  for (const Shape& s : shapes) {
    engine::Screen::SetSize(s.width, s.height);
    Orv::Display::Init(640, 1136);
    Step(1);
    engine::Canvas::ForceUpdateCanvases();
    engine::Vector3 c[4];
    canvas->gameObject().rectTransform()->GetWorldCorners(c);
    const float screenLeft = c[0].x, screenRight = c[2].x;
    for (const Row& r : rows) {
      SCOPED_TRACE(std::string(s.name) + ", " + r.name);
      engine::GameObject& view = engine::GameObject::Create(r.name);
      TopUIViewLogic::PushSub(TopViewSubCell(&view, r.items), false);
      Raise(UserEventType::TOP_NAME_SUB_UPDATE, "Shop");
      Step(20);
      engine::Canvas::ForceUpdateCanvases();
      struct Span {
        std::string name;
        float x0, x1;
      };
      std::vector<Span> row;
      std::vector<T> shown = r.items;
      if (std::ranges::find(shown, T::SETTING) != shown.end()) shown.push_back(T::MENU);
      for (T item : shown) {
        engine::RectTransform* rect =
            item == T::TITLE ? top->nodes.textTitle->rectTransform() : top->NodeOf(item)->rectTransform();
        rect->GetWorldCorners(c);
        row.push_back({rect->gameObject().name(), c[0].x, c[2].x});
      }
      std::ranges::sort(row, {}, &Span::x0);
      EXPECT_GE(row.front().x0, screenLeft) << row.front().name << " runs off the screen's left";
      EXPECT_LE(row.back().x1, screenRight) << row.back().name << " runs off the screen's right";
      for (size_t i = 1; i < row.size(); ++i)
        EXPECT_LT(row[i - 1].x1, row[i].x0) << row[i - 1].name << " runs over " << row[i].name;
      TopUIViewLogic::PopSub(&view);
      Step(20);
    }
  }
}

TEST_F(TopBarItemsTest, StarsFlyOneAfterAnotherAndTheLastOneSaysSo) {
  engine::GameObject& effect = engine::GameObject::Create("effect_task_star_tuowei_1");
  effect.SetActive(false);
  std::vector<bool> landed;
  Orv::StarFlyData data;
  data.StarNum = 3;
  data.EndPos = {2, 3, 0};
  data.effect_task_star_tuowei_1 = engine::Handle<engine::GameObject>(&effect);
  data.OnCompleteCallback = engine::Callback<void(bool)>::Forever([&](bool last) { landed.push_back(last); }, "landed");
  engine::Transform* icon = top->nodes.StarNode->transform().Find("StarIcon");
  ASSERT_NE(icon, nullptr);
  const engine::Vector3 rest = icon->localPosition();
  Raise(UserEventType::TOPUI_STAR_FLY, data.ToEventData());
  EXPECT_EQ(top->starlist.size(), 3u);
  Step(20, 0.1f);
  EXPECT_EQ(landed, (std::vector<bool>{false, false, true}));
  EXPECT_TRUE(top->starlist.empty());
  // Each start shakes the icon; it comes back to its own place in the counter's pill.
  EXPECT_NEAR(icon->localPosition().x, rest.x, 0.01f);
  EXPECT_NEAR(icon->localPosition().y, rest.y, 0.01f);

  Orv::StarFlyData none = data;
  none.effect_task_star_tuowei_1 = {};
  Raise(UserEventType::TOPUI_STAR_FLY, none.ToEventData());
  EXPECT_TRUE(top->starlist.empty()) << "without the effect nothing flies";
}

// Energy spent on a screen flies from the bar's energy node to the screen's cost label: the flying icons
// are drawn all the way, though the node itself shows nothing of its own (the bar has no energy counter).
TEST_F(TopBarItemsTest, AnEnergyFlightIsDrawnFromTheBarWithNothingElseOfItsNodeShowing) {
  engine::GameObject& effect = engine::GameObject::Create("powerTrailTemplate");
  effect.AddComponent<engine::Image>();
  effect.SetActive(false);
  int landed = 0;
  Orv::StarFlyData data;
  data.flyType = Orv::FlyType::Type_Power;
  data.StarNum = 1;
  data.EndPos = {2, 3, 0};
  data.effect_task_star_tuowei_1 = engine::Handle<engine::GameObject>(&effect);
  data.OnCompleteCallback = engine::Callback<void(bool)>::Forever([&](bool) { ++landed; }, "landed");
  const std::vector<std::string> before = DrawnGraphics();
  Raise(UserEventType::TOPUI_STAR_FLY, data.ToEventData());
  ASSERT_EQ(top->starlist.size(), 1u);
  for (int frame = 0; frame < 5; ++frame) {
    SCOPED_TRACE(frame);
    engine::GameObject* flying = top->starlist.front().Get();
    ASSERT_NE(flying, nullptr);
    EXPECT_TRUE(flying->activeInHierarchy()) << "the flying energy is drawn";
    Step(1, 0.1f);
  }
  std::vector<std::string> drawn = DrawnGraphics();
  std::erase(drawn, "powerTrailTemplate(Clone)");
  std::erase(drawn, "powerTrailTemplate");
  EXPECT_EQ(drawn, before) << "the energy node adds nothing of its own to the bar";
  Step(20, 0.1f);
  EXPECT_EQ(landed, 1);
  EXPECT_TRUE(top->starlist.empty());
}

TEST_F(TopBarItemsTest, AStarFlyTweenMovesAndShrinksAnImageUnderTheStarButtonThenDestroysIt) {
  Orv::StarFlyData data;
  data.Scale = 0.5f;
  int done = 0;
  top->GetStarFlyTween(data, engine::Sprite{}, {30, 40, 0}, engine::Action::Forever([&] { ++done; }, "done"));
  engine::Transform* star = top->nodes.StarNode->transform().Find("FlyStar");
  ASSERT_NE(star, nullptr);
  const engine::Canvas* canvas = star->gameObject().GetComponent<engine::Canvas>();
  ASSERT_NE(canvas, nullptr);
  EXPECT_EQ(canvas->sortingLayerName, "UI");
  EXPECT_EQ(canvas->sortingOrder, 2);
  EXPECT_NE(star->gameObject().GetComponent<engine::Image>(), nullptr);
  const engine::Handle<engine::Transform> h(star);
  Step(11, 0.1f);
  ASSERT_TRUE(h.Get()) << "still on its way after 1.1 s";
  EXPECT_EQ(done, 0);
  EXPECT_NEAR(h->position().x, 30, 5);
  Step(3, 0.1f);
  EXPECT_EQ(done, 1);
  EXPECT_FALSE(h.Get()) << "destroyed at the end";
}

TEST_F(TopBarItemsTest, SetSubViewShowsItsItemsOnTheNextFrameWithoutARequest) {
  top->SetSubView({T::COIN, T::COLLECTION}, {{static_cast<int>(T::COLLECTION), 1002}});
  EXPECT_FALSE(Active(T::COIN));
  Step();
  EXPECT_TRUE(Active(T::COIN));
  EXPECT_TRUE(Active(T::COLLECTION));
  EXPECT_EQ(top->m_CollectionItemID, 1002) << "the data names the counted item";
  EXPECT_TRUE(top->m_TopList.empty());
  top->updateTitleNameView("Shop");
  EXPECT_EQ(top->nodes.textTitle->text, "Shop");
}

TEST_F(TopBarItemsTest, FlyTargetEventsHandTheirActionTheBarsNodes) {
  std::vector<std::string> names;
  const engine::Action read = engine::Action::Forever([&] {
    EXPECT_EQ(TopUIViewLogic::CollectTargets(), FlyTargetAnswer::Current()) << "one answer for both readers";
    for (engine::GameObject* g : FlyTargetAnswer::Current()) names.push_back(g ? g->name() : "-");
  }, "read");
  Raise(UserEventType::PLAY_COLLECT_ANIM, read);
  EXPECT_EQ(names, (std::vector<std::string>{"StarNode", "GoldNode", "MoneyNode", "BoomingNode"}));
  EXPECT_TRUE(TopUIViewLogic::CollectTargets().empty()) << "only while the action runs";
  names.clear();
  Raise(UserEventType::SETTLEMENT_COIN_COLLECT_ANIM, read);
  EXPECT_EQ(names.size(), 12u);
  EXPECT_EQ(names[1], "GoldText");
  names.clear();
  Raise(UserEventType::PLAY_BUY_CHALLENGETICKET_ANIM, read);
  EXPECT_EQ(names, (std::vector<std::string>{"ChallengeNode"}));
  Raise(UserEventType::PLAY_COLLECT_ANIM);  // no action: nothing
}

TEST_F(TopBarItemsTest, TheLevelScreensLockHoldsSettingsMenuAndShopButtonsOnly) {
  ExpectErrors quiet;  // the views' art
  Orv::EventManager::Instance().DispatchEvent(static_cast<int>(CustomEvent::EventTypeVal::LockUI));
  top->DoSetting();
  top->OnClickMenu();
  top->OnClickAddCoinBtn();
  top->OnClickAddMoneyBtn();
  top->OnStarClick();
  top->OnClickHeadPortrait();
  EXPECT_NE(Find<StarObtainViewLogic>(), nullptr);
  EXPECT_NE(Find<ChangeCharacterInfoViewLogic>(), nullptr);
  EXPECT_EQ(Find<GameSettingNewViewLogic>(), nullptr);
  EXPECT_EQ(Find<MainMenuCatalogViewLogic>(), nullptr);
  EXPECT_TRUE(Orv::CallTrace::CallsStartingWith("ShopViewLogic.Open").empty());
  Orv::EventManager::Instance().DispatchEvent(static_cast<int>(CustomEvent::EventTypeVal::UnLockUI));
  top->nodes.SetNode->onClick.Invoke();
  GameSettingNewViewLogic* settings = Find<GameSettingNewViewLogic>();
  ASSERT_NE(settings, nullptr) << "the layout's button";
  EXPECT_EQ(settings->Data->mainMenuLogic.Get(), nullptr) << "opened from the bar, not from the menu";
  top->OnClickMenu();
  EXPECT_NE(Find<MainMenuCatalogViewLogic>(), nullptr);
  top->OnClickAddCoinBtn();
  EXPECT_EQ(Orv::CallTrace::CallsStartingWith("ShopViewLogic.Open").size(), 1u);
}

TEST_F(TopBarItemsTest, TheSettingsButtonOpensTheCompactSettingsInTheWordGameBuild) {
  const GameConstType before = GameConst::GAME_TYPE;
  GameConst::GAME_TYPE = GameConstType::SUB;
  top->DoSetting();
  GameConst::GAME_TYPE = before;
  EXPECT_NE(Find<GameSingleSettingViewLogic>(), nullptr);
  EXPECT_EQ(Find<GameSettingNewViewLogic>(), nullptr);
}

}  // namespace
}  // namespace yelvo::test

namespace yelvo::test {
namespace {

TEST_F(TopBarItemsTest, ThePortraitIsTheAlbumCharactersPictureOrTheDefault) {
  {
    ExpectErrors quiet;
    StaticDataManager::GetInstance().LoadAllStaticData();
  }
  IAlbumCharacterVO* row = StaticDataManager::GetInstance().GetAlbumCharacterVoById(2);
  ASSERT_NE(row, nullptr);
  row->PicPortrait = "uimain_redpoint";  // a picture the data pack has
  // The pack's rows all name their portraits now; row 3 is made one without a picture.
  IAlbumCharacterVO* bare = StaticDataManager::GetInstance().GetAlbumCharacterVoById(3);
  ASSERT_NE(bare, nullptr);
  bare->PicPortrait.clear();
  struct Case {
    int id;
    const char* name;
  } cases[] = {{0, "fallback"}, {-1, "fallback"}, {3, "fallback"} /* a row without picture */, {99, "fallback"} /* no row */,
               {1, "ui_headPortrait_alice"}, {2, "uimain_redpoint"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.id);
    EXPECT_EQ(PlayerPortrait::Name(c.id, "fallback"), c.name);
  }
  Models().userDataModel->set_CharacterID(2);
  top->SetPortrait();
  EXPECT_EQ(top->extras.HeadIcon->sprite.name(), "uimain_redpoint");
  // A portrait picked in the profile editor reaches the open bar through the profile's change event.
  Models().userDataModel->set_CharacterID(1);
  Orv::EventManager::Instance().DispatchEvent(UserEventType::UPDATE_USER_INFORMATION);
  EXPECT_EQ(top->extras.HeadIcon->sprite.name(), "ui_headPortrait_alice");
  row->PicPortrait.clear();
}

}  // namespace
}  // namespace yelvo::test
