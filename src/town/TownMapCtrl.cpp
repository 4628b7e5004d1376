/*
 * Builds the town's current map from the rows of the "TownMap" table and opens its areas, each as
 * a child object of one big map object. InitMap builds everything at once on entering;
 * StartLoadingMap only sets flags, and Update then tears down the old map and builds the new one a
 * step per frame, raising progress after each step. Both paths, and the later opening of single
 * areas, meet in CheckAreaIsCreaetAndCreate, where a row's isUnLock flag keeps an area from being
 * built twice. The static lookups translate between map ids, area numbers, AI area ids and
 * MapPartName values. LoadingSuccess starts walking, orders, NPCs and animals, and must come after
 * the map stands.
 */
#include "town/TownMapCtrl.h"

#include <charconv>
#include <string>

#include "characters/AnimalMrg.h"
#include "boot/res/ResLoader.h"
#include "core/CallTrace.h"
#include "core/EventManager.h"
#include "player/LangTypeKey.h"
#include "core/ObjectManager.h"
#include "core/StaticDataManager.h"
#include "core/StoryDataManager.h"
#include "core/TimeManager.h"
#include "core/UserEventType.h"
#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/assets/Assets.h"
#include "engine/base/Log.h"
#include "engine/base/Singleton.h"
#include "engine/render/LayerMask.h"
#include "engine/render/TextMesh.h"
#include "player/LocalizedLang.h"
#include "player/UserDataModel.h"
#include "restaurant/InformationManager.h"
#include "restaurant/NpcManager.h"
#include "restaurant/TownWayPointManager.h"
#include "story/VxStoryManager.h"
#include "town/ITownSlotItem.h"
#include "town/SimplePolygonTouchMono.h"
#include "town/SlotMonoList.h"
#include "town/TownCamera.h"
#include "town/TownMapAreaTag.h"
#include "town/TownModel.h"
#include "town/TownSlotManager.h"
#include "town/TownViewLogic.h"
#include "town/PolygonTouchMrg.h"
#include "town/UISwitchMapSliderLogic.h"
#include "ui/ViewManager.h"

std::vector<int> TownMapCtrl::loading_activityList;

namespace {
// Dereferenced without a check, so the town model must exist before any method that reads or saves
// map parts runs.
TownModel& Model() { return *ObjectManager::GetInstance().townModel; }

void SetLayerDeep(engine::GameObject& go, int layer) {
  go.set_layer(layer);
  for (const auto& c : go.children()) SetLayerDeep(*c, layer);
}

// The whole string has to be a number: an empty string, "12a" or a value too large for int gives
// the fallback, because the parse must both succeed and end at the last character.
int ParseIntOr(const std::string& s, int fallback) {
  int n = 0;
  auto r = std::from_chars(s.data(), s.data() + s.size(), n);
  return r.ec == std::errc() && r.ptr == s.data() + s.size() ? n : fallback;
}
}  // namespace

// Guards the cast from a computed number to MapPartName in GetMapNameByMapIDAreaID. A new enum
// value outside these ranges also has to be added here, or its area resolves to None.
bool IsDefinedMapPartName(int v) {
  return (v >= 10 && v <= 16) || (v >= 20 && v <= 27) || (v >= 208 && v <= 211);
}

TownMapCtrl& TownMapCtrl::Instance() { return engine::Singleton<TownMapCtrl>::Instance(); }

// The listeners capture this and are registered for good, so the controller has to live as long as
// the bus can raise story events.
TownMapCtrl::TownMapCtrl() {
  auto& bus = Orv::EventManager::Instance();
  for (UserEventType t : {UserEventType::START_STORY, UserEventType::END_STORY})
    bus.AddEventListener(t, Orv::EventListener::Forever(
                                [this](int tag, const engine::EventData& d) { SHowHideAreaLock(tag, d); },
                                "TownMapCtrl.SHowHideAreaLock"));
}

// Gives -1 while there is no user data yet.
int TownMapCtrl::GetCurTownMapID() {
  const UserDataModel* user = ObjectManager::GetInstance().userDataModel.get();
  return user ? user->userDataVo.curTownMapID : -1;
}

