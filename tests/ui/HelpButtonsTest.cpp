// The small round help buttons in the corners of the event and offer windows: each draws a button (a
// filled badge, with its "?" on it or in a label over it), not a bare glyph floating on the panel.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/render/SpriteCatalog.h"
#include "engine/render/Texture2D.h"
#include "engine/store/Files.h"
#include "ui/UiTest.h"

namespace yelvo::test {
namespace {

namespace fs = std::filesystem;

struct HelpButton {
  std::string layout;
  std::string sprite;
};

// Every "HelpBtn" of the pack's layouts that is a small square (a corner button; the wide captioned
// Help buttons of the settings panels are other buttons) and draws a sprite.
void FindHelpButtons(const nlohmann::json& node, const std::string& layout, std::vector<HelpButton>& out) {
  if (node.is_array()) {
    for (const auto& n : node) FindHelpButtons(n, layout, out);
    return;
  }
  if (!node.is_object()) return;
  if (node.value("name", "") == "HelpBtn" && node.contains("rect") && node["rect"].contains("size")) {
    const auto& size = node["rect"]["size"];
    const bool smallSquare = size.size() == 2 && size[0] == size[1] && size[0].get<double>() <= 96;
    for (const auto& c : node.value("components", nlohmann::json::array()))
      if (smallSquare && c.value("type", "") == "Image" && c.contains("fields") && c["fields"].contains("sprite"))
        out.push_back({layout, c["fields"]["sprite"].get<std::string>()});
  }
  for (const auto& [key, value] : node.items())
    if (key == "children" || key == "nodes" || key == "root") FindHelpButtons(value, layout, out);
}

// The share of a picture's pixels that are opaque.
double OpaqueShare(const std::string& sprite) {
  const engine::SpriteInfo* info = engine::SpriteCatalog::Find(sprite);
  const auto tex = info ? engine::Texture2D::FromFile(info->texture) : nullptr;
  if (!tex || tex->width == 0 || tex->height == 0) return -1;
  long opaque = 0;
  for (int y = 0; y < tex->height; ++y)
    for (int x = 0; x < tex->width; ++x) opaque += tex->GetPixel32(x, y).a >= 200;
  return static_cast<double>(opaque) / (static_cast<double>(tex->width) * tex->height);
}

class HelpButtonsTest : public UiTest {};

TEST_F(HelpButtonsTest, EveryCornerHelpButtonDrawsAFilledBadge) {
  std::vector<HelpButton> buttons;
  for (const auto& e : fs::recursive_directory_iterator(fs::path(YELVO_SOURCE_DIR) / "data" / "Prefab")) {
    if (!e.is_regular_file() || e.path().extension() != ".json") continue;
    std::string text;
    engine::Files::ReadAllText(e.path().string(), text);
    const nlohmann::json layout = nlohmann::json::parse(text, nullptr, false);
    if (!layout.is_discarded()) FindHelpButtons(layout, e.path().filename().string(), buttons);
  }
  ASSERT_GE(buttons.size(), 8u) << "the event windows' help buttons";
  for (const HelpButton& b : buttons) {
    SCOPED_TRACE(b.layout + " " + b.sprite);
    const double share = OpaqueShare(b.sprite);
    ASSERT_GE(share, 0) << "the picture loads";
    // A round badge fills about π/4 of its square; a lone "?" glyph with its rim about a quarter.
    EXPECT_GE(share, 0.6);
  }
}

}  // namespace
}  // namespace yelvo::test
