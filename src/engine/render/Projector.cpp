#include "engine/render/Projector.h"

#include <cmath>

#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace engine {

std::shared_ptr<RenderTexture> Projector::ShadowTexture() const {
  return material ? std::dynamic_pointer_cast<RenderTexture>(material->GetTextureObject("_ShadowTex")) : nullptr;
}

float Projector::Strength() const {
  return material && material->HasProperty("_ShadowStrength") ? material->GetFloat("_ShadowStrength") : 1.0f;
}

bool Projector::GroundCorners(Vector3 out[4]) const {
  const Transform& t = transform();
  const Vector3 c = t.position(), right = t.right(), up = t.up(), fwd = t.forward();
  const Vector3 n = groundNormal.Normalized();
  const float along = Vector3::Dot(fwd, n);
  if (std::fabs(along) < 1e-5f) return false;
  const float h = orthographicSize, w = orthographicSize * aspectRatio;
  const float su[4] = {-w, -w, w, w}, sv[4] = {-h, h, h, -h};
  for (int i = 0; i < 4; ++i) {
    const Vector3 p = c + right * su[i] + up * sv[i];
    out[i] = p + fwd * (-Vector3::Dot(p - groundPoint, n) / along);
  }
  return true;
}

}  // namespace engine
