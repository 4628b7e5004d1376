/*
 * Plays the coin-collecting scene after a won level and then hands over to the results. OnEnter
 * secures the data, adds the coins to the shared PiggyBankModel and only then draws, so the
 * picture shows the bank after the gain. From there independent timers, all counted from the
 * opening, move and fade the content, and the last one calls ShowResults.
 */
#include "shop/PiggyBankSettlementViewLogic.h"

#include "boot/res/SpriteSearch.h"
#include "core/ObjectManager.h"
#include "engine/text/NumberFormat.h"
#include "engine/tween/Tweens.h"
#include "home/TopUIViewLogic.h"
#include "home/TopViewSubCell.h"
#include "player/LocalizedLang.h"
#include "results/SuccessViewLogic.h"
#include "shop/OfferViewSupport.h"
#include "shop/PiggyBankModel.h"
#include "ui/AudioManager.h"
#include "ui/ViewManager.h"
#include "wordpuzzle/CrossTools.h"

namespace {
constexpr const char* kPiggySettleSound = "sound_main_cunqianguan_shouqian";
}

void PiggyBankSettlementViewLogic::OnEnter() {
  Data = GetViewData<PiggyBankSettlementViewData>();
  // ShowResults uses both pointers unchecked, so missing data is replaced by defaults here.
  if (!Data) Data = std::make_shared<PiggyBankSettlementViewData>();
  if (!Data->successViewData) Data->successViewData = std::make_shared<SuccessViewData>();
  // Paired with the PopSub in OnExit, which uses the same game object as its key.
  TopUIViewLogic::PushSub(TopViewSubCell(&gameObject(), TopUIViewLogic::EmptySubList), true);
  Orv::AudioManager::Instance().StopMusic();
  InitData();
  InitView();
}

void PiggyBankSettlementViewLogic::InitData() {
  piggyBankModel = ObjectManager::GetInstance().piggyBankModel.get();
  rewardCoinNum = piggyBankModel->Coefficient;
  // Left for the home icon, which subtracts it to show the earlier total first: with 320 in the
  // bank and 20 added it starts from 300.
  piggyBankModel->SettlementAddCoinNum = rewardCoinNum;
  piggyBankModel->ChangeCollectCoin(rewardCoinNum);
}

engine::CanvasGroup* PiggyBankSettlementViewLogic::ContentGroup() {
  engine::Transform* content = ContentNode.Get();
  if (!content) return nullptr;
  engine::GameObject& go = content->gameObject();
  engine::CanvasGroup* g = go.GetComponent<engine::CanvasGroup>();
  // Adds the group on first use; later calls find the same one, so both fades act on one
  // component.
  return g ? g : &go.AddComponent<engine::CanvasGroup>();
}

void PiggyBankSettlementViewLogic::InitView() {
  engine::Transform* content = ContentNode.Get();
  // Remembered before any tween moves the content, as the closing move returns to it.
  if (content) startY_ = content->localPosition().y;
  if (engine::Image* bg = BackBg.Get()) {
    const std::string name = "ui_main_scene_theme_" + CrossTools::GetColor();
    // Without the themed sprite the background stays as it is.
    if (const auto holder = SpriteSearch::GetSpriteDepend(name)) SetImageSprite(bg, name, *holder);
  }
  if (engine::Text* t = collectGoldNumText.Get()) t->text = engine::NumberFormat::ToString(rewardCoinNum);
  // Judged after the coins went in, so the level that fills the bank already shows the full pig.
  const bool full = piggyBankModel->judgeCurPiggyBankStateIsFull();
  if (engine::GameObject* g = PigCollect.Get()) g->SetActive(!full);
  if (engine::GameObject* g = PigFull.Get()) g->SetActive(full);
  if (engine::Text* t = bubbleGoldNumText.Get())
    t->text = full ? LocalizedLang::GetUIValueByKey("Piggy_tips")
                   : engine::NumberFormat::ToString(piggyBankModel->userPiggyBankVO.CurPiggyBankCoin);
  if (engine::Animation* a = pigAnim.Get()) {
    a->Play(full ? "ui_PiggyBankShowView_play_full_ani" : "ui_PiggyBankShowView_play_pig_ani");
    OfferViewSupport::After(*this, 0.5f, "PiggyBankSettlement.Sound",
                            [] { Orv::AudioManager::Instance().PlayEffect(kPiggySettleSound); });
  }
  if (!content) {
    // Without content there is nothing to move, yet the results must still follow, after the same
    // length of time.
    OfferViewSupport::After(*this, kSceneSeconds, "PiggyBankSettlement.Results", [this] { ShowResults(); });
    return;
  }
  // The scene's fixed steps, each timed from the opening.
  engine::tween::DOLocalMoveY(*content, -22, 0.5f);
  if (engine::CanvasGroup* g = ContentGroup()) engine::tween::DOFade(*g, 1, 0.4f);
  OfferViewSupport::After(*this, 0.5f, "PiggyBankSettlement.Settle", [this] {
    // The handle is resolved again when the timer fires, as the node may have gone since the scene
    // opened.
    if (engine::Transform* c = ContentNode.Get()) engine::tween::DOLocalMoveY(*c, 0, 0.16f);
  });
  OfferViewSupport::After(*this, 2.0f, "PiggyBankSettlement.Leave", [this] {
    if (engine::Transform* c = ContentNode.Get()) engine::tween::DOLocalMoveY(*c, -22, 0.16f);
  });
  // Starts as the 0.16 s move begun at 2.0 ends, and runs 0.5 s to 2.66. The fade from 2.26 lasts
  // 0.4 s and ends at the same moment, which is kSceneSeconds; change these times together.
  OfferViewSupport::After(*this, 2.16f, "PiggyBankSettlement.Back", [this] {
    if (engine::Transform* c = ContentNode.Get()) engine::tween::DOLocalMoveY(*c, startY_, 0.5f);
  });
  OfferViewSupport::After(*this, 2.26f, "PiggyBankSettlement.Fade", [this] {
    if (engine::CanvasGroup* g = ContentGroup()) engine::tween::DOFade(*g, 0, 0.4f);
  });
  OfferViewSupport::After(*this, kSceneSeconds, "PiggyBankSettlement.Results", [this] { ShowResults(); });
}

void PiggyBankSettlementViewLogic::ShowResults() {
  // Held in a local so the results data outlives this view's own pointer; nothing of this view is
  // used once it is closed.
  const std::shared_ptr<SuccessViewData> carried = Data->successViewData;
  CloseView();
  Orv::ViewManager::Instance().ShowView<SuccessViewLogic>(carried, Orv::ViewManager::ViewLayer::NORMAL, false);
}

void PiggyBankSettlementViewLogic::OnExit() {
  TopUIViewLogic::PopSub(&gameObject());
  Orv::BaseViewLogic::OnExit();
}
