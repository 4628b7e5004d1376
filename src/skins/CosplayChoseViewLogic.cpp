/*
 * Lets the player try on and choose a skin for one town slot, and takes payment for a locked one.
 * The view runs the common steps and asks a context, CosplayChoseViewData or a class derived from
 * it, for the list, the answer to OK and the skin to restore on closing. An opening goes through
 * OnEnter, the switch of the town map and EnterSteps; card taps come back as events to Preview and
 * OnItemScale. OK leads through ConfirmChose, ApplyLocked, doOkLogic and FinishChoice to the exit
 * animation. OnExit undoes the modes and bars that EnterSteps set.
 */
#include "skins/CosplayChoseViewLogic.h"

#include <algorithm>
#include <string>
#include <typeinfo>

#include "activities/GiftViewSupport.h"
#include "characters/CharacterViewLogic.h"
#include "core/DateTime.h"
#include "story/tutorial/GuideManager.h"
#include "skins/CosplayChooseDiamondModel.h"
#include "skins/CosplayChoseDiamondViewLogic.h"
#include "player/ItemVO.h"
#include "platform/AnalyticInit.h"
#include "home/RewardType.h"
#include "engine/text/Strings.h"
#include "engine/store/PlayerPrefs.h"
#include "core/TimeManager.h"
#include "activities/ActivityDataVO.h"
#include "core/CallTrace.h"
#include "core/ComponentUtil.h"
#include "core/CustomEvent.h"
#include "core/EventManager.h"
#include "core/GameConst.h"
#include "core/ObjectManager.h"
#include "core/StaticDataManager.h"
#include "core/StoryDataManager.h"
#include "core/UserEventType.h"
#include "challenge/ChallengeLevelModel.h"
#include "challenge/ChallengeLevelNewViewLogic.h"
#include "challenge/ChallengeLevelViewLogic.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/render/Camera.h"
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
#include "seasonevents/ExchangeItemNewViewLogic.h"
#include "seasonevents/ExchangeModel.h"
#include "player/EItemID.h"
#include "player/ItemDataModel.h"
#include "player/LocalizedLang.h"
#include "restaurant/CookBookManager.h"
#include "shop/ShopViewLogic.h"
#include "skins/CommonTableCellLogic.h"
#include "skins/CommonTableViewLogic.h"
#include "skins/CosplayChoose_Exchange.h"
#include "skins/CosplayDataModel.h"
#include "story/VxStoryAutoRun.h"
#include "story/VxStoryManager.h"
#include "town/ITownCosplayItem.h"
#include "town/TownModel.h"
#include "town/TownSlotHandles.h"
#include "ui/AudioManager.h"
#include "ui/TipViewData.h"
#include "ui/TipViewLogic.h"
#include "ui/ViewManager.h"

namespace tw = engine::tween;

