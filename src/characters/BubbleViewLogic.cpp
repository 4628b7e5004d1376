#include "characters/BubbleViewLogic.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "boot/LoadingMainViewLogic.h"

#include "characters/BubbleEmojiItemLogic.h"
#include "characters/BubbleItemLogic.h"
#include "core/GameConst.h"
#include "engine/app/Application.h"
#include "engine/base/Log.h"
#include "engine/base/Time.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Selectable.h"
#include "home/TopUIViewLogic.h"
#include "restaurant/BubbleHireItemLogic.h"
#include "sceneevents/SceneEventBubbleLogic.h"
#include "skins/BubbleDressupItemLogic.h"
#include "ui/ViewManager.h"

void BubbleViewLogic::OnEnter() {
  engine::Handle<engine::GameObject>* holders[] = {&poolGo, &EmojiParent, &TextParent, &HireParent, &DressupParent};
  for (size_t i = 0; i < std::size(holders); ++i) {
    engine::Handle<engine::GameObject>& holder = *holders[i];
    if (!holder.Get()) holder = &engine::GameObject::Create(kHolders[i], &gameObject().transform());
    holder->transform().SetSiblingIndex(static_cast<int>(i));
  }
  poolGo->SetActive(false);
  if (tailsHook_.empty()) {
    tailsHook_ = "BubbleViewLogic.Tails." + std::to_string(reinterpret_cast<uintptr_t>(this));
    const engine::Handle<BubbleViewLogic> self(this);
    engine::Application::Get().AddHook(engine::FrameSlot::UiLayout, tailsHook_, [self](float) {
      BubbleViewLogic* view = self.Get();
      if (!view || view->placedFrame_ != engine::Time::frameCount()) return;
      for (const auto& [go, dx] : view->slid_)
        if (engine::GameObject* bubble = go.Get(); bubble && bubble->activeInHierarchy())
          view->SlideTail(bubble->transform(), dx);
    });
  }
}

void BubbleViewLogic::OnDestroy() {
  if (!tailsHook_.empty()) engine::Application::Get().RemoveHook(tailsHook_);
  tailsHook_.clear();
  Orv::BaseViewLogic::OnDestroy();
}

namespace {
// The title of a later start opens over a town that already holds its figures and their bubbles.
bool TitleIsOpen() {
  if (!Orv::ViewManager::Exists()) return false;
  for (const auto& h : Orv::ViewManager::Instance().GetViewLogicList())
    if (const Orv::BaseViewLogic* v = h.Get(); v && dynamic_cast<const LoadingMainViewLogic*>(v) &&
                                          v->gameObject().activeInHierarchy())
      return true;
  return false;
}
}  // namespace

void BubbleViewLogic::Update() {
  // The bubbles wait out of sight while the challenge map or the title covers the town.
  const bool hide = GameConst::GAME_SCENE == GameSceneType::ChallengeScene || TitleIsOpen();
  if (hide == hiddenUnderAView_) return;
  hiddenUnderAView_ = hide;
  engine::CanvasGroup& group = engine::CanvasGroup::GetOrAdd(gameObject());
  group.alpha = hide ? 0.0f : 1.0f;
  group.blocksRaycasts = !hide;
}

