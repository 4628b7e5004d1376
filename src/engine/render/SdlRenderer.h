#pragma once
// The window renderer on SDL2's 2D renderer: draws every enabled camera by depth into its target
// (the frame, or its target texture), then the overlay canvases on top, then the immediate-mode GUI
// pass of the developer overlays (engine/ui/ImmediateGui.h).
//
// Within a camera: the world's sprite renderers, mesh and skinned mesh renderers (each sub-mesh its
// own picture, engine/render/Mesh.h, tinted by the renderer's "_Color"), text meshes and the canvases
// drawn by that camera (camera-space canvases naming it, world-space canvases) on layers in its culling
// mask, sorted by sorting layer, then order, then farther first; a sorting group sorts its renderers
// as one unit. UI graphics draw their meshes: images with their sprite's picture
// from data/ when there is one (held by the image itself, see Pictures; an upload lasts while its
// picture does), else as flat rounded shapes coloured from the sprite's name (an
// image without a sprite is a flat rectangle); raw images with their texture; text with SDL_ttf and
// DejaVu Sans; each vertex tinted by the graphic's tint and canvas-group alpha; masks above a
// graphic clip it to their rectangle. A graphic's own material tints it by its "_Color", and the grey
// UI shader draws it in grey (engine/render/UiShaders.h: a grey copy of each picture, made once per
// picture version and kept with its upload). Textured triangles too large for the software rasterizer's
// 32-bit texel arithmetic are cut into pieces first (engine/render/SdlGeometry.h).
//
// The frame is drawn into a texture the size of the screen, so the pixels can be read back
// (screenshots, captures) whether or not a window shows them. Made either for a window or on its own
// software surface (tests and headless screenshots need no video device).
//
// While it exists it is the engine's RenderBackend, Camera::Render draws through it, and it installs
// its frame as the Application's Render hook ("render").
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/RenderBackend.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/MathTypes.h"
#include "engine/scene/Object.h"

struct SDL_Renderer;
struct SDL_Window;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_FPoint;

namespace engine {

class Canvas;
class CanvasGroup;
class GameObject;
class Graphic;
class Projector;
class Renderer;
class Sprite;
struct MeshQuad;
class SpriteRenderer;
class TextMesh;
class Texture;

class SdlRenderer : public RenderBackend {
 public:
  // On a window (accelerated unless `software`); null with a logged error on failure.
  static std::unique_ptr<SdlRenderer> ForWindow(::SDL_Window* window, bool software);
  // A software renderer on its own surface of w × h pixels.
  static std::unique_ptr<SdlRenderer> Offscreen(int width, int height);
  ~SdlRenderer() override;

  // Draws the whole frame: cameras by depth, then overlay canvases. The Render hook calls this.
  void RenderFrame();
  // Shows the last frame in the window (nothing offscreen).
  void Present();
  // The screen changed size: the frame follows (Screen::SetSize is the caller's).
  void Resize(int width, int height);

  // The last frame as a picture, and written to a PNG file.
  std::shared_ptr<Texture2D> CaptureFrame();
  bool SaveScreenshot(const std::string& file);

  // RenderBackend.
  void RenderCamera(Camera& camera) override;
  bool ReadPixels(const RenderTexture* target, int x, int y, int w, int h, std::vector<uint8_t>& out) override;
  int ScreenWidth() const override { return width_; }
  int ScreenHeight() const override { return height_; }

  // Pictures uploaded now (for tests of the texture cache), and their grey copies.
  size_t CachedTextureCount() const { return textures_.size(); }
  size_t CachedGreyCount() const;

  // A sprite drawn since the last frame began whose picture did not load: its catalog entry is
  // missing, names no picture, or names one that is not there or does not decode. The sprite is then
  // drawn as a stand-in shape in its name's colour.
  struct FailedPicture {
    Handle<GameObject> object;  // the image's or the renderer's object
    std::string sprite;
    std::string picture;  // what the catalog names ("" when it names nothing)
  };
  const std::vector<FailedPicture>& FailedPictures() const { return failedPictures_; }
  size_t FailedPictureCount() const { return failedPictures_.size(); }

