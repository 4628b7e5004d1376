#pragma once
// A video clip of the stand-in: a definition in the data pack instead of encoded video.
//
//   <path>.json (asset kind "video")
//                     {"duration": 12.5,                 seconds, required, > 0
//                      "frameRate": 10,                  stand-in frames a second (default 10)
//                      "width": 640, "height": 1136,     picture size (default 640×1136)
//                      "frames": ["Video/v1/0001", …],   optional image sequence (PNG paths without
//                                                        extension), spread evenly over the duration
//                      "image": "Video/v1_still",        optional single picture for every frame
//                      "color": "#203040"}               fill of the generated frames (default: from
//                                                        the clip's name)
// Without pictures the player makes its frames: the fill colour with a progress bar along the
// bottom, so a running video is visible.
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/MathTypes.h"

namespace engine {

class VideoClip {
 public:
  // Through the asset layer; null and an error when the definition is missing or broken.
  static std::shared_ptr<VideoClip> Load(const std::string& path);
  // Parses a definition; null and an error naming `origin` when it is broken.
  static std::shared_ptr<VideoClip> FromJson(const std::string& name, const std::string& json, const std::string& origin);

  const std::string& name() const { return name_; }
  const std::string& originalPath() const { return path_; }
  double length() const { return length_; }
  double frameRate() const { return frameRate_; }
  uint64_t frameCount() const { return frameCount_; }
  int width() const { return width_; }
  int height() const { return height_; }
  const std::vector<std::string>& frames() const { return frames_; }
  const std::string& image() const { return image_; }
  Color color() const { return color_; }

 private:
  std::string name_;
  std::string path_;
  double length_ = 0;
  double frameRate_ = 10;
  uint64_t frameCount_ = 0;
  int width_ = 640;
  int height_ = 1136;
  std::vector<std::string> frames_;
  std::string image_;
  Color color_;
};

}  // namespace engine
