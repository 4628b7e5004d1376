// The back-button overlay over a town preview: it hides the home screen's buttons, keeps the top bar to
// its own items, and its back closes it before the opener's action runs.
#include "home/BackBtnViewLogic.h"

#include "core/UserEventType.h"
#include "home/HomeTest.h"
#include "home/MainUIViewLogic.h"
#include "home/TopUIViewLogic.h"
#include "player/UserDataModel.h"

namespace yelvo::test {
namespace {

class BackBtnViewTest : public HomeTest {
 protected:
  void SetUp() override {
    HomeTest::SetUp();
    Orv::ViewManager& vm = Orv::ViewManager::Instance();
    top = vm.ShowView<TopUIViewLogic>(nullptr, Orv::ViewManager::ViewLayer::POP, false)->GetComponent<TopUIViewLogic>();
    home = vm.ShowView<MainUIViewLogic>(nullptr, Orv::ViewManager::ViewLayer::NORMAL, false)->GetComponent<MainUIViewLogic>();
    Models().userDataModel->userDataVo.isFirstEnterMain = true;  // no pop-up queue at this arrival
    Orv::EventManager::Instance().DispatchEvent(UserEventType::ENTER_TOWN);
    Step(1);
  }
  // Callers must check the result: it is null when ShowView gives no object. Without arguments the
  // view gets an empty action and an empty title key.
  static BackBtnViewLogic* Open(engine::Action action = {}, std::string titleKey = "") {
    auto data = std::make_shared<BackBtnViewData>();
    data->Action = std::move(action);
    data->titleKey = std::move(titleKey);
    engine::GameObject* go = Orv::ViewManager::Instance().ShowView<BackBtnViewLogic>(data, Orv::ViewManager::ViewLayer::NORMAL, false);
    return go ? go->GetComponent<BackBtnViewLogic>() : nullptr;
  }
  static int OpenCount() { return Orv::ViewManager::Instance().GetOpenViewIdx(); }
  TopUIViewLogic* top = nullptr;
  MainUIViewLogic* home = nullptr;
};

TEST_F(BackBtnViewTest, OpeningHidesTheHomeButtonsOnTheNextFrameAndClosingShowsThemAgain) {
  ASSERT_TRUE(home->m_SubVisible);
  BackBtnViewLogic* view = Open();
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(OpenCount(), 1);  // counted: the pop-up queue waits
  EXPECT_TRUE(top->CurrentList().empty());  // the layout lists no bar items
  EXPECT_TRUE(home->m_SubVisible);
  // The bar's list and the open count change at once, but the home buttons follow in a frame
  // update, so the flag is checked on both sides of the Step.
  Step(1);
  EXPECT_FALSE(home->m_SubVisible);
  view->BackBtn->onClick.Invoke();
  EXPECT_EQ(OpenCount(), 0);
  EXPECT_EQ(top->CurrentList(), TopUIViewLogic::AllSubList);
  Step(1);
  EXPECT_TRUE(home->m_SubVisible);
}

TEST_F(BackBtnViewTest, AnotherEmptyRequestKeepsTheButtonsHiddenAfterItCloses) {
  // The shop is a second owner asking for an empty screen. Requests are kept per object, so
  // closing the view takes back only its own, and the shop's keeps the buttons hidden until PopSub
  // names the shop.
  engine::GameObject& shop = engine::GameObject::Create("Shop");
  MainUIViewLogic::PushSub(MainUIViewSubCell(&shop, MainUIInfoType::EMPTY));
  BackBtnViewLogic* view = Open();
  ASSERT_NE(view, nullptr);
  Step(1);
  view->OnBackPressed();
  Step(1);
  EXPECT_FALSE(home->m_SubVisible);
  MainUIViewLogic::PopSub(&shop);
  Step(1);
  EXPECT_TRUE(home->m_SubVisible);
}

TEST_F(BackBtnViewTest, TheBackActionRunsAfterTheViewHasClosedAndMayOpenAnother) {
  struct Case {
    const char* name;
    bool byKey;
  } cases[] = {{"button", false}, {"back key", true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Starts at -1, so an action that never ran cannot pass for one that saw 0 open views.
    int countInAction = -1;
    BackBtnViewLogic* second = nullptr;
    BackBtnViewLogic* view = Open(engine::Action::Forever([&] {
      countInAction = OpenCount();
      // Opens from inside the first view's back action, where the count is already 0; the new view
      // must then be the only one counted.
      second = Open();
    }));
    ASSERT_NE(view, nullptr);
    if (c.byKey) {
      EXPECT_TRUE(view->OnBackPressed());
    } else {
      view->BackBtn->onClick.Invoke();
    }
    EXPECT_EQ(countInAction, 0);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(OpenCount(), 1);
    EXPECT_TRUE(second->OnBackPressed());  // without an action it only closes
    EXPECT_EQ(OpenCount(), 0);
    Step(1);
  }
}

TEST_F(BackBtnViewTest, TheTitleKeepsTheLayoutsTextWithoutAKnownKey) {
  // The empty key and the unknown key end in the same fallback: the title stays as the layout
  // wrote it.
  for (const char* key : {"", "no_such_text_key"}) {
    SCOPED_TRACE(key);
    BackBtnViewLogic* view = Open({}, key);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->titalText->text, "Town");
    view->OnBackPressed();
  }
}

TEST_F(BackBtnViewTest, ClosingLetsTheQueueGoOn) {
  BackBtnViewLogic* view = Open();
  ASSERT_NE(view, nullptr);
  // The listener counts instead of setting a flag, so a close that raised the event twice would
  // show as 2.
  int raised = 0;
  Orv::EventManager::Instance().AddEventListener(
      UserEventType::MAIN_POP_CLOSE_SHOW, Orv::EventListener::Forever([&](int, const engine::EventData&) { ++raised; }));
  view->OnBackPressed();
  EXPECT_EQ(raised, 1);
}

TEST_F(BackBtnViewTest, ASecondBackBeforeTheViewIsGoneRunsTheActionOnce) {
  int runs = 0;
  BackBtnViewLogic* view = Open(engine::Action::Forever([&] { ++runs; }));
  ASSERT_NE(view, nullptr);
  view->BackBtn->onClick.Invoke();
  // The second press is still consumed, since it returns true, but it must not run the action
  // again.
  EXPECT_TRUE(view->OnBackPressed());  // the object lives until the end of the frame
  EXPECT_EQ(runs, 1);
}

}  // namespace
}  // namespace yelvo::test
