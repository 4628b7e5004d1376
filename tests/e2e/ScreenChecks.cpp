#include "e2e/ScreenChecks.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <map>
#include <optional>
#include <regex>
#include <set>

#include "engine/anim/skeletal/SkeletonAnimation.h"
#include "engine/anim/skeletal/SkeletonGraphic.h"
#include "engine/assets/Assets.h"
#include "engine/scene/Layout.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "characters/BubbleViewLogic.h"
#include "characters/CharacterViewLogic.h"
#include "home/TopUIViewLogic.h"
#include "skins/CommonTableViewLogic.h"
#include "town/TownViewLogic.h"
#include "ui/CircularListView.h"
#include "ui/UICircularScrollView.h"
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
#include "core/IItemVO.h"
#include "core/StaticDataManager.h"
#include "player/LanguageModel.h"
#include "shop/ProductType.h"
#include "shop/ShopItemLogic.h"
#include "ui/BaseViewLogic.h"
#include "wordpuzzle/GeneralLetter.h"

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

// An object's name without the copies' "(Clone)".
std::string Bare(std::string name) {
  const auto at = name.find("(Clone)");
  if (at != std::string::npos) name.erase(at, 7);
  return name;
}

// The object's path from its scene root, without the copies' "(Clone)".
std::string PathOf(const engine::GameObject& go) {
  const auto bare = Bare;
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

// Whether the text's own box cuts one of its words: lines were dropped and the last kept line ends inside
// a word the layout broke between characters ("112" kept of "1123"); `shown` gets what is drawn.
bool CutsAWord(const engine::Text& text, std::string* shown = nullptr) {
  const engine::TextLayout& layout = text.GetLayout();
  if (!layout.truncated) return false;
  std::string kept;
  for (const engine::TextRun& run : layout.runs) kept += run.text;
  const auto isSpace = [](unsigned char c) { return std::isspace(c) != 0; };
  size_t keptLetters = 0;
  for (unsigned char c : kept) keptLetters += isSpace(c) ? 0 : 1;
  if (keptLetters == 0) return false;
  const std::string full = engine::RichText::StripTags(text.text);
  size_t letters = 0;
  for (size_t i = 0; i < full.size(); ++i) {
    if (isSpace(static_cast<unsigned char>(full[i]))) continue;
    if (++letters < keptLetters) continue;
    // The last kept letter: a cut word goes on straight after it.
    if (i + 1 >= full.size() || isSpace(static_cast<unsigned char>(full[i + 1]))) return false;
    if (shown) *shown = Trimmed(kept);
    return true;
  }
  return false;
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
                    Placeholders(), WordsCutByTheirBox(), BarMismatches(), EmptyLists(), TownOverViews(), CountsBeyondAYear(),
                    ColourForPictures()})
    out.insert(out.end(), part.begin(), part.end());
  return out;
}

