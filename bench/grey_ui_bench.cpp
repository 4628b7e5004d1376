// The cost of the grey UI look in the window's renderer: one offscreen frame (640 × 1136, software) of a
// shop-like list, 120 cells each a 128 × 128 picture and a label, with none, half or all of them greyed.
// A greyed picture draws from a grey copy made once per picture version, so a greyed frame should cost
// what a coloured one does; "first grey" is the frame that makes the copies.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/app/Application.h"
#include "engine/app/RegisterEngine.h"
#include "engine/app/Screen.h"
#include "engine/render/Material.h"
#include "engine/render/SdlRenderer.h"
#include "engine/render/Shader.h"
#include "engine/render/SpriteCatalog.h"
#include "engine/render/Texture2D.h"
#include "engine/render/UiShaders.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace {
using namespace engine;

constexpr int kCells = 120;
constexpr int kPictures = 8;

struct Shop {
  std::unique_ptr<SdlRenderer> renderer;
  std::vector<Graphic*> cells;  // each cell's picture and label
  std::string folder;
};

Shop Build() {
  RegisterEngine();
  ResetEngine();
  Shop shop;
  Screen::SetSize(640, 1136);
  shop.renderer = SdlRenderer::Offscreen(640, 1136);
  shop.folder = (std::filesystem::temp_directory_path() / "yelvo_grey_bench").string();
  std::filesystem::create_directories(shop.folder);
  for (int p = 0; p < kPictures; ++p) {
    Texture2D t(128, 128);
    for (int y = 0; y < 128; ++y)
      for (int x = 0; x < 128; ++x)
        t.SetPixel(x, y, Color32{static_cast<uint8_t>(x * 2), static_cast<uint8_t>(y * 2), static_cast<uint8_t>(p * 30), 255});
    const std::string file = shop.folder + "/cell" + std::to_string(p) + ".png";
    Texture2D::SavePNG(t, file);
    SpriteInfo info;
    info.width = info.height = 128;
    info.texture = file;
    SpriteCatalog::Register("cell" + std::to_string(p), info);
  }
  GameObject& canvas = GameObject::Create("Canvas", nullptr, true);
  canvas.AddComponent<Canvas>();
  for (int i = 0; i < kCells; ++i) {
    GameObject& cell = GameObject::Create("Cell" + std::to_string(i), &canvas.transform(), true);
    RectTransform& rt = *cell.rectTransform();
    rt.set_anchorMin({0, 0});
    rt.set_anchorMax({0, 0});
    rt.set_pivot({0, 0});
    rt.set_anchoredPosition({static_cast<float>((i % 6) * 105), static_cast<float>((i / 6) * 56)});
    rt.set_sizeDelta({100, 52});
    auto& img = cell.AddComponent<Image>();
    img.sprite = Sprite("cell" + std::to_string(i % kPictures));
    GameObject& label = GameObject::Create("Label", &cell.transform(), true);
    auto& text = label.AddComponent<Text>();
    text.text = "Skin " + std::to_string(i);
    text.fontSize = 16;
    shop.cells.push_back(&img);
    shop.cells.push_back(&text);
  }
  return shop;
}

void Grey(Shop& shop, int greyed) {
  Shader::Register(uishader::kGrey);
  auto grey = Material::Create(uishader::kGrey);
  for (size_t i = 0; i < shop.cells.size(); ++i) shop.cells[i]->set_material(static_cast<int>(i / 2) < greyed ? grey : nullptr);
}

void Finish(Shop& shop) {
  shop.renderer.reset();
  ResetEngine();
  std::filesystem::remove_all(shop.folder);
}

// One frame with `range(0)` of the 120 cells greyed.
void BM_GreyFrame(benchmark::State& state) {
  Shop shop = Build();
  Grey(shop, static_cast<int>(state.range(0)));
  Canvas::ForceUpdateCanvases();
  shop.renderer->RenderFrame();  // pictures loaded, uploads and grey copies made
  for (auto _ : state) shop.renderer->RenderFrame();
  Finish(shop);
}
BENCHMARK(BM_GreyFrame)->Arg(0)->Arg(kCells / 2)->Arg(kCells)->Unit(benchmark::kMicrosecond);

// The frame that greys every cell for the first time: the grey copies of the eight pictures are made.
void BM_FirstGreyFrame(benchmark::State& state) {
  Shop shop = Build();
  Canvas::ForceUpdateCanvases();
  shop.renderer->RenderFrame();
  for (auto _ : state) {
    state.PauseTiming();
    Grey(shop, 0);
    shop.renderer->RenderFrame();
    shop.renderer.reset();  // a fresh renderer keeps no grey copy
    shop.renderer = SdlRenderer::Offscreen(640, 1136);
    shop.renderer->RenderFrame();
    Grey(shop, kCells);
    state.ResumeTiming();
    shop.renderer->RenderFrame();
  }
  Finish(shop);
}
BENCHMARK(BM_FirstGreyFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
