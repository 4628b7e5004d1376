// The dark rims (outlines) of the pack's labels: an outline is four copies of the glyphs shifted by its
// distance; shifted further than the strokes are thick, the copies part from each other and the label reads
// as drawn twice with a smeared edge. Below title sizes the rim keeps to 2 px.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/store/Files.h"

namespace yelvo::test {
namespace {

namespace fs = std::filesystem;

constexpr int kTitleFontSize = 64;
constexpr double kWidestRim = 2;

struct Rim {
  std::string where;
  int fontSize = 0;
  double distance = 0;
};

void FindRims(const nlohmann::json& node, const std::string& layout, std::vector<Rim>& out) {
  if (node.is_array()) {
    for (const auto& n : node) FindRims(n, layout, out);
    return;
  }
  if (!node.is_object()) return;
  int fontSize = -1;
  double distance = -1;
  for (const auto& c : node.value("components", nlohmann::json::array())) {
    const auto fields = c.value("fields", nlohmann::json::object());
    if (c.value("type", "") == "Text") fontSize = fields.value("fontSize", 14);
    if (c.value("type", "") == "Outline" && fields.contains("effectDistance") && fields["effectDistance"].size() == 2)
      distance = std::max(std::abs(fields["effectDistance"][0].get<double>()),
                          std::abs(fields["effectDistance"][1].get<double>()));
  }
  if (fontSize > 0 && distance >= 0) out.push_back({layout + " " + node.value("name", ""), fontSize, distance});
  for (const auto& [key, value] : node.items())
    if (key == "children" || key == "nodes" || key == "root") FindRims(value, layout, out);
}

TEST(LabelRimsTest, EveryOutlinedLabelBelowTitleSizeKeepsItsRimWithinTwoPixels) {
  std::vector<Rim> rims;
  for (const auto& e : fs::recursive_directory_iterator(fs::path(YELVO_SOURCE_DIR) / "data" / "Prefab")) {
    if (!e.is_regular_file() || e.path().extension() != ".json") continue;
    std::string text;
    engine::Files::ReadAllText(e.path().string(), text);
    const nlohmann::json layout = nlohmann::json::parse(text, nullptr, false);
    if (!layout.is_discarded()) FindRims(layout, e.path().filename().string(), rims);
  }
  ASSERT_GE(rims.size(), 50u) << "the pack's outlined labels";
  bool slotAmountSeen = false;
  for (const Rim& r : rims) {
    SCOPED_TRACE(r.where + " at font size " + std::to_string(r.fontSize));
    slotAmountSeen |= r.where == "SlotMachineView.json Num";
    if (r.fontSize < kTitleFontSize) {
      EXPECT_LE(r.distance, kWidestRim);
    }
  }
  EXPECT_TRUE(slotAmountSeen) << "the slot machine's reward amount";
}

}  // namespace
}  // namespace yelvo::test
