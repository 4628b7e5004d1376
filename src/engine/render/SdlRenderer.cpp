#include "engine/render/SdlRenderer.h"

#include <SDL.h>

#if defined(__SANITIZE_ADDRESS__)
#include <dlfcn.h>
#include <link.h>
#endif

#include <algorithm>
#include <limits>
#include <cmath>
#include <cstring>

#include "engine/anim/skeletal/SkeletonGraphic.h"
#include "engine/app/Application.h"
#include "engine/base/Log.h"
#include "engine/app/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/LayerMask.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "engine/render/Projector.h"
#include "engine/render/Renderer.h"
#include "engine/render/SdlGeometry.h"
#include "engine/render/SdlTextPainter.h"
#include "engine/render/SortingLayer.h"
#include "engine/render/Sprite.h"
#include "engine/render/UiShaders.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/FontLibrary.h"
#include "engine/render/Texture.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/ImmediateGui.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {
constexpr int kShapeSize = 64;    // the rounded shape's picture
constexpr float kShapeCorner = 16;  // its corner radius in picture pixels
constexpr float kCornerPixels = 12;  // corner radius on screen

uint8_t Byte(float v) {
  if (!(v > 0)) return 0;
  if (v >= 1) return 255;
  return static_cast<uint8_t>(std::lround(v * 255.0f));
}

Color Mul(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

// A stable colour for a sprite name the data pack has no picture for (FNV-1a into a hue).
Color ColorFromName(const std::string& name) {
  uint32_t h = 2166136261u;
  for (unsigned char c : name) h = (h ^ c) * 16777619u;
  float hue = static_cast<float>(h % 360u) / 60.0f;
  float s = 0.45f + static_cast<float>((h >> 9) % 20u) / 100.0f, v = 0.85f;
  float c = v * s, x = c * (1 - std::fabs(std::fmod(hue, 2.0f) - 1)), m = v - c;
  float r = 0, g = 0, b = 0;
  switch (static_cast<int>(hue)) {
    case 0: r = c; g = x; break;
    case 1: r = x; g = c; break;
    case 2: g = c; b = x; break;
    case 3: g = x; b = c; break;
    case 4: r = x; b = c; break;
    default: r = c; b = x; break;
  }
  return {r + m, g + m, b + m, 1};
}

SDL_Vertex MakeVertex(float x, float y, Color c, float u, float v) {
  SDL_Vertex out;
  out.position = {x, y};
  out.color = {Byte(c.r), Byte(c.g), Byte(c.b), Byte(c.a)};
  out.tex_coord = {u, v};
  return out;
}

// How a mesh's uv0 maps into the picture it is drawn with.
struct UvMap {
  float u0 = 0, v0 = 0, du = 1, dv = 1;  // SDL coordinates: (u0 + uv.x * du, v0 + uv.y * dv)
  static UvMap Whole() { return {0, 1, 1, -1}; }  // uv (0, 0) is the picture's bottom-left
};
}  // namespace

struct SdlRenderer::Impl {
  std::unique_ptr<SdlTextPainter> text;
  SDL_Texture* shape = nullptr;
  struct RtTarget {
    std::weak_ptr<RenderTexture> owner;
    Target target;
  };
  std::map<const RenderTexture*, RtTarget> renderTargets;
  std::shared_ptr<RenderTexture> shadowLayer;  // the projectors' silhouettes, the size of the target
  std::shared_ptr<RenderTexture> groupLayer;   // a fading canvas group's content, the size of the target
  std::vector<SDL_Vertex> verts;
  std::vector<int> indices;
  std::vector<MeshQuad> quads;  // the mesh renderers' sub-meshes of the camera being drawn
};

namespace {
#if defined(__SANITIZE_ADDRESS__)
// LeakSanitizer can name the library of a leak only while that library is mapped, and SDL unloads the
// system's GL driver when the window goes. In sanitizer builds every library loaded once the renderer
// exists stays mapped, so tests/lsan.supp can suppress the driver's own leaks by library name.
void KeepLoadedLibrariesMapped() {
  dl_iterate_phdr(
      [](dl_phdr_info* info, size_t, void*) {
        if (info->dlpi_name && info->dlpi_name[0]) dlopen(info->dlpi_name, RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
        return 0;
      },
      nullptr);
}
#else
void KeepLoadedLibrariesMapped() {}
#endif
}  // namespace

std::unique_ptr<SdlRenderer> SdlRenderer::ForWindow(SDL_Window* window, bool software) {
  SDL_Renderer* r = nullptr;
  if (!software) r = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
  if (!r) r = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
  if (!r) {
    Debug::LogError(std::string("SdlRenderer: cannot make a renderer for the window: ") + SDL_GetError());
    return nullptr;
  }
  KeepLoadedLibrariesMapped();
  std::unique_ptr<SdlRenderer> out(new SdlRenderer());
  if (!out->Init(r, window, nullptr)) return nullptr;
  return out;
}

std::unique_ptr<SdlRenderer> SdlRenderer::Offscreen(int width, int height) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, std::max(width, 1), std::max(height, 1), 32, SDL_PIXELFORMAT_RGBA32);
  SDL_Renderer* r = s ? SDL_CreateSoftwareRenderer(s) : nullptr;
  if (!r) {
    Debug::LogError(std::string("SdlRenderer: cannot make an offscreen renderer: ") + SDL_GetError());
    if (s) SDL_FreeSurface(s);
    return nullptr;
  }
  std::unique_ptr<SdlRenderer> out(new SdlRenderer());
  if (!out->Init(r, nullptr, s)) return nullptr;
  out->Resize(width, height);
  return out;
}

bool SdlRenderer::Init(SDL_Renderer* r, SDL_Window* w, SDL_Surface* s) {
  renderer_ = r;
  window_ = w;
  surface_ = s;
  impl_ = std::make_unique<Impl>();
  impl_->text = std::make_unique<SdlTextPainter>(r);
  SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
  int ow = 0, oh = 0;
  SDL_GetRendererOutputSize(r, &ow, &oh);
  Resize(ow, oh);
  RenderBackend::set_current(this);
  Camera::SetRenderHook([this](Camera& c) { RenderCamera(c); });
  Application::Get().AddHook(FrameSlot::Render, "render", [this](float) { RenderFrame(); });
  return true;
}

