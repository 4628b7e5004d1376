// The heroine's pictures: the top bar's avatar, the friends card, the tutorial's guide and the story's
// bust all show the woman who walks in town: her figure's hair and skin colours, her long hair falling
// past her cheeks, and her blouse wherever her shoulders show.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "engine/render/Texture2D.h"

namespace yelvo::test {
namespace {

const std::string kData = std::string(YELVO_SOURCE_DIR) + "/data/";

std::shared_ptr<engine::Texture2D> Load(const std::string& rel) {
  auto tex = engine::Texture2D::FromFile(kData + rel);
  EXPECT_NE(tex, nullptr) << rel;
  return tex;
}

// The pixel at column x, row y counted from the top (the texture counts its rows from the bottom).
engine::Color32 At(const engine::Texture2D& tex, int x, int y) { return tex.GetPixel32(x, tex.height - 1 - y); }

bool Near(engine::Color32 a, engine::Color32 b) {
  return a.a >= 250 && std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) <= 24;
}

struct Look {
  engine::Color32 hair, skin, blouse;
};

// The figure's colours: the back of its head is all hair, the front's middle is face, and the blouse's
// front picture is the blouse.
Look FigureLook() {
  const std::string dir = "Atlas/character/cm_alice_Island_";
  auto back = Load(dir + "head_back.png"), front = Load(dir + "head_front.png"), blouse = Load(dir + "blouse_front.png");
  if (!back || !front || !blouse) return {};
  return {At(*back, back->width / 2, back->height / 2 - back->height / 8), At(*front, front->width / 2, front->height / 2),
          At(*blouse, blouse->width / 2, blouse->height / 2)};
}

TEST(HeroinePortraitsTest, EveryPortraitShowsTheFiguresHairFaceAndBlouse) {
  const Look look = FigureLook();
  ASSERT_GE(look.hair.a, 250);
  ASSERT_GE(look.skin.a, 250);
  ASSERT_FALSE(Near(look.hair, look.skin));
  struct Case {
    const char* picture;
    bool shoulders;
  };
  const Case cases[] = {
      {"Atlas/ui_common/ui_headPortrait_alice.png", false},
      {"Atlas/ui_common/ui_album_drawing_alice.png", true},
      {"Atlas/ui_guide/ui_guide_head.png", true},
      {"Atlas/ui_story/heroine_smile.png", true},
      {"Atlas/ui_story/heroine_surprised.png", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.picture);
    auto tex = Load(c.picture);
    if (!tex) continue;
    // The face's rows, then the hair on them: long hair frames the lower half of the face on both sides.
    int top = tex->height, bottom = -1, skin = 0, hair = 0, blouse = 0;
    for (int y = 0; y < tex->height; ++y)
      for (int x = 0; x < tex->width; ++x) {
        const engine::Color32 p = At(*tex, x, y);
        if (Near(p, look.skin)) top = std::min(top, y), bottom = std::max(bottom, y), ++skin;
        hair += Near(p, look.hair);
        blouse += Near(p, look.blouse);
      }
    ASSERT_GT(skin, 0) << "no pixel in the figure's skin colour";
    EXPECT_GT(hair, skin / 10) << "little of the figure's hair colour";
    if (c.shoulders) {
      EXPECT_GT(blouse, skin / 10) << "the shoulders are not in the figure's blouse colour";
    }
    const int from = top + (bottom - top) / 2, to = top + (bottom - top) * 4 / 5;
    int left = 0, right = 0;
    for (int y = from; y <= to; ++y)
      for (int x = 0; x < tex->width; ++x)
        if (Near(At(*tex, x, y), look.hair)) (x < tex->width / 2 ? left : right)++;
    const int rows = to - from + 1;
    EXPECT_GE(left, rows * 2) << "no long hair on the left beside the lower face";
    EXPECT_GE(right, rows * 2) << "no long hair on the right beside the lower face";
  }
}

}  // namespace
}  // namespace yelvo::test
