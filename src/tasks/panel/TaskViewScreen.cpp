// The task panel's layout side: the tab looks, the bound rows, the gift bar with its progress animation
// and reward icons, the entry animation and the reward list toggle.
#include "boot/res/ResLoader.h"
#include "engine/scene/Layout.h"
#include "engine/scene/RectTransform.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/Text.h"
#include "player/LocalizedLang.h"
#include "tasks/panel/EventTaskItemLogic.h"
#include "tasks/panel/TaskItemLogic.h"
#include "tasks/panel/TaskSmallAwardItem.h"
#include "tasks/panel/TaskViewLogic.h"
#include "tasks/taskline/TownTaskManager.h"
#include "ui/GlimmerixTools.h"
#include "ui/ViewManager.h"

namespace {

void SetActive(engine::GameObject* obj, bool on) {
  if (obj) obj->SetActive(on);
}

// The path is relative to root and may go down several levels, as in "select/red". A null root or
// a path not found gives null, which SetActive and Rect accept, so callers need no checks for an
// incomplete layout.
engine::GameObject* Child(engine::GameObject* root, const char* path) {
  if (!root) return nullptr;
  engine::Transform* t = root->transform().Find(path);
  return t ? &t->gameObject() : nullptr;
}

engine::RectTransform* Rect(engine::GameObject* obj) { return obj ? obj->rectTransform() : nullptr; }

}  // namespace

// Gives null for an index outside 0 to 3 and for a panel without a tab bar.
engine::GameObject* TaskViewLogic::Tab(int index) const {
  return index >= 0 && index < 4 ? Child(downBar.Get(), kTabNames[index]) : nullptr;
}

// Sets every look and content node from PageIndex alone, so it can be called at any time and in
// any order of tabs. The album node serves tabs 1 and 2. The gift node is switched on with the
// task tab, and a notice row hides it again afterwards.
void TaskViewLogic::ShowTabs() {
  for (int i = 0; i < 4; ++i) SetActive(Child(Tab(i), "select"), i == PageIndex);
  SetActive(TaskNode.Get(), PageIndex == 0);
  SetActive(giftNode.Get(), PageIndex == 0);
  SetActive(albumNode.Get() ? &albumNode->gameObject() : nullptr, PageIndex == 1 || PageIndex == 2);
  SetActive(areaStoryNode.Get() ? &areaStoryNode->gameObject() : nullptr, PageIndex == 3);
  ShowTabDots();
}

void TaskViewLogic::ShowTabDots() {
  // The red points of a tab show on both of its looks.
  const bool news[4] = {false, !isOpenedCharacterRed, !isOpenedPhotoRed, !isOpenedStoryRed};
  // Starts at 1 because the task tab has no red point.
  for (int i = 1; i < 4; ++i) SetActive(Child(Tab(i), "select/red"), news[i]);
}

void TaskViewLogic::SetLocalization() {
  // Gives null for a missing object or one without a Text, which is then passed on as it is.
  auto label = [](engine::GameObject* obj) { return obj ? obj->GetComponent<engine::Text>() : nullptr; };
  if (AreaStoryViewLogic* story = areaStoryNode.Get())
    LocalizedLang::SetUITextLocalization(label(Child(&story->gameObject(), "StoryGiftNode/Text")), "TaskView_Story_Tips",
                                         false);
  for (int i = 0; i < 4; ++i) {
    LocalizedLang::SetUITextLocalization(label(Child(Tab(i), kTabLabels[i])), kTabKeys[i], false);
    // The plain look of a tab that is not selected carries the same label.
    LocalizedLang::SetUITextLocalization(label(Child(Tab(i), "normal")), kTabKeys[i], false);
  }
}

void TaskViewLogic::SetLocalization(int, const engine::EventData&) {
  // Every task row in the list re-sets its fixed labels.
  if (Orv::ListView* list = scrollView.Get())
    for (int i = 0; i < list->ItemCount(); ++i)
      if (engine::GameObject* item = list->GetItem(i))
        for (TaskItemLogic* row : item->GetComponentsInChildren<TaskItemLogic>(true)) row->SetLocalization();
}

// Hands the rows to the list and then places them. The order matters: positions are set on the
// items the list holds after the update. Without a list, rows still keeps the panel's state.
void TaskViewLogic::BindRows() {
  Orv::ListView* list = scrollView.Get();
  if (!list) return;
  list->UpdateList(rows, engine::Handle<TaskViewLogic>(this));
  _setScrollViewItemPos();
}