// Opening a listed type again or closing an unlisted one changes nothing, so the list holds no
// duplicates. Types 104 and 105 are traced but kept out of it.
void TownMapCtrl::AddOpenActivity(int type, bool open) {
  Orv::CallTrace::Record("TownMapCtrl.AddOpenActivity(" + std::to_string(type) + "," + (open ? "1" : "0") + ")");
  if (type == 104 || type == 105) return;
  auto it = std::find(loading_activityList.begin(), loading_activityList.end(), type);
  if (open && it == loading_activityList.end()) loading_activityList.push_back(type);
  if (!open && it != loading_activityList.end()) loading_activityList.erase(it);
}

// Each entry is followed by a semicolon, the last one too: types 101 and 102 give "101;102;". An
// empty list gives no value rather than an empty string.
std::optional<std::string> TownMapCtrl::GetOpenActivity() {
  if (loading_activityList.empty()) return std::nullopt;
  std::string out;
  for (int t : loading_activityList) out += std::to_string(t) + ";";
  return out;
}

// A part's number is the map id times a power of ten plus the area, and the smallest power that
// yields a defined value wins. Map 2, area 8: 28 is not defined, so the next factor gives 208. The
// sum is made in long long so that a large map id can't overflow before the range check.
MapPartName TownMapCtrl::GetMapNameByMapIDAreaID(int mapId, int areaId) {
  if (areaId < 0 || mapId < 1) return MapPartName::None;
  for (int scale : {10, 100, 1000, 10000}) {
    const long long v = static_cast<long long>(mapId) * scale + areaId;
    if (v < 1000000 && IsDefinedMapPartName(static_cast<int>(v))) return static_cast<MapPartName>(v);
  }
  return MapPartName::None;
}

// Finds the factor that splits a part's number back into map and area by division and remainder.
// 27 gives 10, hence map 2, area 7; 208 gives 100, hence map 2, area 8.
int TownMapCtrl::GetMapPartNameBasicNum(int value) {
  if (value < 110) return 10;
  int b = 100;
  while (value / b > 10) b *= 10;
  return b;
}

// sortNum receives the area number even when no row matches, and 0 for None. Area 0 stands for the
// map itself, so 20 yields the map name held by the first row of map 2.
std::optional<std::string> TownMapCtrl::GetMapPartNameByEnum(MapPartName part, int& sortNum) {
  sortNum = 0;
  const int v = static_cast<int>(part);
  if (v == 0) return std::nullopt;
  const int b = GetMapPartNameBasicNum(v);
  const int mapId = v / b;
  const int area = v % b;
  sortNum = area;
  const auto* rows = GetTownMapAreaListByMapID(mapId);
  if (!rows || rows->empty()) return std::nullopt;
  if (area == 0) return rows->front()->GetMapName();
  for (ITownMapArea* r : *rows)
    if (r->areaID == area) return r->GetAreaName();
  return std::nullopt;
}

// The number is read from the ninth character on, after the mapPart marker has been replaced by a
// "0". A name of eight characters or fewer, or with anything but a number in that place, gives -1.
int TownMapCtrl::GetAiAreaIDByMapPartName(const std::string& partName) {
  if (partName.empty()) return -1;
  std::string s = partName;
  const auto pos = s.find(ITownMapArea::mapPart);
  if (pos != std::string::npos) s.replace(pos, std::string(ITownMapArea::mapPart).size(), "0");
  return s.size() > 8 ? ParseIntOr(s.substr(8), -1) : -1;
}

// Takes only the ninth character, so the ids that can come out are 0 to 9, or -1 when it is no
// digit.
int TownMapCtrl::GetMapIDByMapPartName(const std::string& partName) {
  if (partName.empty() || partName.size() <= 8) return -1;
  return ParseIntOr(partName.substr(8, 1), -1);
}

engine::OrderedDict<int, std::vector<ITownMapArea*>>& TownMapCtrl::GetTownMapDic() {
  return StoryDataManager::GetInstance().townMapDic;
}

const std::vector<ITownMapArea*>* TownMapCtrl::GetTownMapAreaListByMapID(int mapId) {
  auto& dic = GetTownMapDic();
  if (dic.empty()) return nullptr;
  return dic.get(mapId);
}

const std::vector<ITownMapArea*>* TownMapCtrl::GetTownMapAreaListByMapName(const std::string& mapName) {
  for (auto& [id, rows] : GetTownMapDic())
    if (std::string(ITownMapArea::bigMap) + std::to_string(id) == mapName) return &rows;
  return nullptr;
}

