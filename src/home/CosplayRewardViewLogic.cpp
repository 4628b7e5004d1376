/*
 * Fills a small bubble with one cell per reward, places it by its data and closes it once, by
 * pointer or by timer. OnEnter positions the node, lets _updateReward size the bubble and build
 * the cells, and only then has KeepOnTheScreen measure the result, so that order matters. Update
 * and IsAutoClose share closing_, which lets only the first of them close the view. Both fades
 * report their end through After, a timer of the fade's length.
 */
#include "home/CosplayRewardViewLogic.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <string>

#include "core/CallTrace.h"
#include "core/IItemVO.h"
#include "core/ObjectManager.h"
#include "core/StoryDataManager.h"
#include "core/TimeManager.h"
#include "engine/base/Time.h"
#include "engine/text/NumberFormat.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "home/ItemRewardVO.h"
#include "home/RewardVO.h"
#include "player/ItemDataModel.h"
#include "ui/PrimaryPress.h"

namespace tw = engine::tween;

namespace {
engine::CanvasGroup& GroupOf(engine::GameObject& o) {
  auto* g = o.GetComponent<engine::CanvasGroup>();
  return g ? *g : o.AddComponent<engine::CanvasGroup>();
}
template <class T>
T* Child(engine::GameObject& o, const char* path) {
  engine::Transform* t = o.transform().Find(path);
  return t ? t->gameObject().GetComponent<T>() : nullptr;
}
}  // namespace

// Splits the width into n + 1 gaps, widens each step by 5 and pulls the row back by 4 + n; width *
// pivotX turns an offset from the left edge into one from the pivot. Two items in a bubble 170
// wide with pivot 0.5: the step is 61.67, so they stand at about -29.3 and 32.3.
float CosplayRewardViewLogic::ItemX(int i, int n, float width, float pivotX) {
  const float step = width / static_cast<float>(n + 1) + 5;
  return step * static_cast<float>(i + 1) - 4 - static_cast<float>(n) - width * pivotX;
}

void CosplayRewardViewLogic::OnEnter() {
  Data = GetViewData<CosplayRewardViewData>();
  if (!Data) Data = std::make_shared<CosplayRewardViewData>();
  openedFrame_ = engine::Time::frameCount();
  pressedSinceOpen_ = false;
  std::string items;
  for (const auto& item : Data->rewardList)
    if (item) items += (items.empty() ? "" : ",") + std::to_string(item->id) + "x" + std::to_string(item->num);
  Orv::CallTrace::Record("CosplayRewardViewLogic.OnEnter(" + items + ")");
  if (Content.Get()) {
    // A relative position is local and keeps the node's own z; a world position is shifted by 0.5
    // in x and 0.37 in y from the point given.
    if (engine::RectTransform* node = ViewNode.Get()) {
      if (Data->isSetRelativePos)
        node->set_localPosition({Data->pos.x, Data->pos.y, node->localPosition().z});
      else
        node->set_position({Data->pos.x + 0.5f, Data->pos.y + 0.37f, Data->pos.z});
    }
    _updateReward();
    KeepOnTheScreen();
  }
  if (Data->autoClose > 0)
    Orv::TimeManager::Instance().Schedule(this, engine::Bind(this, &CosplayRewardViewLogic::IsAutoClose),
                                          Data->autoClose, 1, -1);
}

