#include "home/TopUIViewLogic.h"

#include <algorithm>

#include "core/CustomEvent.h"
#include "core/EventManager.h"
#include "core/GameConst.h"
#include "core/ObjectManager.h"
#include "core/UserEventType.h"
#include "player/ItemDataModel.h"
#include "player/ItemVO.h"
#include "ui/IBaseViewAnimation.h"

using T = TopUIInfoType;

const std::vector<TopUIInfoType> TopUIViewLogic::EmptySubList{};
const std::vector<TopUIInfoType> TopUIViewLogic::AllSubList{T::SETTING, T::COIN, T::MONEY, T::STAR, T::HEAD_PORTRAIT};
const std::vector<TopUIInfoType> TopUIViewLogic::AllGroupList{T::SETTING, T::COIN,  T::MONEY,         T::STAR,          T::COLLECTION,
                                                              T::BACK,    T::TITLE, T::HEAD_PORTRAIT, T::CHALLENGETICKE};
const TopUIViewLogic::AddState TopUIViewLogic::DefaultAddState{{T::COIN, 1}, {T::MONEY, 1}, {T::CHALLENGETICKE, 1}, {T::STAR, 1}};

void TopUIViewLogic::PushSub(const TopViewSubCell& cell, bool immediately) {
  Orv::EventManager::Instance().DispatchEvent(
      immediately ? UserEventType::TOP_PUSH_SUB_LIST_IMMEDIATELY : UserEventType::TOP_PUSH_SUB_LIST,
      cell.ToEventData());
}

void TopUIViewLogic::PopSub(const engine::GameObject* key) {
  Orv::EventManager::Instance().DispatchEvent(UserEventType::TOP_POP_SUB_LIST,
                                              engine::EventData(engine::HandleBase(key)));
}

void TopUIViewLogic::OnEnter() {
  AddEventListener(UserEventType::ENTER_TOWN, engine::Bind(this, &TopUIViewLogic::OnEnterTown));
  AddEventListener(UserEventType::TOP_PUSH_SUB_LIST, engine::Bind(this, &TopUIViewLogic::OnPushSub));
  AddEventListener(UserEventType::TOP_PUSH_SUB_LIST_IMMEDIATELY, engine::Bind(this, &TopUIViewLogic::OnPushSub));
  AddEventListener(UserEventType::TOP_POP_SUB_LIST, engine::Bind(this, &TopUIViewLogic::OnPopSub));
  AddEventListener(UserEventType::TOP_ADD_SUB_UPDATE, engine::Bind(this, &TopUIViewLogic::OnAddSub));
  AddEventListener(UserEventType::TOP_NAME_SUB_UPDATE, engine::Bind(this, &TopUIViewLogic::OnNameSub));
  AddEventListener(UserEventType::ITEM_UPDATE, engine::Bind(this, &TopUIViewLogic::OnItemUpdate));
  AddEventListener(UserEventType::TOP_BACK_SUB_UPDATE, engine::Bind(this, &TopUIViewLogic::OnBackSub));
  AddEventListener(UserEventType::START_STORY, engine::Bind(this, &TopUIViewLogic::OnStartStory));
  AddEventListener(UserEventType::END_STORY, engine::Bind(this, &TopUIViewLogic::OnEndStory));
  AddEventListener(static_cast<int>(CustomEvent::EventTypeVal::LockUI), engine::Bind(this, &TopUIViewLogic::OnLockUI));
  AddEventListener(static_cast<int>(CustomEvent::EventTypeVal::UnLockUI), engine::Bind(this, &TopUIViewLogic::OnUnLockUI));
  RefreshCounters();
}

void TopUIViewLogic::OnEnterTown(int, const engine::EventData&) { SetViewVisible(true); }

void TopUIViewLogic::OnPushSub(int tag, const engine::EventData& data) {
  TopViewSubCell cell = TopViewSubCell::FromEventData(data);
  if (!cell.cKey.WasSet()) return;
  m_TopList.insert(m_TopList.begin(), Request{std::move(cell), DefaultAddState, {}});
  isSubViewChange = isAddIconChange = true;
  if (tag == static_cast<int>(UserEventType::TOP_PUSH_SUB_LIST_IMMEDIATELY)) Update();
}

void TopUIViewLogic::OnPopSub(int, const engine::EventData& data) {
  const engine::Handle<engine::GameObject> key(data.As<engine::GameObject>());
  // Only the owner's newest request goes, with its own add-state and title.
  auto it = std::find_if(m_TopList.begin(), m_TopList.end(), [&](const Request& r) { return r.cell.cKey == key; });
  if (it != m_TopList.end()) m_TopList.erase(it);
  std::erase_if(m_AllCloseList, [&](const TopUIViewCloseData& c) {
    const Orv::BaseViewLogic* v = c.viewLogic.Get();
    return !v || engine::Handle<engine::GameObject>(&v->gameObject()) == key;
  });
  isSubViewChange = isAddIconChange = true;
}

