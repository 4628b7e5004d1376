#pragma once
#include "engine/scene/Component.h"

class ResLoader;

// Base of pooled scene objects (letter cells, cell elements and the like): ResCacheManager makes them
// from the layout named after their type and takes them back with Recovery.
class ResBase : public engine::Component {
 public:
  // The loader the object came from (the pool's shared loader for pooled objects).
  ResLoader* resLoader = nullptr;

  // Called once, when the pool creates the object.
  virtual void initView() {}
  // Returns the object to the pool.
  virtual void Recovery();
  // Disposes resLoader: for a pooled object the pool's shared loader, so every pool asset goes and is
  // loaded again on the next pool miss.
  virtual void Despose();
};
