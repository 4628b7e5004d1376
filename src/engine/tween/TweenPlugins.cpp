/*
 * Implements the plugins as pairs of steps: Startup reads the target and stores what the move
 * needs, and Apply computes the value from that state and the eased fraction, then writes it.
 * Apply never builds on what it wrote before, so fractions may arrive in any order once Startup
 * has succeeded. Euler rotations follow a fraction beyond 0 to 1, while quaternions, paths,
 * offsets and text hold at their ends.
 */
#include "engine/tween/TweenPlugins.h"

#include <algorithm>
#include <cctype>

#include "engine/text/Utf8.h"
#include "engine/tween/TweenManager.h"

namespace engine::tween {

// ---- rotations

RotationPlugin::RotationPlugin(Transform& t, Vector3 to, RotateMode mode, bool local)
    : TargetedPlugin(&t), t_(&t), to_(to), mode_(mode), local_(local) {}

// Keeps the start in two forms: the axis-add modes turn from the quaternion, the other two add to
// the Euler angles.
bool RotationPlugin::Startup(bool relative, bool from) {
  Transform* t = t_.Get();
  if (!t) return false;
  startQ_ = local_ ? t->localRotation() : t->rotation();
  startEuler_ = local_ ? t->localEulerAngles() : t->eulerAngles();
  if (mode_ == RotateMode::WorldAxisAdd || mode_ == RotateMode::LocalAxisAdd) {
    change_ = to_;
  } else if (relative) {
    // Relative angles are the change itself and are not shortened, so 270 really turns 270
    // degrees.
    change_ = to_;
  } else if (mode_ == RotateMode::Fast) {
    Vector3 end = to_;
    float* e[3] = {&end.x, &end.y, &end.z};
    for (float* v : e)
      if (*v > 360) *v = std::fmod(*v, 360.0f);
    change_ = end - startEuler_;
    // From 350 to 10 the difference is -340, which the wrap turns into +20.
    float* c[3] = {&change_.x, &change_.y, &change_.z};
    for (float* v : c)
      if (std::fabs(*v) > 180) *v = *v > 0 ? *v - 360 : *v + 360;
  } else {
    change_ = to_ - startEuler_;
  }
  // Swaps the ends: start 30 with change 60 becomes start 90 with change -60, so fraction 1 lands
  // on the captured angles.
  if (from && (mode_ == RotateMode::Fast || mode_ == RotateMode::FastBeyond360)) {
    startEuler_ = startEuler_ + change_;
    change_ = -change_;
  }
  return true;
}

bool RotationPlugin::Apply(float eased, int cycles) {
  Transform* t = t_.Get();
  if (!t) return false;
  // With a change of 90, two cycles and fraction 0.5 give 225 degrees.
  float f = eased + static_cast<float>(cycles);
  Quaternion q;
  switch (mode_) {
    case RotateMode::Fast:
    case RotateMode::FastBeyond360: q = Quaternion::Euler(startEuler_ + change_ * f); break;
    // The side of the product picks the axes: on the right of the start the turn is about the
    // object's own axes, on the left about the outer ones.
    case RotateMode::LocalAxisAdd: q = startQ_ * Quaternion::Euler(change_ * f); break;
    case RotateMode::WorldAxisAdd: q = Quaternion::Euler(change_ * f) * startQ_; break;
  }
  if (local_) {
    t->set_localRotation(q);
  } else {
    t->set_rotation(q);
  }
  return true;
}

QuaternionPlugin::QuaternionPlugin(Transform& t, Quaternion to, bool local)
    : TargetedPlugin(&t), t_(&t), to_(to), local_(local) {}

bool QuaternionPlugin::Startup(bool, bool from) {
  Transform* t = t_.Get();
  if (!t) return false;
  Quaternion cur = local_ ? t->localRotation() : t->rotation();
  start_ = from ? to_ : cur;
  end_ = from ? cur : to_;
  return true;
}

bool QuaternionPlugin::Apply(float eased, int) {
  Transform* t = t_.Get();
  if (!t) return false;
  // The clamp stops an overshooting ease at the end rotation.
  Quaternion q = Quaternion::Slerp(start_, end_, std::clamp(eased, 0.0f, 1.0f));
  if (local_) {
    t->set_localRotation(q);
  } else {
    t->set_rotation(q);
  }
  return true;
}

// ---- paths

PathPlugin::PathPlugin(Transform& t, std::vector<Vector3> points, PathType type, int resolution, bool local)
    : TargetedPlugin(&t), t_(&t), given_(std::move(points)), type_(type), resolution_(resolution), local_(local) {}

// The path is built here because its first point is the target's position at the start. Relative
// points are offsets from that position, not from each other: at x = 5, points 1 and 3 give 5, 6,
// 8.
bool PathPlugin::Startup(bool relative, bool) {
  Transform* t = t_.Get();
  if (!t) return false;
  Vector3 cur = local_ ? t->localPosition() : t->position();
  std::vector<Vector3> pts;
  pts.reserve(given_.size() + 1);
  pts.push_back(cur);
  for (const Vector3& p : given_) pts.push_back(relative ? cur + p : p);
  path_ = TweenPath(type_, std::move(pts), resolution_);
  return true;
}

bool PathPlugin::Apply(float eased, int) {
  Transform* t = t_.Get();
  if (!t) return false;
  Vector3 p = path_.PointAt(eased);
  if (local_) {
    t->set_localPosition(p);
  } else {
    t->set_position(p);
  }
  return true;
}

// ---- punch and shake

OffsetPlugin::OffsetPlugin(const Object* target, std::function<Vector3()> get, std::function<void(Vector3)> set,
                           std::vector<Vector3> keys)
    : TargetedPlugin(target), get_(std::move(get)), set_(std::move(set)), keys_(std::move(keys)) {}

OffsetPlugin::OffsetPlugin(const Object* target, std::function<Vector3()> get, std::function<void(Vector3)> set,
                           Vector3 punch, int vibrato, float elasticity)
    : TargetedPlugin(target),
      get_(std::move(get)),
      set_(std::move(set)),
      punch_(punch),
      vibrato_(vibrato < 1 ? 1 : vibrato),
      elasticity_(std::clamp(elasticity, 0.0f, 1.0f)),
      isPunch_(true) {}

// Stores the value that offsets are added to. Apply sets start plus offset, so errors don't pile
// up and a zero offset restores the start.
bool OffsetPlugin::Startup(bool, bool) {
  if (!Alive()) return false;
  start_ = get_();
  return true;
}

bool OffsetPlugin::Apply(float eased, int) {
  if (!Alive()) return false;
  float t = std::clamp(eased, 0.0f, 1.0f);
  Vector3 offset;
  if (isPunch_) {
    // vibrato_ counts half swings: with 10, the sine first peaks at t = 0.05 and dips lowest at
    // 0.15. The (1 - t) factor below brings the swing to zero at the end.
    float s = std::sin(Mathf::PI * static_cast<float>(vibrato_) * t);
    if (s < 0) s *= elasticity_;
    offset = punch_ * ((1 - t) * s);
  } else if (keys_.size() >= 2) {
    float pos = t * static_cast<float>(keys_.size() - 1);
    size_t k = static_cast<size_t>(pos);
    // At t = 1 there is no next key to blend towards.
    if (k >= keys_.size() - 1) {
      offset = keys_.back();
    } else {
      offset = Vector3::Lerp(keys_[k], keys_[k + 1], pos - static_cast<float>(k));
    }
  }
  set_(start_ + offset);
  return true;
}

// Makes n + 1 keys, the first and last zero, so the shake starts and ends at rest. Vibrato 10 over
// 0.5 seconds gives n = 5, hence four random keys in between.
std::vector<Vector3> OffsetPlugin::ShakeKeys(float duration, Vector3 strength, int vibrato, float randomness,
                                             bool fadeOut, bool ignoreZ) {
  TweenManager& m = TweenManager::Get();
  // 24 random bits divided by 2 to the 24th: from 0 up to, but not including, 1.
  auto rnd = [&m] { return static_cast<float>(m.NextRandom() >> 8) / 16777216.0f; };
  int n = static_cast<int>(static_cast<float>(vibrato) * duration);
  // With fewer than 2 there would be no key between the two zeros.
  if (n < 2) n = 2;
  randomness = std::clamp(randomness, 0.0f, 180.0f);
  std::vector<Vector3> keys;
  keys.reserve(static_cast<size_t>(n) + 1);
  keys.push_back({});
  float angle = rnd() * 360.0f;
  for (int k = 1; k < n; ++k) {
    float fade = fadeOut ? 1.0f - static_cast<float>(k) / static_cast<float>(n) : 1.0f;
    float rad = angle * Mathf::Deg2Rad;
    // Each draw advances the shared generator, so adding, dropping or reordering draws changes
    // later shakes too.
    float z = ignoreZ ? 0.0f : rnd() * 2.0f - 1.0f;
    keys.push_back(Vector3{std::cos(rad) * strength.x, std::sin(rad) * strength.y, z * strength.z} * fade);
    // The next swing goes roughly the other way, off by up to `randomness` degrees.
    angle = angle + 180.0f + (rnd() * 2.0f - 1.0f) * randomness;
  }
  keys.push_back({});
  return keys;
}

// ---- text

namespace {
// Length of a rich-text tag starting at i ('<' … '>'), or 0 when the '<' starts no tag.
size_t TagLength(const std::string& s, size_t i) {
  // A tag needs a letter after the bracket (or after its slash) and must close before another one
  // opens; anything else counts as visible text.
  if (s[i] != '<') return 0;
  size_t j = i + 1;
  if (j < s.size() && s[j] == '/') ++j;
  if (j >= s.size() || !std::isalpha(static_cast<unsigned char>(s[j]))) return 0;
  for (; j < s.size(); ++j) {
    if (s[j] == '<') return 0;
    if (s[j] == '>') return j - i + 1;
  }
  return 0;
}
// Stops at '=' or a space, so a colour tag with a value yields the same name as its closing tag,
// which Typed relies on to match them.
std::string TagName(const std::string& tag) {
  size_t k = tag[1] == '/' ? 2 : 1;
  size_t e = k;
  while (e < tag.size() && tag[e] != '=' && tag[e] != '>' && tag[e] != ' ') ++e;
  return tag.substr(k, e - k);
}
}  // namespace

size_t TextPlugin::VisibleLength(const std::string& s, bool richText) {
  size_t n = 0;
  for (size_t i = 0; i < s.size();) {
    if (richText) {
      if (size_t len = TagLength(s, i)) {
        i += len;
        continue;
      }
    }
    size_t b = Utf8::CharBytes(s, i);
    // Moves at least one byte even when CharBytes answers 0, so the loop ends.
    i += b ? b : 1;
    ++n;
  }
  return n;
}

std::string TextPlugin::Typed(const std::string& to, size_t visible, bool richText) {
  std::string out;
  std::vector<std::string> open;
  size_t count = 0;
  for (size_t i = 0; i < to.size();) {
    if (richText) {
      if (size_t len = TagLength(to, i)) {
        std::string tag = to.substr(i, len);
        bool closing = tag[1] == '/';
        // An opening tag at the cut is left out, but a closing tag directly after the last shown
        // character is still copied.
        if (!closing && count >= visible) break;
        if (closing) {
          std::string name = TagName(tag);
          if (!open.empty() && open.back() == name) open.pop_back();
        } else {
          open.push_back(TagName(tag));
        }
        out += tag;
        i += len;
        continue;
      }
    }
    if (count >= visible) break;
    size_t b = Utf8::CharBytes(to, i);
    if (!b) b = 1;
    out.append(to, i, b);
    i += b;
    ++count;
  }
  // Closes the innermost tag first, to keep the nesting right.
  for (auto it = open.rbegin(); it != open.rend(); ++it) out += "</" + *it + ">";
  return out;
}

TextPlugin::TextPlugin(const Object* target, std::function<std::string()> get,
                       std::function<void(const std::string&)> set, std::string to, bool richText)
    : TargetedPlugin(target), get_(std::move(get)), set_(std::move(set)), to_(std::move(to)), rich_(richText) {}

bool TextPlugin::Startup(bool, bool) {
  if (!Alive()) return false;
  start_ = get_();
  // Counted by the same tag rules as Typed, so fraction 1 shows the whole text.
  total_ = VisibleLength(to_, rich_);
  return true;
}

bool TextPlugin::Apply(float eased, int) {
  if (!Alive()) return false;
  float f = std::clamp(eased, 0.0f, 1.0f);
  // Float time fractions land a hair under whole counts (0.1 / 0.3 * 3 = 0.99999994): allow for it,
  // so a letter shows on the frame its share of the time has passed.
  size_t n = static_cast<size_t>(std::floor(static_cast<float>(total_) * f + 1e-4f));
  if (n > total_) n = total_;
  std::string shown = Typed(to_, n, rich_);
  // Typing "Hi" over "Hello" shows "Hello" at n = 1: the new H, then the old "ello". A start text
  // containing '<' gets no tail, since a cut by character count could split a tag.
  if (n < total_ && !start_.empty() && start_.find('<') == std::string::npos) {
    size_t startLen = Utf8::Length(start_);
    if (startLen > n) shown += Utf8::Substring(start_, n);
  }
  set_(shown);
  return true;
}

}  // namespace engine::tween
