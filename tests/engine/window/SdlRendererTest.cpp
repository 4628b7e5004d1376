#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/skeletal/SkeletonData.h"
#include "engine/anim/skeletal/SkeletonGraphic.h"
#include "engine/app/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/render/Material.h"
#include "engine/render/Pictures.h"
#include "engine/render/Projector.h"
#include "engine/render/Renderer.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/SdlRenderer.h"
#include "engine/render/SpriteCatalog.h"
#include "engine/render/Shader.h"
#include "engine/render/SpotlightShader.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/render/UiShaders.h"
#include "engine/store/Files.h"
#include "engine/ui/Button.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/Text.h"
#include "support/EngineTest.h"

namespace {
using engine::Color;
using engine::Color32;
using engine::GameObject;
using engine::Vector2;

constexpr int kSize = 64;
const Color32 kBlue{0, 0, 255, 255};
const Color32 kRed{255, 0, 0, 255};

// A 64 × 64 offscreen frame: a camera clearing to blue over a world sprite, and an overlay canvas
// (one unit per screen pixel) for the UI. Pixels are read bottom-left first, as the game counts.
class SdlRendererTest : public yelvo::test::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    engine::Screen::SetSize(kSize, kSize);
    renderer = engine::SdlRenderer::Offscreen(kSize, kSize);
    ASSERT_NE(renderer, nullptr);
    auto& camGo = GameObject::Create("Main Camera");
    camGo.transform().set_position({0, 0, -10});
    camera = &camGo.AddComponent<engine::Camera>();
    camera->orthographic = true;
    camera->orthographicSize = 0.32f;  // 64 pixels = 0.64 world units: 100 pixels a unit
    camera->clearFlags = engine::CameraClearFlags::SolidColor;
    camera->backgroundColor = {0, 0, 1, 0};
    auto& canvasGo = GameObject::Create("Canvas", nullptr, true);
    canvasGo.AddComponent<engine::Canvas>();
    canvas = &canvasGo;
  }
  void TearDown() override {
    renderer.reset();
    EngineTest::TearDown();
  }

  // A UI object with its rectangle at (x, y) from its parent's bottom-left.
  static GameObject& Place(const std::string& name, engine::Transform& parent, float x, float y, float w, float h) {
    auto& go = GameObject::Create(name, &parent, true);
    auto* rt = go.rectTransform();
    rt->set_anchorMin({0, 0});
    rt->set_anchorMax({0, 0});
    rt->set_pivot({0, 0});
    rt->set_anchoredPosition({x, y});
    rt->set_sizeDelta({w, h});
    return go;
  }
  engine::Image& FlatImage(const std::string& name, engine::Transform& parent, float x, float y, float w, float h, Color c) {
    auto& img = Place(name, parent, x, y, w, h).AddComponent<engine::Image>();
    img.color = c;
    return img;
  }

  std::shared_ptr<engine::Texture2D> Frame() {
    engine::Canvas::ForceUpdateCanvases();
    renderer->RenderFrame();
    auto f = renderer->CaptureFrame();
    EXPECT_NE(f, nullptr);
    return f;
  }

  std::unique_ptr<engine::SdlRenderer> renderer;
  engine::Camera* camera = nullptr;
  GameObject* canvas = nullptr;
};

::testing::AssertionResult Near(Color32 actual, Color32 expected, int tolerance = 3) {
  auto d = [](int a, int b) { return a > b ? a - b : b - a; };
  if (d(actual.r, expected.r) <= tolerance && d(actual.g, expected.g) <= tolerance && d(actual.b, expected.b) <= tolerance)
    return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "got (" << int(actual.r) << ", " << int(actual.g) << ", " << int(actual.b)
                                       << ") wanted (" << int(expected.r) << ", " << int(expected.g) << ", "
                                       << int(expected.b) << ")";
}

TEST_F(SdlRendererTest, UiAndWorldLandWhereTheyShould) {
  // A green 16 × 16 picture for the world sprite, from a PNG file.
  auto green = std::make_shared<engine::Texture2D>(16, 16);
  green->Fill({0, 255, 0, 255});
  std::string png = ::testing::TempDir() + "yelvo_render_green.png";
  ASSERT_TRUE(engine::Texture2D::SavePNG(*green, png));
  engine::SpriteInfo info;
  info.width = info.height = 16;
  info.texture = png;
  engine::SpriteCatalog::Register("crate", info);
  auto& crate = GameObject::Create("Crate").AddComponent<engine::SpriteRenderer>();
  crate.sprite = engine::Sprite("crate");

  auto& ui = canvas->transform();
  FlatImage("Red", ui, 0, 0, 16, 16, {1, 0, 0, 1});
  // Half alpha through a canvas group, over the blue background.
  auto& faded = Place("Faded", ui, 0, 48, 16, 16);
  faded.AddComponent<engine::CanvasGroup>().alpha = 0.5f;
  FlatImage("White", faded.transform(), 0, 0, 16, 16, {1, 1, 1, 1});
  // A 16 × 16 window clips a 48 × 48 red child.
  auto& window = Place("Window", ui, 48, 48, 16, 16);
  window.AddComponent<engine::RectMask2D>();
  FlatImage("Big", window.transform(), -16, -16, 48, 48, {1, 0, 0, 1});
  // A sprite the data pack has no picture for: a rounded shape in a colour of its own.
  auto& unknown = FlatImage("Unknown", ui, 48, 0, 16, 16, {1, 1, 1, 1});
  unknown.sprite = engine::Sprite("btn_not_in_the_pack");

  auto f = Frame();
  ASSERT_NE(f, nullptr);
  EXPECT_TRUE(Near(f->GetPixel32(32, 20), kBlue)) << "the camera's background, opaque on screen";
  EXPECT_TRUE(Near(f->GetPixel32(32, 32), {0, 255, 0, 255})) << "the world sprite at the centre";
  EXPECT_TRUE(Near(f->GetPixel32(22, 32), kBlue)) << "the sprite is 16 pixels wide";
  EXPECT_TRUE(Near(f->GetPixel32(4, 4), kRed));
  EXPECT_TRUE(Near(f->GetPixel32(20, 4), kBlue));
  EXPECT_TRUE(Near(f->GetPixel32(8, 56), {128, 128, 255, 255}, 4)) << "canvas-group alpha 0.5";
  EXPECT_TRUE(Near(f->GetPixel32(56, 56), kRed)) << "inside the mask";
  EXPECT_TRUE(Near(f->GetPixel32(44, 56), kBlue)) << "the masked child does not spill out";
  EXPECT_TRUE(Near(f->GetPixel32(56, 44), kBlue));
  Color32 shape = f->GetPixel32(56, 8);
  EXPECT_FALSE(Near(shape, kBlue, 20)) << "the shape is drawn";
  EXPECT_FALSE(Near(shape, {255, 255, 255, 255}, 20)) << "in the name's colour, not plain white";
  EXPECT_TRUE(Near(f->GetPixel32(48, 0), kBlue, 40)) << "its corners are rounded off";
  std::remove(png.c_str());
}