// Works on a copy, so dropping the last row leaves the shared table as it is. Only the last row is
// tested; a map whose single row has prosperityPlus below 1 gives an empty list, while a map
// without rows gives no value.
std::optional<std::vector<ITownMapArea*>> TownMapCtrl::GetValidAreadListByMapID(int mapId) {
  const auto* rows = GetTownMapAreaListByMapID(mapId);
  if (!rows || rows->empty()) return std::nullopt;
  std::vector<ITownMapArea*> out = *rows;
  if (out.back()->prosperityPlus < 1) out.pop_back();
  return out;
}

// Rows without a positive AI area id are left out, so the result can be empty; no value at all
// means that the map has no rows.
std::optional<std::vector<int>> TownMapCtrl::GetAiAreaIDArrayByMapID(int mapId) {
  const auto* rows = GetTownMapAreaListByMapID(mapId);
  if (!rows || rows->empty()) return std::nullopt;
  std::vector<int> out;
  for (ITownMapArea* r : *rows)
    if (r->aiAreaID > 0) out.push_back(r->aiAreaID);
  return out;
}

int TownMapCtrl::GetMapIDByAiAreaID(int aiAreaId) {
  const int* m = StoryDataManager::GetInstance().townMapAiDic.get(aiAreaId);
  return m ? *m : -1;
}

ITownMapArea* TownMapCtrl::GetTownMapAreaByAiAreaID(int aiAreaId) {
  const int mapId = GetMapIDByAiAreaID(aiAreaId);
  return mapId < 1 ? nullptr : GetTownMapAreaByAiAreaID(mapId, aiAreaId);
}

namespace {
// Shared search of the row lookups below. A map id under 1 means the current map, and with several
// matches the first in table order wins.
template <class Pred>
ITownMapArea* FirstRow(int mapId, Pred pred) {
  const auto* rows = TownMapCtrl::GetTownMapAreaListByMapID(mapId < 1 ? TownMapCtrl::GetCurTownMapID() : mapId);
  if (!rows) return nullptr;
  for (ITownMapArea* r : *rows)
    if (pred(*r)) return r;
  return nullptr;
}
}  // namespace

ITownMapArea* TownMapCtrl::GetTownMapAreaByAiAreaID(int mapId, int aiAreaId) {
  return FirstRow(mapId, [&](const ITownMapArea& r) { return r.aiAreaID == aiAreaId; });
}

ITownMapArea* TownMapCtrl::GetTownMapAreaByAreaID(int mapId, int areaId) {
  return FirstRow(mapId, [&](const ITownMapArea& r) { return r.areaID == areaId; });
}

ITownMapArea* TownMapCtrl::GetTownMapAreaByAreaName(int mapId, const std::string& areaName) {
  return FirstRow(mapId, [&](ITownMapArea& r) { return r.GetAreaName() == areaName; });
}

// Only the area half of the part is used; the map comes from mapId. 208 with map 2 looks for area
// 8, and None looks for area 0.
ITownMapArea* TownMapCtrl::GetTownMapAreaByMapPartName(int mapId, MapPartName part) {
  const int v = static_cast<int>(part);
  return GetTownMapAreaByAreaID(mapId, v % GetMapPartNameBasicNum(v == 0 ? 10 : v));
}

// A map counts as unlocked once the model holds at least one part for it. CreateBigMapByMapID
// saves the first row of each map it builds, so a map that has been entered is included.
std::vector<int> TownMapCtrl::GetUnLockAllMap() const {
  std::vector<int> out;
  for (auto& [id, rows] : GetTownMapDic()) {
    auto* parts = Model().GetMapPartsByTownID(id);
    if (parts && !parts->empty()) out.push_back(id);
  }
  return out;
}

void TownMapCtrl::InitModel() {}

void TownMapCtrl::ReleaseSlotAssets() { TownSlotManager::Instance().resLoader->ReleaseAllRes(); }

