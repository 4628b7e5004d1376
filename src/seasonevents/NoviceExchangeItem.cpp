/*
 * Draws one skin cell and turns its two buttons into an opening of the skin chooser. Init compares
 * the reward's rewardIdx with the model's exchangeIndex to choose the look, and sets the two flags
 * that the tap handlers test later. Preview and trade meet in CosplayChange, which checks task and
 * price for a trade, fills the chooser's context, has the exchange view close and then opens the
 * chooser.
 */
#include "seasonevents/NoviceExchangeItem.h"

#include "core/CustomEvent.h"
#include "core/EventManager.h"
#include "core/ObjectManager.h"
#include "core/StaticDataManager.h"
#include "core/StoryDataManager.h"
#include "core/TimeManager.h"
#include "core/Utils.h"
#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "home/MainPopManager.h"
#include "level/StarLackAlertViewLogic.h"
#include "core/IItemVO.h"
#include "player/ItemDataModel.h"
#include "player/LocalizedLang.h"
#include "seasonevents/ExchangeModel.h"
#include "seasonevents/NoviceExchangeViewLogic.h"
#include "shop/OfferViewSupport.h"
#include "skins/CosplayChoose_Exchange.h"
#include "skins/CosplayChoseViewLogic.h"
#include "town/TownModel.h"
#include "story/tutorial/GuideManager.h"
#include "tasks/taskline/ITownTaskVO.h"
#include "tasks/taskline/TownTaskModel.h"
#include "town/ITownCosplayItem.h"
#include "ui/TipViewLogic.h"
#include "ui/ViewManager.h"

namespace {

// Switches the component's whole game object; an unset reference is skipped.
void ExchangeCellShow(engine::Component* c, bool on) {
  if (c) c->gameObject().SetActive(on);
}

void ExchangeCellToast(const std::string& text) {
  Orv::ViewManager::Instance().ShowView<Orv::TipViewLogic>(std::make_shared<Orv::TipViewData>(text, 2.0f),
                                                           Orv::ViewManager::ViewLayer::POP, false);
}

}  // namespace

