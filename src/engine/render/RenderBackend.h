#pragma once
// What the engine asks of the renderer, installed by the window's renderer (SdlRenderer) while it
// exists. Without one (headless) cameras draw nothing and pixel reads leave their picture as it was.
#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

class Camera;
class RenderTexture;

class RenderBackend {
 public:
  virtual ~RenderBackend() = default;
  // Draws one camera now, into its target texture or into the frame being built.
  virtual void RenderCamera(Camera& camera) = 0;
  // RGBA rows of the rectangle (x, y from the top-left) of `target` (null: the screen), top first.
  virtual bool ReadPixels(const RenderTexture* target, int x, int y, int w, int h, std::vector<uint8_t>& out) = 0;
  virtual int ScreenWidth() const = 0;
  virtual int ScreenHeight() const = 0;

  static RenderBackend* current();
  static void set_current(RenderBackend* backend);

  // The target pixel reads come from (the game's "active render texture"); none means the screen.
  static std::shared_ptr<RenderTexture> activeTarget();
  static void set_activeTarget(std::shared_ptr<RenderTexture> target);
};

}  // namespace engine
