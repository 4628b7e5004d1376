#pragma once
// The material that the material drivers (light sweeps, colour, tick drawing) write into. A graphic
// with a material of its own gets that one, shared by every graphic using it, as layouts intend for
// a sweep across several images. A graphic still on the default UI material first gets its own copy:
// writing into the default would change every plain image on screen.
#include <string>

#include "engine/base/Log.h"
#include "engine/render/Material.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"

namespace Orv {

inline engine::Material& EffectMaterial(engine::Graphic& graphic) {
  if (!graphic.HasCustomMaterial())
    graphic.set_material(std::make_shared<engine::Material>(*engine::Graphic::defaultGraphicMaterial()));
  return *graphic.material();
}

// The image on the driver's own object; a driver placed on an object without one logs once and idles.
inline engine::Image* TakeOwnImage(const engine::Component& driver, const char* driverName) {
  engine::Image* img = driver.GetComponent<engine::Image>();
  if (!img) engine::Debug::LogError(std::string(driverName) + " on " + driver.gameObject().Path() + " finds no Image");
  return img;
}

}  // namespace Orv