// Works in the root canvas's own space, where the bubble's corners and the screen's rect can be
// compared. With the screen's left edge at -360 and the bubble's at -380, the shift is -360 + 16 +
// 380 = 36.
void CosplayRewardViewLogic::KeepOnTheScreen() {
  engine::RectTransform* node = ViewNode.Get();
  engine::RectTransform* bubble = Content.Get() ? Content->rectTransform() : nullptr;
  const engine::Canvas* canvas = engine::Canvas::Of(gameObject());
  const engine::Canvas* root = canvas ? canvas->rootCanvas() : nullptr;
  const auto* screen = root ? root->gameObject().GetComponent<engine::RectTransform>() : nullptr;
  if (!node || !bubble || !screen) return;
  engine::Vector3 corners[4];
  bubble->GetWorldCorners(corners);
  float left = std::numeric_limits<float>::max(), right = std::numeric_limits<float>::lowest();
  for (const engine::Vector3& c : corners) {
    const float x = screen->transform().InverseTransformPoint(c).x;
    left = std::min(left, x);
    right = std::max(right, x);
  }
  const engine::Rect area = screen->rect();
  float shift = 0;
  if (right - left > area.width) return;  // wider than the screen: it stands where it was put
  if (left < area.xMin() + kScreenMargin) shift = area.xMin() + kScreenMargin - left;
  else if (right > area.xMax() - kScreenMargin) shift = area.xMax() - kScreenMargin - right;
  // The shift is in canvas units, so it is turned into a world vector before it is added to a
  // world position.
  if (shift != 0) node->set_position(node->position() + screen->transform().TransformVector({shift, 0, 0}));
}

void CosplayRewardViewLogic::_updateReward() {
  // Null entries go first, so n counts real cells only and the loop can dereference each entry
  // unchecked.
  std::erase(Data->rewardList, nullptr);
  const int n = static_cast<int>(Data->rewardList.size());
  engine::Image* content = Content.Get();
  if (n == 0 || !content) return;
  auto* rect = dynamic_cast<engine::RectTransform*>(&content->transform());
  if (!rect) return;
  float W = rect->sizeDelta().x;
  // A lone reward gets its own background at native size, enlarged by 1.1, so W is read again
  // afterwards. More rewards set the width by their count: three give 70 * 3 + 30 = 240.
  if (n == 1) {
    if (const engine::Sprite* s = Load<engine::Sprite>("common_giftPaoCircle2")) {
      content->sprite = *s;
      content->SetNativeSize();
    }
    rect->set_sizeDelta(rect->sizeDelta() * 1.1f);
    W = rect->sizeDelta().x;
    engine::Vector3 p = rect->localPosition();
    p.y = 5;
    rect->set_localPosition(p);
  } else {
    W = 70.0f * static_cast<float>(n) + 30;
    rect->set_sizeDelta({W, rect->sizeDelta().y});
  }
  const float H = rect->sizeDelta().y;
  const float px = rect->pivot().x;
  const engine::GameObject* prefab = Load<engine::GameObject>("CosplayRewardItem");
  if (!prefab) return;
  ItemDataModel* items = ObjectManager::GetInstance().itemDataModel.get();
  for (int i = 0; i < n; ++i) {
    const ItemVO& entry = *Data->rewardList[i];
    engine::GameObject& cell = engine::Instantiate(*prefab, rect);
    cell.SetActive(true);
    cell.transform().set_localPosition({ItemX(i, n, W, px), 8 + H / 2 + (n == 1 ? 4.0f : 0.0f), 0});
    cell.transform().SetSiblingIndex(0);
    cell.transform().set_localScale(engine::Vector3::one());
    // The vector constructor of CosplayRewardViewData stores plain ItemVO copies, so a skin comes
    // only from a rewardList entry created as an ItemRewardVO.
    const auto* reward = dynamic_cast<const ItemRewardVO*>(&entry);
    const bool skin = reward && ItemVO::GetItemType(*reward) == EItemType::CosPlay;
    const IItemVO* row = items ? items->GetIItemVOById(entry.id) : nullptr;
    std::string name;
    bool tableIcon = false;
    if (skin) {
      name = StoryDataManager::GetInstance().GetCosplayFileNameBySlotIdAndCosplayId(reward->id, reward->itemValue).value_or("");
    } else {
      // An item without a small icon of its own (the combo booster, energy) shows its table icon: never
      // the cell's blank template picture.
      const std::optional<std::string> small = RewardVO::getFileName(row && row->relatedID >= 1 ? row->relatedID : entry.id);
      tableIcon = !small && row;
      name = small.value_or(row ? row->icon : "");
    }
    if (engine::GameObject* limited = cell.transform().Find("LimitedNode") ? &cell.transform().Find("LimitedNode")->gameObject() : nullptr) {
      limited->SetActive(!skin && row && row->lifetime > 0);
      if (engine::Text* t = Child<engine::Text>(cell, "LimitedNode/LimitedNum"); t && row)
        t->text = engine::NumberFormat::ToString(row->lifetime) + "h";
    }
    const engine::Sprite* sprite = name.empty() ? nullptr : Load<engine::Sprite>(name);
    if (engine::Image* icon = Child<engine::Image>(cell, "Icon"); icon && sprite) {
      icon->sprite = *sprite;
      icon->SetNativeSize();
      if (tableIcon) {
        // The table's icons are drawn larger than the small ones; one shown in their place takes their
        // size (48 units for a currency, 60 for a booster).
        const float side = row->type == 1 ? 48.0f : 60.0f;
        const engine::Vector2 size = icon->rectTransform()->sizeDelta();
        const float longest = std::max(size.x, size.y);
        // Shrinks by the longer side and keeps the proportions: a 120 x 90 currency icon is
        // multiplied by 48 / 120 = 0.4 and becomes 48 x 36. Smaller icons stay as they are, and
        // the scale below still applies on top.
        if (longest > side) icon->rectTransform()->set_sizeDelta(size * (side / longest));
      }
      float scale = 0.7f;
      if (skin) scale = 0.6f;
      else if (entry.id == 1011) scale = 1.4f;
      else if (row && row->type == 1) scale = 0.9f;
      icon->transform().set_localScale({scale, scale, 1});
      if (skin) {
        engine::Vector3 p = icon->transform().localPosition();
        p.y -= 12;
        icon->transform().set_localPosition(p);
      }
    }
    if (engine::Text* num = Child<engine::Text>(cell, "NumLb")) {
      num->text = "x" + engine::NumberFormat::ToString(entry.num);
      num->gameObject().SetActive(!skin);
    }
  }
}