SdlRenderer::~SdlRenderer() {
  Application::Get().RemoveHook("render");
  Camera::SetRenderHook(nullptr);
  if (RenderBackend::current() == this) RenderBackend::set_current(nullptr);
  for (auto& [k, c] : textures_) {
    SDL_DestroyTexture(c.texture);
    if (c.grey) SDL_DestroyTexture(c.grey);
  }
  if (impl_) {
    for (auto& [k, t] : impl_->renderTargets) SDL_DestroyTexture(t.target.texture);
    if (impl_->shape) SDL_DestroyTexture(impl_->shape);
    impl_->text.reset();
  }
  if (frame_.texture) SDL_DestroyTexture(frame_.texture);
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (surface_) SDL_FreeSurface(surface_);
}

void SdlRenderer::Resize(int width, int height) {
  width = std::max(width, 1);
  height = std::max(height, 1);
  if (frame_.texture && width == width_ && height == height_) return;
  if (frame_.texture) SDL_DestroyTexture(frame_.texture);
  width_ = width;
  height_ = height;
  frame_.texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, width, height);
  frame_.width = width;
  frame_.height = height;
  if (!frame_.texture) Debug::LogError(std::string("SdlRenderer: cannot make the frame: ") + SDL_GetError());
}

void SdlRenderer::RenderFrame() {
  // Cameras place themselves by Screen's size; the frame follows it.
  Resize(Screen::width(), Screen::height());
  if (!frame_.texture) return;
  failedPictures_.clear();
  SDL_SetRenderTarget(renderer_, frame_.texture);
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
  for (Camera* cam : Camera::allCameras()) {
    if (!cam) continue;
    Target& t = cam->targetTexture ? TargetFor(cam->targetTexture) : frame_;
    DrawCameraInto(*cam, t);
  }
  SDL_SetRenderTarget(renderer_, frame_.texture);
  for (Canvas* c : Canvas::SortingRoots())
    if (c && c->effectiveRenderMode() == RenderMode::ScreenSpaceOverlay) DrawCanvas(*c, nullptr, frame_);
  SDL_RenderSetClipRect(renderer_, nullptr);
  DrawImmediateGui();
  SDL_RenderSetClipRect(renderer_, nullptr);
  SDL_SetRenderTarget(renderer_, nullptr);
  SweepTextures();
  impl_->text->EndFrame();
}

void SdlRenderer::DrawImmediateGui() {
  const auto to8 = [](float v) { return static_cast<Uint8>(std::clamp(v, 0.f, 1.f) * 255); };
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  for (const GuiDrawItem& it : ImmediateGui::DrawList()) {
    if (it.clipped) {
      const SDL_Rect clip{static_cast<int>(std::floor(it.clip.x)), static_cast<int>(std::floor(it.clip.y)),
                          static_cast<int>(std::ceil(it.clip.width)), static_cast<int>(std::ceil(it.clip.height))};
      SDL_RenderSetClipRect(renderer_, &clip);
    } else {
      SDL_RenderSetClipRect(renderer_, nullptr);
    }
    const SDL_FRect r{it.rect.x, it.rect.y, it.rect.width, it.rect.height};
    switch (it.kind) {
      case GuiDrawItem::Kind::Fill:
        SDL_SetRenderDrawColor(renderer_, to8(it.color.r), to8(it.color.g), to8(it.color.b), to8(it.color.a));
        SDL_RenderFillRectF(renderer_, &r);
        break;
      case GuiDrawItem::Kind::Frame:
        SDL_SetRenderDrawColor(renderer_, to8(it.color.r), to8(it.color.g), to8(it.color.b), to8(it.color.a));
        SDL_RenderDrawRectF(renderer_, &r);
        break;
      case GuiDrawItem::Kind::Text:
        impl_->text->DrawLine(FontLibrary::FilePath(it.font.empty() ? "DejaVuSans" : it.font, false, false), it.text,
                              it.fontSize, it.rect.center(), it.color);
        break;
    }
  }
}

void SdlRenderer::Present() {
  if (!window_ || !frame_.texture) return;
  SDL_SetRenderTarget(renderer_, nullptr);
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
  SDL_SetTextureBlendMode(frame_.texture, SDL_BLENDMODE_NONE);
  SDL_RenderCopy(renderer_, frame_.texture, nullptr, nullptr);
  SDL_RenderPresent(renderer_);
}

void SdlRenderer::RenderCamera(Camera& camera) {
  if (!renderer_) return;
  SDL_Texture* before = SDL_GetRenderTarget(renderer_);
  Resize(Screen::width(), Screen::height());
  Target& t = camera.targetTexture ? TargetFor(camera.targetTexture) : frame_;
  DrawCameraInto(camera, t);
  SDL_RenderSetClipRect(renderer_, nullptr);
  SDL_SetRenderTarget(renderer_, before);
}

SdlRenderer::Target& SdlRenderer::TargetFor(const std::shared_ptr<RenderTexture>& rt) {
  auto& entry = impl_->renderTargets[rt.get()];
  Target& t = entry.target;
  if (t.texture && entry.owner.lock() != rt) {
    // Another render texture now lives at this address.
    SDL_DestroyTexture(t.texture);
    t.texture = nullptr;
  }
  entry.owner = rt;
  if (!t.texture || t.width != rt->width || t.height != rt->height) {
    if (t.texture) SDL_DestroyTexture(t.texture);
    t.width = std::max(rt->width, 1);
    t.height = std::max(rt->height, 1);
    t.texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, t.width, t.height);
    SDL_SetTextureBlendMode(t.texture, SDL_BLENDMODE_BLEND);
    // Cleared to transparent, and the target being drawn stays the target: a picture that shows a render
    // texture may be met in the middle of drawing another one.
    SDL_Texture* drawing = SDL_GetRenderTarget(renderer_);
    SDL_SetRenderTarget(renderer_, t.texture);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
    SDL_RenderClear(renderer_);
    SDL_SetRenderTarget(renderer_, drawing);
  }
  return t;
}

