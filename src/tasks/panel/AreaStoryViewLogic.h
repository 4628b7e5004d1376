#pragma once
// The task panel's story page: one page per "Area" row with a poster per area story (locked, unlocked
// with a red point while not watched), the progress towards the next story, and replays of unlocked
// stories. The page's list, slider and progress bar come from the layout "Prefab/Task/AreaStoryPage",
// which the page puts under itself the first time it is shown when its own layout does not carry them.
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "tasks/taskline/IAreaStoryItemVo.h"
#include "tasks/taskline/IAreaStoryVo.h"
#include "ui/IListItem.h"
#include "ui/ListView.h"
#include "ui/SliderControl.h"

class TaskViewLogic;

class AreaStoryViewLogic : public engine::Component {
 public:
  bool progressShown = false;
  float progressValue = 0;   // done / needed, what ProgressBarNode shows
  std::string progressText;  // done "/" needed, what ProgressaText shows
  std::vector<int> pageAreas;  // the AreaID of each page, in table order

  // Called each time the panel switches to its story page.
  void InitData();
  // The slider value at which a page shows without its mask: its index over (pages - 1), and 0 when
  // there is a single page (which would otherwise divide by zero and leave it masked).
  static float PageValue(int index, int pages);

  static constexpr const char* kPageLayout = "Prefab/Task/AreaStoryPage";
  engine::Handle<engine::GameObject> AreaStoryPanelItem;  // the area page template
  engine::Handle<engine::RectTransform> Content;          // holds the area pages
  engine::Handle<Orv::ListView> scrollView;               // the area pages
  engine::Handle<Orv::SliderControl> SliderContorl;
  engine::Handle<engine::GameObject> progressNode, FillArea;
  engine::Handle<engine::Slider> ProgressBarNode;
  engine::Handle<engine::Text> ProgressaText;
  engine::Handle<TaskViewLogic> prentLogic;

  // The first two pages slide in from the right; with fewer pages only those present.
  void EnterAnimation();
  // The area page at list position i, or null.
  class AreaStoryPanelItemLogic* Page(int i) const;

  YELVO_FIELDS(AreaStoryViewLogic, engine::Component, AreaStoryPanelItem, Content, scrollView, SliderContorl, progressNode,
               ProgressBarNode, FillArea, ProgressaText)

 private:
  // Puts the page layout under this object when the panel's layout has no list of its own.
  void EnsureParts();
};

// One area page: the posters of its area's stories, dimmed and shrunk unless the slider rests on it.
class AreaStoryPanelItemLogic : public engine::Component,
                                public Orv::IListItem<IAreaStoryVo, engine::Handle<AreaStoryViewLogic>> {
 public:
  static constexpr float kRestScale = 0.95f;
  static constexpr float kFocusSeconds = 0.3f;
  engine::Handle<Orv::ListView> scrollView;  // the posters
  engine::Handle<engine::GameObject> mask, title;

  void Init() override;
  // The slider came to rest at `value`: this page shows only when the value is its own exactly.
  void onMoveEnd(int tag, float value);
  int PosterCount() const;
  // Whether the posters, with the row's spacing and padding, are wider than the row's frame.
  static bool RowOverflows(const Orv::ListView& list);

  YELVO_FIELDS(AreaStoryPanelItemLogic, engine::Component, scrollView, mask, title)

 protected:
  void OnDestroy() override;

 private:
  bool listening_ = false;
};

// One poster of an area page.
class AreaStoryItem : public engine::Component,
                      public Orv::IListItem<IAreaStoryItemVo, engine::Handle<AreaStoryViewLogic>> {
 public:
  IAreaStoryItemVo data;
  engine::Handle<engine::GameObject> Mask, Lock, RedPointl, PlayBtn;
  engine::Handle<engine::Image> Poster;
  bool posterLoaded = false;

  void Init(const IAreaStoryItemVo& row);
  // Replays the story: closes the task panel, marks the story watched, starts it as a replay.
  void PlayStory(TaskViewLogic* panel);
  // As a list cell: the bound row, and the play button replaying through the page's panel.
  void Init() override { Init(IListItem::data()); }
  void OnClickPlay();
  // A locked poster answers a tap with a toast saying what opens it: the task that unlocks the story,
  // by its name, or town tasks in general when no task of the table names the story.
  void OnClickLocked();
  std::string LockedTip() const;

  YELVO_FIELDS(AreaStoryItem, engine::Component, Mask, Lock, RedPointl, PlayBtn, Poster)
};