void TaskViewLogic::_setScrollViewItemPos() {
  Orv::ListView* list = scrollView.Get();
  if (!list) return;
  std::vector<EventTaskType> kinds;
  for (const EventTaskVO& row : rows) kinds.push_back(row.type);
  const auto [centres, height] = ItemPositions(kinds);
  for (size_t i = 0; i < centres.size(); ++i) {
    // Item i belongs to rows[i]; an item that is missing or has no rect is skipped without
    // shifting the others.
    engine::GameObject* item = list->GetItem(static_cast<int>(i));
    engine::RectTransform* rt = item ? item->rectTransform() : nullptr;
    if (!rt) continue;
    // A row is as high as its kind, so the list's own stacking (if it lays out again) agrees with
    // these places; the centre is turned into the row's pivot.
    const float h = RowHeight(kinds[i]);
    rt->set_sizeDelta({rt->sizeDelta().x, h});
    // A task row at the top has its centre at -80.5. With its pivot at the top edge (1) it is
    // placed at -80.5 + 0.5 * 161 = 0, and with a centred pivot at -80.5 itself.
    rt->set_anchoredPosition({rt->anchoredPosition().x, centres[i] + (rt->pivot().y - 0.5f) * h});
  }
  if (engine::LayoutGroup* content = list->_content.Get())
    if (engine::RectTransform* rt = content->rectTransform()) rt->set_sizeDelta({rt->sizeDelta().x, height});
}

// Builds the reward icons, then either starts the fill animation or sets the bar at once. In the
// animated case label and fill are left alone here, since the animation starts from the width
// still on screen.
void TaskViewLogic::ShowGiftBar() {
  CreateAwardIcons();
  if (playProgressAnimation) {
    PlayProgreesAnimation();
    return;
  }
  // Without animation the width follows directly: a sliderValue of 0.375 gives 520 * 0.375 = 195.
  if (progressLabel.Get()) progressLabel->text = progressText;
  if (engine::RectTransform* fill = Rect(FillArea.Get()))
    fill->set_sizeDelta({kFillWidth * sliderValue, fill->sizeDelta().y});
  // An empty bar hides its fill object altogether.
  SetActive(FillArea.Get(), sliderValue > 0);
}

// Waits 1 s, then sets the new label and starts the sparks, fills the bar for 0.5 s, and at 1.5 s
// asks for the gift chest. The sparks are switched off at 2.2 s, after the fill has ended. Touches
// are blocked from the start until the chest step is done.
void TaskViewLogic::PlayProgreesAnimation() {
  Orv::ViewManager::Instance().SetTouchMaskVisible(true);
  engine::RectTransform* fill = Rect(FillArea.Get());
  // The start value is taken from the fill's present width, so the bar continues from what the
  // player last saw.
  const float from = fill ? fill->sizeDelta().x / kFillWidth : 0;
  const float to = sliderValue;
  // Target and label are copied now, because the steps run later and a refresh in between may
  // change the members.
  const std::string label = progressText;
  // The steps hold the panel by handle and look it up each time they run; a panel that has gone
  // makes them do nothing.
  const engine::Handle<TaskViewLogic> self(this);
  auto& seq = engine::tween::NewSequence();
  seq.SetLink(&gameObject());
  seq.AppendInterval(1.0f);
  seq.AppendCallback([self, label, to] {
    TaskViewLogic* panel = self.Get();
    if (!panel) return;
    if (engine::ParticleSystem* sparks = panel->ProParticleObj.Get()) {
      sparks->gameObject().SetActive(true);
      sparks->Play();
    }
    if (panel->progressLabel.Get()) panel->progressLabel->text = label;
    SetActive(panel->FillArea.Get(), to > 0);
  });
  seq.Append(engine::tween::DOVirtualFloat(from, to, 0.5f, [self](float v) {
    if (TaskViewLogic* panel = self.Get())
      if (engine::RectTransform* r = Rect(panel->FillArea.Get())) r->set_sizeDelta({kFillWidth * v, r->sizeDelta().y});
  }));
  seq.AppendCallback([self] {
    TaskViewLogic* panel = self.Get();
    if (!panel) return;
    // The chest gets a callback that closes the panel through OnExit directly. Unlike hide(), that
    // leaves the touch blocker's state to others.
    TownTaskManager::Instance().OpenTaskGiftView([self] {
      if (TaskViewLogic* p = self.Get()) p->OnExit();
    });
    Orv::ViewManager::Instance().SetTouchMaskVisible(false);
  });
  // Placed at an absolute time, 1.0 + 1.2 s, so it does not lengthen the steps before it.
  seq.InsertCallback(1.0f + kBarParticleTime, [self] {
    if (TaskViewLogic* panel = self.Get())
      if (engine::ParticleSystem* sparks = panel->ProParticleObj.Get()) sparks->gameObject().SetActive(false);
  });
}