namespace {
ObjectManager& ChooserModels() { return ObjectManager::GetInstance(); }
CharacterViewLogic* ChooserCharacters() { return VxStoryManager::Instance().Character(); }
bool ChooserStoryPlays() { return VxStoryManager::Instance().IsStorying(); }
int ChooserCurrentSkin(int slotId) { return ChooserModels().townModel->GetCurCosplayIdBySlotId(slotId); }

// Copies the slot's row pointers, so callers can cut the list without touching the manager's own.
// A slot without rows gives an empty list. The first row is included here and left out later by
// InitTableview and filterList.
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
// ConfirmChose calls this for coin, money and star skins alone, so the default branch stands for
// coins. A star skin, for example, is paid with EItemID::Star, booked under MoneyForSkin and
// reported with get type 9.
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

void CosplayChoseViewData::PushTop(CosplayChoseViewLogic& chooser, const std::vector<TopUIInfoType>& items,
                                   bool update) {
  TopUIViewLogic::PushSub(TopViewSubCell(&chooser.gameObject(), items), false);
  if (!update) return;
  engine::EventData::List added;
  for (const auto& [type, n] : CosplayChoseViewLogic::topUIInfoTypeData)
    added.push_back(engine::EventData::List{static_cast<int>(type), n});
  Orv::EventManager::Instance().DispatchEvent(UserEventType::TOP_ADD_SUB_UPDATE, added);
}

void CosplayChoseViewData::OnEnter(CosplayChoseViewLogic& chooser) { PushTop(chooser, CosplayChoseViewLogic::TopSub, true); }

void CosplayChoseViewData::OnExit() {
  if (closeCallBack) closeCallBack(closeParamsTag);
}

void CosplayChoseViewData::CloseSelf() {
  if (view) view->CloseView(false);
}

void CosplayChoseViewData::ChallengeSceneHandle() {
  // Outside the challenge scene, or without a background layer, the opener's callback stays
  // untouched. Otherwise it is wrapped, so that the challenge map is asked to open again before
  // the opener's own step runs.
  if (GameConst::GAME_SCENE != GameSceneType::ChallengeScene) return;
  Orv::ViewManager& views = Orv::ViewManager::Instance();
  engine::GameObject* background = views.LayerHost(Orv::ViewManager::ViewLayer::BACKGROUND);
  if (!background) return;
  // The open challenge map of either version; the chooser takes the screen and the map comes back after.
  engine::GameObject* map = nullptr;
  for (const auto& h : views.GetViewLogicList()) {
    Orv::BaseViewLogic* v = h.Get();
    if (dynamic_cast<ChallengeLevelNewViewLogic*>(v) || dynamic_cast<ChallengeLevelViewLogic*>(v)) map = &v->gameObject();
  }
  std::function<void(int)> old = std::move(closeCallBack);
  CosplayChoseViewData* self = this;
  closeCallBack = [old, self](int) {
    if (ChallengeLevelModel* c = ObjectManager::GetInstance().challengeLevelModel.get()) c->AutoOpenChallengeView();
    if (!old) return;
    // The map's opening comes first; the opener's own step runs once it stands, with the tag of then.
    const int tag = self->closeParamsTag;
    tw::DelayedCall(kChallengeReturnSeconds, [old, tag] { old(tag); });
  };
  if (map) views.CloseView(map, true);
  if (Orv::BaseViewLogic* from = viewLogicFrom.Get()) views.CloseView(&from->gameObject(), true);
}

// ---- the contexts' shared steps ----

ITownCosplayItem& CosplayChoseViewData::Overlay(const ITownCosplayItem& row) {
  // A second call for the same slot and skin returns the copy made earlier, with the changes
  // already written to it. The copies sit behind shared pointers, so a reference handed out stays
  // valid when overlayRows grows.
  for (const auto& o : overlayRows)
    if (o->slotID == row.slotID && o->id == row.id) return *o;
  overlayRows.push_back(std::make_shared<ITownCosplayItem>(row));
  return *overlayRows.back();
}

const ITownCosplayItem* CosplayChoseViewData::Overlaid(const ITownCosplayItem* row) const {
  if (!row) return row;
  for (const auto& o : overlayRows)
    if (o->slotID == row->slotID && o->id == row->id) return o.get();
  return row;
}

// Turns an opener's preview request into the skin to select and narrows the list to what the
// slot's handler answers. It returns -1 when request is 0 or less, or when the handler answers
// with no rows; list and count then keep their values.
int CosplayChoseViewData::PreviewRequestSkin(int slotId, int request, std::vector<const ITownCosplayItem*>& list,
                                             int& count) {
  if (request <= 0) return -1;
  // The handler filters its own copy in place; the rows themselves are only read.
  std::vector<ITownCosplayItem*> rows;
  for (const ITownCosplayItem* r : list) rows.push_back(const_cast<ITownCosplayItem*>(r));
  const HandleArg answer = TownSlotSpecialHandle::ExecuteHandleRetT(slotId, HandleKind::Rows, {SkinRows{&rows}, request});
  const SkinRows* narrowed = std::get_if<SkinRows>(&answer);
  if (!narrowed || !*narrowed || (*narrowed)->empty()) return -1;
  list.assign((*narrowed)->begin(), (*narrowed)->end());
  count = static_cast<int>(list.size());
  // A request up to 9999 is the skin id itself, so 120 gives 120. Above that, ownNumber alone
  // means the last row of the narrowed list, and a different number carries the skin id on top of
  // ownNumber: ownNumber + 120 gives 120 again.
  if (request <= 9999) return request;
  if (request == ownNumber) return list.back()->id;
  return request - ownNumber;
}

void CosplayChoseViewData::ShowOkUnlessAdvert(const ITownCosplayItem& row) const {
  const bool advert = row.consumeType == CosplayConsumeType::CCT_ADVIDEO &&
                      ChooserModels().cosplayDataModel->isCosplayLock(row.slotID, row.id);
  SetOkVisible(!advert);
}

void CosplayChoseViewData::SetCloseVisible(bool on) const {
  if (view)
    if (engine::Button* b = view->CloseBtn.Get()) b->gameObject().SetActive(on);
}

void CosplayChoseViewData::SetOkVisible(bool on) const {
  if (view)
    if (engine::Button* b = view->OkBtn.Get()) b->gameObject().SetActive(on);
}

int CosplayChoseViewData::CloseToCurrentSkin(const engine::Vector3& cameraPos, bool reportExchange) const {
  int skin = ChooserCurrentSkin(slotId);
  // An opening with previewCosplayId from 1 to 9999 moves the camera back to cameraPos. It also
  // turns a negative current skin into 0, because OnClickClose takes a negative answer as a
  // request to look up the current skin and would get the same negative number again.
  if (previewCosplayId >= 1 && previewCosplayId <= 9999) {
    TownSlotManager::Instance().FocusToPosition(cameraPos, 0.8f, nullptr, {}, tw::Ease::OutCirc);
    if (reportExchange) InfoReport::ReportExchagnePreviewClose(2);
    if (skin < 0) skin = 0;
  }
  return skin;
}

void CosplayChoseViewData::RememberCamera(engine::Vector3& pos) {
  if (engine::Camera* cam = VxStoryManager::Instance().mCamera.Get()) pos = cam->gameObject().transform().position();
}

// ---- openers ----

void CosplayChoseViewLogic::ShowTip(const std::string& key) {
  Orv::ViewManager::Instance().ShowView<Orv::TipViewLogic>(
      std::make_shared<Orv::TipViewData>(LocalizedLang::GetUIValueByKey(key), 2.0f), Orv::ViewManager::ViewLayer::POP);
}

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
  // The cast also yields null when the view was opened with data of another class. Data then stays
  // null, which is how OnExit knows that there is nothing to undo.
  if (!Data) {
    engine::Debug::LogWarning("CosplayChoseViewLogic: opened without chooser data; closed");
    CloseView(false);
    return;
  }
  Data->view = this;
  isClose = false;
  // Counts from the previous opening would otherwise run into this one's close report.
  g_skin_select_time.clear();
  // The map switch answers through a callback, and the view may be gone by then; the handle gives
  // null in that case and EnterSteps is skipped.
  const engine::Handle<CosplayChoseViewLogic> self(this);
  TownSlotManager::Instance().GoSwitchTownMapBySlotID(Data->slotId, [self](bool) {
    if (CosplayChoseViewLogic* v = self.Get()) v->EnterSteps();
  });
}

