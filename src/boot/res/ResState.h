#pragma once

// Load state of a resource object.
enum class ResState { Waiting = 0, Loading = 1, Ready = 2 };

inline const char* ResStateName(ResState s) {
  switch (s) {
    case ResState::Waiting: return "Waiting";
    case ResState::Loading: return "Loading";
    case ResState::Ready: return "Ready";
  }
  return "?";
}