void SdlRenderer::DrawCameraInto(Camera& cam, Target& target) {
  SDL_SetRenderTarget(renderer_, target.texture);
  SDL_RenderSetClipRect(renderer_, nullptr);
  Rect pr = cam.pixelRect();
  SDL_Rect area{static_cast<int>(std::lround(pr.x)), static_cast<int>(std::lround(target.height - pr.y - pr.height)),
                static_cast<int>(std::lround(pr.width)), static_cast<int>(std::lround(pr.height))};
  if (cam.clearFlags == CameraClearFlags::SolidColor || cam.clearFlags == CameraClearFlags::Skybox) {
    Color bg = cam.backgroundColor;
    // The window has no alpha: the screen is opaque whatever the colour's alpha.
    uint8_t a = &target == &frame_ ? 255 : Byte(bg.a);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, Byte(bg.r), Byte(bg.g), Byte(bg.b), a);
    SDL_RenderFillRect(renderer_, &area);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  }

  // The world's sprites, meshes and text and this camera's canvases, by sorting layer, order, then
  // farther first. Renderers under a sorting group sort as one unit at the group's place (its layer,
  // order and distance), and among themselves by their own.
  struct Item {
    int groupLayer;
    int groupOrder;
    float groupDistance;
    size_t groupKey;  // the group's number; ungrouped items their own
    int layer;
    int order;
    float distance;
    size_t seq;
    const SpriteRenderer* sprite = nullptr;
    const Canvas* canvas = nullptr;
    const TextMesh* textMesh = nullptr;
    const Renderer* mesh = nullptr;  // with the quad below
    size_t quad = 0;
    const Projector* projector = nullptr;
  };
  std::vector<Item> items;
  Vector3 camPos = cam.transform().position();
  Vector3 fwd = cam.transform().forward();
  auto visible = [&](const GameObject& go) { return LayerMask::Contains(cam.cullingMask, go.layer()); };
  auto distanceOf = [&](Vector3 p) { return Vector3::Dot(p - camPos, fwd); };
  constexpr size_t kGroupKeys = size_t{1} << 40;
  std::vector<const SortingGroup*> groups;
  auto add = [&](const GameObject& go, int layer, int order, float d) -> Item& {
    Item it{layer, order, d, items.size(), layer, order, d, items.size()};
    for (const GameObject* o = &go; o; o = o->parent()) {
      const SortingGroup* g = o->GetComponent<SortingGroup>();
      if (!g || !g->isActiveAndEnabled()) continue;
      size_t n = std::find(groups.begin(), groups.end(), g) - groups.begin();
      if (n == groups.size()) groups.push_back(g);
      it.groupLayer = SortingLayer::GetLayerValueFromID(g->sortingLayerID());
      it.groupOrder = g->sortingOrder;
      it.groupDistance = distanceOf(g->transform().position());
      it.groupKey = kGroupKeys + n;
      break;
    }
    items.push_back(it);
    return items.back();
  };
  std::vector<SpriteRenderer*> sprites;
  std::vector<TextMesh*> texts;
  std::vector<MeshRenderer*> meshes;
  std::vector<SkinnedMeshRenderer*> skinned;
  std::vector<Projector*> projectors;
  // Under a replacement shader only meshes are drawn, as silhouettes.
  const bool silhouettes = cam.replacementShader() != nullptr;
  for (Scene* scene : SceneManager::LoadedScenes())
    for (auto& root : scene->roots()) {
      if (!silhouettes) {
        root->GetComponentsInChildren(sprites);
        root->GetComponentsInChildren(texts);
        root->GetComponentsInChildren(projectors);
      }
      root->GetComponentsInChildren(meshes);
      root->GetComponentsInChildren(skinned);
    }
  for (Projector* pj : projectors) {
    if (!pj || !pj->isActiveAndEnabled() || !visible(pj->gameObject()) || !pj->ShadowTexture()) continue;
    if (!pj->material || !(pj->material->color().a * pj->Strength() > 0)) continue;
    // Behind everything else of its sorting layer and order.
    add(pj->gameObject(), SortingLayer::GetLayerValueFromID(SortingLayer::NameToID(pj->sortingLayerName)),
        pj->sortingOrder, std::numeric_limits<float>::max()).projector = pj;
  }
  for (SpriteRenderer* sr : sprites) {
    if (!sr || !sr->isActiveAndEnabled() || !sr->sprite || !visible(sr->gameObject())) continue;
    add(sr->gameObject(), SortingLayer::GetLayerValueFromID(sr->sortingLayerID()), sr->sortingOrder,
        distanceOf(sr->transform().position())).sprite = sr;
  }
  for (TextMesh* tm : texts) {
    if (!tm || !tm->isActiveAndEnabled() || tm->text.empty() || !visible(tm->gameObject())) continue;
    add(tm->gameObject(), SortingLayer::GetLayerValueFromID(tm->sortingLayerID()), tm->sortingOrder,
        distanceOf(tm->transform().position())).textMesh = tm;
  }
  auto& quads = impl_->quads;
  quads.clear();
  auto addMesh = [&](const Renderer& r, auto place) {
    if (!r.isActiveAndEnabled() || !visible(r.gameObject()) || !(r.DrawColor().a > 0)) return;
    size_t first = quads.size();
    place(quads);
    const int layer = SortingLayer::GetLayerValueFromID(r.sortingLayerID());
    for (size_t i = first; i < quads.size(); ++i) {
      if (!quads[i].sprite || !*quads[i].sprite) continue;
      Item& it = add(r.gameObject(), layer, r.sortingOrder, distanceOf(quads[i].centre));
      it.mesh = &r;
      it.quad = i;
    }
  };
  for (MeshRenderer* mr : meshes)
    if (mr && !mr->mesh.empty()) addMesh(*mr, [mr](std::vector<MeshQuad>& out) { mr->PlaceQuads(out); });
  for (SkinnedMeshRenderer* sm : skinned)
    if (sm && !sm->sharedMesh.empty()) addMesh(*sm, [sm](std::vector<MeshQuad>& out) { sm->PlaceQuads(out); });
  for (Canvas* c : Canvas::SortingRoots()) {
    if (silhouettes || !c || !visible(c->gameObject())) continue;
    RenderMode mode = c->effectiveRenderMode();
    if (mode == RenderMode::ScreenSpaceOverlay) continue;
    if (mode == RenderMode::ScreenSpaceCamera && c->eventCamera() != &cam) continue;
    float d = mode == RenderMode::ScreenSpaceCamera ? c->rootCanvas()->planeDistance : distanceOf(c->transform().position());
    int layer = c->sortingLayerValue(), order = c->effectiveSortingOrder();
    items.push_back({layer, order, d, items.size(), layer, order, d, items.size()});
    items.back().canvas = c;
  }
  std::stable_sort(items.begin(), items.end(), [](const Item& a, const Item& b) {
    if (a.groupLayer != b.groupLayer) return a.groupLayer < b.groupLayer;
    if (a.groupOrder != b.groupOrder) return a.groupOrder < b.groupOrder;
    if (a.groupDistance != b.groupDistance) return a.groupDistance > b.groupDistance;
    if (a.groupKey != b.groupKey) return a.groupKey < b.groupKey;
    if (a.layer != b.layer) return a.layer < b.layer;
    if (a.order != b.order) return a.order < b.order;
    if (a.distance != b.distance) return a.distance > b.distance;
    return a.seq < b.seq;
  });
  for (const Item& it : items) {
    if (it.sprite) DrawSpriteRenderer(*it.sprite, cam, target);
    else if (it.textMesh) DrawTextMesh(*it.textMesh, cam, target);
    else if (it.mesh && silhouettes) DrawSilhouette(*it.mesh, quads[it.quad], cam, target);
    else if (it.mesh) DrawMeshQuad(*it.mesh, quads[it.quad], cam, target);
    else if (it.projector) DrawProjector(*it.projector, cam, target);
    else DrawCanvas(*it.canvas, &cam, target);
  }
  SDL_RenderSetClipRect(renderer_, nullptr);
}

