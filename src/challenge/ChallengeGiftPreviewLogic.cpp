/*
 * Fills a reward bubble from the first reward of a row and starts the town preview when the player
 * asks for it. Init stores the row and a copy of the reward, and OnPreview later works from both,
 * so Init has to come first. The map of previewed skins is static and therefore shared by all
 * bubbles.
 */
#include "challenge/ChallengeGiftPreviewLogic.h"

#include "challenge/ChallengeLevelModel.h"
#include "challenge/ChallengePopSupport.h"
#include "challenge/IChallengeRewardVO.h"
#include "core/ObjectManager.h"
#include "core/StoryDataManager.h"
#include "engine/text/NumberFormat.h"
#include "engine/text/Strings.h"
#include "home/RewardVO.h"
#include "player/ItemDataModel.h"
#include "player/LocalizedLang.h"
#include "tasks/taskline/TownTaskModel.h"
#include "town/TownSlotManager.h"
#include "ui/TipViewLogic.h"
#include "ui/ViewManager.h"

engine::OrderedDict<int32_t, int32_t>& ChallengeGiftPreviewLogic::cosplayIds() {
  static engine::OrderedDict<int32_t, int32_t> ids;
  return ids;
}

void ChallengeGiftPreviewLogic::Init(const IChallengeRewardVO* row, Orv::BaseViewLogic* parent) {
  // Only the pointer is kept, and OnPreview reads task_day through it, so the row must outlive its
  // use here.
  data = row;
  parentLogic = engine::Handle<Orv::BaseViewLogic>(parent);
  if (!row || row->RewardList().empty() || !parent) return;
  rewardVo = row->RewardList().front();
  const bool skin = rewardVo.itemType == ItemRewardType::Cosplay;
  if (skin) {
    const std::optional<std::string> art =
        StoryDataManager::Instance().GetCosplayFileNameBySlotIdAndCosplayId(rewardVo.id, rewardVo.itemValue);
    if (art) ChallengePopSupport::SetSprite(*parent, RewardIcon.Get(), *art, true);
  } else if (const auto icon = RewardVO::getFileBigName(rewardVo.id)) {
    ChallengePopSupport::SetSprite(*parent, RewardIcon.Get(), *icon, false);
  }
  if (engine::GameObject* p = PreviewIcon.Get()) p->SetActive(skin);
  const ChallengeLevelModel* model = ObjectManager::GetInstance().challengeLevelModel.get();
  // A missing model counts as version 1, so the layout is still defined: bubble turned by 180
  // degrees and offset 10 in x, instead of unturned and offset 10 in y.
  const bool v1 = !model || model->challengeLevelVo.challengeVersion != 2;
  if (engine::Image* bubble = BubbleIcon.Get()) bubble->transform().set_localEulerAngles({0, 0, v1 ? 180.0f : 0.0f});
  transform().set_localPosition(v1 ? engine::Vector3{10, 0, 0} : engine::Vector3{0, 10, 0});
  if (engine::Image* icon = RewardIcon.Get(); icon && !v1) icon->transform().set_localScale({0.8f, 0.8f, 1});
}

void ChallengeGiftPreviewLogic::OnPreview() {
  if (!data || rewardVo.itemType != ItemRewardType::Cosplay) return;
  const TownTaskModel* tasks = ObjectManager::GetInstance().townTaskModel.get();
  // The tip replaces the preview only while a named task is incomplete; a task_day of 0 or a
  // missing task model goes straight to the preview.
  if (data->task_day > 0 && tasks && !tasks->IsTaskCompleteById(data->task_day)) {
    const std::string text = engine::Strings::Replace(LocalizedLang::GetUIValueByKey("challenge_reward_tips2"), "{0}",
                                                      engine::NumberFormat::ToString(tasks->GetTaskDayById(data->task_day)));
    Orv::ViewManager::Instance().ShowView<Orv::TipViewLogic>(std::make_shared<Orv::TipViewData>(text, 2.0f),
                                                              Orv::ViewManager::ViewLayer::POP);
    return;
  }
  engine::OrderedDict<int32_t, int32_t>& ids = cosplayIds();
  // Emptied first, so a skin previewed earlier from another bubble is not passed along.
  ids.clear();
  ids.try_emplace(rewardVo.id, rewardVo.itemValue);
  TownSlotManager::Instance().PreviewCosplayByList(ids, true, {}, {}, true);
}
