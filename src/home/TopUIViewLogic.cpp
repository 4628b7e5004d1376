/*
 * Keeps a stack of requests for which items the bar shows, and lays the bar out for the newest
 * one. Windows push and pop requests through events; the handlers mostly change the lists and
 * raise flags, and Update applies the result once a frame, so several changes in one frame cost
 * one layout. Three lists run side by side: requests with the newest in front, add states and
 * titles with the newest at the back. Counters show the owned amount less what is still to be
 * presented, except while a roll drives their text. Back targets are matched to the owner of the
 * front request.
 */
#include "home/TopUIViewLogic.h"

#include <algorithm>

#include "boot/UILOGO2Logic.h"
#include "challenge/ChallengeTicketBuyViewLogic.h"
#include "core/CustomEvent.h"
#include "core/EventManager.h"
#include "core/GameConst.h"
#include "core/ObjectManager.h"
#include "core/Tools.h"
#include "core/UserEventType.h"
#include "challenge/ChallengeLevelModel.h"
#include "engine/base/Log.h"
#include "engine/base/Singleton.h"
#include "engine/ui/Canvas.h"
#include "engine/tween/Tweens.h"
#include "home/ChangeCharacterInfoViewLogic.h"
#include "home/FlyTargetAnswer.h"
#include "home/GameSettingNewViewLogic.h"
#include "home/GameSingleSettingViewLogic.h"
#include "home/MainPopFirstMoment.h"
#include "home/MainMenuCatalogViewLogic.h"
#include "home/PlayerPortrait.h"
#include "home/StarObtainViewLogic.h"
#include "player/UserDataModel.h"
#include "ui/AniButton.h"
#include "player/ItemDataModel.h"
#include "seasonevents/ExchangeModel.h"
#include "ui/AudioManager.h"
#include "ui/CurveMoveList.h"
#include "ui/ViewManager.h"
#include "player/ItemVO.h"
#include "ui/IBaseViewAnimation.h"
#include "shop/ShopViewLogic.h"
#include "tasks/taskline/TownTaskManager.h"
#include "wordpuzzle/GameViewLogicData.h"
#include "wordpuzzle/StageLogicData.h"

using T = TopUIInfoType;

const std::vector<TopUIInfoType> TopUIViewLogic::EmptySubList{};
const std::vector<TopUIInfoType> TopUIViewLogic::AllSubList{T::SETTING, T::COIN, T::MONEY, T::STAR, T::HEAD_PORTRAIT};
// The items ApplyVisibility walks, and the ones OnEnter gives an entry in m_AllSubVisible. An item
// missing here, as MENU is, is not switched or animated by a request.
const std::vector<TopUIInfoType> TopUIViewLogic::AllGroupList{T::SETTING, T::COIN,  T::MONEY,         T::STAR,          T::COLLECTION,
                                                              T::BACK,    T::TITLE, T::HEAD_PORTRAIT, T::CHALLENGETICKE};
// The add state of a request that has not sent its own. The value 1 means the add button may be
// used; IsAddUsable still turns down everything but coins in the SUB game type.
const TopUIViewLogic::AddState TopUIViewLogic::DefaultAddState{{T::COIN, 1}, {T::MONEY, 1}, {T::CHALLENGETICKE, 1}, {T::STAR, 1}};

// Goes through the event manager, so the caller needs no pointer to the bar. The choice of event
// is the whole difference: OnPushSub reads the tag and, for the immediate one, runs Update within
// the same call.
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
  Data = GetViewData<TopUIViewData>();
  if (!Data) Data = std::make_shared<TopUIViewData>();
  const bool sub = GameConst::GAME_TYPE == GameConstType::SUB;
  // In the SUB game type nothing but coins can be added: the add icons go, the labels move two
  // units to the left, and the gem and star buttons are switched off. ApplyAddIcons comes to the
  // same answer later through IsAddUsable.
  if (sub) {
    for (engine::GameObject* icon : {extras.AddIconCoin.Get(), extras.AddIconMoney.Get(), extras.AddIconEntertain.Get()})
      if (icon) icon->SetActive(false);
    for (engine::Text* t : {GoldText.Get(), MoneyText.Get(), extras.ChallengeText.Get()})
      if (t) t->transform().set_localPosition(t->transform().localPosition() + engine::Vector3{-2, 0, 0});
    for (T item : AllGroupList)
      if (engine::GameObject* node = NodeOf(item))
        if (auto* b = node->GetComponent<engine::Button>()) b->set_enabled(item != T::MONEY && item != T::STAR);
  }
  RefreshCounters();
  SetPortrait();
  AddEventListener(UserEventType::ENTER_TOWN, engine::Bind(this, &TopUIViewLogic::OnEnterTown));
  // The bar stays open for the whole run: a portrait picked in the profile editor is shown at once.
  AddEventListener(UserEventType::UPDATE_USER_INFORMATION, engine::Bind(this, &TopUIViewLogic::OnUserInformation));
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
  AddEventListener(UserEventType::TOP_HIDE_ALL_SUB_UPDATE, engine::Bind(this, &TopUIViewLogic::OnHideAll));
  AddEventListener(UserEventType::TOP_HIDE_SUB_UPDATE, engine::Bind(this, &TopUIViewLogic::OnHideSub));
  AddEventListener(UserEventType::TOP_UI_SHOW_CHANGE, engine::Bind(this, &TopUIViewLogic::OnShowChange));
  AddEventListener(UserEventType::TOPUI_STAR_FLY, engine::Bind(this, &TopUIViewLogic::OnStarFly));
  AddEventListener(UserEventType::PLAY_COLLECT_ANIM, engine::Bind(this, &TopUIViewLogic::OnPlayCollectAnim));
  AddEventListener(UserEventType::SETTLEMENT_COIN_COLLECT_ANIM, engine::Bind(this, &TopUIViewLogic::OnSettlementCollectAnim));
  AddEventListener(UserEventType::PLAY_BUY_CHALLENGETICKET_ANIM, engine::Bind(this, &TopUIViewLogic::OnBuyTicketAnim));
  Orv::ViewManager::Instance().AddViewListListener(engine::Bind(this, &TopUIViewLogic::OnViewListChanged));
  // A button that is not assigned is passed over, so a layout may lack some of them.
  const auto bind = [this](const engine::Handle<engine::Button>& h, const char* key, void (TopUIViewLogic::*fn)()) {
    if (engine::Button* b = h.Get()) b->onClick.AddListener(engine::Action::Owned(this, key, [this, fn] { (this->*fn)(); }));
  };
  bind(nodes.SetNode, "TopUIViewLogic.DoSetting", &TopUIViewLogic::DoSetting);
  bind(nodes.GoldNode, "TopUIViewLogic.OnClickAddCoinBtn", &TopUIViewLogic::OnClickAddCoinBtn);
  bind(nodes.MoneyNode, "TopUIViewLogic.OnClickAddMoneyBtn", &TopUIViewLogic::OnClickAddMoneyBtn);
  bind(nodes.ChallengeNode, "TopUIViewLogic.OnClickAddChallengeTicket", &TopUIViewLogic::OnClickAddChallengeTicket);
  bind(nodes.StarNode, "TopUIViewLogic.OnStarClick", &TopUIViewLogic::OnStarClick);
  bind(nodes.BackNode, "TopUIViewLogic.onClickBack", &TopUIViewLogic::onClickBack);
  bind(nodes.MenuNode, "TopUIViewLogic.OnClickMenu", &TopUIViewLogic::OnClickMenu);
  bind(nodes.HeadPortraitNode, "TopUIViewLogic.OnClickHeadPortrait", &TopUIViewLogic::OnClickHeadPortrait);
  // Each item starts hidden and recorded as hidden. The record is needed as well as the inactive
  // node: ApplyVisibility skips an item without an entry, and it is the step from false to true
  // that plays the show clip for the first request.
  for (T item : AllGroupList) {
    m_AllSubVisible[item] = false;
    if (engine::GameObject* node = NodeOf(item)) node->SetActive(false);
  }
  if (auto* star = dynamic_cast<Orv::AniButton*>(nodes.StarNode.Get())) star->EnableClickSound = false;
  for (engine::Text* t : {extras.EntertainCountDownText.Get(), extras.EntertainFullText.Get()})
    if (t) t->gameObject().SetActive(false);
}

