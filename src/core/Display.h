#pragma once
// Fits the real screen to the game's portrait design size (640 x 1136): keeps the full design width
// or height, whichever fits, and stretches the other side, so the design-space screen is never
// smaller than the design. Start-up calls Init, then fits the game camera and the main canvas; views,
// cameras and backgrounds read the values afterwards.
//
// Also holds the debug flag that gates LogHelper; nothing in the game sets it.
#include "engine/scene/MathTypes.h"

namespace engine {
class Camera;
class CanvasScaler;
}  // namespace engine

namespace Orv {

class Display {
 public:
  static bool isDebug;
  static int DesignWidth;
  static int DesignHeight;
  static int DesignScreenWidth;   // the screen in design pixels
  static int DesignScreenHeight;
  static float MaxScale;          // the larger component of ScreenToDesign
  static engine::Vector2 ScreenToDesign;  // design-space screen over design size; one component is 1
  static float TouchToDesign;     // design pixels per screen pixel, vertically
  static int Width;               // the screen in pixels at the last Init
  static int Height;
  static float PixelsPerUnit;     // 1 until a canvas is fitted

  // Computes every value from the current screen size, and the widget base's sizes.
  static void Init(int designWidth, int designHeight);
  // When the screen's pixel size changed since Init: Init again and raise EVENT_DISPLAY_ALTER.
  static void Update();

  // An orthographic camera gets OrthographicSize(); a perspective one keeps its x and y and moves to
  // PerspectiveCameraZ(its field of view).
  static void FixCamera(engine::Camera& camera);
  // Scales the canvas with the screen against the design size (the width/height match stays as the
  // scene set it) and takes over the scaler's reference pixels per unit.
  static void FixCanvas(engine::CanvasScaler& scaler);

  // What fitting a camera sets: an orthographic camera's size (DesignScreenHeight / 200), and the z
  // at which a perspective camera with this vertical field of view (degrees) shows the whole
  // design-space screen height.
  static float OrthographicSize();
  static float PerspectiveCameraZ(float fieldOfViewDegrees);

  // Values as when the program starts.
  static void Reset();
};

}  // namespace Orv