// A null view keeps the one from an earlier call, which is how Update calls it during a switch.
// With switchMap the areas are only queued for Update; without it they are built before this
// returns.
void TownMapCtrl::InitMap(TownViewLogic* view, int mapId, bool switchMap) {
  InitModel();
  if (view) townViewLogic = view;
  // The objects go first and their slot assets after them, so nothing still standing uses what is
  // released. Areas are children of the big map and are destroyed with it.
  if (engine::GameObject* old = curMapGameObject.Get()) {
    engine::DestroyImmediate(old);
    ReleaseSlotAssets();
  }
  curMapGameObject = nullptr;
  const auto* rows = GetTownMapAreaListByMapID(mapId);
  if (!rows || rows->empty()) {
    engine::Debug::LogError("TownMapCtrl: map " + std::to_string(mapId) + " has no rows in \"TownMap\"; nothing built");
    return;
  }
  engine::GameObject* big = CreateBigMapByMapID(mapId);
  if (!big) return;
  // Both calls must precede the loading of areas: a flag left set from the previous map would make
  // CheckAreaIsCreaetAndCreate skip the area, and without the refilled sign table it could not
  // switch off the lock signs.
  ResetMapData();
  InitSimpleTouchMono(big, mapId);
  LoadAllUnLockMapPart(mapId, switchMap);
  ObjectManager::GetInstance().userDataModel->SaveCurTownMap(mapId);
  Model().ChangeCurSlotDataByTownID();
  ITownMapArea* first = rows->front();
  VxStoryManager::Instance().SetMoveRect(first->GetCameraMoveRect(), first->maxCameraScale);
}

// The first row describes the map as a whole: its map name is the template's name, and its area is
// saved as opened before the template loads. On failure curMapGameObject is null, and InitMap
// stops there.
engine::GameObject* TownMapCtrl::CreateBigMapByMapID(int mapId) {
  const auto* rows = GetTownMapAreaListByMapID(mapId);
  if (!rows || rows->empty()) return nullptr;
  if (townViewLogic) townViewLogic->SetTownViewVisibleTrue();
  ITownMapArea* first = rows->front();
  Model().SaveMapPartsByTownID(mapId, first->GetAreaName(), first->areaID, true);
  engine::GameObject* parent = townViewLogic ? &townViewLogic->gameObject() : nullptr;
  curMapGameObject = CreateMap(first->GetMapName(), parent);
  return curMapGameObject.Get();
}

// Templates come from the view's loader, so without a view nothing can be built. The instance
// takes the template's name, and its whole subtree moves to the "TownView" layer.
engine::GameObject* TownMapCtrl::CreateMap(const std::string& name, engine::GameObject* parent) {
  engine::Debug::Log("加载地图...name.。" + name);
  if (!townViewLogic) return nullptr;
  engine::GameObject* tmpl = townViewLogic->Loader().LoadSync<engine::GameObject>(name);
  if (!tmpl) {
    engine::Debug::LogError("TownMapCtrl: no template named " + name);
    return nullptr;
  }
  engine::Debug::Log("加载地图...name..成功" + name);
  engine::GameObject& go = engine::Instantiate(*tmpl, parent ? &parent->transform() : nullptr);
  go.set_name(name);
  SetLayerDeep(go, engine::LayerMask::NameToLayer("TownView"));
  return &go;
}

// Like CreateMap, but for small extras such as the unlock effect: the instance is not renamed, and
// a missing template is not logged.
engine::GameObject* TownMapCtrl::CreateGameObject(engine::GameObject* parent, const std::string& templateName) {
  if (!townViewLogic) return nullptr;
  engine::GameObject* tmpl = townViewLogic->Loader().LoadSync<engine::GameObject>(templateName);
  if (!tmpl) return nullptr;
  engine::GameObject& go = engine::Instantiate(*tmpl, parent ? &parent->transform() : nullptr);
  SetLayerDeep(go, engine::LayerMask::NameToLayer("TownView"));
  return &go;
}

// isUnLock means that the area already stands in the shown map, so every map's rows return to
// their default, not only those of the map being built.
void TownMapCtrl::ResetMapData() {
  for (auto& [id, rows] : GetTownMapDic())
    for (ITownMapArea* r : rows) r->isUnLock = r->defalutUnLock;
}

// Keys are area numbers within the map, the same as a row's areaID: a sign with 13 is stored under
// 3, one with 208 under 8. Signs with areaID 0 belong to no area and are left out. The old map's
// entries are dropped even when there is no new map.
void TownMapCtrl::InitSimpleTouchMono(engine::GameObject* bigMap, int) {
  simpleTouchMonoDic.clear();
  if (!bigMap) return;
  for (SimplePolygonTouchMono* m : bigMap->GetComponentsInChildren<SimplePolygonTouchMono>()) {
    if (m->areaID == 0) continue;
    simpleTouchMonoDic[m->areaID % GetMapPartNameBasicNum(m->areaID)] = m;
  }
}

