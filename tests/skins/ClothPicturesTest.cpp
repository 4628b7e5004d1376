// The data pack's clothes: each card on the dress-up screen is drawn in the colour its cloth is worn in,
// its outline stands out from the entry it sits on, and a skirt and a pair of trousers read as what they
// are.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <tuple>

#include "engine/render/Texture2D.h"
#include "engine/store/Files.h"

namespace yelvo::test {
namespace {

const std::string kData = std::string(YELVO_SOURCE_DIR) + "/data/";

nlohmann::json ReadJson(const std::string& rel) {
  std::string text;
  EXPECT_TRUE(engine::Files::ReadAllText(kData + rel, text)) << rel;
  return nlohmann::json::parse(text, nullptr, false);
}

// Asset name -> path of every picture of the pack.
std::map<std::string, std::string> Pictures() {
  std::map<std::string, std::string> out;
  std::string text;
  EXPECT_TRUE(engine::Files::ReadAllText(kData + "resourcesWrap.json", text));
  const nlohmann::json table = nlohmann::json::parse(text, nullptr, false);
  for (const auto& list : table)
    if (list.is_array())
      for (const auto& e : list)
        if (e.is_object() && e.value("mAssetPath", "").ends_with(".png")) out[e.value("mAssetName", "")] = e["mAssetPath"];
  return out;
}

void Strings(const nlohmann::json& j, std::set<std::string>& out) {
  if (j.is_string()) out.insert(j.get<std::string>());
  if (j.is_array() || j.is_object())
    for (const auto& v : j) Strings(v, out);
}

using Rgb = std::tuple<int, int, int>;

// The commonest colour of the opaque pixels of the pictures.
Rgb Commonest(const std::vector<std::string>& paths) {
  std::map<Rgb, int> counts;
  for (const std::string& path : paths) {
    auto tex = engine::Texture2D::FromFile(kData + path);
    EXPECT_NE(tex, nullptr) << path;
    if (!tex) continue;
    for (int y = 0; y < tex->height; ++y)
      for (int x = 0; x < tex->width; ++x) {
        const engine::Color32 c = tex->GetPixel32(x, y);
        if (c.a >= 250) ++counts[{c.r, c.g, c.b}];
      }
  }
  Rgb best{};
  int most = 0;
  for (const auto& [rgb, n] : counts)
    if (n > most) best = rgb, most = n;
  return best;
}

TEST(ClothPicturesTest, EveryCardShowsTheColourItsClothIsWornIn) {
  const auto pictures = Pictures();
  ASSERT_FALSE(pictures.empty());
  const nlohmann::json rows = ReadJson("Config/ClothConfig.json")["list"];
  ASSERT_FALSE(rows.empty());
  for (const auto& row : rows) {
    const std::string prefab = row.value("prefabName", ""), icon = row.value("iconName", "");
    SCOPED_TRACE(prefab);
    std::set<std::string> names;
    Strings(ReadJson("Prefab/Character/" + prefab + ".json"), names);
    std::vector<std::string> worn;
    for (const std::string& n : names)
      if (n != prefab && pictures.count(n)) worn.push_back(pictures.at(n));
    ASSERT_FALSE(worn.empty()) << "the cloth draws pictures";
    ASSERT_TRUE(pictures.count(icon)) << icon;
    const auto [wr, wg, wb] = Commonest(worn);
    const auto [cr, cg, cb] = Commonest({pictures.at(icon)});
    const int off = std::max({std::abs(wr - cr), std::abs(wg - cg), std::abs(wb - cb)});
    EXPECT_LE(off, 8) << "worn (" << wr << "," << wg << "," << wb << "), card (" << cr << "," << cg << "," << cb << ")";
  }
}


// Relative luminance of a colour (sRGB), and the contrast of two colours: 1 (alike) to 21 (black on white).
double Luminance(int r, int g, int b) {
  auto lin = [](int c) {
    const double v = c / 255.0;
    return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * lin(r) + 0.7152 * lin(g) + 0.0722 * lin(b);
}
double Contrast(const engine::Color32& a, const engine::Color32& b) {
  const double la = Luminance(a.r, a.g, a.b), lb = Luminance(b.r, b.g, b.b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// A card is drawn on the plain entry or, once tried on, on the cream one: on both, most of its outline
// (its opaque pixels next to a clear one) stands out at least 3 : 1, so a white pearl or a pale bow does
// not fade into the entry.
TEST(ClothPicturesTest, EveryCardsOutlineStandsOutFromBothEntries) {
  const auto pictures = Pictures();
  std::vector<std::pair<std::string, engine::Color32>> entries;
  for (const std::string name : {"ui_tex_chgCloth_itemBg1", "ui_tex_chgCloth_itemBg2"}) {
    ASSERT_TRUE(pictures.count(name)) << name;
    auto tex = engine::Texture2D::FromFile(kData + pictures.at(name));
    ASSERT_NE(tex, nullptr) << name;
    entries.emplace_back(name, tex->GetPixel32(tex->width / 2, tex->height / 2));
  }
  const nlohmann::json rows = ReadJson("Config/ClothConfig.json")["list"];
  ASSERT_FALSE(rows.empty());
  for (const auto& row : rows) {
    const std::string icon = row.value("iconName", "");
    SCOPED_TRACE(row.value("name", "") + " (" + icon + ")");
    ASSERT_TRUE(pictures.count(icon));
    auto tex = engine::Texture2D::FromFile(kData + pictures.at(icon));
    ASSERT_NE(tex, nullptr);
    auto opaque = [&](int x, int y) {
      return x >= 0 && y >= 0 && x < tex->width && y < tex->height && tex->GetPixel32(x, y).a >= 128;
    };
    std::vector<engine::Color32> outline;
    for (int y = 0; y < tex->height; ++y)
      for (int x = 0; x < tex->width; ++x)
        if (opaque(x, y) && !(opaque(x - 1, y) && opaque(x + 1, y) && opaque(x, y - 1) && opaque(x, y + 1)))
          outline.push_back(tex->GetPixel32(x, y));
    ASSERT_FALSE(outline.empty());
    for (const auto& [entry, colour] : entries) {
      const auto clear = std::count_if(outline.begin(), outline.end(),
                                       [&](const engine::Color32& c) { return Contrast(c, colour) >= 3.0; });
      EXPECT_GE(clear * 2, static_cast<long>(outline.size()))
          << "on " << entry << ": " << clear << " of " << outline.size() << " outline pixels stand out";
    }
  }
}

// The card of a skirt shows one hem, that of trousers two legs apart; both a darker waistband over the
// body (the results' outfit tile shows this card alone, with no name beside it).
TEST(ClothPicturesTest, ACardOfTrousersShowsTwoLegsAndASkirtOneHem) {
  const auto pictures = Pictures();
  const nlohmann::json rows = ReadJson("Config/ClothConfig.json")["list"];
  int bottoms = 0;
  for (const auto& row : rows) {
    if (row.value("clothType", 0) != 3) continue;
    ++bottoms;
    const std::string prefab = row.value("prefabName", ""), icon = row.value("iconName", "");
    SCOPED_TRACE(prefab);
    ASSERT_TRUE(pictures.count(icon)) << icon;
    auto tex = engine::Texture2D::FromFile(kData + pictures.at(icon));
    ASSERT_NE(tex, nullptr);
    // Opaque stretches along the row just above the hem.
    const int y = tex->height - 1 - tex->height * 80 / 100;  // rows counted from the picture's foot
    int runs = 0;
    bool inside = false;
    for (int x = 0; x < tex->width; ++x) {
      const bool opaque = tex->GetPixel32(x, y).a >= 128;
      if (opaque && !inside) ++runs;
      inside = opaque;
    }
    EXPECT_EQ(runs, prefab.find("trousers") != std::string::npos ? 2 : 1) << "stretches across the hem";
    const Rgb body = Commonest({pictures.at(icon)});
    const engine::Color32 band = tex->GetPixel32(tex->width / 3, tex->height - 1 - tex->height * 17 / 100);
    ASSERT_GE(band.a, 250) << "a waistband at the top";
    EXPECT_LT(band.r + band.g + band.b, std::get<0>(body) + std::get<1>(body) + std::get<2>(body) - 60)
        << "darker than the body";
  }
  EXPECT_GE(bottoms, 4) << "the skirts and trousers of the pack";
}

// The opaque pixels of a picture, sampled on a size x size grid (nearest pixel).
std::vector<bool> Silhouette(const std::string& path, int size) {
  std::vector<bool> out(static_cast<size_t>(size * size), false);
  auto tex = engine::Texture2D::FromFile(kData + path);
  EXPECT_NE(tex, nullptr) << path;
  if (!tex) return out;
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x)
      out[static_cast<size_t>(y * size + x)] = tex->GetPixel32(x * tex->width / size, y * tex->height / size).a >= 128;
  return out;
}

// How much two silhouettes cover the same place: shared pixels over the pixels of either.
double Overlap(const std::vector<bool>& a, const std::vector<bool>& b) {
  int both = 0, either = 0;
  for (size_t i = 0; i < a.size() && i < b.size(); ++i) {
    both += a[i] && b[i];
    either += a[i] || b[i];
  }
  return either ? static_cast<double>(both) / either : 0;
}

// A cloth of the hair slot worn over her own hair (a bow, a cap) shows itself on its card, not the head
// of hair the slot's tab shows: otherwise the tick on a bow's card reads as a wig she is not wearing.
TEST(ClothPicturesTest, AHairSlotClothWornOverTheHairShowsItselfNotAHeadOfHair) {
  const auto pictures = Pictures();
  ASSERT_TRUE(pictures.count("ui_tex_chgCloth_type_hair"));
  const std::vector<bool> hair = Silhouette(pictures.at("ui_tex_chgCloth_type_hair"), 48);
  int overHair = 0;
  const nlohmann::json table = ReadJson("Config/ClothConfig.json");
  for (const auto& row : table["list"]) {
    const std::string name = row.value("name", ""), icon = row.value("iconName", "");
    if (row.value("clothType", 0) != 1 || !(name.ends_with(" bow") || name.ends_with(" cap"))) continue;
    ++overHair;
    ASSERT_TRUE(pictures.count(icon)) << icon;
    EXPECT_LT(Overlap(Silhouette(pictures.at(icon), 48), hair), 0.6) << name << "'s card draws a head of hair";
  }
  EXPECT_GE(overHair, 4) << "the heroine's two bows and Grandpa Oren's two caps";
}

}  // namespace
}  // namespace yelvo::test