// Starts by undoing what an earlier run on the same cell may have left, such as the grey look,
// disabled buttons or a hidden trade button, and then applies one of three states.
void NoviceExchangeItem::Init() {
  exchangeModel = ObjectManager::GetInstance().exchangeModel.get();
  if (!GreyMaterial) GreyMaterial = Orv::Utils::uiGreyMat();
  const ExchangeRewardData& reward = data();
  if (engine::Text* t = DescText.Get()) t->text.clear();
  ExchangeCellShow(DescText.Get(), false);
  ExchangeCellShow(CompletedText.Get(), false);
  for (engine::Button* b : {PreviewButton.Get(), ExchangeButton.Get()}) {
    if (!b) continue;
    b->set_interactable(true);
    b->gameObject().SetActive(true);
  }
  // The tradable branch below sets this to 0 before its clip, so it has to return to 1 here.
  if (engine::CanvasGroup* g = ExchangeBtnImg.Get()) g->alpha = 1;
  if (engine::Text* t = CompletedText.Get()) t->text = LocalizedLang::GetUIValueByKey("Exchange_Completed");
  Orv::Utils::SetUIDrey(&gameObject(), false, nullptr);
  if (engine::Text* t = NumText.Get()) t->text = std::to_string(reward.price);
  exchangeIsLock = false;
  isError = false;

  if (const ITownCosplayItem* row = StoryDataManager::GetInstance().GetCosplayItemByCoplayId(reward.itemId, reward.num)) {
    NoviceExchangeViewLogic* parent = parentLogic().Get();
    // The picture is loaded through the view when the cell has one, otherwise through the cell
    // itself.
    Orv::BaseViewLogic* loader = parent ? static_cast<Orv::BaseViewLogic*>(parent) : this;
    const engine::Sprite* sprite = loader->Load<engine::Sprite>(row->fileName);
    if (engine::Image* icon = CosplayIcon.Get(); icon && sprite) {
      icon->sprite = *sprite;
      icon->SetNativeSize();
    }
    if (engine::Text* t = NameText.Get()) t->text = LocalizedLang::GetUIValueByKey(row->des);
  } else {
    engine::Debug::LogError("没有找到插槽ID为" + std::to_string(reward.itemId) + "的对应的皮肤" + std::to_string(reward.num));
    // Makes OnPreview and OnExchange do nothing. The state below is still applied, so the cell
    // keeps its place in the list.
    isError = true;
  }

  // Without a model the pointer counts as 0, which leaves only rewardIdx 0 unlocked.
  const int index = exchangeModel ? exchangeModel->GetExchangeVo().exchangeIndex : 0;
  const bool guideOpen = !GuideManager::Instance().mGuideModel.IsFinish(kGuideName);
  // Tested before the lock, so an owned skin beyond the pointer shows as completed and not as
  // locked.
  if (!ExchangeModel::CheckRewardCanExchange(&reward)) {
    for (engine::Button* b : {PreviewButton.Get(), ExchangeButton.Get()})
      if (b) b->set_interactable(false);
    ExchangeCellShow(CompletedText.Get(), true);
    ExchangeCellShow(LeafIcon.Get(), false);
    ExchangeCellShow(NumText.Get(), false);
    Orv::Utils::SetUIDrey(&gameObject(), true, GreyMaterial);
  } else if (index < reward.rewardIdx) {
    ExchangeCellShow(ExchangeButton.Get(), false);
    exchangeIsLock = true;
    if (engine::Text* t = DescText.Get()) t->text = LocalizedLang::GetUIValueByKey("Exchange_Unlocked");
    ExchangeCellShow(DescText.Get(), true);
    // With the pointer at 1, the cell of rewardIdx 2 gets this name; rewardIdx 3 is locked too but
    // keeps its name.
    if (guideOpen && reward.rewardIdx == index + 1) gameObject().set_name("noviceExchangeItem_02");
  } else {
    if (guideOpen) gameObject().set_name("noviceExchangeItem_01");
    ExchangeCellShow(CompletedText.Get(), false);
    ExchangeCellShow(LeafIcon.Get(), true);
    ExchangeCellShow(NumText.Get(), true);
    // The first tradable cell drawn takes the flag and clears it, so later cells and redraws do
    // not repeat the clip.
    if (exchangeModel && exchangeModel->playShowAnim) {
      exchangeModel->playShowAnim = false;
      if (engine::CanvasGroup* g = ExchangeBtnImg.Get()) g->alpha = 0;
      PlayShow();
    }
  }
}

void NoviceExchangeItem::PlayShow() {
  engine::Animation* anim = ShowAnim.Get();
  if (!anim) return;
  if (engine::GameObject* fx = EffectGo.Get()) fx->SetActive(true);
  // Stopping first lets the clip start over if it is still running.
  anim->Stop();
  anim->Play("NoviceExchangeItem_show_ani");
  // The timer holds a handle and not a pointer, so it can find out that the effect object is gone.
  engine::Handle<engine::GameObject> fx = EffectGo;
  OfferViewSupport::After(*this, kShowEffectSeconds, "NoviceExchangeItem.HideEffect", [fx] {
    if (engine::GameObject* g = fx.Get()) g->SetActive(false);
  });
}

// Clears what is scheduled with this cell as its target, so no timer fires for a destroyed cell.
void NoviceExchangeItem::OnDestroy() { Orv::TimeManager::Instance().ClearSchedule(Orv::ScheduleTarget(this)); }

void NoviceExchangeItem::OnPreview() {
  if (!isError) CosplayChange(true);
}

void NoviceExchangeItem::OnExchange() {
  if (!isError) CosplayChange(false);
}

// Reacts to locked cells alone; the others are served by their buttons.
void NoviceExchangeItem::OnItemClick() {
  if (!exchangeIsLock) return;
  if (NoviceExchangeViewLogic* parent = parentLogic().Get())
    parent->ShowUnlockTip(LocalizedLang::GetUIValueByKey("Exchange_Unlocked_text"), transform().position());
}

