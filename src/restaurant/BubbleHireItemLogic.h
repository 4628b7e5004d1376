#pragma once
// The hire bubble over a staff slot (layout "BubbleHireItem"), taken from the bubble layer's hire pool by
// the hire manager while the hire view is open. A locked slot shows a lock, an unlocked empty slot an add
// sign over the slot NPC's silhouette, a staffed slot its NPC's portrait, placed above that NPC; the frame
// images follow the state ("ui_hire_{normal,unlock,lock}_{1,2,3}"). The first showing of a newly unlocked
// slot marks it seen (saved locally and to the server) and plays the unlock: 0.3 s, the lock's clip, and
// 1 s later the add sign; taps open the slot's staff book only on unlocked, seen slots outside that clip.
//
// While shown, a staffed slot's NPC stands still facing angle 180 (its role AI removed) until the manager
// gives it its work back (PlayCharacterAI). The dress-up states (an icon pop and a return to DEFAULT after
// DressUpDuration s) run for hire bubbles too, through the per-frame task check and the story's end.
// Its timers are owned by the bubble and cleared whenever its state changes. Main thread only.
#include <cstdint>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/scene/MathTypes.h"
#include "engine/ui/Image.h"
#include "restaurant/employ/SilhouetteItem.h"
#include "ui/BaseViewLogic.h"
#include "ui/IBaseViewAnimation.h"
#include "ui/ViewData.h"

class CharacterBase;
class INPCEmploySlotVO;
class INpcItem;
namespace engine {
class Camera;
}

enum class BubbleState : int32_t { NONE = 0, DEFAULT = 1, CAN_DRESS_UP = 2 };
enum class HireBubbleState : int32_t { NORMAL = 0, LOCK = 1, UNLOCK = 2 };

class BubbleHireItemData : public Orv::ViewData {
 public:
  const INPCEmploySlotVO* NpcEmploySlotVO = nullptr;
  int32_t BubbleType = 0;  // 0 hire bubble, 1 dress-up bubble
  engine::Action DressCallBack;
  int32_t ChaId = -1;
  BubbleState state = BubbleState::DEFAULT;
};

class BubbleHireItemLogic : public Orv::BaseViewLogic, public Orv::IBaseViewAnimation {
 public:
  YELVO_PREFAB_PATH("Prefab/Town/BubbleHireItem")

  static constexpr float kStepTime = 0.3f;
  static constexpr float kUnlockDelay = 0.3f;
  static constexpr float kUnlockLength = 1.0f;
  static constexpr float initOffsetY = 470;
  static constexpr int kHeroineId = 89;

  BubbleHireItemData Data;
  engine::Handle<CharacterBase> Character;

  engine::Handle<engine::Image> ui_hire_lock_bg, ui_hire_lock_down, ui_hire_lock_up, head, silhouetteImg;
  engine::Handle<engine::GameObject> lockObj, addObj, npcGameObj, DressupGameObj, yifuIcon, yiJiaIcon, qiehuanIcon;
  engine::Handle<SilhouetteItem> silhouetteItem;

  engine::Vector3 _initBubblePos{};
  engine::Vector2 _curBubblePos{};
  std::vector<engine::Rect> _skinFaces;  // the town's skin buttons it was last placed clear of
  engine::Vector2 offsetY{};
  float scaleY = 1;
  engine::Handle<engine::Camera> _camera;
  int _pointID = 0;
  bool isUnLockAni = false;
  float DressUpDuration = 7;
  // The frame state last set (what the frame images show).
  HireBubbleState hireState = HireBubbleState::LOCK;

  void OnEnter() override;
  void SetLocalization(int, const engine::EventData&) override {}
  void SetData(const BubbleHireItemData& data);
  void UpdateView();
  void SetHireState(HireBubbleState s);
  void SetCharacter(int chaId);
  void _UpdatePos();
  void PlayUnloackAniamtion(engine::Action callback);
  void OnClick();
  void PlayCharacterAI(const INpcItem* row);
  void StopCharacterAI(bool isNpc);
  void SetState(BubbleState s);
  void OnDressup();
  BubbleState GetState() const { return Data.state; }
  void onStoryEnd(int tag, const engine::EventData& data);
  void onCloseCoplayViewBack(int tag, const engine::EventData& data);
  void onOpenCoplayView(int tag, const engine::EventData& data);
  void OnShowYiFuIcon() {}
  void EnterAnimation(engine::Action onComplete) override;
  void ExitAnimation(engine::Action onComplete) override;

  YELVO_FIELDS(BubbleHireItemLogic, Orv::BaseViewLogic, ui_hire_lock_bg, ui_hire_lock_down, ui_hire_lock_up, head,
               silhouetteImg, lockObj, addObj, npcGameObj, DressupGameObj, yifuIcon, yiJiaIcon, qiehuanIcon,
               silhouetteItem)

 protected:
  void Update() override;

 private:
  // The child "bubbleIconNode" of the child "bubbleIcon", which the motions fade.
  engine::GameObject* IconNode() const;
  // Scale to `to`, then the icon's fade to `to`, then onComplete.
  void Motion(float to, engine::Action onComplete);
  void SetSprite(engine::Image* image, const std::string& name);
  void PopIn(engine::GameObject* icon);
  // The town moves under the spots while they show (a drag, a pinch, a camera focus): a spot's bubble goes
  // with the point it was placed at (its slot's way point, or the staff member standing still there).
  void FollowTown();
};
