#pragma once
// A test scene's preview of a building slot changing its skin. The object's name, without its first
// four characters, names its looks among the templates: "<prefix>_0_0" is the old animated look,
// "<prefix>_<k>_<k>" skin k's animated look and "<prefix>_<k>" its still look. A change plays the old
// look's "overAnim" (with the over effect), then skin k's "buildAnim" (with the build effect), then
// shows its still look; each step waits for the length of the clip it played.
#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

enum class SlotState : int { Old = 0, New = 1 };
enum class SlotChangeEffect : int { Build = 0, Over = 1 };

class TestSlotShow : public engine::Component {
 public:
  static constexpr const char* buildAnim = "buildAnim";
  static constexpr const char* overAnim = "overAnim";

  int Id = 0;                                                // "唯一id"
  std::vector<engine::Handle<engine::GameObject>> slotStatic;  // "插槽静态预制"
  std::vector<engine::Handle<engine::GameObject>> slotAction;  // "插槽动态预制"
  std::vector<std::string> slotCosplay;                       // "插槽皮肤图片"
  engine::Handle<engine::GameObject> buildEffect;             // "建造特效"
  engine::Handle<engine::GameObject> overEffect;              // "消失特效"
  SlotState state = SlotState::Old;
  int curCosplayIndex = -1;
  std::string themePreName;
  engine::Handle<engine::GameObject> curSlotParent;

  void UnDoLockSlot(std::function<void(int)> done);
  void ChangeOldSlot(int index, std::function<void(int)> done);
  // Without a still look for the skin, the animated look stays and `done` is called.
  void ChangeSlot(int index, std::function<void()> done);
  // Without a target nothing happens (no call); a target without animations calls `done` at once.
  void PlayAnim(engine::GameObject* target, SlotChangeEffect effect, std::function<void()> done);
  engine::GameObject* CreateObj(const engine::GameObject* original);
  void DestoryAll();

  YELVO_FIELDS(TestSlotShow, engine::Component, Id, slotStatic, slotAction, slotCosplay, buildEffect, overEffect)

 protected:
  void Awake() override;

 private:
  engine::GameObject* FindLook(const std::vector<engine::Handle<engine::GameObject>>& looks, const std::string& name) const;
};
