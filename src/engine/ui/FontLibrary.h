#pragma once
// Text measurement with SDL_ttf (no window needed). Every font name maps to DejaVu Sans unless a file
// was registered for it; bold and italic pick the matching DejaVu faces. Sizes are in canvas units, one
// unit per font pixel. When no font file can be opened an approximate measure is used (and one error
// logged), so layouts still get sizes.
#include <string>
#include <string_view>

namespace engine {

class FontLibrary {
 public:
  struct Metrics {
    int lineSkip = 0;  // distance from one baseline to the next
    int ascent = 0;
    int descent = 0;   // negative below the baseline
  };

  // Width in units of a UTF-8 string at this size and style.
  static int MeasureWidth(const std::string& font, int size, bool bold, bool italic, std::string_view utf8);
  static Metrics GetMetrics(const std::string& font, int size, bool bold, bool italic);
  // The file a renderer should rasterise the font with.
  static std::string FilePath(const std::string& font, bool bold, bool italic);

  static void RegisterFont(const std::string& name, const std::string& regularFile);
  static void SetDefaultFolder(const std::string& dir);
  // Drops cached faces and measures (tests that swap files).
  static void ClearCache();
};

}  // namespace engine
