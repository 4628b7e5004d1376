/*
 * Turns the state of the event model into bubbles and guests in the town. InitEvent wipes
 * everything and rebuilds one of three pictures: area bubbles when no event is held, sub-events
 * while one runs, or a finish bubble once it is done. Each sub-event passes through NewSubEvent
 * and PlaceSubEvent, and FinishSubEvent removes it and asks AddSubEventByType for a successor. The
 * bus handlers trigger rebuilds or the switch to the finish bubble. The model's live list and the
 * two bubble lists must stay in step, which is why the order of add, remove and hide calls
 * matters.
 */
#include "sceneevents/SceneEventManager.h"

#include <algorithm>

#include "characters/BubbleViewLogic.h"
#include "characters/CharacterBase.h"
#include "core/EventManager.h"
#include "core/ObjectManager.h"
#include "core/StaticDataManager.h"
#include "core/UserEventType.h"
#include "engine/base/Log.h"
#include "engine/base/Singleton.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Transform.h"
#include "engine/ui/RectTransformUtility.h"
#include "restaurant/CookBookManager.h"
#include "restaurant/ICookBookVO.h"
#include "restaurant/INpcItem.h"
#include "restaurant/NpcAiBase.h"
#include "restaurant/NpcManager.h"
#include "restaurant/RestaurantOrderData.h"
#include "restaurant/TownWayPointManager.h"
#include "restaurant/ai/NpcState.h"
#include "sceneevents/CookieSenceSubEvent.h"
#include "sceneevents/ISceneSubEventVO.h"
#include "sceneevents/SceneEventBubbleLogic.h"
#include "sceneevents/SceneEventModel.h"
#include "story/VxStoryManager.h"
#include "story/engine/EndStoryParams.h"
#include "story/events/StoryCamera.h"
#include "ui/ViewManager.h"
#include "town/TownMapCtrl.h"

namespace {
// Passes no list of excluded points, unlike the search for spots in PlaceSubEvent. The result can
// be null, and both users skip the bubble then.
const ITownMapPathPoint* SceneEventPointOf(int area) {
  return TownWayPointManager::Instance().GetPointByDiningroodIdAndPointType(area, TownWayPointManager::EventPoint,
                                                                            nullptr, -1, false);
}

// The row's spot types (every listed type but the guests'), in order.
std::vector<int> SceneEventSpotTypes(const ISceneEventVO& row) {
  // A missing type list gives an empty result. A type the row lists twice stays twice, so it is
  // drawn more often.
  std::vector<int> out;
  if (const auto& types = row.GetSuEventTypes())
    for (int t : *types)
      if (!ISceneSubEventVO::IsGuestType(t)) out.push_back(t);
  return out;
}

// The last id handed out; starting from 0 makes the first sub-event's id 1.
int32_t g_sceneEventLastSubEventId = 0;
}  // namespace

std::shared_ptr<CookieSenceSubEvent> SceneEventManager::NewSubEvent(const ISceneSubEventVO& row, int areaId) {
  auto sub = std::make_shared<CookieSenceSubEvent>();
  sub->SubEventId = NextSubEventId();
  // Keeps a plain pointer to the row, so the row must outlive the sub-event.
  sub->SubEventVo = &row;
  sub->AreaId = areaId;
  return sub;
}

SceneEventManager& SceneEventManager::Instance() { return engine::Singleton<SceneEventManager>::Instance(); }

SceneEventManager::SceneEventManager() { AddEventListener(); }

SceneEventManager::~SceneEventManager() {
  // RemoveEventListener fetches the bus through its Instance(), so at shutdown this first asks
  // whether the bus still exists.
  if (engine::Singleton<Orv::EventManager>::Exists()) RemoveEventListener();
}

// Can be null, so callers test it; PlaceSubEvent alone relies on the test its own callers have
// made.
SceneEventModel* SceneEventManager::Model() { return ObjectManager::GetInstance().sceneEventModel.get(); }

