/*
 * Splits marked-up text into runs of one style and cuts prefixes that keep their tags whole.
 * ReadTag recognises a single tag, while Stacks remembers which tags are open and folds them into
 * a style. Parse and VisiblePrefix walk the text by the same rule: a tag that reads well and
 * applies is consumed, and anything else is plain text. StripTags and VisibleLength go through
 * Parse, so lengths and prefixes agree on what counts as visible.
 */
#include "engine/ui/RichText.h"

#include <charconv>

#include "engine/text/Utf8.h"

namespace engine {
namespace {
enum class TagKind { None, Bold, Italic, Size, Color, Material };

// name is a view into the parsed text, so a Tag must not outlive that text.
struct Tag {
  TagKind kind = TagKind::None;
  bool closing = false;
  size_t length = 0;   // bytes including the angle brackets
  int size = 0;
  Color color;
  std::string_view name;  // "b", "color", … for rebuilding closing tags
};

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// A tag starting at s[pos] == '<', or kind None.
Tag ReadTag(std::string_view s, size_t pos) {
  Tag t;
  // A tag never holds another '<': otherwise a stray "<material=" would swallow the next tag, or the
  // closing tags a revealed prefix appends, and turn into a tag itself.
  size_t end = s.find_first_of("<>", pos + 1);
  // Kind stays None for an unfinished tag, and the callers then show the '<' as an ordinary
  // character.
  if (end == std::string_view::npos || s[end] != '>') return t;
  std::string_view body = s.substr(pos + 1, end - pos - 1);
  t.length = end - pos + 1;
  if (!body.empty() && body[0] == '/') {
    t.closing = true;
    body.remove_prefix(1);
  }
  // Without '=' the whole body is the name and value stays empty, which the checks for bold,
  // italic and closing tags rely on.
  std::string_view name = body, value;
  if (size_t eq = body.find('='); eq != std::string_view::npos) {
    name = body.substr(0, eq);
    value = body.substr(eq + 1);
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
      value = value.substr(1, value.size() - 2);
  }
  t.name = name;
  if (name == "b") {
    t.kind = value.empty() ? TagKind::Bold : TagKind::None;
  } else if (name == "i") {
    t.kind = value.empty() ? TagKind::Italic : TagKind::None;
  } else if (name == "size") {
    if (t.closing) {
      t.kind = value.empty() ? TagKind::Size : TagKind::None;
    } else {
      int v = 0;
      auto r = std::from_chars(value.data(), value.data() + value.size(), v);
      // The whole value must be a positive number: 20 passes, 20px leaves characters over, 0 fails
      // the last test, and an empty or overflowing value makes from_chars report an error.
      if (r.ec == std::errc() && r.ptr == value.data() + value.size() && v > 0) {
        t.kind = TagKind::Size;
        t.size = v;
      }
    }
  } else if (name == "color") {
    if (t.closing) {
      t.kind = value.empty() ? TagKind::Color : TagKind::None;
    } else if (RichText::ParseColor(value, t.color)) {
      t.kind = TagKind::Color;
    }
  } else if (name == "material") {
    t.kind = TagKind::Material;  // accepted and ignored: the renderer has no per-run materials
  }
  return t;
}

// The open tags over a base style; the current style folds them in order.
struct Stacks {
  RichTextStyle base;
  // Oldest first, so the innermost tag of a kind wins: size 30 inside size 20 gives 30, and
  // closing it brings 20 back.
  std::vector<Tag> open;

