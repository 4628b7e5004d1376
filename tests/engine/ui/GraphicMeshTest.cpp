// What the renderer draws of graphics: image meshes (simple, sliced, filled), effects, tints and clips.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/SpriteCatalog.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/Outline.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/Shadow.h"
#include "engine/ui/UiTestScene.h"

namespace {
using namespace engine;

// Sums half the cross product of each triangle's edges. The absolute value makes winding
// irrelevant, and overlapping triangles count twice. For (0,0), (200,0), (0,200) it adds |200 ×
// 200| / 2 = 20000.
float MeshArea(const VertexHelper& vh) {
  float a = 0;
  // Testing i + 2 against the size, rather than subtracting from it, keeps an empty index list
  // from wrapping round.
  for (size_t i = 0; i + 2 < vh.indices.size(); i += 3) {
    Vector3 p = vh.verts[vh.indices[i]].position, q = vh.verts[vh.indices[i + 1]].position,
            r = vh.verts[vh.indices[i + 2]].position;
    a += std::fabs((q.x - p.x) * (r.y - p.y) - (r.x - p.x) * (q.y - p.y)) * 0.5f;
  }
  return a;
}

class GraphicMeshTest : public yelvo::test::UiTestScene {
 protected:
  void SetUp() override {
    UiTestScene::SetUp();
    canvas = &MakeCanvas(&MakeUiCamera());
    // The sizes and borders here feed the expected numbers below: 64 x 32 is the native size, and
    // the left and right borders of 10 add up to a preferred width of 20.
    SpriteCatalog::Register("panel", {64, 32, {0.5f, 0.5f}, {10, 8, 10, 8}, 100, "panel.png", {}});
    SpriteCatalog::Register("icon", {50, 50, {0.5f, 0.5f}, {}, 100, "icon.png", {}});
  }
  Canvas* canvas = nullptr;
};

TEST_F(GraphicMeshTest, FilledImagesCoverTheirShare) {
  struct Case {
    Image::FillMethod method;
    int origin;
    bool clockwise;
    float amount;
    float share;  // of the square's area
  } cases[] = {
      {Image::FillMethod::Horizontal, 0, true, 0.3f, 0.3f},
      {Image::FillMethod::Vertical, 1, true, 0.75f, 0.75f},
      {Image::FillMethod::Radial360, 0, true, 0.125f, 0.125f},
      {Image::FillMethod::Radial360, 2, false, 0.5f, 0.5f},
      {Image::FillMethod::Radial360, 1, true, 0.25f, 0.25f},
      {Image::FillMethod::Radial180, 0, true, 0.5f, 0.5f},
      {Image::FillMethod::Radial90, 0, true, 0.5f, 0.5f},
      {Image::FillMethod::Radial90, 3, false, 1.0f, 1.0f},
      {Image::FillMethod::Radial360, 0, true, 0.0f, 0.0f},
  };
  Image& img = MakeImage("Fill", canvas->gameObject(), {0, 0}, {200, 200});
  img.type = Image::Type::Filled;
  // One helper serves every build, so the areas below also rely on BuildMesh replacing the
  // previous mesh instead of adding to it.
  VertexHelper vh;
  // A flat colour bar (no picture) fills by the same rule as a pictured one.
  for (const char* sprite : {"", "icon"}) {
    img.sprite = *sprite ? Sprite(sprite) : Sprite();
    for (const Case& c : cases) {
      img.fillMethod = c.method;
      img.fillOrigin = c.origin;
      img.fillClockwise = c.clockwise;
      img.set_fillAmount(c.amount);
      img.BuildMesh(vh);
      // Dividing by the full square turns the area into a share, so the tolerance of 1e-3 allows
      // 40 of the 40000 square units.
      EXPECT_NEAR(MeshArea(vh) / (200 * 200), c.share, 1e-3f)
          << static_cast<int>(c.method) << " " << c.origin << " sprite '" << sprite << "'";
    }
  }
  // Which part: a horizontal fill from the right keeps the right-hand side; uvs follow the positions.
  img.fillMethod = Image::FillMethod::Horizontal;
  img.fillOrigin = 1;
  img.set_fillAmount(0.25f);
  img.BuildMesh(vh);
  for (const UIVertex& v : vh.verts) {
    // The square spans -100 to 100, and a quarter of its width is 50, so a fill from the right
    // starts at x = 50.
    EXPECT_GE(v.position.x, 50 - 1e-3f);
    // The picture is cut, not squeezed: at x = 50 the u coordinate is (50 + 100) / 200 = 0.75, as
    // it would be in the full image.
    EXPECT_NEAR(v.uv0.x, (v.position.x + 100) / 200, 1e-5f);
  }
  // A radial 360 fill of a quarter from the bottom, clockwise, is the lower-left quarter.
  img.fillMethod = Image::FillMethod::Radial360;
  // The direction is not set here: fillClockwise is still true from the last row of the table.
  img.fillOrigin = 0;
  img.set_fillAmount(0.25f);
  img.BuildMesh(vh);
  for (const UIVertex& v : vh.verts) {
    EXPECT_LE(v.position.x, 1e-3f);
    EXPECT_LE(v.position.y, 1e-3f);
  }
  // The setter clamps, so an amount above one reads back as a full image.
  img.set_fillAmount(2);
  EXPECT_FLOAT_EQ(img.fillAmount(), 1.0f);
}

TEST_F(GraphicMeshTest, SlicedImagesKeepTheirBorders) {
  Image& img = MakeImage("Panel", canvas->gameObject(), {0, 0}, {300, 100});
  img.sprite = Sprite("panel");
  img.type = Image::Type::Sliced;
  VertexHelper vh;
  img.BuildMesh(vh);
  // The quads share no vertices: 9 × 4 = 36.
  EXPECT_EQ(vh.currentVertCount(), 36);  // nine quads
  // Looks for the smallest x beyond the outer left edge at -150, which is where the left border
  // ends.
  float minInnerX = 1e9f;
  for (const UIVertex& v : vh.verts)
    if (v.position.x > -150 + 1e-3f) minInnerX = std::min(minInnerX, v.position.x);
  EXPECT_NEAR(minInnerX, -140, 1e-3f);  // a 10-pixel left border
  // The full area shows that the nine pieces meet without gaps or overlaps.
  EXPECT_NEAR(MeshArea(vh), 300 * 100, 1e-1f);
  img.fillCenter = false;
  img.BuildMesh(vh);
  // Without the centre, eight quads of four vertices remain.
  EXPECT_EQ(vh.currentVertCount(), 32);
  EXPECT_FLOAT_EQ(img.preferredWidth(), 20);  // the borders, for a sliced image
  img.type = Image::Type::Simple;
  EXPECT_FLOAT_EQ(img.preferredWidth(), 64);
  img.SetNativeSize();
  EXPECT_EQ(img.rectTransform()->sizeDelta(), (Vector2{64, 32}));
  // Preserved aspect: a 50 x 50 sprite in a 300 x 100 box draws 100 x 100, centred.
  img.sprite = Sprite("icon");
  img.rectTransform()->set_sizeDelta({300, 100});
  img.preserveAspect = true;
  img.BuildMesh(vh);
  // The smaller scale wins: min(300 / 50, 100 / 50) = 2, which makes 50 x 50 into 100 x 100.
  EXPECT_NEAR(MeshArea(vh), 100 * 100, 1e-2f);
}

TEST_F(GraphicMeshTest, ShadowAndOutlineAddTintedCopiesBeneath) {
  Image& img = MakeImage("Label", canvas->gameObject(), {0, 0}, {100, 40});
  img.color = {1, 1, 1, 0.5f};
  auto& shadow = img.gameObject().AddComponent<Shadow>();
  shadow.effectDistance = {3, -2};
  VertexHelper vh;
  img.BuildMesh(vh);
  ASSERT_EQ(vh.currentVertCount(), 8);
  // The shadow's vertices come first so that it is painted beneath the image. The corner (-50,
  // -20) moved by (3, -2) gives (-47, -22).
  EXPECT_EQ(vh.verts[0].position, (Vector3{-47, -22, 0}));
  EXPECT_EQ(vh.verts[0].color, (Color{0, 0, 0, 0.25f}));  // effect alpha × graphic alpha
  EXPECT_EQ(vh.verts[4].position, (Vector3{-50, -20, 0}));
  // A disabled effect adds nothing to the mesh, so the counts below belong to the outline alone.
  shadow.set_enabled(false);
  img.gameObject().AddComponent<Outline>();
  img.BuildMesh(vh);
  // Four outline copies and the image itself make five quads: 5 × 4 vertices and 5 × 6 indices.
  EXPECT_EQ(vh.currentVertCount(), 20);
  EXPECT_EQ(vh.currentIndexCount(), 30);
}

TEST_F(GraphicMeshTest, TintAndClippersForTheRenderer) {
  GameObject& faded = MakeRect("Faded", canvas->gameObject(), {0, 0}, {400, 400});
  auto& outer = faded.AddComponent<CanvasGroup>();
  outer.alpha = 0.5f;
  GameObject& clip = MakeRect("Clip", faded, {0, 0}, {200, 200});
  clip.AddComponent<RectMask2D>();
  Image& maskArt = MakeImage("MaskArt", clip, {0, 0}, {100, 100});
  maskArt.gameObject().AddComponent<Mask>().showMaskGraphic = false;
  Image& inner = MakeImage("Inner", maskArt.gameObject(), {0, 0}, {50, 50});
  auto& own = inner.gameObject().AddComponent<CanvasGroup>();
  own.alpha = 0.5f;
  // Nested groups multiply: 0.5 × 0.5 = 0.25. Ignoring the parents then leaves only the object's
  // own 0.5.
  EXPECT_FLOAT_EQ(inner.MeshTint().a, 0.25f);
  own.ignoreParentGroups = true;
  EXPECT_FLOAT_EQ(inner.MeshTint().a, 0.5f);
  std::vector<const RectTransform*> clips;
  inner.GetClippers(clips);
  ASSERT_EQ(clips.size(), 2u);
  // Clippers are listed from the nearest ancestor outwards, and a mask whose own graphic is hidden
  // still clips.
  EXPECT_EQ(clips[0], maskArt.rectTransform());
  EXPECT_EQ(clips[1], clip.rectTransform());
  inner.maskable = false;
  // Emptied first, so that whatever the list holds afterwards came from this call.
  clips.clear();
  inner.GetClippers(clips);
  EXPECT_TRUE(clips.empty());
  EXPECT_EQ(inner.depth(), 1);  // after the mask's own graphic
  EXPECT_EQ(maskArt.material()->name, "Default UI Material");
  RawImage& raw = MakeRect("Video", canvas->gameObject(), {0, 0}, {10, 10}).AddComponent<RawImage>();
  raw.texture = std::make_shared<Texture>(320, 180);
  raw.SetNativeSize();
  EXPECT_EQ(raw.rectTransform()->sizeDelta(), (Vector2{320, 180}));
}

}  // namespace
