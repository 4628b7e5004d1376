#pragma once
// Puts scene events into the town: an event bubble over every area of the shown town whose events are
// open, the sub-events of the held event (spot bubbles at way points, or guests who order a dish), a
// replacement for every finished sub-event, and one finish bubble when the held event's time is up. Also
// where a world point stands on the UI canvas and whether the story camera sees it. One per run; the
// data lives in SceneEventModel.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/scene/EventData.h"
#include "engine/scene/MathTypes.h"
#include "engine/scene/Object.h"

namespace engine {
class Camera;
class RectTransform;
}  // namespace engine

class CookieSenceSubEvent;
class ISceneEventVO;
class ISceneSubEventVO;
class ITownMapPathPoint;
class SceneEventBubbleLogic;
class SceneEventModel;

class SceneEventManager {
 public:
  SceneEventManager();
  ~SceneEventManager();
  static SceneEventManager& Instance();

  bool IsShowEventArrow = true;
  bool IsShowSubEventArrow = true;
  bool EventIsOpen = false;
  std::vector<engine::Handle<SceneEventBubbleLogic>> sceneEventList;
  std::vector<engine::Handle<SceneEventBubbleLogic>> subEventList;
  bool IsShowFinishIcon = false;
  std::shared_ptr<CookieSenceSubEvent> curOpenSubEvent;

  void InitEvent();
  void InitSubEvent();
  std::vector<const ISceneSubEventVO*> GetSubEventArray(const ISceneEventVO& row);
  void AddSubEventByType(int type);
  void FinishSubEvent(const std::shared_ptr<CookieSenceSubEvent>& subEvent);
  void OpenSubEvent(const std::shared_ptr<CookieSenceSubEvent>& subEvent);
  void CloseSubEvent(const std::shared_ptr<CookieSenceSubEvent>& subEvent = nullptr);
  void SetBubbleActive(const CookieSenceSubEvent* subEvent, bool active);
  void SetEventBubbleActive(bool isShow);
  void HideSceneEventBubble();
  void HideSubEventBubble();
  // Null when no sub-event is live.
  std::unique_ptr<std::vector<int>> GetOtherSubEventPointList() const;
  std::unique_ptr<std::vector<int>> GetOtherSubEventTypeList() const;
  static int GetPointTypeByEventType(int type);

  // The point through the story camera onto the screen, then through the UI camera ("UICamera") into the
  // space of the layer the town's bubbles lie in (the bubble layer, else the normal layer it opens in, else
  // the main canvas "Canvas"), the local position that puts a bubble there on the screen; (0, 0) when any
  // of them is missing or the conversion fails. The cameras are found on first need and kept while they live.
  engine::Vector2 ConvertUIPosition(engine::Vector3 worldPosition);
  // False until the story camera was taken by ConvertUIPosition; otherwise true only for a point in
  // front of it whose viewport x and y both lie within 0 to 1.
  bool IsInFrustum(engine::Vector3 worldPosition);

  void AddEventListener();
  void RemoveEventListener();
  void OnSceneEventUpdate(int tag, const engine::EventData& data);
  void OnEndStory(int tag, const engine::EventData& data);
  void OnStageSuccess(int tag, const engine::EventData& data);

  // A sub-event id no earlier one of this run had (never 0).
  static int32_t NextSubEventId();
  // A live sub-event of that row in the area, with a fresh id and no place yet.
  static std::shared_ptr<CookieSenceSubEvent> NewSubEvent(const ISceneSubEventVO& row, int areaId);

 private:
  static SceneEventModel* Model();
  // A bubble from the pool, given its data and built; null (and nothing kept) without a pooled item.
  SceneEventBubbleLogic* PlaceBubble(int kind, int areaId, const ITownMapPathPoint* point,
                                     std::shared_ptr<CookieSenceSubEvent> subEvent);
  void PlaceFinishBubble();
  // Places one new sub-event (a guest or a spot); false when it was dropped.
  bool PlaceSubEvent(const std::shared_ptr<CookieSenceSubEvent>& subEvent);
  engine::Camera* StoryCamera(bool take);
  engine::RectTransform* BubbleRoom();
  engine::Handle<engine::Camera> storyCamera_;
  engine::Handle<engine::Camera> uiCamera_;
  engine::Handle<engine::RectTransform> canvas_;
  bool listening_ = false;
};