void TopUIViewLogic::OnBackSub(int, const engine::EventData& data) {
  TopUIViewCloseData target = TopUIViewCloseData::FromEventData(data);
  if (target.viewLogic.Get()) m_AllCloseList.push_back(std::move(target));
}

void TopUIViewLogic::OnStartStory(int, const engine::EventData&) {
  OnPushSub(0, TopViewSubCell(&gameObject(), EmptySubList).ToEventData());
}

void TopUIViewLogic::OnEndStory(int, const engine::EventData&) { OnPopSub(0, engine::EventData(engine::HandleBase(&gameObject()))); }

void TopUIViewLogic::OnLockUI(int, const engine::EventData&) { mLockUI = true; }
void TopUIViewLogic::OnUnLockUI(int, const engine::EventData&) { mLockUI = false; }

void TopUIViewLogic::onClickBack() {
  if (m_AllCloseList.empty() || m_TopList.empty()) return;
  const engine::Handle<engine::GameObject> owner = m_TopList.front().cell.cKey;
  for (auto it = m_AllCloseList.rbegin(); it != m_AllCloseList.rend(); ++it) {
    Orv::BaseViewLogic* view = it->viewLogic.Get();
    if (!view || engine::Handle<engine::GameObject>(&view->gameObject()) != owner) continue;
    if (it->callBack) {
      const engine::Action action = it->callBack;  // the action may close the view and change the list
      action();
    } else if (dynamic_cast<Orv::IBaseViewAnimation*>(view)) {
      view->CloseViewAin();
    } else {
      view->CloseView(false);
    }
    return;
  }
}

std::vector<std::pair<TopUIInfoType, float>> TopUIViewLogic::PackPositions(std::vector<TopUIInfoType> list, float baseWidth,
                                                                           float (*width)(TopUIInfoType)) {
  std::sort(list.begin(), list.end());
  std::vector<std::pair<TopUIInfoType, float>> out;
  float offset = 5;
  for (T item : list) {
    if (item == T::BACK || item == T::TITLE || item == T::HEAD_PORTRAIT) continue;
    offset += width(item) / 2;
    out.emplace_back(item, baseWidth / 2 - offset);
    offset += width(item) / 2;
  }
  return out;
}

void TopUIViewLogic::OnAddSub(int, const engine::EventData& data) {
  AddState state;
  for (const engine::EventData& pair : data.AsList()) {
    const engine::EventData::List& kv = pair.AsList();
    if (kv.size() == 2) state.emplace_back(static_cast<T>(kv[0].AsInt()), kv[1].AsInt());
  }
  if (!state.empty() && !m_TopList.empty()) m_TopList.front().addState = std::move(state);
  isAddIconChange = true;
}

void TopUIViewLogic::OnNameSub(int, const engine::EventData& data) {
  if (!m_TopList.empty()) m_TopList.front().title = data.ToString();
}

void TopUIViewLogic::OnItemUpdate(int, const engine::EventData&) { RefreshCounters(); }

const std::vector<TopUIInfoType>& TopUIViewLogic::CurrentList() const {
  return m_TopList.empty() ? EmptySubList : m_TopList.front().cell.uiList;
}

const TopUIViewLogic::AddState& TopUIViewLogic::CurrentAddState() const {
  return m_TopList.empty() ? DefaultAddState : m_TopList.front().addState;
}

std::string TopUIViewLogic::CurrentTitle() const { return m_TopList.empty() ? std::string() : m_TopList.front().title; }

bool TopUIViewLogic::IsAddUsable(TopUIInfoType item) const {
  for (const auto& [type, value] : CurrentAddState())
    if (type == item) return value == 1 && (item == T::COIN || GameConst::GAME_TYPE != GameConstType::SUB);
  return false;
}

void TopUIViewLogic::RefreshCounters() {
  ItemDataModel* items = ObjectManager::GetInstance().itemDataModel.get();
  if (!items) return;
  if (engine::Text* t = GoldText.Get()) t->set_text(ItemVO::GetItemFormat(items->GetItemNum(1001)));
  if (engine::Text* t = StarText.Get()) t->set_text(ItemVO::GetItemFormat(items->GetItemNum(1002)));
  if (engine::Text* t = MoneyText.Get()) t->set_text(std::to_string(items->GetItemNum(1004)));
}

void TopUIViewLogic::Update() {
  if (isSubViewChange) {
    isSubViewChange = false;
    const std::vector<TopUIInfoType>& shown = CurrentList();
    if (engine::Text* t = GoldText.Get())
      t->gameObject().SetActive(std::find(shown.begin(), shown.end(), T::COIN) != shown.end());
    if (engine::Text* t = StarText.Get())
      t->gameObject().SetActive(std::find(shown.begin(), shown.end(), T::STAR) != shown.end());
    if (engine::Text* t = MoneyText.Get())
      t->gameObject().SetActive(std::find(shown.begin(), shown.end(), T::MONEY) != shown.end());
  }
  isAddIconChange = false;
}
