#include "skins/CosplayChoseViewLogic.h"

#include <algorithm>
#include <string>

#include "characters/CharacterViewLogic.h"
#include "core/CallTrace.h"
#include "core/CustomEvent.h"
#include "core/EventManager.h"
#include "core/GameConst.h"
#include "core/ObjectManager.h"
#include "core/StaticDataManager.h"
#include "core/StoryDataManager.h"
#include "core/UserEventType.h"
#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/ScrollRect.h"
#include "home/ItemRewardVO.h"
#include "home/MainUIViewLogic.h"
#include "home/RedPointConditionType.h"
#include "home/TopUIViewLogic.h"
#include "level/StarLackAlertViewLogic.h"
#include "platform/InfoReport.h"
#include "platform/InfoReportSource.h"
#include "platform/SDKManager.h"
#include "platform/UserTagModel.h"
#include "player/EItemID.h"
#include "player/ItemDataModel.h"
#include "player/LocalizedLang.h"
#include "restaurant/CookBookManager.h"
#include "shop/ShopViewLogic.h"
#include "skins/CommonTableViewLogic.h"
#include "skins/CosplayDataModel.h"
#include "story/VxStoryManager.h"
#include "town/ITownCosplayItem.h"
#include "town/TownModel.h"
#include "ui/AudioManager.h"
#include "ui/TipViewLogic.h"
#include "ui/ViewManager.h"

namespace tw = engine::tween;

namespace {
ObjectManager& ChooserModels() { return ObjectManager::GetInstance(); }
CharacterViewLogic* ChooserCharacters() { return VxStoryManager::Instance().Character(); }
bool ChooserStoryPlays() { return VxStoryManager::Instance().IsStorying(); }
int ChooserCurrentSkin(int slotId) { return ChooserModels().townModel->GetCurCosplayIdBySlotId(slotId); }

std::vector<const ITownCosplayItem*> ChooserSlotRows(int slotId) {
  std::vector<const ITownCosplayItem*> out;
  if (const auto* rows = StoryDataManager::GetInstance().GetCosplayListBySlotId(slotId))
    for (const ITownCosplayItem* r : *rows) out.push_back(r);
  return out;
}

// What pays a skin of a priced consume type, and the get type it is reported with.
struct ChooserPrice {
  EItemID item;
  InfoReportSource source;
  int getType;
};
ChooserPrice ChooserPriceOf(CosplayConsumeType type) {
  switch (type) {
    case CosplayConsumeType::CCT_MONEY: return {EItemID::Money, InfoReportSource::CosplayUse, 3};
    case CosplayConsumeType::CCT_Star: return {EItemID::Star, InfoReportSource::MoneyForSkin, 9};
    default: return {EItemID::Coin, InfoReportSource::CosplayUse, 1};
  }
}
}  // namespace

const std::vector<TopUIInfoType> CosplayChoseViewLogic::TopSub = {TopUIInfoType::MONEY};
const std::vector<std::pair<TopUIInfoType, int>> CosplayChoseViewLogic::topUIInfoTypeData = {
    {TopUIInfoType::COIN, 0}, {TopUIInfoType::MONEY, 0}};

// ---- the base context ----

void CosplayChoseViewData::OnEnter(CosplayChoseViewLogic& chooser) {
  TopUIViewLogic::PushSub(TopViewSubCell(&chooser.gameObject(), CosplayChoseViewLogic::TopSub), false);
  engine::EventData::List added;
  for (const auto& [type, n] : CosplayChoseViewLogic::topUIInfoTypeData)
    added.push_back(engine::EventData::List{static_cast<int>(type), n});
  Orv::EventManager::Instance().DispatchEvent(UserEventType::TOP_ADD_SUB_UPDATE, added);
}

void CosplayChoseViewData::OnExit() {
  if (closeCallBack) closeCallBack(closeParamsTag);
}

void CosplayChoseViewData::CloseSelf() {
  if (view) view->CloseView(false);
}

// ---- openers ----

void CosplayChoseViewLogic::Open(std::shared_ptr<CosplayChoseViewData> data) {
  if (!data) return;
  Orv::CallTrace::Record("CosplayChoseViewLogic.Open(" + std::to_string(data->slotId) + "," +
                         std::to_string(data->openType) + "," + std::to_string(static_cast<int>(data->openSource)) +
                         "," + std::to_string(data->previewCosplayId) + ")");
  lastData = data;
  Orv::ViewManager::Instance().ShowView<CosplayChoseViewLogic>(std::move(data), Orv::ViewManager::ViewLayer::NORMAL);
}