int32_t SceneEventManager::NextSubEventId() {
  // Ids from the clock repeat within a second; a run-long counter never does (and skips 0 on wrap).
  if (++g_sceneEventLastSubEventId <= 0) g_sceneEventLastSubEventId = 1;
  return g_sceneEventLastSubEventId;
}

void SceneEventManager::AddEventListener() {
  // Makes a second call harmless: without the flag each handler would be registered twice and run
  // twice per event.
  if (listening_) return;
  Orv::EventManager& bus = Orv::EventManager::Instance();
  bus.AddEventListener(UserEventType::SCENE_EVENT_UPDATE, engine::Bind(this, &SceneEventManager::OnSceneEventUpdate));
  bus.AddEventListener(UserEventType::END_STORY, engine::Bind(this, &SceneEventManager::OnEndStory));
  bus.AddEventListener(UserEventType::STAGE_TO_HOMESCENE_END, engine::Bind(this, &SceneEventManager::OnStageSuccess));
  listening_ = true;
}

void SceneEventManager::RemoveEventListener() {
  if (!listening_) return;
  Orv::EventManager& bus = Orv::EventManager::Instance();
  // Each removal names the same object and method as its registration in AddEventListener; a
  // handler added there needs its counterpart here.
  bus.RemoveEventListener(UserEventType::SCENE_EVENT_UPDATE, engine::Bind(this, &SceneEventManager::OnSceneEventUpdate));
  bus.RemoveEventListener(UserEventType::END_STORY, engine::Bind(this, &SceneEventManager::OnEndStory));
  bus.RemoveEventListener(UserEventType::STAGE_TO_HOMESCENE_END, engine::Bind(this, &SceneEventManager::OnStageSuccess));
  listening_ = false;
}

// Types 4 to 8 map to point types 20 to 24, so type 6 looks for a point of type 22. Every other
// type falls back to the phone point.
int SceneEventManager::GetPointTypeByEventType(int type) {
  if (type >= 4 && type <= 8) return type + 16;
  return static_cast<int>(MapPointType::PhonePoint);
}

// Kind 0 (area and finish bubbles) goes into sceneEventList, any other kind into subEventList, and
// that choice decides which Hide method later takes the bubble away. Guests do not come through
// here, since their bubble belongs to the character. Returns null when there is no story manager,
// bubble layer or bubble to be had.
SceneEventBubbleLogic* SceneEventManager::PlaceBubble(int kind, int areaId, const ITownMapPathPoint* point,
                                                      std::shared_ptr<CookieSenceSubEvent> subEvent) {
  BubbleViewLogic* layer = VxStoryManager::Exists() ? VxStoryManager::Instance().Bubble() : nullptr;
  SceneEventBubbleLogic* bubble = layer ? layer->CreateSceneBubble() : nullptr;
  if (!bubble) return nullptr;
  SceneEventBubbleData data;
  data.SceneEventType = kind;
  data.AreaId = areaId;
  data.TownPoint = point;
  data.SubEvent = std::move(subEvent);
  bubble->SetData(data);
  (kind == 0 ? sceneEventList : subEventList).emplace_back(bubble);
  return bubble;
}