// A fading canvas group fades its content as one picture: a button (a blue plate, its white label on
// it) on a cream panel, at group alpha 0.3, shows its label against its plate as strongly as its plate
// against the panel; laid over the plate one by one, the faded label sank into the faded plate and the
// button read as an empty pale pill. Nested groups and a group at 1 or 0 keep drawing as before.
TEST_F(SdlRendererTest, AFadingGroupFadesItsContentAsOnePicture) {
  const Color panel{1, 0.98f, 0.93f, 1}, plate{0.23f, 0.48f, 0.75f, 1};
  const auto mix = [](Color over, Color under, float a) {
    return Color32{static_cast<uint8_t>(std::lround(255 * (over.r * a + under.r * (1 - a)))),
                   static_cast<uint8_t>(std::lround(255 * (over.g * a + under.g * (1 - a)))),
                   static_cast<uint8_t>(std::lround(255 * (over.b * a + under.b * (1 - a)))), 255};
  };
  auto& ui = canvas->transform();
  FlatImage("Panel", ui, 0, 0, 64, 64, panel);
  struct Case {
    float alpha, inner;  // the button's group, and a group of its label's own
  } cases[] = {{0.3f, 1}, {0.6f, 1}, {0.3f, 0.5f}, {1, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE("group " + std::to_string(c.alpha) + ", label's own " + std::to_string(c.inner));
    auto& button = Place("Button", ui, 8, 8, 48, 32);
    button.AddComponent<engine::CanvasGroup>().alpha = c.alpha;
    FlatImage("Plate", button.transform(), 0, 0, 48, 32, plate);
    auto& label = Place("Label", button.transform(), 16, 8, 16, 16);
    label.AddComponent<engine::CanvasGroup>().alpha = c.inner;
    FlatImage("Mark", label.transform(), 0, 0, 16, 16, {1, 1, 1, 1});
    auto f = Frame();
    ASSERT_NE(f, nullptr);
    const Color onPlate = {plate.r + (1 - plate.r) * c.inner, plate.g + (1 - plate.g) * c.inner,
                           plate.b + (1 - plate.b) * c.inner, 1};
    EXPECT_TRUE(Near(f->GetPixel32(2, 2), mix(panel, panel, 1))) << "the panel";
    EXPECT_TRUE(Near(f->GetPixel32(12, 12), mix(plate, panel, c.alpha))) << "the plate";
    EXPECT_TRUE(Near(f->GetPixel32(24, 16), mix(onPlate, panel, c.alpha))) << "the label";
    engine::DestroyImmediate(&button);
  }
}

TEST_F(SdlRendererTest, TextIsDrawnInItsColour) {
  auto& label = Place("Label", canvas->transform(), 0, 0, 64, 64).AddComponent<engine::Text>();
  label.text = "MM";
  label.fontSize = 40;
  label.color = {1, 1, 0, 1};
  auto f = Frame();
  ASSERT_NE(f, nullptr);
  int yellow = 0;
  for (int y = 0; y < kSize; ++y)
    for (int x = 0; x < kSize; ++x)
      if (Near(f->GetPixel32(x, y), {255, 255, 0, 255}, 10)) ++yellow;
  EXPECT_GT(yellow, 40) << "glyph pixels in the text's colour";
  EXPECT_TRUE(Near(f->GetPixel32(2, 2), kBlue)) << "the text is at the top-left; the bottom stays clear";
}

// In colour and through the grey material: a new version of the texture is uploaded (and greyed) again,
// and a gone texture's upload and grey copy are dropped.
TEST_F(SdlRendererTest, RawImageShowsItsTextureAndFollowsChanges) {
  engine::Shader::Register(engine::uishader::kGrey);
  struct Case {
    bool grey;
    Color32 first, second;
  };
  for (const Case& c : {Case{false, {0, 0, 255, 255}, {255, 255, 0, 255}}, Case{true, {29, 29, 29, 255}, {226, 226, 226, 255}}}) {
    SCOPED_TRACE(c.grey ? "grey" : "colour");
    auto tex = std::make_shared<engine::Texture2D>(2, 2);
    tex->Fill({0, 0, 255, 255});
    auto& raw = Place("Video", canvas->transform(), 0, 0, 32, 32).AddComponent<engine::RawImage>();
    raw.texture = tex;
    if (c.grey) raw.set_material(engine::Material::Create(engine::uishader::kGrey));
    auto f = Frame();
    EXPECT_TRUE(Near(f->GetPixel32(16, 16), c.first));
    tex->Fill({255, 255, 0, 255});
    tex->Apply();
    f = Frame();
    EXPECT_TRUE(Near(f->GetPixel32(16, 16), c.second)) << "a new version is uploaded again";
    raw.texture.reset();
    tex.reset();
    Frame();
    EXPECT_EQ(renderer->CachedTextureCount(), 0u) << "a gone picture's upload is dropped";
    EXPECT_EQ(renderer->CachedGreyCount(), 0u);
    engine::DestroyImmediate(&raw.gameObject());
  }
}

// Sprite pictures are held by what draws them: an image keeps its picture while it exists, and the picture
// and its upload go with the last image and sprite renderer that drew it. Before, the renderer kept every
// picture it had once drawn by name for its whole life.
TEST_F(SdlRendererTest, ASpritePictureLastsAsLongAsSomethingDrawsIt) {
  const std::string dir = ::testing::TempDir();
  const auto picture = [&](const char* name, Color32 c) {
    engine::Texture2D t(4, 4);
    t.Fill(c);
    const std::string file = dir + "/" + name + ".png";
    EXPECT_TRUE(engine::Texture2D::SavePNG(t, file));
    engine::SpriteInfo info;
    info.width = info.height = 4;
    info.texture = file;
    engine::SpriteCatalog::Register(name, info);
    return file;
  };
  const std::string yellow = picture("pic_yellow", {255, 255, 0, 255});
  const std::string green = picture("pic_green", {0, 255, 0, 255});
  auto& a = FlatImage("A", canvas->transform(), 0, 0, 16, 16, Color::white());
  a.sprite = engine::Sprite("pic_yellow");
  auto& b = FlatImage("B", canvas->transform(), 32, 0, 16, 16, Color::white());
  b.sprite = engine::Sprite("pic_yellow");
  auto& world = GameObject::Create("World").AddComponent<engine::SpriteRenderer>();
  world.sprite = engine::Sprite("pic_green");
  world.transform().set_position({0, 0.2f, 0});
  auto f = Frame();
  EXPECT_TRUE(Near(f->GetPixel32(8, 8), {255, 255, 0, 255}));
  EXPECT_TRUE(engine::Pictures::IsResident(yellow));
  EXPECT_TRUE(engine::Pictures::IsResident(green));
  EXPECT_EQ(engine::Pictures::ResidentCount(), 2u) << "two images of one sprite share its picture";

  engine::DestroyImmediate(&a.gameObject());
  f = Frame();
  EXPECT_TRUE(engine::Pictures::IsResident(yellow)) << "B still draws it";
  EXPECT_TRUE(Near(f->GetPixel32(40, 8), {255, 255, 0, 255}));
  b.sprite = engine::Sprite("pic_green");
  f = Frame();
  EXPECT_FALSE(engine::Pictures::IsResident(yellow)) << "nothing draws it any more";
  EXPECT_TRUE(Near(f->GetPixel32(40, 8), {0, 255, 0, 255}));
  EXPECT_EQ(renderer->CachedTextureCount(), 1u) << "the yellow upload went with its picture";
  engine::DestroyImmediate(&b.gameObject());
  engine::DestroyImmediate(&world.gameObject());
  f = Frame();
  EXPECT_EQ(engine::Pictures::ResidentCount(), 0u);
  EXPECT_EQ(renderer->CachedTextureCount(), 0u);
}

TEST_F(SdlRendererTest, CameraRendersIntoATextureThatCanBeReadBack) {
  // As the game captures a camera: render into a target, make it active, read its pixels.
  auto rt = std::make_shared<engine::RenderTexture>(8, 8);
  auto& capGo = GameObject::Create("Capture");
  capGo.transform().set_position({0, 0, -10});
  auto& cap = capGo.AddComponent<engine::Camera>();
  cap.orthographic = true;
  cap.clearFlags = engine::CameraClearFlags::SolidColor;
  cap.backgroundColor = {1, 0.5f, 0, 1};
  cap.set_enabled(false);  // only drawn when asked
  cap.targetTexture = rt;
  cap.Render();
  engine::RenderBackend::set_activeTarget(rt);
  engine::Texture2D pic(8, 8);
  pic.ReadPixels({0, 0, 8, 8}, 0, 0);
  engine::RenderBackend::set_activeTarget(nullptr);
  EXPECT_TRUE(Near(pic.GetPixel32(3, 3), {255, 128, 0, 255}, 2));
  // The screen is untouched by it.
  auto f = Frame();
  EXPECT_TRUE(Near(f->GetPixel32(3, 3), kBlue));
}

TEST_F(SdlRendererTest, CullingMaskAndDepthOrder) {
  auto& crateGo = GameObject::Create("Crate");
  crateGo.set_layer(8);
  auto& crate = crateGo.AddComponent<engine::SpriteRenderer>();
  crate.sprite = engine::Sprite("not_in_pack");
  engine::SpriteInfo info;
  info.width = info.height = 32;
  engine::SpriteCatalog::Register("not_in_pack", info);
  camera->cullingMask = ~(1 << 8);
  auto f = Frame();
  EXPECT_TRUE(Near(f->GetPixel32(32, 32), kBlue)) << "a layer outside the mask is not drawn";
  // A second, deeper camera clears to red over the whole screen and draws layer 8.
  auto& topGo = GameObject::Create("Top");
  topGo.transform().set_position({0, 0, -10});
  auto& top = topGo.AddComponent<engine::Camera>();
  top.orthographic = true;
  top.orthographicSize = 0.32f;
  top.depth = 1;
  top.clearFlags = engine::CameraClearFlags::Depth;
  top.cullingMask = 1 << 8;
  f = Frame();
  Color32 c = f->GetPixel32(32, 32);
  EXPECT_FALSE(Near(c, kBlue, 20)) << "drawn by the later camera over the first one's background";
  EXPECT_TRUE(Near(f->GetPixel32(2, 2), kBlue)) << "a depth-only camera keeps what is below";
}

TEST_F(SdlRendererTest, ScreenshotIsAPng) {
  std::string file = ::testing::TempDir() + "yelvo_shot.png";
  renderer->RenderFrame();
  ASSERT_TRUE(renderer->SaveScreenshot(file));
  auto back = engine::Texture2D::FromFile(file);
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(back->width, kSize);
  EXPECT_EQ(back->height, kSize);
  EXPECT_TRUE(Near(back->GetPixel32(10, 10), kBlue));
  std::remove(file.c_str());
}

}  // namespace

