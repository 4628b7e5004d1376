#include "e2e/ScreenChecks.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <set>

#include "engine/anim/skeletal/SkeletonAnimation.h"
#include "engine/anim/skeletal/SkeletonGraphic.h"
#include "engine/app/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/LayerMask.h"
#include "engine/render/SdlRenderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/render/Texture2D.h"
#include "engine/store/Files.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/RichText.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "player/LanguageModel.h"
#include "ui/BaseViewLogic.h"

namespace yelvo::test {
namespace {

// How far a button may reach past the screen's edge, and how much two may share, in pixels.
constexpr float kEdge = 2.0f;
constexpr float kOverlap = 1.0f;
// Two buttons side by side closer than this read as one.
constexpr float kGap = 4.0f;
// A bare box: an opaque plain coloured rectangle at least this wide and high with nothing drawn on it
// (see-through ones are glows and shades).
constexpr float kBareBox = 40.0f;

struct ScreenRect {
  float xMin = 0, yMin = 0, xMax = 0, yMax = 0;
  float Width() const { return xMax - xMin; }
  float Height() const { return yMax - yMin; }
  float Area() const { return std::max(0.0f, Width()) * std::max(0.0f, Height()); }
};

ScreenRect Intersect(const ScreenRect& a, const ScreenRect& b) {
  return {std::max(a.xMin, b.xMin), std::max(a.yMin, b.yMin), std::min(a.xMax, b.xMax), std::min(a.yMax, b.yMax)};
}

ScreenRect ScreenArea() {
  return {0, 0, static_cast<float>(engine::Screen::width()), static_cast<float>(engine::Screen::height())};
}

// The object's path from its scene root, without the copies' "(Clone)".
std::string PathOf(const engine::GameObject& go) {
  const auto bare = [](std::string name) {
    const auto at = name.find("(Clone)");
    if (at != std::string::npos) name.erase(at, 7);
    return name;
  };
  std::string path = bare(go.name());
  for (const engine::GameObject* p = go.parent(); p; p = p->parent()) path = bare(p->name()) + "/" + path;
  return path;
}

// The rectangle's four corners on screen, through its canvas's camera.
ScreenRect OnScreen(const engine::RectTransform& rt) {
  engine::Canvas* canvas = engine::Canvas::Of(rt.gameObject());
  const engine::Camera* cam = canvas ? canvas->rootCanvas()->eventCamera() : nullptr;
  engine::Vector3 corners[4];
  rt.GetWorldCorners(corners);
  ScreenRect r{1e9f, 1e9f, -1e9f, -1e9f};
  for (const engine::Vector3& c : corners) {
    const engine::Vector2 s = engine::RectTransformUtility::WorldToScreenPoint(cam, c);
    r.xMin = std::min(r.xMin, s.x);
    r.yMin = std::min(r.yMin, s.y);
    r.xMax = std::max(r.xMax, s.x);
    r.yMax = std::max(r.yMax, s.y);
  }
  return r;
}

std::string Describe(const ScreenRect& r) {
  char buf[96];
  std::snprintf(buf, sizeof buf, "(%.0f,%.0f)-(%.0f,%.0f)", r.xMin, r.yMin, r.xMax, r.yMax);
  return buf;
}

// The part of the graphic a player can see: on screen, inside every mask above it.
ScreenRect VisiblePart(const engine::Graphic& g) {
  const auto* rt = g.gameObject().GetComponent<engine::RectTransform>();
  if (!rt) return {};
  ScreenRect r = Intersect(OnScreen(*rt), ScreenArea());
  std::vector<const engine::RectTransform*> clippers;
  g.GetClippers(clippers);
  for (const engine::RectTransform* c : clippers) r = Intersect(r, OnScreen(*c));
  return r;
}

// Every graphic the canvases draw now that a player can see: active, enabled, not faded out and not
// clipped away.
std::vector<engine::Graphic*> DrawnGraphics() {
  std::vector<engine::Graphic*> out;
  for (engine::Canvas* root : engine::Canvas::SortingRoots()) {
    std::vector<engine::Graphic*> graphics;
    root->GetGraphicsInDrawOrder(graphics);
    for (engine::Graphic* g : graphics) {
      if (!g || !g->isActiveAndEnabled()) continue;
      if (g->color.a * g->MeshTint().a < 0.02f) continue;
      if (VisiblePart(*g).Area() < 1.0f) continue;
      out.push_back(g);
    }
  }
  return out;
}

std::string Trimmed(const std::string& s) {
  std::string t = engine::RichText::StripTags(s);
  const auto notSpace = [](unsigned char c) { return !std::isspace(c); };
  t.erase(t.begin(), std::find_if(t.begin(), t.end(), notSpace));
  t.erase(std::find_if(t.rbegin(), t.rend(), notSpace).base(), t.end());
  return t;
}

std::string Lower(std::string s) {
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

// The outermost view the object belongs to: a pop-up's buttons cover the screen under it by design.
const Orv::BaseViewLogic* ViewOf(const engine::GameObject& go) {
  const Orv::BaseViewLogic* view = nullptr;
  for (const engine::GameObject* p = &go; p; p = p->parent())
    if (const auto* v = p->GetComponent<Orv::BaseViewLogic>()) view = v;
  return view;
}

// Whether the renderer finds a picture for the sprite (a file, or a picture of the data pack).
bool HasPicture(const engine::Sprite& sprite) {
  const engine::SpriteInfo* info = sprite.info();
  if (!info || info->texture.empty()) return false;
  const std::string& t = info->texture;
  if ((t.ends_with(".png") || t.ends_with(".jpg")) && engine::Files::Exists(t)) return true;
  return engine::Texture2D::Exists(t);
}

// How far a text's letters may reach past a mask before they read as cut, in pixels (anti-aliased edges).
constexpr float kCutSlack = 2.0f;

// The laid-out letters' box on screen: the text's runs, through its canvas's camera.
ScreenRect InkOnScreen(const engine::Text& text) {
  const engine::TextLayout& layout = text.GetLayout();
  if (layout.runs.empty()) return {};
  float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
  for (const engine::TextRun& run : layout.runs) {
    if (run.text.empty()) continue;
    x0 = std::min(x0, run.rect.x), y0 = std::min(y0, run.rect.y);
    x1 = std::max(x1, run.rect.x + run.rect.width), y1 = std::max(y1, run.rect.y + run.rect.height);
  }
  if (x0 > x1 || y0 > y1) return {};
  engine::Canvas* canvas = engine::Canvas::Of(text.gameObject());
  const engine::Camera* cam = canvas ? canvas->rootCanvas()->eventCamera() : nullptr;
  ScreenRect r{1e9f, 1e9f, -1e9f, -1e9f};
  for (const engine::Vector3 local : {engine::Vector3{x0, y0, 0}, engine::Vector3{x0, y1, 0}, engine::Vector3{x1, y0, 0},
                                      engine::Vector3{x1, y1, 0}}) {
    const engine::Vector2 s = engine::RectTransformUtility::WorldToScreenPoint(cam, text.transform().TransformPoint(local));
    r.xMin = std::min(r.xMin, s.x), r.yMin = std::min(r.yMin, s.y);
    r.xMax = std::max(r.xMax, s.x), r.yMax = std::max(r.yMax, s.y);
  }
  return r;
}

// A scroll list's window: the mask cuts the rows scrolled past its edges by design.
bool IsScrollWindow(const engine::RectTransform& clip) {
  // The mask on the scroll area itself or on a window inside it that holds the scrolled content.
  for (const engine::GameObject* p = &clip.gameObject(); p; p = p->parent()) {
    const auto* scroll = p->GetComponent<engine::ScrollRect>();
    if (!scroll) continue;
    const engine::RectTransform* content = scroll->content.Get();
    if (scroll->viewport.Get() == &clip || p == &clip.gameObject() || (content && content->IsChildOf(clip))) return true;
  }
  return false;
}

// A word that reads as a text key: ASCII letters and digits joined by underscores, with at least one
// underscore and one letter ("Shop_Off", "Decorationtitle_3"). Shown texts never look like that.
bool LooksLikeTextKey(const std::string& s) {
  if (s.size() < 3 || s.front() == '_' || s.back() == '_') return false;
  bool underscore = false, letter = false;
  for (unsigned char c : s) {
    if (c == '_') underscore = true;
    else if (std::isalpha(c)) letter = true;
    else if (!std::isdigit(c)) return false;
  }
  return underscore && letter;
}

// The nearest button (any selectable) on the object or above it.
engine::Selectable* SelectableOf(engine::GameObject* go) {
  return go ? go->GetComponentInParent<engine::Selectable>() : nullptr;
}

}  // namespace

std::vector<ScreenFinding> ScreenChecks::Run(const engine::SdlRenderer* drawn) {
  std::vector<ScreenFinding> out;
  for (auto part : {EmptyTexts(), TextOverflows(), CutTexts(), BareKeys(), MissingPictures(drawn), ButtonPlacement(),
                    Placeholders()})
    out.insert(out.end(), part.begin(), part.end());
  return out;
}

std::vector<ScreenFinding> ScreenChecks::EmptyTexts() {
  std::vector<ScreenFinding> out;
  for (engine::Graphic* g : DrawnGraphics()) {
    auto* text = dynamic_cast<engine::Text*>(g);
    if (!text || !Trimmed(text->text).empty()) continue;
    out.push_back({"empty text", PathOf(text->gameObject()), "shows nothing at " + Describe(VisiblePart(*text))});
  }
  return out;
}

std::vector<ScreenFinding> ScreenChecks::TextOverflows() {
  std::vector<ScreenFinding> out;
  constexpr float kSlack = 1.0f;
  for (engine::Graphic* g : DrawnGraphics()) {
    auto* text = dynamic_cast<engine::Text*>(g);
    if (!text || Trimmed(text->text).empty()) continue;
    const engine::TextLayout& layout = text->GetLayout();
    const engine::Rect box = text->rectTransform()->rect();
    std::string why;
    if (layout.truncated)
      why = "lines dropped: " + std::to_string(layout.lines.size()) + " of the text fit " + std::to_string(static_cast<int>(box.height)) +
            " px";
    else if (layout.width > box.width + kSlack)
      why = "a line of " + std::to_string(static_cast<int>(layout.width)) + " px in " + std::to_string(static_cast<int>(box.width)) + " px";
    else if (text->verticalOverflow == engine::VerticalWrapMode::Overflow && layout.height > box.height + kSlack)
      why = std::to_string(static_cast<int>(layout.height)) + " px high in " + std::to_string(static_cast<int>(box.height)) + " px";
    if (!why.empty()) out.push_back({"text overflow", PathOf(text->gameObject()), "\"" + Trimmed(text->text) + "\": " + why});
  }
  return out;
}

std::vector<ScreenFinding> ScreenChecks::ButtonPlacement() {
  std::vector<ScreenFinding> out;
  engine::EventSystem* events = engine::EventSystem::current();
  if (!events) return out;
  const ScreenRect screen = ScreenArea();
  struct Reachable {
    engine::Selectable* button;
    ScreenRect rect;
  };
  std::vector<Reachable> reachable;
  for (engine::Selectable* s : engine::Selectable::allSelectables()) {
    if (!s || !s->IsActive() || !s->IsInteractable() || !engine::Canvas::Of(s->gameObject())) continue;
    const auto* rt = s->gameObject().GetComponent<engine::RectTransform>();
    if (!rt) continue;
    const ScreenRect r = OnScreen(*rt);
    if (r.Area() < 1.0f) continue;
    // A backdrop that closes a pop-up covers the screen by design.
    if (Intersect(r, screen).Area() > 0.9f * screen.Area()) continue;
    const engine::Vector2 centre{(r.xMin + r.xMax) / 2, (r.yMin + r.yMax) / 2};
    // A button of a list cell scrolled out of its list's mask shows nowhere: not a button a player meets.
    if (const auto* g = s->gameObject().GetComponent<engine::Graphic>()) {
      const ScreenRect seen = VisiblePart(*g);
      if (centre.x < seen.xMin || centre.x > seen.xMax || centre.y < seen.yMin || centre.y > seen.yMax) continue;
    }
    engine::PointerEventData at(events);
    at.position = centre;
    std::vector<engine::RaycastResult> hits;
    events->RaycastAll(at, hits);
    engine::Selectable* top = hits.empty() ? nullptr : SelectableOf(hits.front().gameObject.Get());
    const bool onScreen = r.xMin >= -kEdge && r.yMin >= -kEdge && r.xMax <= screen.xMax + kEdge && r.yMax <= screen.yMax + kEdge;
    if (top == s) {
      if (!onScreen) out.push_back({"button off screen", PathOf(s->gameObject()), "at " + Describe(r)});
      reachable.push_back({s, r});
    } else if (top && !top->transform().IsChildOf(s->transform()) && ViewOf(top->gameObject()) == ViewOf(s->gameObject())) {
      out.push_back({"button under button", PathOf(s->gameObject()), "a tap at its centre goes to " + PathOf(top->gameObject())});
    } else if (hits.empty() && !onScreen && Intersect(r, screen).Area() > 0) {
      out.push_back({"button off screen", PathOf(s->gameObject()), "at " + Describe(r)});
    }
  }
  for (size_t i = 0; i < reachable.size(); ++i)
    for (size_t j = i + 1; j < reachable.size(); ++j) {
      const Reachable& a = reachable[i];
      const Reachable& b = reachable[j];
      if (a.button->transform().IsChildOf(b.button->transform()) || b.button->transform().IsChildOf(a.button->transform()))
        continue;
      const ScreenRect both = Intersect(a.rect, b.rect);
      if (both.Width() > kOverlap && both.Height() > kOverlap)
        out.push_back({"buttons overlap", PathOf(a.button->gameObject()),
                       "with " + PathOf(b.button->gameObject()) + " over " + Describe(both)});
      else if ((both.Width() > -kGap && both.Height() > kOverlap) || (both.Height() > -kGap && both.Width() > kOverlap))
        out.push_back({"buttons touch", PathOf(a.button->gameObject()), "and " + PathOf(b.button->gameObject()) +
                       ": less than " + std::to_string(static_cast<int>(kGap)) + " px apart"});
    }
  return out;
}

std::vector<ScreenFinding> ScreenChecks::Placeholders() {
  std::vector<ScreenFinding> out;
  // The words the first forms of screens put up while their real content was still to come.
  static constexpr std::array<const char*, 5> kStandInWords = {"being built", "come back soon", "coming soon", "not built yet",
                                                               "placeholder"};
  const std::vector<engine::Graphic*> drawn = DrawnGraphics();
  for (engine::Graphic* g : drawn) {
    if (auto* text = dynamic_cast<engine::Text*>(g)) {
      const std::string shown = Lower(text->text);
      for (const char* w : kStandInWords)
        if (shown.find(w) != std::string::npos) {
          out.push_back({"placeholder", PathOf(text->gameObject()), "stand-in text \"" + Trimmed(text->text) + "\""});
          break;
        }
      continue;
    }
    // A skeleton the pack does not hold leaves the shape drawn under it as its stand-in.
    auto* image = dynamic_cast<engine::Image*>(g);
    if (!image) continue;
    engine::GameObject& go = image->gameObject();
    // A first form's block of colour that waits for its content: no picture and nothing drawn over it.
    const ScreenRect box = VisiblePart(*image);
    // Bands across the whole width (skies, letterbox bars) are drawn plain by design.
    const bool band = box.Width() >= ScreenArea().Width() - kEdge;
    if (!image->activeSprite() && !band && image->color.a * image->MeshTint().a > 0.9f && box.Width() >= kBareBox &&
        box.Height() >= kBareBox) {
      bool covered = false;
      for (engine::Graphic* other : drawn)
        if (other != g && other->transform().IsChildOf(image->transform())) covered = true;
      if (!covered) out.push_back({"placeholder", PathOf(go), "a bare box at " + Describe(box)});
    }
    const auto* anim = go.GetComponent<engine::skeletal::SkeletonAnimation>();
    const auto* graphic = go.GetComponent<engine::skeletal::SkeletonGraphic>();
    const bool standIn = (anim && anim->isActiveAndEnabled() && !anim->valid()) ||
                         (graphic && graphic->isActiveAndEnabled() && !graphic->valid());
    if (standIn)
      out.push_back({"placeholder", PathOf(go), "\"" + image->activeSprite().name() + "\" stands in for a skeleton the pack lacks"});
  }
  return out;
}

std::vector<ScreenFinding> ScreenChecks::MissingPictures(const engine::SdlRenderer* drawn) {
  std::vector<ScreenFinding> out;
  const auto finding = [&](const engine::GameObject& go, const std::string& sprite, const std::string& why) {
    out.push_back({"missing picture", PathOf(go), "\"" + sprite + "\" " + why + "; a shape stands in"});
  };
  if (drawn) {
    for (const engine::SdlRenderer::FailedPicture& f : drawn->FailedPictures())
      if (const engine::GameObject* go = f.object.Get())
        finding(*go, f.sprite, f.picture.empty() ? "names no picture" : "did not load \"" + f.picture + "\"");
    return out;
  }
  // Without a drawn frame: the images and the on-screen sprites whose picture the catalog and the files
  // do not give.
  for (engine::Graphic* g : DrawnGraphics())
    if (auto* image = dynamic_cast<engine::Image*>(g))
      if (const engine::Sprite& sprite = image->activeSprite(); sprite && !HasPicture(sprite))
        finding(image->gameObject(), sprite.name(), "has no picture");
  std::vector<engine::SpriteRenderer*> sprites;
  for (engine::Scene* scene : engine::SceneManager::LoadedScenes())
    for (auto& root : scene->roots()) root->GetComponentsInChildren(sprites);
  for (engine::SpriteRenderer* sr : sprites) {
    if (!sr || !sr->isActiveAndEnabled() || !sr->sprite || HasPicture(sr->sprite)) continue;
    for (engine::Camera* cam : engine::Camera::allCameras()) {
      if (!cam || !cam->isActiveAndEnabled() || !engine::LayerMask::Contains(cam->cullingMask, sr->gameObject().layer())) continue;
      const engine::Vector3 at = cam->WorldToScreenPoint(sr->transform().position());
      if (at.z < 0 || at.x < 0 || at.y < 0 || at.x > ScreenArea().xMax || at.y > ScreenArea().yMax) continue;
      finding(sr->gameObject(), sr->sprite.name(), "has no picture");
      break;
    }
  }
  return out;
}

std::vector<ScreenFinding> ScreenChecks::CutTexts() {
  std::vector<ScreenFinding> out;
  for (engine::Graphic* g : DrawnGraphics()) {
    auto* text = dynamic_cast<engine::Text*>(g);
    if (!text || Trimmed(text->text).empty()) continue;
    const ScreenRect ink = InkOnScreen(*text);
    if (ink.Area() < 1.0f) continue;
    std::vector<const engine::RectTransform*> clippers;
    text->GetClippers(clippers);
    for (const engine::RectTransform* clip : clippers) {
      if (IsScrollWindow(*clip)) continue;
      const ScreenRect box = OnScreen(*clip);
      const float past = std::max({box.xMin - ink.xMin, ink.xMax - box.xMax, box.yMin - ink.yMin, ink.yMax - box.yMax});
      if (past <= kCutSlack) continue;
      out.push_back({"text cut", PathOf(text->gameObject()),
                     "\"" + Trimmed(text->text) + "\": " + std::to_string(static_cast<int>(past)) + " px past the mask " +
                         PathOf(clip->gameObject())});
      break;
    }
  }
  return out;
}

std::vector<ScreenFinding> ScreenChecks::BareKeys() {
  std::vector<ScreenFinding> out;
  const LanguageModel* lang = LanguageModel::Current();
  if (!lang) return out;
  std::set<std::string> shownTexts;
  for (const auto& [key, value] : lang->uiLangDic) shownTexts.insert(Trimmed(value));
  for (engine::Graphic* g : DrawnGraphics()) {
    auto* text = dynamic_cast<engine::Text*>(g);
    if (!text) continue;
    const std::string shown = Trimmed(text->text);
    if (shown.empty() || shownTexts.count(shown)) continue;
    if (const std::string* value = lang->uiLangDic.get(shown))
      out.push_back({"bare key", PathOf(text->gameObject()), "shows its key \"" + shown + "\" for \"" + Trimmed(*value) + "\""});
    else if (LooksLikeTextKey(shown))
      out.push_back({"bare key", PathOf(text->gameObject()), "\"" + shown + "\" reads as a text key no text table holds"});
  }
  return out;
}

}  // namespace yelvo::test
