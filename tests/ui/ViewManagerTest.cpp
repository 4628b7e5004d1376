/*
 * Checks the view manager as a whole: the layers it builds, how views open and close on them,
 * which ones the cover rule shows, who gets the back key, and the shared touch mask, open count
 * and asset counts. Opening pushes a view on one stack that spans the layers and closing takes it
 * off; both run the cover rule and then call the view-list listeners. The manager is a singleton,
 * so loops over cases call CloseAllView() where a case needs an empty stack. Time passes just
 * through Step(), by default in frames of 0.1 s, so motion lengths can be counted in frames.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "core/EventManager.h"
#include "core/GameConst.h"
#include "core/ObjectManager.h"
#include "engine/input/Input.h"
#include "platform/TestAdvertPanel.h"
#include "player/UserDataModel.h"
#include "story/tutorial/GuideManager.h"
#include "story/VxStoryAutoRun.h"
#include "ui/BackPressedTrigger.h"
#include "ui/FitScreen.h"
#include "ui/TipViewData.h"
#include "ui/TipViewLogic.h"
#include "ui/UiTest.h"

namespace yelvo::test {
namespace {
using Layer = Orv::ViewManager::ViewLayer;
using Orv::EventManager;

// Names of the direct children in sibling order, which is also the draw order: the first is drawn
// at the back, the last in front.
std::vector<std::string> ChildNames(const engine::GameObject& go) {
  std::vector<std::string> names;
  for (const auto& c : go.children()) names.push_back(c->name());
  return names;
}

class ViewManagerTest : public UiTest {};

TEST_F(ViewManagerTest, BuildsTheLayersInDrawOrderAndHidesTheMask) {
  EXPECT_EQ(ChildNames(canvas->gameObject()),
            (std::vector<std::string>{"BackGroundLayer", "NormalLayer", "DialogLayer", "PopLayer", "MessageLayer",
                                      "TouchMaskLayer"}));
  // These three layers are fitted to the screen at top and bottom; the dialog and message layers
  // carry no FitScreen.
  for (auto* layer : {vm().backGround.Get(), vm().normal.Get(), vm().pop.Get()}) {
    auto* fit = layer->GetComponent<Orv::FitScreen>();
    ASSERT_NE(fit, nullptr) << layer->name();
    EXPECT_TRUE(fit->DoUp && fit->DoBottom);
  }
  EXPECT_EQ(vm().dialog->GetComponent<Orv::FitScreen>(), nullptr);
  EXPECT_EQ(vm().message->GetComponent<Orv::FitScreen>(), nullptr);
  EXPECT_FALSE(vm().GetTouchMaskVisible());
  EXPECT_FALSE(vm().touchMaskActive);
}

TEST_F(ViewManagerTest, WordGameOnlyBuildPutsTheBackdropFirst) {
  // The type has to be set before InitViewManager, which builds the layers. A second canvas is
  // used because SetUp has already filled the first one; the result is the six usual layers plus
  // "Back", seven in all.
  GameConst::GAME_TYPE = GameConstType::SUB;
  engine::GameObject& other = engine::GameObject::Create("Canvas2", nullptr, true);
  auto& c = other.AddComponent<engine::Canvas>();
  vm().InitViewManager(&c, nullptr);
  EXPECT_EQ(ChildNames(other).front(), "Back");
  EXPECT_EQ(ChildNames(other).size(), 7u);
}

TEST_F(ViewManagerTest, OpensWithHooksInOrderAndAnnouncesTheView) {
  Listen({EventManager::EVENT_SHOW_VIEW, EventManager::EVENT_SHOW_VIEW_ANI_END});
  auto* v = Open(kPlain);
  ASSERT_NE(v, nullptr);
  EXPECT_EQ(v->gameObject().parent(), vm().normal.Get());
  EXPECT_TRUE(v->isView);
  // A view opened without animation gets no OnBeforeShow. The 0 passed to SetLocalization marks
  // the call made on opening; a language change passes its event id instead, as checked below.
  EXPECT_EQ(Trace(), (std::vector<std::string>{"plain.OnEnter", "plain.SetLocalization(0)", "plain.OnAfterShow"}));
  // The payload is the layout name, without the "(Clone)" that closing events carry.
  // EVENT_SHOW_VIEW_ANI_END is listened for as well, but does not come here.
  EXPECT_EQ(events, (std::vector<std::string>{"90000004:TestPlainView"}));
  ASSERT_EQ(vm().GetViewLogicList().size(), 1u);
  // A language change reaches every open view.
  Trace().clear();
  EventManager::Instance().DispatchEvent(EventManager::EVENT_SET_LOCALIZATION);
  EXPECT_EQ(Trace(), (std::vector<std::string>{"plain.SetLocalization(90000001)"}));
}

TEST_F(ViewManagerTest, AnnouncesTheEndOfOpeningOnlyWhileAGuideIsOpen) {
  ::GuideManager::Instance().mIsOpenGuide = true;
  Listen({EventManager::EVENT_SHOW_VIEW_ANI_END});
  Open(kPlain);
  // The end is announced with a delay: nothing has come after 0.05 s, and one event has come by
  // 0.2 s.
  Step(1, 0.05f);
  EXPECT_TRUE(events.empty());
  Step(3, 0.05f);
  EXPECT_EQ(events, (std::vector<std::string>{"90000005:TestPlainView"}));
}

TEST_F(ViewManagerTest, AnimatedOpenRunsTheEnterMotionAndCallsOnCompleteAtItsEnd) {
  int completed = 0;
  engine::GameObject* go = vm().ShowView(kPop, nullptr, Layer::POP, true, engine::Action::Forever([&] { ++completed; }));
  ASSERT_NE(go, nullptr);
  auto* v = go->GetComponent<TestPopViewLogic>();
  EXPECT_TRUE(v->isPlayAnimation);
  EXPECT_TRUE(vm().touchMaskActive);
  // OnBeforeShow is called just before the motion starts, and OnAfterShow is held back until it
  // has ended.
  EXPECT_EQ(Trace(), (std::vector<std::string>{"plain.OnEnter", "plain.SetLocalization(0)", "plain.OnBeforeShow",
                                               "plain.EnterAnimation"}));
  Step(10, 0.07f);  // 0.7 s: still moving
  EXPECT_EQ(completed, 0);
  // Thirteen frames of 0.07 s make 0.91 s, past the end of the motion. By then onComplete has run
  // once, the view's flag is cleared and the mask is down.
  Step(3, 0.07f);
  EXPECT_EQ(completed, 1);
  EXPECT_FALSE(v->isPlayAnimation);
  EXPECT_FALSE(vm().touchMaskActive);
  EXPECT_EQ(Trace().back(), "plain.OnAfterShow");
}

TEST_F(ViewManagerTest, AnimateWithoutAnEnterMotionNeverCallsOnComplete) {
  int completed = 0;
  // Asking for animation has no effect on a view that does not implement IBaseViewAnimation. It
  // opens at once, and since onComplete belongs to the motion it is dropped, so callers must not
  // rely on it for such views.
  vm().ShowView(kPlain, nullptr, Layer::NORMAL, true, engine::Action::Forever([&] { ++completed; }));
  Step(30);
  EXPECT_EQ(completed, 0);
  EXPECT_EQ(Trace().back(), "plain.OnAfterShow");
}

TEST_F(ViewManagerTest, FailuresOpenNothing) {
  ExpectErrors quiet;
  // A class without a layout of its own.
  EXPECT_EQ(vm().ShowView<Orv::BaseViewLogic>(), nullptr);
  EXPECT_EQ(engine::Debug::LastError(), "not found prefab path");
  EXPECT_EQ(vm().ShowView("NoSuchLayout"), nullptr);
  EXPECT_EQ(engine::Debug::LastError(), "load prefab NoSuchLayout fail");
  // This layout is refused with a warning, not an error, so the warning counter is compared with
  // its value from just before the call.
  const int warnings = engine::Debug::WarningCount();
  EXPECT_EQ(vm().ShowView(kNoView), nullptr);
  EXPECT_EQ(engine::Debug::WarningCount(), warnings + 1);
  EXPECT_EQ(vm().ShowItem(kNoView, nullptr, vm().normal.Get(), nullptr), nullptr);
  EXPECT_EQ(vm().ShowItem(kPlain, nullptr, nullptr, nullptr), nullptr);  // no parent: silently nothing
  EXPECT_TRUE(vm().GetViewLogicList().empty());
  // A failed open must leave neither a stack entry nor a raised count, as there would be no view
  // whose close could undo them.
  EXPECT_EQ(vm().GetOpenViewIdx(), 0);
  EXPECT_GE(quiet.Count(), 2);
}

TEST_F(ViewManagerTest, TheStoryRunnerRefusesViewsOffItsList) {
  auto& run = ::VxStoryAutoRun::Instance();
  run._isRun = true;
  // The list holds layout names, and the typed ShowView is checked against the name in the class's
  // prefab path. An open that is refused returns null.
  run._allowViewList = {"TestPopView"};
  EXPECT_EQ(vm().ShowView<TestPlainViewLogic>(), nullptr);
  EXPECT_NE(vm().ShowView<TestPopViewLogic>(), nullptr);
  // The form by name has no such check.
  EXPECT_NE(vm().ShowView(kPlain), nullptr);
}

TEST_F(ViewManagerTest, LayersPlaceTheViewOrLeaveItUnparented) {
  ExpectErrors quiet;
  struct Case {
    Layer layer;
    const char* host;  // null: unparented
  } cases[] = {{Layer::BACKGROUND, "BackGroundLayer"}, {Layer::DIALOG, "DialogLayer"}, {Layer::POP, "PopLayer"},
               {Layer::MESSAGE, "MessageLayer"},       {Layer::GAME, "GameRoot"},     {Layer::Guide, nullptr},
               {static_cast<Layer>(9), nullptr}};
  for (const Case& c : cases) {
    auto* v = Open(kPlain, c.layer);
    // A layer without a host, such as Guide before a tutorial layer is set or the unknown value 9,
    // does not stop the view from opening; it just has no parent.
    ASSERT_NE(v, nullptr);
    engine::GameObject* parent = v->gameObject().parent();
    if (c.host) {
      ASSERT_NE(parent, nullptr);
      EXPECT_EQ(parent->name(), c.host);
    } else {
      EXPECT_EQ(parent, nullptr) << static_cast<int>(c.layer);
    }
  }
  // With a tutorial layer the view moves there, onto render layer 13 with all its children.
  engine::GameObject& guide = engine::GameObject::Create("GuideLayer", nullptr, true);
  ::GuideManager::Instance().mGuideLayer = &guide;
  auto* g = Open(kPlain, Layer::Guide);
  EXPECT_EQ(g->gameObject().parent(), &guide);
  EXPECT_EQ(g->gameObject().layer(), 13);
  EXPECT_EQ(g->gameObject().Find("Panel")->layer(), 13);
}

// ---------------------------------------------------------------- the cover rule

TEST_F(ViewManagerTest, CoverRuleShowsDownToTheFirstFullSceneView) {
  struct Flags {
    bool fullScene, background, hide;
  };
  // The rule goes from the top of the stack down to the first full-scene view and shows what it
  // passes; below that, a view stays active if it is a background. For a pop-up over two screens,
  // the pop-up and the upper screen are shown and the lower one is not. isHide switches off the
  // view itself but does not stop it from covering.
  struct Case {
    const char* name;
    std::vector<Flags> stack;   // bottom first
    std::vector<bool> active;   // expected, bottom first
  } cases[] = {
      {"full screen covers the one below", {{true, false, false}, {true, false, false}}, {false, true}},
      {"a background view stays active", {{true, true, false}, {true, false, false}}, {true, true}},
      {"pop-up over screen over third", {{true, false, false}, {true, false, false}, {false, false, false}},
       {false, true, true}},
      {"a hidden view stays hidden on top", {{true, false, false}, {false, false, true}}, {true, false}},
      {"a hidden full-scene view still covers", {{true, false, false}, {true, false, true}}, {false, false}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    vm().CloseAllView();
    std::vector<TestPlainViewLogic*> views;
    for (const Flags& f : c.stack) {
      auto* v = Open(kPlain);
      v->isFullScene = f.fullScene;
      v->isBackground = f.background;
      v->isHide = f.hide;
      views.push_back(v);
    }
    // Each open has already run the rule with the default flags, so it has to run again after the
    // flags are changed.
    vm().ResetViewListState();
    for (size_t i = 0; i < views.size(); ++i) EXPECT_EQ(views[i]->gameObject().activeSelf(), c.active[i]) << i;
  }
}

TEST_F(ViewManagerTest, ClosingTheCoveringViewUncoversTheOneBelow) {
  auto* lower = Open(kPlain, Layer::NORMAL, "lower");
  auto* upper = Open(kPlain, Layer::NORMAL, "upper");
  EXPECT_FALSE(lower->gameObject().activeSelf());
  upper->CloseView(false);
  EXPECT_TRUE(lower->gameObject().activeSelf());
  lower->SetViewVisible(false);
  // Opening and closing another view runs the rule twice more. After the second run nothing covers
  // the lower view, so what keeps it inactive is isHide.
  Open(kPlain)->CloseView(false);
  EXPECT_FALSE(lower->gameObject().activeSelf()) << "hidden with isHide";
}

// A view-list listener hears every push and pop, after the cover rule has run, while its owner lives.
TEST_F(ViewManagerTest, ViewListListenersHearEachChangeOfTheStackAfterTheCoverRule) {
  auto* lower = Open(kPlain, Layer::NORMAL, "lower");
  engine::GameObject& owner = engine::GameObject::Create("Listener");
  std::vector<bool> lowerShown;
  vm().AddViewListListener(engine::Action::Owned(&owner, "ViewManagerTest.Listener",
                                                 [&] { lowerShown.push_back(lower->gameObject().activeSelf()); }));
  auto* upper = Open(kPlain, Layer::NORMAL, "upper");
  upper->CloseView(false);
  EXPECT_EQ(lowerShown, (std::vector<bool>{false, true})) << "covered by the push, shown again by the pop";
  // The owner has to be gone at once, because no frame runs before the next open. The push and pop
  // that follow would otherwise bring the list from two entries to four.
  engine::DestroyImmediate(&owner);
  Open(kPlain)->CloseView(false);
  EXPECT_EQ(lowerShown.size(), 2u) << "a listener whose owner is gone is not called";
}

// ---------------------------------------------------------------- back key

TEST_F(ViewManagerTest, BackKeyAsksDialogLayerBeforePopLayerAndStopsAtTheFirstTaker) {
  Open(kPop, Layer::POP, "pop");
  auto* dialog = Open(kPlain, Layer::DIALOG, "dialog");
  // The dialog was opened last and would cover the pop-up as a full-scene view. Covered views are
  // not asked for the back key, so the flag is cleared and the rule run again.
  dialog->isFullScene = false;
  dialog->refuseBackKey = true;
  vm().ResetViewListState();
  Trace().clear();
  vm().OnBackPressed();
  EXPECT_EQ(Trace(), (std::vector<std::string>{"dialog.OnBackPressed"}));
  dialog->refuseBackKey = false;
  // A view that does not want the key returns false from OnBackPressed, and the key passes on to
  // the pop layer. Before, refuseBackKey made the dialog return true, which ended the search
  // without closing anything.
  dialog->isBackPressed = false;
  Trace().clear();
  vm().OnBackPressed();
  ASSERT_GE(Trace().size(), 2u);
  EXPECT_EQ(Trace()[0], "dialog.OnBackPressed");
  EXPECT_EQ(Trace()[1], "pop.OnBackPressed");
}

TEST_F(ViewManagerTest, BackKeyIsIgnoredUnderTheMaskAnAdvertOrWhenSwitchedOff) {
  Open(kPlain);
  Trace().clear();
  vm().SetTouchMaskVisible(true);
  vm().OnBackPressed();
  // The mask is lowered before the advert starts, so that each of the two blocks the key on its
  // own.
  vm().SetTouchMaskVisible(false);
  Orv::TestAdvertPanel::Show(0.5f, [] {});
  vm().OnBackPressed();
  EXPECT_TRUE(Trace().empty()) << "a running advert holds the back key";
  // Six frames make 0.6 s, enough for the advert of 0.5 s to end; otherwise it would still hold
  // the key in the checks that follow.
  Step(6);
  ASSERT_FALSE(Orv::TestAdvertPanel::Showing());
  vm().SetBackPressedActive(false);
  vm().OnBackPressed();
  EXPECT_TRUE(Trace().empty());
  vm().SetBackPressedActive(true);
  vm().OnBackPressed();
  EXPECT_EQ(Trace().front(), "plain.OnBackPressed");
}

TEST_F(ViewManagerTest, CoveredViewsAreNotAskedAndTheKeyPassesOn) {
  auto* below = Open(kPlain, Layer::BACKGROUND, "below");
  below->isBackPressed = false;
  Open(kPlain, Layer::NORMAL, "covered")->isBackPressed = true;
  auto* top = Open(kPlain, Layer::NORMAL, "top");
  top->SetViewVisible(false);  // hidden: not asked either
  vm().ResetViewListState();
  // The hidden top view still covers as a full-scene view, so the rule has switched off both views
  // under it. The lowest is switched on again by hand and is the one view left to ask; "covered"
  // wants the key but is inactive.
  below->gameObject().SetActive(true);
  Trace().clear();
  vm().OnBackPressed();
  EXPECT_EQ(Trace(), (std::vector<std::string>{"below.OnBackPressed"}));
}

TEST_F(ViewManagerTest, BackKeyClosesAViewThatWantsItButNotDuringItsAnimation) {
  auto* go = vm().ShowView(kPop, nullptr, Layer::POP, true);
  auto* v = go->GetComponent<TestPopViewLogic>();
  vm().SetTouchMaskVisible(false);  // the mask would block the key; the view's own flag still guards
  v->isPlayAnimation = true;
  // True means the key was taken, not that the view closed: during a motion the view swallows the
  // key so that it does not reach the views below.
  EXPECT_TRUE(v->OnBackPressed());
  EXPECT_FALSE(v->IsClosed());
  // Two seconds let the enter motion end, which clears the flag. The queued key then reaches the
  // view through the trigger in the next frame and starts the exit motion.
  Step(20);
  engine::Input::QueueBackKey();
  go->AddComponent<Orv::BackPressedTrigger>();
  Step(1);
  EXPECT_TRUE(v->isPlayAnimation) << "the exit animation runs";
  Step(5);
  EXPECT_EQ(vm().GetViewLogicList().size(), 0u);
}

// ---------------------------------------------------------------- counts, mask, closing

TEST_F(ViewManagerTest, CountedViewsCountEachInstanceAndTheCountNeverGoesBelowZero) {
  // A negative count is clamped to 0, so one close too many cannot spoil the count for later
  // views.
  vm().SetOpenViewIdx(-1);
  EXPECT_EQ(vm().GetOpenViewIdx(), 0);
  auto* a = Open<TestPopViewLogic>(kPop, Layer::POP, "a");
  auto* b = Open<TestPopViewLogic>(kPop, Layer::POP, "b");
  EXPECT_NE(a, b);
  EXPECT_EQ(vm().GetOpenViewIdx(), 2);
  Open(kPlain);
  EXPECT_EQ(vm().GetOpenViewIdx(), 2) << "not counted";
  Trace().clear();
  a->CloseView(false);
  EXPECT_EQ(vm().GetOpenViewIdx(), 1);
  // With no bus listener in the trace, the lines are CloseView, OnExit and then the callback,
  // hence index 2. The number is the count of views still open.
  EXPECT_EQ(Trace()[2], "a.CloseCountCallBack(1)") << "the count drops before the callback";
}

TEST_F(ViewManagerTest, TouchMaskIsOneFlag) {
  vm().SetTouchMaskVisible(true);
  vm().SetTouchMaskVisible(true);
  vm().SetTouchMaskVisible(false);
  EXPECT_FALSE(vm().GetTouchMaskVisible()) << "one hide removes any number of shows";
  vm().SetTouchMaskVisible(true);
  vm().SetCanTouchMaskOff(false);
  // This hide is ignored while switching off is locked, so the mask has to be hidden again after
  // SetCanTouchMaskOff(true).
  vm().SetTouchMaskVisible(false);
  EXPECT_TRUE(vm().GetTouchMaskVisible());
  EXPECT_TRUE(vm().touchMaskActive);
  vm().SetCanTouchMaskOff(true);
  vm().SetTouchMaskVisible(false);
  EXPECT_FALSE(vm().touchMaskActive);
}

TEST_F(ViewManagerTest, TwoOverlappingMotionsShareTheMask) {
  ASSERT_NE(vm().ShowView(kPop, nullptr, Layer::POP, true), nullptr);
  EXPECT_TRUE(vm().touchMaskActive) << "the first motion raises it";
  Step(5, 0.1f);
  ASSERT_NE(vm().ShowView(kPop, nullptr, Layer::POP, true), nullptr);
  EXPECT_TRUE(vm().touchMaskActive) << "raised while both move";
  // The second motion starts at 0.5 s and runs until 1.3 s. At 0.9 s the first is over and has
  // lowered the mask for both, since the mask is one flag and does not count its users.
  Step(4, 0.1f);  // the first ends at 0.8 s
  EXPECT_FALSE(vm().touchMaskActive) << "the first to finish drops it";
  Step(5, 0.1f);  // the second ends at 1.3 s
  EXPECT_FALSE(vm().touchMaskActive) << "and the second does not raise it again";
}

TEST_F(ViewManagerTest, CloseAllClosesBottomFirstWithoutMotions) {
  Open(kPlain, Layer::NORMAL, "one");
  Open<TestPopViewLogic>(kPop, Layer::POP, "two");
  Trace().clear();
  vm().CloseAllView();
  EXPECT_EQ(Trace()[0], "one.CloseView(false)");
  // CloseAllView goes straight to CloseView even for views that have an exit motion, so the stack
  // and the count are empty as soon as it returns, with no frame in between.
  EXPECT_EQ(std::count(Trace().begin(), Trace().end(), "two.ExitAnimation"), 0);
  EXPECT_TRUE(vm().GetViewLogicList().empty());
  EXPECT_EQ(vm().GetOpenViewIdx(), 0);
}

TEST_F(ViewManagerTest, CloseViewByObjectUsesTheExitMotionWhenAsked) {
  engine::GameObject* go = vm().ShowView(kPop, nullptr, Layer::POP, false);
  Trace().clear();
  vm().CloseView(go, true);
  // Index 0 is OnBeforeHide. The view stays on the stack while its motion runs, so the final check
  // needs the frames stepped below.
  EXPECT_EQ(Trace()[1], "plain.ExitAnimation");
  vm().CloseView(nullptr, true);
  vm().CloseView(vm().normal.Get(), false);  // no view on it: nothing
  Step(10);
  EXPECT_TRUE(vm().GetViewLogicList().empty());
}

// ---------------------------------------------------------------- assets, last view

TEST_F(ViewManagerTest, AssetCountsNeverGoNegativeAndUnusedOnesAreForgotten) {
  const engine::Sprite a("a"), b("b"), s("static");
  vm().RetainAsset(a);
  vm().RetainAssetList({b, b});
  // The count of a goes 1, 0 and stays at 0 on the second release. An asset at 0 is still known
  // until ReleaseUnusedAssets forgets it; from then on AssetCount gives -1, which tells "unknown"
  // from "unused".
  vm().ReleaseAsset(a);
  vm().ReleaseAsset(a);
  vm().ReleaseAsset(engine::Sprite("never"));
  vm().RetainAsset(Orv::ViewAsset());
  EXPECT_EQ(vm().AssetCount(a), 0);
  vm().ReleaseUnusedAssets();
  EXPECT_EQ(vm().AssetCount(a), -1);
  // The same asset twice in one list counts twice, and a count above 0 survives the clean-up.
  EXPECT_EQ(vm().AssetCount(b), 2);
  vm().staticAssetCache.push_back(s);
  vm().RetainAsset(s);
  EXPECT_EQ(vm().AssetCount(s), -1) << "static assets are not counted";
}

TEST_F(ViewManagerTest, OpenLastViewReopensInTheLayerItClosedFrom) {
  vm().OpenLastView();  // nothing closed yet
  EXPECT_TRUE(vm().GetViewLogicList().empty());
  // Closing stores the name of the host object, and reopening turns it back into a layer.
  // "GameRoot" is the host of the game layer but does not lead back to it, so such a view reopens
  // on the background layer.
  struct Case {
    Layer from;
    const char* lastLayer;
    Layer reopened;
  } cases[] = {{Layer::POP, "PopLayer", Layer::POP},
               {Layer::BACKGROUND, "BackGroundLayer", Layer::BACKGROUND},
               {Layer::DIALOG, "DialogLayer", Layer::DIALOG},
               {Layer::GAME, "GameRoot", Layer::BACKGROUND}};
  for (const Case& c : cases) {
    Open(kPlain, c.from)->CloseView(false);
    EXPECT_EQ(vm().LastCloseViewName, "TestPlainView");
    EXPECT_EQ(vm().LastCloseViewLayer, c.lastLayer);
    vm().OpenLastView();
    ASSERT_EQ(vm().GetViewLogicList().size(), 1u);
    EXPECT_EQ(vm().GetViewLogicList()[0]->gameObject().parent(), vm().LayerHost(c.reopened));
    vm().CloseAllView();
  }
}

TEST_F(ViewManagerTest, AViewIsCoveredByAQuestionOrByAViewOpenedAfterItOnItsLayerOrHigher) {
  struct Case {
    const char* name;
    Layer mine, other;
    bool otherAfter;  // the other view is opened after this one
    bool covered;
  } cases[] = {
      {"a later view on the same layer", Layer::NORMAL, Layer::NORMAL, true, true},
      {"a later view on a higher layer", Layer::NORMAL, Layer::POP, true, true},
      {"a later view on a lower layer", Layer::POP, Layer::NORMAL, true, false},
      {"an earlier view on a higher layer", Layer::NORMAL, Layer::POP, false, false},
      {"an earlier question", Layer::POP, Layer::MESSAGE, false, true},
      {"a later view on the game layer over a dialog", Layer::DIALOG, Layer::GAME, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    vm().CloseAllView();
    // The order of opening decides the result, so the other view is opened either before or after
    // this one. A pop-up over a normal view covers it when opened later, but not when it was there
    // first; a question on the message layer covers in both orders.
    TestPlainViewLogic* other = c.otherAfter ? nullptr : Open(kPlain, c.other, "other");
    auto* mine = Open(kPlain, c.mine, "mine");
    if (c.otherAfter) other = Open(kPlain, c.other, "other");
    ASSERT_TRUE(mine && other);
    // Pop-ups: neither hides the other by the cover rule.
    mine->isFullScene = other->isFullScene = false;
    vm().ResetViewListState();
    EXPECT_EQ(vm().IsCovered(*mine), c.covered);
    other->CloseView(false);
    // No frame has run since the close, so the object of the other view may still exist; leaving
    // the stack is enough to stop it from covering.
    EXPECT_FALSE(vm().IsCovered(*mine)) << "closed, the other view covers nothing";
  }

  // A toast and a hidden view never cover; the view alone is uncovered.
  vm().CloseAllView();
  auto* mine = Open(kPlain, Layer::NORMAL, "mine");
  EXPECT_FALSE(vm().IsCovered(*mine));
  // It sits on the same message layer as the question above, so the layer alone does not decide: a
  // toast is left out because of the kind of view it is.
  engine::GameObject* toast =
      vm().ShowView<Orv::TipViewLogic>(std::make_shared<Orv::TipViewData>("Saved", 2.0f), Layer::MESSAGE);
  ASSERT_NE(toast, nullptr);
  EXPECT_FALSE(vm().IsCovered(*mine)) << "a toast on the message layer";
  auto* hidden = Open(kPlain, Layer::POP, "hidden");
  hidden->SetViewVisible(false);
  EXPECT_FALSE(vm().IsCovered(*mine)) << "a hidden view above";
  hidden->SetViewVisible(true);
  EXPECT_TRUE(vm().IsCovered(*mine));
}

TEST_F(ViewManagerTest, TownBackdropCoversEveryLayerWhileTheFirstStoryIsDue) {
  vm().CreateMaskTownBackImage();
  ASSERT_NE(vm().MaskTownBackImage.Get(), nullptr);
  // The last child is drawn in front, so the backdrop hides all the layers, the touch mask
  // included.
  EXPECT_EQ(canvas->gameObject().children().back()->name(), "MaskTownBackImage");
  vm().DeleteMaskTownBackImage();
  Step(1);
  EXPECT_EQ(vm().MaskTownBackImage.Get(), nullptr);

  // The flag reads the other way round from its name: true lets the backdrop be made because the
  // first story is still due, and false means it has played.
  ObjectManager::GetInstance().userDataModel->userDataVo.isPlayFirstStory = false;
  vm().CreateMaskTownBackImage();
  EXPECT_EQ(vm().MaskTownBackImage.Get(), nullptr) << "once the first story has played, no backdrop";
  // Looks through the scene as well as the handle, so a backdrop made but not stored would be
  // noticed.
  EXPECT_EQ(engine::GameObject::FindGlobal("MaskTownBackImage"), nullptr);
}

}  // namespace
}  // namespace yelvo::test