void CosplayChoseViewLogic::Open(std::shared_ptr<CosplayChoseViewData> data, int layer) {
  if (!data) return;
  Orv::CallTrace::Record("CosplayChoseViewLogic.Open(slot=" + std::to_string(data->slotId) + ",openType=" +
                         std::to_string(data->openType) + ",preview=" + std::to_string(data->previewCosplayId) +
                         ",layer=" + std::to_string(layer) + ")");
  lastData = data;
  Orv::ViewManager::Instance().ShowView<CosplayChoseViewLogic>(std::move(data),
                                                               static_cast<Orv::ViewManager::ViewLayer>(layer));
}

// ---- opening ----

void CosplayChoseViewLogic::OnEnter() {
  Data = std::dynamic_pointer_cast<CosplayChoseViewData>(viewData);
  if (!Data) {
    engine::Debug::LogWarning("CosplayChoseViewLogic: opened without chooser data; closed");
    CloseView(false);
    return;
  }
  Data->view = this;
  isClose = false;
  g_skin_select_time.clear();
  const engine::Handle<CosplayChoseViewLogic> self(this);
  TownSlotManager::Instance().GoSwitchTownMapBySlotID(Data->slotId, [self](bool) {
    if (CosplayChoseViewLogic* v = self.Get()) v->EnterSteps();
  });
}

void CosplayChoseViewLogic::EnterSteps() {
  TownSlotManager& slots = TownSlotManager::Instance();
  const bool hideTown = !ChooserStoryPlays() && Data->openSource != BuildSlotOpenSource::TASK;
  if (CharacterViewLogic* characters = ChooserCharacters(); characters && hideTown) characters->HideAllCharacter();
  Data->ChallengeSceneHandle();
  Data->OnEnter(*this);
  m_preManagerMode = slots.getCosplayMode();
  if (m_preManagerMode == SlotManagerMode::SMM_COSPLAY)
    slots.SetCosplayMode(SlotManagerMode::SMM_COSPLAY_CHOSE);
  else
    slots.SetSlotCosplayBtnVisibleToTask(false, true);
  AddEventListener(UserEventType::PLAY_GUIDE, engine::Bind(this, &CosplayChoseViewLogic::HideAdBox));
  AddEventListener(CustomEvent::EventTypeVal::COSPLAY_PREVIEW, engine::Bind(this, &CosplayChoseViewLogic::Preview));
  AddEventListener(CustomEvent::EventTypeVal::COSPLAY_ITEMSCAL, engine::Bind(this, &CosplayChoseViewLogic::OnItemScale));
  AddEventListener(CustomEvent::EventTypeVal::CloseTaskView, engine::Bind(this, &CosplayChoseViewLogic::CloseSelf));
  MainUIViewLogic::PushSub(MainUIViewSubCell(&gameObject(), MainUIInfoType::EMPTY));
  Orv::EventManager& bus = Orv::EventManager::Instance();
  bus.DispatchEvent(CustomEvent::EventTypeVal::CloseCoplayViewBack, false);
  bus.DispatchEvent(CustomEvent::EventTypeVal::OpenCoplayViewBack, false);
  bus.DispatchEvent(CustomEvent::EventTypeVal::ShowCosplayView, false);
  bus.DispatchEvent(UserEventType::POLYGONTOUCH_IGNORE_CLICK, true);
  if (engine::Button* ok = OkBtn.Get())
    if (engine::Text* label = ok->gameObject().GetComponentInChildren<engine::Text>())
      label->set_text(LocalizedLang::GetUIValueByKey("Currency_OK"));
  InitTableview();
  InitBtn();
  slots.FocusToSlotById(Data->slotId, {}, false, false, 0.7f);
  PlayEnterAnim();
}

void CosplayChoseViewLogic::PlayEnterAnim() {
  engine::RectTransform* target = Target.Get();
  if (!target || !CosplayTableView.Get()) return;
  // The panel rises from below the screen; the view counts as animating until its cards are in.
  const engine::Vector3 rest = target->localPosition();
  target->set_localPosition({rest.x, rest.y - 400, rest.z});
  tw::DOLocalMoveY(*target, rest.y, 0.45f).SetLink(&gameObject());
  const float seconds = Content.Get() ? static_cast<float>(Content->childCount()) * 0.2f + 0.15f : 1.0f;
  isPlayAnimation = true;
  const engine::Handle<CosplayChoseViewLogic> self(this);
  tw::DelayedCall(seconds, [self] {
    if (CosplayChoseViewLogic* v = self.Get()) v->isPlayAnimation = false;
  }).SetLink(&gameObject());
}

