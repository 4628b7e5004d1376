#include "town/TownMarkPlacement.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <optional>
#include <tuple>
#include <vector>

#include "characters/BubbleViewLogic.h"
#include "core/Display.h"
#include "engine/app/Screen.h"
#include "engine/base/Time.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "home/MainUIViewLogic.h"
#include "home/TopUIViewLogic.h"
#include "sceneevents/SceneEventBubbleLogic.h"
#include "story/VxStoryManager.h"
#include "town/TownCamera.h"

namespace {

// The world box of what the renderers of type R under `root` draw; false when none draws anything.
template <class R>
bool DrawnBox(engine::GameObject& root, engine::Bounds& box) {
  bool any = false;
  for (R* r : root.GetComponentsInChildren<R>(false)) {
    if (!r->enabled()) continue;
    const engine::Bounds b = r->bounds();
    if (b.size().x <= 0 || b.size().y <= 0) continue;  // nothing drawn
    if (!any) {
      box = b;
      any = true;
    }
    box.Encapsulate(b.min());
    box.Encapsulate(b.max());
  }
  return any;
}

// How far [lo, hi] must move to lie inside [roomLo, roomHi]; 0 when it is wider than the room.
float Inside(float lo, float hi, float roomLo, float roomHi) {
  if (hi - lo >= roomHi - roomLo) return 0.0f;
  if (hi > roomHi) return roomHi - hi;
  if (lo < roomLo) return roomLo - lo;
  return 0.0f;
}

// Every mark placed at least once and not yet gone, in the order they came (kept for the program's life:
// a mark may go after everything static).
std::vector<TownMarkPlacement*>& Listed() {
  static auto* listed = new std::vector<TownMarkPlacement*>();
  return *listed;
}
uint64_t g_serials = 0;

}  // namespace

TownMarkPlacement::~TownMarkPlacement() {
  std::vector<TownMarkPlacement*>& listed = Listed();
  listed.erase(std::remove(listed.begin(), listed.end(), this), listed.end());
}

bool TownMarkPlacement::Before(const TownMarkPlacement& other) const {
  return std::tuple(static_cast<int>(rules_.order), rules_.id, serial_) <
         std::tuple(static_cast<int>(other.rules_.order), other.rules_.id, other.serial_);
}

namespace {
// The screen area between two corners of a box in the town.
engine::Rect ScreenArea(const engine::Camera& cam, const engine::Vector3& lo, const engine::Vector3& hi) {
  const engine::Vector3 a = cam.WorldToScreenPoint(lo), b = cam.WorldToScreenPoint(hi);
  return {std::min(a.x, b.x), std::min(a.y, b.y), std::fabs(b.x - a.x), std::fabs(b.y - a.y)};
}
}  // namespace

std::vector<engine::Rect> TownMarkPlacement::ShownScreenAreas(Order kind) {
  std::vector<engine::Rect> areas;
  const engine::Camera* cam = TownCamera::Instance().m_camera();
  if (!cam) return areas;
  const int64_t now = engine::Time::frameCount();
  for (const TownMarkPlacement* mark : Listed()) {
    const engine::GameObject* go = mark->mark_.Get();
    // Placed this frame or the last (one no longer placed has gone or been put away).
    if (mark->rules_.order != kind || !mark->shown_ || !go || !go->activeInHierarchy() || mark->frame_ < now - 1)
      continue;
    areas.push_back(ScreenArea(*cam, mark->box_.min(), mark->box_.max()));
  }
  return areas;
}

std::vector<engine::Rect> TownMarkPlacement::EarlierMarks(const engine::Camera& cam, float shrink) {
  std::vector<engine::Rect> areas;
  const std::vector<TownMarkPlacement*> listed = Listed();
  for (TownMarkPlacement* other : listed) {
    if (other == this || !other->Before(*this)) continue;
    if (other->frame_ != frame_) {
      // Its owner has not come to it yet this frame: placed now, where it will stand (the same again
      // when its owner comes). One put away is not shown.
      engine::GameObject* go = other->mark_.Get();
      if (!go || !go->activeInHierarchy()) continue;
      other->Place(*go, other->rules_);
    }
    if (!other->shown_) continue;
    const engine::Vector3 size = other->box_.size();
    const float sx = std::min(shrink, size.x * 0.25f), sy = std::min(shrink, size.y * 0.25f);
    areas.push_back(ScreenArea(cam, other->box_.min() + engine::Vector3{sx, sy, 0}, other->box_.max() - engine::Vector3{sx, sy, 0}));
  }
  return areas;
}