// Can be called at any time, because it first removes all bubbles and resets the event guests,
// even when there is no model to rebuild from. A held area id below 1 means that no event is held.
void SceneEventManager::InitEvent() {
  HideSubEventBubble();
  HideSceneEventBubble();
  NpcManager& npcs = NpcManager::Instance();
  npcs.HideEventCharacterBubble();
  npcs.ResetEventCharacter();
  SceneEventModel* model = Model();
  if (!model) return;
  const int held = model->userSceneEventVO.CurSceneEventRestID;
  if (held < 1) {
    IsShowFinishIcon = false;
    const auto areas = TownMapCtrl::GetAiAreaIDArrayByMapID(TownMapCtrl::GetCurTownMapID());
    if (!areas) return;
    for (int area : *areas) {
      if (model->GetSceneEventList(area).empty()) continue;
      // Set before the point is looked up, so an area with open events but no event point still
      // counts as open, though it gets no bubble.
      EventIsOpen = true;
      const ITownMapPathPoint* point = SceneEventPointOf(area);
      if (!point) continue;
      PlaceBubble(0, area, point, nullptr);
    }
    return;
  }
  EventIsOpen = true;
  // The held event belongs to an area of another map, so nothing is placed on this one.
  if (!NpcManager::IsCurrentMapArea(held)) return;
  if (!model->GetEventFinishState()) {
    InitSubEvent();
    return;
  }
  // Also makes OnSceneEventUpdate ignore a later time-up message, which would otherwise place a
  // second finish bubble.
  IsShowFinishIcon = true;
  PlaceFinishBubble();
}

void SceneEventManager::PlaceFinishBubble() {
  SceneEventModel* model = Model();
  if (!model) return;
  const int held = model->userSceneEventVO.CurSceneEventRestID;
  if (const ITownMapPathPoint* point = SceneEventPointOf(held)) PlaceBubble(0, held, point, nullptr);
}

bool SceneEventManager::PlaceSubEvent(const std::shared_ptr<CookieSenceSubEvent>& sub) {
  SceneEventModel* model = Model();
  const int type = sub->Type();
  NpcManager& npcs = NpcManager::Instance();
  if (ISceneSubEventVO::IsGuestType(type)) {
    // Without an idle guest in the area the sub-event is dropped, not queued.
    CharacterBase* guest = npcs.GetIdleCharacter(sub->AreaId);
    if (!guest) return false;
    sub->cookbookVo = CookBookManager::Instance().GetCookbookVoByRandom(type);
    sub->character = engine::Handle<CharacterBase>(guest);
    NpcAiBase* ai = guest->GetNpcAi();
    // Stays null when the guest has no AI or stands at no known point; the guest is used all the
    // same.
    sub->TownPoint = ai && ai->CurPointInfo() ? TownWayPointManager::Instance().GetTownMapPointById(ai->CurPointInfo()->id) : nullptr;
    npcs.AddCharacterToEvent(guest, sub);
    return true;
  }
  // Read before this sub-event joins the live list, so it holds the points of the others only.
  // Null means there is nothing to exclude.
  const auto excluded = GetOtherSubEventPointList();
  const ITownMapPathPoint* point = TownWayPointManager::Instance().GetPointByDiningroodIdAndPointType(
      sub->AreaId, GetPointTypeByEventType(type), excluded.get(), -1, true);
  if (!point) return false;
  sub->TownPoint = point;
  BubbleViewLogic* layer = VxStoryManager::Exists() ? VxStoryManager::Instance().Bubble() : nullptr;
  if (!layer) return false;
  model->AddSubEvent(sub);
  if (!PlaceBubble(1, sub->AreaId, point, sub)) {
    // Undoes the AddSubEvent above. Otherwise the model would keep a sub-event nobody can see, and
    // its point and type would go on counting as taken.
    model->RemoveSubEvent(sub.get());
    return false;
  }
  return true;
}

void SceneEventManager::InitSubEvent() {
  HideSceneEventBubble();
  SceneEventModel* model = Model();
  if (!model) return;
  // Emptied before the new batch, so old sub-events do not block points; each spot placed below
  // then blocks its own point for the next.
  model->ClearSubEvent();
  const ISceneEventVO* row = model->CurSceneEventRow();
  if (!row) return;
  const std::vector<const ISceneSubEventVO*> rows = GetSubEventArray(*row);
  for (const ISceneSubEventVO* subRow : rows) {
    // The result is ignored on purpose of the flow: a sub-event that finds no place just leaves
    // the event with one fewer.
    if (subRow) PlaceSubEvent(NewSubEvent(*subRow, model->userSceneEventVO.CurSceneEventRestID));
  }
  NpcManager::Instance().ClearOccupyPoint();
}

