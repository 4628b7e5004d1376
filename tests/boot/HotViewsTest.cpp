// The asset-update button and pop-up, the app-version pop-ups and the word-game-only loading screen on
// their layouts of the data pack, with the shipped tables and texts.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "boot/HotPatchManager.h"
#include "boot/HotUpdateUIViewLogic.h"
#include "boot/HotViewLogic.h"
#include "boot/LoadingSubViewLogic.h"
#include "boot/LowVersionUpgradeViewLogic.h"
#include "boot/res/ResMgr.h"
#include "boot/VersionUpdateViewLogic.h"
#include "core/CallTrace.h"
#include "core/CoreTest.h"
#include "core/EventManager.h"
#include "core/GameConst.h"
#include "core/ObjectManager.h"
#include "core/StaticDataManager.h"
#include "core/TimeManager.h"
#include "core/UserEventType.h"
#include "engine/app/Screen.h"
#include "engine/json/Json.h"
#include "engine/render/Camera.h"
#include "engine/store/Files.h"
#include "engine/store/Paths.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/GraphicRaycaster.h"
#include "home/GameNoticeViewLogic.h"
#include "home/MainUIViewLogic.h"
#include "home/TaskView_openbox_nodeLogic.h"
#include "home/TopUIViewLogic.h"
#include "platform/SDKManager.h"
#include "player/GameCSVType.h"
#include "player/GameDataModel.h"
#include "player/GameDataVO.h"
#include "player/ItemDataModel.h"
#include "player/LocalizedLang.h"
#include "player/UserDataModel.h"
#include "ui/AudioManager.h"
#include "ui/ViewManager.h"
#include "support/UiCanvas.h"

namespace yelvo::test {
namespace {

using Layer = Orv::ViewManager::ViewLayer;

// Fixture for the views on their real prefabs, tables and texts. Views are opened through the
// shared view manager, time moves only when a test calls Step, and what a view does outside the UI
// (analytics, store links, chest openings) is checked by the lines it leaves in the CallTrace.
class HotViewsTest : public CoreTest {
 protected:
  void SetUp() override {
    CoreTest::SetUp();
    engine::Screen::SetSize(640, 1136);
    ResMgr::Instance().Init();
    GameConst::InitPackConfigData();
    StaticDataManager::GetInstance().LoadAllStaticData();
    LocalizedLang::InitLocalizationLang();
    // InitGameVO and InitUserData come after the three InitModel calls. A step added here should
    // keep the order of tables, then texts, then models, then views.
    ObjectManager& models = ObjectManager::GetInstance();
    models.userDataModel->InitModel();
    models.gameDataModel->InitModel();
    models.itemDataModel->InitModel();
    models.gameDataModel->InitGameVO();
    models.userDataModel->InitUserData();

    canvas = CreateMainUiSpace().canvas;
    vm().InitViewManager(canvas, &engine::GameObject::Create("GameRoot"));
    // Cleared last, so that calls recorded during the set-up do not count in a test that compares
    // the whole trace or its size.
    Orv::CallTrace::Clear();
  }

