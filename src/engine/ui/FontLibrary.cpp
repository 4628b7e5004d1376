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
  std::unordered_map<std::string, int> widths;
  std::map<std::string, bool> reportedMissing;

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
  size = std::clamp(size, 1, 1000);
  auto key = std::make_pair(path, size);
  if (auto it = s.faces.find(key); it != s.faces.end()) return it->second;
  TTF_Font* f = TTF_OpenFont(path.c_str(), size);
  if (!f && !s.reportedMissing[path]) {
    s.reportedMissing[path] = true;
    Debug::LogError("Font file '" + path + "' could not be opened: " + TTF_GetError() + "; text sizes are approximate");
  }
  s.faces[key] = f;
  return f;
}
}  // namespace

std::string FontLibrary::FilePath(const std::string& font, bool bold, bool italic) {
  FontState& s = State();
  if (auto it = s.registered.find(font); it != s.registered.end() && !bold && !italic) return it->second;
  const char* face = bold ? (italic ? "DejaVuSans-BoldOblique.ttf" : "DejaVuSans-Bold.ttf")
                          : (italic ? "DejaVuSans-Oblique.ttf" : "DejaVuSans.ttf");
  return s.folder + "/" + face;
}

int FontLibrary::MeasureWidth(const std::string& font, int size, bool bold, bool italic, std::string_view utf8) {
  if (utf8.empty()) return 0;
  std::string path = FilePath(font, bold, italic);
  std::string key = path;
  key += '\x1f';
  key += std::to_string(size);
  key += '\x1f';
  key.append(utf8);
  FontState& s = State();
  if (auto it = s.widths.find(key); it != s.widths.end()) return it->second;
  int w = 0;
  if (TTF_Font* f = Face(path, size)) {
    std::string text(utf8);
    int h = 0;
    if (TTF_SizeUTF8(f, text.c_str(), &w, &h) != 0) w = 0;
  } else {
    w = static_cast<int>(0.55f * static_cast<float>(size) * static_cast<float>(Utf8::Length(utf8)) + 0.5f);
  }
  if (s.widths.size() > 50000) s.widths.clear();
  s.widths.emplace(std::move(key), w);
  return w;
}

FontLibrary::Metrics FontLibrary::GetMetrics(const std::string& font, int size, bool bold, bool italic) {
  Metrics m;
  if (TTF_Font* f = Face(FilePath(font, bold, italic), size)) {
    m.lineSkip = TTF_FontLineSkip(f);
    m.ascent = TTF_FontAscent(f);
    m.descent = TTF_FontDescent(f);
  } else {
    m.lineSkip = static_cast<int>(static_cast<float>(size) * 1.17f + 0.5f);
    m.ascent = static_cast<int>(static_cast<float>(size) * 0.93f + 0.5f);
    m.descent = m.ascent - m.lineSkip;
  }
  return m;
}

void FontLibrary::RegisterFont(const std::string& name, const std::string& regularFile) {
  State().registered[name] = regularFile;
  State().widths.clear();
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
  s.widths.clear();
  s.reportedMissing.clear();
}

}  // namespace engine
