/*
 * Turns link markup into coloured rich text and maps taps back to urls. SetHyperlinkText parses
 * the source into links_ and the shown text; RebuildAreas then matches the laid-out runs to those
 * links by colour and label length, and a click looks its point up in the resulting rectangles.
 * The order of links_ must follow the order of labels in the text, since runs are assigned in
 * sequence.
 */
#include "ui/HyperlinkText.h"

#include <cstdio>

#include "engine/scene/GameObject.h"
#include "engine/ui/PointerEventData.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace Orv {
namespace {

// Rounds each channel to a byte; the default link colour gives #3B63F0FF.
std::string HyperlinkColourTag(const engine::Color& c) {
  auto byte = [](float v) { return static_cast<unsigned>(v <= 0 ? 0 : v >= 1 ? 255 : v * 255 + 0.5f); };
  char buf[16];
  std::snprintf(buf, sizeof buf, "#%02X%02X%02X%02X", byte(c.r), byte(c.g), byte(c.b), byte(c.a));
  return buf;
}

// Compares at byte precision because the colour passes through the tag text: 0.23 is written as
// 3B, which reads back as about 0.2314 and would fail an exact float comparison.
bool HyperlinkSameColour(const engine::Color& a, const engine::Color& b) {
  return HyperlinkColourTag(a) == HyperlinkColourTag(b);
}

}  // namespace

void HyperlinkText::SetHyperlinkText(const std::string& markup) {
  source_ = markup;
  links_.clear();
  std::string shown;
  const std::string colour = HyperlinkColourTag(linkColor);
  size_t at = 0;
  while (at < markup.size()) {
    const size_t open = markup.find("<a ", at);
    const size_t close = open == std::string::npos ? std::string::npos : markup.find("</a>", open);
    const size_t tagEnd = open == std::string::npos ? std::string::npos : markup.find('>', open);
    // An incomplete link, or one whose opening tag does not end before the closing tag, stops the
    // parsing, and the rest of the markup is shown as it stands.
    if (open == std::string::npos || close == std::string::npos || tagEnd == std::string::npos || tagEnd > close) {
      shown += markup.substr(at);
      break;
    }
    shown += markup.substr(at, open - at);
    std::string attrs = markup.substr(open + 3, tagEnd - open - 3);
    std::string url;
    if (const size_t href = attrs.find("href="); href != std::string::npos) {
      url = attrs.substr(href + 5);
      if (!url.empty() && (url.front() == '"' || url.front() == '\'')) {
        const char quote = url.front();
        // For "abc" in quotes the closing quote is at 4, so 3 characters are taken. Without a
        // closing quote the url runs to the end of the attributes.
        url = url.substr(1, url.find(quote, 1) == std::string::npos ? std::string::npos : url.find(quote, 1) - 1);
      } else {
        url = url.substr(0, url.find(' '));
      }
    }
    const std::string label = markup.substr(tagEnd + 1, close - tagEnd - 1);
    // A link without href is still recorded, with an empty url, so the run matching does not slip
    // by one.
    links_.push_back(Link{url, label, {}});
    shown += "<color=" + colour + ">" + label + "</color>";
    at = close + 4;
  }
  // The text must be set before the areas are rebuilt, since they are read from its layout.
  text = shown;
  RebuildAreas();
}

void HyperlinkText::OnEnable() { RebuildAreas(); }

// Link runs are the runs in the link colour, in order; a label wrapped over lines spans several runs.
void HyperlinkText::RebuildAreas() {
  for (Link& link : links_) link.areas.clear();
  if (links_.empty()) return;
  const engine::TextLayout& layout = GetLayout();
  size_t index = 0, used = 0;
  for (const engine::TextRun& run : layout.runs) {
    if (!run.hasColor || !HyperlinkSameColour(run.color, linkColor) || index >= links_.size()) continue;
    links_[index].areas.push_back(run.rect);
    used += run.text.size();
    // Moves on once the runs cover the label. A 9-byte label wrapped as 5 + 4 bytes stays current
    // after the first run and is finished by the second, so both rectangles belong to it.
    while (index < links_.size() && used >= links_[index].label.size()) {
      used -= links_[index].label.size();
      ++index;
    }
  }
}

std::string HyperlinkText::LinkAt(engine::Vector2 p) const {
  for (const Link& link : links_)
    for (const engine::Rect& r : link.areas)
      if (p.x >= r.x && p.x <= r.x + r.width && p.y >= r.y && p.y <= r.y + r.height) return link.url;
  return "";
}

void HyperlinkText::OnPointerClick(engine::PointerEventData& eventData) {
  engine::RectTransform* rect = rectTransform();
  engine::Vector2 local;
  if (!rect || !engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(*rect, eventData.position,
                                                                                 eventData.pressEventCamera(), local))
    return;
  const std::string url = LinkAt(local);
  // An empty url means either no link under the point or a link without href; neither raises the
  // event.
  if (!url.empty()) onHrefClick.Invoke(url);
}

}  // namespace Orv