// A full-frame darkening with a hole: inside the hole the background shows, outside it is darkened,
// for both hole shapes and while the hole is still closing in (its extra size on top of the rest).
// The cases give the centre in frame pixels; the material takes it in the canvas's local units, whose
// origin is the frame's centre.
TEST_F(SdlRendererTest, SpotlightDarkensAllButItsHole) {
  struct Case {
    const char* name;
    const char* shader;
    Vector2 center, rest, rectExtra;
    float radiusExtra;
    std::vector<Vector2> open, dark;
  };
  const std::vector<Case> cases = {
      {"rectangle at rest", engine::spotlight::kRectShader, {32, 32}, {20, 10}, {0, 0}, 0,
       {{32, 32}, {24, 29}, {40, 35}}, {{32, 40}, {20, 32}, {44, 32}, {4, 4}}},
      {"rectangle closing in", engine::spotlight::kRectShader, {16, 48}, {8, 8}, {16, 8}, 0,
       {{16, 48}, {5, 48}, {16, 41}}, {{16, 36}, {30, 48}, {48, 16}}},
      {"circle", engine::spotlight::kCircleShader, {32, 32}, {16, 8}, {0, 0}, 4,
       {{32, 32}, {32, 43}, {21, 32}}, {{32, 46}, {18, 32}, {41, 41}, {60, 60}}},
      {"closed circle", engine::spotlight::kCircleShader, {32, 32}, {0, 0}, {0, 0}, 0, {}, {{32, 32}, {10, 50}}},
  };
  engine::Shader::Register(engine::spotlight::kCircleShader);
  engine::Shader::Register(engine::spotlight::kRectShader);
  const Color32 darkBlue{0, 0, 102, 255};  // 60 % black over blue
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto& img = FlatImage("Spotlight", canvas->transform(), 0, 0, kSize, kSize, {0, 0, 0, 0.6f});
    auto m = engine::Material::Create(c.shader);
    ASSERT_NE(m, nullptr);
    m->SetVector(engine::spotlight::kCenter, {c.center.x - kSize / 2, c.center.y - kSize / 2, 0, 0});
    m->SetVector(engine::spotlight::kSilder, {c.rest.x, c.rest.y, 0, 0});
    m->SetVector(engine::spotlight::kRectangleSize, {c.rectExtra.x, c.rectExtra.y, 0, 0});
    m->SetFloat(engine::spotlight::kRadius, c.radiusExtra);
    img.set_material(m);
    auto f = Frame();
    ASSERT_NE(f, nullptr);
    for (Vector2 p : c.open)
      EXPECT_TRUE(Near(f->GetPixel32(static_cast<int>(p.x), static_cast<int>(p.y)), kBlue)) << "open at " << p.x << "," << p.y;
    for (Vector2 p : c.dark)
      EXPECT_TRUE(Near(f->GetPixel32(static_cast<int>(p.x), static_cast<int>(p.y)), darkBlue))
          << "dark at " << p.x << "," << p.y;
    engine::DestroyImmediate(&img.gameObject());
  }
}

