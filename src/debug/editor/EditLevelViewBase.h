#pragma once
// Base of the editor's sub-panels: the hooks a sub-panel would fill when the editing itself exists.
#include "engine/render/NamedFields.h"
#include "engine/scene/Component.h"

class EditLevelViewBase : public engine::Component {
 public:
  virtual void Init() {}
  virtual void AddListener() {}
  virtual void RemoveListener() {}
  virtual void HideUI() {}

  YELVO_NO_FIELDS(EditLevelViewBase, engine::Component)
};
