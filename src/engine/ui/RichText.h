#pragma once
// The rich-text markup of UI texts: <b>, <i>, <size=N>, <color=#RRGGBB(AA)> or <color=name>, and their
// closing tags (and <material=…>, kept and ignored). A tag that does not parse, holds a '<', or closes
// nothing open, is ordinary text. Tags are
// always treated whole: texts revealed character by character never show half a tag.
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/MathTypes.h"

namespace engine {

struct RichTextStyle {
  int size = 14;
  Color color = Color::white();
  bool hasColor = false;  // a <color> tag set it (else the graphic's colour applies)
  bool bold = false;
  bool italic = false;
  bool operator==(const RichTextStyle&) const = default;
};

struct RichTextSpan {
  std::string text;
  RichTextStyle style;
};

class RichText {
 public:
  // Runs of one style, tags removed. With richText false the whole text is one run.
  static std::vector<RichTextSpan> Parse(std::string_view text, const RichTextStyle& base, bool richText = true);
  // The text without its tags.
  static std::string StripTags(std::string_view text);
  // Number of visible characters.
  static int VisibleLength(std::string_view text);
  // The first `count` visible characters with every tag met on the way kept whole, followed by the
  // closing tags of whatever is still open (so the prefix draws in its final styles).
  static std::string VisiblePrefix(std::string_view text, int count);
  // Parses a colour tag value ("#ff0000", "#ff000080", "red"); false when it is none.
  static bool ParseColor(std::string_view value, Color& out);
};

}  // namespace engine
