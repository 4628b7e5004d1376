/*
 * Gives order tests a component whose lifecycle callbacks append "label.Event" strings to one
 * shared list, so a test can compare that list with the expected sequence. Poke journals as well
 * as counts, PokeWith only counts, and both are registered by name; Fire invokes whatever calls
 * onPoke holds.
 */
#pragma once
// A component that writes its lifecycle calls into a shared journal, for order tests.
#include <string>
#include <vector>

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"

namespace yelvo::test {

// An inline function with a local static yields one vector for the whole program; entries pile up
// until a caller clears it.
inline std::vector<std::string>& Journal() {
  static std::vector<std::string> j;
  return j;
}

class Probe : public engine::Component {
 public:
  std::string label = "probe";
  int hits = 0;
  engine::Handle<engine::GameObject> other;
  engine::Handle<Probe> peer;
  std::vector<engine::Handle<engine::Transform>> marks;
  std::vector<engine::PersistentCall> onPoke;
  YELVO_FIELDS(Probe, engine::Component, label, hits, other, peer, marks, onPoke)

  void Poke() { ++hits; Journal().push_back(label + ".Poke"); }
  void PokeWith(int n) { hits += n; }
  void Fire() { engine::InvokePersistentCalls(onPoke, engine::EventData(7)); }

 protected:
  void Awake() override { Journal().push_back(label + ".Awake"); }
  void OnEnable() override { Journal().push_back(label + ".OnEnable"); }
  void Start() override { Journal().push_back(label + ".Start"); }
  void Update() override { Journal().push_back(label + ".Update"); }
  void OnDisable() override { Journal().push_back(label + ".OnDisable"); }
  void OnDestroy() override { Journal().push_back(label + ".OnDestroy"); }
};

inline void RegisterProbe() {
  static bool done = false;
  if (done) return;
  done = true;
  engine::RegisterComponent<Probe>("Probe").Method("Poke", &Probe::Poke).Method("PokeWith", &Probe::PokeWith);
}

// The label is set after AddComponent returns, so a callback run inside that call is journaled
// under "probe".
inline Probe& AddProbe(engine::GameObject& g, const std::string& label) {
  auto& p = g.AddComponent<Probe>();
  p.label = label;
  return p;
}

}  // namespace yelvo::test