void SdlRenderer::DrawCanvas(const Canvas& canvas, const Camera* camera, Target& target) {
  std::vector<Graphic*> graphics;
  canvas.GetGraphicsInDrawOrder(graphics);
  const auto fadingOf = [](const Graphic* g) {
    return g && g->isActiveAndEnabled() ? CanvasGroup::OutermostFading(g->gameObject()) : nullptr;
  };
  for (size_t i = 0; i < graphics.size();) {
    const CanvasGroup* fading = fadingOf(graphics[i]);
    size_t end = i + 1;
    if (fading)
      while (end < graphics.size() && (!graphics[end] || !graphics[end]->isActiveAndEnabled() || fadingOf(graphics[end]) == fading))
        ++end;
    size_t drawn = 0;
    for (size_t k = i; k < end; ++k) drawn += graphics[k] && graphics[k]->isActiveAndEnabled() ? 1 : 0;
    if (drawn > 1) {
      DrawFadingGroup(graphics, i, end, *fading, camera, target);
    } else {
      for (size_t k = i; k < end; ++k)
        if (graphics[k]) DrawGraphic(*graphics[k], camera, target);
    }
    i = end;
  }
}

// Drawn one by one, each graphic of a fading group would be laid over the faded ones beneath it, so a
// white label on its faded plate sank into it long before the plate was gone. The group's graphics are
// drawn at the group's full strength on a layer of their own, and the layer is laid over the target at
// the group's alpha: the content fades as one picture.
void SdlRenderer::DrawFadingGroup(const std::vector<Graphic*>& graphics, size_t begin, size_t end,
                                  const CanvasGroup& group, const Camera* camera, Target& target) {
  SDL_Texture* drawing = SDL_GetRenderTarget(renderer_);
  // Cleared white: the layer's soft edges blend towards white rather than darkening.
  Target& layer = OpenLayer(impl_->groupLayer, target, 255);
  unfade_ = std::clamp(group.alpha, 0.0f, 1.0f);
  for (size_t k = begin; k < end; ++k)
    if (graphics[k]) DrawGraphic(*graphics[k], camera, layer);
  unfade_ = 1;
  CloseLayer(layer, drawing, group.alpha);
}

SdlRenderer::Target& SdlRenderer::OpenLayer(std::shared_ptr<RenderTexture>& slot, const Target& target, uint8_t shade) {
  if (!slot || slot->width != target.width || slot->height != target.height)
    slot = std::make_shared<RenderTexture>(target.width, target.height);
  Target& layer = TargetFor(slot);
  SDL_SetRenderTarget(renderer_, layer.texture);
  SDL_RenderSetClipRect(renderer_, nullptr);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer_, shade, shade, shade, 0);
  SDL_RenderClear(renderer_);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  return layer;
}

void SdlRenderer::CloseLayer(Target& layer, SDL_Texture* drawing, float alpha) {
  SDL_SetRenderTarget(renderer_, drawing);
  SDL_RenderSetClipRect(renderer_, nullptr);
  SDL_SetTextureAlphaMod(layer.texture, Byte(alpha));
  SDL_RenderCopy(renderer_, layer.texture, nullptr, nullptr);
  SDL_SetTextureAlphaMod(layer.texture, 255);
}