void TopUIViewLogic::OnEnterTown(int, const engine::EventData&) { SetViewVisible(true); }

void TopUIViewLogic::OnUserInformation(int, const engine::EventData&) { SetPortrait(); }

void TopUIViewLogic::OnPushSub(int tag, const engine::EventData& data) {
  TopViewSubCell cell = TopViewSubCell::FromEventData(data);
  // A request without an owner is dropped before anything is pushed, because OnPopSub and
  // onClickBack both find requests by their owner.
  if (!cell.cKey.WasSet()) return;
  // The three lists grow together. After A and then B have pushed, m_TopList is B, A while the add
  // states and titles are A, B. The new entries start as the default add state and an empty title,
  // and OnAddSub and OnNameSub then replace them, so a window has to push before it sends its
  // title or add state.
  m_TopList.insert(m_TopList.begin(), std::move(cell));
  SetSubView(m_TopList.front().uiList, m_TopList.front().uiDataDic);
  m_AddStateList.push_back(DefaultAddState);
  isAddIconChange = true;
  m_AllTitleList.emplace_back();
  ShowTitle();
  // Shows the request within this call instead of at the next frame. A hold for a pop-up still
  // applies, as Update checks it either way.
  if (tag == static_cast<int>(UserEventType::TOP_PUSH_SUB_LIST_IMMEDIATELY)) Update();
}

void TopUIViewLogic::OnPopSub(int, const engine::EventData& data) {
  const engine::Handle<engine::GameObject> key(data.As<engine::GameObject>());
  // The add state and the title go by order and the request goes by owner. They stay matched as
  // long as windows pop in the reverse order of their pushes.
  if (!m_AddStateList.empty()) m_AddStateList.pop_back();
  RemoveRequestOf(key);
  // Takes out the back targets of the closing owner, and with them those whose view no longer
  // exists, so the list does not gather dead entries.
  std::erase_if(m_AllCloseList, [&](const TopUIViewCloseData& c) {
    const Orv::BaseViewLogic* v = c.viewLogic.Get();
    return !v || engine::Handle<engine::GameObject>(&v->gameObject()) == key;
  });
  if (!m_AllTitleList.empty()) {
    m_AllTitleList.pop_back();
    ShowTitle();
  }
}

void TopUIViewLogic::RemoveRequestOf(const engine::Handle<engine::GameObject>& key) {
  // Only the owner's newest request goes.
  auto it = std::find_if(m_TopList.begin(), m_TopList.end(), [&](const TopViewSubCell& r) { return r.cKey == key; });
  // The request may lie below the front one, when a covered window closes first. The front request
  // is then set again unchanged, and ApplyVisibility finds no difference to animate.
  if (it != m_TopList.end()) m_TopList.erase(it);
  if (m_TopList.empty())
    SetSubView(EmptySubList, {});
  else
    SetSubView(m_TopList.front().uiList, m_TopList.front().uiDataDic);
  isAddIconChange = true;
}

// Holds its own copy of the items, so the current list stays valid when the request is erased from
// m_TopList. Nothing is drawn here; the flag makes Update do it, and it stays raised while a
// pop-up holds the bar.
void TopUIViewLogic::SetSubView(std::vector<TopUIInfoType> list, std::vector<std::pair<int, int>> data) {
  m_Current_TopSub = std::move(list);
  m_Current_TopSubDataDic = std::move(data);
  isSubViewChange = true;
}

void TopUIViewLogic::updateTitleNameView(const std::string& title) {
  if (engine::Text* t = nodes.textTitle.Get()) t->set_text(title);
}

void TopUIViewLogic::OnBackSub(int, const engine::EventData& data) {
  TopUIViewCloseData target = TopUIViewCloseData::FromEventData(data);
  // A target needs its view even when it carries an action, since onClickBack recognises a target
  // by the view's game object.
  if (target.viewLogic.Get()) m_AllCloseList.push_back(std::move(target));
}

// A story's own request goes in and out directly, without add-state or title.
void TopUIViewLogic::OnStartStory(int, const engine::EventData&) {
  // The bar's own object serves as the key, which lets OnEndStory find this request among those of
  // the windows. The empty list hides the items for the length of the story unless a newer request
  // goes on top.
  m_TopList.insert(m_TopList.begin(), TopViewSubCell(&gameObject(), EmptySubList));
  SetSubView(EmptySubList, {});
}

void TopUIViewLogic::OnEndStory(int, const engine::EventData&) { RemoveRequestOf(engine::Handle<engine::GameObject>(&gameObject())); }

// A plain flag and not a count: one unlock ends the lock however many locks came before. The
// settings, shop and menu presses read it; the back button does not.
void TopUIViewLogic::OnLockUI(int, const engine::EventData&) { mLockUI = true; }
void TopUIViewLogic::OnUnLockUI(int, const engine::EventData&) { mLockUI = false; }