std::vector<ScreenFinding> ScreenChecks::EmptyTexts() {
  std::vector<ScreenFinding> out;
  for (engine::Graphic* g : DrawnGraphics()) {
    auto* text = dynamic_cast<engine::Text*>(g);
    if (!text || !Trimmed(text->text).empty()) continue;
    // An empty input field shows its placeholder instead of its text.
    if (auto* field = text->GetComponentInParent<engine::InputField>();
        field && field->textComponent.Get() == text && field->placeholder.Get() && field->placeholder->isActiveAndEnabled())
      continue;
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
    if (CutsAWord(*text)) continue;  // WordsCutByTheirBox names it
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
    } else if (const engine::GameObject* hit = hits.empty() ? nullptr : hits.front().gameObject.Get();
               hit && dynamic_cast<const TopUIViewLogic*>(ViewOf(*hit)) && !dynamic_cast<const TopUIViewLogic*>(ViewOf(s->gameObject()))) {
      // The top bar stays over the screens: what it shows must not lie on a screen's own button.
      out.push_back({"button under the top bar", PathOf(s->gameObject()), "a tap at its centre goes to " + PathOf(*hit)});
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

namespace {

// Every component of the type in the loaded scenes, active or not.
template <class T>
std::vector<T*> AllOfType() {
  std::vector<T*> out;
  for (engine::Scene* scene : engine::SceneManager::LoadedScenes())
    for (auto& root : scene->roots()) root->GetComponentsInChildren(out, true);
  return out;
}

// "3/10" → (3, 10); none for any other text.
std::optional<std::pair<int, int>> Fraction(const std::string& shown) {
  static const std::regex kFraction(R"(^\s*(\d{1,7})\s*/\s*(\d{1,7})\s*$)");
  std::smatch m;
  if (!std::regex_match(shown, m, kFraction)) return std::nullopt;
  return std::pair{std::stoi(m[1].str()), std::stoi(m[2].str())};
}

// The "a/b" a bar shows: the nearest drawn text that reads so, among the bar's own and up to its
// third ancestor's descendants.
const engine::Text* FractionNear(const engine::GameObject& bar, std::pair<int, int>& value) {
  const engine::GameObject* scope = &bar;
  for (int up = 0; up < 4 && scope; ++up, scope = scope->parent())
    for (engine::Text* t : scope->GetComponentsInChildren<engine::Text>())
      if (t->isActiveAndEnabled())
        if (auto f = Fraction(Trimmed(t->text)); f && f->second > 0) {
          value = *f;
          return t;
        }
  return nullptr;
}

// The outermost view of what follows the town on screen: the bubbles over it, its figures, the town.
bool FollowsTheTown(const Orv::BaseViewLogic* view) {
  return view && (dynamic_cast<const BubbleViewLogic*>(view) || dynamic_cast<const CharacterViewLogic*>(view) ||
                  dynamic_cast<const TownViewLogic*>(view));
}

// Layout paths by their file's name ("BubbleView" → "Prefab/Story/BubbleView").
const std::map<std::string, std::string>& LayoutsByName() {
  static std::map<std::string, std::string> byName;
  if (byName.empty())
    for (const std::string& path : engine::Assets::List("Prefab")) byName.emplace(path.substr(path.rfind('/') + 1), path);
  return byName;
}

// The picture the layout an object came from names for its image: the object's nearest ancestor
// named as a layout, and the object at the same path in that layout's template; "" for none.
std::string PictureTheLayoutNames(const engine::GameObject& go) {
  std::vector<std::string> path;
  for (const engine::GameObject* p = &go; p; p = p->parent()) {
    const std::string name = Bare(p->name());
    if (const auto it = LayoutsByName().find(name); it != LayoutsByName().end() && p != &go) {
      const engine::GameObject* at = engine::Layout::Load(it->second);
      for (auto step = path.rbegin(); at && step != path.rend(); ++step) {
        const engine::GameObject* next = nullptr;
        for (size_t i = 0; i < at->childCount() && !next; ++i)
          if (at->GetChild(i)->name() == *step) next = at->GetChild(i);
        at = next;
      }
      const auto* image = at ? at->GetComponent<engine::Image>() : nullptr;
      if (image && image->sprite) return image->sprite.name();
      if (at) return "";
    }
    path.push_back(name);
  }
  return "";
}

}  // namespace

std::vector<ScreenFinding> ScreenChecks::WordsCutByTheirBox() {
  std::vector<ScreenFinding> out;
  for (engine::Graphic* g : DrawnGraphics()) {
    auto* text = dynamic_cast<engine::Text*>(g);
    std::string shown;
    if (!text || !CutsAWord(*text, &shown)) continue;
    out.push_back({"word cut by its box", PathOf(text->gameObject()),
                   "shows \"" + shown + "\" of \"" + Trimmed(text->text) + "\" in " +
                       std::to_string(static_cast<int>(text->rectTransform()->rect().width)) + " x " +
                       std::to_string(static_cast<int>(text->rectTransform()->rect().height)) + " px"});
  }
  return out;
}

std::vector<ScreenFinding> ScreenChecks::BarMismatches() {
  std::vector<ScreenFinding> out;
  // How far the drawn fill may be from the value it shows.
  constexpr float kFillSlack = 0.1f;
  const auto compare = [&](const engine::GameObject& bar, float drawn, const std::string& how) {
    std::pair<int, int> value;
    const engine::Text* label = FractionNear(bar, value);
    if (!label) return;
    const float shown = std::clamp(static_cast<float>(value.first) / static_cast<float>(value.second), 0.0f, 1.0f);
    if (std::abs(drawn - shown) <= kFillSlack) return;
    char buf[160];
    std::snprintf(buf, sizeof buf, "drawn %.0f%% full (%s) beside \"%d/%d\"", drawn * 100, how.c_str(), value.first, value.second);
    out.push_back({"bar mismatch", PathOf(bar), buf});
  };
  for (engine::Graphic* g : DrawnGraphics()) {
    auto* image = dynamic_cast<engine::Image*>(g);
    if (!image || VisiblePart(*image).Width() < 8) continue;
    const bool filled = image->type == engine::Image::Type::Filled;
    // A bar's fill is an image filled along its length (a radial fill is a dial or a fan, not a bar),
    // or one the code gives a fill that its type does not draw.
    const bool alongItsLength =
        image->fillMethod == engine::Image::FillMethod::Horizontal || image->fillMethod == engine::Image::FillMethod::Vertical;
    if (filled && !alongItsLength) continue;
    // A filled image, with a sprite or without one (a flat colour), is drawn to its share.
    if (filled) compare(image->gameObject(), image->fillAmount(), "its fill amount");
    else if (image->fillAmount() < 0.999f) compare(image->gameObject(), 1.0f, "not a filled image: its fill is not drawn");
  }
  for (engine::Slider* slider : AllOfType<engine::Slider>())
    if (slider->IsActive() && engine::Canvas::Of(slider->gameObject())) compare(slider->gameObject(), slider->normalizedValue(), "its slider");
  return out;
}

std::vector<ScreenFinding> ScreenChecks::EmptyLists() {
  std::vector<ScreenFinding> out;
  const std::vector<engine::Graphic*> drawn = DrawnGraphics();
  const auto check = [&](const engine::Component& list, const engine::Transform* content, int rows) {
    if (!list.gameObject().activeInHierarchy() || !content) return;
    const auto* rt = list.gameObject().GetComponent<engine::RectTransform>();
    if (!rt || Intersect(OnScreen(*rt), ScreenArea()).Area() < 1.0f) return;
    int cells = 0;
    for (engine::Graphic* g : drawn)
      if (&g->transform() != content && g->transform().IsChildOf(*content)) ++cells;
    if (rows > 0 && cells == 0)
      out.push_back({"empty list", PathOf(list.gameObject()), std::to_string(rows) + " rows, no cell drawn"});
    else if (rows == 0 && dynamic_cast<const CommonTableViewLogic*>(&list))
      // A carousel opens for the rows it is to offer: one of none shows only its frame.
      out.push_back({"empty list", PathOf(list.gameObject()), "a carousel with no rows"});
  };
  for (CommonTableViewLogic* t : AllOfType<CommonTableViewLogic>())
    check(*t, t->m_contentRectTransform, static_cast<int>(t->m_dataList.size()));
  for (Orv::CircularListView* l : AllOfType<Orv::CircularListView>())
    check(*l, l->m_Content.Get() ? &l->m_Content->transform() : nullptr, l->ListCount());
  for (Orv::UICircularScrollView* l : AllOfType<Orv::UICircularScrollView>())
    check(*l, l->m_Content.Get() ? &l->m_Content->transform() : nullptr, l->m_MaxCount);
  return out;
}

std::vector<ScreenFinding> ScreenChecks::TownOverViews() {
  std::vector<ScreenFinding> out;
  // A full-screen view: an opaque graphic over nearly all the screen, of a view that is not the town's.
  const ScreenRect screen = ScreenArea();
  const Orv::BaseViewLogic* cover = nullptr;
  std::string coverPath;
  std::set<const Orv::BaseViewLogic*> named;
  for (engine::Graphic* g : DrawnGraphics()) {
    const Orv::BaseViewLogic* view = ViewOf(g->gameObject());
    if (!FollowsTheTown(view)) {
      if (!cover && g->color.a * g->MeshTint().a > 0.95f && VisiblePart(*g).Area() >= 0.95f * screen.Area()) {
        cover = view;
        coverPath = PathOf(g->gameObject());
      }
      continue;
    }
    if (!cover) continue;
    // One finding per object that follows the town (its bubble, not each of its parts).
    const engine::GameObject* item = &g->gameObject();
    while (item->parent() && item->parent()->parent() && item->parent()->parent() != &view->gameObject()) item = item->parent();
    const std::string path = PathOf(*item);
    bool seen = false;
    for (const ScreenFinding& f : out) seen = seen || f.path == path;
    if (!seen) out.push_back({"town over view", path, "drawn over the full-screen " + coverPath + " at " + Describe(VisiblePart(*g))});
  }
  return out;
}

std::vector<ScreenFinding> ScreenChecks::CountsBeyondAYear() {
  std::vector<ScreenFinding> out;
  constexpr long kYearHours = 366 * 24;
  constexpr long kYearDays = 366;
  static const std::regex kClock(R"((\d+):\d\d:\d\d)");
  static const std::regex kDays(R"((\d+)\s*(?:d\b|days?\b))", std::regex::icase);
  static const std::regex kDayN(R"(\bday\s+(\d+))", std::regex::icase);
  for (engine::Graphic* g : DrawnGraphics()) {
    auto* text = dynamic_cast<engine::Text*>(g);
    if (!text) continue;
    const std::string shown = Trimmed(text->text);
    std::smatch m;
    const auto number = [&](const std::regex& re, long limit) {
      for (auto it = std::sregex_iterator(shown.begin(), shown.end(), re); it != std::sregex_iterator(); ++it) {
        const std::string digits = (*it)[1].str();
        if (digits.size() > 9 || std::stol(digits) > limit) return true;
      }
      return false;
    };
    if (number(kClock, kYearHours) || number(kDays, kYearDays) || number(kDayN, kYearDays))
      out.push_back({"count beyond a year", PathOf(text->gameObject()), "\"" + shown + "\""});
  }
  return out;
}

std::vector<ScreenFinding> ScreenChecks::ColourForPictures() {
  std::vector<ScreenFinding> out;
  constexpr float kBlock = 16.0f;
  for (engine::Graphic* g : DrawnGraphics()) {
    auto* image = dynamic_cast<engine::Image*>(g);
    if (!image || image->activeSprite() || image->color.a * image->MeshTint().a < 0.9f) continue;
    const ScreenRect box = VisiblePart(*image);
    if (box.Width() < kBlock || box.Height() < kBlock) continue;
    const std::string named = PictureTheLayoutNames(image->gameObject());
    if (!named.empty())
      out.push_back({"colour for picture", PathOf(image->gameObject()),
                     "a plain block at " + Describe(box) + " where the layout names \"" + named + "\""});
  }
  return out;
}

namespace {

// The colour of the pixels when nearly all of them are one plain colour or that and its shade (the
// colour a little lighter or darker: a pressed edge, a sheen); none when anything else is there.
std::optional<engine::Color32> PlainColourOf(const std::vector<engine::Color32>& pixels) {
  constexpr int kLike = 12;        // how far a pixel may be from a colour, per channel
  constexpr int kShade = 40;       // how far a shade may be from the face, per channel
  constexpr float kShare = 0.97f;  // the share of pixels that must be the face or its shade
  if (pixels.size() < 16) return std::nullopt;
  const auto near = [](const engine::Color32& a, const engine::Color32& b, int by) {
    return std::abs(a.r - b.r) <= by && std::abs(a.g - b.g) <= by && std::abs(a.b - b.b) <= by;
  };
  const auto commonest = [](const std::vector<engine::Color32>& of) {
    std::map<uint32_t, size_t> count;
    for (const engine::Color32& c : of) ++count[(uint32_t{c.r} << 16) | (uint32_t{c.g} << 8) | c.b];
    const auto top = std::max_element(count.begin(), count.end(), [](const auto& a, const auto& b) { return a.second < b.second; });
    return engine::Color32{static_cast<uint8_t>(top->first >> 16), static_cast<uint8_t>(top->first >> 8), static_cast<uint8_t>(top->first), 255};
  };
  const engine::Color32 face = commonest(pixels);
  std::vector<engine::Color32> rest;
  for (const engine::Color32& c : pixels)
    if (!near(c, face, kLike)) rest.push_back(c);
  size_t plain = pixels.size() - rest.size();
  if (!rest.empty())
    if (const engine::Color32 shade = commonest(rest); near(shade, face, kShade))
      for (const engine::Color32& c : rest) plain += near(c, shade, kLike) ? 1 : 0;
  if (static_cast<float>(plain) < kShare * static_cast<float>(pixels.size())) return std::nullopt;
  return face;
}

// The colour the middle half of a drawn box shows (each way, every second pixel) when it is plain.
std::optional<engine::Color32> PlainColour(const engine::Texture2D& frame, const ScreenRect& box) {
  std::vector<engine::Color32> pixels;
  const int x0 = static_cast<int>(box.xMin + box.Width() / 4), x1 = static_cast<int>(box.xMax - box.Width() / 4);
  const int y0 = static_cast<int>(box.yMin + box.Height() / 4), y1 = static_cast<int>(box.yMax - box.Height() / 4);
  for (int y = y0; y <= y1; y += 2)
    for (int x = x0; x <= x1; x += 2) pixels.push_back(frame.GetPixel32(x, y));
  return PlainColourOf(pixels);
}

// Whether the image's own picture is a plain shape, there to be tinted and carry something else (no
// picture at all is one too): its opaque pixels one colour and its shade.
bool PlainShape(const engine::Image& image) {
  const engine::SpriteInfo* info = image.activeSprite().info();
  const std::shared_ptr<engine::Texture2D>& picture = image.DrawnPicture();
  if (!info || !picture) return true;
  std::vector<engine::Color32> pixels;
  const engine::Rect& r = info->textureRect;
  for (int y = static_cast<int>(r.y); y < static_cast<int>(r.y + r.height); y += 2)
    for (int x = static_cast<int>(r.x); x < static_cast<int>(r.x + r.width); x += 2)
      if (const engine::Color32 c = picture->GetPixel32(x, y); c.a > 200) pixels.push_back(c);
  return PlainColourOf(pixels).has_value();
}

std::string ItemName(int id) {
  const IItemVO* row = StaticDataManager::GetInstance().GetIItemVOByItemId(id);
  return (row ? row->name : std::string("item")) + " (" + std::to_string(id) + ")";
}

// The views a guide puts over the screen to point: they cover the board by design.
bool IsGuideView(const Orv::BaseViewLogic* view) {
  if (!view) return false;
  const std::string name = Bare(view->gameObject().name());
  return name.starts_with("Guide") || name.starts_with("Intercept") || name.starts_with("Finger");
}

}  // namespace

long ScreenChecks::CountIn(const std::string& shown) {
  std::string digits;
  for (char c : engine::RichText::StripTags(shown))
    if (std::isdigit(static_cast<unsigned char>(c))) digits += c;
  return digits.empty() || digits.size() > 9 ? -1 : std::stol(digits);
}

bool ScreenChecks::Seen(const engine::Graphic& g) {
  return g.isActiveAndEnabled() && g.color.a * g.MeshTint().a >= 0.02f && VisiblePart(g).Area() >= 1.0f;
}

std::vector<ScreenFinding> ScreenChecks::RoadChecks(const engine::Texture2D* frame) {
  std::vector<ScreenFinding> out;
  std::vector<std::vector<ScreenFinding>> parts = {ShopCards(), CoveredBoardCells()};
  if (frame) parts.push_back(BlankButtonFaces(*frame));
  for (const auto& part : parts) out.insert(out.end(), part.begin(), part.end());
  return out;
}

std::vector<ScreenFinding> ScreenChecks::BlankButtonFaces(const engine::Texture2D& frame) {
  std::vector<ScreenFinding> out;
  // Smaller marks (dots, badges) are no faces; a screen-wide backdrop that closes a pop-up is none either.
  constexpr float kFace = 24.0f;
  const ScreenRect screen = ScreenArea();
  std::set<const engine::Selectable*> named;
  const std::vector<engine::Graphic*> drawn = DrawnGraphics();
  for (size_t i = 0; i < drawn.size(); ++i) {
    auto* image = dynamic_cast<engine::Image*>(drawn[i]);
    if (!image || image->color.a * image->MeshTint().a < 0.9f) continue;
    engine::Selectable* button = SelectableOf(&image->gameObject());
    if (!button || !button->IsActive() || named.count(button)) continue;
    const ScreenRect box = VisiblePart(*image);
    if (box.Width() < kFace || box.Height() < kFace || box.Area() > 0.4f * screen.Area()) continue;
    // A face another view covers (an opaque graphic drawn later over its middle) is not what shows there.
    const float cx = (box.xMin + box.xMax) / 2, cy = (box.yMin + box.yMax) / 2;
    const auto covers = [&](engine::Graphic* later) {
      if (later->transform().IsChildOf(button->transform()) || later->color.a * later->MeshTint().a < 0.9f) return false;
      const ScreenRect r = VisiblePart(*later);
      return r.xMin <= cx && cx <= r.xMax && r.yMin <= cy && cy <= r.yMax;
    };
    if (std::any_of(drawn.begin() + static_cast<long>(i) + 1, drawn.end(), covers)) continue;
    const std::optional<engine::Color32> plain = PlainColour(frame, box);
    if (!plain) continue;
    const std::string layout = PictureTheLayoutNames(image->gameObject());
    // A light face of a plain shape: the shape is there to carry an icon or a word, and nothing is on it.
    const bool light = plain->r >= 200 && plain->g >= 200 && plain->b >= 200 && PlainShape(*image);
    // A picture the layout names that the face does not show: the face a plain block instead.
    const bool otherPicture = !layout.empty() && layout != image->activeSprite().name();
    if (!light && !otherPicture) continue;
    named.insert(button);
    char colour[32];
    std::snprintf(colour, sizeof colour, "#%02X%02X%02X", plain->r, plain->g, plain->b);
    out.push_back({"blank button face", PathOf(image->gameObject()),
                   std::string(light ? "a blank light face " : "a plain face ") + colour + " at " + Describe(box) + " (its sprite \"" +
                       image->activeSprite().name() + "\", the layout's \"" + layout + "\") with nothing on it"});
  }
  return out;
}

std::vector<ScreenFinding> ScreenChecks::ShopCards() {
  std::vector<ScreenFinding> out;
  const std::vector<engine::Graphic*> drawn = DrawnGraphics();
  for (ShopItemLogic* cell : AllOfType<ShopItemLogic>()) {
    engine::GameObject* bg = cell->curBgNode.Get();
    if (!cell->gameObject().activeInHierarchy() || !bg || !bg->activeInHierarchy()) continue;
    const ShopVO& product = cell->data();
    if (!product.staticString.empty() || product.type == static_cast<int>(ProductType::REMOVEAD)) continue;
    // Only a card a player sees whole: its background drawn, all of it inside the list's window.
    const engine::Graphic* face = nullptr;
    for (engine::Graphic* g : drawn)
      if (!face && g->transform().IsChildOf(bg->transform())) face = g;
    const auto* faceRect = face ? face->gameObject().GetComponent<engine::RectTransform>() : nullptr;
    if (!faceRect || VisiblePart(*face).Area() < 0.95f * OnScreen(*faceRect).Area()) continue;
    std::map<int, long> pays;
    for (const ItemVO& r : product.getRewardList()) pays[r.id] += r.num;
    const std::string card = "product " + std::to_string(product.id) + " \"" + product.name + "\"";
    std::set<int> shown;
    for (int id : {1001, 1004, 2001, 2002, 2003}) {
      engine::GameObject* node = ShopItemLogic::GetRewardItemNodeByItemId(bg, id);
      if (!node || !node->activeInHierarchy()) continue;
      shown.insert(id);
      engine::GameObject* label = node->FindDeep("rewardNumText");
      const auto* text = label ? label->GetComponent<engine::Text>() : nullptr;
      const std::string says = text ? Trimmed(text->text) : std::string();
      const auto paid = pays.find(id);
      if (paid == pays.end()) {
        out.push_back({"shop card", PathOf(*node), card + " shows \"" + says + "\" of " + ItemName(id) + ", which it does not pay"});
        continue;
      }
      if (CountIn(says) != paid->second)
        out.push_back({"shop card", PathOf(*node), card + " pays " + std::to_string(paid->second) + " of " + ItemName(id) +
                                                      "; the card shows \"" + says + "\""});
      engine::GameObject* iconObj = node->FindDeep("icon");
      const auto* icon = iconObj ? iconObj->GetComponent<engine::Image>() : nullptr;
      const IItemVO* row = StaticDataManager::GetInstance().GetIItemVOByItemId(id);
      if (icon && row && icon->activeSprite().name() != row->icon)
        out.push_back({"shop card", PathOf(*iconObj), card + ": " + ItemName(id) + " drawn with the picture \"" +
                                                         icon->activeSprite().name() + "\", its own is \"" + row->icon + "\""});
    }
    for (const auto& [id, n] : pays)
      if (!shown.count(id))
        out.push_back({"shop card", PathOf(*bg), card + " pays " + std::to_string(n) + " of " + ItemName(id) + "; the card does not show it"});
  }
  return out;
}

std::vector<ScreenFinding> ScreenChecks::CoveredBoardCells() {
  std::vector<ScreenFinding> out;
  const std::vector<engine::Graphic*> drawn = DrawnGraphics();
  const ScreenRect screen = ScreenArea();
  // Each cell drawn, with the place of its last graphic in the drawing order.
  std::map<const GeneralLetter*, size_t> lastDrawn;
  for (size_t i = 0; i < drawn.size(); ++i)
    if (const auto* cell = drawn[i]->GetComponentInParent<GeneralLetter>()) lastDrawn[cell] = i;
  for (const auto& [cell, last] : lastDrawn) {
    const auto* rt = cell->gameObject().GetComponent<engine::RectTransform>();
    if (!rt) continue;
    const ScreenRect r = Intersect(OnScreen(*rt), screen);
    if (r.Area() < 1.0f) continue;
    std::set<const engine::Selectable*> named;
    for (size_t j = last + 1; j < drawn.size(); ++j) {
      engine::Graphic* g = drawn[j];
      engine::Selectable* button = SelectableOf(&g->gameObject());
      if (!button || named.count(button) || g->GetComponentInParent<GeneralLetter>() || IsGuideView(ViewOf(g->gameObject()))) continue;
      const ScreenRect seen = VisiblePart(*g);
      if (seen.Area() > 0.4f * screen.Area()) continue;  // a pop-up's backdrop over the whole level
      const ScreenRect both = Intersect(r, seen);
      if (both.Width() <= 0 || both.Height() <= 0 || both.Area() < 0.1f * r.Area()) continue;
      named.insert(button);
      out.push_back({"board cell covered", PathOf(cell->gameObject()),
                     "under " + PathOf(button->gameObject()) + " over " + Describe(both) + " of the cell's " + Describe(r)});
    }
  }
  return out;
}

}  // namespace yelvo::test