void TownMarkPlacement::Place(engine::GameObject& mark, const Rules& rules) {
  std::vector<TownMarkPlacement*>& listed = Listed();
  if (std::find(listed.begin(), listed.end(), this) == listed.end()) {
    listed.push_back(this);
    serial_ = ++g_serials;
  }
  mark_ = &mark;
  rules_ = rules;
  frame_ = engine::Time::frameCount();
  engine::Transform& t = mark.transform();
  // The staff spots' bubbles the staff view shows over the town, for a mark that keeps off them.
  std::vector<engine::Rect> spots;
  if (rules.clearOfStaffSpots && VxStoryManager::Exists())
    if (const BubbleViewLogic* layer = VxStoryManager::Instance().Bubble()) spots = layer->HireScreenAreas();
  // The scene events' bubbles stand on their own spots of the town, as the staff spots' do: kept off alike.
  if (rules.clearOfStaffSpots)
    for (const engine::Rect& bubble : SceneEventBubbleLogic::ShownScreenAreas()) spots.push_back(bubble);
  // A place set by anyone else (its owner showing it again, an animation) is its new rest.
  bool stays = false;
  if (!moved_ || t.localPosition() != placed_) rest_ = t.localPosition();
  // While a window (or a story) has the home's buttons put away the mark keeps the place it last had:
  // it would jump back over a hidden icon's place under the window's mask, and out again as it closes.
  // Only the staff spots' bubbles shown over the town then still move it, from where it stands.
  else if (MainUIViewLogic::ButtonsPutAway()) stays = true;
  engine::Camera* cam = TownCamera::Instance().m_camera();
  if (!cam || !t.parent() || engine::Screen::height() <= 0) {
    if (!stays) shown_ = false;
    return;
  }
  // Where its own place stands on the screen, and the zoom: while both are as when it was last placed only
  // a button that came or went (or a mark placed before it) moves it, and it glides there instead of
  // jumping. That holds too across frames it was not placed in (the town hidden under a full-screen view
  // while an icon went): shown again, it sets out from where it stood.
  const engine::Vector3 restWorld = t.parent()->TransformPoint(rest_);
  const engine::Vector3 restOnScreen = cam->WorldToScreenPoint(restWorld);
  const bool still = shown_ && lastFrame_ >= 0 && lastFrame_ < frame_ && lastZoom_ == cam->orthographicSize &&
                     std::fabs(restOnScreen.x - lastRestOnScreen_.x) < 0.01f &&
                     std::fabs(restOnScreen.y - lastRestOnScreen_.y) < 0.01f;
  // And whether the home's buttons came, went or moved since then (put away or back counts).
  std::vector<engine::Rect> buttons = MainUIViewLogic::ButtonScreenAreas();
  const bool away = MainUIViewLogic::ButtonsPutAway();
  const bool buttonsChanged = away != lastAway_ || buttons != lastButtons_;
  lastFrame_ = frame_;
  lastZoom_ = cam->orthographicSize;
  lastRestOnScreen_ = restOnScreen;
  lastAway_ = away;
  lastButtons_ = buttons;
  if (stays && spots.empty()) return;
  shown_ = false;
  if (!stays) t.set_localPosition(rest_);
  const float halfH = cam->orthographicSize;
  const float halfW = halfH * static_cast<float>(engine::Screen::width()) / static_cast<float>(engine::Screen::height());
  const engine::Vector3 eye = cam->transform().position();
  const engine::Vector3 at = t.position();
  engine::Vector3 shift{0, 0, 0};
  engine::Bounds box;
  bool drawn = false;
  if (std::fabs(at.x - eye.x) <= halfW && std::fabs(at.y - eye.y) <= halfH &&
      (rules.spritesOnly ? DrawnBox<engine::SpriteRenderer>(mark, box) : DrawnBox<engine::Renderer>(mark, box))) {
    drawn = true;
    // Design pixels to world units at the view's current zoom (the view is 2 halfH high).
    const float margin = rules.marginPixels * 2 * halfH / static_cast<float>(std::max(1, Orv::Display::DesignHeight));
    if (rules.keepInView && !stays) {
      shift.x = Inside(box.min().x, box.max().x, eye.x - halfW + margin, eye.x + halfW - margin);
      shift.y = Inside(box.min().y, box.max().y, eye.y - halfH + margin, eye.y + halfH - margin);
    }
    // The top bar's lower edge is the ceiling: a mark the camera brings under the bar comes down clear of it.
    float roomTop = std::numeric_limits<float>::max();
    if (const std::optional<engine::Rect> bar = TopUIViewLogic::BarScreenArea()) {
      roomTop = cam->ScreenToWorldPoint({bar->center().x, bar->yMin(), 0}).y - margin;
      if (!stays && box.max().y + shift.y > roomTop) shift.y = roomTop - box.max().y;
    }
    if (!stays) {
      // The marks placed before this one count as buttons here, only kept kMarkGapPixels off.
      std::vector<engine::Rect> areas = std::move(buttons);
      if (rules.playCaptionPixels > rules.marginPixels)
        if (const std::optional<engine::Rect> play = MainUIViewLogic::PlayScreenArea()) {
          // The Play button reaches up by the difference: the margin then keeps the mark that far above it.
          const float up = (rules.playCaptionPixels - rules.marginPixels) * static_cast<float>(engine::Screen::height()) /
                           static_cast<float>(std::max(1, Orv::Display::DesignHeight));
          for (engine::Rect& area : areas)
            if (area == *play) area.height += up;
        }
      const float gap = kMarkGapPixels * 2 * halfH / static_cast<float>(std::max(1, Orv::Display::DesignHeight));
      for (const engine::Rect& other : EarlierMarks(*cam, std::max(0.0f, margin - gap))) areas.push_back(other);
      ClearOf(*cam, areas, box, margin, eye.x - halfW + margin, eye.x + halfW - margin, roomTop, shift);
    }
    const float spotMargin = kStaffSpotMarginPixels * 2 * halfH / static_cast<float>(std::max(1, Orv::Display::DesignHeight));
    if (!spots.empty())
      ClearOf(*cam, spots, box, spotMargin, eye.x - halfW + margin, eye.x + halfW - margin, roomTop, shift);
  }
  if (!stays) {
    // The shift it stands at: where its place on the screen is as last frame and a button came or went,
    // it glides to the shift it needs (and on to a new one while gliding) instead of jumping there.
    // A long frame (the town shown again, a hitch) takes the glide only one short frame's way on.
    const float dt = std::clamp(engine::Time::unscaledDeltaTime(), 0.0f, kGlideLongestStepSeconds);
    if (!still || !drawn || (!gliding_ && !buttonsChanged)) {
      gliding_ = false;
      offset_ = shift;
    } else {
      const float left = engine::Vector3::Distance(shift, offset_);
      if (left > 1e-5f && (!gliding_ || engine::Vector3::Distance(shift, glideTo_) > 1e-5f)) {
        // A new end: reached kGlideSeconds from now, at an even pace (no slower than the glide it
        // takes over, so a mark following one that glides keeps up with it).
        glideSpeed_ = std::max(gliding_ ? glideSpeed_ : 0.0f, left / kGlideSeconds);
        gliding_ = true;
        glideTo_ = shift;
      }
      if (gliding_) {
        const float step = glideSpeed_ * dt;
        if (step >= left) {
          offset_ = shift;
          gliding_ = false;
        } else {
          offset_ = offset_ + (shift - offset_) * (step / left);
        }
      }
    }
    shift = offset_;
  } else {
    offset_ = at + shift - restWorld;
    gliding_ = false;
  }
  if (shift.x != 0 || shift.y != 0) t.set_position(at + shift);
  placed_ = t.localPosition();
  moved_ = true;
  if (drawn) {
    box_ = engine::Bounds(box.center + engine::Vector3{shift.x, shift.y, 0}, box.size());
    shown_ = true;
  }
}

