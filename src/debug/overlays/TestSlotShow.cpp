/*
 * Previews a slot's skin change by instantiating template looks under its own object and chaining
 * the animations through callbacks. UnDoLockSlot starts the change from the old look to skin 1,
 * while ChangeSlot goes to a given skin. Each swap clears the slot's children before it creates
 * the next look, and state and curCosplayIndex carry the progress between calls.
 */
#include "debug/overlays/TestSlotShow.h"

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"

void TestSlotShow::Awake() {
  curSlotParent = engine::Handle<engine::GameObject>(&gameObject());
  const std::string& n = gameObject().name();
  // "SlotHouse" gives "House_"; a name of four characters or fewer gives just "_".
  themePreName = (n.size() > 4 ? n.substr(4) : std::string()) + "_";
}

engine::GameObject* TestSlotShow::FindLook(const std::vector<engine::Handle<engine::GameObject>>& looks,
                                           const std::string& name) const {
  for (const auto& h : looks)
    if (engine::GameObject* go = h.Get(); go && go->name() == name) return go;
  return nullptr;
}

engine::GameObject* TestSlotShow::CreateObj(const engine::GameObject* original) {
  engine::GameObject* parent = curSlotParent.Get();
  if (!original || !parent) return nullptr;
  engine::GameObject& copy = engine::Instantiate(*original, &parent->transform(), false);
  copy.transform().set_localPosition({0, 0, 0});
  copy.SetActive(true);
  return &copy;
}

void TestSlotShow::DestoryAll() {
  engine::GameObject* parent = curSlotParent.Get();
  if (!parent) return;
  engine::Transform& t = parent->transform();
  // Goes from the last child down, so removing one does not shift the indices still to come.
  for (size_t i = t.childCount(); i-- > 0;) engine::DestroyImmediate(&t.GetChild(i)->gameObject());
}

void TestSlotShow::PlayAnim(engine::GameObject* target, SlotChangeEffect effect, std::function<void()> done) {
  if (!target) return;
  std::vector<engine::Animation*> anims;
  target->GetComponentsInChildren(anims, true);
  if (anims.empty()) {
    if (done) done();
    return;
  }
  // The effect is created beside the look under the slot parent, so the next DestoryAll removes
  // both.
  CreateObj(effect == SlotChangeEffect::Build ? buildEffect.Get() : overEffect.Get());
  const std::string clip = effect == SlotChangeEffect::Build ? buildAnim : overAnim;
  float length = 0;
  for (engine::Animation* a : anims) {
    engine::AnimationClip* c = a->GetClip(clip);
    if (!c) continue;
    a->set_defaultClip(clip);
    a->wrapMode = engine::WrapMode::Default;
    a->Play(clip);
    // The last animation that has the clip sets the wait; when none has it, the wait stays 0.
    length = c->length;
  }
  engine::tween::DelayedCall(length, engine::Action::Owned(this, "TestSlotShow.Played", [done] {
                               if (done) done();
                             }),
                             false);
}

void TestSlotShow::UnDoLockSlot(std::function<void(int)> done) {
  if (state == SlotState::Old) {
    // With -1 the later ChangeSlot(1) sees a different index and builds the skin instead of
    // returning at once.
    curCosplayIndex = -1;
    ChangeOldSlot(1, std::move(done));
    return;
  }
  if (done) done(curCosplayIndex);
}

void TestSlotShow::ChangeOldSlot(int index, std::function<void(int)> done) {
  engine::GameObject* old = FindLook(slotAction, themePreName + "0_0");
  if (!old) return;
  DestoryAll();
  engine::GameObject* shown = CreateObj(old);
  PlayAnim(shown, SlotChangeEffect::Over, [this, index, done] {
    DestoryAll();
    ChangeSlot(index, [this, index, done] {
      state = SlotState::New;
      curCosplayIndex = index;
      if (done) done(index);
    });
  });
}

void TestSlotShow::ChangeSlot(int index, std::function<void()> done) {
  if (index == curCosplayIndex) {
    if (done) done();
    return;
  }
  if (curCosplayIndex == 0) {
    // With -1 the ChangeSlot call that ends ChangeOldSlot skips this branch and builds the skin
    // instead of coming back here.
    curCosplayIndex = -1;
    ChangeOldSlot(index, [done](int) {
      if (done) done();
    });
    return;
  }
  curCosplayIndex = index;
  const std::string k = std::to_string(index);
  engine::GameObject* animated = FindLook(slotAction, themePreName + k + "_" + k);
  if (!animated) return;
  DestoryAll();
  engine::GameObject* shown = CreateObj(animated);
  PlayAnim(shown, SlotChangeEffect::Build, [this, k, done] {
    if (engine::GameObject* still = FindLook(slotStatic, themePreName + k)) {
      DestoryAll();
      CreateObj(still);
    }
    if (done) done();
  });
}