std::vector<const ITownCosplayItem*> CosplayChoseViewLogic::filterList(
    const std::vector<const ITownCosplayItem*>& rows) const {
  std::vector<const ITownCosplayItem*> out;
  const bool loaded = StaticDataManager::Instance().IsLoadFinish();
  const CosplayDataModel& skins = *ChooserModels().cosplayDataModel;
  for (size_t i = 1; i < rows.size(); ++i) {
    const ITownCosplayItem* r = rows[i];
    if (!r || (!loaded && i > 3)) continue;
    if (r->isShowNoOwn == 0 && skins.isCosplayLock(r->slotID, r->id)) continue;
    if (r->cookbook != 0 && !CookBookManager::Instance().IsCookBookActive(r->cookbook)) continue;
    out.push_back(r);
  }
  return out;
}

void CosplayChoseViewLogic::InitTableview() {
  const std::vector<const ITownCosplayItem*> all = ChooserSlotRows(Data->slotId);
  std::vector<const ITownCosplayItem*> list(all.size() > 1 ? all.begin() + 1 : all.end(), all.end());
  if (!StaticDataManager::Instance().IsLoadFinish() && list.size() > 3) list.resize(3);
  int select = Data->InitTableview(list);
  if (select < 0) {
    list = filterList(all);
    select = ChooserCurrentSkin(Data->slotId);
  }
  if (Data->selectCosplayIndex >= 0) select = Data->selectCosplayIndex;
  // The list's first row when the skin to select is not listed, so a one-skin list still has a choice.
  int index = list.empty() ? -1 : 0;
  for (size_t i = 0; i < list.size(); ++i)
    if (list[i]->id == select) {
      index = static_cast<int>(i);
      break;
    }
  selectedAtOpening = select;
  g_skin_select_time.emplace(select, 0);
  engine::ScrollRect* scroll = CosplayTableView.Get();
  m_table = scroll ? scroll->gameObject().GetComponent<CommonTableViewLogic>() : nullptr;
  if (m_table) {
    // The card comes from its own layout when the chooser's layout names none.
    if (!m_table->m_cell.Get())
      if (engine::GameObject* card = Load<engine::GameObject>("CommonTableCell")) m_table->m_cell = card;
    const size_t n = list.size();
    engine::RectTransform* viewport = scroll->rectTransform();
    const engine::Vector2 layout = viewport->sizeDelta();
    if (n >= 4) {
      cellScalNum = 0.93f;
      m_table->cellScalNum = cellScalNum;
      m_table->cellInterval = -20;
      m_table->cellIntervalHead = 6;
      viewport->set_sizeDelta({kWideViewport, layout.y});
    } else if (n != 3) {
      // One card or two: the viewport just holds them (at least the narrow widths), so they stand centred.
      const engine::RectTransform* card = m_table->m_cell.Get() ? m_table->m_cell->GetComponent<engine::RectTransform>() : nullptr;
      const float w = card ? card->sizeDelta().x : 0;
      const float cards = n == 1 ? w + 2 * m_table->cellIntervalHead : 2 * w + m_table->cellInterval + 2 * m_table->cellIntervalHead;
      viewport->set_sizeDelta({std::max(n == 1 ? kOneViewport : kTwoViewport, cards), layout.y});
    }
    m_table->InitData(list, resLoader.get());
    if (index >= 0) {
      m_table->SetSelectLogic(index);
      m_table->SetNormalizedPosition(true, index);
    }
  }
  UpdateConfirmBtn();
  InfoReport::ReportSlotOpen(Data->slotId, Data->openType, select);
}

void CosplayChoseViewLogic::InitBtn() {
  if (engine::Button* close = CloseBtn.Get()) close->gameObject().SetActive(!Data->unlock);
  Data->InitBtn();
}