namespace {

engine::Rect Moved(const engine::Rect& r, engine::Vector2 by) { return {r.x + by.x, r.y + by.y, r.width, r.height}; }

// Faces that only touch (a bubble stacked right over another, give or take the float sums) do not overlap.
bool Overlap(const engine::Rect& a, const engine::Rect& b) {
  constexpr float kTouch = 0.01f;
  return a.xMin() < b.xMax() - kTouch && b.xMin() < a.xMax() - kTouch && a.yMin() < b.yMax() - kTouch &&
         b.yMin() < a.yMax() - kTouch;
}

// The first face placed before that the face overlaps (with the gap between bubbles), or none.
const engine::Rect* Covered(const engine::Rect& face, const std::vector<engine::Rect>& placed, float gap) {
  const engine::Rect wide{face.x - gap, face.y - gap, face.width + 2 * gap, face.height + 2 * gap};
  for (const engine::Rect& other : placed)
    if (Overlap(wide, other)) return &other;
  return nullptr;
}

// The shift that keeps [lo, hi] inside [roomLo, roomHi]; a span wider than the room is centred in it.
float Inside(float lo, float hi, float roomLo, float roomHi) {
  if (hi - lo >= roomHi - roomLo) return (roomLo + roomHi) / 2 - (lo + hi) / 2;
  if (hi > roomHi) return roomHi - hi;
  if (lo < roomLo) return roomLo - lo;
  return 0;
}

// Whether `a` is drawn after `b`: later in the walk of their common tree, each parent before its
// children and children in their order.
bool DrawnAfter(const engine::Transform& a, const engine::Transform& b) {
  std::vector<const engine::Transform*> upA, upB;
  for (const engine::Transform* t = &a; t; t = t->parent()) upA.push_back(t);
  for (const engine::Transform* t = &b; t; t = t->parent()) upB.push_back(t);
  if (upA.back() != upB.back()) return false;
  size_t i = upA.size(), j = upB.size();
  while (i > 0 && j > 0 && upA[i - 1] == upB[j - 1]) --i, --j;
  if (i == 0) return false;  // a holds b
  if (j == 0) return true;   // b holds a
  return upA[i - 1]->GetSiblingIndex() > upB[j - 1]->GetSiblingIndex();
}

}  // namespace

std::vector<engine::Rect> BubbleViewLogic::ButtonsOver(const engine::Transform& holder) const {
  std::vector<engine::Rect> out;
  const engine::RectTransform* room = holder.gameObject().rectTransform();
  if (!room) return out;
  const float screenArea = room->rect().width * room->rect().height;
  const auto extent = [&](const engine::RectTransform& r) {
    engine::Vector3 corners[4];
    r.GetWorldCorners(corners);
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    for (int k = 0; k < 4; ++k) {
      const engine::Vector3 p = holder.InverseTransformPoint(corners[k]);
      x0 = k ? std::min(x0, p.x) : p.x;
      x1 = k ? std::max(x1, p.x) : p.x;
      y0 = k ? std::min(y0, p.y) : p.y;
      y1 = k ? std::max(y1, p.y) : p.y;
    }
    return engine::Rect{x0, y0, x1 - x0, y1 - y0};
  };
  // Whether a drawn mask over most of the screen stands before `t` among its siblings: `t` is part of a
  // window over the town whose mask covers the bubbles too.
  std::map<const engine::Transform*, bool> masked;
  const auto behindAMask = [&](const engine::Transform& button) {
    for (const engine::Transform* t = &button; t && t->parent(); t = t->parent()) {
      const engine::Transform& parent = *t->parent();
      if (&parent == transform().parent()) break;  // the bubbles' own layer: the views themselves
      auto [it, fresh] = masked.try_emplace(t, false);
      if (fresh)
        for (size_t i = 0; i < parent.childCount() && parent.GetChild(i) != t; ++i) {
          const engine::GameObject& sibling = parent.GetChild(i)->gameObject();
          const auto* g = sibling.GetComponent<engine::Graphic>();
          const engine::RectTransform* r = sibling.rectTransform();
          if (g && r && sibling.activeInHierarchy() && g->enabled() && g->color.a >= 0.3f &&
              extent(*r).width * extent(*r).height > kBackdropShare * screenArea)
            it->second = true;
        }
      if (it->second) return true;
    }
    return false;
  };
  for (engine::Selectable* s : engine::Selectable::allSelectables()) {
    if (!s || !s->IsActive() || !s->IsInteractable()) continue;
    const engine::RectTransform* r = s->gameObject().rectTransform();
    if (!r || s->transform().IsChildOf(transform()) || !DrawnAfter(s->transform(), transform())) continue;
    const engine::Rect e = extent(*r);
    // A pop-up's backdrop covers the screen: it hides the town, bubbles and all, while it is open. The
    // buttons of a window with a mask are not ones to keep off either: the bubbles lie under that mask,
    // where they stay by their speakers (a bubble dodging a pop-up's buttons ended up in the band by the
    // top bar's pills, the only room left over the town, and read as drawn there over the mask).
    if (e.width * e.height > kBackdropShare * screenArea || behindAMask(s->transform())) continue;
    if (e.width > 0 && e.height > 0)
      out.push_back({e.x - kButtonGap, e.y - kButtonGap, e.width + 2 * kButtonGap, e.height + 2 * kButtonGap});
  }
  // The top bar's items are kept off whether they take taps or not: a pill that takes none (the gems'
  // in the staff view, the stars') still hides a bubble drawn under it.
  for (const engine::RectTransform* r : TopUIViewLogic::ShownItems()) {
    if (r->transform().IsChildOf(transform()) || !DrawnAfter(r->transform(), transform()) || behindAMask(r->transform())) continue;
    const engine::Rect e = extent(*r);
    if (e.width > 0 && e.height > 0 && e.width * e.height <= kBackdropShare * screenArea)
      out.push_back({e.x - kButtonGap, e.y - kButtonGap, e.width + 2 * kButtonGap, e.height + 2 * kButtonGap});
  }
  return out;
}

