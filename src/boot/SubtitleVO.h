#pragma once
// One subtitle of a story video: its text (already in the current language), the video times in seconds
// when typing starts and is complete, the pause after which it fades (below 0: it stays until the next
// subtitle) and the line's vertical offset from its layout place (0: left where it is).
#include <string>

#include "core/BaseVO.h"

class SubtitleVO : public Orv::BaseVO {
 public:
  std::string txt;
  float begin = 0;
  float end = 0;
  float delay = -1;
  float offY = 0;

  YELVO_FIELDS(SubtitleVO, Orv::BaseVO, txt, begin, end, delay, offY)
};
