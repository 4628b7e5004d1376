#pragma once
// The pool both number widgets keep of their per-character objects: shown digits are hidden and
// returned; a new digit comes back from the pool or is made from the widget's character template.
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/text/Utf8.h"
#include "ui/UserBMFontDefine.h"

namespace Orv::DigitObjects {

using Pool = std::vector<engine::Handle<engine::GameObject>>;

// Hides every shown digit (those still alive) and returns its object to the pool.
template <class R>
void ReturnAll(std::vector<engine::Handle<R>>& shown, Pool& pool) {
  for (const auto& h : shown) {
    if (R* r = h.Get()) {
      r->gameObject().SetActive(false);
      pool.emplace_back(&r->gameObject());
    }
  }
  shown.clear();
}

// A pooled object shown again, or a new copy of `templatePath` under `parent`; null (with an error
// naming `owner`) when the template is missing.
engine::GameObject* Take(Pool& pool, const char* templatePath, engine::Transform& parent, const char* owner);

// Where the characters of one layout go: `gap` stands before every character but the first, character i
// sits `stepY` × i up, all at depth `z`.
struct Spacing {
  UserBMFontDefine::FONT_TYPE font = UserBMFontDefine::FONT_TYPE::NORMAL;
  float gap = 0, stepY = 0, z = 0;
};

// Lays `text` out left to right from the origin, one character object each (see Take): a space is a
// 5-unit gap, a character the font lacks is left out. `dress(object, sprite)` gives the object's
// renderer showing that sprite, or null (it logs why) when the template has none; `widthOf(renderer)` is
// its width. Each placed renderer joins `shown`. Gives the total width, or nothing when an object could
// not be had: the layout stops there.
template <class R, class Dress, class WidthOf>
std::optional<float> LayOut(const std::string& text, const Spacing& spacing, std::vector<engine::Handle<R>>& shown,
                            Pool& pool, const char* templatePath, engine::Transform& parent, const char* owner,
                            Dress dress, WidthOf widthOf) {
  float width = 0;
  const std::vector<std::string> chars = engine::Utf8::Chars(text);
  for (size_t i = 0; i < chars.size(); ++i) {
    if (chars[i] == " ") {
      width += 5;
      continue;
    }
    const std::string spriteName = UserBMFontDefine::SpriteOf(spacing.font, chars[i]);
    if (spriteName.empty()) continue;
    engine::GameObject* go = Take(pool, templatePath, parent, owner);
    if (!go) return std::nullopt;
    R* r = dress(*go, spriteName);
    if (!r) {
      go->SetActive(false);
      pool.emplace_back(go);
      return std::nullopt;
    }
    shown.emplace_back(r);
    const float w = widthOf(*r);
    const float gap = i != 0 ? spacing.gap : 0.0f;
    go->transform().set_localPosition({width + w * 0.5f + gap, spacing.stepY * static_cast<float>(i), spacing.z});
    width += w + gap;
  }
  return width;
}

// Moves every shown character `dx` along x.
template <class R>
void ShiftAll(const std::vector<engine::Handle<R>>& shown, float dx) {
  for (const auto& h : shown) {
    if (R* r = h.Get()) {
      engine::Vector3 p = r->transform().localPosition();
      p.x += dx;
      r->transform().set_localPosition(p);
    }
  }
}

}  // namespace Orv::DigitObjects