void CosplayChoseViewLogic::EnterSteps() {
  TownSlotManager& slots = TownSlotManager::Instance();
  // The characters are hidden unless a story plays or a task opened the chooser; OnExit tests the
  // same two conditions before showing them again.
  const bool hideTown = !ChooserStoryPlays() && Data->openSource != BuildSlotOpenSource::TASK;
  if (CharacterViewLogic* characters = ChooserCharacters(); characters && hideTown) characters->HideAllCharacter();
  Data->ChallengeSceneHandle();
  Data->OnEnter(*this);
  // The mode found here is kept because OnExit takes the matching way back: cosplay mode is set
  // again, while from other modes the slots' buttons are made visible again.
  m_preManagerMode = slots.getCosplayMode();
  if (m_preManagerMode == SlotManagerMode::SMM_COSPLAY)
    slots.SetCosplayMode(SlotManagerMode::SMM_COSPLAY_CHOSE);
  else
    slots.SetSlotCosplayBtnVisibleToTask(false, true);
  // The listeners go in before InitTableview, so that scale events sent while the cards are built
  // already reach OnItemScale, which counts them.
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
  // Runs after the table is filled, so the context's InitBtn acts on buttons that UpdateConfirmBtn
  // has already set; a later card change goes through UpdateConfirmBtn again.
  InitBtn();
  InitDiamondGiftContent();
  slots.FocusToSlotById(Data->slotId, {}, false, false, 0.7f);
  PlayEnterAnim();
}

void CosplayChoseViewLogic::PlayEnterAnim() {
  engine::RectTransform* target = Target.Get();
  if (!target || !CosplayTableView.Get()) return;
  // The panel rises from below the screen; the view counts as animating until its cards are in.
  const engine::Vector3 rest = target->localPosition();
  const engine::Handle<CosplayChoseViewLogic> self(this);
  if (engine::RectTransform* content = Content.Get()) {
    // The cards start at scale 0 and stay unseen until PlayCellSequence lets them grow.
    for (size_t i = 0; i < content->childCount(); ++i) content->GetChild(i)->set_localScale({0, 0, 0});
    // The panel starts below its rest by the rise's net move.
    target->set_localPosition({rest.x, rest.y - 400, rest.z});
    Orv::ComponentUtil::SequenceMoveAnim(target, kvpTargetMove, tw::Ease::OutQuad, true, true,
                                         engine::Action::Owned(this, "CosplayChose.Cells", [self] {
                                           if (CosplayChoseViewLogic* v = self.Get()) v->PlayCellSequence();
                                         }));
  }
  // Four cards give 4 * 0.2 + 0.15 = 0.95 seconds. While isPlayAnimation is set, OnBackPressed
  // consumes the back key without closing the chooser.
  const float seconds = Content.Get() ? static_cast<float>(Content->childCount()) * 0.2f + 0.15f : 1.0f;
  isPlayAnimation = true;
  tw::DelayedCall(seconds, [self] {
    if (CosplayChoseViewLogic* v = self.Get()) v->isPlayAnimation = false;
  }).SetLink(&gameObject());
  AutoChoose();
}

