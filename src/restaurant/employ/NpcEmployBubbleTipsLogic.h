#pragma once
// A help bubble beside a point of another view (layout "NpcEmployBubbleTips"): its content is placed at
// the given world point, hanging right-down from it (DIR_Left) or left-down (DIR_Right, mirrored image
// and text). A tap closes it. Without its enter clip it shows at once, without its exit clip it closes at
// once, so the help never holds up the screen under it.
#include <memory>
#include <string>

#include "engine/scene/MathTypes.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/BaseViewLogic.h"
#include "ui/IBaseViewAnimation.h"
#include "ui/ViewData.h"

enum class BubbleDirect : int { DIR_Left = 0, DIR_Right = 1 };

class NpcEmployBubbleTipsLogicData : public Orv::ViewData {
 public:
  engine::Vector3 contentPos{0, 0, 0};
  BubbleDirect bubbleDirect = BubbleDirect::DIR_Left;
  std::string TipsKey = "Tips";
  engine::Handle<engine::GameObject> ParentView;
};

class NpcEmployBubbleTipsLogic : public Orv::BaseViewLogic, public Orv::IBaseViewAnimation {
 public:
  YELVO_PREFAB_PATH("Prefab/Employ/NpcEmployBubbleTips")
  static constexpr const char* kBeginClip = "ProsperityPreView_begin";
  static constexpr const char* kOverClip = "ProsperityPreView_over";
  static constexpr float kCentreDelay = 0.1f;

  engine::Handle<engine::GameObject> contentNode;
  engine::Handle<engine::Image> bubbleBg;
  engine::Handle<engine::Text> lbTip;
  std::shared_ptr<NpcEmployBubbleTipsLogicData> Data;

  void OnEnter() override;
  void OnExit() override;
  void OnClickClose();
  void EnterAnimation(engine::Action onComplete) override;
  void ExitAnimation(engine::Action onComplete) override;

  YELVO_FIELDS(NpcEmployBubbleTipsLogic, Orv::BaseViewLogic, contentNode, bubbleBg, lbTip)

 private:
  void CentreBubble();
  // Plays `clip` and runs `done` after its length; false when the bubble has no such clip.
  bool PlayClip(const char* clip, engine::Action done, bool mask);
};
