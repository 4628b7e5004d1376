#pragma once
// The town's animals. For now only the per-frame advance exists: it counts frames and notes its first
// call in Orv::CallTrace ("AnimalMrg.Update"); the animals come with the town ambience. One instance for
// the run; the engine reset discards it.
class AnimalMrg {
 public:
  static AnimalMrg& Instance();
  void Update(float dt);

  int updates = 0;
  float lastDeltaTime = 0;
};