namespace {
// Square pictures of one colour, registered as sprites.
void SolidSprite(const std::string& name, Color32 c) {
  engine::Texture2D t(4, 4);
  t.Fill(c);
  // One file per test program: ctest runs the cases that draw these pictures side by side.
  const std::string file = ::testing::TempDir() + "/" + name + "-" + std::to_string(::getpid()) + ".png";
  EXPECT_TRUE(engine::Texture2D::SavePNG(t, file));
  engine::SpriteInfo info;
  info.width = info.height = 4;
  info.texture = file;
  engine::SpriteCatalog::Register(name, info);
}

engine::SubMesh SolidPart(const std::string& front, const std::string& back, const std::string& side, float size) {
  engine::SubMesh s;
  s.name = front;
  s.sprite = engine::Sprite(front);
  s.backSprite = engine::Sprite(back);
  s.sideSprite = engine::Sprite(side);
  s.size = {size, size};
  return s;
}
}  // namespace

TEST_F(SdlRendererTest, MeshesDrawTheViewTheirBonesFaceTintedByTheirOwnBlock) {
  SolidSprite("mesh_red", {255, 0, 0, 255});
  SolidSprite("mesh_green", {0, 255, 0, 255});
  SolidSprite("mesh_yellow", {255, 255, 0, 255});
  auto shared = engine::Material::Create("Standard");
  ASSERT_NE(shared, nullptr);
  shared->set_color(Color::white());
  // Two figures of one material, 16 pixels square, left and right of the centre.
  auto figure = [&](const char* name, float x) -> engine::MeshRenderer& {
    auto& go = GameObject::Create(name);
    go.transform().set_position({x, 0, 0});
    auto& mr = go.AddComponent<engine::MeshRenderer>();
    mr.sharedMaterial = shared;
    mr.mesh.subMeshes = {SolidPart("mesh_red", "mesh_yellow", "mesh_green", 0.16f)};
    return mr;
  };
  engine::MeshRenderer& left = figure("Left", -0.16f);
  engine::MeshRenderer& right = figure("Right", 0.16f);
  right.transform().set_eulerAngles({0, 180, 0});  // facing the viewer
  struct Case {
    float yaw;
    Color32 seen;
  };
  const Case cases[] = {{180, kRed}, {90, {0, 255, 0, 255}}, {0, {255, 255, 0, 255}}, {270, {0, 255, 0, 255}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.yaw);
    left.transform().set_eulerAngles({0, c.yaw, 0});
    auto f = Frame();
    EXPECT_TRUE(Near(f->GetPixel32(16, 32), c.seen));
    EXPECT_TRUE(Near(f->GetPixel32(16, 44), kBlue)) << "16 pixels high";
  }
  // Half faded through its own block: the other figure of the material stays opaque.
  engine::MaterialPropertyBlock block;
  block.SetColor("_Color", {1, 1, 1, 0.5f});
  left.SetPropertyBlock(block);
  left.transform().set_eulerAngles({0, 180, 0});
  auto f = Frame();
  EXPECT_TRUE(Near(f->GetPixel32(16, 32), {128, 0, 128, 255}, 4)) << "red at half over blue";
  EXPECT_TRUE(Near(f->GetPixel32(48, 32), kRed));
  // Faded out: not drawn at all.
  block.SetColor("_Color", {1, 1, 1, 0});
  left.SetPropertyBlock(block);
  f = Frame();
  EXPECT_TRUE(Near(f->GetPixel32(16, 32), kBlue));
}