// Splits the row's places by weight: the first weight gives type 1, the second type 2, and
// whatever is left goes to spot types. With 5 places and weights 3, 3, 4 the shares are 1.5 each,
// cut to 1 and 1, which leaves 3 spots. Later weights count only through the sum.
std::vector<const ISceneSubEventVO*> SceneEventManager::GetSubEventArray(const ISceneEventVO& row) {
  const int n = std::max(0, row.subEventNums);
  std::vector<int> weights;
  if (const auto& w = row.GetProportions()) weights = *w;
  int sum = 0;
  for (int w : weights) sum += w;
  const std::vector<int> spots = SceneEventSpotTypes(row);
  // Tested before the sum, so a row that wants no sub-events returns quietly instead of logging an
  // error about its weights.
  if (n == 0) return {};
  if (sum <= 0) {
    engine::Debug::LogError("SceneEventManager: the weights of SceneEvent row " + std::to_string(row.id) +
                            " sum to " + std::to_string(sum) + "; it shows no sub-events");
    return {};
  }
  // Cutting off the fraction pushes the remainder to the spots: 3 places with weights 1 and 1 give
  // one of each type and one spot, although no third weight exists.
  auto share = [&](size_t i) {
    if (weights.size() <= i) return 0;
    return static_cast<int>(static_cast<float>(weights[i]) / static_cast<float>(sum) * static_cast<float>(n));
  };
  const int a = std::min(n, share(0));
  const int b = std::min(n - a, share(1));
  std::vector<int> types(static_cast<size_t>(a), 1);
  types.insert(types.end(), static_cast<size_t>(b), 2);
  const int rest = n - a - b;
  if (rest > 0 && spots.empty())
    engine::Debug::LogError("SceneEvent row " + std::to_string(row.id) + " leaves " + std::to_string(rest) +
                            " spot places but lists no spot type; they are dropped");
  // Spot types are drawn without repeats until the pool is empty, then freely from the full list.
  // With spots 4 and 5 and three places, the first two draws give 4 and 5 in some order and the
  // third is either one.
  std::vector<int> pool = spots;
  for (int i = 0; i < rest && !spots.empty(); ++i) {
    // This draw counts only once the pool is empty; until then the pool's draw replaces it.
    int t = spots[static_cast<size_t>(NpcManager::RandomIndex(static_cast<int32_t>(spots.size())))];
    if (!pool.empty()) {
      const size_t at = static_cast<size_t>(NpcManager::RandomIndex(static_cast<int32_t>(pool.size())));
      t = pool[at];
      pool.erase(pool.begin() + static_cast<std::ptrdiff_t>(at));
    }
    types.push_back(t);
  }
  std::vector<const ISceneSubEventVO*> out;
  for (int t : types) {
    const ISceneSubEventVO* subRow = SceneEventModel::GetRandomSubEvent(t);
    if (!subRow) {
      engine::Debug::LogError("SceneEvent row " + std::to_string(row.id) + " asks for sub-event type " +
                              std::to_string(t) + ", which SceneSubEvent lacks; the place is dropped");
      // The place is not refilled, so the result can be shorter than the row's number of
      // sub-events.
      continue;
    }
    out.push_back(subRow);
  }
  return out;
}

