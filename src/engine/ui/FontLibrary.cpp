/*
 * Measures text through layered caches held in one static state object. A question goes to
 * StyleOf, which resolves font, size and style to a file with FilePath, opens it through Face and
 * keeps the metrics; MeasureWidth then remembers each string's width inside that style. Styles
 * hold raw pointers to faces owned by the state, so closing faces and clearing styles must go
 * together. Nothing here locks, so calls must not overlap across threads.
 */
#include "engine/ui/FontLibrary.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <map>
#include <unordered_map>

#include "engine/base/Log.h"
#include "engine/text/Utf8.h"

namespace engine {
namespace {
struct FontState {
  bool ttfReady = false;
  bool ttfFailed = false;
  std::string folder = "/usr/share/fonts/truetype/dejavu";
  std::map<std::string, std::string> registered;
  std::map<std::pair<std::string, int>, TTF_Font*> faces;
  // Paths whose failure was already logged, so one missing file asked for at many sizes gives one
  // error.
  std::map<std::string, bool> reportedMissing;
  // One entry per font name, size and style asked for: its file, face, metrics and measured widths, so a
  // measure asked again (every frame, for the same labels) is one look-up.
  struct StyleKey {
    std::string font;
    int size = 0;
    bool bold = false, italic = false;
    auto operator<=>(const StyleKey&) const = default;
  };
  struct Style {
    TTF_Font* face = nullptr;
    FontLibrary::Metrics metrics;
    std::unordered_map<std::string, int> widths;
  };
  std::map<StyleKey, Style> styles;
  Style* last = nullptr;  // the entry of the last question (std::map keeps it in place)
  const StyleKey* lastKey = nullptr;
  size_t widthCount = 0;

  // last and lastKey point into the map's nodes, so they must be reset with it or the quick path
  // in StyleOf would read freed memory.
  void ClearStyles() {
    styles.clear();
    last = nullptr;
    lastKey = nullptr;
    widthCount = 0;
  }

