// The whole game with the mail box against the stand-in server: the server holds mails for the home's
// account; after login the home screen's mail icon shows how many reach the player; the icon and the
// claim buttons are tapped through the input queue; the reward screen pays, the server records the
// claim, and after a restart and a new login the claimed mails stay gone.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "activities/MailIconLogic.h"
#include "activities/MailModel.h"
#include "activities/MailViewLogic.h"
#include "core/ObjectManager.h"
#include "e2e/StoreRunTestFixture.h"
#include "engine/net/WebRequest.h"
#include "engine/store/PlayerPrefs.h"
#include "home/CommonReceiveRewardsViewLogic.h"
#include "home/MainUIButtonType.h"
#include "home/MainUIViewLogic.h"
#include "platform/NativeManager.h"
#include "platform/SDKManager.h"
#include "player/ItemDataModel.h"
#include "activities/IceGiftViewLogic.h"
#include "activities/MailViewLogicData.h"
#include "activities/MailRewardBaseLogic.h"
#include "skins/CosplayChoseViewLogic.h"
#include "skins/CosplayDataModel.h"
#include "characters/BubbleItemLogic.h"
#include "characters/CharacterBase.h"
#include "characters/CharacterViewLogic.h"
#include "engine/scene/RectTransform.h"
#include "story/VxStoryManager.h"
#include "tasks/taskline/TownTaskModel.h"
#include "town/TownCamera.h"
#include "town/TownMapCtrl.h"

namespace yelvo::test {
namespace {

using Json = nlohmann::ordered_json;

class MailRunTest : public StoreRunTestFixture {
 protected:
  std::vector<std::string> ServerArgs() const override {
    return {"--mails", std::string(YELVO_SOURCE_DIR) + "/tests/e2e/mail_seed.json"};
  }
  static MailModel& Mails() { return *ObjectManager::GetInstance().mailModel; }
  static int Coins() { return ObjectManager::GetInstance().itemDataModel->GetItemNum(1001); }
  static bool Served(int64_t id) {
    for (const IMailVO& m : Mails().gmMailVOList)
      if (m.MailID == id) return true;
    return false;
  }
  Json ServerMails() {
    auto r = engine::net::WebRequest::Get(server_.Url("/test/mails?device=" + SDKManager::Instance().nativeManager->GetDeviceID()));
    r->Send();
    Wait([&] { return r->IsDone(); }, 600);
    Json doc = Json::parse(r->Text(), nullptr, false);
    return doc.is_discarded() ? Json() : doc;
  }
  // The home queue may have shown the ice-breaker offer by itself: closed, so that the icon can be tapped.
  static void CloseQueuedOffers() {
    for (int i = 0; i < 3; ++i)
      if (auto* view = Showing<IceGiftViewLogic>()) {
        view->OnCloseClick();
        Frames(60);
      }
  }
  static MailIconLogic* Icon(MainUIViewLogic& home) {
    home.CheckRightTopPopShow(true);
    Frames(60);
    engine::GameObject* icon = home.systemButtonMap[MainUIButtonType::MailBtn_position_Right].Get();
    return icon && icon->activeInHierarchy() ? icon->GetComponent<MailIconLogic>() : nullptr;
  }
  // Taps the icon, claims the mail it opens and takes the reward screen; the mail's id, or 0.
  int64_t ClaimThroughTheIcon(MailIconLogic& icon) {
    int64_t id = 0;
    ClaimOpened(icon, id);
    return id;
  }
  void ClaimOpened(MailIconLogic& icon, int64_t& id) {
    Tap(icon.gameObject(), 60);
    MailViewLogic* view = Showing<MailViewLogic>();
    ASSERT_NE(view, nullptr) << "the icon opens the mail view";
    id = view->mailVO.MailID;
    SCOPED_TRACE(id);
    Frames(60);
    ASSERT_TRUE(view->btnCliam.Get() && view->btnCliam->activeInHierarchy());
    // The view as drawn: its green claim button and, on the panel above it, the cream paper.
    if (auto frame = Picture()) {
      EXPECT_TRUE(Green(ColourAt(*frame, *view->btnCliam, -60, -10)));
      const engine::Color32 paper = ColourAt(*frame, *view->btnCliam, 0, 70);
      EXPECT_TRUE(paper.r > 230 && paper.g > 220 && paper.b > 200) << int(paper.r) << "," << int(paper.g) << "," << int(paper.b);
    }
    Tap(*view->btnCliam, 1);
    ASSERT_TRUE(Wait([] { return Showing<CommonReceiveRewardsViewLogic>() != nullptr; }, 60 * 5)) << "the reward screen";
    Frames(90);
    auto* rewards = Showing<CommonReceiveRewardsViewLogic>();
    ASSERT_TRUE(rewards && rewards->btnClam.Get());
    Tap(rewards->btnClam->gameObject(), 120);
    EXPECT_TRUE(Mails().isCompletedMail(id));
  }
};

TEST_F(MailRunTest, ServerMailsReachTheHomeAreClaimedThereAndStayClaimedAfterARestart) {
  engine::PlayerPrefs::UseMemory(false);  // the store file, for the restart on this home
  // A home of the task line at stage 2 with its first task (1001) completed.
  WriteHome(ReadHome("mail_home.json"));
  MainUIViewLogic* home = ToHomeLoggedIn();
  ASSERT_NE(home, nullptr);
  CloseQueuedOffers();
  ASSERT_TRUE(Wait([] { return Served(9101); }, 60 * 10)) << "the login reply's mails";
  EXPECT_TRUE(Served(9102)) << "labelled for the player's tag";
  EXPECT_TRUE(Served(9104)) << "listed; its stage is not reached yet";
  EXPECT_FALSE(Served(9103)) << "labelled for another tag";
  EXPECT_FALSE(Served(9105)) << "claimed on the server before";
  MailIconLogic* icon = Icon(*home);
  ASSERT_NE(icon, nullptr) << "the mail icon is on the home screen";
  const size_t visible = Mails().getIMailVOList(true).size();
  // The welcome and task mails of the table, the two server mails for this player.
  EXPECT_EQ(visible, 4u);

  EXPECT_EQ(icon->mailNumTxt->text, std::to_string(visible));

  // Table mails come first: the welcome mail pays its coins; then on to the first server mail.
  const int before = Coins();
  EXPECT_EQ(ClaimThroughTheIcon(*icon), 1001);
  EXPECT_EQ(Coins(), before + 200) << "the welcome mail's coins";
  int64_t claimed = 0;
  for (size_t i = 1; i < visible && claimed != 9101; ++i) {
    icon = Icon(*home);
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->mailNumTxt->text, std::to_string(visible - i));
    const int coins = Coins();
    claimed = ClaimThroughTheIcon(*icon);
    if (claimed == 9101) {
      EXPECT_EQ(Coins(), coins + 150) << "the server mail's coins";
    }
  }
  ASSERT_EQ(claimed, 9101);
  ASSERT_TRUE(Wait([&] { return ServerMails()["9101"].contains("mailClaim"); }, 600)) << ServerMails().dump();
  EXPECT_TRUE(Mails().userMailVO.pendingServerClaims.empty()) << "the server answered the claim";
  EXPECT_FALSE(ServerMails()["9102"].contains("mailClaim"));
  const size_t left = Mails().getIMailVOList(true).size();

