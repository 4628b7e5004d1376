#pragma once
// Screen size, safe area and device answers; set by the window, or by tests.
#include <string>

#include "engine/scene/MathTypes.h"

namespace engine {

enum class RuntimePlatform { Android, IPhonePlayer, LinuxPlayer, WindowsEditor };

class Screen {
 public:
  static int width();
  static int height();
  static void SetSize(int w, int h);
  static Rect safeArea();
  static void SetSafeArea(Rect r);  // defaults to the whole screen
  static float dpi();
  static void SetDpi(float d);
  static void Reset();
  // While set the display never sleeps (the desktop window keeps its screensaver off).
  static bool neverSleep();
  static void SetNeverSleep(bool on);
};

class Device {
 public:
  // The desktop stand-in reports Android unless told otherwise, so the back key is routed as on phones.
  static RuntimePlatform platform();
  static void SetPlatform(RuntimePlatform p);
  static bool IsAndroid() { return platform() == RuntimePlatform::Android; }
  static const std::string& language();  // e.g. "English"
  static void SetLanguage(std::string lang);
  static const std::string& country();   // e.g. "US"
  static void SetCountry(std::string c);
  static int targetFrameRate();
  static void SetTargetFrameRate(int fps);
  static void Reset();
  // The device's name (the machine's host name on the desktop).
  static std::string name();
};

}  // namespace engine
