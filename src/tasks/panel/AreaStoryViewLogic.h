#pragma once
// The task panel's story page: one page per "Area" row with a poster per area story (locked, unlocked
// with a red point while not watched), the progress towards the next story, and replays of unlocked
// stories. Built so far: the page's values and the posters' states and replay; not yet its layout, list
// binding and entrance animation.
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "tasks/taskline/IAreaStoryItemVo.h"

class TaskViewLogic;

class AreaStoryViewLogic : public engine::Component {
 public:
  bool progressShown = false;
  float progressValue = 0;
  std::string ProgressaText;
  std::vector<int> pageAreas;  // the AreaID of each page, in table order

  // Called each time the panel switches to its story page.
  void InitData();
  // The slider value at which a page shows without its mask: its index over (pages - 1), and 0 when
  // there is a single page (which would otherwise divide by zero and leave it masked).
  static float PageValue(int index, int pages);

  YELVO_NO_FIELDS(AreaStoryViewLogic, engine::Component)
};

// One poster of an area page.
class AreaStoryItem : public engine::Component {
 public:
  IAreaStoryItemVo data;
  engine::Handle<engine::GameObject> Mask, Lock, RedPointl, PlayBtn;
  bool posterLoaded = false;

  void Init(const IAreaStoryItemVo& row);
  // Replays the story: closes the task panel, marks the story watched, starts it as a replay.
  void PlayStory(TaskViewLogic* panel);

  YELVO_FIELDS(AreaStoryItem, engine::Component, Mask, Lock, RedPointl, PlayBtn)
};
