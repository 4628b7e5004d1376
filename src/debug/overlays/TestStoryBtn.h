#pragma once
// A test scene's buttons for the story checks: the story editor's story (with the main scene's music)
// and the editor's character AI. The button hides while its check runs; the story check shows it again
// when its story ends (a story that cannot be read leaves it hidden).
#include "engine/scene/Component.h"

class TestStoryBtn : public engine::Component {
 public:
  static constexpr const char* kMusic = "music_main_scene_1";
  void OnClickTestBtn();
  void OnClickTestChaAI();
  YELVO_NO_FIELDS(TestStoryBtn, engine::Component)
};
