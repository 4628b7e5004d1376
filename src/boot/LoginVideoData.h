#pragma once
// The open data of the story video view: the clip (a path among the built-in resources), the music that
// plays with it (may be empty), its subtitles in time order (consumed while playing) and what to call
// once it ended, was skipped or could not play.
#include <deque>
#include <string>

#include "boot/SubtitleVO.h"
#include "engine/scene/Callback.h"
#include "ui/ViewData.h"

class LoginVideoData : public Orv::ViewData {
 public:
  engine::Action endCallback;
  std::string videoFilePath;
  std::string audioFilePath;
  std::deque<SubtitleVO> subtitlesList;
};