 private:
  SdlRenderer() = default;
  bool Init(::SDL_Renderer* r, ::SDL_Window* w, ::SDL_Surface* s);

  struct Target {
    ::SDL_Texture* texture = nullptr;
    int width = 0, height = 0;
  };
  struct Impl;

  void DrawCameraInto(Camera& camera, Target& target);
  void DrawCanvas(const Canvas& canvas, const Camera* camera, Target& target);
  // The immediate-mode GUI pass's draw list, over everything else.
  void DrawImmediateGui();
  void DrawGraphic(const Graphic& g, const Camera* camera, Target& target);
  // graphics[begin, end), all held by the fading `group`, faded as one picture.
  void DrawFadingGroup(const std::vector<Graphic*>& graphics, size_t begin, size_t end, const CanvasGroup& group,
                       const Camera* camera, Target& target);
  void DrawSpriteRenderer(const SpriteRenderer& sr, const Camera& camera, Target& target);
  void DrawTextMesh(const TextMesh& tm, const Camera& camera, Target& target);
  void DrawMeshQuad(const Renderer& r, const MeshQuad& q, const Camera& camera, Target& target);
  // Under a replacement shader: the quad's coverage only, without colour.
  void DrawSilhouette(const Renderer& r, const MeshQuad& q, const Camera& camera, Target& target);
  // The projector's texture where it lands, darkening by its coverage times the "_Color" alpha.
  void DrawProjector(const Projector& projector, const Camera& camera, Target& target);
  // A picture on a world quad (target pixels: bottom-left, top-left, top-right, bottom-right); a sprite
  // without picture is a rounded shape in its name's colour.
  void DrawWorldPicture(const ::SDL_FPoint p[4], const Sprite& sprite, const std::shared_ptr<Texture2D>& picture,
                        Color tint, bool flipX, bool flipY, const GameObject* owner = nullptr);
  void NoteFailedPicture(const GameObject* owner, const Sprite& sprite);
  Target& TargetFor(const std::shared_ptr<RenderTexture>& rt);
  // The layer kept in `slot` (made or remade the size of `target`), cleared to the grey `shade` at alpha 0
  // and made the render target; CloseLayer lays it over `drawing`, the target it was opened from, at `alpha`.
  Target& OpenLayer(std::shared_ptr<RenderTexture>& slot, const Target& target, uint8_t shade);
  void CloseLayer(Target& layer, ::SDL_Texture* drawing, float alpha);
  // The picture's upload, or its grey copy.
  ::SDL_Texture* Upload(const std::shared_ptr<Texture>& t, bool grey = false);
  ::SDL_Texture* RoundedShape();
  void SweepTextures();

  ::SDL_Renderer* renderer_ = nullptr;
  ::SDL_Window* window_ = nullptr;
  ::SDL_Surface* surface_ = nullptr;
  int width_ = 0, height_ = 0;
  Target frame_;
  std::unique_ptr<Impl> impl_;

  struct CachedTexture {
    std::weak_ptr<Texture> owner;  // expired: the picture is gone, drop the upload
    ::SDL_Texture* texture = nullptr;
    int w = 0, h = 0;
    uint64_t version = 0;
    ::SDL_Texture* grey = nullptr;  // made the first time the picture is drawn grey
    uint64_t greyVersion = 0;
  };
  std::map<const Texture*, CachedTexture> textures_;
  std::vector<uint8_t> greyPixels_;
  std::vector<FailedPicture> failedPictures_;
  float unfade_ = 1;  // while a fading group is drawn on its layer: that group's alpha, taken out of each tint

  // A graphic drawn with a spotlight shader (engine/render/SpotlightShader.h): its rectangle in `color`
  // except the hole. True when `g` is one (and was drawn).
  bool DrawSpotlight(const Graphic& g, const Camera* camera, Target& target, Color color);
};

}  // namespace engine