// Finds the successor of a finished sub-event. A guest type is kept as it is, while a spot type is
// exchanged for one that is neither live nor the type just finished: with spots 4, 5, 6, a live 5
// and a finished 4, only 6 remains. Does nothing once the event is finished.
void SceneEventManager::AddSubEventByType(int type) {
  SceneEventModel* model = Model();
  if (!model || model->GetEventFinishState()) return;
  const ISceneEventVO* row = model->CurSceneEventRow();
  if (!ISceneSubEventVO::IsGuestType(type) && row) {
    const std::vector<int> spots = SceneEventSpotTypes(*row);
    const auto live = GetOtherSubEventTypeList();
    std::vector<int> free;
    if (live)
      for (int t : spots)
        if (t != type && std::find(live->begin(), live->end(), t) == live->end()) free.push_back(t);
    // When nothing is free, or no sub-event is live at all, the draw is from all spots, and the
    // finished type can come up again.
    const std::vector<int>& from = free.empty() ? spots : free;
    if (!from.empty()) type = from[static_cast<size_t>(NpcManager::RandomIndex(static_cast<int32_t>(from.size())))];
  }
  const ISceneSubEventVO* subRow = SceneEventModel::GetRandomSubEvent(type);
  if (!subRow) return;
  PlaceSubEvent(NewSubEvent(*subRow, model->userSceneEventVO.CurSceneEventRestID));
  NpcManager::Instance().ClearOccupyPoint();
}

void SceneEventManager::FinishSubEvent(const std::shared_ptr<CookieSenceSubEvent>& s) {
  curOpenSubEvent = nullptr;
  if (!s || !s->SubEventVo) return;
  SceneEventModel* model = Model();
  NpcManager& npcs = NpcManager::Instance();
  const int type = s->Type();
  // Holds the sub-event beyond RemoveSubEvent, which takes it out of the model, and on into the
  // callback below.
  std::shared_ptr<CookieSenceSubEvent> keep = s;
  if (ISceneSubEventVO::IsGuestType(type)) {
    if (CharacterBase* guest = s->character.Get()) {
      guest->HideEventBubble();
      if (NpcAiBase* ai = guest->GetNpcAi()) {
        // The guest gets an order already marked as delivered, because the callback sends only a
        // guest with a current order on to eating. Its id is that of the dish, or 0 when none was
        // chosen.
        auto order = std::make_shared<RestaurantOrderData>();
        order->TransactionId = s->cookbookVo ? s->cookbookVo->ID : 0;
        order->RestaurantId = ai->CurRestaurantId();
        order->StateType = OrderStateType::Delivered;
        order->FromCharacter = engine::Handle<NpcAiBase>(ai);
        ai->SetCurOrderData(order);
        if (ai->NpcItem()) npcs.RemoveNpcToEventDic(ai->NpcItem()->id);
      }
    }
    // The guest is looked up again inside the callback, since the character may be gone when it
    // runs. Dispose waits until then because the callback still reads the sub-event's character.
    npcs.FinishEventByNpc(keep, [keep] {
      if (CharacterBase* guest = keep->character.Get())
        if (NpcAiBase* ai = guest->GetNpcAi())
          if (ai->CurOrderData()) ai->ChangeState(NpcStateType::Eat);
      keep->Dispose();
    });
    if (model) model->RemoveSubEvent(keep.get());
    AddSubEventByType(type);
    return;
  }
  npcs.FinishEventByNpc(keep, nullptr);
  const int id = keep->SubEventId;
  for (auto it = subEventList.begin(); it != subEventList.end(); ++it) {
    SceneEventBubbleLogic* b = it->Get();
    // Compares ids, not pointers, and passes over bubbles that are gone or carry no sub-event.
    if (!b || !b->Data.SubEvent || b->Data.SubEvent->SubEventId != id) continue;
    b->HideBubble(false);
    // Erasing invalidates the iterator, so the loop has to end here.
    subEventList.erase(it);
    break;
  }
  // Must come before AddSubEventByType, or the finished sub-event would still count as live and
  // keep its point from the successor.
  if (model) model->RemoveSubEvent(keep.get());
  AddSubEventByType(type);
  keep->Dispose();
}

// One sub-event is open at a time: the previous one gets its bubble back before the new one's is
// hidden. Passing null only restores the previous bubble.
void SceneEventManager::OpenSubEvent(const std::shared_ptr<CookieSenceSubEvent>& s) {
  if (curOpenSubEvent) SetBubbleActive(curOpenSubEvent.get(), true);
  curOpenSubEvent = s;
  if (!s) return;
  NpcManager::Instance().ShowNpcToPoint(s.get());
  SetBubbleActive(s.get(), false);
}