void CosplayChoseViewLogic::UpdateConfirmBtn() {
  const ITownCosplayItem* row = m_table ? m_table->getDataByIndex(m_table->m_selectIndex) : nullptr;
  if (!row) return;
  if (engine::Button* ad = ADBtn.Get()) ad->gameObject().SetActive(false);
  if (engine::Button* ok = OkBtn.Get()) ok->gameObject().SetActive(true);
  Data->UpdateConfirmBtn(*row);
  if (row->consumeType == CosplayConsumeType::CCT_ADVIDEO &&
      ChooserModels().cosplayDataModel->isCosplayLock(row->slotID, row->id)) {
    if (engine::Button* ad = ADBtn.Get()) ad->gameObject().SetActive(true);
    if (engine::Button* ok = OkBtn.Get()) ok->gameObject().SetActive(false);
  }
}

void CosplayChoseViewLogic::OnItemScale(int, const engine::EventData&) { UpdateConfirmBtn(); }

void CosplayChoseViewLogic::HideAdBox(int, const engine::EventData&) {
  if (engine::GameObject* box = adRewardGO.Get()) box->SetActive(false);
}

// ---- previews ----

void CosplayChoseViewLogic::Preview(int, const engine::EventData& val) {
  if (!Data || val.IsNone()) return;
  const int skin = val.AsInt(-1);
  TownSlotManager& slots = TownSlotManager::Instance();
  const int slot = Data->slotId;
  slots.FocusToSlotById(slot, [slot] { TownSlotManager::Instance().PlayStopGlinting(slot, true); }, false, false, 0.7f);
  ++g_skin_select_time[skin];
  slots.CreateSlotPreviewCmdAndPlay(slot, skin, {}, false);
  slots.PlayStopGlinting(slot, true);
  slots.PlaySlotScalAnim(slot);
  Orv::AudioManager::Instance().PlayEffect("sound_main_jianzao_xuanze");
  if (!isPreviewOver) return;
  isPreviewOver = false;
  Orv::EventManager::Instance().DispatchEvent(CustomEvent::EventTypeVal::COSPLAY_CHOSE_SWITCH);
  const engine::Handle<CosplayChoseViewLogic> self(this);
  tw::DelayedCall(kSwitchNoticeSeconds, [self] {
    if (CosplayChoseViewLogic* v = self.Get()) v->isPreviewOver = true;
  }).SetLink(&gameObject());
}

// ---- confirming ----

void CosplayChoseViewLogic::OnClickOk() {
  if (!Data) return;
  const int answer = Data->OnClickOk();
  if (answer < 0 || answer == 1) ConfirmChose(-1);
}

void CosplayChoseViewLogic::ConfirmChose(int index) {
  if (!Data) return;
  if (index < 0 && m_table) index = m_table->m_selectIndex;
  const ITownCosplayItem* row = m_table ? m_table->getDataByIndex(index) : nullptr;
  if (!row) {
    PlayExitAnim();
    return;
  }
  CosplayDataModel& skins = *ChooserModels().cosplayDataModel;
  bool locked = skins.isCosplayLock(row->slotID, row->id);
  int getType = 0;
  if (locked) {
    switch (row->consumeType) {
      case CosplayConsumeType::CCT_NONE:
        break;
      case CosplayConsumeType::CCT_COIN:
      case CosplayConsumeType::CCT_MONEY:
      case CosplayConsumeType::CCT_Star: {
        const ChooserPrice price = ChooserPriceOf(row->consumeType);
        if (!Pay(static_cast<int>(price.item), row->consumeNum, static_cast<int>(price.source))) {
          Data->DotEventFail(row->id);
          return;
        }
        getType = price.getType;
        break;
      }
      case CosplayConsumeType::CCT_ADVIDEO: {
        if (!skins.GetCosplayAnimState(row->slotID, row->id)) locked = true;
        if (!SDKManager::Instance().IsRewardVideoReady()) {
          Orv::TipViewLogic::ShowNoAdFill();
          return;
        }
        const engine::Handle<CosplayChoseViewLogic> self(this);
        const int skinId = row->id;
        SDKManager::Instance().ShowRewardVdeo("7", engine::Action::Owned(this, "CosplayChose.Advert", [self, skinId, locked] {
          CosplayChoseViewLogic* v = self.Get();
          if (!v || !v->m_table) return;
          const ITownCosplayItem* r = v->m_table->getDataByIndex(v->m_table->m_selectIndex);
          if (r && r->id == skinId) v->ApplyLocked(*r, 2, locked);
        }));
        return;
      }
      default:
        // The exchange, level, task and holiday skins are got elsewhere: OK does nothing here.
        return;
    }
  }
  if (!skins.GetCosplayAnimState(row->slotID, row->id)) locked = true;
  Data->DotEventSuccess(row->id);
  ApplyLocked(*row, getType, locked);
}