// Takes the saved parts into the loading queue. On a switch they stay there and Update builds one
// a frame, which spreads the cost behind the progress bar.
void TownMapCtrl::LoadAllUnLockMapPart(int mapId, bool switchMap) {
  if (auto* parts = Model().GetMapPartsByTownID(mapId)) {
    loading_curapParts.clear();
    for (const TKV& p : *parts) loading_curapParts.emplace_back(p.k, p.v);
  }
  if (switchMap || loading_curapParts.empty()) return;
  for (const auto& part : loading_curapParts) LoadMapPart(mapId, part);
}

// isSave is false because the part was itself read from the saved list.
void TownMapCtrl::LoadMapPart(int mapId, const std::pair<std::string, int>& part) {
  if (part.second > 0) CheckAreaIsCreaetAndCreate(mapId, part.first, part.second, false);
}

// True means that the area can't be built yet. A missing row counts as not ready; otherwise only
// rows with hotUpdateArea 1 have to wait for the static data to finish loading.
bool TownMapCtrl::IsNeedHotUpdateCompleteByArea(const ITownMapArea* area) {
  if (!area) return true;
  return area->hotUpdateArea == 1 && !StaticDataManager::GetInstance().IsLoadFinish(false);
}

// Returns an object only when this call built it. Null covers several cases: no big map, no row of
// that name, an area already open, data not ready, or a template that fails to load. The callback
// runs only when the data is not ready, never on success, so it can't serve as a completion
// signal.
engine::GameObject* TownMapCtrl::CheckAreaIsCreaetAndCreate(int mapId, const std::string& mapName, int areaId,
                                                           bool isSave, std::function<void()> callback) {
  engine::GameObject* big = curMapGameObject.Get();
  if (mapName.empty() || !big) return nullptr;
  ITownMapArea* row = GetTownMapAreaByAreaName(mapId, mapName);
  if (!row) {
    engine::Debug::LogError("ITownMapArea ==null。。区域为空。。。。name。。。" + mapName + "。。。areaID。。。" + std::to_string(areaId));
    return nullptr;
  }
  if (row->isUnLock) {
    engine::Debug::Log("【TownMapCtrl】。。区域已经解锁。。已创建地图。。" + mapName);
    // An area open by default never reaches the building steps below, so its placeholders are
    // switched off here.
    if (row->defalutUnLock) HideOpenAreaReplaceIcon(row->id, row->areaID);
    return nullptr;
  }
  if (IsNeedHotUpdateCompleteByArea(row)) {
    if (callback) callback();
    return nullptr;
  }
  row->isUnLock = true;
  auto lock = simpleTouchMonoDic.find(row->areaID);
  if (lock != simpleTouchMonoDic.end())
    if (SimplePolygonTouchMono* m = lock->second.Get()) m->gameObject().SetActive(false);
  HideOpenAreaReplaceIcon(row->id, row->areaID);
  engine::GameObject* area = CreateMap(mapName, big);
  if (!area) return nullptr;
  // Remembered for the next switch, when Update destroys these areas one per frame before the big
  // map itself.
  loading_openAllArea.emplace_back(area);
  int position = row->areaID;
  if (SlotMonoList* list = area->GetComponentInChildren<SlotMonoList>(true))
    if (list->specailAreaID_LowPolygonLayer >= 1) position = list->specailAreaID_LowPolygonLayer;
  // Places the area among the big map's children by its number: area 3 goes to index 2. A
  // specailAreaID_LowPolygonLayer of 1 or more in its slot list replaces the area number, so 1
  // puts it at index 0. The max keeps area 0 from asking for index -1.
  area->SetSiblingIndex(std::max(0, position - 1));
  if (isSave) Model().SaveMapPartsByTownID(row->id, mapName, row->areaID, true);
  return area;
}

void TownMapCtrl::HideOpenAreaReplaceIcon(int mapId, int areaId) {
  engine::GameObject* big = curMapGameObject.Get();
  if (!big) return;
  const MapPartName part = GetMapNameByMapIDAreaID(mapId, areaId);
  for (TownMapAreaTag* tag : big->GetComponentsInChildren<TownMapAreaTag>())
    if (tag->MapPartName == part) tag->gameObject().SetActive(false);
}

