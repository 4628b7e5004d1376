#pragma once
// A picture the renderer draws into: a camera with a target texture renders there instead of the
// window. The pixels live with the renderer; read them with Texture2D::ReadPixels while this is the
// active target. Without a renderer (headless) a render texture stays blank.
#include <memory>

#include "engine/render/Texture.h"

namespace engine {

class RenderTexture : public Texture {
 public:
  RenderTexture(int width, int height, int depth = 0);
  ~RenderTexture() override;

  int depth() const { return depth_; }
  // Frees the renderer's copy now (it is made again when drawn into).
  void Release();

  // The target ReadPixels reads from; null means the screen.
  static RenderTexture* active();
  static void set_active(RenderTexture* rt);

  // The renderer marks a draw; content readers compare versions.
  void MarkDrawn() { Touch(); }

 private:
  int depth_;
};

}  // namespace engine
