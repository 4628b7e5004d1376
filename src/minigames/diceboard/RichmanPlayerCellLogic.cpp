/*
 * Moves the token and plays the response to a landing. PlayMoveAnim handles one jump, and
 * PlayFaceAnim follows after the last one with the landing row and the items already paid. The
 * face is chosen first; then either the bubble shows directly or the reward screen opens and the
 * bubble waits until it closes. InitPlayerUI has to run once after creation so that the bubble
 * starts hidden.
 */
#include "minigames/diceboard/RichmanPlayerCellLogic.h"

#include <memory>

#include "activities/ActivityUserDataModel.h"
#include "core/ObjectManager.h"
#include "core/StaticDataManager.h"
#include "engine/tween/Tweens.h"
#include "home/CommonReceiveRewardsViewLogic.h"
#include "minigames/diceboard/RichManGiftModel.h"
#include "minigames/diceboard/RichmanModel.h"
#include "minigames/diceboard/RichmanRewardVO.h"
#include "platform/InfoReportSource.h"
#include "shop/OfferViewSupport.h"
#include "ui/ViewManager.h"

namespace {
constexpr int kRichmanRewardVideoScene = 27;
}

void RichmanPlayerCellLogic::OnDestroy() {
  Clear();
  // The jump tween works on this transform and must not go on once the token is destroyed.
  engine::tween::DOKill(transform());
  Orv::BaseViewLogic::OnDestroy();
}

void RichmanPlayerCellLogic::InitPlayerUI() {
  if (engine::Image* bg = ImgFaceBg.Get()) bg->gameObject().SetActive(false);
}

void RichmanPlayerCellLogic::PlayMoveAnim(engine::Vector3 pos) {
  if (engine::skeletal::SkeletonGraphic* spine = PlayerSpine.Get()) spine->state().SetAnimation(0, "jump", false);
  // A jump still running would pull the token toward its old cell while the new one starts. The
  // position is local to the token's parent.
  engine::tween::DOKill(transform());
  engine::tween::DOLocalMove(transform(), pos, kJumpSeconds).SetEase(engine::tween::Ease::InOutQuad);
}

const char* RichmanPlayerCellLogic::FaceOf(const RichmanRewardVO* row, bool goldRoad, int rowCount) {
  if (!row) return "ui_richman_icon_unhappy";
  // Ids start at 1, so the last of 30 rows has Id 30. This test comes before the reward test, so
  // the destination keeps its own face whether it pays or not.
  if (row->Id >= rowCount) return "ui_richman_destination";
  const std::string& reward = goldRoad ? row->GoldReward : row->Reward;
  return reward.empty() ? "ui_richman_icon_unhappy" : "ui_richman_icon_happy";
}

void RichmanPlayerCellLogic::PlayFaceAnim(const RichmanRewardVO* rewardVo, const std::vector<ItemVO>* itemList) {
  ObjectManager& models = ObjectManager::GetInstance();
  const bool goldRoad = models.richManGiftModel && models.richManGiftModel->HasGoldRoad();
  // Uses the same gold road choice as the move's payment, so that face and reward screen agree.
  const bool has = rewardVo && !(goldRoad ? rewardVo->GoldReward : rewardVo->Reward).empty();
  if (engine::Image* face = ImgFace.Get()) {
    if (const engine::Sprite* s = Load<engine::Sprite>(FaceOf(rewardVo, goldRoad, RichmanModel::RewardCount()))) face->sprite = *s;
    face->SetNativeSize();
  }
  // Without a list or with an empty reward text there is no screen to wait for, so the bubble
  // plays at once.
  if (!itemList || !has) {
    _PlayFastAnim();
    return;
  }
  auto data = std::make_shared<CommonReceiveRewardsViewData>();
  data->rewardList = *itemList;
  data->isAddReward = false;  // the move already added them
  data->isHaveDot = true;
  data->from = InfoReportSource::RichMan;
  data->checkVideoDouble = ActivityUserDataModel::GetActivityABGroupTag() == 1;
  data->videoScene = kRichmanRewardVideoScene;
  data->callBack = engine::Action::Owned(this, "RichmanPlayer.RewardClosed", [this] { _PlayFastAnim(); });
  Orv::ViewManager::Instance().ShowView<CommonReceiveRewardsViewLogic>(data, Orv::ViewManager::ViewLayer::NORMAL, false);
  models.richmanModel->EventDotRichman(5, {"1"});
}

void RichmanPlayerCellLogic::_PlayFastAnim() {
  engine::Image* bg = ImgFaceBg.Get();
  if (!bg) return;
  bg->gameObject().SetActive(true);
  // A missing clip only drops the motion; the bubble still shows and is hidden by the timer.
  if (engine::Animation* a = FaceAnim.Get(); a && a->GetClip(kBubbleClip)) a->Play(kBubbleClip);
  // The timer keeps a handle, not a pointer, because the image may be gone when it fires.
  const engine::Handle<engine::Image> bubble(bg);
  OfferViewSupport::After(*this, kBubbleSeconds, "RichmanPlayer.Bubble", [bubble] {
    if (engine::Image* b = bubble.Get()) b->gameObject().SetActive(false);
  });
}