void CosplayChoseViewLogic::PlayCellSequence() {
  engine::RectTransform* content = Content.Get();
  if (!content) return;
  const engine::Handle<CosplayChoseViewLogic> self(this);
  // The cards start one after another: the first after 0.15 seconds, the third after 0.45. Both
  // the view and the card are checked again at that moment, since either may have been destroyed
  // meanwhile.
  for (size_t i = 0; i < content->childCount(); ++i) {
    const engine::Handle<engine::Transform> cell(content->GetChild(i));
    tw::DelayedCall(0.15f * static_cast<float>(i + 1), [self, cell] {
      CosplayChoseViewLogic* v = self.Get();
      engine::Transform* t = cell.Get();
      if (!v || !t) return;
      // The selected card's scaling node is the card or a node inside it.
      engine::Transform* raised = v->enterSelectTarget.Get();
      const bool selected = raised && (raised == t || raised->IsChildOf(*t));
      // A card that is not selected gets an empty node, so the Raise action does nothing for it.
      // The selected one goes on to a fifth above the base scale, for example 0.93 * 1.2 = 1.116.
      const engine::Handle<engine::Transform> node(selected ? raised : nullptr);
      const float k = v->cellScalNum;
      Orv::ComponentUtil::SequenceScalAnim(t, kvpItemScal, engine::Action::Owned(&v->gameObject(), "CosplayChose.Raise", [node, k] {
        if (engine::Transform* x = node.Get()) tw::DOScale(*x, {k * 1.2f, k * 1.2f, k * 1.2f}, 0.2f);
      }), k);
    }).SetLink(&gameObject());
  }
}

void CosplayChoseViewLogic::AutoChoose() {
  // Only the debug play-through answers; otherwise nothing is asked of it.
  if (!VxStoryAutoRun::Exists()) return;
  const engine::Handle<CosplayChoseViewLogic> self(this);
  VxStoryAutoRun::Instance().TriggerCmd(RunCmdType::SELECT_COSPLAY, [self] {
    CosplayChoseViewLogic* v = self.Get();
    if (!v || !v->m_table) return;
    const int n = engine::Random::Range(1, 4);
    engine::Debug::Log("CosplayChoseView auto-choice: " + std::to_string(n));
    // n serves as a skin id for the preview and, less one, as a card index: 2 previews skin 2 and
    // selects the card at index 1. The confirm waits for a second command, triggered once the card
    // is selected.
    v->Preview(0, n);
    v->m_table->SetSelectLogic(n - 1);
    VxStoryAutoRun::Instance().TriggerCmd(RunCmdType::SELECT_COSPLAY, [self, n] {
      if (CosplayChoseViewLogic* w = self.Get()) w->ConfirmChose(n - 1);
    });
  });
}

