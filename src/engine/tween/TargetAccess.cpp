/*
 * Keeps two process-wide tables, one for colours and one for texts, that tie a component type to
 * its read and write functions. The register templates fill them, and the Get and Set calls find
 * an entry by the object's dynamic type and run its accessor.
 */
#include "engine/tween/TargetAccess.h"

#include <vector>

namespace engine::tween {
namespace {
// Registrations live for the program, like component types.
std::vector<ColorTarget>& Colors() {
  static std::vector<ColorTarget> v;
  return v;
}
std::vector<TextTarget>& Texts() {
  static std::vector<TextTarget> v;
  return v;
}
}  // namespace

void TargetAccess::AddColor(ColorTarget c) {
  auto& v = Colors();
  // Registering a type again replaces its entry and moves it to the back, where the reverse search
  // looks first.
  std::erase_if(v, [&](const ColorTarget& e) { return e.type == c.type; });
  v.push_back(std::move(c));
}

void TargetAccess::AddText(TextTarget t) {
  auto& v = Texts();
  std::erase_if(v, [&](const TextTarget& e) { return e.type == t.type; });
  v.push_back(std::move(t));
}

// The result points into the table, so use it before the next registration, which may move the
// entries.
const ColorTarget* TargetAccess::FindColor(const Object& o) {
  auto& v = Colors();
  for (auto it = v.rbegin(); it != v.rend(); ++it)
    if (it->is(o)) return &*it;
  return nullptr;
}

const TextTarget* TargetAccess::FindText(const Object& o) {
  auto& v = Texts();
  for (auto it = v.rbegin(); it != v.rend(); ++it)
    if (it->is(o)) return &*it;
  return nullptr;
}

bool TargetAccess::GetColor(Object& o, Color& out) {
  const ColorTarget* c = FindColor(o);
  if (!c) return false;
  out = c->get(o);
  return true;
}

bool TargetAccess::SetColor(Object& o, Color v) {
  const ColorTarget* c = FindColor(o);
  if (!c) return false;
  c->set(o, v);
  return true;
}

bool TargetAccess::GetAlpha(Object& o, float& out) {
  Color c;
  if (!GetColor(o, c)) return false;
  out = c.a;
  return true;
}

bool TargetAccess::SetAlpha(Object& o, float a) {
  const ColorTarget* c = FindColor(o);
  if (!c) return false;
  // Read first so that red, green and blue survive the write.
  Color v = c->get(o);
  v.a = a;
  c->set(o, v);
  return true;
}

}  // namespace engine::tween