// The map id is saved at once because Update later reads it back to know what to build. The action
// is handed to the slider view as its finish and is not called here.
void TownMapCtrl::StartLoadingMap(int mapId, std::function<void()> loadingSuccessAction) {
  loading_curPer = -1000;
  loading_startLoading = true;
  loading_BigMap = true;
  ObjectManager::GetInstance().userDataModel->SaveCurTownMap(mapId);
  auto data = std::make_shared<UISwitchMapSliderData>();
  data->finish = std::move(loadingSuccessAction);
  Orv::ViewManager::Instance().ShowView<UISwitchMapSliderLogic>(data, Orv::ViewManager::ViewLayer::DIALOG, false);
}

// The value is a share from 0 towards 1, not a percentage.
void TownMapCtrl::RaiseProgress(float value) {
  Orv::EventManager::Instance().DispatchEvent(UserEventType::SWITCH_MAP_LOADING_EVENT, value);
}

// Each branch does one piece of work and returns, so the order of the branches is the order of
// loading: old areas, big map, new areas, slots, end. Outside a switch nothing happens after the
// first call is traced.
void TownMapCtrl::Update(float) {
  if (updates++ == 0) Orv::CallTrace::Record("TownMapCtrl.Update");
  if (!loading_startLoading) return;
  // The value -1000 set by StartLoadingMap spends one frame without work, before the heavy
  // teardown begins.
  if (loading_curPer == -1000) {
    loading_curPer = 0;
    return;
  }
  // The loading_BigMap test matters: once it is false, the same list fills with the new map's
  // areas, which must not be destroyed. An entry whose object is already gone still takes its
  // frame and its step of progress.
  if (loading_BigMap && !loading_openAllArea.empty()) {
    if (engine::GameObject* go = loading_openAllArea.front().Get()) {
      engine::DestroyImmediate(go);
      ReleaseSlotAssets();
    }
    loading_openAllArea.erase(loading_openAllArea.begin());
    loading_curPer += 1;
    RaiseProgress(loading_curPer / 100);
    return;
  }
  if (loading_BigMap) {
    // Cleared before building, so the next frame goes on to the queued areas instead of building
    // the map again.
    loading_BigMap = false;
    InitMap(nullptr, GetCurTownMapID(), true);
    loading_curPer += 1;
    RaiseProgress(loading_curPer / 100);
    // The old map is gone: what nothing references any more goes with it (pictures are held by what
    // draws them, so the new map keeps its own).
    engine::Assets::UnloadUnused();
    return;
  }
  if (!loading_curapParts.empty()) {
    // A copy, because the erase on the next line would leave a reference dangling.
    const auto part = loading_curapParts.front();
    loading_curapParts.erase(loading_curapParts.begin());
    if (part.second > 0) CheckAreaIsCreaetAndCreate(GetCurTownMapID(), part.first, part.second, false);
    loading_curPer += 1;
    RaiseProgress(loading_curPer / 100);
    if (loading_curapParts.empty()) {
      // Slots are gathered only after the last area has been handled, so that those of all the
      // areas built are there to be found.
      loading_slotIDList.emplace();
      TownSlotManager& slots = TownSlotManager::Instance();
      slots.InitMapPartList(&*loading_slotIDList);
      slots.InitSlotHandle();
      // From here progress is measured against a real total instead of 100. If 6 steps are done
      // and 40 slots remain at 10 a frame, the total is 6 + 4 = 10, and the next frame reports 7 /
      // 10.
      loading_totalLoadCount =
          static_cast<int>(loading_curPer) + static_cast<int>(loading_slotIDList->size()) / loading_initSlotCount;
    }
    return;
  }
  if (loading_slotIDList && !loading_slotIDList->empty()) {
    // The second condition ends the batch early when fewer slots remain than a full batch.
    for (int i = 0; i < loading_initSlotCount && !loading_slotIDList->empty(); ++i) {
      const int id = loading_slotIDList->front();
      loading_slotIDList->erase(loading_slotIDList->begin());
      TownSlotManager::Instance().InitSlotBySlotID(id);
    }
    loading_curPer += 1;
    RaiseProgress(loading_totalLoadCount > 0 ? loading_curPer / static_cast<float>(loading_totalLoadCount) : 1.0f);
    return;
  }
  // Reached on the frame after the last batch, so listeners get an exact 1 at the end whatever the
  // steps added up to.
  loading_startLoading = false;
  loading_BigMap = false;
  RaiseProgress(1.0f);
}