// The press is looked at before the release, so a tap that begins and ends within one frame still
// closes the bubble, while a press in the opening frame does not count.
void CosplayRewardViewLogic::Update() {
  if (closing_ || !Data || !Data->isClickClose) return;
  if (engine::Time::frameCount() > openedFrame_ && Orv::PrimaryPressThisFrame()) pressedSinceOpen_ = true;
  if (!pressedSinceOpen_ || !Orv::PrimaryReleaseThisFrame()) return;
  closing_ = true;
  CloseViewAin();
}

void CosplayRewardViewLogic::IsAutoClose(float) {
  if (closing_) return;
  closing_ = true;
  CloseViewAin();
}

void CosplayRewardViewLogic::OnExit() {
  Orv::TimeManager::Instance().UnSchedule(engine::Bind(this, &CosplayRewardViewLogic::IsAutoClose), this);
  Orv::BaseViewLogic::OnExit();
}

// The action is copied into the timer's closure, so it outlives the caller's argument; an empty
// one is skipped.
void CosplayRewardViewLogic::After(float seconds, const char* key, engine::Action then) {
  Orv::TimeManager::Instance().Schedule(this, Orv::ScheduleAction::Owned(this, key, [then](float) {
                                          if (then) then();
                                        }),
                                        seconds, 1, -1);
}

// Alpha is set to 0 first so the fade starts from nothing. onComplete hangs on the timer, not on
// the tween, so the two lengths of 0.2 must be changed together.
void CosplayRewardViewLogic::EnterAnimation(engine::Action onComplete) {
  engine::CanvasGroup& g = GroupOf(gameObject());
  g.alpha = 0;
  tw::DOFade(g, 1, 0.2f);
  After(0.2f, "CosplayRewardView.Entered", std::move(onComplete));
}

void CosplayRewardViewLogic::ExitAnimation(engine::Action onComplete) {
  tw::DOFade(GroupOf(gameObject()), 0, 0.2f);
  After(0.2f, "CosplayRewardView.Exited", std::move(onComplete));
}