namespace {
// World point to target pixels, top-left origin.
SDL_FPoint ToTarget(Vector3 world, const Camera* camera, int targetHeight) {
  Vector3 s = camera ? camera->WorldToScreenPoint(world) : world;
  return {s.x, static_cast<float>(targetHeight) - s.y};
}

// Nine quads of the rounded shape over the quad p (bottom-left, top-left, top-right, bottom-right).
void AddRoundedQuad(const SDL_FPoint p[4], Color c, std::vector<SDL_Vertex>& verts, std::vector<int>& idx) {
  auto len = [](SDL_FPoint a, SDL_FPoint b) { return std::hypot(a.x - b.x, a.y - b.y); };
  float w = len(p[0], p[3]), h = len(p[0], p[1]);
  if (w < 0.5f || h < 0.5f) return;
  float r = std::min({kCornerPixels, w / 2, h / 2});
  float s[4] = {0, r / w, 1 - r / w, 1}, t[4] = {0, r / h, 1 - r / h, 1};
  float e = kShapeCorner / kShapeSize;
  float us[4] = {0, e, 1 - e, 1};
  int base = static_cast<int>(verts.size());
  for (int j = 0; j < 4; ++j)
    for (int i = 0; i < 4; ++i) {
      // Bilinear between the corners, so a turned quad stays turned.
      float x = (1 - s[i]) * ((1 - t[j]) * p[0].x + t[j] * p[1].x) + s[i] * ((1 - t[j]) * p[3].x + t[j] * p[2].x);
      float y = (1 - s[i]) * ((1 - t[j]) * p[0].y + t[j] * p[1].y) + s[i] * ((1 - t[j]) * p[3].y + t[j] * p[2].y);
      verts.push_back(MakeVertex(x, y, c, us[i], 1 - us[j]));
    }
  for (int j = 0; j < 3; ++j)
    for (int i = 0; i < 3; ++i) {
      int a = base + j * 4 + i;
      idx.insert(idx.end(), {a, a + 4, a + 5, a + 5, a + 1, a});
    }
}

}  // namespace

void SdlRenderer::DrawGraphic(const Graphic& g, const Camera* camera, Target& target) {
  if (!g.isActiveAndEnabled()) return;
  if (auto* m = g.gameObject().GetComponent<Mask>(); m && m->isActiveAndEnabled() && !m->showMaskGraphic) return;
  Color tint = g.MeshTint();
  if (!(tint.a > 0)) return;
  if (unfade_ < 1) tint.a = std::min(1.0f, tint.a / unfade_);  // on a fading group's layer
  // A material of the graphic's own tints it by its colour; the grey UI shader draws it in grey.
  const Material* own = g.HasCustomMaterial() ? g.material().get() : nullptr;
  const bool grey = own && own->shader().name() == uishader::kGrey;

  VertexHelper vh;
  g.BuildMesh(vh);
  if (vh.verts.empty() || vh.indices.empty()) return;

  // What the mesh is drawn with.
  SDL_Texture* tex = nullptr;
  UvMap map = UvMap::Whole();
  bool shape = false;
  Color shapeColor = Color::white();
  const Text* text = dynamic_cast<const Text*>(&g);
  // A sprite's picture, or the rounded shape of its name's colour when its picture failed.
  const auto drawSprite = [&](const Sprite& sp, const std::shared_ptr<Texture2D>& picture) {
    const SpriteInfo* info = sp.info();
    tex = info && picture ? Upload(picture, grey) : nullptr;
    if (tex) {
      int tw = 0, th = 0;
      SDL_QueryTexture(tex, nullptr, nullptr, &tw, &th);
      Rect r = info->textureRect;
      if (r.width <= 0 || r.height <= 0) r = {0, 0, static_cast<float>(tw), static_cast<float>(th)};
      map = {r.x / tw, 1 - r.y / th, r.width / tw, -r.height / th};
    } else {
      shape = true;
      shapeColor = ColorFromName(sp.name());
      NoteFailedPicture(&g.gameObject(), sp);
    }
  };
  if (auto* img = dynamic_cast<const Image*>(&g)) {
    if (const Sprite& sp = img->activeSprite()) drawSprite(sp, img->DrawnPicture());
  } else if (auto* skeleton = dynamic_cast<const skeletal::SkeletonGraphic*>(&g)) {
    // Its mesh is empty unless an animation shows a picture.
    if (const Sprite sp = skeleton->DrawnSprite()) drawSprite(sp, skeleton->DrawnPicture());
  } else if (auto* raw = dynamic_cast<const RawImage*>(&g)) {
    if (raw->texture) {
      if (auto rt = std::dynamic_pointer_cast<RenderTexture>(raw->texture)) tex = TargetFor(rt).texture;
      else tex = Upload(raw->texture, grey);
    }
  }

  // Masks above clip to their rectangles on screen.
  std::vector<const RectTransform*> clippers;
  g.GetClippers(clippers);
  bool clipped = false;
  SDL_FRect clip{0, 0, static_cast<float>(target.width), static_cast<float>(target.height)};
  for (const RectTransform* rt : clippers) {
    Vector3 corners[4];
    rt->GetWorldCorners(corners);
    float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
    for (auto& c : corners) {
      SDL_FPoint p = ToTarget(c, camera, target.height);
      x0 = std::min(x0, p.x);
      y0 = std::min(y0, p.y);
      x1 = std::max(x1, p.x);
      y1 = std::max(y1, p.y);
    }
    float nx0 = std::max(clip.x, x0), ny0 = std::max(clip.y, y0);
    float nx1 = std::min(clip.x + clip.w, x1), ny1 = std::min(clip.y + clip.h, y1);
    clip = {nx0, ny0, std::max(0.0f, nx1 - nx0), std::max(0.0f, ny1 - ny0)};
    clipped = true;
  }
  if (clipped) {
    if (clip.w <= 0 || clip.h <= 0) return;
    SDL_Rect r{static_cast<int>(std::lround(clip.x)), static_cast<int>(std::lround(clip.y)),
               static_cast<int>(std::lround(clip.x + clip.w)) - static_cast<int>(std::lround(clip.x)),
               static_cast<int>(std::lround(clip.y + clip.h)) - static_cast<int>(std::lround(clip.y))};
    if (r.w <= 0 || r.h <= 0) return;
    SDL_RenderSetClipRect(renderer_, &r);
  } else {
    SDL_RenderSetClipRect(renderer_, nullptr);
  }

  if (!text && vh.verts.size() == 4 && DrawSpotlight(g, camera, target, Mul(vh.verts[0].color, tint))) return;
  if (own) tint = Mul(tint, own->color());
  // Vertex colours in grey too (exact for the usual white vertices of a picture; a tinted picture is
  // its grey picture times its grey tint).
  const auto look = [grey](Color c) { return grey ? uishader::Grey(c) : c; };

  Matrix4x4 toWorld = g.transform().localToWorldMatrix();
  auto& verts = impl_->verts;
  auto& idx = impl_->indices;
  verts.clear();
  idx.clear();
  if (text) {
    impl_->text->Draw(
        *text, vh,
        [&](Vector3 local) {
          SDL_FPoint p = ToTarget(toWorld.MultiplyPoint(local), camera, target.height);
          return Vector2{p.x, p.y};
        },
        tint, grey);
    return;
  }
  if (shape && vh.verts.size() == 4 && vh.indices.size() == 6) {
    // A plain quad: a proper rounded rectangle with corners of a fixed size on screen.
    SDL_FPoint p[4];
    for (int i = 0; i < 4; ++i) p[i] = ToTarget(toWorld.MultiplyPoint(vh.verts[i].position), camera, target.height);
    AddRoundedQuad(p, look(Mul(Mul(vh.verts[0].color, tint), shapeColor)), verts, idx);
    tex = RoundedShape();
  } else {
    if (shape) tex = RoundedShape();
    verts.reserve(vh.verts.size());
    for (const UIVertex& v : vh.verts) {
      SDL_FPoint p = ToTarget(toWorld.MultiplyPoint(v.position), camera, target.height);
      Color c = Mul(v.color, tint);
      if (shape) c = Mul(c, shapeColor);
      c = look(c);
      verts.push_back(MakeVertex(p.x, p.y, c, map.u0 + v.uv0.x * map.du, map.v0 + v.uv0.y * map.dv));
    }
    idx = vh.indices;
  }
  if (!verts.empty()) RenderTexturedGeometry(renderer_, tex, verts, idx);
}

