// Packing pictures into one: shelves from the bottom-left corner in the order given, the padding between
// them, the picture enlarged until all fit, and the limit past which they do not.
#include "engine/render/Texture2D.h"

#include <gtest/gtest.h>

#include "support/EngineTest.h"

namespace {
using namespace engine;

// One solid colour makes a single pixel enough to tell which picture was copied to a place in the
// atlas.
std::unique_ptr<Texture2D> Filled(int w, int h, Color32 c) {
  auto t = std::make_unique<Texture2D>(w, h);
  t->Fill(c);
  return t;
}

TEST(Texture2DTest, PackTexturesPlacesShelvesAndGrowsUntilAllFit) {
  const Color32 red{255, 0, 0, 255}, green{0, 255, 0, 255}, blue{0, 0, 255, 255}, none{0, 0, 0, 0};
  // These owners must outlive the table below, which holds raw pointers taken with get().
  auto a = Filled(100, 60, red), b = Filled(100, 40, green), c = Filled(80, 30, blue), wide = Filled(300, 10, red);
  struct Case {
    const char* name;
    int padding;
    std::vector<const Texture2D*> pictures;
    int width, height;
    // A null picture still has an entry here, a zero rect, so index i means the same picture in
    // both lists.
    std::vector<Rect> pixels;  // each picture's place in pixels
  } cases[] = {
      {"side by side", 0, {a.get(), b.get()}, 256, 256, {{0, 0, 100, 60}, {100, 0, 100, 40}}},
      {"a second shelf above the tallest", 0, {a.get(), b.get(), c.get()}, 256, 256,
       {{0, 0, 100, 60}, {100, 0, 100, 40}, {0, 60, 80, 30}}},
      {"padding apart", 4, {a.get(), b.get(), c.get()}, 256, 256, {{0, 0, 100, 60}, {104, 0, 100, 40}, {0, 64, 80, 30}}},
      {"a null picture takes no room", 0, {a.get(), nullptr, b.get()}, 256, 256, {{0, 0, 100, 60}, {0, 0, 0, 0}, {100, 0, 100, 40}}},
      {"too wide for the edge: doubled", 0, {wide.get(), b.get()}, 512, 256, {{0, 0, 300, 10}, {300, 0, 100, 40}}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    Texture2D atlas(256, 256);
    // The returned rects are fractions of the atlas after any growth, which is why the checks
    // multiply them by the new width and height. In the doubled case 300 pixels come back as
    // 300/512.
    const std::vector<Rect> rects = atlas.PackTextures(k.pictures, k.padding);
    EXPECT_EQ(atlas.width, k.width);
    EXPECT_EQ(atlas.height, k.height);
    // The loop below indexes the expected places by the result's index, so a differing count has
    // to stop the test here.
    ASSERT_EQ(rects.size(), k.pixels.size());
    for (size_t i = 0; i < rects.size(); ++i) {
      EXPECT_FLOAT_EQ(rects[i].x * atlas.width, k.pixels[i].x) << i;
      EXPECT_FLOAT_EQ(rects[i].y * atlas.height, k.pixels[i].y) << i;
      EXPECT_FLOAT_EQ(rects[i].width * atlas.width, k.pixels[i].width) << i;
      EXPECT_FLOAT_EQ(rects[i].height * atlas.height, k.pixels[i].height) << i;
      if (const Texture2D* p = k.pictures[i]) {
        const int x = static_cast<int>(k.pixels[i].x), y = static_cast<int>(k.pixels[i].y);
        EXPECT_EQ(atlas.GetPixel32(x, y), p->GetPixel32(0, 0)) << i;
        // The far corner is checked as well as the near one, so a picture copied only in part
        // would show.
        EXPECT_EQ(atlas.GetPixel32(x + p->width - 1, y + p->height - 1), p->GetPixel32(p->width - 1, p->height - 1)) << i;
      }
    }
    // With padding 4 the red picture ends at x = 99 and the green one starts at x = 104, so x =
    // 101 lies in the gap.
    if (k.padding > 0) {
      EXPECT_EQ(atlas.GetPixel32(101, 0), none) << "the padding stays clear";
    }
  }
  // Past the limit: nothing packed, an error.
  Texture2D small(64, 64);
  auto big = Filled(200, 10, red);
  yelvo::test::ExpectErrors expected;
  // The picture is 200 wide and the limit is 128, so even after the 64 edge is doubled to 128
  // there is no room for it.
  EXPECT_TRUE(small.PackTextures({big.get()}, 0, 128).empty());
  EXPECT_EQ(expected.Count(), 1);
}

}  // namespace
