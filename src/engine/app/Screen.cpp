/*
 * Holds the screen's and the device's settings in two process-wide structs that the static methods
 * read and write directly. The defaults live in the struct initialisers, so each Reset just
 * assigns a fresh struct. There is no locking and no change notice: callers see a new value the
 * next time they ask.
 */
#include "engine/app/Screen.h"

#include <unistd.h>

namespace engine {
namespace {
struct ScreenState {
  int w = 640, h = 1136;
  bool safeSet = false;
  Rect safe{};
  float dpi = 326;
  bool neverSleep = false;
};
ScreenState g_screen;
struct DeviceState {
  RuntimePlatform platform = RuntimePlatform::Android;
  std::string language = "English";
  std::string country = "US";
  int fps = 60;
};
DeviceState g_device;
}  // namespace

int Screen::width() { return g_screen.w; }
int Screen::height() { return g_screen.h; }
void Screen::SetSize(int w, int h) {
  // Sizes stay at least 1, so code dividing by them never meets zero; SetSize(0, -5) gives 1 by 1.
  g_screen.w = w > 0 ? w : 1;
  g_screen.h = h > 0 ? h : 1;
}
Rect Screen::safeArea() {
  // Until an area is set the answer follows the current size; once set, it stays as given through
  // later resizes until Reset.
  if (g_screen.safeSet) return g_screen.safe;
  return {0, 0, static_cast<float>(g_screen.w), static_cast<float>(g_screen.h)};
}
void Screen::SetSafeArea(Rect r) {
  g_screen.safeSet = true;
  g_screen.safe = r;
}
float Screen::dpi() { return g_screen.dpi; }
void Screen::SetDpi(float d) { g_screen.dpi = d; }
void Screen::Reset() { g_screen = ScreenState{}; }
bool Screen::neverSleep() { return g_screen.neverSleep; }
void Screen::SetNeverSleep(bool on) { g_screen.neverSleep = on; }

RuntimePlatform Device::platform() { return g_device.platform; }
void Device::SetPlatform(RuntimePlatform p) { g_device.platform = p; }
const std::string& Device::language() { return g_device.language; }
void Device::SetLanguage(std::string lang) { g_device.language = std::move(lang); }
const std::string& Device::country() { return g_device.country; }
void Device::SetCountry(std::string c) { g_device.country = std::move(c); }
int Device::targetFrameRate() { return g_device.fps; }
void Device::SetTargetFrameRate(int fps) { g_device.fps = fps; }
void Device::Reset() { g_device = DeviceState{}; }
std::string Device::name() {
  char host[256] = {};
  // The last byte is held back as a terminator, since a truncated host name may come without one.
  if (gethostname(host, sizeof host - 1) != 0 || !host[0]) return "desktop";
  return host;
}

}  // namespace engine