// The argument is unused; whichever sub-event is open gets closed.
void SceneEventManager::CloseSubEvent(const std::shared_ptr<CookieSenceSubEvent>&) {
  if (curOpenSubEvent) SetBubbleActive(curOpenSubEvent.get(), true);
  NpcManager::Instance().ResetServerNpc(true);
  curOpenSubEvent = nullptr;
}

void SceneEventManager::SetBubbleActive(const CookieSenceSubEvent* s, bool active) {
  if (!s || !s->SubEventVo) return;
  if (ISceneSubEventVO::IsGuestType(s->Type())) {
    if (CharacterBase* guest = s->character.Get()) guest->SetEventBubbleActive(active);
    return;
  }
  // A hidden bubble stays in the list, which is how a later call finds it to show it again.
  for (const auto& h : subEventList) {
    SceneEventBubbleLogic* b = h.Get();
    if (!b || !b->Data.SubEvent || b->Data.SubEvent->SubEventId != s->SubEventId) continue;
    b->gameObject().SetActive(active);
    b->transform().set_localScale({1, 1, 1});
  }
}

// Guests' bubbles are not affected, as they are in neither list.
void SceneEventManager::SetEventBubbleActive(bool isShow) {
  for (const auto& h : sceneEventList)
    if (SceneEventBubbleLogic* b = h.Get()) b->gameObject().SetActive(isShow);
  for (const auto& h : subEventList)
    if (SceneEventBubbleLogic* b = h.Get()) b->gameObject().SetActive(isShow);
}

void SceneEventManager::HideSceneEventBubble() {
  // Works on a copy with the member already emptied, so a change to the member list during
  // HideBubble cannot upset the loop.
  const auto list = sceneEventList;
  sceneEventList.clear();
  for (const auto& h : list)
    if (SceneEventBubbleLogic* b = h.Get()) b->HideBubble(false);
}

void SceneEventManager::HideSubEventBubble() {
  const auto list = subEventList;
  subEventList.clear();
  for (const auto& h : list)
    if (SceneEventBubbleLogic* b = h.Get()) b->HideBubble(false);
}

// When only guests are live the result is an empty list, not null.
std::unique_ptr<std::vector<int>> SceneEventManager::GetOtherSubEventPointList() const {
  SceneEventModel* model = Model();
  if (!model || model->CurSubEventVOList.empty()) return nullptr;
  auto out = std::make_unique<std::vector<int>>();
  for (const auto& s : model->CurSubEventVOList)
    if (s && s->SubEventVo && !ISceneSubEventVO::IsGuestType(s->Type()) && s->TownPoint) out->push_back(s->TownPoint->id);
  return out;
}

// AddSubEventByType treats the two results differently: an empty list still rules out the finished
// type, null does not.
std::unique_ptr<std::vector<int>> SceneEventManager::GetOtherSubEventTypeList() const {
  SceneEventModel* model = Model();
  if (!model || model->CurSubEventVOList.empty()) return nullptr;
  auto out = std::make_unique<std::vector<int>>();
  for (const auto& s : model->CurSubEventVOList)
    if (s && s->SubEventVo && !ISceneSubEventVO::IsGuestType(s->Type())) out->push_back(s->Type());
  return out;
}

void SceneEventManager::OnSceneEventUpdate(int, const engine::EventData& data) {
  // The message is dropped while a story plays and once the finish bubble is due.
  if ((VxStoryManager::Exists() && VxStoryManager::Instance().IsStorying()) || IsShowFinishIcon) return;
  if (data.AsInt(-1) != SceneEventModel::kTimeUp) return;
  curOpenSubEvent = nullptr;
  IsShowFinishIcon = true;
  HideSubEventBubble();
  NpcManager& npcs = NpcManager::Instance();
  npcs.HideEventCharacterBubble();
  npcs.ResetEventCharacter();
  PlaceFinishBubble();
}