namespace {
constexpr float kMaxPieceSide = 512;
int PieceCount(SDL_FPoint a, SDL_FPoint b) {
  const float len = std::hypot(b.x - a.x, b.y - a.y);
  return std::clamp(static_cast<int>(std::ceil(len / kMaxPieceSide)), 1, 64);
}
}  // namespace

void SdlRenderer::DrawWorldPicture(const SDL_FPoint p[4], const Sprite& sprite, const std::shared_ptr<Texture2D>& picture,
                                   Color tint, bool flipX, bool flipY, const GameObject* owner) {
  SDL_RenderSetClipRect(renderer_, nullptr);
  auto& verts = impl_->verts;
  auto& idx = impl_->indices;
  verts.clear();
  idx.clear();
  const SpriteInfo* info = sprite.info();
  SDL_Texture* tex = info && picture ? Upload(picture) : nullptr;
  if (!tex) {
    if (owner) NoteFailedPicture(owner, sprite);
    AddRoundedQuad(p, Mul(tint, ColorFromName(sprite.name())), verts, idx);
    tex = RoundedShape();
  } else {
    int tw = 0, th = 0;
    SDL_QueryTexture(tex, nullptr, nullptr, &tw, &th);
    Rect r = info->textureRect;
    if (r.width <= 0 || r.height <= 0) r = {0, 0, static_cast<float>(tw), static_cast<float>(th)};
    float u0 = r.x / tw, u1 = (r.x + r.width) / tw;
    float v0 = 1 - r.y / th, v1 = 1 - (r.y + r.height) / th;  // bottom, top in SDL's coordinates
    if (flipX) std::swap(u0, u1);
    if (flipY) std::swap(v0, v1);
    // A large quad (a town's background, seen close up) is drawn as a grid of pieces no side of which
    // exceeds kMaxPieceSide, so the pieces wholly outside the target can be left out; what the software
    // rasterizer can sample is RenderTexturedGeometry's concern.
    const int cols = PieceCount(p[0], p[3]), rows = PieceCount(p[0], p[1]);
    int outW = 0, outH = 0;
    if (SDL_Texture* onto = SDL_GetRenderTarget(renderer_))
      SDL_QueryTexture(onto, nullptr, nullptr, &outW, &outH);
    else
      SDL_GetRendererOutputSize(renderer_, &outW, &outH);
    auto at = [&](float s, float t) {
      auto mix = [&](float a0, float a1, float a2, float a3) {
        return a0 + (a3 - a0) * s + (a1 - a0) * t + (a2 - a1 - a3 + a0) * s * t;
      };
      return MakeVertex(mix(p[0].x, p[1].x, p[2].x, p[3].x), mix(p[0].y, p[1].y, p[2].y, p[3].y), tint,
                        u0 + (u1 - u0) * s, v0 + (v1 - v0) * t);
    };
    for (int j = 0; j < rows; ++j)
      for (int i = 0; i < cols; ++i) {
        const float s0 = static_cast<float>(i) / cols, s1 = static_cast<float>(i + 1) / cols;
        const float t0 = static_cast<float>(j) / rows, t1 = static_cast<float>(j + 1) / rows;
        SDL_Vertex q[4] = {at(s0, t0), at(s0, t1), at(s1, t1), at(s1, t0)};
        float minX = q[0].position.x, maxX = minX, minY = q[0].position.y, maxY = minY;
        for (const SDL_Vertex& v : q) {
          minX = std::min(minX, v.position.x), maxX = std::max(maxX, v.position.x);
          minY = std::min(minY, v.position.y), maxY = std::max(maxY, v.position.y);
        }
        if (outW > 0 && outH > 0 && (maxX < 0 || maxY < 0 || minX > outW || minY > outH)) continue;
        const int base = static_cast<int>(verts.size());
        verts.insert(verts.end(), q, q + 4);
        for (int k : {0, 1, 2, 2, 3, 0}) idx.push_back(base + k);
      }
  }
  if (!verts.empty()) RenderTexturedGeometry(renderer_, tex, verts, idx);
}

