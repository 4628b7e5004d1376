#pragma once
// The badge that pops over a dialog line to announce a new task, recipe or food: one of three nodes shows
// the row's picture and text, plays its begin clip, then its over clip, and the badge closes itself. The
// dialog view makes one per announced id; the pictures load through the dialog view's loader.
#include <memory>

#include "engine/anim/Animation.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "story/views/DialogProgress.h"
#include "ui/BaseViewLogic.h"
#include "ui/ViewData.h"

class DialogIconViewData : public Orv::ViewData {
 public:
  int id = 0;  // task id, cook-book id or item id
  StoryNewIconType newIconType = StoryNewIconType::TASK;
  engine::Handle<Orv::BaseViewLogic> parent;  // the dialog view whose loader provides the pictures
};

class DialogIconViewLogic : public Orv::BaseViewLogic {
 public:
  YELVO_PREFAB_PATH("Prefab/Story/DialogIconView")

  engine::Handle<engine::GameObject> StoryTaskIcon, StoryRecipeIcon, StoryFoodMaterialIcon;
  engine::Handle<engine::Image> task_target, recipe_icon, food_icon;
  engine::Handle<engine::Text> task_desc, mainTxt, additionTxt, recipe_desc, food_desc;
  engine::Handle<engine::GameObject> task_tagMain, task_tagAddition;
  std::shared_ptr<DialogIconViewData> Data;
  engine::Handle<engine::GameObject> curShowIcon;

  // Keeps the data and shows the node of its type.
  void InitData(std::shared_ptr<DialogIconViewData> data);
  void ShowIconNode();
  // The badge animation: begin clip, then over clip, then the item closes (the completion is not called).
  // The dialog view starts it itself; the view framework opens the badge without an animation.
  void EnterAnimation(engine::Action onComplete);
  void SetLocalization(int tag, const engine::EventData& data) override;
  // Detaches the item from its parent and destroys it.
  void closeSelf();

  YELVO_FIELDS(DialogIconViewLogic, Orv::BaseViewLogic, StoryTaskIcon, StoryRecipeIcon, StoryFoodMaterialIcon,
               task_target, recipe_icon, food_icon, task_desc, mainTxt, additionTxt, recipe_desc, food_desc,
               task_tagMain, task_tagAddition)

 private:
  void SetPicture(const engine::Handle<engine::Image>& image, const std::string& name);
};