  engine::PlayerPrefs::Save();
  RestartEngine();
  SetAddresses();
  home = ToHomeLoggedIn();
  ASSERT_NE(home, nullptr);
  CloseQueuedOffers();
  ASSERT_TRUE(Wait([] { return Served(9102); }, 60 * 10));
  EXPECT_FALSE(Served(9101)) << "the server lists it claimed";
  EXPECT_TRUE(Mails().isCompletedMail(1001)) << "the claimed table mail is kept";
  EXPECT_EQ(Mails().getIMailVOList(true).size(), left) << "nothing claimed comes back";
  icon = Icon(*home);
  ASSERT_NE(icon, nullptr);
  EXPECT_EQ(icon->mailNumTxt->text, std::to_string(left));
}

}  // namespace
}  // namespace yelvo::test

namespace yelvo::test {
namespace {

// The stage mail gives the built kiosk its second look: its cell shows the look, it has no count-down; claimed
// through its view and the reward screen, the skin is owned, the player stays in the town (the look is
// this town's) and the home screen comes back over the town where the player left it: the reveal's zoom
// out and its flight to the kiosk are undone, so no locked plot is left behind the Play button.
TEST_F(MailRunTest, TheStageMailsNewLookIsClaimedInTheTownAndTheHomeComesBack) {
  nlohmann::json home = ReadHome("mail_home.json");
  std::string stage = home["GAME_STAGE_DATA"].get<std::string>();
  stage.replace(stage.find("\"stage\":2"), 9, "\"stage\":4");
  home["GAME_STAGE_DATA"] = stage;
  WriteHome(home);
  MainUIViewLogic* main = ToHomeLoggedIn();
  ASSERT_NE(main, nullptr);
  CloseQueuedOffers();
  const int town = TownMapCtrl::GetCurTownMapID();
  // The look comes once the kiosk stands: with the garden's task, the one after the kiosk's, done.
  TownTaskModel& tasks = *ObjectManager::GetInstance().townTaskModel;
  ASSERT_TRUE(tasks.AddTask(1004));
  tasks.GetTownTaskVO(1004)->TaskStatus = TownTaskState::COMPLETE;
  IMailVO* mail = nullptr;
  for (IMailVO& m : Mails().getIMailVOList(true))
    if (m.MailID == 1002) mail = &m;
  ASSERT_NE(mail, nullptr) << "the stage mail is visible from stage 3 once the garden's task is done";
  auto data = std::make_shared<MailViewLogicData>();
  data->mailVOList.push_back(*mail);
  Orv::ViewManager::Instance().ShowView<MailViewLogic>(data, Orv::ViewManager::ViewLayer::NORMAL);
  Frames(90);
  MailViewLogic* view = Showing<MailViewLogic>();
  ASSERT_NE(view, nullptr);
  ASSERT_FALSE(view->rewardNodeList.empty());
  EXPECT_EQ(view->rewardNodeList[0]->Data.cosplayName, "pic_r2_kiosk_2") << "the cell shows the look";
  EXPECT_FALSE(view->clockNode->activeSelf()) << "no count-down";
  TownCamera& camera = TownCamera::Instance();
  const engine::Vector3 place = camera.transform().position();
  const float scale = camera.GetCameraScale();
  ASSERT_LT(scale, camera._maxCameraScale - 0.1f) << "the home's own zoom is not the farthest";
  // The screen width of the heroine's arrival line, shown whole: the same before the reveal and after it.
  const auto lineWidth = [this] {
    CharacterViewLogic* people = VxStoryManager::Instance().Character();
    CharacterBase* heroine = people ? people->GetCharacterById(89, "", CharacterUseType::NONE) : nullptr;
    if (!heroine) return -1.0f;
    heroine->SayBubble("ai_alice_arrive_1", false, 0, true);
    Frames(60);
    engine::GameObject* said = heroine->GetSayBubble();
    BubbleItemLogic* bubble = said ? said->GetComponent<BubbleItemLogic>() : nullptr;
    engine::GameObject* bg = bubble ? bubble->bubble_bg.Get() : nullptr;
    if (!bg || !bg->rectTransform()) return -1.0f;
    engine::Vector3 corners[4];
    bg->rectTransform()->GetWorldCorners(corners);
    heroine->HideBubble();
    return corners[2].x - corners[0].x;
  };
  const float lineBefore = lineWidth();
  ASSERT_GT(lineBefore, 0) << "the heroine says her line";
  bool zoomedOut = false;
  Tap(*view->btnCliam, 1);
  ASSERT_TRUE(Wait([] { return Showing<CommonReceiveRewardsViewLogic>() != nullptr; }, 60 * 5));
  Frames(90);
  Tap(Showing<CommonReceiveRewardsViewLogic>()->btnClam->gameObject(), 1);
  for (int i = 0; i < 120; ++i) {
    zoomedOut = zoomedOut || camera.GetCameraScale() > scale + 0.1f;
    Frames(1);
  }
  // The reward screen hands the look to the town and its chooser; closing that leads home.
  for (int i = 0; i < 10; ++i) {
    if (CosplayChoseViewLogic* chooser = Showing<CosplayChoseViewLogic>()) {
      TapUi(chooser->OkBtn->gameObject(), 60);
    }
    Frames(60);
  }
  Frames(60 * 5);
  EXPECT_TRUE(zoomedOut) << "the reveal shows the town from afar";
  const engine::Vector3 after = camera.transform().position();
  EXPECT_NEAR(camera.GetCameraScale(), scale, 1e-3f) << "the home's zoom is back";
  EXPECT_NEAR(after.x, place.x, 1e-3f) << "the town is back where the player left it";
  EXPECT_NEAR(after.y, place.y, 1e-3f) << "the town is back where the player left it";
  const engine::Rect range = camera.GetMoveRect();
  EXPECT_TRUE(after.x >= range.xMin() - 1e-3f && after.x <= range.xMax() + 1e-3f && after.y >= range.yMin() - 1e-3f &&
              after.y <= range.yMax() + 1e-3f)
      << "the camera rests inside its range";
  EXPECT_FALSE(ObjectManager::GetInstance().cosplayDataModel->isCosplayLock(2002, 2)) << "the look is owned";
  EXPECT_TRUE(Mails().isCompletedMail(1002));
  EXPECT_EQ(TownMapCtrl::GetCurTownMapID(), town) << "the town stays";
  MainUIViewLogic* back = Showing<MainUIViewLogic>();
  ASSERT_NE(back, nullptr) << "the home screen is back";
  EXPECT_TRUE(back->gameObject().activeInHierarchy());
  EXPECT_NEAR(lineWidth(), lineBefore, 0.5f) << "a town bubble after the reveal is drawn at its usual size";
}

}  // namespace
}  // namespace yelvo::test