// Not called by Update: whoever started the loading has to call it afterwards. With isDelay the
// animals start 0.02 s later through the scheduler instead of within this call; the rest runs at
// once in both cases.
void TownMapCtrl::LoadingSuccess(bool isDelay) {
  if (townViewLogic) townViewLogic->musicController.ResetData();
  PolygonTouchMrg::Instance().InitPolygonTouch();
  Orv::EventManager::Instance().DispatchEvent(UserEventType::POLYGONTOUCH_IGNORE_CLICK, false);
  // The walking graph and the order queues of the shown town, before its NPCs come.
  Orv::CallTrace::Record("TownWayPointManager.Init");
  TownWayPointManager::Instance().Init();
  Orv::CallTrace::Record("InformationManager.Init");
  InformationManager::Instance().Init();
  Orv::CallTrace::Record("NpcManager.InitNpc");
  NpcManager::Instance().InitNpc();
  VxStoryManager::Instance().InitCharacterData();
  TownCamera::Instance().FocusToCharacter();
  // The buttons over the open tasks' buildings went with the old map: when they were up, the new map's come
  // up (not while a window that hid them is open, nor while a story plays: its end brings them).
  TownSlotManager& slots = TownSlotManager::Instance();
  if (slots.ToTaskButtonsUp()) slots.SetSlotCosplayBtnVisibleToTask(true, false);
  Orv::CallTrace::Record(isDelay ? "AnimalMrg.Init(delayed)" : "AnimalMrg.Init");
  if (!isDelay) {
    AnimalMrg::Instance().Init();
  } else {
    Orv::TimeManager::Instance().Schedule(
        this, Orv::ScheduleAction::Owned(this, "TownMapCtrl.AnimalInit", [](float) { AnimalMrg::Instance().Init(); }),
        0.02f, 1, -1);
  }
}

// The parts must belong to the current map, since their rows are searched there by name. Names
// that can't be resolved are skipped.
void TownMapCtrl::OpenMapPart(const std::vector<MapPartName>& parts) {
  for (MapPartName part : parts) {
    int area = 0;
    const auto name = GetMapPartNameByEnum(part, area);
    if (!name) continue;
    engine::GameObject* go = CheckAreaIsCreaetAndCreate(GetCurTownMapID(), *name, area, true);
    // Saves the part also when nothing was built, for example while its data is still loading, so
    // that it is among the saved parts the next time the map is loaded.
    Model().SaveMapPartsByTownID(GetCurTownMapID(), *name, area, true);
    if (!go) continue;
    // With null no slot ids are handed back for batches, unlike in Update. The new area's slots
    // are set up before its polygons become touch targets.
    TownSlotManager::Instance().InitMapPartList(nullptr);
    TownSlotManager::Instance().InitSlotHandle();
    PolygonTouchMrg::Instance().AddTargetPolygonBySlotMonoList(go);
  }
}

// Returns the part also when its area was already open, but then neither the slot command nor
// finish runs. None means that the slot is unknown or leads to no defined area.
MapPartName TownMapCtrl::GOOpenTownMapAreaBySlotID(int slotId, bool isPlaySlotCmd, std::function<void()> finish) {
  const ITownSlotItem* slot = StoryDataManager::GetInstance().GetSlotById(slotId);
  if (!slot || slot->aiAreaID <= 0) return MapPartName::None;
  ITownMapArea* row = GetTownMapAreaByAiAreaID(slot->aiAreaID);
  if (!row) return MapPartName::None;
  const MapPartName part = GetMapNameByMapIDAreaID(row->id, row->areaID);
  if (part == MapPartName::None || row->isUnLock) return part;
  OpenMapPart({part});
  if (isPlaySlotCmd) TownSlotManager::Instance().PlaySlotCacheLastCmd(slotId);
  if (finish) finish();
  return part;
}

void TownMapCtrl::TestOpenMap(MapPartName part) {
  TownSlotManager& s = TownSlotManager::Instance();
  switch (part) {
    case MapPartName::None: return;
    // The kitchen and the hall are not opened as areas: deleting the slots named here takes the
    // place of building one.
    case MapPartName::KitchenPart: s.SlotBuildOrDelete(1026, SlotAtionCmd::Slot_Delete, "slot_openar_men_0", {}); return;
    case MapPartName::HallPart:
      s.SlotBuildOrDelete(1050, SlotAtionCmd::Slot_Delete, "slot_kitchen_door_0", {});
      s.SlotBuildOrDelete(1051, SlotAtionCmd::Slot_Delete, "slot_openar_men1_0", {});
      return;
    default: OpenMapPart({part});
  }
}