  // Passes n frames of dt seconds: the scheduler first, then audio, then the engine frame. With
  // the default dt, Step(6) is 0.6 s, which the tests below use to let a closing view disappear.
  static void Step(int n = 1, float dt = 0.1f) {
    for (int i = 0; i < n; ++i) {
      Orv::TimeManager::Instance().Update(dt);
      Orv::AudioManager::Instance().Update(dt);
      engine::Application::Get().Tick(dt);
    }
  }
  static Orv::ViewManager& vm() { return Orv::ViewManager::Instance(); }
  // Shows a view through the manager and returns its logic component, or null when no object came
  // back, so callers assert the result before using it. The view data is moved in; null data is
  // passed on as it is.
  template <class T>
  static T* Open(std::shared_ptr<Orv::ViewData> data = nullptr, Layer layer = Layer::NORMAL) {
    engine::GameObject* go = vm().ShowView<T>(std::move(data), layer, false);
    return go ? go->GetComponent<T>() : nullptr;
  }
  // Returns the first view of type T in the manager's list that is not closed. A view that is
  // closed but still listed counts as absent, and an empty handle fails the cast and is skipped.
  template <class T>
  static T* Find() {
    for (const auto& h : vm().GetViewLogicList())
      if (auto* v = dynamic_cast<T*>(h.Get()); v && !v->IsClosed()) return v;
    return nullptr;
  }
  // Expected texts are looked up by key in the loaded language table, so these checks do not
  // depend on the wording of a text.
  static std::string Ui(LangTypeKey key) { return LocalizedLang::GetUIValueByKey(key); }
  // Looks at the object's own flag only, so a hidden parent makes no difference. A null node
  // counts as inactive.
  static bool Active(const engine::Component* c) { return c && c->gameObject().activeSelf(); }
  static bool Active(const engine::GameObject* g) { return g && g->activeSelf(); }

  // The installed version manifest, with a reward record for that version.
  static void InstallHot(const std::string& version, const std::string& reward, const std::string& content = "Update_Title") {
    HotData hot;
    hot.Version = version;
    hot.Content = content;
    hot.Reward = reward;
    VersionManifest vm;
    vm.NameVersion = 5;
    vm.Versions = version;
    // The record is JSON inside JSON: it is serialized to a string here, and that string becomes
    // one field of the manifest written below.
    vm.hot = engine::json::ToJson(hot);
    engine::Files::WriteAllText(engine::Paths::PersistentDataPath() + "/version.manifest", engine::json::ToJson(vm));
  }
  static UserDataModel& User() { return *ObjectManager::GetInstance().userDataModel; }
  // The comma after the name makes the match exact: "g_update" would not pick up "g_update_open".
  static std::vector<std::string> Events(const std::string& name) {
    return Orv::CallTrace::CallsStartingWith("AnalyticInit.OnEvent(" + name + ",");
  }

