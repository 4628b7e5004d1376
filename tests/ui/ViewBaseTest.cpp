/*
 * Checks one view at a time from opening to teardown: its sub-views, exit motion and view data,
 * and the sprites, layouts and curves it loads. Views are opened through the view manager, and
 * their hooks write into Trace(), so an order of steps is checked by comparing the recorded lines.
 * A tag is set after the view has opened, so opening hooks are recorded as "plain" and later ones
 * under the given tag. A closed view's object lives on until the end of the frame, so its pointer
 * is used after CloseView but not after Step().
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "core/EventManager.h"
#include "core/TimeManager.h"
#include "ui/AudioManager.h"
#include "engine/scene/RectTransform.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "ui/PrefabPath.h"
#include "ui/UiTest.h"

namespace yelvo::test {
namespace {
using Layer = Orv::ViewManager::ViewLayer;
using Orv::EventManager;

class ViewBaseTest : public UiTest {
 protected:
  // A listener on the bus that writes into the same trace as the hooks.
  void TraceEvents() {
    // The ids show up as numbers in the expected traces: EVENT_CLOSE_VIEW as 90000006,
    // EVENT_CLOSE_VIEW_ANI_START as 90000007 and EVENT_SHOW_POP as 90000011. The payload is the
    // name of the instance, hence the "(Clone)" at its end.
    for (int tag : {EventManager::EVENT_CLOSE_VIEW, EventManager::EVENT_SHOW_POP,
                    EventManager::EVENT_CLOSE_VIEW_ANI_START}) {
      EventManager::Instance().AddEventListener(
          tag, Orv::EventListener::Forever(
                   [](int t, const engine::EventData& d) { Trace().push_back(std::to_string(t) + ":" + d.ToString()); },
                   "ViewBaseTest"));
    }
  }
};

TEST_F(ViewBaseTest, TeardownRunsItsStepsInOrder) {
  TraceEvents();
  auto* v = Open<TestPopViewLogic>(kPop, Layer::POP, "pop");
  // The timer and the bus listener both name the view as their owner, which is what lets the
  // teardown find and remove them. Their lines must be missing from the trace later on.
  Orv::TimeManager::Instance().Schedule(v, Orv::ScheduleAction::Forever([](float) { Trace().push_back("timer"); }), 0.1f, -1, -1);
  v->AddEventListener(12345, Orv::EventListener::Owned(v, "probe", [](int, const engine::EventData&) {
    Trace().push_back("bus");
  }));
  // Drops the opening hooks and the announcement of the pop-up, since the next check compares the
  // whole trace.
  Trace().clear();
  v->CloseView(false);
  // The count is already 0 when the callback runs, and the bus hears of the close after the view's
  // own hooks. EVENT_SHOW_POP is sent on closing a pop-up as well as on opening it.
  EXPECT_EQ(Trace(), (std::vector<std::string>{"pop.CloseView(false)", "pop.OnExit", "pop.CloseCountCallBack(0)",
                                               "90000011:TestPopView(Clone)", "90000006:TestPopView(Clone)"}));
  // The flag stays set on a closed view even though no motion ran. While it is set, OnBackPressed
  // takes the key without starting another close.
  EXPECT_TRUE(v->isPlayAnimation);
  EXPECT_TRUE(vm().GetViewLogicList().empty());
  EXPECT_EQ(vm().LastCloseViewName, "TestPopView");
  EXPECT_EQ(vm().LastCloseViewLayer, "PopLayer");
  // Its listeners and timers are gone, and the object goes at the end of the frame.
  EventManager::Instance().DispatchEvent(12345);
  // The handle has to be taken before Step(), while the object still exists; afterwards it reads
  // as null instead of dangling.
  engine::Handle<engine::GameObject> obj(&v->gameObject());
  Step(3);
  EXPECT_TRUE(std::find(Trace().begin(), Trace().end(), "bus") == Trace().end());
  EXPECT_TRUE(std::find(Trace().begin(), Trace().end(), "timer") == Trace().end());
  EXPECT_EQ(obj.Get(), nullptr);
}

TEST_F(ViewBaseTest, ASecondTeardownDoesNothing) {
  auto* v = Open<TestPopViewLogic>(kPop, Layer::POP, "pop");
  // The second pop-up keeps the count at 1 after the first close. With a single view the count
  // would already be 0, and since it is clamped there, a second decrement would go unnoticed.
  Open<TestPopViewLogic>(kPop, Layer::POP, "other");
  v->CloseView(false);
  v->CloseView(false);
  EXPECT_EQ(vm().GetOpenViewIdx(), 1);
  EXPECT_EQ(std::count(Trace().begin(), Trace().end(), "pop.CloseCountCallBack(1)"), 1);
}

TEST_F(ViewBaseTest, ParentClosesItsSubViewsFirstNewestFirst) {
  auto* parent = Open(kPlain, Layer::NORMAL, "parent");
  // Passing a parent view makes the new one a sub-view: it is listed in the parent's
  // subViewLogicList and stays off the manager's stack.
  auto* first = vm().ShowItem(kPlain, nullptr, &parent->gameObject(), parent)->GetComponent<TestPlainViewLogic>();
  first->tag = "first";
  auto* second = vm().ShowItem(kPlain, nullptr, &parent->gameObject(), parent)->GetComponent<TestPlainViewLogic>();
  second->tag = "second";
  EXPECT_FALSE(first->isView);
  EXPECT_EQ(first->parentViewLogic.Get(), parent);
  EXPECT_EQ(parent->subViewLogicList.size(), 2u);
  EXPECT_EQ(vm().GetViewLogicList().size(), 1u) << "sub-views are not stacked";
  Trace().clear();
  parent->CloseView(false);
  std::vector<std::string> closes;
  for (const auto& t : Trace())
    if (t.find(".CloseView(") != std::string::npos) closes.push_back(t);
  // The test view records CloseView before it calls the base class, so the parent's line comes
  // first although its children are closed from within that call. The argument true tells a child
  // that its parent is closing it.
  EXPECT_EQ(closes, (std::vector<std::string>{"parent.CloseView(false)", "second.CloseView(true)",
                                              "first.CloseView(true)"}));
  EXPECT_TRUE(parent->subViewLogicList.empty());
}

TEST_F(ViewBaseTest, ASubViewClosedOnItsOwnLeavesItsParent) {
  auto* parent = Open(kPlain, Layer::NORMAL, "parent");
  auto* sub = vm().ShowItem(kPlain, nullptr, &parent->gameObject(), parent)->GetComponent<TestPlainViewLogic>();
  // Closing with false takes the sub-view out of its parent's list, so the parent will not try to
  // close it again, and the stack keeps its one entry.
  sub->CloseView(false);
  EXPECT_TRUE(parent->subViewLogicList.empty());
  EXPECT_FALSE(parent->IsClosed());
  EXPECT_EQ(vm().GetViewLogicList().size(), 1u);
}

TEST_F(ViewBaseTest, AnItemWithoutAParentViewIsATopLevelView) {
  // The host object alone does not make a sub-view. With a null parent view the item goes on the
  // stack like a screen, and the open count stays 0 because the plain view is not a counted one.
  auto* item = vm().ShowItem(kPlain, nullptr, vm().normal.Get(), nullptr);
  ASSERT_NE(item, nullptr);
  EXPECT_TRUE(item->GetComponent<TestPlainViewLogic>()->isView);
  EXPECT_EQ(vm().GetViewLogicList().size(), 1u);
  EXPECT_EQ(vm().GetOpenViewIdx(), 0);
}

TEST_F(ViewBaseTest, CloseWithoutAnExitMotionClosesOnceAndSkipsTheCallback) {
  auto* v = Open(kPlain);
  int called = 0;
  Trace().clear();
  v->CloseViewAin(engine::Action::Forever([&] { ++called; }), false);
  // Without an exit motion OnBeforeHide is skipped and OnAfterHide comes first, ahead of the close
  // itself.
  EXPECT_EQ(Trace()[0], "plain.OnAfterHide");
  EXPECT_EQ(std::count(Trace().begin(), Trace().end(), "plain.CloseView(false)"), 1);
  Step(5);
  EXPECT_EQ(called, 0);
}

TEST_F(ViewBaseTest, ExitMotionClosesThenCallsBackThenDropsTheMask) {
  TraceEvents();
  auto* v = Open<TestPopViewLogic>(kPop, Layer::POP, "pop");
  bool maskAtCallback = false;
  Trace().clear();
  // The callback samples the mask while it runs, because by the time Step() returns the mask is
  // already down.
  v->CloseViewAin(engine::Action::Forever([&] {
                    Trace().push_back("onComplete");
                    maskAtCallback = vm().touchMaskActive;
                  }),
                  false);
  EXPECT_TRUE(vm().touchMaskActive);
  EXPECT_EQ((std::vector<std::string>(Trace().begin(), Trace().begin() + 3)),
            (std::vector<std::string>{"pop.OnBeforeHide", "90000007:TestPopView(Clone)", "pop.ExitAnimation"}));
  Step(2, 0.1f);
  EXPECT_FALSE(v->IsClosed()) << "0.2 s of 0.2663";
  // The third frame brings the time to 0.3 s, past the 0.2663 s of the motion, so the close, the
  // callback and the drop of the mask all fall within it.
  Step(1, 0.1f);
  auto closeAt = std::find(Trace().begin(), Trace().end(), "pop.CloseView(false)");
  auto doneAt = std::find(Trace().begin(), Trace().end(), "onComplete");
  ASSERT_NE(doneAt, Trace().end());
  // If the close were missing, closeAt would be end(), which lies after doneAt, so this check
  // fails in that case too.
  EXPECT_LT(closeAt, doneAt);
  EXPECT_TRUE(maskAtCallback) << "the callback runs before the mask drops";
  EXPECT_FALSE(vm().touchMaskActive);
  EXPECT_EQ(vm().GetOpenViewIdx(), 0);
}

TEST_F(ViewBaseTest, AViewDestroyedDuringItsExitMotionStillDropsTheMask) {
  auto* v = Open<TestPopViewLogic>(kPop, Layer::POP, "pop");
  v->CloseViewAin();
  // The object goes away before the motion can finish normally. A mask left up would keep blocking
  // the back key, so it has to drop on this path as well.
  engine::Destroy(&v->gameObject());
  Step(5);
  EXPECT_FALSE(vm().touchMaskActive);
}

TEST_F(ViewBaseTest, OpeningAPopUpAnnouncesIt) {
  TraceEvents();
  Open<TestPopViewLogic>(kPop, Layer::POP, "pop");
  EXPECT_EQ(Trace()[0], "90000011:TestPopView(Clone)");
  EXPECT_EQ(Trace()[1], "plain.OnEnter") << "EVENT_SHOW_POP comes before OnEnter";
}

TEST_F(ViewBaseTest, TypedDataFallsBackToNone) {
  struct OtherData : Orv::ViewData {};
  auto* go = vm().ShowView(kPlain, std::make_shared<OtherData>());
  auto* v = go->GetComponent<TestPlainViewLogic>();
  EXPECT_NE(v->GetViewData<OtherData>(), nullptr);
  // Asking for a type the data does not have gives null rather than a wrong cast, so callers can
  // test the result.
  EXPECT_EQ(v->GetViewData<Orv::BoxedViewData<int>>(), nullptr);
  auto* boxed = vm().ShowView(kPlain, Orv::BoxViewData(7))->GetComponent<TestPlainViewLogic>();
  ASSERT_NE(Orv::UnboxViewData<int>(boxed->viewData), nullptr);
  EXPECT_EQ(*Orv::UnboxViewData<int>(boxed->viewData), 7);
}

TEST_F(ViewBaseTest, LoadTakesTheBareFileNameAndAssetsAreKeptOnce) {
  auto* v = Open(kPlain);
  // Folder and extension are ignored, so this loads the same layout as the bare name
  // "TestPopView".
  EXPECT_NE(v->Load<engine::GameObject>("Prefab/Test/TestPopView.json"), nullptr);
  EXPECT_NE(v->resLoader, nullptr);
  v->RetainAsset(engine::Sprite("x"));
  v->RetainAsset(engine::Sprite("x"));
  // The view's cache holds one entry per asset and keeps no count: two retains are undone by a
  // single release. The manager's AssetCount differs, as it counts each retain.
  EXPECT_EQ(v->assetCache.size(), 1u);
  EXPECT_EQ(v->GetSpriteFromCache("x").name(), "x");
  v->ReleaseAsset(engine::Sprite("x"));
  EXPECT_FALSE(v->GetSpriteFromCache("x"));
}

TEST_F(ViewBaseTest, ImageSpriteFromAnAtlasIsCachedAndNotReloaded) {
  auto* v = Open(kPlain);
  auto& img = v->gameObject().Find("Panel")->AddComponent<engine::Image>();
  engine::Sprite s = v->SetImageSprite(&img, "ui_combo_num_8", "font_num_atlas");
  ASSERT_TRUE(s);
  EXPECT_EQ(img.sprite.name(), "ui_combo_num_8");
  EXPECT_EQ(img.rectTransform()->sizeDelta(), (engine::Vector2{40, 56})) << "native size";
  const size_t held = v->resLoader->HeldCount();
  // A size of 1 by 1 makes a second pass visible: if the same sprite were applied again, the
  // native 40 by 56 would come back.
  img.rectTransform()->set_sizeDelta({1, 1});
  v->SetImageSprite(&img, "ui_combo_num_8", "font_num_atlas");
  EXPECT_EQ(img.rectTransform()->sizeDelta(), (engine::Vector2{1, 1})) << "the same name changes nothing";
  EXPECT_EQ(v->resLoader->HeldCount(), held);
  EXPECT_TRUE(v->GetSpriteFromCache("ui_combo_num_8"));
}

TEST_F(ViewBaseTest, SpriteRendererSpriteSkipsTheSameNameAndLogsAMissingOne) {
  auto* v = Open(kPlain);
  auto& sr = v->gameObject().Find("Panel")->AddComponent<engine::SpriteRenderer>();
  ASSERT_TRUE(v->SetSpriteRenderSprite(&sr, "ui_combo_num_8", "font_num_atlas"));
  EXPECT_EQ(sr.sprite.name(), "ui_combo_num_8");
  // Empties the cache while the renderer still shows the sprite. The next call can then succeed
  // without loading only by comparing names with the sprite on the renderer.
  v->ReleaseAllAssets();
  EXPECT_TRUE(v->SetSpriteRenderSprite(&sr, "ui_combo_num_8", "font_num_atlas"));
  EXPECT_TRUE(v->assetCache.empty()) << "the sprite already shown loads nothing";
  ExpectErrors errors;
  EXPECT_FALSE(v->SetSpriteRenderSprite(&sr, "ghost", "font_num_atlas"));
  EXPECT_EQ(engine::Debug::LastError(), "not found sprite : ghost");
}

TEST_F(ViewBaseTest, ALayoutPathNamesItsFileWithoutFoldersOrExtension) {
  const struct {
    const char* path;
    const char* filePath;
  } cases[] = {
      {"Prefab/MessageTipView", "MessageTipView"},
      {"Prefab/Sub/TipView.prefab", "TipView"},
      {"TipView", "TipView"},
      {"Tip.View", "Tip.View"},  // without a folder the whole text is the name
  };
  // "Prefab/Sub/TipView.prefab" is cut after its last slash and then loses ".prefab", while
  // "Tip.View" has no slash and so keeps its dot.
  for (const auto& c : cases) EXPECT_EQ(Orv::PrefabPath(c.path).filePath, c.filePath) << c.path;
}

TEST_F(ViewBaseTest, CurvesComeFromAChildOrAreLoadedOnceUnderTheView) {
  auto* v = Open(kPlain);
  engine::AnimationCurve first = v->UserCurve("TestCurve");
  ASSERT_EQ(first.length(), 2);
  EXPECT_FLOAT_EQ(first.Evaluate(1), 2.0f);
  // The loaded template is kept under its plain name, without "(Clone)", which lets the next
  // UserCurve call find it as a child.
  engine::GameObject* child = v->gameObject().Find("TestCurve");
  ASSERT_NE(child, nullptr) << "kept under the view";
  const size_t children = v->gameObject().childCount();
  EXPECT_EQ(v->UserCurve("TestCurve").length(), 2);
  EXPECT_EQ(v->gameObject().childCount(), children) << "found as a child the second time";
  EXPECT_EQ(v->UserCurve("TestPlainView").length(), 0) << "a template without a curve gives an empty one";
  // A template that turns out to have no curve leaves no child behind.
  EXPECT_EQ(v->gameObject().childCount(), children);
}

}  // namespace
}  // namespace yelvo::test