  // Faces are closed before TTF_Quit, because closing a font needs the library still running.
  ~FontState() {
    for (auto& [k, f] : faces)
      if (f) TTF_CloseFont(f);
    if (ttfReady) TTF_Quit();
  }
};
FontState& State() {
  static FontState s;  // faces stay open until the program ends (or ClearCache)
  return s;
}

TTF_Font* Face(const std::string& path, int size) {
  FontState& s = State();
  // A failed start is remembered for the rest of the run; ClearCache does not reset it.
  if (s.ttfFailed) return nullptr;
  if (!s.ttfReady) {
    // SDL_ttf counts starts: take our own, so the renderer's TTF_Quit cannot free FreeType under our
    // open faces.
    if (TTF_Init() != 0) {
      s.ttfFailed = true;
      Debug::LogError(std::string("SDL_ttf could not start: ") + TTF_GetError() + "; text sizes are approximate");
      return nullptr;
    }
    s.ttfReady = true;
  }
  // The face is keyed by the clamped size, so a request for 1200 is measured with the face of size
  // 1000.
  size = std::clamp(size, 1, 1000);
  auto key = std::make_pair(path, size);
  if (auto it = s.faces.find(key); it != s.faces.end()) return it->second;
  TTF_Font* f = TTF_OpenFont(path.c_str(), size);
  if (!f && !s.reportedMissing[path]) {
    s.reportedMissing[path] = true;
    Debug::LogError("Font file '" + path + "' could not be opened: " + TTF_GetError() + "; text sizes are approximate");
  }
  // A null face is stored too, so a file that failed is not tried again at this size until
  // ClearCache.
  s.faces[key] = f;
  return f;
}
}  // namespace

std::string FontLibrary::FilePath(const std::string& font, bool bold, bool italic) {
  FontState& s = State();
  // A registered file covers the regular style only; bold or italic falls through to the DejaVu
  // faces, whatever the font name.
  if (auto it = s.registered.find(font); it != s.registered.end() && !bold && !italic) return it->second;
  const char* face = bold ? (italic ? "DejaVuSans-BoldOblique.ttf" : "DejaVuSans-Bold.ttf")
                          : (italic ? "DejaVuSans-Oblique.ttf" : "DejaVuSans.ttf");
  return s.folder + "/" + face;
}

namespace {
FontState::Style& StyleOf(const std::string& font, int size, bool bold, bool italic) {
  FontState& s = State();
  // lastKey is set whenever last is, so testing last is enough. The integers and flags are
  // compared before the string because they are cheaper.
  if (s.last && s.lastKey->size == size && s.lastKey->bold == bold && s.lastKey->italic == italic &&
      s.lastKey->font == font)
    return *s.last;
  FontState::StyleKey key{font, size, bold, italic};
  auto it = s.styles.find(key);
  if (it == s.styles.end()) {
    FontState::Style style;
    style.face = Face(FontLibrary::FilePath(font, bold, italic), size);
    if (TTF_Font* f = style.face) {
      style.metrics.lineSkip = TTF_FontLineSkip(f);
      style.metrics.ascent = TTF_FontAscent(f);
      style.metrics.descent = TTF_FontDescent(f);
    } else {
      // Estimates for a missing face: size 20 gives a line skip of 23, an ascent of 19 and so a
      // descent of -4, negative as SDL_ttf reports it.
      style.metrics.lineSkip = static_cast<int>(static_cast<float>(size) * 1.17f + 0.5f);
      style.metrics.ascent = static_cast<int>(static_cast<float>(size) * 0.93f + 0.5f);
      style.metrics.descent = style.metrics.ascent - style.metrics.lineSkip;
    }
    it = s.styles.emplace(std::move(key), std::move(style)).first;
  }
  s.last = &it->second;
  s.lastKey = &it->first;
  return it->second;
}
}  // namespace

int FontLibrary::MeasureWidth(const std::string& font, int size, bool bold, bool italic, std::string_view utf8) {
  if (utf8.empty()) return 0;
  FontState& s = State();
  FontState::Style* style = &StyleOf(font, size, bold, italic);
  // The copy serves as the map key and supplies the terminating zero SDL_ttf needs, which a
  // string_view does not promise.
  std::string text(utf8);
  if (auto it = style->widths.find(text); it != style->widths.end()) return it->second;
  int w = 0;
  if (TTF_Font* f = style->face) {
    int h = 0;
    if (TTF_SizeUTF8(f, text.c_str(), &w, &h) != 0) w = 0;
  } else {
    // Size 20 with a length of 5 gives 55 units.
    w = static_cast<int>(0.55f * static_cast<float>(size) * static_cast<float>(Utf8::Length(utf8)) + 0.5f);
  }
  // The count spans all styles. Only the width maps are emptied, so the style pointer taken above
  // stays valid for the insert below.
  if (s.widthCount > 50000) {  // a text that changes every frame (a clock) must not grow the cache for ever
    for (auto& [k, st] : s.styles) st.widths.clear();
    s.widthCount = 0;
  }
  style->widths.emplace(std::move(text), w);
  ++s.widthCount;
  return w;
}

FontLibrary::Metrics FontLibrary::GetMetrics(const std::string& font, int size, bool bold, bool italic) {
  return StyleOf(font, size, bold, italic).metrics;
}

void FontLibrary::RegisterFont(const std::string& name, const std::string& regularFile) {
  State().registered[name] = regularFile;
  // Styles resolved under the old registration would keep their old face. Open faces can stay, as
  // they are keyed by path.
  State().ClearStyles();
}

void FontLibrary::SetDefaultFolder(const std::string& dir) {
  State().folder = dir;
  ClearCache();
}

void FontLibrary::ClearCache() {
  FontState& s = State();
  for (auto& [k, f] : s.faces)
    if (f) TTF_CloseFont(f);
  s.faces.clear();
  s.ClearStyles();
  s.reportedMissing.clear();
}

}  // namespace engine
