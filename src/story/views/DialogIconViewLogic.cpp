/*
 * Turns one data record into a visible node and a chain of two timed clips. InitData comes first:
 * it stores the record and lets ShowIconNode fill the matching node and remember it in
 * curShowIcon. EnterAnimation then plays on that node, and does nothing if none was chosen. The
 * later steps run from delayed calls that reach the view through a handle and look up the node
 * again each time they need it.
 */
#include "story/views/DialogIconViewLogic.h"

#include <string>
#include <utility>

#include "core/IItemVO.h"
#include "core/StaticDataManager.h"
#include "engine/anim/AnimationClip.h"
#include "engine/base/Log.h"
#include "engine/tween/Tweens.h"
#include "player/LangTypeKey.h"
#include "player/LocalizedLang.h"
#include "restaurant/ICookBookVO.h"
#include "story/views/StoryTools.h"
#include "tasks/taskline/ITownTaskVO.h"
#include "ui/AudioManager.h"

namespace {
void SetText(const engine::Handle<engine::Text>& h, const std::string& s) {
  if (engine::Text* t = h.Get()) t->set_text(s);
}
void Show(const engine::Handle<engine::GameObject>& h, bool on) {
  if (engine::GameObject* g = h.Get()) g->SetActive(on);
}
}  // namespace

// Null data is accepted: ShowIconNode then returns before touching a node, and curShowIcon keeps
// its value.
void DialogIconViewLogic::InitData(std::shared_ptr<DialogIconViewData> data) {
  Data = std::move(data);
  ShowIconNode();
}

// The sprite is loaded through the parent view, so once that view is gone the image keeps what it
// had. The same holds for an empty name or a failed load. SetNativeSize follows the assignment
// because it takes its size from the sprite.
void DialogIconViewLogic::SetPicture(const engine::Handle<engine::Image>& image, const std::string& name) {
  engine::Image* img = image.Get();
  Orv::BaseViewLogic* owner = Data ? Data->parent.Get() : nullptr;
  if (!img || !owner || name.empty()) return;
  if (const engine::Sprite* s = owner->Load<engine::Sprite>(name)) {
    img->sprite = *s;
    img->SetNativeSize();
  }
}

void DialogIconViewLogic::ShowIconNode() {
  if (!Data) return;
  const StoryNewIconType type = Data->newIconType;
  // All three nodes are set on every call, so a node left on by an earlier type is switched off.
  Show(StoryTaskIcon, type == StoryNewIconType::TASK);
  Show(StoryRecipeIcon, type == StoryNewIconType::RECIPE);
  Show(StoryFoodMaterialIcon, type == StoryNewIconType::FOOD);
  StaticDataManager& tables = StaticDataManager::GetInstance();
  const std::string id = std::to_string(Data->id);
  switch (type) {
    case StoryNewIconType::TASK: {
      // Set before the row is looked up: with a missing row the node is still the current one, and
      // EnterAnimation can play and close it.
      curShowIcon = StoryTaskIcon;
      const ITownTaskVO* row = tables.TaskMap.GetItem(Data->id);
      if (!row) {
        engine::Debug::LogError("任务图标数据为null!--ItemID:" + id);
        return;
      }
      SetText(task_desc, StoryTools::ParseDialogText(row->Description));
      // Level 1 is the main tag and every other value, 0 included, the addition tag, so exactly
      // one of the two is shown.
      Show(task_tagMain, row->TaskLevel == 1);
      Show(task_tagAddition, row->TaskLevel != 1);
      SetPicture(task_target, row->Icon);
      SetLocalization(0, {});
      return;
    }
    case StoryNewIconType::RECIPE: {
      curShowIcon = StoryRecipeIcon;
      const ICookBookVO* row = tables.GetICookBookVOByCookBookId(Data->id);
      if (!row) {
        engine::Debug::LogError("食谱图标数据为null!--ItemID:" + id);
        return;
      }
      SetPicture(recipe_icon, row->PicName);
      return;
    }
    case StoryNewIconType::FOOD: {
      curShowIcon = StoryFoodMaterialIcon;
      const IItemVO* row = tables.GetIItemVOByItemId(Data->id);
      if (!row) {
        engine::Debug::LogError("食材图标数据为null!--ItemID:" + id);
        return;
      }
      SetPicture(food_icon, row->icon);
      return;
    }
  }
}

void DialogIconViewLogic::EnterAnimation(engine::Action) {
  const bool task = Data && Data->newIconType == StoryNewIconType::TASK;
  // Recipe and food badges share one pair of clips; a view without data also falls to that pair.
  const std::string begin = task ? "StoryTaskIcon_icon_begin_ani" : "CookBookItem_icon_begin_ani";
  const std::string over = task ? "StoryTaskIcon_icon_over_ani" : "CookBookItem_icon_over_ani";
  engine::GameObject* node = curShowIcon.Get();
  engine::Animation* anim = node ? node->GetComponent<engine::Animation>() : nullptr;
  const engine::AnimationClip* beginClip = anim ? anim->GetClip(begin) : nullptr;
  if (!beginClip) return;  // the badge stays
  Orv::AudioManager::Instance().PlayEffect("cound_plot_renwufabu_1");
  anim->Play(begin);
  // A handle instead of this, because the view may be destroyed while the begin clip is still
  // playing.
  const engine::Handle<DialogIconViewLogic> self(this);
  engine::tween::DelayedCall(
      beginClip->length, engine::Action::Forever([self, over] {
        DialogIconViewLogic* v = self.Get();
        engine::GameObject* n = v ? v->curShowIcon.Get() : nullptr;
        engine::Animation* a = n ? n->GetComponent<engine::Animation>() : nullptr;
        if (!a) return;
        a->Stop();
        Orv::AudioManager::Instance().PlayEffect("cound_plot_renwufabu_2");
        a->Play(over);
        const engine::AnimationClip* overClip = a->GetClip(over);
        // A missing over clip gives a delay of 0, so the badge still closes. With a begin clip of
        // 0.5 s and an over clip of 0.3 s, CloseView comes about 0.8 s after the start.
        engine::tween::DelayedCall(overClip ? overClip->length : 0.0f, engine::Action::Forever([self] {
                                     if (DialogIconViewLogic* v2 = self.Get()) v2->CloseView();
                                   }),
                                   true);
      }),
      true);
}

// Both arguments are ignored, which lets ShowIconNode call it with placeholders. It refills all
// four labels, whichever node is showing.
void DialogIconViewLogic::SetLocalization(int, const engine::EventData&) {
  SetText(mainTxt, LocalizedLang::GetUIValueByKey(LangTypeKey::MainTask));
  SetText(additionTxt, LocalizedLang::GetUIValueByKey(LangTypeKey::AdditionTask));
  SetText(food_desc, LocalizedLang::GetUIValueByKey(LangTypeKey::New_item));
  SetText(recipe_desc, LocalizedLang::GetUIValueByKey(LangTypeKey::New_recipes));
}

void DialogIconViewLogic::closeSelf() {
  // Detached before the destroy, so the parent stops counting the badge as a child whenever the
  // destroy takes effect.
  transform().SetParent(nullptr, false);
  engine::Destroy(&gameObject());
}