std::vector<engine::Rect> BubbleViewLogic::HireFacesIn(const engine::Transform& holder) const {
  std::vector<engine::Rect> out;
  engine::GameObject* hires = HireParent.Get();
  if (!hires || !hires->activeInHierarchy() || &hires->transform() == &holder) return out;
  engine::Transform& from = hires->transform();
  for (size_t i = 0; i < from.childCount(); ++i) {
    engine::Transform* bubble = from.GetChild(i);
    if (!bubble->gameObject().activeSelf()) continue;
    const engine::Rect face = Moved(FaceExtent(*bubble), {bubble->localPosition().x, bubble->localPosition().y});
    if (face.width <= 0 || face.height <= 0) continue;
    const engine::Vector3 lo = holder.InverseTransformPoint(from.TransformPoint({face.xMin(), face.yMin(), 0}));
    const engine::Vector3 hi = holder.InverseTransformPoint(from.TransformPoint({face.xMax(), face.yMax(), 0}));
    out.push_back({std::min(lo.x, hi.x), std::min(lo.y, hi.y), std::abs(hi.x - lo.x), std::abs(hi.y - lo.y)});
  }
  return out;
}

namespace {
// The bubbles under `parent` now in sight, each as the screen area it draws on at full size.
void AddShownAreas(engine::GameObject* parent, std::vector<engine::Rect>& out) {
  if (!parent || !parent->activeInHierarchy()) return;
  engine::Transform& from = parent->transform();
  for (size_t i = 0; i < from.childCount(); ++i) {
    engine::Transform* bubble = from.GetChild(i);
    if (!bubble->gameObject().activeInHierarchy() || BubbleViewLogic::Waits(*bubble)) continue;
    if (const std::optional<engine::Rect> area = BubbleViewLogic::FullSizeScreenArea(*bubble)) out.push_back(*area);
  }
}
}  // namespace

std::vector<engine::Rect> BubbleViewLogic::HireScreenAreas() const {
  std::vector<engine::Rect> out;
  AddShownAreas(HireParent.Get(), out);
  return out;
}

std::vector<engine::Rect> BubbleViewLogic::ShownScreenAreas() const {
  std::vector<engine::Rect> out;
  if (hiddenUnderAView_) return out;
  for (const engine::Handle<engine::GameObject>* parent : {&EmojiParent, &TextParent, &HireParent, &DressupParent})
    AddShownAreas(parent->Get(), out);
  return out;
}

std::optional<engine::Rect> BubbleViewLogic::FullSizeScreenArea(engine::Transform& bubble) {
  const engine::Canvas* canvas = engine::Canvas::Of(bubble.gameObject());
  const engine::Camera* cam = canvas ? canvas->rootCanvas()->eventCamera() : nullptr;
  // Everything it draws, at full size (its show motion grows it from nothing): a frame's top may reach
  // past its face's parts.
  const engine::Vector3 scale = bubble.localScale();
  bubble.set_localScale({1, 1, 1});
  float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
  for (engine::Graphic* g : bubble.gameObject().GetComponentsInChildren<engine::Graphic>()) {
    const engine::RectTransform* r = g->gameObject().rectTransform();
    if (!r || !g->enabled()) continue;
    engine::Vector3 corners[4];
    r->GetWorldCorners(corners);
    for (const engine::Vector3& w : corners) {
      const engine::Vector2 p = engine::RectTransformUtility::WorldToScreenPoint(cam, w);
      x0 = std::min(x0, p.x), x1 = std::max(x1, p.x), y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
    }
  }
  bubble.set_localScale(scale);
  if (x1 > x0 && y1 > y0) return engine::Rect{x0, y0, x1 - x0, y1 - y0};
  return std::nullopt;
}

