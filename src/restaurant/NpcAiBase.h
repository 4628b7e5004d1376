#pragma once
// The AI component of a restaurant NPC body (guests and staff). It holds the NPC's row, home area,
// the way point it stands on and the path it walks, its order, and owns its state machine; the role
// components derived from it differ only in the states they register, their first state and how they
// choose a path. The current state runs once per frame.
//
// Walking: Move releases the point being left and walks to the path's first point; MoveEnd counts the
// arrival, drops the point from the path (unless DontRemovePath was set) and walks on. Guests step
// 0.1 to the side of non-seat points so that they do not stand in one another.
#include <memory>
#include <string>
#include <vector>

#include "characters/CharacterActionVo.h"
#include "engine/scene/Callback.h"
#include "engine/scene/Component.h"
#include "engine/scene/MathTypes.h"
#include "restaurant/NpcModel.h"
#include "restaurant/RestaurantOrderData.h"

class CharacterBase;
class CookieSenceSubEvent;
class ICookBookVO;
class INpcItem;
class ITownMapPathPoint;
class NpcFSMManager;
class NpcState;
enum class NpcStateType : int32_t;
namespace engine {
enum class WrapMode;
}

class NpcAiBase : public engine::Component {
 public:
  NpcAiBase();
  ~NpcAiBase() override;

  static constexpr float kGuestOffset = 0.1f;

  CharacterAiType ChaAiType = CharacterAiType::Story;
  NpcVO NpcVo;
  float InitialHunger = 0;
  float ConsumeHunger = 0;
  float MoveSpeed = 0.013f;
  float TouchInterval = 0;
  float timeCount = 0;
  std::vector<const ICookBookVO*> m_OrderCbList;

  // ---- overridable steps
  virtual void SetBornPointID(int pointId);
  virtual void SetCurrentPointId(int pointId);
  virtual void SetTargetPointID(int pointId);
  virtual void Init(const INpcItem* npcItem, int bornId, int restaurantId);
  virtual void AddEventListener() {}
  virtual void RemoveEventListener() {}
  virtual void FindMovePath() {}
  virtual void Move();
  virtual void MoveEnd();
  virtual void Rotating(float rotation, const engine::Action& callback);
  virtual void PlayAction(const std::string& aniName, const engine::Action& endCall, float time, float delayTime,
                          bool isWait, engine::WrapMode wrapMode);
  virtual void SetCurOrderData(std::shared_ptr<RestaurantOrderData> orderData) { m_CurOrderData = std::move(orderData); }
  virtual void BubbleTextPop(const std::string& talk, const engine::Action& endCall, float time);
  virtual void BubbleImagePop(const std::string& talk, const engine::Action& endCall, float time, bool canClick, bool isKeep);
  virtual void OnTouchDown();
  virtual void OnTouchUp();
  virtual void OnBeforeDestroy();

  // ---- other members
  // A new machine for this NPC (the roles' Init builds theirs with it); replaces any earlier one.
  NpcFSMManager& CreateFSM();
  void ChangeRestaurantId(int restaurantId);
  void AddFsmState(std::unique_ptr<NpcState> state);
  void RemoveFsmState(NpcStateType type);
  void ChangeState(NpcStateType type);
  void SetHunger();
  // Pops NPC line langId: a picture line or a text line ("{NAME}" replaced by `replace` when given).
  void BubblePop(int langId, const engine::Action& endCall, float time, bool canClick, bool isKeep,
                 const std::string& replace);
  void ChangeEmojiImage(const std::string& imgName, engine::Vector3 scale);
  void HideEmojiBubble();
  void HideAwardBubble() { m_AwardBubbleShow = false; }
  void DestroyEquip();
  void SetAwardBubble() {}
  void SetResidentBubble() {}
  void AddServiceAward(int recipeId, bool isSpecial) { (void)recipeId, (void)isSpecial; }
  void GetServiceAward() {}

