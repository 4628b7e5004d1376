/*
 * Lists the events one area offers and shows the buffs that would apply to them. OnEnter works in
 * a fixed order: InitData takes the rows and buffs from the models, InitView fills the slots from
 * them, and _Event reports the opening. The buffs read at opening are shared by the slots, the
 * summary labels and the tip bubble, so all of them show the same numbers until the view is opened
 * again. What OnEnter pushes onto the main and top bars, OnExit takes off.
 */
#include "sceneevents/SceneEventViewLogic.h"

#include "core/CustomEvent.h"
#include "core/EventManager.h"
#include "core/ObjectManager.h"
#include "core/UserEventType.h"
#include "engine/scene/GameObject.h"
#include "engine/text/NumberFormat.h"
#include "home/MainUIViewLogic.h"
#include "home/TopUIViewLogic.h"
#include "platform/AnalyticInit.h"
#include <nlohmann/json.hpp>

#include "engine/json/Json.h"
#include "player/ItemDataModel.h"
#include "player/LocalizedLang.h"
#include "restaurant/NPCEmployModel.h"
#include "sceneevents/BuffTipsViewLogic.h"
#include "sceneevents/SceneEventItemLogic.h"
#include "sceneevents/SceneEventModel.h"
#include "skins/CosplayDataModel.h"
#include "story/tutorial/GuideData.h"
#include "town/TownMapCtrl.h"
#include "ui/GlimmerixUITools.h"
#include "ui/ViewManager.h"

namespace {
constexpr int kEventListCloseTaskView = static_cast<int>(CustomEvent::EventTypeVal::CloseTaskView);

int EventListItemCount(int id) {
  ItemDataModel* items = ObjectManager::GetInstance().itemDataModel.get();
  return items ? items->GetItemNum(id) : 0;
}
}  // namespace

// Keeps every level-0 row but only the first levelled one, the same rule as the model's task-panel
// list. The pointers lead into the vector passed in, so it must outlive the result and stay
// unchanged; passing a temporary would leave them dangling.
std::vector<const ISceneEventVO*> SceneEventViewLogic::OfferedRows(const std::vector<ISceneEventVO>& rows) {
  std::vector<const ISceneEventVO*> out;
  bool levelled = false;
  for (const ISceneEventVO& row : rows) {
    if (row.prosperityLevel >= 1) {
      if (levelled) continue;
      levelled = true;
    }
    out.push_back(&row);
  }
  return out;
}

// Takes seconds and leaves out parts that are zero: 5400 gives "1h30m" and 3605 gives "1h5s".
// Hours are not turned into days, so 90061 gives "25h1m1s". Zero gives an empty string.
std::string SceneEventViewLogic::DurationText(int t) {
  std::string out;
  if (t >= 3600) out += std::to_string(t / 3600) + "h";
  if (t % 3600 >= 60) out += std::to_string(t % 3600 / 60) + "m";
  if (t % 60 >= 1) out += std::to_string(t % 60) + "s";
  return out;
}

const std::vector<TopUIInfoType> SceneEventViewLogic::TopSub = {TopUIInfoType::COIN, TopUIInfoType::MONEY,
                                                                TopUIInfoType::STAR};
const std::vector<std::pair<TopUIInfoType, int>> SceneEventViewLogic::TopSubAddArr = {
    {TopUIInfoType::COIN, 0}, {TopUIInfoType::MONEY, 0}, {TopUIInfoType::STAR, 0}};

void SceneEventViewLogic::OnEnter() {
  MainUIViewLogic::PushSub(MainUIViewSubCell(&gameObject(), MainUIInfoType::EMPTY));
  TopUIViewLogic::PushSub(TopViewSubCell(&gameObject(), TopSub), false);
  engine::EventData::List added;
  for (const auto& [type, count] : TopSubAddArr) added.push_back(engine::EventData::List{static_cast<int>(type), count});
  Orv::EventManager::Instance().DispatchEvent(UserEventType::TOP_ADD_SUB_UPDATE, added);
  // The task panel's close event also takes this list down, whatever opened it.
  AddEventListener(kEventListCloseTaskView, engine::Bind(this, &SceneEventViewLogic::CloseSelf));
  InitData();
  InitView();
  _Event();
  Orv::EventManager::Instance().DispatchEvent(UserEventType::GUIDE_OPEN_NEW_FUNCTION,
                                              static_cast<int>(GuideNewFunctionType::SceneEvent));
}

void SceneEventViewLogic::InitData() {
  Data = GetViewData<SceneEventViewLogicData>();
  if (!Data) Data = std::make_shared<SceneEventViewLogicData>();
  SceneEventModel* model = ObjectManager::GetInstance().sceneEventModel.get();
  // The rows are copied into a member because InitView works with pointers into them. Without a
  // model the list is empty and the slots are hidden.
  SenceEventVOList = model ? model->GetSceneEventList(Data->restaurantID) : std::vector<ISceneEventVO>{};
  const int town = TownMapCtrl::GetCurTownMapID();
  NPCEmployModel* staff = ObjectManager::GetInstance().npcEmployModel.get();
  // The time buff belongs to the requested area, while the map buff below covers the whole current
  // town. Either is 0 when its model is missing.
  buff_time = staff ? static_cast<float>(staff->SceneEventNpcBuffTime(town, Data->restaurantID)) : 0;
  CosplayDataModel* skins = ObjectManager::GetInstance().cosplayDataModel.get();
  buff_map = skins ? static_cast<float>(skins->GetValidAreaUnLockAllSlotProsperityPlusByMapID(town)) : 0;
}