TEST_F(SdlRendererTest, SortingGroupsAndTheFigureLayerDecideWhatIsOnTop) {
  SolidSprite("sort_red", {255, 0, 0, 255});
  SolidSprite("sort_green", {0, 255, 0, 255});
  // A green town picture at order 100 and a red figure's mesh over the same pixels.
  auto& town = GameObject::Create("Town").AddComponent<engine::SpriteRenderer>();
  town.sprite = engine::Sprite("sort_green");
  town.sortingOrder = 100;
  auto& figureGo = GameObject::Create("Figure");
  auto& body = GameObject::Create("Body", &figureGo.transform());
  auto& mr = body.AddComponent<engine::MeshRenderer>();
  mr.mesh.subMeshes = {SolidPart("sort_red", "", "", 0.2f)};
  mr.sortingOrder = 5;
  auto f = Frame();
  EXPECT_TRUE(Near(f->GetPixel32(32, 32), {0, 255, 0, 255})) << "order 5 under order 100";
  // A group at order 101 lifts the whole figure, whatever its renderers' own orders.
  auto& group = figureGo.AddComponent<engine::SortingGroup>();
  group.sortingOrder = 101;
  mr.sortingOrder = -50;
  f = Frame();
  EXPECT_TRUE(Near(f->GetPixel32(32, 32), kRed)) << "the group sorts as one unit";
  // Inside the group the renderers' own orders count: a green part above the red one.
  auto& hat = GameObject::Create("Hat", &figureGo.transform()).AddComponent<engine::MeshRenderer>();
  hat.mesh.subMeshes = {SolidPart("sort_green", "", "", 0.1f)};
  hat.sortingOrder = -49;
  f = Frame();
  EXPECT_TRUE(Near(f->GetPixel32(32, 32), {0, 255, 0, 255}));
  EXPECT_TRUE(Near(f->GetPixel32(32, 40), kRed));
  engine::DestroyImmediate(&hat.gameObject());
  // The figure layer is above every town order.
  group.sortingOrder = 0;
  f = Frame();
  EXPECT_TRUE(Near(f->GetPixel32(32, 32), {0, 255, 0, 255}));
  group.sortingLayerName = "Character";
  f = Frame();
  EXPECT_TRUE(Near(f->GetPixel32(32, 32), kRed));
  // A figure turned off by its layer is not drawn.
  body.set_layer(11);
  camera->cullingMask = ~(1 << 11);
  f = Frame();
  EXPECT_TRUE(Near(f->GetPixel32(32, 32), {0, 255, 0, 255}));
}

// A town's background seen close up: a 64-pixel picture stretched over a quad thousands of pixels across
// on a phone-sized frame, of which the frame shows a part. Every pixel shown must come from the picture,
// wherever the camera looks.
TEST_F(SdlRendererTest, AHugeStretchedSpriteShowsOnlyItsOwnPixels) {
  constexpr int kW = 640, kH = 1136;
  engine::Screen::SetSize(kW, kH);
  renderer = engine::SdlRenderer::Offscreen(kW, kH);
  ASSERT_NE(renderer, nullptr);
  camera->orthographicSize = 5;  // 113.6 pixels a unit
  const Color32 grass{96, 160, 84, 255}, speck{80, 140, 70, 255};
  engine::Texture2D t(64, 64);
  t.Fill(grass);
  for (int y = 0; y < 64; y += 5)
    for (int x = (y * 3) % 7; x < 64; x += 7) t.SetPixel(x, y, speck);
  const std::string file = ::testing::TempDir() + "/yelvo_render_grass.png";
  ASSERT_TRUE(engine::Texture2D::SavePNG(t, file));
  engine::SpriteInfo info;
  info.width = info.height = 64;
  info.texture = file;
  engine::SpriteCatalog::Register("pic_grass", info);
  auto& bg = GameObject::Create("Background").AddComponent<engine::SpriteRenderer>();
  bg.sprite = engine::Sprite("pic_grass");
  bg.transform().set_position({16.35f, 11, 0});
  bg.transform().set_localScale({32.7f / 0.64f, 22 / 0.64f, 1});  // about 3,700 × 2,500 pixels
  for (Vector2 look : {Vector2{17.6f, 5.3f}, Vector2{17.6f, 9.0f}, Vector2{4, 4}, Vector2{28, 18}, Vector2{16, 11}}) {
    SCOPED_TRACE(::testing::Message() << "the camera at " << look.x << ", " << look.y);
    camera->transform().set_position({look.x, look.y, -10});
    auto f = Frame();
    ASSERT_NE(f, nullptr);
    int foreign = 0;
    for (int y = 0; y < kH; ++y)
      for (int x = 0; x < kW; ++x) {
        Color32 c = f->GetPixel32(x, y);
        foreign += !Near(c, grass, 3) && !Near(c, speck, 3) && !Near(c, kBlue, 0);
      }
    EXPECT_EQ(foreign, 0);
  }
}

