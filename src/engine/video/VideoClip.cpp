/*
 * Turns a JSON definition into a clip. Load checks that the definition exists and hands over to
 * Assets, whose loader for "video" calls FromJson. That checks the fields one after another; the
 * first bad one logs an error with the clip's origin and gives null, so no half-filled clip gets
 * out.
 */
#include "engine/video/VideoClip.h"

#include <cmath>
#include <cstdint>
#include <nlohmann/json.hpp>

#include "engine/base/Log.h"
#include "engine/assets/Assets.h"

namespace engine {
namespace {
// A stable, pleasant colour from a name (FNV-1a), dark enough for white subtitles on top.
Color ColorFromName(const std::string& name) {
  // The hash wraps at 32 bits. Its three low bytes give red, green and blue, each scaled to 0.15
  // to 0.5.
  uint32_t h = 2166136261u;
  for (unsigned char c : name) h = (h ^ c) * 16777619u;
  return {0.15f + (h & 0xff) / 255.0f * 0.35f, 0.15f + ((h >> 8) & 0xff) / 255.0f * 0.35f,
          0.15f + ((h >> 16) & 0xff) / 255.0f * 0.35f, 1.0f};
}

// Needs exactly "#" and six hex digits in either case; out is written only once all are read.
// "#ff0080" gives 1, 0 and about 0.5.
bool ParseHexColor(const std::string& s, Color& out) {
  if (s.size() != 7 || s[0] != '#') return false;
  unsigned v = 0;
  for (size_t i = 1; i < 7; ++i) {
    char c = s[i];
    int d = c >= '0' && c <= '9' ? c - '0' : c >= 'a' && c <= 'f' ? c - 'a' + 10 : c >= 'A' && c <= 'F' ? c - 'A' + 10 : -1;
    if (d < 0) return false;
    v = v * 16 + static_cast<unsigned>(d);
  }
  out = {((v >> 16) & 0xff) / 255.0f, ((v >> 8) & 0xff) / 255.0f, (v & 0xff) / 255.0f, 1.0f};
  return true;
}
}  // namespace

std::shared_ptr<VideoClip> VideoClip::FromJson(const std::string& name, const std::string& text, const std::string& origin) {
  auto fail = [&](const std::string& why) -> std::shared_ptr<VideoClip> {
    Debug::LogError("VideoClip '" + origin + "': " + why);
    return nullptr;
  };
  // With exceptions turned off, bad JSON comes back as a discarded value, which the next line
  // tests.
  nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
  if (j.is_discarded() || !j.is_object()) return fail("not a JSON object");
  auto clip = std::shared_ptr<VideoClip>(new VideoClip());
  clip->name_ = name;
  clip->path_ = origin;
  // A missing key succeeds and leaves the default in place. The default of -1 then fails the check
  // on duration, which makes that key required, while the rate and size may be left out.
  auto num = [&](const char* key, double& out) {
    if (!j.contains(key)) return true;
    if (!j[key].is_number()) return false;
    out = j[key].get<double>();
    return true;
  };
  double duration = -1, rate = 10, w = 640, h = 1136;
  if (!num("duration", duration) || !(duration > 0)) return fail("\"duration\" must be a number of seconds above 0");
  if (!num("frameRate", rate) || !(rate > 0)) return fail("\"frameRate\" must be a number above 0");
  if (!num("width", w) || !num("height", h) || w < 1 || h < 1 || w > 4096 || h > 4096)
    return fail("\"width\" and \"height\" must be 1 to 4096");
  clip->length_ = duration;
  // Fractions are cut off: 640.7 becomes 640.
  clip->width_ = static_cast<int>(w);
  clip->height_ = static_cast<int>(h);
  if (j.contains("frames")) {
    if (!j["frames"].is_array()) return fail("\"frames\" must be a list of picture paths");
    for (auto& f : j["frames"]) {
      if (!f.is_string()) return fail("\"frames\" must be a list of picture paths");
      clip->frames_.push_back(f.get<std::string>());
    }
  }
  if (j.contains("image")) {
    if (!j["image"].is_string()) return fail("\"image\" must be a picture path");
    clip->image_ = j["image"].get<std::string>();
  }
  // Set first as the fallback; a "color" key overwrites it.
  clip->color_ = ColorFromName(name);
  if (j.contains("color") && (!j["color"].is_string() || !ParseHexColor(j["color"].get<std::string>(), clip->color_)))
    return fail("\"color\" must be \"#rrggbb\"");
  if (!clip->frames_.empty()) {
    // A sequence sets its own rate: its pictures spread over the duration.
    clip->frameCount_ = clip->frames_.size();
    // Five pictures over 2 s give 2.5 a second, whatever "frameRate" says.
    clip->frameRate_ = static_cast<double>(clip->frameCount_) / duration;
  } else {
    clip->frameRate_ = rate;
    // A part frame counts as a whole one: 2.51 s at 10 a second gives 26. The small subtraction
    // keeps a rounding error just above a whole number from adding a frame.
    clip->frameCount_ = static_cast<uint64_t>(std::ceil(duration * rate - 1e-9));
  }
  return clip;
}

std::shared_ptr<VideoClip> VideoClip::Load(const std::string& path) {
  if (path.empty() || !Assets::Exists("video", path)) {
    Debug::LogError("VideoClip: no video definition '" + path + "' (.json)");
    return nullptr;
  }
  return Assets::Load<VideoClip>("video", path);
}

}  // namespace engine