void SdlRenderer::DrawSpriteRenderer(const SpriteRenderer& sr, const Camera& cam, Target& target) {
  Bounds b = sr.LocalBounds();
  Vector3 mn = b.min(), mx = b.max();
  Matrix4x4 toWorld = sr.transform().localToWorldMatrix();
  Vector3 local[4] = {{mn.x, mn.y, 0}, {mn.x, mx.y, 0}, {mx.x, mx.y, 0}, {mx.x, mn.y, 0}};
  SDL_FPoint p[4];
  for (int i = 0; i < 4; ++i) p[i] = ToTarget(toWorld.MultiplyPoint(local[i]), &cam, target.height);
  DrawWorldPicture(p, sr.sprite, sr.DrawnPicture(), sr.color, sr.flipX, sr.flipY, &sr.gameObject());
}

void SdlRenderer::DrawMeshQuad(const Renderer& r, const MeshQuad& q, const Camera& cam, Target& target) {
  SDL_FPoint p[4];
  for (int i = 0; i < 4; ++i) p[i] = ToTarget(q.corners[i], &cam, target.height);
  DrawWorldPicture(p, *q.sprite, r.HeldPicture(*q.sprite), r.DrawColor(q.materialIndex), false, false, &r.gameObject());
}

void SdlRenderer::DrawSilhouette(const Renderer& r, const MeshQuad& q, const Camera& cam, Target& target) {
  SDL_FPoint p[4];
  for (int i = 0; i < 4; ++i) p[i] = ToTarget(q.corners[i], &cam, target.height);
  // No colour: only where the picture covers, at full strength.
  DrawWorldPicture(p, *q.sprite, r.HeldPicture(*q.sprite), {0, 0, 0, 1}, false, false);
}

void SdlRenderer::DrawProjector(const Projector& pj, const Camera& cam, Target& target) {
  std::shared_ptr<RenderTexture> rt = pj.ShadowTexture();
  if (!rt) return;
  // The texture's rectangle lands far beyond the screen at a slant, which the software rasteriser does
  // not sample reliably; the silhouettes its camera draws into it are laid on the ground here instead,
  // each carried along the projector's forward axis onto the ground plane: the same picture the
  // texture would give where it lands. They are gathered on a layer of their own, so overlapping parts
  // darken once, then laid over the target at the material's "_Color" alpha.
  const Camera* caster = nullptr;
  for (Camera* c : Camera::allCameras())
    if (c && c->targetTexture == rt && c->replacementShader()) caster = c;
  if (!caster) return;
  const Vector3 fwd = pj.transform().forward();
  const Vector3 n = pj.groundNormal.Normalized();
  const float along = Vector3::Dot(fwd, n);
  if (std::fabs(along) < 1e-5f) return;
  std::vector<MeshRenderer*> meshes;
  std::vector<SkinnedMeshRenderer*> skinned;
  for (Scene* scene : SceneManager::LoadedScenes())
    for (auto& root : scene->roots()) {
      root->GetComponentsInChildren(meshes);
      root->GetComponentsInChildren(skinned);
    }
  std::vector<std::pair<const Renderer*, MeshQuad>> casts;
  std::vector<MeshQuad> placed;
  auto collect = [&](const Renderer& r, auto place) {
    if (!r.isActiveAndEnabled() || !LayerMask::Contains(caster->cullingMask, r.gameObject().layer()) ||
        !(r.DrawColor().a > 0))
      return;
    placed.clear();
    place(placed);
    for (const MeshQuad& q : placed)
      if (q.sprite && *q.sprite) casts.emplace_back(&r, q);
  };
  for (MeshRenderer* mr : meshes)
    if (mr && !mr->mesh.empty()) collect(*mr, [mr](std::vector<MeshQuad>& out) { mr->PlaceQuads(out); });
  for (SkinnedMeshRenderer* sm : skinned)
    if (sm && !sm->sharedMesh.empty()) collect(*sm, [sm](std::vector<MeshQuad>& out) { sm->PlaceQuads(out); });
  if (casts.empty()) return;

  SDL_Texture* drawing = SDL_GetRenderTarget(renderer_);
  Target& layer = OpenLayer(impl_->shadowLayer, target, 0);
  for (const auto& [r, q] : casts) {
    SDL_FPoint p[4];
    for (int i = 0; i < 4; ++i) {
      const Vector3 ground = q.corners[i] + fwd * (-Vector3::Dot(q.corners[i] - pj.groundPoint, n) / along);
      p[i] = ToTarget(ground, &cam, layer.height);
    }
    DrawWorldPicture(p, *q.sprite, r->HeldPicture(*q.sprite), {0, 0, 0, 1}, false, false);
  }
  CloseLayer(layer, drawing, pj.material->color().a * pj.Strength());
}

void SdlRenderer::DrawTextMesh(const TextMesh& tm, const Camera& cam, Target& target) {
  const Vector3 centre = tm.transform().position();
  const Vector3 up = tm.transform().TransformPoint({0, tm.LineHeight(), 0});
  SDL_FPoint c = ToTarget(centre, &cam, target.height);
  SDL_FPoint u = ToTarget(up, &cam, target.height);
  const float pixels = std::hypot(u.x - c.x, u.y - c.y);
  SDL_RenderSetClipRect(renderer_, nullptr);
  impl_->text->DrawLine(FontLibrary::FilePath("", tm.bold, false), tm.text, static_cast<int>(std::lround(pixels)),
                        {c.x, c.y}, tm.color);
}

void SdlRenderer::NoteFailedPicture(const GameObject* owner, const Sprite& sprite) {
  const Handle<GameObject> h(owner);
  for (const FailedPicture& f : failedPictures_)
    if (f.object == h && f.sprite == sprite.name()) return;  // drawn again this frame (a camera drawn twice)
  const SpriteInfo* info = sprite.info();
  failedPictures_.push_back({h, sprite.name(), info ? info->texture : std::string()});
}

size_t SdlRenderer::CachedGreyCount() const {
  size_t n = 0;
  for (const auto& [k, c] : textures_) n += c.grey != nullptr;
  return n;
}