// A background a little larger than the frame, from a picture larger still (the dress-up screen's): the
// software rasterizer keeps a triangle's texel times its area in 32 bits, which these triangles pass, and
// then drew one triangle from shifted texels and the other from memory outside the picture. Each quarter
// of the picture must land on its quarter of the frame, on both sides of the quad's diagonal.
TEST_F(SdlRendererTest, AScreenSizedBackgroundFromALargePictureKeepsBothTriangles) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "offscreen rendering is left to the plain build";
#endif
  constexpr int kW = 640, kH = 1136, kTw = 860, kTh = 1520;
  renderer.reset();
  engine::Screen::SetSize(kW, kH);
  renderer = engine::SdlRenderer::Offscreen(kW, kH);
  ASSERT_NE(renderer, nullptr);
  const Color32 green{0, 200, 0, 255}, white{255, 255, 255, 255}, orange{200, 100, 0, 255};
  auto picture = std::make_shared<engine::Texture2D>(kTw, kTh);
  for (int y = 0; y < kTh; ++y)
    for (int x = 0; x < kTw; ++x)
      picture->SetPixel(x, y, y >= kTh / 2 ? (x < kTw / 2 ? kRed : green) : (x < kTw / 2 ? orange : white));
  picture->Apply();
  // From half a pixel left of the frame to half a pixel right of it, 22 pixels over its top.
  auto& raw = Place("Backdrop", canvas->transform(), -2.5f, 18, 645, 1140).AddComponent<engine::RawImage>();
  raw.texture = picture;
  auto f = Frame();
  ASSERT_NE(f, nullptr);
  struct Probe {
    int x, y;
    Color32 want;
    const char* where;
  };
  for (const Probe& p : {Probe{100, 1000, kRed, "upper left, first triangle"}, Probe{40, 300, orange, "lower left, first triangle"},
                         Probe{600, 800, green, "upper right, second triangle"}, Probe{540, 100, white, "lower right, second triangle"},
                         Probe{290, 560, orange, "just left of and below the middle"}, Probe{350, 620, green, "just right of and above it"}})
    EXPECT_TRUE(Near(f->GetPixel32(p.x, p.y), p.want)) << p.where << " at " << p.x << ", " << p.y;
  // Nothing of the camera's blue shows between the pieces the quad is drawn in.
  int foreign = 0;
  for (int y = 18; y < kH; ++y)
    for (int x = 0; x < kW; ++x) {
      const Color32 c = f->GetPixel32(x, y);
      foreign += !Near(c, kRed, 0) && !Near(c, green, 0) && !Near(c, orange, 0) && !Near(c, white, 0);
    }
  EXPECT_EQ(foreign, 0);
}

// A camera under a replacement shader draws its meshes as flat silhouettes into its texture; a projector
// with the camera's pose lays that texture back on the ground, darkening by its "_Color" alpha.
TEST_F(SdlRendererTest, ASilhouetteCameraAndAProjectorCastAShadow) {
  SolidSprite("mesh_red", {255, 0, 0, 255});
  auto& figure = GameObject::Create("Figure");
  figure.set_layer(11);
  figure.transform().set_position({-0.16f, 0, 0});
  figure.transform().set_eulerAngles({0, 180, 0});
  figure.AddComponent<engine::MeshRenderer>().mesh.subMeshes = {SolidPart("mesh_red", "mesh_red", "mesh_red", 0.16f)};
  camera->cullingMask = ~(1 << 11);  // the screen shows only the shadow

  auto shadowTex = std::make_shared<engine::RenderTexture>(kSize, kSize);
  shadowTex->format = engine::RenderTextureFormat::R8;
  auto& shadowGo = GameObject::Create("shadowCamera");
  shadowGo.transform().set_position({0, 0, -10});
  auto& shadow = shadowGo.AddComponent<engine::Camera>();
  shadow.orthographic = true;
  shadow.orthographicSize = 0.32f;
  shadow.depth = -5;
  shadow.clearFlags = engine::CameraClearFlags::SolidColor;
  shadow.backgroundColor = {0, 0, 0, 0};
  shadow.cullingMask = 1 << 11;
  shadow.targetTexture = shadowTex;
  shadow.SetReplacementShader(&engine::Shader::Register("TestSilhouette"), "");
  auto& projector = GameObject::Create("projector", &shadowGo.transform()).AddComponent<engine::Projector>();
  projector.orthographicSize = 0.32f;
  projector.aspectRatio = 1;
  projector.material = engine::Material::Create("Standard");
  projector.material->SetColor("_Color", {0.2f, 0.3f, 0.4f, 0.5f});
  projector.material->SetTexture("_ShadowTex", shadowTex);

  auto f = Frame();
  std::vector<uint8_t> texels;
  ASSERT_TRUE(renderer->ReadPixels(shadowTex.get(), 16, 32, 1, 1, texels));
  EXPECT_EQ(texels[3], 255) << "the silhouette covers the texture where the figure stands";
  EXPECT_EQ(texels[0], 0) << "without colour";
  ASSERT_TRUE(renderer->ReadPixels(shadowTex.get(), 48, 32, 1, 1, texels));
  EXPECT_EQ(texels[3], 0);
  EXPECT_TRUE(Near(f->GetPixel32(16, 32), {0, 0, 128, 255}, 4)) << "blue ground darkened by half";
  EXPECT_TRUE(Near(f->GetPixel32(48, 32), kBlue)) << "no shadow where nothing stands";

  projector.material->SetColor("_Color", {0.2f, 0.3f, 0.4f, 0});
  f = Frame();
  EXPECT_TRUE(Near(f->GetPixel32(16, 32), kBlue)) << "a clear shadow colour draws nothing";
  shadow.ResetReplacementShader();
  projector.material->SetColor("_Color", {0.2f, 0.3f, 0.4f, 0.5f});
  f = Frame();
  ASSERT_TRUE(renderer->ReadPixels(shadowTex.get(), 16, 32, 1, 1, texels));
  EXPECT_EQ(texels[0], 255) << "without the replacement shader the camera draws the figure's colours";
}