std::vector<const ITownCosplayItem*> CosplayChoseViewLogic::filterList(
    const std::vector<const ITownCosplayItem*>& rows) const {
  std::vector<const ITownCosplayItem*> out;
  const bool loaded = StaticDataManager::Instance().IsLoadFinish();
  const CosplayDataModel& skins = *ChooserModels().cosplayDataModel;
  // Row 0 is left out, just as InitTableview starts from the second row. Until the static data has
  // loaded, the rows at 1 to 3 are the ones considered, so at most three cards come out.
  for (size_t i = 1; i < rows.size(); ++i) {
    // The overlay is put in place before the tests, so a context can bring an unowned skin into
    // the list by setting isShowNoOwn on its copy.
    const ITownCosplayItem* r = Data ? Data->Overlaid(rows[i]) : rows[i];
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
  // The context may rewrite list and answers with the skin to select. A negative answer leaves the
  // choice to the view, which then discards list, filters all the rows and selects the slot's
  // current skin.
  int select = Data->InitTableview(list);
  if (select < 0) {
    list = filterList(all);
    select = ChooserCurrentSkin(Data->slotId);
  }
  // Despite the name this is compared with row ids below, so it is a skin id; 0 counts as set, and
  // a negative value leaves the selection alone.
  if (Data->selectCosplayIndex >= 0) select = Data->selectCosplayIndex;
  // A context may hand back plain rows, so the overlays are applied here again; prices read later
  // from the table then come from the copies.
  for (const ITownCosplayItem*& r : list) r = Data->Overlaid(r);
  // The second card when the skin to select is not listed (the one card of a one-skin list).
  int index = list.empty() ? -1 : std::min<int>(1, static_cast<int>(list.size()) - 1);
  // With ids 1, 2 and 3 and select 250 no card matches and index stays 1, which is skin 2. An
  // empty list keeps -1 and nothing is selected.
  for (size_t i = 0; i < list.size(); ++i)
    if (list[i]->id == select) {
      index = static_cast<int>(i);
      break;
    }
  selectedAtOpening = select;
  // Entered with count 0, so the close report lists the opening skin even when it is not tapped.
  g_skin_select_time.emplace(select, 0);
  engine::ScrollRect* scroll = CosplayTableView.Get();
  m_table = scroll ? scroll->gameObject().GetComponent<CommonTableViewLogic>() : nullptr;
  if (m_table) {
    // The card comes from its own layout when the chooser's layout names none.
    if (!m_table->m_cell.Get())
      if (engine::GameObject* card = Load<engine::GameObject>("CommonTableCell")) m_table->m_cell = card;
    const size_t n = list.size();
    engine::RectTransform* viewport = scroll->rectTransform();
    // The pack's card and the layout's gaps are made so that the selected card, raised by a fifth, stays
    // inside each of these sizes.
    if (n >= 4) {
      cellScalNum = 0.93f;
      m_table->cellScalNum = cellScalNum;
      m_table->cellInterval = -20;
      m_table->cellIntervalHead = 6;
      viewport->set_sizeDelta(kWideViewport);
    } else if (n == 1) {
      viewport->set_sizeDelta(kOneViewport);
    } else if (n != 3) {
      viewport->set_sizeDelta(kTwoViewport);
    }
    m_table->InitData(list, resLoader.get());
    if (index >= 0) {
      m_table->SetSelectLogic(index);
      m_table->SetNormalizedPosition(true, index);
      // A card chosen in place of a skin that is not listed: the slot wears that card's look, so that the
      // framed card is the one seen on the town and the one OK pays for.
      if (list[static_cast<size_t>(index)]->id != select)
        TownSlotManager::Instance().CreateSlotPreviewCmdAndPlay(Data->slotId, list[static_cast<size_t>(index)]->id, {}, false);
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
  // The buttons go back to their plain state first, since the previous card may have been an
  // advert skin. The context may then change them, and the advert rule comes last, so a locked
  // advert skin shows the advert button whatever the context did.
  if (engine::Button* ad = ADBtn.Get()) ad->gameObject().SetActive(false);
  if (engine::Button* ok = OkBtn.Get()) ok->gameObject().SetActive(true);
  Data->UpdateConfirmBtn(*row);
  if (row->consumeType == CosplayConsumeType::CCT_ADVIDEO &&
      ChooserModels().cosplayDataModel->isCosplayLock(row->slotID, row->id)) {
    if (engine::Button* ad = ADBtn.Get()) ad->gameObject().SetActive(true);
    if (engine::Button* ok = OkBtn.Get()) ok->gameObject().SetActive(false);
  }
}

void CosplayChoseViewLogic::OnItemScale(int, const engine::EventData& data) {
  UpdateConfirmBtn();
  const engine::EventData::List& args = data.AsList();
  CommonTableCellLogic* cell = args.size() > 1 ? args[1].As<CommonTableCellLogic>() : nullptr;
  engine::Transform* node = cell ? cell->CanScaleNode.Get() : nullptr;
  engine::RectTransform* content = Content.Get();
  if (!node || !content) return;
  const bool selected = args[0].AsBool();
  // The first events, as many as there are cards, belong to the build: with three cards, events 1
  // to 3 set scale and name at once and the fourth is the first to animate.
  ++totalNum;
  if (static_cast<size_t>(totalNum) <= content->childCount()) {
    // The carousel's own build: the cards stand at their scale and the selected one is remembered.
    node->set_localScale({cellScalNum, cellScalNum, cellScalNum});
    cell->gameObject().set_name("CommonTableCell_" + std::to_string(totalNum));
    if (selected) enterSelectTarget = node;
    return;
  }
  engine::GameObject* buttonObj = node->gameObject().Find("Button");
  engine::Button* button = buttonObj ? buttonObj->GetComponent<engine::Button>() : nullptr;
  // The card's button is off while its animation runs, so a quick second tap cannot start another
  // on the same node; enable turns it back on at the end and copes with a card destroyed in
  // between.
  if (button) button->set_interactable(false);
  const engine::Handle<engine::Button> b(button);
  auto enable = [b] {
    if (engine::Button* x = b.Get()) x->set_interactable(true);
  };
  if (selected) {
    Orv::ComponentUtil::SequenceScalAnim(node, kvpItemClickScal, engine::Action::Owned(this, "CosplayChose.Tap", enable),
                                         cellScalNum);
  } else {
    tw::DOScale(*node, {cellScalNum, cellScalNum, cellScalNum}, 0.2f).SetLink(&gameObject()).OnComplete(enable);
  }
}

void CosplayChoseViewLogic::HideAdBox(int, const engine::EventData&) {
  if (engine::GameObject* box = adRewardGO.Get()) box->SetActive(false);
}

// ---- the advert reward box and the diamond gift ----

void CosplayChoseViewLogic::InitAdRewardContent() {
  engine::GameObject* box = adRewardGO.Get();
  if (GuideManager::Instance().IsPlayGuide()) {
    if (box) box->SetActive(false);
    return;
  }
  const std::string config = StaticDataManager::Instance().getConfigConstant(CosplayAdConfig).value_or("");
  if (config.empty()) return;
  const std::vector<std::string> parts = engine::Strings::Split(config, ';');
  if (parts.size() < 3) {
    engine::Debug::LogError(std::string("CosplayChoseView: constant ") + CosplayAdConfig + " '" + config +
                            "' needs count;item;amount; no advert reward");
    return;
  }
  // A constant of 5;1;20 gives five adverts a day, each paying 20 of item 1; a constant with fewer
  // than three parts is logged and sets nothing.
  adCount = engine::Strings::ToInt(parts[0], 0);
  adRewardItem = engine::Strings::ToInt(parts[1], 0);
  adRewardNum = engine::Strings::ToInt(parts[2], 0);
  const std::string stored = engine::PlayerPrefs::GetString(CosplayAdConfig, "");
  const std::vector<std::string> saved = engine::Strings::Split(stored, ';');
  // The stored value is the time of the last reward and the adverts left after it. It counts on
  // the same day alone; a value from yesterday is passed over and adCount keeps the configured
  // number.
  if (!stored.empty() && saved.size() >= 2) {
    int64_t at = 0;
    engine::Strings::TryParse(saved[0], at);
    const int64_t now = Orv::TimeManager::GetTimeStamp(false);
    const bool today = Orv::TimeManager::GetDateTimeByTimeSpan(at, false).Date() ==
                       Orv::TimeManager::GetDateTimeByTimeSpan(now, false).Date();
    if (today) {
      const int left = engine::Strings::ToInt(saved[1], 0);
      if (left < 1) {
        if (box) box->SetActive(false);
        return;
      }
      adCount = left;
    }
  }
  const engine::Handle<engine::Text> countText = adCountText;
  auto show = [countText](int n) {
    if (engine::Text* count = countText.Get()) count->set_text(std::to_string(n));
  };
  show(adCount);
  if (engine::Text* reward = adRewardText.Get()) reward->set_text("+" + std::to_string(adRewardNum));
  if (engine::Image* icon = adRewradImg.Get(); icon && resLoader)
    if (const engine::Sprite* sprite =
            resLoader->LoadSync<engine::Sprite>(adRewardItem == static_cast<int>(EItemID::Coin) ? adCoinIcon : adMoneyIcon))
      icon->sprite = *sprite;
  const engine::Handle<CosplayChoseViewLogic> self(this);
  adRewardAction = [self, show] {
    CosplayChoseViewLogic* v = self.Get();
    if (!v) return;
    // The new count is stored before the items are given, together with the current time, so
    // reopening the chooser on the same day goes on from there.
    --v->adCount;
    engine::PlayerPrefs::SetString(CosplayAdConfig, std::to_string(Orv::TimeManager::GetTimeStamp(false)) + ";" +
                                                     std::to_string(v->adCount));
    show(v->adCount);
    if (v->adCount <= 0)
      if (engine::GameObject* b = v->adRewardGO.Get()) b->SetActive(false);
    ItemDataModel& items = *ChooserModels().itemDataModel;
    items.ChangeItemNum(v->adRewardItem, v->adRewardNum, EItemChgReason::None, false);
    items.GetItem(v->adRewardItem, v->adRewardNum, EItemChgReason::None, InfoReportSource::UICosplay);
    ItemVO reward;
    reward.id = v->adRewardItem;
    reward.num = v->adRewardNum;
    engine::GameObject* from = v->adRewardGO.Get();
    items.OpenRewardView(reward, nullptr, from ? &from->transform() : nullptr, nullptr,
                         v->adRewardItem == static_cast<int>(EItemID::Coin) ? RewardType::SingleCoin : RewardType::SingMoney,
                         {engine::EventData(2)});
  };
}

void CosplayChoseViewLogic::OnClickAdReward() {
  if (!SDKManager::Instance().IsRewardVideoReady()) {
    Orv::TipViewLogic::ShowNoAdFill();
    return;
  }
  const std::function<void()> reward = adRewardAction;
  SDKManager::Instance().ShowRewardVdeo("16", engine::Action::Owned(this, "CosplayChose.AdReward", [reward] {
    if (reward) reward();
  }));
}

void CosplayChoseViewLogic::InitDiamondGiftContent() {
  CosplayChooseDiamondModel* gift = ChooserModels().cosplayChooseDiamondModel.get();
  if (!gift || GuideManager::Instance().IsPlayGuide()) return;
  if (gift->GetStatus() != ActivityStatus::PLAYING && gift->CosplayDiamondGiftIsOpen()) gift->OpenNewDiamondActivity();
  if (gift->GetStatus() != ActivityStatus::PLAYING) return;
  UpdateCountTimeShow();
  if (!diamondTimerOn) {
    diamondTimerOn = true;
    AddEventListener(UserEventType::UPDATE_TIMER, engine::Bind(this, &CosplayChoseViewLogic::OnUpdateTime));
  }
  if (engine::RectTransform* b = diamondBtn.Get()) b->gameObject().SetActive(true);
  if (engine::GameObject* box = adRewardGO.Get()) {
    // The box's state is remembered before it may be hidden, because UpdateCountTimeShow puts it
    // back when the offer runs out. With adRewardIsShow at 1 the box is left alone beside the gift
    // button.
    adRewardGOIsShow = box->activeSelf();
    if (gift->adRewardIsShow != 1) box->SetActive(false);
  }
  AnalyticInit::OnEvent("g_cosplayDiamondGift", R"({"g_cosplayDiamondGift_show":1})");
}

void CosplayChoseViewLogic::UpdateCountTimeShow() {
  CosplayChooseDiamondModel* gift = ChooserModels().cosplayChooseDiamondModel.get();
  const int64_t left = gift ? gift->GetCountDownTime() : 0;
  if (left <= 0) {
    if (engine::GameObject* box = adRewardGO.Get()) box->SetActive(adRewardGOIsShow);
    if (engine::RectTransform* b = diamondBtn.Get()) b->gameObject().SetActive(false);
    if (diamondTimerOn) {
      diamondTimerOn = false;
      RemoveEventListener(UserEventType::UPDATE_TIMER);
    }
    return;
  }
  if (engine::Text* label = countDownTimeText.Get()) label->set_text(GiftViewSupport::CountDownText(left));
}

void CosplayChoseViewLogic::OnUpdateTime(int, const engine::EventData&) { UpdateCountTimeShow(); }

void CosplayChoseViewLogic::OnClickDiamondBtn() {
  auto data = std::make_shared<CosplayChoseDiamondViewData>();
  data->fromViewLogic = engine::Handle<Orv::BaseViewLogic>(this);
  // The gift's own OnExit makes this view visible again through fromViewLogic. When ShowView gives
  // no view, nothing would do so, and the chooser shows itself again.
  SetViewVisible(false);
  if (!Orv::ViewManager::Instance().ShowView<CosplayChoseDiamondViewLogic>(data, Orv::ViewManager::ViewLayer::NORMAL, true))
    SetViewVisible(true);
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
  // A tap changes the preview in any case, but the switch event goes out at most once per
  // kSwitchNoticeSeconds: isPreviewOver stays false until the delayed call sets it again.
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
  // A negative answer or 1 goes on to the common confirm. Any other, such as the 2 of
  // CosplayChoose_Star, means the context has dealt with the click itself.
  const int answer = Data->OnClickOk();
  if (answer < 0 || answer == 1) ConfirmChose(-1);
}

void CosplayChoseViewLogic::ConfirmChose(int index) {
  if (!Data) return;
  if (index < 0 && m_table) index = m_table->m_selectIndex;
  const ITownCosplayItem* row = m_table ? m_table->getDataByIndex(index) : nullptr;
  // With no card to confirm the chooser leaves without paying, saving or reporting a choice.
  if (!row) {
    PlayExitAnim();
    return;
  }
  CosplayDataModel& skins = *ChooserModels().cosplayDataModel;
  bool locked = skins.isCosplayLock(row->slotID, row->id);
  int getType = 0;
  // An owned skin skips the payment and keeps getType 0. In the switch, break means the skin is
  // paid or free and leads to the common success below; return bypasses it.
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
        if (VxStoryAutoRun::Exists() && VxStoryAutoRun::Instance().GetIsRun()) {
          // The debug play-through does not watch adverts: the skin is taken as the video's reward.
          ApplyLocked(*row, 2, locked);
          return;
        }
        if (!skins.GetCosplayAnimState(row->slotID, row->id)) locked = true;
        if (!SDKManager::Instance().IsRewardVideoReady()) {
          Orv::TipViewLogic::ShowNoAdFill();
          return;
        }
        const engine::Handle<CosplayChoseViewLogic> self(this);
        // The id is kept instead of the row pointer, and the selected card is looked up when the
        // video has ended. The skin is applied if it is still the selected one; otherwise nothing
        // happens.
        const int skinId = row->id;
        SDKManager::Instance().ShowRewardVdeo("7", engine::Action::Owned(this, "CosplayChose.Advert", [self, skinId, locked] {
          CosplayChoseViewLogic* v = self.Get();
          if (!v || !v->m_table) return;
          const ITownCosplayItem* r = v->m_table->getDataByIndex(v->m_table->m_selectIndex);
          if (r && r->id == skinId) v->ApplyLocked(*r, 2, locked);
        }));
        return;
      }
      case CosplayConsumeType::CCT_EXCHANGE: {
        // Only the exchange's own chooser knows the item that pays.
        auto* exchange = typeid(*Data) == typeid(CosplayChoose_Exchange) ? static_cast<CosplayChoose_Exchange*>(Data.get()) : nullptr;
        if (!exchange || !PayExchange(*exchange, *row)) return;
        getType = 15;
        break;
      }
      default:
        // The level, task, prosperity and holiday skins are got elsewhere: OK does nothing here.
        return;
    }
  }
  // From here locked means newly gained: an owned skin for which GetCosplayAnimState still answers
  // false is also saved and reported as one. An owned skin for which it answers true goes through
  // with locked false.
  if (!skins.GetCosplayAnimState(row->slotID, row->id)) locked = true;
  // Comes before ApplyLocked, which may finish the choice and start the exit in the same call. It
  // runs for free and owned skins too.
  Data->DotEventSuccess(row->id);
  ApplyLocked(*row, getType, locked);
}