engine::Rect BubbleViewLogic::FaceExtent(engine::Transform& bubble) {
  const engine::Transform* holder = bubble.parent();
  if (!holder) return {};
  // Measured as the bubble stands when fully shown: its point at the holder's origin, at scale 1.
  const engine::Vector3 pos = bubble.localPosition(), scale = bubble.localScale();
  bubble.set_localPosition({0, 0, 0});
  bubble.set_localScale({1, 1, 1});
  float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  bool any = false;
  for (size_t i = 0; i < bubble.childCount(); ++i) {
    engine::Transform* part = bubble.GetChild(i);
    const engine::RectTransform* r = part->gameObject().rectTransform();
    if (!r || !part->gameObject().activeSelf()) continue;
    engine::Vector3 corners[4];
    r->GetWorldCorners(corners);
    for (const engine::Vector3& w : corners) {
      const engine::Vector3 p = holder->InverseTransformPoint(w);
      if (!any) {
        x0 = x1 = p.x;
        y0 = y1 = p.y;
        any = true;
      }
      x0 = std::min(x0, p.x);
      x1 = std::max(x1, p.x);
      y0 = std::min(y0, p.y);
      y1 = std::max(y1, p.y);
    }
  }
  bubble.set_localScale(scale);
  bubble.set_localPosition(pos);
  return {x0, y0, x1 - x0, y1 - y0};
}

engine::Rect BubbleViewLogic::WindowIn(const engine::Transform& holder) {
  const engine::RectTransform* room = holder.gameObject().rectTransform();
  const engine::Rect own = room ? room->rect() : engine::Rect{};
  const engine::Canvas* canvas = holder.gameObject().GetComponentInParent<engine::Canvas>();
  if (canvas) canvas = canvas->rootCanvas();
  const engine::RectTransform* window = canvas ? canvas->gameObject().rectTransform() : nullptr;
  if (!window) return own;
  engine::Vector3 corners[4];
  window->GetWorldCorners(corners);
  const engine::Vector3 lo = holder.InverseTransformPoint(corners[0]), hi = holder.InverseTransformPoint(corners[2]);
  const engine::Rect r{std::min(lo.x, hi.x), std::min(lo.y, hi.y), std::abs(hi.x - lo.x), std::abs(hi.y - lo.y)};
  return r.width > 0 && r.height > 0 ? r : own;
}

void BubbleViewLogic::BeginFrame(const engine::Transform& holder) {
  const int64_t frame = engine::Time::frameCount();
  if (frame == placedFrame_) return;
  // The buttons drawn over the town (the home screen's icons, the top bar's) are placed first: no
  // bubble hides under one of them, where the button would take the bubble's tap.
  placedFrame_ = frame;
  slid_.clear();
  placed_ = ButtonsOver(holder);
  hireFaces_ = HireFacesIn(holder);
}

void BubbleViewLogic::Stand(engine::Transform& bubble, engine::Vector3 at) {
  SetWaiting(bubble, false);
  SlideTail(bubble, 0);
  const engine::Transform* holder = bubble.parent();
  const engine::RectTransform* room = holder ? holder->gameObject().rectTransform() : nullptr;
  if (!room || room->rect().width <= 0 || room->rect().height <= 0) return;
  BeginFrame(*holder);
  const engine::Rect face = FaceExtent(bubble);
  if (face.width > 0 && face.height > 0) placed_.push_back(Moved(face, {at.x, at.y}));
}

