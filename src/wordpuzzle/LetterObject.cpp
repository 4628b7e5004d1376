/*
 * Turns a template node into one wheel letter and gives it its looks and place. InitLetter has to
 * come first: it stores the handles that the other methods work through, then lets UpdateView set
 * the art and the normal look. initView places the node on the circle, and SetOn swaps between the
 * normal and selected looks. Calls made after the node is gone leave the scene untouched.
 */
#include "wordpuzzle/LetterObject.h"

#include <cmath>

#include "boot/res/ResLoader.h"
#include "core/GameConst.h"
#include "engine/scene/RectTransform.h"
#include "engine/text/NumberFormat.h"
#include "engine/text/Utf8.h"
#include "engine/tween/Tweens.h"
#include "wordpuzzle/CrossTools.h"

namespace {
// A missing child or component gives an empty handle, which the callers test before use, so a
// template without one of the parts still works.
template <class T>
engine::Handle<T> ChildComponent(engine::GameObject& node, const char* name) {
  engine::GameObject* c = node.Find(name);
  return engine::Handle<T>(c ? c->GetComponent<T>() : nullptr);
}

void Show(engine::Component* c, bool on) {
  if (c) c->gameObject().SetActive(on);
}
}  // namespace

std::string LetterObject::Name() const {
  engine::GameObject* o = m_Obj.Get();
  return o ? o->name() : std::string();
}

std::string LetterObject::ArtLanguageName() { return GameConst::LanguageName(GameConst::GetLanguage()); }

std::string LetterObject::WheelBgSpriteName() { return CrossTools::GetColor() + "_yuan_" + ArtLanguageName(); }

std::string LetterObject::GlyphSpriteName(const std::string& letter) {
  return CrossTools::GetColor() + "_" + ArtLanguageName() + "_" +
         engine::NumberFormat::ToString(CrossTools::GetLetterSprite(letter));
}

// The handles are bound before UpdateView runs, because UpdateView returns at once while m_Obj is
// empty.
engine::GameObject* LetterObject::InitLetter(engine::GameObject& node, const std::string& letter, int colorNum) {
  m_Obj = engine::Handle<engine::GameObject>(&node);
  bg = ChildComponent<engine::Image>(node, "bg");
  letter1 = ChildComponent<engine::Image>(node, "letter1");
  letter2 = ChildComponent<engine::Image>(node, "letter2");
  letter1Text = ChildComponent<engine::Text>(node, "letter1Text");
  UpdateView(letter, colorNum);
  node.set_name(letter);
  return &node;
}

// When the sprite cannot be loaded the image keeps the one it already shows.
void LetterObject::LoadSprite(engine::Image* img, const std::string& name) {
  if (!img || !resLoader) return;
  if (const engine::Sprite* s = resLoader->LoadSync<engine::Sprite>(name)) img->sprite = *s;
}

void LetterObject::UpdateView(const std::string& letter, int) {
  engine::GameObject* o = m_Obj.Get();
  if (!o) return;
  o->set_name(letter);
  LoadSprite(bg.Get(), WheelBgSpriteName());
  const std::string glyph = GlyphSpriteName(letter);
  if (engine::Image* l1 = letter1.Get()) {
    LoadSprite(l1, glyph);
    l1->color = kLetterTint;
    // letter2 takes over letter1's sprite, so the glyph is loaded once for both.
    if (engine::Image* l2 = letter2.Get()) l2->sprite = l1->sprite;
  }
  if (engine::Text* t = letter1Text.Get()) {
    t->text = engine::Utf8::ToUpper(letter);
    t->color = kLetterTint;
  }
  Show(bg.Get(), false);
  Show(letter1.Get(), false);
  Show(letter2.Get(), false);
  Show(letter1Text.Get(), true);
  o->SetActive(true);
}

// Small wheels are drawn tighter and larger: with 4 letters a radius of 200 becomes 180 at scale
// 1.32, while 8 or more keep 200 at scale 1.
LetterObject::Placement LetterObject::PlacementFor(int count) {
  if (count <= 4) return {0.9f, 1.32f};
  if (count == 5) return {0.95f, 1.2f};
  if (count == 6) return {0.98f, 1.1f};
  if (count == 7) return {1.0f, 1.05f};
  return {1.0f, 1.0f};
}

// With 6 letters the step is 60: index 0 gives theta -90 and lands at (0, radius), index 1 gives
// -30 and lands at about (0.87, 0.5) times the radius. Negating the sine makes rising indices run
// clockwise.
engine::Vector2 LetterObject::PositionOnCircle(int index, float angle, float radius) {
  const float theta = (static_cast<float>(index) * angle - 90.0f) * (3.14159265358979f / 180.0f);
  return {std::cos(theta) * radius, -std::sin(theta) * radius};
}

void LetterObject::initView(engine::Transform& parent, int index, int count, float angle, float radius) {
  m_Angle = angle;
  m_RewarVo.reset();
  m_index = m_posIndex = index;
  engine::GameObject* o = m_Obj.Get();
  if (!o) return;
  const Placement p = PlacementFor(count);
  m_Radius = radius * p.radiusFactor;
  engine::Transform& t = o->transform();
  t.SetParent(&parent, false);
  t.set_localPosition({0, 0, 0});
  t.set_localRotation(engine::Quaternion::identity());
  t.set_localScale({p.scale, p.scale, 1});
  const engine::Vector2 at = PositionOnCircle(index, angle, m_Radius);
  t.set_localPosition({at.x, at.y, 0});
}

// letter1 stays hidden in both looks; it serves as the source of letter2's sprite.
void LetterObject::SetOn(bool on) {
  Show(bg.Get(), on);
  Show(letter1Text.Get(), !on);
  Show(letter2.Get(), on);
  Show(letter1.Get(), false);
}

void LetterObject::SetActive(bool on) {
  if (engine::GameObject* o = m_Obj.Get()) o->SetActive(on);
}

// Only m_posIndex takes the new place; m_index keeps the one given by initView.
void LetterObject::PlayRotateEffect(int index) {
  m_posIndex = index;
  engine::GameObject* o = m_Obj.Get();
  if (!o) return;
  engine::tween::DOLocalRotate(o->transform(), {0, 0, kSpinAngle}, kSpinTime, engine::tween::RotateMode::Fast)
      .SetEase(engine::tween::Ease::OutSine)
      .SetLink(o);
}