void CosplayChoseViewLogic::ApplyLocked(const ITownCosplayItem&, int getType, bool locked) {
  TownSlotManager::Instance().PlayStopGlinting(Data->slotId, false);
  doOkLogic(getType, locked);
  Orv::EventManager& bus = Orv::EventManager::Instance();
  bus.DispatchEvent(UserEventType::RED_POINT, static_cast<int>(RedPointConditionType::Condition_CosplayBtn));
  bus.DispatchEvent(UserEventType::RED_POINT, static_cast<int>(RedPointConditionType::Condition_TopMenuBtn));
}

bool CosplayChoseViewLogic::Pay(int itemId, int price, int source) {
  ItemDataModel& items = *ChooserModels().itemDataModel;
  if (items.ChangeItemNum(itemId, -price, EItemChgReason::None, true) < 0) {
    NotEnough(itemId);
    return false;
  }
  items.UseItem(itemId, price, EItemChgReason::None, static_cast<InfoReportSource>(source), 0);
  if (source == static_cast<int>(InfoReportSource::CosplayUse)) ChooserModels().userTagModel->AddBuyCosplayCount(price);
  return true;
}

void CosplayChoseViewLogic::NotEnough(int itemId) {
  Orv::ViewManager& views = Orv::ViewManager::Instance();
  if (itemId == static_cast<int>(EItemID::Coin)) {
    SetViewVisible(false);
    auto shop = std::make_shared<ShopViewData>();
    shop->enterWay = EnterShopViewWay::CoinNotEnough;
    shop->fromViewLogic = engine::Handle<Orv::BaseViewLogic>(this);
    const engine::Handle<CosplayChoseViewLogic> self(this);
    shop->closeViewParamsCallback = [self](int tag) {
      if (CosplayChoseViewLogic* v = self.Get()) v->OnClickCloseTag(tag);
    };
    views.ShowView<ShopViewLogic>(shop, Orv::ViewManager::ViewLayer::NORMAL);
  } else if (itemId == static_cast<int>(EItemID::Money)) {
    auto shop = std::make_shared<ShopViewData>();
    shop->closeUnifyCallback = engine::Action::Forever(
        [] { Orv::EventManager::Instance().DispatchEvent(UserEventType::SHOW_BLACK_BLOCK); });
    views.ShowView<ShopViewLogic>(shop, Orv::ViewManager::ViewLayer::NORMAL);
    Orv::EventManager::Instance().DispatchEvent(UserEventType::HIDE_BLACK_BLOCK);
  } else if (itemId == static_cast<int>(EItemID::Star)) {
    auto lack = std::make_shared<StarLackAlertViewData>();
    lack->imgNotEnoughIconType = 0;
    const engine::Handle<CosplayChoseViewLogic> self(this);
    lack->goLevelDotCallBack = engine::Action::Owned(this, "CosplayChose.GoLevel", [self] {
      CosplayChoseViewLogic* v = self.Get();
      if (!v) return;
      v->Data->closeCallBack = nullptr;
      v->Data->closeParamsTag = 0;
      v->OnClickClose();
    });
    views.ShowView<StarLackAlertViewLogic>(lack, Orv::ViewManager::ViewLayer::POP);
  }
}

void CosplayChoseViewLogic::doOkLogic(int getType, bool locked) {
  const ITownCosplayItem* row = m_table ? m_table->getDataByIndex(m_table->m_selectIndex) : nullptr;
  if (!row) return;
  TownSlotManager& slots = TownSlotManager::Instance();
  slots.CreaetCmdAnimAndSaveCosplay(Data->slotId, row->id, locked);
  slots.PlaySlotAllCmd(Data->slotId, {});
  const float wait = Data->DoOkLogic();
  const ITownCosplayItem chosen = *row;
  if (wait <= 0) {
    FinishChoice(chosen, getType, locked);
    return;
  }
  const engine::Handle<CosplayChoseViewLogic> self(this);
  tw::DelayedCall(wait, [self, chosen, getType, locked] {
    if (CosplayChoseViewLogic* v = self.Get()) v->FinishChoice(chosen, getType, locked);
  }).SetLink(&gameObject());
}

