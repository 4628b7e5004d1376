#pragma once
// A UI text: content, font (measured with DejaVu through SDL_ttf), size, style, colour, alignment,
// wrapping and overflow, rich-text tags, best fit. GetLayout() is the laid-out text for the current
// rectangle: runs of one style (text, size, colour, position) grouped in lines; the renderer rasterises
// each run and the mesh has one quad per run. preferredWidth is the unwrapped width; preferredHeight the
// height when wrapped to the current width. visibleCharacters shows only the first characters of the
// text (tags not counted) on the layout of the whole text, so a text being typed out keeps the lines
// and places it will have when whole.
#include <string>
#include <vector>

#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutInterfaces.h"
#include "engine/ui/TextAnchor.h"

namespace engine {

enum class FontStyle { Normal = 0, Bold = 1, Italic = 2, BoldAndItalic = 3 };
enum class HorizontalWrapMode { Wrap = 0, Overflow = 1 };
enum class VerticalWrapMode { Truncate = 0, Overflow = 1 };

struct TextRun {
  std::string text;
  int fontSize = 14;
  Color color;
  bool hasColor = false;  // from a <color> tag; otherwise the graphic's colour
  bool bold = false;
  bool italic = false;
  Rect rect;              // local to the text's pivot; y up
  int line = 0;
};

struct TextLine {
  float width = 0;
  float height = 0;
  float top = 0;          // local y of the line's top
  int firstRun = 0;
  int runCount = 0;
};

struct TextLayout {
  std::vector<TextRun> runs;
  std::vector<TextLine> lines;
  float width = 0;        // widest line
  float height = 0;       // all lines, before truncation
  int fontSize = 0;       // the size used (best fit may change it)
  bool truncated = false; // lines were dropped to fit the height
};

class Text : public Graphic, public ILayoutElement {
 public:
  std::string text;
  std::string font = "DejaVuSans";
  int fontSize = 14;
  FontStyle fontStyle = FontStyle::Normal;
  float lineSpacing = 1;
  bool supportRichText = true;
  TextAnchor alignment = TextAnchor::UpperLeft;
  bool alignByGeometry = false;
  HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
  VerticalWrapMode verticalOverflow = VerticalWrapMode::Truncate;
  bool resizeTextForBestFit = false;
  int resizeTextMinSize = 10;
  int resizeTextMaxSize = 40;
  // How many characters are shown, tags not counted; below 0: all of them.
  int visibleCharacters = -1;

  void set_text(std::string t) { text = std::move(t); }

  // The text laid out in the current rectangle (cached until an input changes).
  const TextLayout& GetLayout() const;
  int lineCount() const { return static_cast<int>(GetLayout().lines.size()); }

  float minWidth() const override { return 0; }
  float preferredWidth() const override;
  float minHeight() const override { return 0; }
  float preferredHeight() const override;
  // The text and font settings, not the measured sizes (the wrapping width is the rectangle's, which
  // whoever lays the text out fingerprints itself).
  void AddLayoutInputs(LayoutFingerprint& out) const override;
  // The size of the text laid out with this wrapping width (no limit when width <= 0), untruncated.
  Vector2 GetPreferredSize(float wrapWidth) const;

  void PopulateMesh(VertexHelper& vh) const override;

  YELVO_FIELDS(Text, Graphic, text, font, fontSize, fontStyle, lineSpacing, supportRichText, alignment,
               alignByGeometry, horizontalOverflow, verticalOverflow, resizeTextForBestFit, resizeTextMinSize,
               resizeTextMaxSize, visibleCharacters)

 private:
  struct Key {
    std::string text, font;
    int size = 0;
    int style = 0;
    float lineSpacing = 0;
    bool rich = false;
    float wrap = 0;
    float boxW = 0, boxH = 0;
    int alignment = 0;
    int vOverflow = 0;
    bool bestFit = false;
    int minSize = 0, maxSize = 0;
    int visible = -1;
    bool operator==(const Key&) const = default;
  };
  Key MakeKey(float wrap, float boxW, float boxH, bool place) const;
  // Lays the text out at one size; `wrap` <= 0 means no wrapping.
  TextLayout Generate(int size, float wrap) const;
  void Place(TextLayout& layout, Rect box) const;
  // Keeps the runs of the first visibleCharacters characters of the placed layout.
  void KeepVisible(TextLayout& layout) const;

  mutable Key layoutKey_;
  mutable TextLayout layout_;
  mutable Key prefKey_[2];
  mutable Vector2 prefSize_[2];
};

}  // namespace engine