engine::Vector3 BubbleViewLogic::Place(engine::Transform& bubble, engine::Vector3 at, bool holdsASpot,
                                       const std::vector<engine::Rect>& keepOff) {
  const engine::Transform* holder = bubble.parent();
  const engine::RectTransform* room = holder ? holder->gameObject().rectTransform() : nullptr;
  if (!room || room->rect().width <= 0 || room->rect().height <= 0) return at;
  BeginFrame(*holder);
  // The window, not the layer's own rect: the layer stands over the banner strip at the window's foot,
  // and a bubble left in that strip would be cut in half by the window's edge.
  const engine::Rect screen = WindowIn(*holder);
  const engine::Rect face = FaceExtent(bubble);
  if (face.width <= 0 || face.height <= 0) return at;
  // The show and hide motions swell the face about its point past full size: the window's edges hold it
  // at that size too, or it pokes past them while it pops up and goes.
  const engine::Rect peak{face.x * kShowPeak, face.y * kShowPeak, face.width * kShowPeak, face.height * kShowPeak};
  // The staff spots' bubbles stand at their spots (placed when the staff view opens or changes and when the
  // town moves under them) and are drawn over the figures' bubbles: a figure's bubble keeps off them as off
  // a bubble placed before it. They are looked at for this bubble only; what this frame keeps is the
  // bubbles placed.
  const size_t ownPlaced = placed_.size();
  if (!HireParent.Get() || holder != &HireParent->transform())
    placed_.insert(placed_.end(), hireFaces_.begin(), hireFaces_.end());
  for (const engine::Rect& r : keepOff)
    placed_.push_back({r.x - kButtonGap, r.y - kButtonGap, r.width + 2 * kButtonGap, r.height + 2 * kButtonGap});
  if (!screen.Contains({at.x, at.y})) {
    // Its speaker is past an edge: the bubble goes wholly past that edge with it, not half in sight.
    const engine::Rect r = Moved(peak, {at.x, at.y});
    engine::Vector2 out{at.x, at.y};
    if (Overlap(r, screen)) {
      float dx = 0, dy = 0;
      if (at.x > screen.xMax()) dx = screen.xMax() - r.xMin();
      if (at.x < screen.xMin()) dx = screen.xMin() - r.xMax();
      if (at.y > screen.yMax()) dy = screen.yMax() - r.yMin();
      if (at.y < screen.yMin()) dy = screen.yMin() - r.yMax();
      if (dx != 0 && (dy == 0 || std::abs(dx) <= std::abs(dy)))
        out.x += dx;
      else
        out.y += dy;
    }
    placed_.resize(ownPlaced);
    placed_.push_back(Moved(face, out));
    SetWaiting(bubble, false);
    SlideTail(bubble, 0);
    return {out.x, out.y, at.z};
  }
  const float left = screen.xMin() + kScreenMargin, right = screen.xMax() - kScreenMargin;
  const float bottom = screen.yMin() + kScreenMargin, top = screen.yMax() - kScreenMargin;
  // The bubble's tail stays at its speaker: the face may only slide sideways over it, as far as keeps the
  // speaker under the face (kTailInset in from either side), with the tail drawn back over the speaker.
  // Where no such place is inside the screen and clear of the bubbles placed before and the buttons
  // drawn over the town, the bubble waits out of sight over its speaker until there is room again: a
  // bubble moved away to make room read as said by nobody, or by whatever stood under it.
  float reachLo = kTailInset - face.xMax(), reachHi = -face.xMin() - kTailInset;
  if (reachLo > reachHi) reachLo = reachHi = 0;
  if (holdsASpot) {
    reachLo = -screen.width;
    reachHi = screen.width;
  }
  auto fits = [&](float dx) {
    const engine::Rect r = Moved(face, {at.x + dx, at.y}), swollen = Moved(peak, {at.x + dx, at.y});
    return r.xMin() >= left - 0.01f && r.xMax() <= right + 0.01f && r.yMin() >= bottom - 0.01f && r.yMax() <= top + 0.01f &&
           swollen.xMin() >= screen.xMin() - 0.01f && swollen.xMax() <= screen.xMax() + 0.01f &&
           swollen.yMin() >= screen.yMin() - 0.01f && swollen.yMax() <= screen.yMax() + 0.01f && !Covered(r, placed_, kBubbleGap);
  };
  const float inside = Inside(face.xMin() + at.x, face.xMax() + at.x, left, right);
  const float insideSwollen = Inside(peak.xMin() + at.x, peak.xMax() + at.x, screen.xMin(), screen.xMax());
  std::vector<float> slides{0, inside, insideSwollen};
  for (const engine::Rect& other : placed_) {
    slides.push_back(other.xMin() - kBubbleGap - face.xMax() - at.x);
    slides.push_back(other.xMax() + kBubbleGap - face.xMin() - at.x);
  }
  bool found = false;
  float chosen = 0;
  for (const float dx : slides)
    if (dx >= reachLo - 0.01f && dx <= reachHi + 0.01f && (!found || std::abs(dx) < std::abs(chosen)) && fits(dx)) {
      found = true;
      chosen = std::clamp(dx, reachLo, reachHi);
    }
  placed_.resize(ownPlaced);
  SetWaiting(bubble, !found);
  SlideTail(bubble, found ? chosen : 0);
  if (found && chosen != 0) slid_.emplace_back(engine::Handle<engine::GameObject>(&bubble.gameObject()), chosen);
  if (!found) return at;
  placed_.push_back(Moved(face, {at.x + chosen, at.y}));
  return {at.x + chosen, at.y, at.z};
}