  RichTextStyle Current() const {
    RichTextStyle s = base;
    for (const Tag& t : open) {
      switch (t.kind) {
        case TagKind::Bold: s.bold = true; break;
        case TagKind::Italic: s.italic = true; break;
        case TagKind::Size: s.size = t.size; break;
        case TagKind::Color:
          s.color = t.color;
          s.hasColor = true;
          break;
        default: break;
      }
    }
    return s;
  }
  // False when the tag must show as text (a closing tag with nothing of its kind open).
  bool Apply(const Tag& t) {
    if (!t.closing) {
      open.push_back(t);
      return true;
    }
    // Searches from the innermost tag outwards, so tags may close out of order: with bold then
    // italic open, closing bold leaves italic in force.
    for (size_t i = open.size(); i-- > 0;) {
      if (open[i].kind == t.kind) {
        open.erase(open.begin() + static_cast<long>(i));
        return true;
      }
    }
    return false;
  }
};
}  // namespace

// Writes out only on success, so a failed parse leaves the caller's colour as it was. Names match
// exactly, in lower case.
bool RichText::ParseColor(std::string_view v, Color& out) {
  if (!v.empty() && v[0] == '#') {
    std::string_view h = v.substr(1);
    if (h.size() != 6 && h.size() != 8 && h.size() != 3 && h.size() != 4) return false;
    // Alpha starts at 1, so forms with three or six digits come out opaque.
    float c[4] = {1, 1, 1, 1};
    if (h.size() <= 4) {
      for (size_t i = 0; i < h.size(); ++i) {
        int d = HexDigit(h[i]);
        if (d < 0) return false;
        // Times 17 repeats the digit: 8 becomes 136, the same as 88 in the long form.
        c[i] = static_cast<float>(d * 17) / 255.0f;
      }
    } else {
      for (size_t i = 0; i < h.size() / 2; ++i) {
        int hi = HexDigit(h[2 * i]), lo = HexDigit(h[2 * i + 1]);
        if (hi < 0 || lo < 0) return false;
        c[i] = static_cast<float>(hi * 16 + lo) / 255.0f;
      }
    }
    out = {c[0], c[1], c[2], c[3]};
    return true;
  }
  struct Named {
    const char* name;
    Color c;
  };
  static const Named kNames[] = {
      {"red", {1, 0, 0, 1}},        {"green", {0, 0.5f, 0, 1}},          {"blue", {0, 0, 1, 1}},
      {"white", {1, 1, 1, 1}},      {"black", {0, 0, 0, 1}},             {"yellow", {1, 1, 0, 1}},
      {"cyan", {0, 1, 1, 1}},       {"magenta", {1, 0, 1, 1}},           {"grey", {0.5f, 0.5f, 0.5f, 1}},
      {"gray", {0.5f, 0.5f, 0.5f, 1}}, {"orange", {1, 0.647f, 0, 1}},   {"lime", {0, 1, 0, 1}},
      {"brown", {0.647f, 0.165f, 0.165f, 1}}, {"purple", {0.5f, 0, 0.5f, 1}}, {"silver", {0.753f, 0.753f, 0.753f, 1}},
      {"navy", {0, 0, 0.5f, 1}},    {"teal", {0, 0.5f, 0.5f, 1}},        {"olive", {0.5f, 0.5f, 0, 1}},
      {"maroon", {0.5f, 0, 0, 1}},  {"aqua", {0, 1, 1, 1}},              {"darkblue", {0, 0, 0.627f, 1}},
      {"lightblue", {0.678f, 0.847f, 0.902f, 1}}, {"fuchsia", {1, 0, 1, 1}},
  };
  for (const Named& n : kNames)
    if (v == n.name) {
      out = n.c;
      return true;
    }
  return false;
}

std::vector<RichTextSpan> RichText::Parse(std::string_view text, const RichTextStyle& base, bool richText) {
  std::vector<RichTextSpan> out;
  if (!richText) {
    if (!text.empty()) out.push_back({std::string(text), base});
    return out;
  }
  Stacks st{base, {}};
  RichTextStyle style = base;
  std::string cur;
  // Ends the current run. Text whose style equals the last run's is joined to it, so a tag pair
  // with nothing inside does not split the text.
  auto flush = [&] {
    if (cur.empty()) return;
    if (!out.empty() && out.back().style == style) {
      out.back().text += cur;
    } else {
      out.push_back({cur, style});
    }
    cur.clear();
  };
  size_t i = 0;
  while (i < text.size()) {
    if (text[i] == '<') {
      Tag t = ReadTag(text, i);
      if (t.kind != TagKind::None && st.Apply(t)) {
        RichTextStyle next = st.Current();
        // Bold inside bold changes nothing and the run goes on. On a real change flush must come
        // first, since it stores the text under the old style.
        if (!(next == style)) {
          flush();
          style = next;
        }
        i += t.length;
        continue;
      }
    }
    // Copying byte by byte keeps multi-byte characters intact, because '<' cannot occur inside a
    // UTF-8 sequence.
    cur += text[i];
    ++i;
  }
  flush();
  return out;
}

std::string RichText::StripTags(std::string_view text) {
  std::string out;
  for (const RichTextSpan& s : Parse(text, {})) out += s.text;
  return out;
}

int RichText::VisibleLength(std::string_view text) { return static_cast<int>(Utf8::Length(StripTags(text))); }

// For an a followed by a bold bc, count 2 gives a, the opening tag, b and an added closing tag. A
// count of zero or less gives an empty string.
std::string RichText::VisiblePrefix(std::string_view text, int count) {
  std::string out;
  Stacks st;
  int shown = 0;
  size_t i = 0;
  while (i < text.size() && shown < count) {
    if (text[i] == '<') {
      Tag t = ReadTag(text, i);
      if (t.kind != TagKind::None && st.Apply(t)) {
        out.append(text.substr(i, t.length));
        i += t.length;
        continue;
      }
    }
    // Advances by a whole character, so count means characters and not bytes.
    size_t n = Utf8::CharBytes(text, i);
    out.append(text.substr(i, n));
    i += n;
    ++shown;
  }
  // Closing tags right after the last shown character belong to it; then close what is still open.
  while (i < text.size() && text[i] == '<') {
    Tag t = ReadTag(text, i);
    // Apply changes the stack and so is tested last: an opening tag must end the loop before it is
    // pushed, or a closing tag would be added for one that was not copied.
    if (t.kind == TagKind::None || !t.closing || !st.Apply(t)) break;
    out.append(text.substr(i, t.length));
    i += t.length;
  }
  // Innermost first, so the added closing tags nest properly.
  for (size_t k = st.open.size(); k-- > 0;) out += "</" + std::string(st.open[k].name) + ">";
  return out;
}

}  // namespace engine