void CosplayChoseViewLogic::FinishChoice(const ITownCosplayItem& row, int getType, bool locked) {
  Orv::EventManager& bus = Orv::EventManager::Instance();
  if (locked) {
    Orv::AudioManager::Instance().PlayEffect("sound_main_jianzao_shengcheng");
    if (getType == 0 && row.consumeType != CosplayConsumeType::CCT_NONE) getType = static_cast<int>(row.consumeType);
    InfoReport::ReportSlotGet(Data->slotId, getType, row.id);
  }
  // The reward pair [slot, skin] of the skin now active; the ids below 100 are the slot's built looks.
  if (row.id > 99)
    bus.DispatchEvent(CustomEvent::EventTypeVal::UpdateActiveCosplayState,
                      engine::EventData::List{Data->slotId, row.id, static_cast<int>(ItemRewardType::Cosplay), row.id});
  bus.DispatchEvent(UserEventType::SLOT_UNLOCK_COMPLETE, Data->slotId);
  ReportClose(2, row.id);
  PlayExitAnim();
}

// ---- closing ----

void CosplayChoseViewLogic::OnClickCloseTag(int tag) {
  if (Data) Data->closeParamsTag = tag;
  OnClickClose();
}

void CosplayChoseViewLogic::OnClickClose() {
  if (!Data || isClose) return;
  isClose = true;
  int skin = Data->OnClickClose();
  if (skin < 0) skin = ChooserCurrentSkin(Data->slotId);
  TownSlotManager& slots = TownSlotManager::Instance();
  slots.CreateSlotPreviewCmdAndPlay(Data->slotId, skin, {}, true);
  slots.PlayStopGlinting(Data->slotId, false);
  PlayExitAnim();
  ReportClose(1, skin);
}

void CosplayChoseViewLogic::ReportClose(int closeType, int skinId) {
  ItemDataModel& items = *ChooserModels().itemDataModel;
  const std::map<int, int> coins = {{static_cast<int>(EItemID::Coin), items.GetItemNum(static_cast<int>(EItemID::Coin))},
                                    {static_cast<int>(EItemID::Money), items.GetItemNum(static_cast<int>(EItemID::Money))}};
  InfoReport::ReportSlotClose(Data->slotId, closeType, skinId, coins, &g_skin_select_time);
}

void CosplayChoseViewLogic::PlayExitAnim() {
  engine::RectTransform* target = Target.Get();
  if (!target) {
    CloseView(false);
    return;
  }
  const engine::Handle<CosplayChoseViewLogic> self(this);
  tw::DOLocalMoveY(*target, -1000, 0.4f).SetLink(&gameObject()).OnComplete([self] {
    if (CosplayChoseViewLogic* v = self.Get()) v->CloseView(false);
  });
}

void CosplayChoseViewLogic::CloseSelf(int, const engine::EventData&) {
  if (Data) Data->CloseSelf();
}

void CosplayChoseViewLogic::OnExit() {
  if (!Data) return;
  TownSlotManager& slots = TownSlotManager::Instance();
  if (m_preManagerMode == SlotManagerMode::SMM_COSPLAY)
    slots.SetCosplayMode(SlotManagerMode::SMM_COSPLAY);
  else
    slots.SetSlotCosplayBtnVisibleToTask(true, true);
  TopUIViewLogic::PopSub(&gameObject());
  MainUIViewLogic::PopSub(&gameObject());
  Orv::EventManager& bus = Orv::EventManager::Instance();
  bus.DispatchEvent(UserEventType::POLYGONTOUCH_IGNORE_CLICK, false);
  std::shared_ptr<CosplayChoseViewData> data = Data;
  data->OnExit();
  if (CharacterViewLogic* characters = ChooserCharacters();
      characters && !ChooserStoryPlays() && data->openSource != BuildSlotOpenSource::TASK)
    characters->ShowAllCharacter();
  bus.DispatchEvent(CustomEvent::EventTypeVal::ShowCosplayView, true);
  data->view = nullptr;
}

bool CosplayChoseViewLogic::OnBackPressed() {
  if (!Data || ChooserStoryPlays() || Data->openSource == BuildSlotOpenSource::TASK) return false;
  if (!isClose && !isPlayAnimation) OnClickClose();
  return true;
}

void CosplayChoseViewLogic::CloseCountCallBack() {
  Orv::EventManager::Instance().DispatchEvent(UserEventType::MAIN_POP_CLOSE_SHOW);
}