namespace {
// The bubble's tail: the part named "Tail" under its face, when it has one.
engine::Transform* TailOf(engine::Transform& bubble) {
  for (size_t i = 0; i < bubble.childCount(); ++i)
    if (engine::Transform* tail = bubble.GetChild(i)->Find("Tail")) return tail;
  return nullptr;
}
}  // namespace

void BubbleViewLogic::SlideTail(engine::Transform& bubble, float dx) {
  engine::Transform* tail = TailOf(bubble);
  engine::RectTransform* rect = tail ? tail->gameObject().rectTransform() : nullptr;
  engine::Transform* holder = bubble.parent();
  if (!rect || !holder || !tail->parent()) return;
  const auto [it, fresh] = tailRest_.try_emplace(tail, rect->anchoredPosition());
  // The show and hide motions scale the bubble about its own point, dx from the speaker: the tail is drawn
  // back by dx at the bubble's present size, so it stays at the speaker while the face grows or shrinks.
  const engine::Vector3 scale = bubble.localScale();
  constexpr float kHardlyShown = 0.05f;
  const float at = std::abs(scale.x) > kHardlyShown ? scale.x : 1.0f;
  bubble.set_localScale({1, 1, 1});
  const engine::Vector3 back = tail->parent()->InverseTransformVector(holder->TransformVector({-dx / at, 0, 0}));
  bubble.set_localScale(scale);
  const engine::Vector2 to{it->second.x + back.x, it->second.y + back.y};
  if (rect->anchoredPosition() != to) rect->set_anchoredPosition(to);
}

void BubbleViewLogic::SetWaiting(engine::Transform& bubble, bool waiting) {
  engine::CanvasGroup* group = bubble.gameObject().GetComponent<engine::CanvasGroup>();
  if (!group && !waiting) return;
  if (!group) group = &bubble.gameObject().AddComponent<engine::CanvasGroup>();
  group->alpha = waiting ? 0.0f : 1.0f;
  group->blocksRaycasts = group->interactable = !waiting;
}

bool BubbleViewLogic::Waits(const engine::Transform& bubble) {
  const engine::CanvasGroup* group = bubble.gameObject().GetComponent<engine::CanvasGroup>();
  return group && group->alpha == 0 && !group->blocksRaycasts;
}

void BubbleViewLogic::OnExit() {
  for (engine::Handle<engine::GameObject>* holder : {&poolGo, &EmojiParent, &TextParent})
    if (engine::GameObject* go = holder->Get()) engine::Destroy(go);
  BubbleItemPool.clear();
  EmojiImagePool.clear();
  BubbleAIItemPool.clear();
  SceneBubblePool.clear();
  BubbleDressupPool.clear();
  tailRest_.clear();
}