// The row is not used: doOkLogic reads the selected card itself, so the card being confirmed has
// to be the selected one. The red points are refreshed after it, when the choice has been saved.
void CosplayChoseViewLogic::ApplyLocked(const ITownCosplayItem&, int getType, bool locked) {
  TownSlotManager::Instance().PlayStopGlinting(Data->slotId, false);
  doOkLogic(getType, locked);
  Orv::EventManager& bus = Orv::EventManager::Instance();
  bus.DispatchEvent(UserEventType::RED_POINT, static_cast<int>(RedPointConditionType::Condition_CosplayBtn));
  bus.DispatchEvent(UserEventType::RED_POINT, static_cast<int>(RedPointConditionType::Condition_TopMenuBtn));
}

bool CosplayChoseViewLogic::PayExchange(CosplayChoose_Exchange& exchange, const ITownCosplayItem& row) {
  ItemDataModel& items = *ChooserModels().itemDataModel;
  // A negative answer means the player has too few of the item. With an exchange event at status 1
  // the alert is shown, otherwise the tip; both ways return false, and ConfirmChose stops with the
  // chooser still open.
  if (items.ChangeItemNum(exchange.exchangeItemId, -row.consumeNum, EItemChgReason::None, true) < 0) {
    const ExchangeModel* event = ChooserModels().exchangeModel.get();
    if (event && event->GetStatus() == 1) {
      auto lack = std::make_shared<StarLackAlertViewData>();
      lack->imgNotEnoughIconType = 1;
      Orv::ViewManager::Instance().ShowView<StarLackAlertViewLogic>(lack, Orv::ViewManager::ViewLayer::POP);
    } else {
      ShowTip("Ex1change1_Insufficient_Title");
    }
    return false;
  }
  items.UseItem(exchange.exchangeItemId, exchange.exchangePrice, EItemChgReason::None, InfoReportSource::Exchange, 0);
  ExchangeItemNewViewLogic::EventDotMethod(2, Data->slotId, row.id, exchange.exchangeItemIdx);
  Orv::EventManager::Instance().DispatchEvent(CustomEvent::EventTypeVal::ExchangeUpdateView);
  if (exchange.enterCallBack) exchange.enterCallBack();
  return true;
}