  engine::Canvas* canvas = nullptr;
};

// Entries are separated by "|", id and count by ";". A malformed entry is dropped without losing
// its neighbours, and a third number is ignored, so "1001;100;7" gives 1001 x 100.
TEST_F(HotViewsTest, RewardTextsSplitIntoItems) {
  ExpectErrors quiet;
  const struct {
    const char* text;
    std::vector<std::pair<int, int>> items;  // none: no list
  } cases[] = {
      {"", {}},
      {"1001;100|1002;5", {{1001, 100}, {1002, 5}}},
      {"1001;100|junk|1002;5", {{1001, 100}, {1002, 5}}},
      {"1001;100;7", {{1001, 100}}},
      {"x;1|1001", {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    auto items = HotViewLogic::SplitReward(c.text);
    // A text with no usable entry must give no list at all, not an empty one: "x;1|1001" has one
    // entry with a bad id and one without a count.
    ASSERT_EQ(items.has_value(), !c.items.empty());
    if (!items) continue;
    ASSERT_EQ(items->size(), c.items.size());
    for (size_t i = 0; i < c.items.size(); ++i) {
      EXPECT_EQ((*items)[i].id, c.items[i].first);
      EXPECT_EQ((*items)[i].num, c.items[i].second);
    }
  }
}

TEST_F(HotViewsTest, TheButtonShowsTheWholePercentThenReadyOnceTheUpdateFinished) {
  HotPatchManager& m = HotPatchManager::Instance();
  // The download is simulated by setting the manager's sizes directly. The button's percent is
  // EndSumSize out of LoadSumSize.
  m.mManualDownloading = true;
  m.LoadSumSize = 1000;
  std::vector<std::string> shown;
  // The listener receives the shown text and the percent as a number, recorded here in the form
  // "99%=99".
  HotUpdateUIViewLogic::AddLoadDoneAction(HotUpdateUIViewLogic::LoadDoneAction::Forever(
      [&](const std::string& text, float n) { shown.push_back(text + "=" + std::to_string(static_cast<int>(n))); }, "probe"));
  std::vector<int> payloads;
  // Records 1 for a payload that carries an action and 0 for one that does not, so the check below
  // covers both the number of events and their content.
  Orv::EventManager::Instance().AddEventListener(
      UserEventType::BACK_HOT_DOWNLOAD_SHOW,
      Orv::EventListener::Forever([&](int, const engine::EventData& d) { payloads.push_back(d.AsAction() ? 1 : 0); }, "p"));
  auto* button = Open<HotUpdateUIViewLogic>();
  ASSERT_NE(button, nullptr);
  Step(1);
  EXPECT_EQ(payloads, std::vector<int>{1}) << "the button offers its click action to the home screen";

  // 999 of 1000 is 99.9 percent and must read "99%": the value is cut, not rounded, so "100%"
  // appears only when every byte is there.
  m.EndSumSize = 999;
  Step(1);
  EXPECT_EQ(button->HotUpdateText->text, "99%");
  m.EndSumSize = 1000;
  Step(1);
  EXPECT_EQ(button->HotUpdateText->text, "100%");
  EXPECT_FALSE(button->hotUpdateDone) << "a full bar is not yet a finished update";

  // Only this event finishes the update for the button; equal sizes alone left hotUpdateDone false
  // above.
  Orv::EventManager::Instance().DispatchEvent(UserEventType::BACK_HOT_DOWNLOAD_SUCCEED);
  Step(2);
  EXPECT_EQ(button->HotUpdateText->text, "Ready");
  EXPECT_TRUE(HotUpdateUIViewLogic::isLoadSuccess);
  EXPECT_TRUE(button->HotUpdateIconAni->IsPlaying(HotUpdateUIViewLogic::kReceiveAnimation));
  // The last report to the listeners is still the full percent, although the button itself now
  // reads "Ready".
  EXPECT_EQ(shown.back(), "100%=100");
  EXPECT_EQ(Orv::CallTrace::CallsStartingWith("TownSlotSpecialHandle.ExcuteHandle"),
            std::vector<std::string>{"TownSlotSpecialHandle.ExcuteHandle(2286,1)"});
}

// The second and third arguments of HotViewData choose the form: not done shows the progress with
// the gift, done without a reward shows the restart hint, done with a reward shows the claim
// button.
TEST_F(HotViewsTest, ThePopUpHasThreeForms) {
  // The manifest must be in place before the pop-up opens, because the finished forms take their
  // description and reward from it.
  InstallHot("7", "1001;100", "Update_Title");
  const struct {
    bool done, reward;
    LangTypeKey contentTitle;
    bool gift, confirm, restart;
  } cases[] = {
      {false, false, LangTypeKey::Update_Updating, true, false, false},
      {true, false, LangTypeKey::Update_Succeed, false, false, true},
      {true, true, LangTypeKey::Update_VersionSucceed, false, true, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.done) + std::to_string(c.reward));
    auto* view = Open<HotViewLogic>(std::make_shared<HotViewData>(engine::Action(), c.done, c.reward, nullptr));
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->contentTitleText->text, Ui(c.contentTitle));
    EXPECT_EQ(Active(view->giftNode.Get()), c.gift);
    EXPECT_EQ(Active(view->confirmBtn.Get()), c.confirm);
    EXPECT_EQ(Active(view->restartText.Get()), c.restart);
    EXPECT_EQ(view->titleText->text, Ui(LangTypeKey::Update_Title));
    if (c.reward) {
      EXPECT_EQ(view->confirmText->text, Ui(LangTypeKey::Update_Claim));
    }
    if (c.done) {
      EXPECT_EQ(view->contentText->text, Ui(LangTypeKey::Update_Title)) << "the description of the installed version";
      // Both finished forms show the reward display, also the one that only asks for a restart.
      EXPECT_NE(view->rewardPos->transform().Find("CosplayRewardView"), nullptr);
    }
    // Closed and given a frame, so that the next form opens as a new view and not over the old
    // one.
    view->CloseView();
    Step(1);
  }
  EXPECT_EQ(Events("g_update_open").size(), 2u) << "the forms with a reward record report their opening";
}

// The pop-up is given the button as its source of progress. It must keep moving while the button's
// object is inactive, as happens when the home screen is hidden behind another view.
TEST_F(HotViewsTest, ThePopUpFollowsTheButtonWhileTheHomeScreenIsHidden) {
  HotPatchManager& m = HotPatchManager::Instance();
  m.mManualDownloading = true;
  m.LoadSumSize = 200;
  m.EndSumSize = 50;
  auto* button = Open<HotUpdateUIViewLogic>();
  ASSERT_NE(button, nullptr);
  Step(1);
  auto* view = Open<HotViewLogic>(std::make_shared<HotViewData>(engine::Action(), false, false, button), Layer::POP);
  ASSERT_NE(view, nullptr);
  button->gameObject().SetActive(false);
  // 150 of 200 is 0.75 on the slider. The download stood at 50 of 200 when the pop-up opened, so
  // the value proves that it was read again after the button was hidden.
  m.EndSumSize = 150;
  Step(2);
  EXPECT_FLOAT_EQ(view->Slider->value(), 0.75f);
  EXPECT_EQ(view->progressText->text, "75%");
  // With all 200 loaded the open pop-up changes to the restart form by itself: the gift goes and
  // the restart hint appears. The test dispatches no success event for this.
  m.EndSumSize = 200;
  Step(2);
  EXPECT_EQ(view->contentTitleText->text, Ui(LangTypeKey::Update_Succeed));
  EXPECT_FALSE(Active(view->giftNode.Get()));
  EXPECT_TRUE(Active(view->restartText.Get()));
}

TEST_F(HotViewsTest, TheRewardOfAVersionIsGrantedBeforeItIsMarkedClaimedAndOnlyOnce) {
  InstallHot("9", "1001;100|1002;2");
  ASSERT_TRUE(HotViewLogic::CheckHotUpdateDone());
  ItemDataModel& items = *ObjectManager::GetInstance().itemDataModel;
  // The profile may already hold some of this item, so the grant is checked as a difference.
  const int coins = items.GetItemNum(1001);
  std::vector<int> popShows;
  Orv::EventManager::Instance().AddEventListener(
      UserEventType::MAIN_AUTO_POP_SHOW,
      Orv::EventListener::Forever([&](int t, const engine::EventData&) { popShows.push_back(t); }, "pops"));

  auto* view = Open<HotViewLogic>(std::make_shared<HotViewData>(engine::Action(), true, true, nullptr));
  ASSERT_NE(view, nullptr);
  view->closeBtn->onClick.Invoke();  // the close button claims too
  // The chest grants silently as it opens (the counters learn it as the rewards land), inside the
  // same call that then marks the version claimed.
  EXPECT_EQ(items.GetItemNum(1001), coins + 100);
  // Checked with no frame in between: the grant and the claimed version must both be done when the
  // click returns.
  EXPECT_EQ(User().GetHotRwardVersion(), "9");
  // Both items go into a single chest. Two calls here would mean that the reward was split or
  // opened twice.
  EXPECT_EQ(Orv::CallTrace::CallsStartingWith("TaskView_openbox_nodeLogic.OnEnter"),
            std::vector<std::string>{"TaskView_openbox_nodeLogic.OnEnter(1,14,1001x100,1002x2)"});

  auto* box = Find<TaskView_openbox_nodeLogic>();
  ASSERT_NE(box, nullptr);
  // Closing the chest starts the rest of the flow: the home flag is cleared, the home screen's
  // next automatic pop-up is requested once and the claim is reported once.
  box->CloseView();
  Step(6);
  EXPECT_FALSE(MainUIViewLogic::isShowHotReward);
  EXPECT_EQ(popShows.size(), 1u);
  ASSERT_EQ(Events("g_update_claim").size(), 1u);
  // Position 0 makes this a prefix check. The text stops before the level's value, which therefore
  // may change without breaking the test.
  EXPECT_EQ(Events("g_update_claim")[0].find("AnalyticInit.OnEvent(g_update_claim,{\"g_update_type\":1,\"g_level_id\":"),
            0u);

  // The same version is never offered again, also to a profile read back from the store.
  MainUIViewLogic::isShowHotReward = true;
  EXPECT_FALSE(HotViewLogic::CheckHotUpdateDone());
  // A second model reads the profile anew, which shows that the claimed version was stored and not
  // just held by the live model.
  UserDataModel reread;
  reread.InitModel();
  EXPECT_EQ(reread.GetHotRwardVersion(), "9");
  InstallHot("10", "1001;1");
  EXPECT_TRUE(HotViewLogic::CheckHotUpdateDone()) << "a newer version has its own reward";
}

// The conditions are met one at a time: a manifest, then items in its record, then the home flag.
// The last call changes nothing but the flag, so the flag alone made the difference.
TEST_F(HotViewsTest, NoRewardIsOfferedWithoutARecordARewardOrTheHomeFlag) {
  EXPECT_FALSE(HotViewLogic::CheckHotUpdateDone()) << "no installed manifest";
  InstallHot("3", "");
  EXPECT_FALSE(HotViewLogic::CheckHotUpdateDone()) << "a record without items";
  InstallHot("3", "1001;5");
  MainUIViewLogic::isShowHotReward = false;
  EXPECT_FALSE(HotViewLogic::CheckHotUpdateDone());
  MainUIViewLogic::isShowHotReward = true;
  EXPECT_TRUE(HotViewLogic::CheckHotUpdateDone());
}

TEST_F(HotViewsTest, TheInvitationLeadsToTheStoreAndAMandatoryUpgradeClosesIt) {
  // The native manager set up with the SDK supplies the package name from which the expected store
  // link is built.
  SDKManager::Instance().InitSDK();
  // Without view data the view takes the form of the invitation; the reward form needs
  // VersionUpdateViewData(true).
  auto* invite = Open<VersionUpdateViewLogic>(nullptr, Layer::POP);
  ASSERT_NE(invite, nullptr);
  EXPECT_EQ(invite->ContentLab->text, Ui(LangTypeKey::Update_VersionTitle));
  EXPECT_EQ(invite->ConfirmButtonLab->text, Ui(LangTypeKey::Update_Now));
  EXPECT_NE(invite->gameObject().GetComponent<engine::Canvas>(), nullptr) << "the invitation keeps its own canvas";
  invite->ConfirmButton->onClick.Invoke();
  EXPECT_EQ(Orv::CallTrace::CallsStartingWith("NativeManager.OpenURL"),
            std::vector<std::string>{"NativeManager.OpenURL(market://details?id=" + SDKManager::Instance().nativeManager->GetPackageName() + ")"});
  Step(6);
  EXPECT_EQ(Find<VersionUpdateViewLogic>(), nullptr);

  // Opened a second time because confirming closed the first one. This time no button is pressed,
  // and the upgrade event alone must close it.
  invite = Open<VersionUpdateViewLogic>(nullptr, Layer::POP);
  ASSERT_NE(invite, nullptr);
  Orv::EventManager::Instance().DispatchEvent(UserEventType::MANDATORY_UPGRADE_VERSION);
  Step(6);
  EXPECT_EQ(Find<VersionUpdateViewLogic>(), nullptr);
}

TEST_F(HotViewsTest, TheRewardFormGrantsTheUpdateRewardFromEitherButton) {
  ItemDataModel& items = *ObjectManager::GetInstance().itemDataModel;
  // The expected items are read from the pack with the view's own reader, so a change of the
  // configured reward does not break the test.
  const auto reward = VersionUpdateViewLogic::ReadUpdateReward();
  ASSERT_FALSE(reward.empty()) << "the data pack has an \"UpdateReward\"";
  const int before = items.GetItemNum(reward[0].id);
  // This static flag announces a waiting reward. Opening the form uses it up, as checked below, so
  // the reward is not offered a second time.
  VersionUpdateViewLogic::VersionUpdateReward = true;
  auto* view = Open<VersionUpdateViewLogic>(std::make_shared<VersionUpdateViewData>(true), Layer::POP);
  ASSERT_NE(view, nullptr);
  EXPECT_FALSE(VersionUpdateViewLogic::VersionUpdateReward);
  EXPECT_EQ(view->gameObject().GetComponent<engine::Canvas>(), nullptr) << "the reward form draws in its parent's canvas";
  EXPECT_EQ(view->gameObject().GetComponent<engine::GraphicRaycaster>(), nullptr);
  EXPECT_EQ(view->ConfirmButtonLab->text, Ui(LangTypeKey::Update_Claim));
  // Leaving by the close handler grants the reward as well, so a player cannot lose it by
  // dismissing the form.
  view->OnClickClose();
  EXPECT_EQ(items.GetItemNum(reward[0].id), before + reward[0].num);
  // The prefix ends before the items, so only the kind of chest and the single opening are checked
  // here.
  EXPECT_EQ(Orv::CallTrace::CallsStartingWith("TaskView_openbox_nodeLogic.OnEnter(1,23,").size(), 1u);
}

// The app update's pop-up, in both forms, shows no top-bar counter over its mask (the home screen's
// buttons stood over the reward form, which cannot be skipped, and took taps); the home's request is in
// front again once it has gone.
// The reward the update pop-ups show (the shared reward display, placed off its anchor) stands below its
// "Update reward" label and above the claim button, overlapping neither (it lay over the asset update's
// label and progress bar).
TEST_F(HotViewsTest, TheRewardStandsBetweenItsLabelAndTheClaimButton) {
  InstallHot("7", "1001;100", "Update_Title");
  // A box in world space, with y growing upwards. It starts inside out, left at 1e9 and right at
  // -1e9, so the first corner added sets all four sides.
  struct Box {
    float left = 1e9f, bottom = 1e9f, right = -1e9f, top = -1e9f;
    void Add(const engine::RectTransform& rt) {
      engine::Vector3 c[4];
      rt.GetWorldCorners(c);
      for (const engine::Vector3& p : c)
        left = std::min(left, p.x), right = std::max(right, p.x), bottom = std::min(bottom, p.y), top = std::max(top, p.y);
    }
  };
  // Only graphics that are enabled and not fully transparent count; an invisible container would
  // make the reward look larger than what the player sees.
  const auto drawnBox = [](const engine::GameObject& root) {
    Box box;
    for (const engine::Graphic* g : root.GetComponentsInChildren<engine::Graphic>())
      if (g->enabled() && g->color.a > 0) box.Add(*g->gameObject().rectTransform());
    return box;
  };
  // An ASSERT inside this lambda leaves only the lambda, so after a failure the calling block
  // still closes its view.
  const auto check = [&](engine::GameObject* anchor, const engine::Text* label, const engine::Button* claim) {
    ASSERT_TRUE(anchor && label && claim);
    engine::Transform* shown = anchor->transform().Find("CosplayRewardView");
    ASSERT_NE(shown, nullptr);
    const Box reward = drawnBox(shown->gameObject());
    Box above, below;
    above.Add(*label->gameObject().rectTransform());
    below.Add(*claim->gameObject().rectTransform());
    // The label's glyphs (24 high in a 40 high box) end 0.3 of its box below its middle.
    const float labelFoot = (above.top + above.bottom) / 2 - 0.3f * (above.top - above.bottom);
    // For a label box from 100 to 140 the foot is 120 - 0.3 * 40 = 108. The reward may reach into
    // the lowest 8 units of the box, where no glyph is drawn, but not higher.
    EXPECT_LE(reward.top, labelFoot) << "below its label";
    EXPECT_GE(reward.bottom, below.top) << "above the claim button";
  };
  {
    SCOPED_TRACE("the asset update");
    auto* view = Open<HotViewLogic>(std::make_shared<HotViewData>(engine::Action(), true, true, nullptr));
    ASSERT_NE(view, nullptr);
    Step(2);
    check(view->rewardPos.Get(), view->updateAwardText.Get(), view->confirmBtn.Get());
    view->CloseView();
    // The first pop-up is gone before the app update's block opens its own, so the two are
    // measured separately.
    Step(1);
  }
  {
    SCOPED_TRACE("the app update");
    VersionUpdateViewLogic::VersionUpdateReward = true;
    auto* view = Open<VersionUpdateViewLogic>(std::make_shared<VersionUpdateViewData>(true), Layer::POP);
    ASSERT_NE(view, nullptr);
    Step(2);
    check(view->RewardPos.Get(), view->UpdateAwardText.Get(), view->ConfirmButton.Get());
    view->CloseView();
  }
}

TEST_F(HotViewsTest, TheVersionPopUpAsksTheTopBarForNothingWhileItIsOpen) {
  auto* top = vm().ShowView<TopUIViewLogic>(nullptr, Layer::POP, false)->GetComponent<TopUIViewLogic>();
  ASSERT_NE(top, nullptr);
  engine::GameObject& home = engine::GameObject::Create("Home");
  // Stands in for the home screen, which asks the top bar for all its counters. The request
  // belongs to the home object and is taken back with the same pointer at the end.
  TopUIViewLogic::PushSub(TopViewSubCell(&home, TopUIViewLogic::AllSubList), false);
  Step(3);
  for (const bool reward : {false, true}) {
    SCOPED_TRACE(reward ? "the reward form" : "the invitation");
    VersionUpdateViewLogic::VersionUpdateReward = reward;
    auto* view = Open<VersionUpdateViewLogic>(std::make_shared<VersionUpdateViewData>(reward), Layer::POP);
    ASSERT_NE(view, nullptr);
    Step(3);
    // The open pop-up puts an empty list in front of the home's request. Closing it must bring the
    // full list back without a new request from the home.
    EXPECT_TRUE(top->CurrentList().empty());
    view->CloseView();
    Step(3);
    EXPECT_EQ(top->CurrentList(), TopUIViewLogic::AllSubList);
    // A chest left open by the reward form would stay into the following steps, so it is closed if
    // there is one.
    if (auto* box = Find<TaskView_openbox_nodeLogic>()) box->CloseView();
  }
  TopUIViewLogic::PopSub(&home);
}

TEST_F(HotViewsTest, LeavingTheInvitationWithNothingElseOpenShowsADueNotice) {
  // A notice version that the user has not seen yet makes a notice due.
  User().userDataVo.gameNoticeVersion = "notice-1";
  auto* invite = Open<VersionUpdateViewLogic>(nullptr, Layer::POP);
  ASSERT_NE(invite, nullptr);
  // No other view is open, so leaving the invitation leads to the notice. IsPopNotice turns false
  // once it has been shown.
  invite->OnClickClose();
  Step(6);
  EXPECT_NE(Find<GameNoticeViewLogic>(), nullptr);
  EXPECT_FALSE(User().IsPopNotice()) << "the notice is marked seen";
}

TEST_F(HotViewsTest, TheMandatoryUpgradeCannotBeLeftAndSendsEveryPress) {
  auto* view = Open<LowVersionUpgradeViewLogic>(nullptr, Layer::MESSAGE);
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(view->CommonTitleLab->text, Ui(LangTypeKey::VersionUpdate_Title));
  // Pressed twice on purpose: the view stays open after a press, so each press must open the store
  // and report again, giving two links and two "g_jump" events.
  view->ConfirmButton->onClick.Invoke();
  view->ConfirmButton->onClick.Invoke();
  vm().OnBackPressed();
  Step(6);
  // Compared by pointer: the very same view must survive the presses and the back key, not a new
  // one opened in its place.
  EXPECT_EQ(Find<LowVersionUpgradeViewLogic>(), view);
  EXPECT_EQ(Orv::CallTrace::CallsStartingWith("NativeManager.OpenURL").size(), 2u);
  EXPECT_EQ(Events("g_versionLow"), (std::vector<std::string>{"AnalyticInit.OnEvent(g_versionLow,{\"g_open\":1})",
                                                              "AnalyticInit.OnEvent(g_versionLow,{\"g_jump\":1})",
                                                              "AnalyticInit.OnEvent(g_versionLow,{\"g_jump\":1})"}));
}

// The expected scale is the height over 1136, divided by the third number, the canvas scale: 2272
// / 1136 / 2 = 1. For 1080 by 1920 the height ratio 1.690 is slightly above the width ratio 1080 /
// 640 = 1.6875; scaling by the smaller one would leave a strip uncovered.
TEST_F(HotViewsTest, TheBackgroundCoversTheScreen) {
  const struct {
    float w, h, c, scale;
  } cases[] = {{640, 1136, 1, 1}, {1280, 2272, 2, 1}, {1080, 1920, 1, 1920.0f / 1136.0f}, {750, 1334, 0.5f, 2 * 1334.0f / 1136.0f}};
  for (const auto& c : cases) EXPECT_FLOAT_EQ(LoadingSubViewLogic::CoverScale(c.w, c.h, c.c), c.scale) << c.w;
}

TEST_F(HotViewsTest, TheWordGameLoadingScreenOpensTheNextScreenUnderneathAndLeaves) {
  for (int stage : {1, 2}) {
    SCOPED_TRACE(stage);
    // Both stages run in one test, so the trace is emptied to count the level screen's opening for
    // this stage only.
    Orv::CallTrace::Clear();
    Orv::GameDataVO* progress = ObjectManager::GetInstance().gameDataModel->GetGameDataVO(GameCSVType::MainLine);
    ASSERT_NE(progress, nullptr);
    // The main line's stage decides what opens underneath: stage 1 must not open the level screen,
    // stage 2 must open it once.
    progress->stage = stage;
    auto* view = Open<LoadingSubViewLogic>();
    ASSERT_NE(view, nullptr);
    view->isFinish = true;  // the queue itself is the loading view's; here only the end of it
    view->LoadFinish();
    // The handle reads null once the view is destroyed; the raw pointer could not be asked after
    // that.
    engine::Handle<LoadingSubViewLogic> alive(view);
    EXPECT_EQ(Orv::CallTrace::CallsStartingWith("UILevelMainLogic.OnEnter").size(), stage == 1 ? 0u : 1u);
    EXPECT_NE(Find<TopUIViewLogic>(), nullptr) << "the top bar opens in both cases";
    // 0.5 s, the logo's and the background's "over" (0.6 s and 0.8 s), then 1.4 s.
    Step(30, 0.1f);
    // 3.0 s have passed, and the parts of the exit add up to 0.5 + 0.6 + 0.8 + 1.4 = 3.3 s, so the
    // view must still be there.
    ASSERT_NE(alive.Get(), nullptr);
    EXPECT_FALSE(view->IsClosed()) << "it still covers the screen opened underneath";
    EXPECT_EQ(vm().GetViewLogicList().back().Get(), view) << "on top of the screens opened after it";
    EXPECT_FALSE(Active(view->Version.Get()));
    // Brings the total to 4.2 s, well past the 3.3 s.
    Step(12, 0.1f);
    EXPECT_EQ(alive.Get(), nullptr) << "closed and gone";
    // Removes the screens opened underneath, so that the next stage does not find the top bar of
    // this one.
    vm().CloseAllView();
    Step(1);
  }
}

}  // namespace
}  // namespace yelvo::test