template <class T>
T* BubbleViewLogic::Take(std::vector<engine::Handle<T>>& pool, engine::GameObject* holder,
                         std::shared_ptr<Orv::ViewData> data) {
  if (!holder) return nullptr;
  // A bubble destroyed behind the pool's back (its holder closed) is skipped, not handed out.
  while (!pool.empty()) {
    T* bubble = pool.back().Get();
    pool.pop_back();
    if (!bubble) continue;
    engine::Transform& t = bubble->transform();
    t.set_localPosition({0, 0, 0});
    t.set_localRotation(engine::Quaternion::identity());
    t.set_localScale({1, 1, 1});
    t.SetParent(&holder->transform(), false);
    SetWaiting(t, false);
    SlideTail(t, 0);
    bubble->gameObject().SetActive(true);
    return bubble;
  }
  engine::GameObject* made = Orv::ViewManager::Instance().ShowItem<T>(std::move(data), holder, this);
  T* bubble = made ? made->GetComponent<T>() : nullptr;
  if (!bubble) engine::Debug::LogError("BubbleViewLogic: no bubble from the layout of " + std::string(T::GetPrefabPath()->filePath));
  return bubble;
}

template <class T>
void BubbleViewLogic::Park(std::vector<engine::Handle<T>>& pool, T* bubble) {
  if (!bubble) return;
  const engine::Handle<T> handle(bubble);
  if (std::find(pool.begin(), pool.end(), handle) != pool.end()) return;
  bubble->gameObject().SetActive(false);
  if (engine::GameObject* pool_ = poolGo.Get()) bubble->transform().SetParent(&pool_->transform(), true);
  bubble->transform().set_localScale({0, 0, 1});
  pool.push_back(handle);
}

BubbleItemLogic* BubbleViewLogic::CreateBubble() { return Take(BubbleItemPool, TextParent.Get(), nullptr); }
BubbleAIItemLogic* BubbleViewLogic::CreateAIBubble() { return Take(BubbleAIItemPool, TextParent.Get(), nullptr); }
BubbleEmojiItemLogic* BubbleViewLogic::CreateEmojiBubble() { return Take(EmojiImagePool, EmojiParent.Get(), nullptr); }
SceneEventBubbleLogic* BubbleViewLogic::CreateSceneBubble() { return Take(SceneBubblePool, EmojiParent.Get(), nullptr); }
BubbleHireItemLogic* BubbleViewLogic::CreateHireBubble() { return Take(BubbleHirePool, HireParent.Get(), nullptr); }

BubbleDressupItemLogic* BubbleViewLogic::CreateDressupBubble(const BubbleDressupItemData& data) {
  const bool reused = !BubbleDressupPool.empty();
  BubbleDressupItemLogic* bubble =
      Take(BubbleDressupPool, DressupParent.Get(), std::make_shared<BubbleDressupItemData>(data));
  if (bubble && reused) bubble->SetData(data);
  return bubble;
}

void BubbleViewLogic::CollectBubble(BubbleItemLogic* bubble) { Park(BubbleItemPool, bubble); }
void BubbleViewLogic::CollectAIBubble(BubbleAIItemLogic* bubble) { Park(BubbleAIItemPool, bubble); }

void BubbleViewLogic::CollectEmojiBubble(BubbleEmojiItemLogic* bubble) {
  if (!bubble) return;
  bubble->BubbleReset();
  Park(EmojiImagePool, bubble);
}

void BubbleViewLogic::CollectSceneBubble(SceneEventBubbleLogic* bubble) { Park(SceneBubblePool, bubble); }

void BubbleViewLogic::CollectHireBubble(BubbleHireItemLogic* bubble, bool isAni) {
  if (!bubble) return;
  if (!isAni) {
    Park(BubbleHirePool, bubble);
    return;
  }
  const engine::Handle<BubbleHireItemLogic> handle(bubble);
  bubble->ExitAnimation(engine::Action::Owned(this, "BubbleViewLogic.ParkHire", [this, handle] {
    Park(BubbleHirePool, handle.Get());
  }));
}

void BubbleViewLogic::CollectDressupBubble(BubbleDressupItemLogic* bubble) { Park(BubbleDressupPool, bubble); }