// Serves both story events: the signs of areas still locked come back at END_STORY and are hidden
// at START_STORY. Signs of opened areas are left alone, so a story's end doesn't bring them back.
void TownMapCtrl::SHowHideAreaLock(int tag, const engine::EventData&) {
  for (auto& [area, handle] : simpleTouchMonoDic) {
    SimplePolygonTouchMono* m = handle.Get();
    if (!m || m->areaID == 0) continue;
    ITownMapArea* row = GetTownMapAreaByAreaID(GetCurTownMapID(), area);
    if (row && !row->isUnLock) m->gameObject().SetActive(tag == static_cast<int>(UserEventType::END_STORY));
  }
}

// needNum is the amount reached: with 5, a sign asking for 5 is returned and one asking for 6 is
// not. An area that qualifies but still waits for its data is left out, and its label is changed
// to say so.
std::vector<SimplePolygonTouchMono*> TownMapCtrl::GetNeedUnLockSimpleListByUnLockType(AreaUnLockType type, int needNum) {
  std::vector<SimplePolygonTouchMono*> out;
  for (auto& [area, handle] : simpleTouchMonoDic) {
    SimplePolygonTouchMono* m = handle.Get();
    if (!m) continue;
    ITownMapArea* row = GetTownMapAreaByAreaID(GetCurTownMapID(), area);
    if (!row || row->isUnLock || row->unlockType != type || row->unlockNumber > needNum) continue;
    if (IsNeedHotUpdateCompleteByArea(row)) {
      UpdateAreaLockTextMesh(m);
      continue;
    }
    out.push_back(m);
  }
  return out;
}

void TownMapCtrl::UpdateAreaLockTextMesh(SimplePolygonTouchMono* mono) {
  if (!mono) return;
  engine::GameObject* label = mono->saveTKV.Get();
  if (!label) return;
  // Only the first active text is changed; the others under the label keep their content.
  for (engine::TextMesh* t : label->GetComponentsInChildren<engine::TextMesh>())
    if (t->isActiveAndEnabled()) {
      t->text = LocalizedLang::GetUIValueByKey(LangTypeKey::Area_Unlock_HotFixRequires);
      return;
    }
}

void TownMapCtrl::PlayAreaUnLockAnim(SimplePolygonTouchMono* mono) {
  if (!mono) return;
  // The camera move and the animation both take time in which the map can be replaced, so the
  // callbacks hold handles and look the objects up again instead of keeping pointers.
  const engine::Handle<SimplePolygonTouchMono> target(mono);
  TownSlotManager::Instance().FocusToPosition(
      mono->transform().position(), 0.5f, nullptr,
      [this, target] {
        SimplePolygonTouchMono* m = target.Get();
        if (!m) return;
        engine::GameObject* effect = CreateGameObject(&m->gameObject(), areaUnLockEffect);
        if (effect) effect->SetActive(true);
        const engine::Handle<engine::GameObject> effectH(effect);
        // Copied out of the sign now, so that opening the area after the animation doesn't depend
        // on the sign still existing.
        const auto part = static_cast<MapPartName>(m->areaID);
        PlayAreaAnimByAniName(m, areaUnLockAnim, [this, effectH, part] {
          if (engine::GameObject* e = effectH.Get()) engine::Destroy(e);
          GoOpenMapPart(part);
        });
      },
      engine::tween::Ease::OutCirc);
}

// finish is called through the scheduler once the clip's length has passed. If the animation or
// the clip isn't found the length stays 0, so the unlocking still goes on. With a null sign finish
// is never called.
void TownMapCtrl::PlayAreaAnimByAniName(SimplePolygonTouchMono* mono, const std::string& aniName,
                                        std::function<void()> finish) {
  if (!mono) return;
  float length = 0;
  if (engine::Animation* anim = mono->GetComponentInChildren<engine::Animation>()) {
    anim->clip = aniName;
    anim->Play();
    if (const engine::AnimationClip* c = anim->GetClip(aniName)) length = c->length;
  } else {
    // Without an animation the sign would wait for ever: its finish comes at once.
    engine::Debug::LogError("TownMapCtrl: lock sign " + mono->gameObject().name() + " has no animation for " + aniName);
  }
  if (!finish) return;
  Orv::TimeManager::Instance().Schedule(
      this, Orv::ScheduleAction::Owned(this, "TownMapCtrl.PlayAreaAnimByAniName", [finish](float) { finish(); }), length,
      1, -1);
}