  // ---- properties
  const INpcItem* NpcItem() const { return m_NpcItem; }
  NpcFSMManager* FSM() const { return NpcFSM.get(); }
  int BornPointID() const { return m_BornPointID; }
  int CurPointID() const { return m_CurPointID; }
  void SetCurPointID(int id) { m_CurPointID = id; }
  int TargetPointID() const { return m_TargetPointID; }
  int CurMoveEndPointID() const { return m_CurMoveEndPointID; }
  int EndPointID() const { return m_EndPointID; }
  void SetEndPointID(int id) { m_EndPointID = id; }
  int SeatPointId() const { return mSeatPointId; }
  void SetSeatPointId(int id) { mSeatPointId = id; }
  // A copy of the point's record, so that a graph rebuilt under a living NPC leaves it valid.
  const ITownMapPathPoint* CurPointInfo() const { return m_CurPointInfo.get(); }
  CharacterBase* Character() const;
  int CurRestaurantId() const { return m_CurRestaurantId; }
  void SetCurRestaurantId(int id) { m_CurRestaurantId = id; }
  const std::vector<int>& ServerIdList() const { return m_ServerIdList; }
  const std::shared_ptr<RestaurantOrderData>& CurOrderData() const { return m_CurOrderData; }
  const std::shared_ptr<CookieSenceSubEvent>& CurSubEvent() const { return m_CurSubEvent; }
  void SetCurSubEvent(std::shared_ptr<CookieSenceSubEvent> e) { m_CurSubEvent = std::move(e); }
  bool DontRemovePath() const { return m_DontRemovePath; }
  void SetDontRemovePath(bool on) { m_DontRemovePath = on; }
  bool AwardBubbleShow() const { return m_AwardBubbleShow; }
  bool IsKeepShow() const { return m_IsKeepShow; }
  const std::string& ResidentIconName() const { return m_ResidentIconName; }
  bool ResidentClick() const { return m_ResidentClick; }
  int NpcId() const;
  // 0 for a guest, 1 for staff: the hold table its points go to.
  int NpcKind() const { return ChaAiType == CharacterAiType::Guest ? 0 : 1; }
  // The destination of a leg to `to`, leaving `from` (guests step aside of non-seat points).
  engine::Vector3 LegDestination(const ITownMapPathPoint& to, const ITownMapPathPoint* from) const;

  std::vector<int> m_Path;

  YELVO_NO_FIELDS(NpcAiBase, engine::Component)

 protected:
  // The staff roles' path choice: of all paths to the target, the one with the fewest points held by other
  // staff (fewer points on a tie); its points become held by this NPC. No path keeps the old one.
  void FindServerMovePath();

  void Awake() override;
  void Update() override;
  void OnDestroy() override { OnBeforeDestroy(); }

  const INpcItem* m_NpcItem = nullptr;
  std::unique_ptr<NpcFSMManager> NpcFSM;
  int m_BornPointID = 0;
  int m_CurPointID = 0;
  int m_TargetPointID = 0;
  int m_CurMoveEndPointID = 0;
  int m_EndPointID = 0;
  int mSeatPointId = -1;
  std::unique_ptr<ITownMapPathPoint> m_CurPointInfo;
  void SetCurPointInfo(int pointId);
  engine::Handle<CharacterBase> m_Character;
  int m_CurRestaurantId = 1;
  std::vector<int> m_ServerIdList;
  std::shared_ptr<RestaurantOrderData> m_CurOrderData;
  std::shared_ptr<CookieSenceSubEvent> m_CurSubEvent;
  bool m_AwardBubbleShow = false;
  bool m_DontRemovePath = false;
  bool m_IsKeepShow = false;
  std::string m_ResidentIconName;
  engine::Vector3 m_ResidentIconScale{1, 1, 1};
  engine::Action m_ResidentCall;
  bool m_ResidentClick = false;
  int64_t m_StartTime = 0;
};