namespace {
// A 4 × 4 picture of one colour in a PNG file, named in the sprite catalog.
std::string CatalogPicture(const std::string& name, Color32 c) {
  engine::Texture2D t(4, 4);
  t.Fill(c);
  const std::string file = ::testing::TempDir() + "/" + name + ".png";
  EXPECT_TRUE(engine::Texture2D::SavePNG(t, file));
  engine::SpriteInfo info;
  info.width = info.height = 4;
  info.texture = file;
  engine::SpriteCatalog::Register(name, info);
  return file;
}
}  // namespace

// The grey UI material is the look of a locked or unaffordable offer: a button's picture, a plain shape
// and a label under it draw in their luminance, while the same button without it keeps its colours. A
// material of the graphic's own tints it by its colour (the press highlight). Before, the renderer drew
// every material as the default one, so a greyed offer looked open.
TEST_F(SdlRendererTest, TheGreyMaterialDrawsAButtonInGrey) {
  const std::string file = CatalogPicture("btn_orange", {255, 128, 0, 255});
  engine::Shader::Register(engine::uishader::kGrey);
  auto grey = engine::Material::Create(engine::uishader::kGrey);
  ASSERT_NE(grey, nullptr);
  auto& ui = canvas->transform();
  auto& open = FlatImage("Open", ui, 0, 0, 16, 16, Color::white());
  open.sprite = engine::Sprite("btn_orange");
  auto& locked = FlatImage("Locked", ui, 16, 0, 16, 16, Color::white());
  locked.sprite = engine::Sprite("btn_orange");
  locked.gameObject().AddComponent<engine::Button>();
  locked.set_material(grey);
  auto& tinted = FlatImage("Tinted", ui, 32, 0, 16, 16, {0, 1, 0, 1});  // a plain green block, greyed
  tinted.set_material(grey);
  auto& label = Place("Label", ui, 0, 24, 64, 40).AddComponent<engine::Text>();
  label.text = "MM";
  label.fontSize = 24;
  label.color = {1, 0, 0, 1};
  label.set_material(grey);
  auto highlight = engine::Material::Create("UI/Default");
  highlight->set_color({1, 0.5f, 0.5f, 1});
  auto& pressed = FlatImage("Pressed", ui, 48, 0, 16, 16, Color::white());
  pressed.sprite = engine::Sprite("btn_orange");
  pressed.set_material(highlight);

  auto f = Frame();
  ASSERT_NE(f, nullptr);
  const uint8_t orangeY = static_cast<uint8_t>(std::lround(0.299 * 255 + 0.587 * 128));
  EXPECT_TRUE(Near(f->GetPixel32(8, 8), {255, 128, 0, 255})) << "the open button keeps its colours";
  EXPECT_TRUE(Near(f->GetPixel32(24, 8), {orangeY, orangeY, orangeY, 255})) << "the locked one is grey";
  const uint8_t greenY = static_cast<uint8_t>(std::lround(0.587 * 255));
  EXPECT_TRUE(Near(f->GetPixel32(40, 8), {greenY, greenY, greenY, 255})) << "a plain block's colour greyed";
  EXPECT_TRUE(Near(f->GetPixel32(56, 8), {255, 64, 0, 255})) << "the highlight's colour tints its image";
  int red = 0, greyInk = 0;
  for (int y = 24; y < kSize; ++y)
    for (int x = 0; x < kSize; ++x) {
      const Color32 p = f->GetPixel32(x, y);
      red += p.r > 150 && p.g < 60;
      greyInk += p.r > 40 && std::abs(p.r - p.g) < 8 && std::abs(p.g - p.b) < 8;
    }
  EXPECT_EQ(red, 0) << "no red glyph pixel";
  EXPECT_GT(greyInk, 40) << "the label's glyphs in grey";
  EXPECT_EQ(renderer->CachedGreyCount(), 1u) << "one grey copy of the one picture drawn grey";

  // Ungreyed (the default material again), the same picture draws in colour; the copy lasts with it.
  locked.set_material(nullptr);
  f = Frame();
  EXPECT_TRUE(Near(f->GetPixel32(24, 8), {255, 128, 0, 255}));
  std::remove(file.c_str());
}