bool CosplayChoseViewLogic::Pay(int itemId, int price, int source) {
  ItemDataModel& items = *ChooserModels().itemDataModel;
  // The price is passed as a negative change: 30 becomes -30, and an answer below 0 means the
  // player cannot afford it. UseItem then gets the same amount as a positive number.
  if (items.ChangeItemNum(itemId, -price, EItemChgReason::None, true) < 0) {
    NotEnough(itemId);
    return false;
  }
  items.UseItem(itemId, price, EItemChgReason::None, static_cast<InfoReportSource>(source), 0);
  // Coin and money purchases carry CosplayUse and are added to the user's tag count; star
  // purchases carry MoneyForSkin and are not.
  if (source == static_cast<int>(InfoReportSource::CosplayUse)) ChooserModels().userTagModel->AddBuyCosplayCount(price);
  return true;
}

void CosplayChoseViewLogic::NotEnough(int itemId) {
  Orv::ViewManager& views = Orv::ViewManager::Instance();
  if (itemId == static_cast<int>(EItemID::Coin)) {
    // Without enough coins the chooser gives way to the shop: it hides, and the shop's close
    // callback closes it too through OnClickCloseTag, passing the shop's tag on to the context.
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
    // For money the chooser is not hidden. The black block is taken away when the shop opens, and
    // the shop's close callback shows it again.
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
      // Going to a level takes the place of the opener's own step after closing, so its callback
      // is dropped first; OnClickClose then closes the chooser in the usual way.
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
  // A copy is taken because the delayed call may run when the table's row, or the overlay behind
  // it, no longer exists.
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
    // getType can still be 0 when an owned skin was passed on as newly gained. The number of its
    // consume type is reported in that case; a free skin keeps 0.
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
  // The tag is stored before the close, because the context hands it to the close callback at
  // exit.
  if (Data) Data->closeParamsTag = tag;
  OnClickClose();
}

void CosplayChoseViewLogic::OnClickClose() {
  if (!Data || isClose) return;
  // Set at once, so a second click or the back key during the exit animation has no effect.
  // CosplayChoose_Star also reads it at exit and runs its close callback when it is set.
  isClose = true;
  // The context may name the skin the slot goes back to; a negative answer means the current one.
  // The look set below replaces the one being previewed.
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
  // The local pointer keeps the context alive to the end of the method, even if its close callback
  // leads to Data being replaced.
  std::shared_ptr<CosplayChoseViewData> data = Data;
  data->OnExit();
  // The overlays go after the context's OnExit, which may still use them; CosplayChoose_Star, for
  // one, clears its pointer to such a row there.
  data->DropOverlays();
  if (CharacterViewLogic* characters = ChooserCharacters();
      characters && !ChooserStoryPlays() && data->openSource != BuildSlotOpenSource::TASK)
    characters->ShowAllCharacter();
  bus.DispatchEvent(CustomEvent::EventTypeVal::ShowCosplayView, true);
  // Cleared last, since the context's OnExit may read the view, as CosplayChoose_Star does for
  // isClose.
  data->view = nullptr;
}

bool CosplayChoseViewLogic::OnBackPressed() {
  // False leaves the key unhandled here, during a story or an opening from a task. Otherwise true
  // is returned even when the chooser is already closing or still animating, so the key is used up
  // without effect.
  if (!Data || ChooserStoryPlays() || Data->openSource == BuildSlotOpenSource::TASK) return false;
  if (!isClose && !isPlayAnimation) OnClickClose();
  return true;
}

void CosplayChoseViewLogic::CloseCountCallBack() {
  Orv::EventManager::Instance().DispatchEvent(UserEventType::MAIN_POP_CLOSE_SHOW);
}
