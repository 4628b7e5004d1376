/*
 * Decides when the pointer arrow is offered and counts its seconds down. OnShown starts an offer
 * and prepares the arrow hidden; Tick then shows it and ends the offer. They share isShowArrow:
 * while it is set OnShown does nothing, and while it is clear Tick does nothing.
 */
#include "challenge/ChallengeIconArrow.h"

#include "boot/res/AssetDatas.h"
#include "boot/res/ResLoader.h"
#include "challenge/ChallengeLevelModel.h"
#include "core/ObjectManager.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Image.h"
#include "home/MainPopManager.h"
#include "player/GameDataModel.h"
#include "player/GameCSVType.h"

void ChallengeIconArrow::OnShown(ChallengeLevelModel& model, engine::Transform* buttonImage, ResLoader* loader) {
  if (isShowArrow) return;
  GameDataModel* progress = ObjectManager::GetInstance().gameDataModel.get();
  const int32_t level = progress ? progress->GetStageId(GameCSVType::MainLine) : 0;
  // With LastOpenStageId at 20 the next offer is due from main-line level 25.
  if (level < model.challengeLevelVo.LastOpenStageId + 5 || !MainPopManager::Instance().IsShowPopOver()) return;
  // The offer is recorded as used before the arrow object exists, so a missing effect also waits
  // another five levels.
  model.challengeLevelVo.LastOpenStageId = level;
  model.SaveData();
  isShowArrow = true;
  if (!ArrowEffect.Get() && buttonImage) {
    ResLoader local;  // an icon placed without its view's loader
    ResLoader& from = loader ? *loader : local;
    engine::GameObject* tpl =
        AssetDatas::GetInstance().GetAssetData(kEffect) ? from.LoadSync<engine::GameObject>(kEffect) : nullptr;
    if (!tpl) return;  // a pack without the arrow shows the icon alone
    engine::GameObject& arrow = engine::Instantiate(*tpl, buttonImage, false);
    arrow.transform().set_localPosition(position);
    arrow.transform().set_localEulerAngles(angles);
    arrow.transform().set_localScale({0.8f, 0.8f, 1});
    ArrowEffect = engine::Handle<engine::GameObject>(&arrow);
  }
  if (engine::GameObject* a = ArrowEffect.Get()) a->SetActive(false);
}

void ChallengeIconArrow::Tick() {
  if (!isShowArrow) return;
  --ArrowShowTime;
  if (ArrowShowTime == 3)
    if (engine::GameObject* a = ArrowEffect.Get()) a->SetActive(true);
  if (ArrowShowTime <= 0) {
    // Refilled here so that the next offer counts from the full time again.
    ArrowShowTime = kShowSeconds;
    isShowArrow = false;
    if (engine::GameObject* a = ArrowEffect.Get()) a->SetActive(false);
  }
}