void TownMarkPlacement::ClearOf(const engine::Camera& cam, const std::vector<engine::Rect>& areas, const engine::Bounds& box,
                                float margin, float roomLeft, float roomRight, float roomTop, engine::Vector3& shift) {
  // The buttons as world boxes (x0, y0, x1, y1).
  std::vector<std::array<float, 4>> buttons;
  for (const engine::Rect& area : areas) {
    const engine::Vector3 lo = cam.ScreenToWorldPoint({area.xMin(), area.yMin(), 0});
    const engine::Vector3 hi = cam.ScreenToWorldPoint({area.xMax(), area.yMax(), 0});
    buttons.push_back({lo.x, lo.y, hi.x, hi.y});
  }
  const engine::Vector3 size = box.size();
  float x0 = box.min().x + shift.x, y0 = box.min().y + shift.y;
  // Closer to a button than the margin counts as meeting it (a label just beside a button reads as stuck
  // to it); the small give keeps a mark set exactly at the margin from meeting by rounding.
  const float near = std::max(0.0f, margin * 0.99f);
  const auto meets = [&](const std::array<float, 4>& b, float x, float y) {
    return x < b[2] + near && b[0] - near < x + size.x && y < b[3] + near && b[1] - near < y + size.y;
  };
  const auto meetsAny = [&](float x, float y) {
    return std::any_of(buttons.begin(), buttons.end(), [&](const auto& b) { return meets(b, x, y); });
  };
  // A button met is left upward, or sideways where that is shorter and lands clear of every button (a
  // mark between two buttons of a row goes up); a few rounds settle a mark that meets several. Where up
  // would take it under the top bar and no side is free, it goes down below the button instead, and from
  // then on down past each button it still meets without a free side (a column of icons under the bar:
  // up again would only take it back onto the icon it left).
  bool goingDown = false;
  for (int round = 0; round < 8 && meetsAny(x0, y0); ++round) {
    for (const std::array<float, 4>& b : buttons) {
      if (!meets(b, x0, y0)) continue;
      float up = b[3] + margin - y0;
      const bool upFits = y0 + up + size.y <= roomTop;
      float side = 0;
      for (const float s : {b[0] - margin - (x0 + size.x), b[2] + margin - x0}) {
        if (x0 + s < roomLeft || x0 + size.x + s > roomRight || meetsAny(x0 + s, y0)) continue;
        if (side == 0 || std::fabs(s) < std::fabs(side)) side = s;
      }
      if ((!upFits || goingDown) && side == 0) {
        up = b[1] - margin - (y0 + size.y);
        goingDown = true;
      }
      if (side == 0 || (!goingDown && upFits && up <= std::fabs(side))) {
        y0 += up;
        shift.y += up;
      } else {
        x0 += side;
        shift.x += side;
      }
    }
  }
}