void SceneEventViewLogic::InitView() {
  const std::vector<const ISceneEventVO*> rows = OfferedRows(SenceEventVOList);
  // The layout's slots set the limit: spare slots are hidden, and rows beyond the last slot are
  // not shown. A missing slot is skipped along with its row, so the others keep their places.
  for (size_t i = 0; i < EventItem.size(); ++i) {
    engine::Transform* slot = EventItem[i].Get();
    if (!slot) continue;
    const bool shown = i < rows.size();
    slot->gameObject().SetActive(shown);
    if (!shown) continue;
    // A slot that already has the entry component keeps it, so filling the view again does not add
    // a second one.
    auto* entry = slot->GetComponent<SceneEventItemLogic>();
    if (!entry) entry = &slot->gameObject().AddComponent<SceneEventItemLogic>();
    // Entries are numbered from 1, not from the loop's 0.
    entry->init(*rows[i], this, buff_time, buff_cosplay + buff_map, static_cast<int>(i) + 1);
  }
  const float prosperity = buff_cosplay + buff_map;
  const bool any = prosperity > 0 || buff_time > 0;
  if (engine::RectTransform* b = btns.Get()) b->gameObject().SetActive(any);
  if (engine::Text* s = lbState.Get()) s->gameObject().SetActive(any);
  // With no buff at all, the button group and state label are already hidden, so the texts below
  // need no update.
  if (!any) return;
  if (engine::RectTransform* p = prosperityNode.Get()) p->gameObject().SetActive(prosperity > 0);
  if (prosperity > 0)
    if (engine::Text* t = lbBuffProsperity.Get()) t->set_text("+" + engine::NumberFormat::ToString(prosperity) + "%");
  if (engine::RectTransform* n = timeNode.Get()) n->gameObject().SetActive(buff_time > 0);
  // The buff shortens the wait, hence the minus sign: 600 seconds show as "-10m".
  if (buff_time > 0)
    if (engine::Text* t = lbBuffTime.Get()) t->set_text("-" + DurationText(static_cast<int>(buff_time)));
}

void SceneEventViewLogic::_Event() {
  engine::json::Value p = engine::json::Value::object();
  p["interface_open"] = 1;
  p["interface_open_range"] = Data ? Data->restaurantID : 0;
  p["interface_open_coin_num"] = EventListItemCount(1001);
  p["interface_open_diamonds_num"] = EventListItemCount(1004);
  p["interface_open_energy_num"] = EventListItemCount(1012);
  AnalyticInit::OnEvent("g_senseEvent", engine::json::Dump(p));
}

void SceneEventViewLogic::SetLocalization(int, const engine::EventData&) {
  // May run before InitData has set Data, so it falls back to the view data and then to the
  // default area. Area 3 uses the key "NPC_EMPLOY_RoomName_3".
  const auto data = Data ? Data : GetViewData<SceneEventViewLogicData>();
  const int area = data ? data->restaurantID : SceneEventViewLogicData().restaurantID;
  LocalizedLang::SetUITextLocalization(LbTitle.Get(), "NPC_EMPLOY_RoomName_" + std::to_string(area));
  LocalizedLang::SetUITextLocalization(lbState.Get(), "SCENE_EVENT_STATE");
}

// Only one bubble is open at a time: the previous one is closed and its handle cleared before a
// new one is made, so the handle never points to an old bubble if ShowItem gives nothing back.
void SceneEventViewLogic::OpenTip(bool prosperity) {
  if (BuffTipsViewLogic* open = BuffBubbleView.Get()) open->CloseView();
  BuffBubbleView = {};
  auto data = std::make_shared<BuffTipsViewData>();
  data->isProsperityReward = prosperity;
  data->buff_cosplay = static_cast<int>(buff_cosplay);
  data->buff_map = static_cast<int>(buff_map);
  data->buff_npc = static_cast<int>(buff_time);
  data->pos = {0, 100, 0};
  // The bubble hangs under the buff it explains, or under the view itself when that node is
  // missing.
  engine::RectTransform* under = (prosperity ? prosperityNode : timeNode).Get();
  engine::GameObject* tip =
      Orv::ViewManager::Instance().ShowItem<BuffTipsViewLogic>(data, under ? &under->gameObject() : &gameObject(), this);
  if (tip) BuffBubbleView = engine::Handle<BuffTipsViewLogic>(tip->GetComponent<BuffTipsViewLogic>());
}

void SceneEventViewLogic::OnClickCosplay() { OpenTip(true); }
void SceneEventViewLogic::OnClickNpc() { OpenTip(false); }

void SceneEventViewLogic::OnClickClose() { CloseViewAin(); }

void SceneEventViewLogic::CloseSelf(int, const engine::EventData&) {
  // The event can arrive when the view is already closed, for instance by its own button; the
  // check prevents a second close.
  if (!IsClosed()) Orv::ViewManager::Instance().CloseView(&gameObject(), false);
}

void SceneEventViewLogic::EnterAnimation(engine::Action onComplete) {
  Orv::GlimmerixUITools::EnterPopUp(ContentBg, GrayBg, std::move(onComplete));
}

void SceneEventViewLogic::ExitAnimation(engine::Action onComplete) {
  // A start turned the touch blocker on for its star flight; the closing list hands the screen back.
  Orv::GlimmerixUITools::ExitPopUp(ContentBg, GrayBg, engine::Action::Forever([done = std::move(onComplete)] {
                                     // The touch blocker is lifted before the caller's callback
                                     // and even when there is none, so the screen does not stay
                                     // blocked.
                                     Orv::ViewManager::Instance().SetTouchMaskVisible(false);
                                     if (done) done();
                                   }, "SceneEventViewLogic.Closed"),
                                   true);
}

void SceneEventViewLogic::OnExit() {
  MainUIViewLogic::PopSub(&gameObject());
  TopUIViewLogic::PopSub(&gameObject());
  Orv::BaseViewLogic::OnExit();
}
