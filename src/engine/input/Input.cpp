/*
 * Turns queued raw input into a per-frame snapshot. The Queue functions only append events;
 * BeginFrame clears what lasted one frame, applies events from the front of the queue and leaves
 * the rest for later frames. The query functions read the resulting global state, so their answers
 * stay the same until the next BeginFrame or Reset.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <cstddef>

namespace engine {
namespace {
enum class RawKind { Touch, MouseButton, MouseMove, Wheel, Back, Key, Text };
// One struct serves all the kinds of event: id is the finger, the button or the key code depending
// on kind, and fields a kind does not use keep neutral values.
struct RawEvent {
  RawKind kind;
  int id = 0;
  bool down = false;
  Vector2 pos;
  TouchPhase phase = TouchPhase::Began;
  float wheel = 0;
  std::string text;
};
struct InputState {
  std::vector<RawEvent> queue;
  std::vector<Touch> touches;
  std::vector<std::pair<int, std::vector<Vector2>>> paths;  // per finger, this frame's points
  // Lasts from press to release across frames, while downNow and upNow are true only in the frame
  // of the change.
  bool held[3] = {false, false, false};
  bool downNow[3] = {false, false, false};
  bool upNow[3] = {false, false, false};
  Vector2 mouse, lastMouse, delta;
  float wheel = 0;
  bool back = false;
  bool keys[static_cast<int>(KeyCode::Count)] = {};
  std::string typed;
  bool multiTouch = true;
};
InputState g_in;
}  // namespace

void Input::QueueTouch(int fingerId, Vector2 position, TouchPhase phase) {
  g_in.queue.push_back({RawKind::Touch, fingerId, false, position, phase, 0, {}});
}
void Input::QueueMouseButton(int button, bool down, Vector2 position) {
  g_in.queue.push_back({RawKind::MouseButton, button, down, position, TouchPhase::Began, 0, {}});
}
void Input::QueueMouseMove(Vector2 position) {
  g_in.queue.push_back({RawKind::MouseMove, 0, false, position, TouchPhase::Moved, 0, {}});
}
void Input::QueueWheel(float delta) { g_in.queue.push_back({RawKind::Wheel, 0, false, {}, TouchPhase::Began, delta, {}}); }
void Input::QueueBackKey() { g_in.queue.push_back({RawKind::Back, 0, false, {}, TouchPhase::Began, 0, {}}); }
void Input::QueueKey(KeyCode key) {
  g_in.queue.push_back({RawKind::Key, static_cast<int>(key), true, {}, TouchPhase::Began, 0, {}});
}
void Input::QueueText(const std::string& utf8) {
  // Empty text would change nothing, so it is not queued.
  if (!utf8.empty()) g_in.queue.push_back({RawKind::Text, 0, false, {}, TouchPhase::Began, 0, utf8});
}

void Input::BeginFrame() {
  // Ended and canceled touches of last frame leave; the rest become stationary until moved.
  std::erase_if(g_in.touches, [](const Touch& t) { return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled; });
  g_in.paths.clear();
  for (auto& t : g_in.touches) {
    t.phase = TouchPhase::Stationary;
    t.deltaPosition = {};
  }
  for (int i = 0; i < 3; ++i) g_in.downNow[i] = g_in.upNow[i] = false;
  g_in.wheel = 0;
  g_in.back = false;
  for (bool& k : g_in.keys) k = false;
  g_in.typed.clear();
  // Taken before any event is applied, so that the delta computed at the end covers the movement
  // of the whole frame.
  g_in.lastMouse = g_in.mouse;
  // A button or finger changes at most once a frame: the release of a press made this frame (or a press
  // after a release), with everything queued after it, waits for the next frame. A quick click (the
  // desktop sends press and release a few milliseconds apart) thus reads as a press frame and a release
  // frame, as a touch screen reports a tap, and a reader that takes one of the two per frame sees both.
  bool buttonChanged[3] = {false, false, false};
  std::vector<int> fingersChanged;
  size_t taken = 0;
  for (; taken < g_in.queue.size(); ++taken) {
    const RawEvent& e = g_in.queue[taken];
    if (e.kind == RawKind::MouseButton && e.id >= 0 && e.id < 3) {
      // Stopping here leaves this event and those after it in the queue, in order. Press, move,
      // release in one batch gives press and move now, release next frame.
      if (buttonChanged[e.id]) break;
      buttonChanged[e.id] = true;
    } else if (e.kind == RawKind::Touch && e.phase != TouchPhase::Moved && e.phase != TouchPhase::Stationary) {
      // The same rule per finger, for Began, Ended and Canceled. Moves do not count as changes, so
      // any number of them can be applied in one frame.
      if (std::find(fingersChanged.begin(), fingersChanged.end(), e.id) != fingersChanged.end()) break;
      fingersChanged.push_back(e.id);
    }
    switch (e.kind) {
      case RawKind::Touch: {
        auto it = std::find_if(g_in.touches.begin(), g_in.touches.end(), [&](const Touch& t) { return t.fingerId == e.id; });
        auto path = std::find_if(g_in.paths.begin(), g_in.paths.end(), [&](const auto& p) { return p.first == e.id; });
        // A path starts at the finger's previous position, so that the first stretch is not lost:
        // a finger resting at (10, 0) that moves to (20, 0) gets both points. Began starts afresh
        // with only its own point.
        if (path == g_in.paths.end() || e.phase == TouchPhase::Began) {
          if (path == g_in.paths.end()) path = g_in.paths.insert(g_in.paths.end(), {e.id, {}});
          path->second.clear();
          if (e.phase != TouchPhase::Began && it != g_in.touches.end()) path->second.push_back(it->position);
        }
        path->second.push_back(e.pos);
        // A second Began for a known finger replaces the old touch, so a finger id stays unique in
        // the list. An event for an unknown finger adds a touch with that event's phase.
        if (e.phase == TouchPhase::Began || it == g_in.touches.end()) {
          if (it != g_in.touches.end()) g_in.touches.erase(it);
          g_in.touches.push_back({e.id, e.pos, {}, e.phase == TouchPhase::Began ? TouchPhase::Began : e.phase});
        } else {
          // A touch that began this frame keeps "Began" until the next frame even if it also moved.
          it->deltaPosition = it->deltaPosition + (e.pos - it->position);
          // Must follow the delta above, which is measured from the old position. Several moves in
          // one frame add up: 10 to 14 to 19 gives a delta of 9.
          it->position = e.pos;
          if (!(it->phase == TouchPhase::Began && e.phase == TouchPhase::Moved)) it->phase = e.phase;
        }
        break;
      }
      case RawKind::MouseButton:
        if (e.id >= 0 && e.id < 3) {
          if (e.down) {
            g_in.held[e.id] = true;
            g_in.downNow[e.id] = true;
          } else {
            g_in.held[e.id] = false;
            g_in.upNow[e.id] = true;
          }
        }
        // Button events carry a position too, so the pointer is right at the press even without a
        // move event before it.
        g_in.mouse = e.pos;
        break;
      case RawKind::MouseMove: g_in.mouse = e.pos; break;
      // Wheel steps within a frame are summed, so opposite ones cancel out.
      case RawKind::Wheel: g_in.wheel += e.wheel; break;
      case RawKind::Back: g_in.back = true; break;
      case RawKind::Key:
        // The range check keeps an unknown code from writing outside the array.
        if (e.id >= 0 && e.id < static_cast<int>(KeyCode::Count)) g_in.keys[e.id] = true;
        break;
      case RawKind::Text: g_in.typed += e.text; break;
    }
  }
  // Removes only the events applied above; one that stopped the loop is now first in line for the
  // next frame.
  g_in.queue.erase(g_in.queue.begin(), g_in.queue.begin() + static_cast<std::ptrdiff_t>(taken));
  g_in.delta = g_in.mouse - g_in.lastMouse;
}

int Input::touchCount() { return static_cast<int>(g_in.touches.size()); }
// An index out of range gives a default Touch rather than failing.
Touch Input::GetTouch(int i) { return i >= 0 && i < touchCount() ? g_in.touches[i] : Touch{}; }
const std::vector<Touch>& Input::touches() { return g_in.touches; }
// Paths hold only this frame's events, so a finger that is down but had no event gives an empty
// list, as an unknown finger does.
std::vector<Vector2> Input::TouchPath(int fingerId) {
  for (const auto& [id, points] : g_in.paths)
    if (id == fingerId) return points;
  return {};
}
bool Input::GetMouseButton(int b) { return b >= 0 && b < 3 && g_in.held[b]; }
bool Input::GetMouseButtonDown(int b) { return b >= 0 && b < 3 && g_in.downNow[b]; }
bool Input::GetMouseButtonUp(int b) { return b >= 0 && b < 3 && g_in.upNow[b]; }
bool Input::PressHeld() {
  if (GetMouseButton(0)) return true;
  // Ended and canceled touches stay listed for one frame, so a non-empty list alone does not mean
  // that something is pressed.
  for (const Touch& t : g_in.touches)
    if (t.phase != TouchPhase::Ended && t.phase != TouchPhase::Canceled) return true;
  return false;
}
bool Input::PressHeldOrEnding() {
  // In the frame of a release the button is no longer held, so GetMouseButtonUp covers it;
  // likewise a touch that has just ended still counts below, but a canceled one does not.
  if (GetMouseButton(0) || GetMouseButtonUp(0)) return true;
  for (const Touch& t : g_in.touches)
    if (t.phase != TouchPhase::Canceled) return true;
  return false;
}
Vector2 Input::mousePosition() { return g_in.mouse; }
Vector2 Input::mouseDelta() { return g_in.delta; }
float Input::mouseScrollDelta() { return g_in.wheel; }
bool Input::GetBackKeyDown() { return g_in.back; }
bool Input::GetKeyDown(KeyCode key) {
  const int k = static_cast<int>(key);
  return k >= 0 && k < static_cast<int>(KeyCode::Count) && g_in.keys[k];
}
const std::string& Input::inputString() { return g_in.typed; }
bool Input::multiTouchEnabled() { return g_in.multiTouch; }
void Input::SetMultiTouchEnabled(bool on) { g_in.multiTouch = on; }
// Also discards events still waiting in the queue and turns multi-touch back on.
void Input::Reset() { g_in = InputState{}; }

float Input::GetAxis(const char* name) {
  // Names must match exactly, including case; any other name gives 0.
  if (std::strcmp(name, "Mouse X") == 0) return g_in.delta.x * kMouseAxisScale;
  if (std::strcmp(name, "Mouse Y") == 0) return g_in.delta.y * kMouseAxisScale;
  if (std::strcmp(name, "Mouse ScrollWheel") == 0) return g_in.wheel * kMouseAxisScale;
  return 0;
}

}  // namespace engine
