#pragma once
// A text with links: its source holds <a href="url">label</a> pieces (quotes optional); what shows is
// the labels in the link colour. A tap on a label raises onHrefClick with that link's url. The link
// areas come from the laid-out runs of the link colour and are rebuilt each time the object is switched
// on again, so a caller that changes the source while the object is off sees the new areas once it is on.
#include <string>
#include <vector>

#include "engine/ui/EventInterfaces.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiEvent.h"

namespace Orv {

class HyperlinkText : public engine::Text, public engine::IPointerClickHandler {
 public:
  struct Link {
    std::string url;
    std::string label;
    std::vector<engine::Rect> areas;  // local to the text's pivot
  };

  engine::Color linkColor = engine::Color(0.23f, 0.39f, 0.94f, 1.f);
  engine::UiEvent<const std::string&> onHrefClick;

  // Takes markup, shows the labels and rebuilds the links.
  void SetHyperlinkText(const std::string& markup);
  const std::string& GetSource() const { return source_; }
  const std::vector<Link>& GetLinks() const { return links_; }
  // The url of the link under a point local to the text's pivot; "" when none.
  std::string LinkAt(engine::Vector2 localPoint) const;

  void OnEnable() override;
  void OnPointerClick(engine::PointerEventData& eventData) override;

  YELVO_FIELDS(HyperlinkText, engine::Text, linkColor)

 private:
  void RebuildAreas();
  std::string source_;
  std::vector<Link> links_;
};

}  // namespace Orv