// Shared path of both buttons. A preview skips the task and price checks; a trade stops at the
// first one that fails, with a message and no chooser. Without a config row nothing happens at
// all.
void NoviceExchangeItem::CosplayChange(bool isPreview) {
  ObjectManager& models = ObjectManager::GetInstance();
  ExchangeModel* model = models.exchangeModel.get();
  const INoviceExchangeVO* row = model ? model->GetExchangeConfig() : nullptr;
  if (!row) return;
  const ExchangeRewardData reward = data();
  if (isPreview) {
    // Positions are reported from one, as 0 under this kind is what the view's look button sends.
    NoviceExchangeViewLogic::EventDotMethod(NoviceExchangeViewLogic::kPreviewOpenKind, reward.rewardIdx + 1);
  } else {
    if (!models.townTaskModel->IsTaskCompleteById(row->exchangeTask)) {
      const ITownTaskVO* task = StaticDataManager::GetInstance().TaskMap.GetItem(row->exchangeTask);
      // The message names the task's area, or 1 when the task has no row.
      ExchangeCellToast(LocalizedLang::GetUIValueByKey("Unlocking_conditions", std::vector<std::string>{
                                                                                   std::to_string(task ? task->Area : 1)}));
      return;
    }
    // Compares the balance only; no items are taken in this method. With a price of 5, owning 5 is
    // enough and 4 is not.
    if (models.itemDataModel->GetItemNum(row->exchangeItem, false) < reward.price) {
      // While the event runs, more items can still be earned, so the alert offers the way to a
      // level; in other states a short toast is shown.
      if (model->GetStatus() == 1) {
        auto lack = std::make_shared<StarLackAlertViewData>();
        lack->imgNotEnoughIconType = 1;
        lack->goLevelDotCallBack = engine::Action::Forever(
            [] { NoviceExchangeViewLogic::EventDotMethod(NoviceExchangeViewLogic::kEnterLevelKind, 3); },
            "NoviceExchangeItem.LackGoLevel");
        Orv::ViewManager::Instance().ShowView<StarLackAlertViewLogic>(lack, Orv::ViewManager::ViewLayer::POP, true);
      } else {
        ExchangeCellToast(LocalizedLang::GetUIValueByKey("Exchange_Insufficient_title"));
      }
      return;
    }
  }
  auto context = std::make_shared<CosplayChoose_Exchange>();
  context->slotId = reward.itemId;
  context->isFocus = true;
  context->previewCosplayId = reward.num;
  context->selectCosplayIndex = reward.num;
  context->exchangePrice = reward.price;
  if (const IItemVO* item = StaticDataManager::GetInstance().GetIItemVOByItemId(row->exchangeItem)) context->exchangeIcon = item->icon;
  context->isPreview = isPreview;
  context->exchangeItemId = row->exchangeItem;
  context->switchMapSource = static_cast<int>(SwitchMapSource::Exchang);
  context->exchangeItemIdx = 0;
  const int position = reward.rewardIdx + 1;
  // Both callbacks look the model up again and hold no pointer to the cell, because the exchange
  // view is told to close before the chooser opens.
  context->enterCallBack = [position] {
    ExchangeModel* ex = ObjectManager::GetInstance().exchangeModel.get();
    if (!ex) return;
    // Comes before the report, which reads the pointer after this call.
    ex->SetExchangeIndex();
    NoviceExchangeViewLogic::EventDotMethod(NoviceExchangeViewLogic::kRewardKind, 1, position, ex->GetExchangeVo().exchangeIndex);
  };
  context->closeCallBack = [](int) {
    if (ExchangeModel* ex = ObjectManager::GetInstance().exchangeModel.get()) ex->UpdateCoplayChooseViewExit(true);
  };
  // The exchange view answers this event by setting the pop-up mark to false and closing, so the
  // mark is set to true only after the dispatch, as the last step.
  Orv::EventManager::Instance().DispatchEvent(CustomEvent::EventTypeVal::ExchangePreviewCloseMainActivity, 0);
  CosplayChoseViewLogic::Open(std::move(context));
  MainPopManager::Instance().SetMarkPopState(true);
}