void SceneEventManager::OnEndStory(int, const engine::EventData& data) {
  if (data.IsNone()) return;
  const EndStoryParams end = EndStoryParams::FromEventData(data);
  SceneEventModel* model = Model();
  // Rebuilds only when no event is held, so the sub-events of a running event survive the end of a
  // story.
  if (!end.isForceEnd && model && model->userSceneEventVO.CurSceneEventRestID < 1) InitEvent();
}

void SceneEventManager::OnStageSuccess(int, const engine::EventData&) {
  SceneEventModel* model = Model();
  if (model && model->userSceneEventVO.CurSceneEventRestID < 1) InitEvent();
}

// With take false it returns only a camera found earlier and never searches. The leading :: on the
// type is needed because inside this class the plain name means this method.
engine::Camera* SceneEventManager::StoryCamera(bool take) {
  if (!storyCamera_.Get() && take)
    if (::StoryCamera* story = VxStoryManager::Instance().GetStoryCamera())
      storyCamera_ = engine::Handle<engine::Camera>(story->GetComponent<engine::Camera>());
  return storyCamera_.Get();
}

// The town's bubbles lie in the bubble layer, which stands in the normal layer: that layer is fitted inside
// the safe area and above the banner strip, so its middle is not the canvas's. A point is given in the
// layer's own space, where the bubbles' local positions are read; the canvas only before any layer is up.
engine::RectTransform* SceneEventManager::BubbleRoom() {
  if (VxStoryManager::Exists())
    if (BubbleViewLogic* bubbles = VxStoryManager::Instance().Bubble())
      if (engine::RectTransform* room = bubbles->gameObject().rectTransform()) return room;
  if (Orv::ViewManager::Exists())
    if (engine::GameObject* layer = Orv::ViewManager::Instance().normal.Get())
      if (engine::RectTransform* room = layer->rectTransform()) return room;
  // The search by name runs only while no live canvas is cached; the two layers above are asked
  // for afresh on each call.
  if (!canvas_.Get())
    if (engine::GameObject* go = engine::GameObject::FindGlobal("Canvas"))
      canvas_ = engine::Handle<engine::RectTransform>(go->rectTransform());
  return canvas_.Get();
}

engine::Vector2 SceneEventManager::ConvertUIPosition(engine::Vector3 worldPosition) {
  engine::Camera* story = StoryCamera(true);
  if (!uiCamera_.Get())
    if (engine::GameObject* go = engine::GameObject::FindGlobal("UICamera"))
      uiCamera_ = engine::Handle<engine::Camera>(go->GetComponent<engine::Camera>());
  engine::RectTransform* room = BubbleRoom();
  if (!story || !uiCamera_.Get() || !room) return {0, 0};
  // Only x and y are used further on, so depth is lost and a point's being behind the camera does
  // not show in the result; IsInFrustum tells that.
  const engine::Vector3 screen = story->WorldToScreenPoint(worldPosition);
  engine::Vector2 local{0, 0};
  if (!engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(*room, {screen.x, screen.y}, uiCamera_.Get(), local))
    return {0, 0};
  return local;
}

bool SceneEventManager::IsInFrustum(engine::Vector3 worldPosition) {
  engine::Camera* camera = StoryCamera(false);
  if (!camera) return false;
  const engine::Transform& t = camera->transform();
  const engine::Vector3 toPoint = (worldPosition - t.position()).Normalized();
  // A point behind the camera can still project to viewport values between 0 and 1, so the
  // direction is tested first.
  if (engine::Vector3::Dot(t.forward(), toPoint) <= 0) return false;
  const engine::Vector3 vp = camera->WorldToViewportPoint(worldPosition);
  // Points exactly on the border count as visible. Distance is not tested, so a far point passes
  // too.
  return vp.x >= 0 && vp.x <= 1 && vp.y >= 0 && vp.y <= 1;
}