// The renderer knows which sprites it drew without their picture: no catalog entry, an entry naming a
// file that is not there, or one whose bytes do not decode. Each is counted once per frame with its
// object; a picture that loads is not, and the count starts again with every frame.
TEST_F(SdlRendererTest, SpritesWhosePictureFailedAreCountedPerFrame) {
  const std::string good = CatalogPicture("pic_fine", {0, 255, 0, 255});
  const std::string broken = ::testing::TempDir() + "/pic_broken.png";
  ASSERT_TRUE(engine::Files::WriteAllText(broken, "not a png"));
  const auto entry = [](const char* name, const std::string& file) {
    engine::SpriteInfo info;
    info.width = info.height = 4;
    info.texture = file;
    engine::SpriteCatalog::Register(name, info);
  };
  entry("pic_broken", broken);
  entry("pic_gone", ::testing::TempDir() + "/pic_not_there.png");
  struct Case {
    const char* object;
    const char* sprite;
    bool fails;
  };
  const Case cases[] = {
      {"Fine", "pic_fine", false},
      {"Unknown", "pic_not_in_the_catalog", true},
      {"Gone", "pic_gone", true},
      {"Broken", "pic_broken", true},
  };
  float x = 0;
  for (const Case& c : cases) {
    FlatImage(c.object, canvas->transform(), x, 0, 8, 8, Color::white()).sprite = engine::Sprite(c.sprite);
    x += 10;
  }
  FlatImage("NoSprite", canvas->transform(), 0, 20, 8, 8, Color::white());  // a plain block: nothing to load
  auto& world = GameObject::Create("WorldGone").AddComponent<engine::SpriteRenderer>();
  world.sprite = engine::Sprite("pic_gone");

  yelvo::test::ExpectErrors quiet;  // the broken file's decoding error
  Frame();
  Frame();  // counted once, not once per frame drawn
  std::vector<std::string> failed;
  for (const auto& f : renderer->FailedPictures()) {
    ASSERT_NE(f.object.Get(), nullptr);
    failed.push_back(f.object->name() + ":" + f.sprite);
  }
  std::sort(failed.begin(), failed.end());
  EXPECT_EQ(failed, (std::vector<std::string>{"Broken:pic_broken", "Gone:pic_gone", "Unknown:pic_not_in_the_catalog",
                                              "WorldGone:pic_gone"}));
  for (GameObject* go : {GameObject::FindGlobal("Unknown"), GameObject::FindGlobal("Gone"), GameObject::FindGlobal("Broken")})
    go->GetComponent<engine::Image>()->sprite = engine::Sprite("pic_fine");
  engine::DestroyImmediate(&world.gameObject());
  Frame();
  EXPECT_EQ(renderer->FailedPictureCount(), 0u);
  std::remove(good.c_str());
  std::remove(broken.c_str());
}

// A UI skeleton draws the picture its posed animation names: frames in turn over the clip, one picture
// swelling and fading with its pulse (about the pivot), and nothing at all for an animation naming
// none or a skeleton without a definition, as every skeleton drew before pictures. Before, it drew
// nothing whatever it played, so the home's task button never showed its cue.
TEST_F(SdlRendererTest, ASkeletonGraphicDrawsItsAnimationsPictureOrNothing) {
  const std::string red = CatalogPicture("skel_red", {255, 0, 0, 255});
  const std::string green = CatalogPicture("skel_green", {0, 255, 0, 255});
  engine::skeletal::SkeletonData::Register(engine::skeletal::SkeletonData::FromJson(
      R"({"name": "badge", "animations": [
           {"name": "idle", "duration": 1},
           {"name": "blink", "duration": 1, "pictures": ["skel_red", "skel_green"]},
           {"name": "swell", "duration": 1, "pictures": ["skel_red"], "pulse": {"scale": 2, "alpha": 0.5}}]})",
      "badge", "test"));
  // A 16 x 16 skeleton centred on the frame.
  auto skeletonAt = [&](const char* definition) -> engine::skeletal::SkeletonGraphic& {
    auto& go = Place("Skeleton", canvas->transform(), 32, 32, 16, 16);
    go.rectTransform()->set_pivot({0.5f, 0.5f});
    auto& g = go.AddComponent<engine::skeletal::SkeletonGraphic>();
    g.skeletonDataAsset = definition;
    g.Initialize(true);
    return g;
  };
  struct Case {
    const char* animation;
    int frames;        // 0.1 s frames played
    Color32 centre;    // at the middle of its rect
    Color32 outside;   // 6 pixels beyond its rect (inside it swelled twice)
  };
  const Color32 halfRed{128, 0, 127, 255};
  const Case cases[] = {
      {"idle", 3, kBlue, kBlue},
      {"blink", 2, kRed, kBlue},             // the first half of the clip: the first picture
      {"blink", 7, {0, 255, 0, 255}, kBlue},  // the second half: the second
      {"swell", 5, halfRed, halfRed},         // mid-clip: twice the size, half faded
      {"swell", 10, kRed, kBlue},             // back at its end
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.animation) + " after " + std::to_string(c.frames) + " frames");
    engine::skeletal::SkeletonGraphic& g = skeletonAt("badge");
    g.state().SetAnimation(0, c.animation, true);
    Step(c.frames);
    auto f = Frame();
    EXPECT_TRUE(Near(f->GetPixel32(32, 32), c.centre, 24));
    EXPECT_TRUE(Near(f->GetPixel32(32 + 14, 32), c.outside, 24));
    engine::DestroyImmediate(&g.gameObject());
  }
  {
    SCOPED_TRACE("no definition");
    yelvo::test::ExpectErrors quiet;  // the missing definition
    engine::skeletal::SkeletonGraphic& g = skeletonAt("");
    g.state().SetAnimation(0, "blink", true);
    Step(2);
    EXPECT_TRUE(Near(Frame()->GetPixel32(32, 32), kBlue));
  }
  engine::skeletal::SkeletonData::ClearRegistered();
  std::remove(red.c_str());
  std::remove(green.c_str());
}