// Empties the holder and restores its size for up to three icons. The children are destroyed
// immediately because the loop runs until the count reaches 0; with a delayed destroy it would
// never end.
void TaskViewLogic::RemoveAllListViewItem() {
  engine::GameObject* holder = awardNode.Get();
  if (!holder) return;
  while (holder->transform().childCount() > 0) engine::DestroyImmediate(&holder->transform().GetChild(0)->gameObject());
  if (engine::RectTransform* r = holder->rectTransform()) {
    r->set_sizeDelta({218, r->sizeDelta().y});
    r->set_anchoredPosition({157.4f, r->anchoredPosition().y});
  }
}

// Makes one icon from a template that is loaded on first use and then kept. The panel's own loader
// is tried first, the layout file second. If both fail it returns null, and the next call tries
// again.
engine::GameObject* TaskViewLogic::CreateAwardItem(const TaskSmallAwardItemData& data) {
  if (!awardItemTemplate_) {
    if (ResLoader* loader = resLoader.get()) awardItemTemplate_ = loader->LoadSync<engine::GameObject>("TaskSmallAwardItem");
    if (!awardItemTemplate_) awardItemTemplate_ = engine::Layout::Load("Prefab/Task/TaskSmallAwardItem");
  }
  if (!awardItemTemplate_) return nullptr;
  engine::GameObject& icon = engine::Instantiate(*awardItemTemplate_);
  // The copy is switched on explicitly, so it shows even if the template is inactive.
  icon.SetActive(true);
  if (auto* item = icon.GetComponent<TaskSmallAwardItem>()) item->InitView(data, this);
  return &icon;
}

// Rebuilds all icons from awardIcons on each refresh. Clearing first avoids duplicates and resets
// the width, so the wider size below is needed only for more than three.
void TaskViewLogic::CreateAwardIcons() {
  RemoveAllListViewItem();
  engine::GameObject* holder = awardNode.Get();
  if (!holder) return;
  for (size_t i = 0; i < awardIcons.size(); ++i) {
    engine::GameObject* icon = CreateAwardItem({awardIcons[i].id, awardIcons[i].num});
    // All icons share one template, so if one cannot be made the rest could not be either.
    if (!icon) return;
    icon->transform().SetParent(&holder->transform(), false);
    icon->transform().set_localRotation(engine::Quaternion::identity());
    icon->transform().set_localScale({1, 1, 1});
    // The holder has no layout group of its own: icons 70 apart, centred in it.
    const float span = 70.0f * static_cast<float>(awardIcons.size() - 1);
    // Three icons span 140 and stand at -70, 0 and 70; four span 210 and stand at -105, -35, 35
    // and 105. The loop does not run for an empty list, so the subtraction above cannot wrap below
    // zero.
    icon->transform().set_localPosition({-span / 2 + 70.0f * static_cast<float>(i), 0, 0});
  }
  if (awardIcons.size() > 3)
    if (engine::RectTransform* r = holder->rectTransform()) {
      // Only width and x change; height and y stay as the layout has them.
      r->set_sizeDelta({awardNodeWidth, r->sizeDelta().y});
      r->set_anchoredPosition({awardNodeX, r->anchoredPosition().y});
    }
}

// Toggles the reward list. A jump still running on the gift icon is stopped first and the icon put
// back to its rest.
void TaskViewLogic::OnShowAwardNode() {
  if (engine::GameObject* icon = GiftBtnIcon.Get()) {
    engine::tween::Kill(icon->transform());
    icon->transform().set_localPosition({0, 0, 0});
  }
  if (engine::GameObject* holder = awardNode.Get()) holder->SetActive(!holder->activeSelf());
}

void TaskViewLogic::OnPointerUp() {
  engine::GameObject* icon = GiftBtnIcon.Get();
  if (!icon) return;
  // The old jump is ended and the icon reset before a new one starts; otherwise quick presses
  // would have two sequences moving the same icon.
  engine::tween::Kill(icon->transform());
  icon->transform().set_localPosition({0, 0, 0});
  const engine::RectTransform* rt = icon->rectTransform();
  // An icon 100 high jumps 18, then 9, then 3.6, unless jumpValue sets the height. Without a rect
  // and without jumpValue the height is 0 and the icon stays in place.
  const float h = jumpValue != 0 ? jumpValue : 0.18f * (rt ? rt->sizeDelta().y : 0);
  struct Step {
    float y, seconds;
    engine::tween::Ease ease;
  };
  const Step steps[] = {{h, 0.15f, engine::tween::Ease::OutCubic}, {0, 0.15f, engine::tween::Ease::InCubic},
                        {h / 2, 0.15f, engine::tween::Ease::OutCubic}, {0, 0.15f, engine::tween::Ease::InCubic},
                        {h / 5, 0.1f, engine::tween::Ease::OutCubic}, {0, 0.1f, engine::tween::Ease::InCubic}};
  auto& seq = engine::tween::NewSequence();
  // The target is the icon's transform, so that the Kill calls on that transform find this
  // sequence. The link ends it when the icon is destroyed.
  seq.SetTarget(&icon->transform()).SetLink(icon);
  for (const Step& s : steps) seq.Append(engine::tween::DOLocalMoveY(icon->transform(), s.y, s.seconds).SetEase(s.ease));
}

