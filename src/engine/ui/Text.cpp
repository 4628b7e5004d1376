#include "engine/ui/Text.h"

#include <algorithm>

#include "engine/scene/RectTransform.h"
#include "engine/text/Utf8.h"
#include "engine/ui/FontLibrary.h"
#include "engine/ui/RichText.h"

namespace engine {
namespace {
struct Piece {
  int span = 0;
  std::string text;
  bool space = false;
  bool newline = false;
};

// Characters that may break a line on either side without a space (CJK scripts).
bool IsBreakAnywhere(char32_t c) {
  return (c >= 0x3000 && c <= 0x9FFF) || (c >= 0xAC00 && c <= 0xD7AF) || (c >= 0xF900 && c <= 0xFAFF) ||
         (c >= 0xFF00 && c <= 0xFFEF);
}

void SplitPieces(const std::vector<RichTextSpan>& spans, std::vector<Piece>& out) {
  for (int si = 0; si < static_cast<int>(spans.size()); ++si) {
    const std::string& s = spans[si].text;
    std::string word;
    auto flushWord = [&] {
      if (!word.empty()) out.push_back({si, word, false, false});
      word.clear();
    };
    for (size_t i = 0; i < s.size();) {
      size_t n = Utf8::CharBytes(s, i);
      std::string_view ch(s.data() + i, n);
      if (ch == "\n") {
        flushWord();
        out.push_back({si, "", false, true});
      } else if (ch == " " || ch == "\t") {
        flushWord();
        out.push_back({si, std::string(ch), true, false});
      } else if (ch != "\r") {
        std::u32string cp = Utf8::Decode(ch);
        if (!cp.empty() && IsBreakAnywhere(cp[0])) {
          flushWord();
          out.push_back({si, std::string(ch), false, false});
        } else {
          word.append(ch);
        }
      }
      i += n;
    }
    flushWord();
  }
}
}  // namespace

Text::Key Text::MakeKey(float wrap, float boxW, float boxH, bool place) const {
  Key k;
  k.text = text;
  k.font = font;
  k.size = fontSize;
  k.style = static_cast<int>(fontStyle);
  k.lineSpacing = lineSpacing;
  k.rich = supportRichText;
  k.wrap = wrap;
  if (place) {
    k.boxW = boxW;
    k.boxH = boxH;
    k.alignment = static_cast<int>(alignment);
    k.vOverflow = static_cast<int>(verticalOverflow);
    k.bestFit = resizeTextForBestFit;
    k.minSize = resizeTextMinSize;
    k.maxSize = resizeTextMaxSize;
    k.visible = visibleCharacters < 0 ? -1 : visibleCharacters;
  }
  return k;
}

TextLayout Text::Generate(int size, float wrap) const {
  TextLayout out;
  out.fontSize = size;
  RichTextStyle base;
  base.size = size;
  base.bold = fontStyle == FontStyle::Bold || fontStyle == FontStyle::BoldAndItalic;
  base.italic = fontStyle == FontStyle::Italic || fontStyle == FontStyle::BoldAndItalic;
  std::vector<RichTextSpan> spans = RichText::Parse(text, base, supportRichText);
  // Sizes inside <size> tags scale with best fit, as the original does.
  if (size != fontSize && fontSize > 0)
    for (RichTextSpan& s : spans)
      if (s.style.size != size) s.style.size = std::max(1, s.style.size * size / fontSize);
  std::vector<Piece> pieces;
  SplitPieces(spans, pieces);
  auto measure = [&](int span, std::string_view t) {
    const RichTextStyle& st = spans[span].style;
    return static_cast<float>(FontLibrary::MeasureWidth(font, st.size, st.bold, st.italic, t));
  };
  bool wrapping = wrap >= 0;
  // Whether a word still fits on the line. The sum of the pieces' widths runs a little over the width the
  // line has once drawn (each piece is measured alone, the drawn line by its runs); when the sum is over,
  // the line is measured as it will be drawn, so a text wrapped at its own preferred width stays whole.
  auto fitsOnLine = [&](const std::vector<Piece>& line, float sum, const Piece& next, float nextW) {
    if (sum + nextW <= wrap) return true;
    float drawn = 0;
    std::string run;
    int span = -1;
    auto flush = [&] {
      if (span >= 0) drawn += measure(span, run);
      run.clear();
    };
    for (size_t i = 0; i <= line.size(); ++i) {
      const Piece& q = i < line.size() ? line[i] : next;
      if (q.span != span) {
        flush();
        span = q.span;
      }
      run += q.text;
    }
    flush();
    return drawn <= wrap;
  };

  std::vector<std::vector<Piece>> lines(1);
  std::vector<float> widths(1, 0.0f);
  // Every line of a wrapping text drops its trailing spaces (those at a break, before a line feed and
  // at the end), so a centred or right-aligned line sits where its words do.
  auto dropTrailingSpaces = [&] {
    while (!lines.back().empty() && lines.back().back().space) {
      widths.back() -= measure(lines.back().back().span, lines.back().back().text);
      lines.back().pop_back();
    }
  };
  auto newLine = [&] {
    dropTrailingSpaces();
    lines.emplace_back();
    widths.push_back(0);
  };
  for (const Piece& p : pieces) {
    if (p.newline) {
      if (wrapping) dropTrailingSpaces();
      lines.emplace_back();
      widths.push_back(0);
      continue;
    }
    float w = measure(p.span, p.text);
    if (p.space) {
      if (wrapping && lines.back().empty() && lines.size() > 1 && widths.back() == 0) continue;
      lines.back().push_back(p);
      widths.back() += w;
      continue;
    }
    if (wrapping && !lines.back().empty() && !fitsOnLine(lines.back(), widths.back(), p, w)) newLine();
    if (wrapping && w > wrap) {
      // A word longer than the line (an address, a path) breaks after its last "/", "?" or "&" that still
      // fits on the line (between the address's parts), else after its last ".", "-" or "_" (inside a
      // dotted or joined name), and between characters only where it has none.
      std::string part;
      float partW = 0;
      size_t partBreak = 0;  // bytes of `part` up to its last "/", "?" or "&", 0 for none
      size_t nameBreak = 0;  // bytes of `part` up to its last ".", "-" or "_", 0 for none
      const auto mark = [&](char c, size_t upTo) {
        if (c == '/' || c == '?' || c == '&') partBreak = upTo;
        if (c == '.' || c == '-' || c == '_') nameBreak = upTo;
      };
      for (const std::string& ch : Utf8::Chars(p.text)) {
        float cw = measure(p.span, ch);
        if (!part.empty() && widths.back() + partW + cw > wrap) {
          std::string rest;
          const size_t breakAt = partBreak > 0 ? partBreak : nameBreak;
          if (breakAt > 0 && breakAt < part.size()) {
            rest = part.substr(breakAt);
            part.resize(breakAt);
          }
          lines.back().push_back({p.span, part, false, false});
          widths.back() += measure(p.span, part);
          newLine();
          part = rest;
          partW = rest.empty() ? 0 : measure(p.span, rest);
          partBreak = nameBreak = 0;
          for (size_t i = 0; i < part.size(); ++i) mark(part[i], i + 1);  // the marks carried down
        }
        part += ch;
        partW += cw;
        if (ch.size() == 1) mark(ch[0], part.size());
      }
      if (!part.empty()) {
        lines.back().push_back({p.span, part, false, false});
        widths.back() += partW;
      }
      continue;
    }
    lines.back().push_back(p);
    widths.back() += w;
  }
  if (wrapping) dropTrailingSpaces();

  FontLibrary::Metrics baseMetrics = FontLibrary::GetMetrics(font, size, base.bold, base.italic);
  float y = 0;
  for (size_t li = 0; li < lines.size(); ++li) {
    TextLine line;
    line.firstRun = static_cast<int>(out.runs.size());
    float lineSkip = 0;
    int lastSpan = -1;
    for (const Piece& p : lines[li]) {
      if (p.span == lastSpan) {
        out.runs.back().text += p.text;
        continue;
      }
      lastSpan = p.span;
      const RichTextStyle& st = spans[p.span].style;
      TextRun run;
      run.text = p.text;
      run.fontSize = st.size;
      run.color = st.color;
      run.hasColor = st.hasColor;
      run.bold = st.bold;
      run.italic = st.italic;
      run.line = static_cast<int>(li);
      out.runs.push_back(std::move(run));
      ++line.runCount;
    }
    float x = 0;
    for (int r = line.firstRun; r < line.firstRun + line.runCount; ++r) {
      TextRun& run = out.runs[static_cast<size_t>(r)];
      float w = static_cast<float>(FontLibrary::MeasureWidth(font, run.fontSize, run.bold, run.italic, run.text));
      run.rect = {x, 0, w, 0};
      x += w;
      lineSkip = std::max(lineSkip, static_cast<float>(FontLibrary::GetMetrics(font, run.fontSize, run.bold, run.italic).lineSkip));
    }
    if (lineSkip == 0) lineSkip = static_cast<float>(baseMetrics.lineSkip);
    line.width = x;
    line.height = lineSkip * lineSpacing;
    line.top = -y;
    y += line.height;
    out.width = std::max(out.width, line.width);
    out.lines.push_back(line);
  }
  out.height = y;
  return out;
}

void Text::Place(TextLayout& layout, Rect box) const {
  if (verticalOverflow == VerticalWrapMode::Truncate) {
    float h = 0;
    size_t keep = 0;
    for (const TextLine& l : layout.lines) {
      if (h + l.height > box.height + 0.01f) break;
      h += l.height;
      ++keep;
    }
    if (keep < layout.lines.size()) {
      layout.truncated = true;
      int firstDropped = keep < layout.lines.size() ? layout.lines[keep].firstRun : static_cast<int>(layout.runs.size());
      layout.runs.resize(static_cast<size_t>(firstDropped));
      layout.lines.resize(keep);
    }
  }
  float blockH = 0;
  for (const TextLine& l : layout.lines) blockH += l.height;
  float ax = AnchorAlongX(alignment), ay = AnchorAlongY(alignment);
  float top = box.yMax() - (box.height - blockH) * ay;
  float y = top;
  for (TextLine& l : layout.lines) {
    float x0 = box.x + (box.width - l.width) * ax;
    l.top = y;
    for (int r = l.firstRun; r < l.firstRun + l.runCount; ++r) {
      TextRun& run = layout.runs[static_cast<size_t>(r)];
      run.rect = {x0 + run.rect.x, y - l.height, run.rect.width, l.height};
    }
    y -= l.height;
  }
}

void Text::KeepVisible(TextLayout& layout) const {
  if (visibleCharacters < 0) return;
  // The layout drops the spaces at its breaks and the line feeds, so the shown part is counted by the
  // characters that draw: those among the first visibleCharacters characters of the text.
  const auto blank = [](std::string_view ch) { return ch == " " || ch == "\t" || ch == "\n" || ch == "\r"; };
  size_t drawn = 0;
  size_t left = static_cast<size_t>(visibleCharacters);
  for (const RichTextSpan& span : RichText::Parse(text, RichTextStyle{}, supportRichText)) {
    for (const std::string& ch : Utf8::Chars(span.text)) {
      if (left == 0) break;
      --left;
      if (!blank(ch)) ++drawn;
    }
    if (left == 0) break;
  }
  size_t keep = 0;  // runs kept
  for (; keep < layout.runs.size(); ++keep) {
    if (drawn == 0) break;
    TextRun& run = layout.runs[keep];
    size_t bytes = 0;
    for (const std::string& ch : Utf8::Chars(run.text)) {
      if (drawn == 0) break;
      bytes += ch.size();
      if (!blank(ch)) --drawn;
    }
    if (bytes < run.text.size()) {
      // The run's start stays where the whole run starts; only its width shrinks to the shown letters.
      run.text.resize(bytes);
      run.rect.width =
          static_cast<float>(FontLibrary::MeasureWidth(font, run.fontSize, run.bold, run.italic, run.text));
    }
  }
  layout.runs.resize(keep);
  for (TextLine& l : layout.lines) {
    const int first = std::min(l.firstRun, static_cast<int>(keep));
    l.runCount = std::max(0, std::min(l.firstRun + l.runCount, static_cast<int>(keep)) - first);
    l.firstRun = first;
  }
}

const TextLayout& Text::GetLayout() const {
  Rect box = rectTransform() ? rectTransform()->rect() : Rect{};
  float wrap = horizontalOverflow == HorizontalWrapMode::Wrap ? box.width : -1.0f;
  Key k = MakeKey(wrap, box.width, box.height, true);
  if (k == layoutKey_ && layout_.fontSize != 0) return layout_;
  int size = std::max(1, fontSize);
  if (resizeTextForBestFit) {
    int lo = std::max(1, resizeTextMinSize), hi = std::max(lo, resizeTextMaxSize);
    int best = lo;
    while (lo <= hi) {
      int mid = (lo + hi) / 2;
      TextLayout t = Generate(mid, wrap);
      bool fits = t.height <= box.height + 0.01f && (wrap >= 0 || t.width <= box.width + 0.01f);
      for (const TextLine& l : t.lines) fits = fits && l.width <= box.width + 0.01f;
      if (fits) {
        best = mid;
        lo = mid + 1;
      } else {
        hi = mid - 1;
      }
    }
    size = best;
  }
  layout_ = Generate(size, wrap);
  Place(layout_, box);
  KeepVisible(layout_);
  layoutKey_ = k;
  return layout_;
}

Vector2 Text::GetPreferredSize(float wrapWidth) const {
  float wrap = wrapWidth > 0 ? wrapWidth : -1.0f;
  Key k = MakeKey(wrap, 0, 0, false);
  // Two slots: layout groups ask for the unwrapped width and the wrapped height in turn.
  int slot = wrap < 0 ? 0 : 1;
  if (k == prefKey_[slot] && prefKey_[slot].size != 0) return prefSize_[slot];
  TextLayout t = Generate(std::max(1, fontSize), wrap);
  prefKey_[slot] = k;
  prefSize_[slot] = {t.width, t.height};
  return prefSize_[slot];
}

float Text::preferredWidth() const { return GetPreferredSize(-1).x; }

float Text::preferredHeight() const {
  float w = -1;
  if (horizontalOverflow == HorizontalWrapMode::Wrap && rectTransform()) w = rectTransform()->rect().width;
  return GetPreferredSize(w).y;
}

void Text::AddLayoutInputs(LayoutFingerprint& out) const {
  out.Add(layoutPriority());
  out.Add(text);
  out.Add(font);
  out.Add(fontSize);
  out.Add(static_cast<int>(fontStyle));
  out.Add(lineSpacing);
  out.Add(supportRichText);
  out.Add(static_cast<int>(horizontalOverflow));
  out.Add(resizeTextForBestFit);
  out.Add(resizeTextMinSize);
  out.Add(resizeTextMaxSize);
}

void Text::PopulateMesh(VertexHelper& vh) const {
  const TextLayout& l = GetLayout();
  for (size_t i = 0; i < l.runs.size(); ++i) {
    const TextRun& run = l.runs[i];
    Color c = run.hasColor ? run.color : color;
    int base = vh.currentVertCount();
    AddRectQuad(vh, run.rect, c, {0, 0, 1, 1});
    for (int v = base; v < vh.currentVertCount(); ++v) vh.verts[static_cast<size_t>(v)].uv1 = {static_cast<float>(i), 0};
  }
}

}  // namespace engine