void TopUIViewLogic::onClickBack() {
  if (m_AllCloseList.empty() || m_TopList.empty()) return;
  // Only the window that owns the front request may be closed. If B lies over A and B gave no back
  // target, the press does nothing instead of closing A beneath it.
  const engine::Handle<engine::GameObject> owner = m_TopList.front().cKey;
  // Runs from the newest target to the oldest, so a window that sent a second target has the later
  // one used. The first match ends the search.
  for (auto it = m_AllCloseList.rbegin(); it != m_AllCloseList.rend(); ++it) {
    Orv::BaseViewLogic* view = it->viewLogic.Get();
    if (!view || engine::Handle<engine::GameObject>(&view->gameObject()) != owner) continue;
    // An action given with the target stands in for closing. Without one, a view with a closing
    // animation goes through CloseViewAin and the others close directly.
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
  // The order on the bar is the order of the enum values, not the order in which the window listed
  // its items. Sorting works on a copy, so the request keeps its own order.
  std::sort(list.begin(), list.end());
  std::vector<std::pair<TopUIInfoType, float>> out;
  float offset = 5;
  for (T item : list) {
    // These three stand on the left or in the middle and are not part of the row. The title is
    // placed by FitTitle instead.
    if (item == T::BACK || item == T::TITLE || item == T::HEAD_PORTRAIT) continue;
    // Half a width before and half after gives the centre of each item, with the row growing
    // leftwards from five units inside the right edge. With a base 700 wide and items of 100 and
    // 120, the first centre is 350 - 55 = 295 and the second is 350 - 165 = 185; their edges meet
    // at 245.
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
  // The new state replaces the whole top entry and is not merged into it. An item left out of it
  // is skipped by ApplyAddIcons and keeps the button and icon it had. An empty or unreadable list
  // leaves the old state standing.
  if (!state.empty()) {
    if (!m_AddStateList.empty()) m_AddStateList.pop_back();
    m_AddStateList.push_back(std::move(state));
  }
  isAddIconChange = true;
}

void TopUIViewLogic::OnNameSub(int, const engine::EventData& data) {
  // Replaces the title of the newest request, so a window may change its title as often as it
  // likes without upsetting the match with m_TopList.
  if (!m_AllTitleList.empty()) m_AllTitleList.pop_back();
  m_AllTitleList.push_back(data.ToString());
  ShowTitle();
}

void TopUIViewLogic::ShowTitle() { updateTitleNameView(CurrentTitle()); }

void TopUIViewLogic::OnItemUpdate(int, const engine::EventData& data) {
  const int id = data.AsInt();
  // The collected item is tested first because its id changes with the request or the event, while
  // RefreshCounter knows a fixed set of ids and ignores the rest.
  if (id != 0 && id == m_CollectionItemID) {
    RefreshCollection(id);
    return;
  }
  RefreshCounter(id);
}

const std::vector<TopUIInfoType>& TopUIViewLogic::CurrentList() const { return m_Current_TopSub; }

const TopUIViewLogic::AddState& TopUIViewLogic::CurrentAddState() const {
  // With no window on the bar the list is empty, and the default keeps callers from reading the
  // back of an empty vector.
  return m_AddStateList.empty() ? DefaultAddState : m_AddStateList.back();
}

std::string TopUIViewLogic::CurrentTitle() const { return m_AllTitleList.empty() ? std::string() : m_AllTitleList.back(); }

bool TopUIViewLogic::IsAddUsable(TopUIInfoType item) const {
  for (const auto& [type, value] : CurrentAddState())
    if (type == item) return value == 1 && (item == T::COIN || GameConst::GAME_TYPE != GameConstType::SUB);
  return false;
}

void TopUIViewLogic::RefreshCounters() {
  for (int id : {1001, 1002, 1004, static_cast<int>(EItemID::ChallengeTicket)}) RefreshCounter(id);
}

int TopUIViewLogic::ShownCount(int itemId) {
  ItemDataModel* items = ObjectManager::GetInstance().itemDataModel.get();
  if (!items) return 0;
  // An area gift paid ahead of its chest is counted when the chest shows it, not by whichever window
  // refreshes the bar or counts up to it first (a purchase or another chest would show it as its own).
  int waiting = engine::Singleton<TownTaskManager>::Exists() ? TownTaskManager::Instance().WaitingGiftAmount(itemId) : 0;
  // What a won level paid is counted when the results fly it in.
  if (const auto& level = GameViewLogicData::Instance().m_stageData) waiting += level->HeldForResults(itemId);
  // The waiting amount can exceed what is left once the player has spent some: with 100 owned and
  // 150 waiting the bar shows 0, not -50. With 500 owned and 200 waiting it shows 300.
  return std::max(items->GetItemNum(itemId) - waiting, 0);
}

void TopUIViewLogic::RefreshCounter(int itemId) {
  ItemDataModel* items = ObjectManager::GetInstance().itemDataModel.get();
  if (!items) return;
  if (itemId == 1001) {
    // While a roll runs the text belongs to Update, and a refresh here would make the number jump
    // to its end. Nothing is lost, because the end of the roll calls RefreshCounters. coinShown_
    // remembers what the player last saw, which CountUpStart needs for the next roll.
    if (engine::Text* t = GoldText.Get(); t && !mIsPlayCoinAnim) {
      coinShown_ = ShownCount(1001);
      t->set_text(ItemVO::GetItemFormat(coinShown_));
    }
  } else if (itemId == 1002) {
    if (engine::Text* t = StarText.Get()) t->set_text(ItemVO::GetItemFormat(ShownCount(1002)));
  } else if (itemId == 1004) {
    if (engine::Text* t = MoneyText.Get(); t && !mIsPlayMoneyAnim) {
      moneyShown_ = ShownCount(1004);
      t->set_text(std::to_string(moneyShown_));
    }
  } else if (itemId == static_cast<int>(EItemID::ChallengeTicket)) {
    if (engine::Text* t = extras.ChallengeText.Get()) t->set_text(items->GetItemNum_K(EItemID::ChallengeTicket));
  }
}

void TopUIViewLogic::RefreshCollection(int itemId) {
  if (itemId == 0) return;
  ItemDataModel* items = ObjectManager::GetInstance().itemDataModel.get();
  if (!items) return;
  // The icon is looked up only when the item changes; each further call just writes the count. The
  // id kept here is also what OnItemUpdate compares with, so from now on changes of this item
  // reach this counter.
  if (itemId != m_CollectionItemID) {
    const IItemVO* row = items->GetIItemVOById(itemId);
    if (engine::Image* img = extras.CollectionImg.Get(); img && row) {
      if (!resLoader) resLoader = std::make_unique<ResLoader>();
      if (const engine::Sprite* sprite = resLoader->LoadSync<engine::Sprite>(row->icon)) {
        img->sprite = *sprite;
        img->SetNativeSize();
      }
    }
    m_CollectionItemID = itemId;
  }
  if (engine::Text* t = extras.CollectionText.Get()) t->set_text(std::to_string(items->GetItemNum(itemId)));
}

void TopUIViewLogic::SetPortrait() {
  const UserDataModel* user = ObjectManager::GetInstance().userDataModel.get();
  if (!resLoader) resLoader = std::make_unique<ResLoader>();
  PlayerPortrait::Show(*resLoader, PlayerPortrait::Name(user ? user->CharacterID() : 0, kDefaultPortrait), extras.HeadIcon.Get(),
                       extras.HeadIconBg.Get(), false);
}

// ---- items

engine::GameObject* TopUIViewLogic::NodeOf(TopUIInfoType item) const {
  const auto obj = [](const auto& h) -> engine::GameObject* { return h.Get() ? &h->gameObject() : nullptr; };
  switch (item) {
    case T::MENU: return obj(nodes.MenuNode);
    case T::SETTING: return obj(nodes.SetNode);
    case T::COIN: return obj(nodes.GoldNode);
    case T::MONEY: return obj(nodes.MoneyNode);
    case T::STAR: return obj(nodes.StarNode);
    case T::COLLECTION: return obj(nodes.CollectionNode);
    case T::BACK: return obj(nodes.BackNode);
    case T::TITLE: return obj(nodes.textTitle);
    case T::HEAD_PORTRAIT: return obj(nodes.HeadPortraitNode);
    case T::CHALLENGETICKE: return obj(nodes.ChallengeNode);
  }
  return nullptr;
}

// Gives the rect whose width and place the layout uses. NodeOf gives the object that is switched
// on and off; the layout moves this one and leaves the node's own position alone.
engine::RectTransform* TopUIViewLogic::GetPosBySubView(TopUIInfoType item) const {
  switch (item) {
    case T::MENU: return anchors.MenuNodePos.Get();
    case T::SETTING: return anchors.SetNodePos.Get();
    case T::COIN: return anchors.GoldNodePos.Get();
    case T::MONEY: return anchors.MoneyNodePos.Get();
    case T::STAR: return anchors.StarNodePos.Get();
    case T::COLLECTION: return anchors.CollectionNodePos.Get();
    case T::BACK: return anchors.BackNodePos.Get();
    case T::TITLE: return anchors.TextTitlePos.Get();
    case T::HEAD_PORTRAIT: return anchors.HeadPortraitPos.Get();
    case T::CHALLENGETICKE: return anchors.ChallengeTicketNodePos.Get();
  }
  return nullptr;
}

engine::RectTransform* TopUIViewLogic::GetSubView(TopUIInfoType item) const {
  engine::GameObject* node = NodeOf(item);
  return node ? node->rectTransform() : nullptr;
}

std::string TopUIViewLogic::ClipName(TopUIInfoType item, TopUIInfoAniType type) {
  const bool show = type == TopUIInfoAniType::SHOW;
  if (item == T::BACK) return show ? "TopUIView_begin2_ani" : "TopUIView_back_over_ani";
  if (item == T::TITLE) return show ? "TopUIView_begin3_ani" : "TopUIView_over3_ani";
  return show ? enterAnimName : overAnimName;
}

// The clips sit on the node's parent, not on the node. A bar item without an Animation there has
// nothing to wait for, so its callback runs at once; otherwise the callback comes after the length
// of the clip.
void TopUIViewLogic::SubPlayAnimation(TopUIInfoType item, TopUIInfoAniType type, engine::Action callback) {
  engine::GameObject* node = NodeOf(item);
  engine::Transform* parent = node ? node->transform().parent() : nullptr;
  auto* anim = parent ? parent->gameObject().GetComponent<engine::Animation>() : nullptr;
  if (!anim || (type != TopUIInfoAniType::SHOW && type != TopUIInfoAniType::HIDE)) {
    callback();
    return;
  }
  const std::string name = ClipName(item, type);
  engine::AnimationClip* clip = anim->GetClip(name);
  if (!clip) return;
  // Cuts off a clip still running, so an item that is asked back while it is leaving starts its
  // show clip from the beginning.
  anim->Stop();
  anim->Play(name);
  if (callback) engine::tween::DelayedCall(clip->length, callback, false);
}

void TopUIViewLogic::PutOutOfView(TopUIInfoType item) {
  engine::GameObject* node = NodeOf(item);
  engine::Transform* holder = node ? node->transform().parent() : nullptr;
  if (!holder) return;
  // The clip has to stop before the scale is set, or a show clip still running would write its own
  // scale over it in the next frame.
  if (auto* anim = holder->gameObject().GetComponent<engine::Animation>()) anim->Stop();
  holder->set_localScale({0, 0, 1});  // where its hide clip ends
}

void TopUIViewLogic::ApplyVisibility() {
  const std::vector<TopUIInfoType>& list = CurrentList();
  // Whether another request's items come in now (a screen taking the bar from the home, or giving it
  // back): the leaving ones then go at once, or a frame would show the two sets shrinking and growing
  // side by side (the avatar under the back arrow, the title behind the star counter).
  // So do they when the items that stay take other places (the home's counters as a window keeps only its
  // coins and gems): the kept ones stand in their new places from this frame on.
  bool arriving = false;
  // An item in the list that is recorded as hidden is about to come in. Going from COIN and STAR
  // to BACK and COIN, BACK makes this true: STAR then vanishes at once, COIN stays without a clip,
  // and BACK plays its show clip.
  for (T item : list) {
    auto it = m_AllSubVisible.find(item);
    if (it != m_AllSubVisible.end() && !it->second) arriving = true;
  }
  // Has to run before the loop below and before ApplyPositions, since it compares the old records
  // and the old places with the new list.
  if (!arriving) arriving = KeptItemsMove();
  for (T item : AllGroupList) {
    const bool shown = std::find(list.begin(), list.end(), item) != list.end();
    engine::GameObject* node = NodeOf(item);
    // Done for items already shown too: OnShowChange may have switched the node off without
    // touching the record, and the next request applied brings it back this way.
    if (shown && node) node->SetActive(true);
    auto it = m_AllSubVisible.find(item);
    // Only a change against the record starts a clip, so applying the same list twice does not
    // restart any animation.
    if (it != m_AllSubVisible.end() && it->second != shown) {
      // Hiding leaves the node active: the clip takes it out of view (at once as others come in).
      if (!shown && arriving)
        PutOutOfView(item);
      else
        SubPlayAnimation(item, shown ? TopUIInfoAniType::SHOW : TopUIInfoAniType::HIDE);
      it->second = shown;
    }
    if (!shown) continue;
    if (item == T::COLLECTION) {
      int id = 0;
      // A request may name the item to collect in its data. Only when it names none, or names 0,
      // does the exchange event supply it; if that has none either, RefreshCollection leaves the
      // counter as it was.
      for (const auto& [type, value] : m_Current_TopSubDataDic)
        if (type == static_cast<int>(T::COLLECTION)) id = value;
      if (id == 0) {
        // The exchange event's collect item, in every phase of its run.
        const ExchangeModel* exchange = ObjectManager::GetInstance().exchangeModel.get();
        if (const INoviceExchangeVO* row = exchange ? exchange->GetExchangeConfig() : nullptr) id = row->exchangeItem;
      }
      RefreshCollection(id);
    } else if (item == T::CHALLENGETICKE) {
      const ChallengeLevelModel* challenge = ObjectManager::GetInstance().challengeLevelModel.get();
      // One of the two ticket icons is on and the other off. Without a challenge model, or with a
      // version other than 2, it is the older icon.
      const bool second = challenge && challenge->challengeLevelVo.challengeVersion == 2;
      if (engine::GameObject* g = extras.ChallengeNewIconGo.Get()) g->SetActive(second);
      if (engine::GameObject* g = extras.ChallengeIconGo.Get()) g->SetActive(!second);
    }
  }
}

void TopUIViewLogic::UpdatePlate() {
  // The bar's undrawn plate keeps the town from being tapped through the gaps between its items. With no
  // item showing there is nothing to shield, and a window's own button under the bar (a preview's back
  // arrow) takes the press; over a full screen (a level, the shop) the town is hidden and the screen's
  // own buttons beside the items take it. Worked out on the frame after the request or the view stack
  // changed (the view manager tells the bar after each run of its cover rule).
  engine::Transform* bar = transform().Find("Bar");
  auto* plate = bar ? bar->gameObject().GetComponent<engine::Image>() : nullptr;
  if (!plate) return;
  bool above = false, overAScreen = false;
  // The list is walked in its own order, and only views that come after the bar in it count. A
  // closed or inactive full-scene view is passed over, so it does not keep the plate off.
  for (const auto& h : Orv::ViewManager::Instance().GetViewLogicList()) {
    const Orv::BaseViewLogic* v = h.Get();
    if (v == this) above = true;
    else if (above && v && v->isFullScene && !v->IsClosed() && v->gameObject().activeInHierarchy()) overAScreen = true;
  }
  plate->raycastTarget = !CurrentList().empty() && !overAScreen;
}

std::optional<engine::Rect> TopUIViewLogic::BarScreenArea() {
  for (const auto& h : Orv::ViewManager::Instance().GetViewLogicList()) {
    const auto* top = dynamic_cast<const TopUIViewLogic*>(h.Get());
    // A bar with an empty list counts as no bar, so the caller gets no area while nothing is asked
    // for, even though the bar's object is still there.
    if (!top || top->IsClosed() || !top->gameObject().activeInHierarchy() || top->CurrentList().empty()) continue;
    const engine::Transform* bar = top->transform().Find("Bar");
    const auto* rt = bar ? dynamic_cast<const engine::RectTransform*>(bar) : nullptr;
    if (rt && rt->gameObject().activeInHierarchy()) return Orv::Tools::ScreenRect(*rt);
  }
  return std::nullopt;
}

std::vector<const engine::RectTransform*> TopUIViewLogic::ShownItems() {
  std::vector<const engine::RectTransform*> out;
  for (const auto& h : Orv::ViewManager::Instance().GetViewLogicList()) {
    const auto* top = dynamic_cast<const TopUIViewLogic*>(h.Get());
    if (!top || top->IsClosed() || !top->gameObject().activeInHierarchy()) continue;
    // Goes by the current list and not by active nodes alone: an item playing its hide clip is
    // still active but is no longer wanted, and an item switched off by OnShowChange is listed but
    // not active. Neither is returned.
    for (TopUIInfoType item : top->CurrentList())
      if (const engine::GameObject* node = top->NodeOf(item); node && node->activeInHierarchy())
        if (const engine::RectTransform* r = node->rectTransform()) out.push_back(r);
  }
  return out;
}

std::vector<std::pair<TopUIInfoType, float>> TopUIViewLogic::PackedPositions() {
  engine::RectTransform* base = anchors.BasePos.Get();
  if (!base) return {};
  static TopUIViewLogic* self = nullptr;  // PackPositions takes a plain function
  // A lambda can turn into a plain function pointer only without captures, so the bar is handed
  // over through the static. It is set just for the call below and cleared after it, which means
  // two bars must not do this at the same time.
  self = this;
  const auto width = [](TopUIInfoType item) -> float {
    engine::RectTransform* a = self ? self->GetPosBySubView(item) : nullptr;
    return a ? a->rect().width : 0.0f;
  };
  auto packed = PackPositions(CurrentList(), base->rect().width, width);
  self = nullptr;
  return packed;
}

// Tells whether an item that is visible now and stays would get another place. With a base 700
// wide and two items of 100, the second stands at 195; when the first one leaves, the second packs
// at 295, so this is true. Items only now arriving do not count, as they have no place the player
// has seen.
bool TopUIViewLogic::KeptItemsMove() {
  for (const auto& [item, x] : PackedPositions()) {
    auto shown = m_AllSubVisible.find(item);
    engine::RectTransform* a = GetPosBySubView(item);
    if (a && shown != m_AllSubVisible.end() && shown->second && a->localPosition().x != x) return true;
  }
  return false;
}

void TopUIViewLogic::ApplyPositions() {
  engine::RectTransform* base = anchors.BasePos.Get();
  if (!base) return;
  // Becomes the left edge of the leftmost counter. It starts at the right edge of the base, so
  // with no counters the title gets all the room up to there. A last counter at 185 with a width
  // of 120 gives 125.
  float countersLeft = base->rect().width / 2;
  for (const auto& [item, x] : PackedPositions())
    if (engine::RectTransform* a = GetPosBySubView(item)) {
      engine::Vector3 p = a->localPosition();
      p.x = x;
      a->set_localPosition(p);
      countersLeft = std::min(countersLeft, x - a->rect().width / 2);
    }
  FitTitle(countersLeft);
}

bool TopUIViewLogic::FitToScreenWidth() {
  // The bar ("Bar") holds the counters' base and lies across the view's root, the whole screen.
  const auto rectOf = [](engine::Transform* t) { return t ? t->gameObject().rectTransform() : nullptr; };
  engine::RectTransform* base = anchors.BasePos.Get();
  engine::RectTransform* bar = base ? rectOf(base->parent()) : nullptr;
  engine::RectTransform* screen = bar ? rectOf(bar->parent()) : nullptr;
  if (!screen) return false;
  const float width = screen->rect().width;
  // A width of 0 means the root has not been laid out yet, and the same width as before needs no
  // work. Returning false spares Update the repositioning in nearly every frame.
  if (width <= 0 || width == fittedWidth_) return false;
  // A negative fitted width marks the first fit. The margin must be read then and never again,
  // because the line that sets the size below overwrites the value it comes from.
  if (fittedWidth_ < 0) layoutInset_ = bar->sizeDelta().x;  // the layout's margins, kept in the bar's own units
  fittedWidth_ = width;
  // A screen narrower than the layout shrinks the bar, and the bar is widened by the same factor
  // so that it still spans the screen. If the layout width were 720 and the screen 360, the scale
  // is 0.5 and the size delta is 720 + inset - 360, which makes the bar 720 units plus its inset
  // wide before scaling. A wider screen keeps scale 1 and just the inset.
  const float scale = std::min(1.0f, width / kLayoutWidth);
  bar->set_localScale({scale, scale, 1});
  bar->set_sizeDelta({width / scale + layoutInset_ - width, bar->sizeDelta().y});
  return true;
}

// The title keeps to the room between the back button and the leftmost counter (a long title, or a bar
// with many counters, shrinks the text instead of running into the counters).
void TopUIViewLogic::FitTitle(float countersLeft) {
  engine::RectTransform* pos = anchors.TextTitlePos.Get();
  engine::RectTransform* back = anchors.BackNodePos.Get();
  engine::Text* text = nodes.textTitle.Get();
  if (!pos || !back || !text) return;
  // Its letters fill the box: the counters' pills keep a wider gap than the back button's plain edge, while
  // the bar has room for it.
  constexpr float kGap = 6, kCountersGap = 12, kLeast = 40;
  const float left = back->localPosition().x + back->rect().width / 2 + kGap;
  float right = countersLeft - kCountersGap;
  // Gives up the wider gap before giving up the title's place. With left at -200 and the counters
  // starting at -150, the wide gap leaves 38 units, below the least of 40; the narrow one leaves
  // 44 and is used. If even that is too little, the title keeps its last place and size.
  if (right - left < kLeast) right = countersLeft - kGap;
  if (right - left < kLeast) return;
  const float room = std::min(kTitleWidth, right - left);
  engine::Vector3 p = pos->localPosition();
  // The title stands at its usual centre unless half its room would then reach past the right
  // limit; in that case it moves left just far enough to end there.
  p.x = std::min(kTitleX, right - room / 2);
  pos->set_localPosition(p);
  pos->set_sizeDelta({room, pos->sizeDelta().y});
  if (auto* rect = text->gameObject().GetComponent<engine::RectTransform>()) rect->set_sizeDelta({room, rect->sizeDelta().y});
  text->resizeTextForBestFit = true;
  // A font already smaller than 18 takes its own size as the minimum, since the minimum must not
  // lie above the maximum.
  text->resizeTextMinSize = std::min(18, text->fontSize);
  text->resizeTextMaxSize = text->fontSize;
}

bool TopUIViewLogic::HeldForThePopUp() {
  if (m_TopList.empty()) return false;
  const engine::GameObject* owner = m_TopList.front().cKey.Get();
  // Asked anew in each frame. As soon as the owner is gone or its first moment is over the hold
  // ends, and Update then applies the request that has been waiting behind isSubViewChange.
  if (!owner || !MainPopFirstMoment::OpenedUnseen(*owner)) return false;
  // The choice is made once for each owner and kept. The things it depends on, such as the curtain
  // and what the bar shows, can change during the first moment, and a fresh answer every frame
  // could make the bar switch back and forth.
  if (holdDecidedFor_.Get() != owner) {
    holdDecidedFor_ = m_TopList.front().cKey;
    // Under the scene-switch curtain (input off) no tap is on its way to the home.
    const engine::GameObject* curtain = UILOGO2Logic::uiLogoModel.Get();
    const bool underTheCurtain = curtain && curtain->activeInHierarchy();
    // A full-scene page standing whole from its first frame hides the home at once: the home's bar
    // would stand over the page, so the pop-up's own comes straight away.
    const bool homeHidden = MainPopFirstMoment::StandsWholeOverTheHome(*owner);
    // Holding makes sense only if the bar already looks like the one beneath, or if it is being
    // held for an earlier pop-up, in which case heldShown_ has a value.
    holdsForIt_ = !underTheCurtain && !homeHidden && (heldShown_.has_value() || ShowsTheBarBeneath());
  }
  return holdsForIt_;
}

namespace {
// Where an object comes in the drawing of its canvas: its sibling places from the root down (an earlier
// one is drawn under a later one).
std::vector<int> DrawingPlace(const engine::Transform& t, const engine::Transform*& root) {
  // The walk goes from the object up to the root, so the places come out innermost first. They are
  // reversed to let a comparison start at the root, where the drawing order is decided first.
  std::vector<int> place;
  root = &t;
  for (; root->parent(); root = root->parent()) place.push_back(root->GetSiblingIndex());
  std::reverse(place.begin(), place.end());
  return place;
}
bool DrawnUnder(const engine::Transform& a, const engine::Transform& b) {
  const engine::Transform *rootA = nullptr, *rootB = nullptr;
  const std::vector<int> placeA = DrawingPlace(a, rootA), placeB = DrawingPlace(b, rootB);
  // The vectors compare like words in a dictionary: 0, 5 comes before 1, 0, and a parent at 1
  // comes before its child at 1, 0. Objects under different roots share no order, so the answer
  // for them is false.
  return rootA == rootB && placeA < placeB;
}
}  // namespace

void TopUIViewLogic::StayBeneath(engine::GameObject* popUp) {
  // Called every frame, so the usual case of the same pop-up returns at once and leaves the
  // hierarchy alone.
  if (beneath_.Get() && beneath_.Get() == popUp) return;
  // The second test covers a pop-up that was destroyed while the bar stood beneath it: beneath_ is
  // then empty, but ownParent_ still says that the bar has to go home.
  if (beneath_.Get() || ownParent_.Get()) {
    // Back to its own layer, in its own place among the views there.
    if (engine::GameObject* own = ownParent_.Get()) {
      transform().SetParent(&own->transform(), false);
      // The layer may have lost views in the meantime. With an old index of 4 and three children
      // now, the bar itself included, it goes to 2, the last place there is.
      transform().SetSiblingIndex(std::min(ownIndex_, static_cast<int>(own->transform().childCount()) - 1));
    }
    beneath_ = {};
    ownParent_ = {};
  }
  engine::Transform* layer = popUp ? popUp->transform().parent() : nullptr;
  // If the pop-up is already drawn over the bar there is nothing to move. The old parent and index
  // are noted before the move, as they cannot be read afterwards.
  if (!layer || !transform().parent() || !DrawnUnder(popUp->transform(), transform())) return;
  ownParent_ = engine::Handle<engine::GameObject>(&transform().parent()->gameObject());
  ownIndex_ = transform().GetSiblingIndex();
  beneath_ = engine::Handle<engine::GameObject>(popUp);
  transform().SetParent(layer, false);
  // The bar takes the pop-up's place and the pop-up moves up by one: with the pop-up at 2, the bar
  // ends at 2 and the pop-up at 3, so no other view comes between them.
  transform().SetSiblingIndex(popUp->transform().GetSiblingIndex());
}

bool TopUIViewLogic::ShowsTheBarBeneath() const {
  // True only if every recorded item agrees with the request beneath, shown if it is listed and
  // hidden if it is not. One item too many, such as the back arrow of a closing window, is enough
  // for false. With no request beneath, the bar has to be empty.
  const TopViewSubCell* beneath = RequestBeneathThePopUp();
  const std::vector<TopUIInfoType>& under = beneath ? beneath->uiList : EmptySubList;
  for (const auto& [item, shown] : m_AllSubVisible)
    if (shown != (std::find(under.begin(), under.end(), item) != under.end())) return false;
  return true;
}

const TopViewSubCell* TopUIViewLogic::RequestBeneathThePopUp() const {
  // Runs from the newest request down and passes over each pop-up still in its first moment, so
  // several of them in a row lead to the same request. One whose owner is gone counts as beneath.
  // The pointer leads into m_TopList and holds only until that list changes.
  for (const TopViewSubCell& request : m_TopList) {
    const engine::GameObject* owner = request.cKey.Get();
    if (!owner || !MainPopFirstMoment::OpenedUnseen(*owner)) return &request;
  }
  return nullptr;
}

void TopUIViewLogic::ApplyAddIcons() {
  const std::vector<TopUIInfoType>& list = CurrentList();
  for (T item : list) {
    if (item != T::COIN && item != T::MONEY && item != T::STAR && item != T::CHALLENGETICKE) continue;
    engine::GameObject* node = NodeOf(item);
    const AddState& state = CurrentAddState();
    // An item the state does not mention is left as it is, which differs from a value other than
    // 1: that switches the button and its icon off.
    const bool hasValue = std::any_of(state.begin(), state.end(), [&](const auto& kv) { return kv.first == item; });
    if (!node || !hasValue) continue;
    const bool usable = IsAddUsable(item);
    if (auto* b = node->GetComponent<engine::Button>()) b->set_enabled(usable);
    // Stars have a button to switch but no add icon here, hence the null at the end.
    engine::GameObject* icon = item == T::COIN             ? extras.AddIconCoin.Get()
                               : item == T::MONEY          ? extras.AddIconMoney.Get()
                               : item == T::CHALLENGETICKE ? extras.AddIconChallenge.Get()
                                                           : nullptr;
    if (icon) icon->SetActive(usable);
  }
}

// Hides at once, without clips. The requests stay as they are, so the items remain hidden until
// the next change of request is applied; recorded as hidden, they then come back with their show
// clips.
void TopUIViewLogic::OnHideAll(int, const engine::EventData&) {
  for (T item : AllGroupList) {
    m_AllSubVisible[item] = false;
    if (engine::GameObject* node = NodeOf(item)) node->SetActive(false);
  }
}

void TopUIViewLogic::OnHideSub(int, const engine::EventData& data) {
  for (const engine::EventData& e : data.AsList()) {
    const T item = static_cast<T>(e.AsInt());
    auto it = m_AllSubVisible.find(item);
    if (it == m_AllSubVisible.end()) continue;
    // The node stays active and only its clip takes it out of view. As with hiding everything, the
    // request is kept and the record alone says that the item is gone.
    SubPlayAnimation(item, TopUIInfoAniType::HIDE);
    it->second = false;
  }
}

void TopUIViewLogic::OnShowChange(int, const engine::EventData& data) {
  const std::vector<TopUIInfoType>& list = CurrentList();
  for (const engine::EventData& e : data.AsList()) {
    const engine::EventData::List& pair = e.AsList();
    if (pair.size() != 2) continue;
    const T item = static_cast<T>(pair[0].AsInt());
    // Only items of the current request can be switched. The record is not changed, so this is a
    // passing state: the next request that lists the item shows it again without a clip.
    if (std::find(list.begin(), list.end(), item) == list.end()) continue;
    if (engine::GameObject* node = NodeOf(item)) node->SetActive(pair[1].AsBool());
  }
}

// ---- fly targets

namespace {
engine::GameObject* Obj(const engine::Handle<engine::Button>& h) { return h.Get() ? &h->gameObject() : nullptr; }
engine::GameObject* Obj(const engine::Handle<engine::Text>& h) { return h.Get() ? &h->gameObject() : nullptr; }
}  // namespace

const std::vector<engine::GameObject*>& TopUIViewLogic::CollectTargets() { return FlyTargetAnswer::Current(); }

void TopUIViewLogic::RunWithTargets(const engine::EventData& data, std::vector<engine::GameObject*> targets) {
  FlyTargetAnswer::Answer(data, targets);
}

void TopUIViewLogic::OnPlayCollectAnim(int, const engine::EventData& data) {
  // A missing node stays in the list as null, so the targets after it keep their positions.
  RunWithTargets(data, {Obj(nodes.StarNode), Obj(nodes.GoldNode), Obj(nodes.MoneyNode), extras.BoomingNode.Get()});
}

void TopUIViewLogic::OnSettlementCollectAnim(int, const engine::EventData& data) {
  engine::GameObject* bar = &gameObject();
  // Laid out in threes: a node, a text and the bar itself, with a missing object again kept as
  // null.
  RunWithTargets(data, {Obj(nodes.GoldNode), Obj(GoldText), bar, Obj(nodes.MoneyNode), Obj(MoneyText), bar,
                        extras.BoomingNode.Get(), Obj(MoneyText), bar, Obj(nodes.StarNode), Obj(StarText), bar});
}

void TopUIViewLogic::OnBuyTicketAnim(int, const engine::EventData& data) { RunWithTargets(data, {Obj(nodes.ChallengeNode)}); }

// ---- count-ups

int TopUIViewLogic::CountUpStart(int initial, int shown, int endValue) {
  // A start below zero counts as zero. For a roll from 100 to 150, a bar showing 120 starts at 120
  // and one showing 150 starts at 150. One showing 90 or 200 lies outside the roll and starts at
  // 100.
  initial = std::max(initial, 0);
  // A payer that told the bar at once has it showing some or all of the added amount already: the roll
  // goes on from there rather than back down to the total before the payment.
  return initial < shown && shown <= endValue ? shown : initial;
}

void TopUIViewLogic::PlayCoinAddedAnim(int initial, int endValue, float duration) {
  // Ends the running roll first, as two tweens would both write mCoinInitial. The tween moves only
  // that number; Update turns it into text, and the flag keeps RefreshCounter away from it.
  coinTween_.Kill();
  mIsPlayCoinAnim = true;
  mCoinInitial = static_cast<float>(CountUpStart(initial, coinShown_, endValue));
  coinTween_ = engine::tween::To([this] { return mCoinInitial; }, [this](float v) { mCoinInitial = v; },
                                 static_cast<float>(endValue), duration)
                   .SetLink(&gameObject())
                   .OnComplete(engine::Action::Owned(this, "TopUIViewLogic.CoinCounted", [this] {
                     // The flag has to drop before the refresh, or RefreshCounter would skip the
                     // coins and the text would stay at the last rolled value instead of the
                     // amount owned.
                     mIsPlayCoinAnim = false;
                     RefreshCounters();
                   }));
}

void TopUIViewLogic::PlayMoneyAddedAnim(int initial, int endValue, float duration, int) {
  // Works like the coin roll with a number, flag and tween of its own, so both can run at once and
  // either may be restarted alone.
  moneyTween_.Kill();
  mIsPlayMoneyAnim = true;
  mMoneyInitial = static_cast<float>(CountUpStart(initial, moneyShown_, endValue));
  moneyTween_ = engine::tween::To([this] { return mMoneyInitial; }, [this](float v) { mMoneyInitial = v; },
                                  static_cast<float>(endValue), duration)
                    .SetLink(&gameObject())
                    .OnComplete(engine::Action::Owned(this, "TopUIViewLogic.MoneyCounted", [this] {
                      mIsPlayMoneyAnim = false;
                      RefreshCounters();
                    }));
}

// ---- star flight

void TopUIViewLogic::OnStarFly(int, const engine::EventData& data) { StarFly(Orv::StarFlyData::FromEventData(data)); }

void TopUIViewLogic::StarFly(const Orv::StarFlyData& data) {
  const bool power = data.flyType == Orv::FlyType::Type_Power;
  // The copies start from the icon inside the node, which differs by kind: the entertain icon for
  // power, the star icon for the rest.
  engine::Transform* source = nullptr;
  if (power) {
    if (engine::GameObject* e = extras.EntertainNode.Get()) source = e->transform().Find("EntertainIcon");
  } else if (engine::GameObject* star = Obj(nodes.StarNode)) {
    source = star->transform().Find("StarIcon");
  }
  engine::GameObject* effect = data.effect_task_star_tuowei_1.Get();
  if (!effect || !source) return;
  std::vector<engine::Transform*> flying;
  for (int i = 0; i < data.StarNum; ++i) {
    engine::GameObject& copy = engine::Instantiate(*effect, source, false);
    copy.SetActive(true);
    starlist.emplace_back(&copy);
    flying.push_back(&copy.transform());
  }
  if (flying.empty()) return;
  const engine::Vector3 first = flying.front()->position();
  // The middle point bends the path. A star starting at 1, 3 is led through -1, 1, below and to
  // the left, while power uses its end point here too.
  const engine::Vector3 middle = power ? data.EndPos : engine::Vector3{first.x - 2, first.y - 2, first.z};
  const engine::Handle<engine::Transform> icon(source);
  // Noted at the first flight and kept. A later flight may begin while the icon is still shaking,
  // and its position at that moment would be taken for its place of rest.
  if (!power && !starIconRest_) starIconRest_ = source->localPosition();
  const engine::Vector3 rest = starIconRest_.value_or(source->localPosition());
  const int total = data.StarNum;
  // Shared, because the count goes on long after this method has returned and each landing must
  // add to the same number.
  auto landed = std::make_shared<int>(0);
  const engine::Callback<void(bool)> done = data.OnCompleteCallback;
  Orv::CurveMoveList::GetEntity().StartMove(
      0.6f, 0.1f, middle, data.EndPos, flying,
      Orv::CurveMove::TransformAction::Owned(this, "TopUIViewLogic.StarLanded",
                                             [this, landed, total, done](engine::Transform* t) {
                                               if (t) t->gameObject().SetActive(false);
                                               Orv::AudioManager::Instance().PlayEffect("sound_main_xingxinghuafei_2");
                                               // The callback hears of each landing and is told
                                               // whether it was the last: three stars give false,
                                               // false, true. Landed stars are only hidden, and the
                                               // last landing destroys the copies.
                                               const bool last = ++*landed >= total;
                                               done(last);
                                               if (!last) return;
                                               for (auto& h : starlist)
                                                 if (engine::GameObject* g = h.Get()) engine::Destroy(g);
                                               starlist.clear();
                                             }),
      power ? Orv::CurveMove::TransformAction{}
            : Orv::CurveMove::TransformAction::Owned(this, "TopUIViewLogic.StarStarts", [icon, rest](engine::Transform*) {
                engine::Transform* i = icon.Get();
                if (!i) return;
                engine::tween::DOPunchPosition(*i, {6, 0, 0}, 0.2f, 10, 1)
                    .OnComplete(engine::Action::Forever([icon, rest] {
                      // Sets the icon back exactly, since shakes that overlap, one for each star
                      // that starts, could leave it a little off. The handle is asked again
                      // because the icon may be gone by the time the shake ends.
                      if (engine::Transform* t = icon.Get()) t->set_localPosition(rest);
                    }));
                Orv::AudioManager::Instance().PlayEffect("sound_main_xingxinghuafei_1");
              }),
      false);
}

engine::tween::Sequence& TopUIViewLogic::GetStarFlyTween(const Orv::StarFlyData& data, const engine::Sprite& sprite,
                                                         engine::Vector3 endPos, engine::Action done) {
  engine::Transform* parent = nodes.StarNode.Get() ? &nodes.StarNode->transform() : &transform();
  engine::GameObject& star = engine::GameObject::Create("FlyStar", parent, true);
  star.set_layer(5);
  engine::Image& image = star.AddComponent<engine::Image>();
  // The flying star must not catch taps meant for the buttons it passes over.
  image.raycastTarget = false;
  image.sprite = sprite;
  image.SetNativeSize();
  engine::Canvas& canvas = star.AddComponent<engine::Canvas>();
  // Its own sorting frees the star from the drawing order of its parent, so it can fly over views
  // that would otherwise cover the bar.
  canvas.overrideSorting = true;
  canvas.sortingLayerName = "UI";
  canvas.sortingOrder = 2;
  const engine::Handle<engine::GameObject> flying(&star);
  engine::tween::Sequence& seq = engine::tween::NewSequence();
  // Move and scale run side by side, so the callback comes after 1.2 seconds and not 2.4. The star
  // is destroyed before the caller is told, and the sequence is returned for the caller to add to.
  seq.Append(engine::tween::DOMove(star.transform(), endPos, 1.2f))
      .Join(engine::tween::DOScale(star.transform(), data.Scale, 1.2f))
      .AppendCallback(engine::Action::Forever([flying, done] {
        if (engine::GameObject* g = flying.Get()) engine::Destroy(g);
        done();
      }))
      .SetLink(&gameObject());
  return seq;
}

// ---- buttons

void TopUIViewLogic::DoSetting() {
  // While the UI is locked the press is dropped, not kept for later.
  if (mLockUI) return;
  Orv::ViewManager& views = Orv::ViewManager::Instance();
  if (GameConst::GAME_TYPE == GameConstType::SUB)
    views.ShowView<GameSingleSettingViewLogic>(nullptr, Orv::ViewManager::ViewLayer::POP, true);
  else
    views.ShowView<GameSettingNewViewLogic>(std::make_shared<GameSettingNewViewData>(), Orv::ViewManager::ViewLayer::POP, true);
}

void TopUIViewLogic::OnClickAddCoinBtn() {
  if (!mLockUI) ShopViewLogic::Open();
}

void TopUIViewLogic::OnClickAddMoneyBtn() {
  if (!mLockUI) ShopViewLogic::Open();
}

void TopUIViewLogic::OnClickAddChallengeTicket() { ChallengeTicketBuyViewLogic::Open(); }

void TopUIViewLogic::OnStarClick() {
  Orv::ViewManager::Instance().ShowView<StarObtainViewLogic>(nullptr, Orv::ViewManager::ViewLayer::POP, true);
}

void TopUIViewLogic::OnClickMenu() {
  if (!mLockUI) Orv::ViewManager::Instance().ShowView<MainMenuCatalogViewLogic>(nullptr, Orv::ViewManager::ViewLayer::POP, true);
}

void TopUIViewLogic::OnClickHeadPortrait() {
  Orv::ViewManager::Instance().ShowView<ChangeCharacterInfoViewLogic>(nullptr, Orv::ViewManager::ViewLayer::POP, true);
}

// ---- the frame

void TopUIViewLogic::Update() {
  // The order matters: the rolling numbers first, then the fit to the screen, then the hold, which
  // decides whether the waiting request is applied now, and last the plate, which depends on the
  // outcome.
  ItemDataModel* items = ObjectManager::GetInstance().itemDataModel.get();
  if (mIsPlayCoinAnim)
    if (engine::Text* t = GoldText.Get()) {
      // Below 100000 the text follows the roll digit by digit. From there on it shows the owned
      // total in the short item format, while coinShown_ still follows the roll, so the next one
      // starts from the right number.
      const int shown = coinShown_ = static_cast<int>(mCoinInitial);
      t->set_text(shown < 100000 || !items ? std::to_string(shown) : ItemVO::GetItemFormat(items->GetItemNum(1001)));
    }
  if (mIsPlayMoneyAnim)
    if (engine::Text* t = MoneyText.Get()) {
      moneyShown_ = static_cast<int>(mMoneyInitial);
      t->set_text(std::to_string(moneyShown_));
    }
  // A new width changes the base the counters are packed against, so their places and the room for
  // the title have to be worked out again even if no request has changed.
  if (FitToScreenWidth()) ApplyPositions();
  // A pop-up the queue has just opened asks for its own items (the task panel's back button and counters)
  // and its counters' add buttons (the panel turns the coin's off): until the player can see it come, the
  // bar is still the home's, whole, and a tap on the portrait, the menu or the coin is theirs. One that
  // comes as another window closes (the next of the queue) finds that window's bar, not the home's: it
  // takes the bar at once, or the home's would flash between the two windows.
  const bool held = HeldForThePopUp();
  // Outside a hold this passes null in every frame, and that is what brings the bar back to its
  // own layer when the hold ends.
  StayBeneath(held ? m_TopList.front().cKey.Get() : nullptr);
  if (isSubViewChange && !held) {
    isSubViewChange = false;
    heldShown_.reset();
    // Visibility goes first: it checks whether the kept items are about to move, and that can be
    // seen only while they still stand in their old places.
    ApplyVisibility();
    ApplyPositions();
    plateStale = true;
  } else if (isSubViewChange && held) {
    // Meanwhile the bar is the one beneath the pop-up's request: a window that closed as the pop-up came
    // takes its own items away (its back arrow), the home's come back whole.
    const TopViewSubCell* beneath = RequestBeneathThePopUp();
    std::vector<TopUIInfoType> under = beneath ? beneath->uiList : EmptySubList;
    // Applied only when the list beneath changes during the hold. In the first held frame
    // heldShown_ is empty and differs from every list, so the bar is always brought into line
    // once. isSubViewChange stays raised for the pop-up's own request.
    if (heldShown_ != under) {
      // The two calls below read the current list, so the one beneath is lent to them and swapped
      // back afterwards. After the second swap the pop-up's request is current again and `under`
      // holds what is on show, ready to be kept in heldShown_.
      std::swap(m_Current_TopSub, under);
      ApplyVisibility();
      ApplyPositions();
      std::swap(m_Current_TopSub, under);
      heldShown_ = std::move(under);
      plateStale = true;
    }
  }
  // Waits for the end of the hold like the items do; the raised flag carries the change over to
  // that frame.
  if (isAddIconChange && !held) {
    isAddIconChange = false;
    ApplyAddIcons();
  }
  if (plateStale) {
    plateStale = false;
    UpdatePlate();
  }
}
