#pragma once
// Something the event system casts pointer positions into (the canvases' GraphicRaycaster; physics
// raycasters can join later). Enabled raycasters register themselves; results from different raycasters
// are ordered by camera depth, then sortOrderPriority and renderOrderPriority (overlays above cameras).
#include <climits>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/ui/PointerEventData.h"

namespace engine {

class BaseRaycaster : public Component {
 public:
  virtual void Raycast(const PointerEventData& data, std::vector<RaycastResult>& results) = 0;
  virtual Camera* eventCamera() const = 0;
  virtual int sortOrderPriority() const { return INT_MIN; }
  virtual int renderOrderPriority() const { return INT_MIN; }
  // Depths compare only between raycasters with the same root.
  virtual const Object* rootKey() const { return this; }

  // Enabled raycasters of active objects, in enabling order.
  static std::vector<BaseRaycaster*> All();
  static void ResetRegistry();

  YELVO_NO_FIELDS(BaseRaycaster, Component)

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace engine