SDL_Texture* SdlRenderer::Upload(const std::shared_ptr<Texture>& t, bool grey) {
  if (!t || t->width <= 0 || t->height <= 0 || t->pixels.size() < static_cast<size_t>(t->width) * t->height * 4)
    return nullptr;
  auto& c = textures_[t.get()];
  if (c.texture && (c.owner.lock() != t || c.w != t->width || c.h != t->height)) {
    // Another picture now lives at this address, or this one changed size.
    SDL_DestroyTexture(c.texture);
    c.texture = nullptr;
    if (c.grey) SDL_DestroyTexture(c.grey);
    c.grey = nullptr;
  }
  if (!c.texture) {
    c.texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, t->width, t->height);
    if (!c.texture) return nullptr;
    SDL_SetTextureBlendMode(c.texture, SDL_BLENDMODE_BLEND);
    c.owner = t;
    c.w = t->width;
    c.h = t->height;
    c.version = t->version - 1;
  }
  if (c.version != t->version) {
    SDL_UpdateTexture(c.texture, nullptr, t->pixels.data(), t->width * 4);
    c.version = t->version;
  }
  if (!grey) return c.texture;
  if (!c.grey) {
    c.grey = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, t->width, t->height);
    if (!c.grey) return c.texture;  // no grey copy: the picture in colour rather than nothing
    SDL_SetTextureBlendMode(c.grey, SDL_BLENDMODE_BLEND);
    SDL_ScaleMode mode = SDL_ScaleModeNearest;
    if (SDL_GetTextureScaleMode(c.texture, &mode) == 0) SDL_SetTextureScaleMode(c.grey, mode);
    c.greyVersion = t->version - 1;
  }
  if (c.greyVersion != t->version) {
    const size_t n = static_cast<size_t>(t->width) * t->height;
    greyPixels_.resize(n * 4);
    uishader::GreyPixels(t->pixels.data(), greyPixels_.data(), n);
    SDL_UpdateTexture(c.grey, nullptr, greyPixels_.data(), t->width * 4);
    c.greyVersion = t->version;
    // Big pictures are few; their grey copy's buffer is not kept past the atlas sizes.
    if (greyPixels_.capacity() > (size_t{1} << 24)) greyPixels_ = {};
  }
  return c.grey;
}

SDL_Texture* SdlRenderer::RoundedShape() {
  if (impl_->shape) return impl_->shape;
  // White, with anti-aliased rounded corners in its alpha.
  std::vector<uint8_t> px(static_cast<size_t>(kShapeSize) * kShapeSize * 4, 255);
  for (int y = 0; y < kShapeSize; ++y)
    for (int x = 0; x < kShapeSize; ++x) {
      float cx = std::clamp(x + 0.5f, kShapeCorner, kShapeSize - kShapeCorner);
      float cy = std::clamp(y + 0.5f, kShapeCorner, kShapeSize - kShapeCorner);
      float d = std::hypot(x + 0.5f - cx, y + 0.5f - cy);
      px[(static_cast<size_t>(y) * kShapeSize + x) * 4 + 3] = Byte(kShapeCorner + 0.5f - d);
    }
  impl_->shape = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, kShapeSize, kShapeSize);
  if (impl_->shape) {
    SDL_UpdateTexture(impl_->shape, nullptr, px.data(), kShapeSize * 4);
    SDL_SetTextureBlendMode(impl_->shape, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(impl_->shape, SDL_ScaleModeLinear);
  }
  return impl_->shape;
}

void SdlRenderer::SweepTextures() {
  for (auto it = textures_.begin(); it != textures_.end();) {
    if (it->second.owner.expired()) {
      SDL_DestroyTexture(it->second.texture);
      if (it->second.grey) SDL_DestroyTexture(it->second.grey);
      it = textures_.erase(it);
    } else {
      ++it;
    }
  }
  for (auto it = impl_->renderTargets.begin(); it != impl_->renderTargets.end();) {
    if (it->second.owner.expired() && it->second.target.texture) {
      SDL_DestroyTexture(it->second.target.texture);
      it = impl_->renderTargets.erase(it);
    } else {
      ++it;
    }
  }
}

bool SdlRenderer::ReadPixels(const RenderTexture* target, int x, int y, int w, int h, std::vector<uint8_t>& out) {
  Target* t = &frame_;
  if (target) {
    auto it = impl_->renderTargets.find(target);
    if (it == impl_->renderTargets.end()) return false;
    t = &it->second.target;
  }
  if (!t->texture || w <= 0 || h <= 0 || x < 0 || y < 0 || x + w > t->width || y + h > t->height) return false;
  out.assign(static_cast<size_t>(w) * h * 4, 0);
  SDL_Texture* before = SDL_GetRenderTarget(renderer_);
  SDL_SetRenderTarget(renderer_, t->texture);
  SDL_Rect r{x, y, w, h};
  int rc = SDL_RenderReadPixels(renderer_, &r, SDL_PIXELFORMAT_RGBA32, out.data(), w * 4);
  SDL_SetRenderTarget(renderer_, before);
  if (rc != 0) Debug::LogWarning(std::string("SdlRenderer: cannot read pixels: ") + SDL_GetError());
  return rc == 0;
}

std::shared_ptr<Texture2D> SdlRenderer::CaptureFrame() {
  auto pic = std::make_shared<Texture2D>(width_, height_, "Screenshot");
  std::vector<uint8_t> rows;
  if (!ReadPixels(nullptr, 0, 0, width_, height_, rows)) return nullptr;
  pic->pixels = std::move(rows);
  // The screen is opaque.
  for (size_t i = 3; i < pic->pixels.size(); i += 4) pic->pixels[i] = 255;
  pic->Apply();
  return pic;
}

bool SdlRenderer::SaveScreenshot(const std::string& file) {
  auto pic = CaptureFrame();
  if (!pic) {
    Debug::LogError("SdlRenderer: no frame to save to '" + file + "'");
    return false;
  }
  return Texture2D::SavePNG(*pic, file);
}

}  // namespace engine