// Only the stop is handled here; the jump itself is started by OnPointerUp.
void TaskViewLogic::GiftIconAni(bool isRun) {
  if (isRun) return;
  engine::GameObject* icon = GiftBtnIcon.Get();
  if (!icon) return;
  engine::tween::Kill(icon->transform());
  icon->transform().set_localPosition({0, 0, 0});
}

// Closes the reward list if it is open and, unlike OnShowAwardNode, never opens it.
void TaskViewLogic::OnClickSelf() {
  if (engine::GameObject* holder = awardNode.Get(); holder && holder->activeSelf()) holder->SetActive(false);
}

// Moves each part to its start position at once and lets one sequence bring them back to rest.
// Parts missing from the layout are skipped, and the end callback is still placed at 1 s.
void TaskViewLogic::EnterAnimation(engine::Action onComplete) {
  auto& seq = engine::tween::NewSequence();
  seq.SetLink(&gameObject());
  if (engine::GameObject* gift = giftNode.Get()) {
    // Set to zero now, since the growth begins only at 0.2 s and the gift bar would otherwise be
    // seen at full size until then.
    gift->transform().set_localScale({0, 0, 0});
    seq.Insert(0.2f, engine::tween::DOScale(gift->transform(), 1.0f, 0.7f));
  }
  if (engine::RectTransform* bar = Rect(downBar.Get())) {
    const float x = bar->anchoredPosition().x;
    const float restY = bar->anchoredPosition().y;
    bar->set_anchoredPosition({x, restY - 98.7f});  // from below the panel's edge up to its rest
    seq.Insert(0.2f, engine::tween::DOAnchorPos(*bar, {x, restY}, 0.3f));
  }
  // The tab looks rise into the bar one after another, the shown task tab from further down. Their rest
  // is taken once, so an entry that starts while the last one still runs does not lower them for good.
  for (int i = 0; i < 4; ++i) {
    engine::RectTransform* tab = Rect(Tab(i));
    if (!tab) continue;
    engine::tween::Kill(*tab);
    if (!tabRestY_[i]) tabRestY_[i] = tab->anchoredPosition().y;
    const float restY = *tabRestY_[i];
    tab->set_anchoredPosition({tab->anchoredPosition().x, restY - kTabRise[i]});
    // The four tabs start at 0.4, 0.5, 0.6 and 0.7 s, so the last one rests at 1.0 s.
    seq.Insert(0.4f + 0.1f * static_cast<float>(i), engine::tween::DOAnchorPosY(*tab, restY, 0.3f));
  }
  if (Orv::ListView* list = scrollView.Get()) {
    // Rows bound just now are placed by the list's own layout at its next pass, which would put them
    // back at their rest before their slide: lay the list out first, so the rest read here is the rest.
    if (engine::LayoutGroup* content = list->_content.Get())
      if (engine::RectTransform* rt = content->rectTransform()) engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*rt);
    for (int i = 0; i < list->ItemCount(); ++i) {
      engine::GameObject* row = list->GetItem(i);
      engine::RectTransform* r = Rect(row);
      if (!r) continue;
      // Read after the forced layout above and before the row is shifted: this is the place the
      // slide returns to.
      const float restX = r->anchoredPosition().x;
      Orv::GlimmerixTools::SetUIOpacity(row, 0);
      r->set_anchoredPosition({restX - 431.8f, r->anchoredPosition().y});  // 261.8 - (-170): the slide's length
      // Row 0 slides from 0.3 to 0.7 s and row 3 from 0.6 to 1.0 s. Later rows end after the 1 s
      // callback, for example row 5 at 1.2 s.
      const float at = 0.3f + 0.1f * static_cast<float>(i);
      // Each part's fade waits on the sequence: a fade left to start by itself would show the row at once.
      for (engine::Graphic* part : row->GetComponentsInChildren<engine::Graphic>(true))
        seq.Insert(at, engine::tween::DOFade(*part, 1, 0.4f).SetEase(engine::tween::Ease::Linear));
      seq.Insert(at, engine::tween::DOAnchorPosX(*r, restX, 0.4f).SetEase(engine::tween::Ease::OutBack));
    }
  }
  // Inserted at a fixed time, so the number of rows does not delay the caller's callback. An empty
  // action is skipped.
  seq.InsertCallback(1.0f, [onComplete] {
    if (onComplete) onComplete.TryInvoke();
  });
}

// There is no closing animation, so the action runs at once and the close can go on in the same
// call.
void TaskViewLogic::ExitAnimation(engine::Action onComplete) {
  if (onComplete) onComplete.TryInvoke();
}
