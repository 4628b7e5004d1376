#pragma once
// A scene-event bubble over the town (layout "SceneEventBubble"), taken from the bubble layer's scene
// pool: the event bubble over an area whose events can be started (with the finish mark once the held
// event's time is up), a spot sub-event bubble, or the bubble a guest of a sub-event carries. It follows
// its way point after every frame's updates (a guest moves its own); a tap opens the area's event list,
// the reward or the sub-event view. The guide arrow shows once per run per kind while its guide is
// unfinished. A hide returns it to the pool with its data cleared.
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/scene/RectTransform.h"
#include "engine/tween/Tween.h"
#include "sceneevents/SceneEventBubbleData.h"
#include "ui/BaseViewLogic.h"

namespace engine {
class Button;
class Image;
}  // namespace engine

class CharacterBase;

class SceneEventBubbleLogic : public Orv::BaseViewLogic {
 public:
  YELVO_PREFAB_PATH("Prefab/Town/SceneEventBubble")

  static constexpr const char* kArrowEffect = "effect_xinshouyindao_jiantou_wu";
  static constexpr const char* kOpenEffect = "Effect_bubble_show";
  static constexpr const char* kShowClip = "SceneEventBubble_ani";
  static constexpr const char* kEventGuide = "Guide_2_005";
  static constexpr const char* kSubEventGuide = "Guide_2_006";
  static constexpr float kTaskIconIdleDelay = 1.6f;

  SceneEventBubbleData Data;
  engine::Handle<CharacterBase> Character;
  engine::Handle<engine::RectTransform> Bubble_bg;
  engine::Handle<engine::RectTransform> Bubble_image;
  engine::Handle<engine::Animation> ShowAnimation;
  engine::Handle<engine::GameObject> FinishIcon;
  engine::Handle<engine::Image> eventIconBg, eventIconImage;
  engine::Handle<engine::Button> eventButton;
  engine::Handle<engine::GameObject> ArrowGo;
  engine::Handle<engine::GameObject> OpenEffect;
  engine::Vector3 _curBubblePos{};
  bool IsChangeSibling = false;
  std::string taskEventTemplate = "Prefab/Town/SceneEventTaskIcon";
  engine::Handle<engine::GameObject> eventGObj;

  void OnEnter() override;
  void OnExit() override;
  void SetData(const SceneEventBubbleData& data);
  void SetCharacter(CharacterBase* character);
  void SetSceneBubble();
  void ShowBubble(bool isAction);
  void HideBubble(bool isAction);
  void ShowTaskEventIcon(bool show);
  void OnEventIconClick();
  // The named template under parent at the local position and scale, no rotation; null when missing.
  engine::GameObject* InstantiateTemplate(const std::string& name, engine::Transform* parent, engine::Vector3 position,
                                          engine::Vector3 scale);

  // The areas of the screen (pixels, origin at the bottom left) the event bubbles now shown over the town
  // draw on at full size: the town's lock signs keep their labels off them.
  static std::vector<engine::Rect> ShownScreenAreas();

  YELVO_FIELDS(SceneEventBubbleLogic, Orv::BaseViewLogic, Bubble_bg, Bubble_image, ShowAnimation, FinishIcon,
               taskEventTemplate)

 protected:
  void LateUpdate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void SetSprite(engine::Image* image, const std::string& name);
  void DropEffects();
  void CleanUp();
  engine::tween::TweenHandle _sequence;
};
