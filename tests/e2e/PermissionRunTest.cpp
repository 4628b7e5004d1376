// The whole game with the notifications pop-up over the home screen: its Yes asks the device, the
// player answers the system dialog while the game is away, and on the return the pop-up pays its
// reward once and closes. Its pictures are drawn ones, not plain blocks.
#include <gtest/gtest.h>

#include <memory>

#include "core/ObjectManager.h"
#include "e2e/TownRunTestFixture.h"
#include "engine/ui/Image.h"
#include "home/CommonReceiveRewardsViewLogic.h"
#include "platform/NoticeBridge.h"
#include "platform/PermissionViews.h"
#include "player/ItemDataModel.h"
#include "player/UserDataModel.h"

namespace yelvo::test {
namespace {

class PermissionRunTest : public TownRunTestFixture {
 protected:
  // The whole screen drawn offscreen, kept in YELVO_SCREENSHOT_DIR under `name` when that is set.
  static void Picture(const char* name) {
#if !defined(__SANITIZE_ADDRESS__)
    const char* dir = std::getenv("YELVO_SCREENSHOT_DIR");
    if (!dir) return;
    auto renderer = engine::SdlRenderer::Offscreen(640, 1136);
    if (!renderer) return;
    engine::Canvas::ForceUpdateCanvases();
    renderer->RenderFrame();
    if (std::shared_ptr<engine::Texture2D> frame = renderer->CaptureFrame())
      engine::Files::WriteAllBytes((std::filesystem::path(dir) / name).string(), frame->EncodeToPNG());
#else
    (void)name;
#endif
  }
};

TEST_F(PermissionRunTest, YesOnTheNotificationsPopUpPaysOnTheReturnAndCloses) {
  ASSERT_NE(ToHomeFromTitle(), nullptr);
  NoticeBridge::Instance().pushGranted = false;
  NoticeBridge::Instance().pushAnswer = "granted";
  ItemDataModel& items = *ObjectManager::GetInstance().itemDataModel;
  const int hints = items.GetItemNum(2002);
  auto data = std::make_shared<PushNoticeViewData>();
  data->isAutoPop = true;
  Orv::ViewManager::Instance().ShowView<PushNoticeViewLogic>(data, Orv::ViewManager::ViewLayer::POP, true);
  Frames(60);
  PushNoticeViewLogic* view = OpenView<PushNoticeViewLogic>();
  ASSERT_NE(view, nullptr);
  for (const auto* image : {view->ImgIconReward.Get(), view->ImgTipIcon.Get(), view->ImgTipBg.Get()}) {
    ASSERT_NE(image, nullptr);
    EXPECT_TRUE(image->sprite.IsKnown()) << image->gameObject().name() << " names a picture";
  }
  Picture("notifications-pop-up.png");
  ASSERT_NE(view->YesBtn.Get(), nullptr);
  TapUi(view->YesBtn->gameObject(), 60);
  EXPECT_EQ(OpenView<PushNoticeViewLogic>(), nullptr) << "the pop-up closed on the return";
  EXPECT_TRUE(ObjectManager::GetInstance().userDataModel->IsNoticeReward());
  EXPECT_EQ(items.GetItemNum(2002), hints + 2) << "the reward of the pack's PushNoticeConfig";
  EXPECT_NE(OpenView<CommonReceiveRewardsViewLogic>(), nullptr) << "the reward shows";
}

}  // namespace
}  // namespace yelvo::test
