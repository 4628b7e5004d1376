#pragma once
// The owner of the town map on screen: builds the current map from its big-map template ("TownMap_<m>")
// and one template per open area ("TownMap_<m>_area_<n>"), switches maps one step per frame behind the
// cloud transition, opens areas at run time, shows and hides the lock signs of locked areas, and answers
// the map and area look-ups. One instance for the run.
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/EventData.h"
#include "engine/text/OrderedDict.h"
#include "town/ITownMapArea.h"
#include "town/MapPartName.h"

class SimplePolygonTouchMono;
class TownViewLogic;

class TownMapCtrl {
 public:
  static constexpr int loading_initSlotCount = 8;
  static constexpr const char* areaUnLockEffect = "Effect_areaLock_open";
  static constexpr const char* areaUnLockAnim = "areaLock_begin_ani";

  static TownMapCtrl& Instance();
  TownMapCtrl();
  // Advances a running map switch by one step.
  void Update(float dt);
  int updates = 0;

  // The current map: set when a map is built or a switch starts (and kept in the profile); -1 before.
  static int GetCurTownMapID();
  static int GetNewTownIDByMapID() { return GetCurTownMapID() == 1 ? 2 : 1; }
  // The home screen reports each event icon it shows or hides.
  static void AddOpenActivity(int type, bool open);
  static std::optional<std::string> GetOpenActivity();
  static MapPartName GetMapNameByMapIDAreaID(int mapId, int areaId);
  // The template name of a part and, in sortNum, its area number; none for None or a part without row.
  static std::optional<std::string> GetMapPartNameByEnum(MapPartName part, int& sortNum);
  // The basic number of a part value: 10 below 110, else the smallest 10^k (k >= 2) with value / 10^k <= 10.
  static int GetMapPartNameBasicNum(int value);
  static int GetAiAreaIDByMapPartName(const std::string& partName);
  static int GetMapIDByMapPartName(const std::string& partName);

  // Look-ups over the "TownMap" table (mapId < 1: the current map).
  static engine::OrderedDict<int, std::vector<ITownMapArea*>>& GetTownMapDic();
  static const std::vector<ITownMapArea*>* GetTownMapAreaListByMapID(int mapId);
  static const std::vector<ITownMapArea*>* GetTownMapAreaListByMapName(const std::string& mapName);
  static std::optional<std::vector<ITownMapArea*>> GetValidAreadListByMapID(int mapId);
  static std::optional<std::vector<int>> GetAiAreaIDArrayByMapID(int mapId);
  static int GetMapIDByAiAreaID(int aiAreaId);
  static ITownMapArea* GetTownMapAreaByAiAreaID(int aiAreaId);
  static ITownMapArea* GetTownMapAreaByAiAreaID(int mapId, int aiAreaId);
  static ITownMapArea* GetTownMapAreaByAreaID(int mapId, int areaId);
  static ITownMapArea* GetTownMapAreaByAreaName(int mapId, const std::string& areaName);
  static ITownMapArea* GetTownMapAreaByMapPartName(int mapId, MapPartName part);
  std::vector<int> GetUnLockAllMap() const;
  engine::GameObject* GetCurTownMapGameObjectByTownID() const { return curMapGameObject.Get(); }

  // Building and switching.
  void InitModel();
  void InitMap(TownViewLogic* view, int mapId, bool switchMap);
  void StartLoadingMap(int mapId, std::function<void()> loadingSuccessAction);
  void LoadingSuccess(bool isDelay);
  static void ResetMapData();
  engine::GameObject* CreateBigMapByMapID(int mapId);
  engine::GameObject* CreateMap(const std::string& name, engine::GameObject* parent);
  engine::GameObject* CreateGameObject(engine::GameObject* parent, const std::string& templateName);
  void InitSimpleTouchMono(engine::GameObject* bigMap, int mapId);
  void LoadAllUnLockMapPart(int mapId, bool switchMap);
  void LoadMapPart(int mapId, const std::pair<std::string, int>& part);
  engine::GameObject* CheckAreaIsCreaetAndCreate(int mapId, const std::string& mapName, int areaId, bool isSave,
                                                 std::function<void()> callback = {});
  void HideOpenAreaReplaceIcon(int mapId, int areaId);
  static bool IsNeedHotUpdateCompleteByArea(const ITownMapArea* area);

  // Opening areas.
  void OpenMapPart(const std::vector<MapPartName>& parts);
  void GoOpenMapPart(MapPartName part) { OpenMapPart({part}); }
  MapPartName GOOpenTownMapAreaBySlotID(int slotId, bool isPlaySlotCmd, std::function<void()> finish = {});
  void TestOpenMap(MapPartName part);

  // Lock signs.
  void SHowHideAreaLock(int tag, const engine::EventData& data);
  std::vector<SimplePolygonTouchMono*> GetNeedUnLockSimpleListByUnLockType(AreaUnLockType type, int needNum);
  void UpdateAreaLockTextMesh(SimplePolygonTouchMono* mono);
  // The unlock of a lock sign: the camera goes to it (0.5 s), its effect shows while its clip plays, then
  // the effect goes and the sign's map part opens.
  void PlayAreaUnLockAnim(SimplePolygonTouchMono* mono);
  // The first animation under the sign plays the named clip; finish runs once the clip's length has passed.
  void PlayAreaAnimByAniName(SimplePolygonTouchMono* mono, const std::string& aniName, std::function<void()> finish);

  TownViewLogic* townViewLogic = nullptr;
  engine::Handle<engine::GameObject> curMapGameObject;
  std::map<int, engine::Handle<SimplePolygonTouchMono>> simpleTouchMonoDic;
  std::vector<std::pair<std::string, int>> loading_curapParts;
  std::optional<std::vector<int>> loading_slotIDList;
  bool loading_startLoading = false;
  bool loading_BigMap = false;
  int loading_totalLoadCount = 0;
  float loading_curPer = 0;
  std::vector<engine::Handle<engine::GameObject>> loading_openAllArea;
  static std::vector<int> loading_activityList;

 private:
  void RaiseProgress(float value);
  void ReleaseSlotAssets();

 public:
  // Opens the parts on the next frame (a routine on the touch component), then calls finish when given.
  void StartIEnumerator(std::function<void()> finish, std::vector<MapPartName> parts);
};
