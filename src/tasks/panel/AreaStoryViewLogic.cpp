/*
 * Fills the story page, its area pages and their posters, and keeps the slider, the page masks and
 * story playback in step. InitData finds the parts and the owning panel first, then sets the
 * progress and hands the area rows to the list; each area page lists its own posters, and each
 * poster looks up its story. Posters reach the task panel through the page's prentLogic, so that
 * handle is set before the lists are filled. Afterwards the slider's move-end event decides which
 * page is lit.
 */
#include "tasks/panel/AreaStoryViewLogic.h"

#include <algorithm>

#include "boot/res/ResLoader.h"
#include "core/EventManager.h"
#include "core/ObjectManager.h"
#include "core/StaticDataManager.h"
#include "core/StoryDataManager.h"
#include "core/UserEventType.h"
#include "engine/base/Log.h"
#include "engine/scene/Layout.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/Image.h"
#include "home/MainPopManager.h"
#include "player/LocalizedLang.h"
#include "story/views/StoryTools.h"
#include "story/VxStoryManager.h"
#include "tasks/panel/TaskViewLogic.h"
#include "tasks/taskline/AreaStoryModel.h"
#include "tasks/taskline/IAreaStoryVo.h"
#include "tasks/taskline/ITownTaskVO.h"
#include "ui/ListView.h"
#include "ui/TipViewLogic.h"
#include "ui/ViewManager.h"
#include "ui/SliderControl.h"

namespace {
// Null when the object manager holds no story model; each caller tests for that.
AreaStoryModel* Stories() { return ObjectManager::GetInstance().areaStoryModel.get(); }
// A null object is skipped, so a layout lacking a part goes on without it.
void Show(engine::GameObject* obj, bool on) {
  if (obj) obj->SetActive(on);
}
// Counts the same table that InitData lists, so onMoveEnd divides by the page count the slider was
// given.
int PageRows() { return static_cast<int>(StoryDataManager::GetInstance().areaStoryMap.list.size()); }
// Init and OnDestroy must use the same key, or the listener would outlive its page.
constexpr const char* kListenerKey = "AreaStoryPanelItemLogic.onMoveEnd";
// Where the entrance starts the "Panel" of the first two pages.
constexpr float kEnterFromX[] = {1190, 595};
constexpr float kEnterSeconds = 0.5f;
}  // namespace

void AreaStoryViewLogic::InitData() {
  // Comes first because the handles read below may be filled only here.
  EnsureParts();
  if (!prentLogic.Get()) {
    // Climbs from the parent and stops at the nearest task panel; the handle is then kept for
    // later calls.
    for (engine::Transform* t = transform().parent(); t; t = t->parent())
      if (auto* panel = t->gameObject().GetComponent<TaskViewLogic>()) {
        prentLogic = panel;
        break;
      }
  }
  // The pair is stories done and stories needed: 3 and 5 give a bar at 0.6 and the text "3/5".
  // Without a model there is no pair and the bar is hidden.
  const auto progress = Stories() ? Stories()->GetUnlockStoryProgress() : std::nullopt;
  progressShown = progress.has_value() && (*progress)[1] > 0;  // nothing needed: no bar to fill
  if (progressShown) {
    progressValue = static_cast<float>((*progress)[0]) / static_cast<float>((*progress)[1]);
    progressText = std::to_string((*progress)[0]) + "/" + std::to_string((*progress)[1]);
  }
  Show(progressNode.Get(), progressShown);
  if (progressShown) {
    if (engine::Slider* bar = ProgressBarNode.Get()) bar->set_value(progressValue);
    if (engine::Text* label = ProgressaText.Get()) label->text = progressText;
  }
  pageAreas.clear();
  const auto& rows = StoryDataManager::GetInstance().areaStoryMap.list;
  for (const auto& row : rows) pageAreas.push_back(row.AreaID);
  // Position 0 is the first page's PageValue, so each opening starts there.
  if (Orv::SliderControl* slider = SliderContorl.Get()) {
    slider->Init(static_cast<int>(rows.size()));
    if (engine::ScrollRect* rect = slider->scrollRect.Get()) rect->set_horizontalNormalizedPosition(0);
  }
  if (Orv::ListView* list = scrollView.Get()) {
    if (engine::GameObject* page = AreaStoryPanelItem.Get()) list->itemTemplate = page;
    list->UpdateList(rows, engine::Handle<AreaStoryViewLogic>(this));
    if (engine::ScrollRect* rect = list->GetScrollRect()) rect->set_horizontalNormalizedPosition(0);
  }
  // Runs last, since it looks up the pages that UpdateList has just bound.
  EnterAnimation();
}

// An existing list ends the call at once, so the layout is instantiated a single time. If loading
// fails, scrollView stays empty and the next InitData tries again; until then the users of these
// handles skip the missing parts.
void AreaStoryViewLogic::EnsureParts() {
  if (scrollView.Get()) return;
  const engine::GameObject* layout = engine::Layout::Load(kPageLayout);
  if (!layout) {
    engine::Debug::LogError(std::string("AreaStoryViewLogic: no layout ") + kPageLayout);
    return;
  }
  engine::GameObject& parts = engine::Instantiate(*layout, &transform(), false);
  parts.SetActive(true);
  // A path that is not found gives null, and the matching handle stays empty.
  auto part = [&parts](const char* path) -> engine::GameObject* {
    engine::Transform* t = parts.transform().Find(path);
    return t ? &t->gameObject() : nullptr;
  };
  if (engine::GameObject* list = part("scrollView")) {
    scrollView = list->GetComponent<Orv::ListView>();
    SliderContorl = list->GetComponent<Orv::SliderControl>();
  }
  AreaStoryPanelItem = part("scrollView/AreaStoryPanelItem");
  if (engine::GameObject* content = part("scrollView/Viewport/Content"))
    Content = content->GetComponent<engine::RectTransform>();
  progressNode = part("progressNode");
  if (engine::GameObject* bar = part("progressNode/ProgressBarNode")) ProgressBarNode = bar->GetComponent<engine::Slider>();
  FillArea = part("progressNode/ProgressBarNode/FillArea");
  if (engine::GameObject* label = part("progressNode/ProgressaText")) ProgressaText = label->GetComponent<engine::Text>();
}

// With five pages, index 2 gives 2 / 4 = 0.5. onMoveEnd tests this result for equality, so a
// change to the formula must also hold for the values the slider reports.
float AreaStoryViewLogic::PageValue(int index, int pages) {
  if (pages <= 1) return 0.0f;
  return static_cast<float>(index) / static_cast<float>(pages - 1);
}

// Null covers a missing list, no item at i and an item without the component, so callers need one
// test.
AreaStoryPanelItemLogic* AreaStoryViewLogic::Page(int i) const {
  const Orv::ListView* list = scrollView.Get();
  engine::GameObject* item = list ? list->GetItem(i) : nullptr;
  return item ? item->GetComponent<AreaStoryPanelItemLogic>() : nullptr;
}

// Both pages are put in their starting pose before any tween begins. InitData calls this on each
// switch to the page, hence the kills: a tween left from the last entrance would pull against the
// new pose.
void AreaStoryViewLogic::EnterAnimation() {
  for (int i = 0; i < 2; ++i) {
    AreaStoryPanelItemLogic* page = Page(i);
    if (!page) continue;
    engine::Transform& pt = page->transform();
    engine::tween::Kill(pt);
    pt.set_localScale({AreaStoryPanelItemLogic::kRestScale, AreaStoryPanelItemLogic::kRestScale, 1});
    engine::Transform* panel = pt.Find("Panel");
    if (!panel) continue;
    engine::tween::Kill(*panel);
    // Only x is replaced; the panel keeps its own y and z.
    engine::Vector3 p = panel->localPosition();
    p.x = kEnterFromX[i];
    panel->set_localPosition(p);
  }
  // The first page grows from 0.95 to 1, while the second keeps the rest scale.
  if (AreaStoryPanelItemLogic* first = Page(0)) engine::tween::DOScale(first->transform(), 1.0f, kEnterSeconds).SetLink(&first->gameObject());
  // The second panel starts 0.1 s after the first, so the two arrive at 0.5 s and 0.6 s.
  for (int i = 0; i < 2; ++i) {
    AreaStoryPanelItemLogic* page = Page(i);
    engine::Transform* panel = page ? page->transform().Find("Panel") : nullptr;
    if (!panel) continue;
    // The completion callback goes through a handle, so it can tell when the page is gone.
    const engine::Handle<AreaStoryPanelItemLogic> handle(page);
    engine::tween::DOLocalMoveX(*panel, 0, kEnterSeconds)
        .SetEase(engine::tween::Ease::OutBack)
        .SetDelay(static_cast<float>(i) * 0.1f)
        .SetLink(&page->gameObject())
        .OnComplete([handle] {
          AreaStoryPanelItemLogic* arrived = handle.Get();
          // Only the page at the front loses its mask on arrival; the second stays dimmed until
          // the slider rests on it.
          if (arrived && arrived->transform().GetSiblingIndex() == 0) Show(arrived->mask.Get(), false);
        });
  }
}

void AreaStoryPanelItemLogic::Init() {
  // A cell can be bound more than once; the flag keeps it to one registration.
  if (!listening_) {
    listening_ = true;
    Orv::EventManager::Instance().AddEventListener(
        UserEventType::SLIDER_CONTROL_SCROLLBAR_MOVE_END,
        Orv::EventListener::Owned(this, kListenerKey,
                                  [this](int tag, const engine::EventData& value) { onMoveEnd(tag, value.AsFloat(-1)); }));
  }
  // Each page starts dimmed and shrunk; the entrance or onMoveEnd lights it later.
  Show(mask.Get(), true);
  transform().set_localScale({kRestScale, kRestScale, 1});
  // The table hands out pointers, while the list is given copies with the null rows left out.
  std::vector<IAreaStoryItemVo> posters;
  for (const IAreaStoryItemVo* row : StoryDataManager::GetInstance().GetAreaStoryItemVos(data().AreaID))
    if (row) posters.push_back(*row);
  if (Orv::ListView* list = scrollView.Get()) {
    // Passes on the story page rather than this area page, because posters look for the task panel
    // there.
    list->UpdateList(posters, parentLogic());
    // A row that fits its frame has nothing to scroll: it leaves a sideways swipe across the posters to
    // the page slider, which turns the page.
    if (engine::ScrollRect* row = list->GetScrollRect()) row->set_enabled(RowOverflows(*list));
  }
}

// The comparison is strict: a row exactly as wide as its frame does not overflow. A missing frame
// or content also counts as fitting, which switches the row's scrolling off.
bool AreaStoryPanelItemLogic::RowOverflows(const Orv::ListView& list) {
  const engine::ScrollRect* row = list.GetScrollRect();
  const engine::RectTransform* frame = row ? row->gameObject().rectTransform() : nullptr;
  engine::RectTransform* content = list._content.Get() ? list._content->rectTransform() : nullptr;
  if (!frame || !content) return false;
  // The posters were just listed: lay the row out now so its group measures them, spacing and padding too.
  engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*content);
  return engine::LayoutUtility::GetPreferredWidth(*content) > frame->rect().width;
}

// With three pages, a value of 0.5 lights the page at sibling index 1 and dims the others. The
// kill also stops an entrance scale still running, so two tweens never drive the same scale.
void AreaStoryPanelItemLogic::onMoveEnd(int, float value) {
  const bool shown = value == AreaStoryViewLogic::PageValue(transform().GetSiblingIndex(), PageRows());
  Show(mask.Get(), !shown);
  engine::tween::Kill(transform());
  engine::tween::DOScale(transform(), shown ? 1.0f : kRestScale, kFocusSeconds).SetLink(&gameObject());
}

int AreaStoryPanelItemLogic::PosterCount() const { return scrollView.Get() ? scrollView->ItemCount() : 0; }

void AreaStoryPanelItemLogic::OnDestroy() {
  if (!listening_) return;
  listening_ = false;
  // Owner and key repeat those given in Init; the empty callback merely completes the listener
  // argument.
  Orv::EventManager::Instance().RemoveEventListener(UserEventType::SLIDER_CONTROL_SCROLLBAR_MOVE_END,
                                                    Orv::EventListener::Owned(this, kListenerKey, [](int, const engine::EventData&) {}));
}

// A story the model does not know counts as locked. PlayStory passes this object's own data back
// in, so row and data may be the same object.
void AreaStoryItem::Init(const IAreaStoryItemVo& row) {
  data = row;
  const AreaStoryVo* story = Stories() ? Stories()->GetStory(row.StoryID) : nullptr;
  Show(RedPointl.Get(), story && story->state == StoryState::New);
  Show(Lock.Get(), !story);
  Show(Mask.Get(), !story);
  Show(PlayBtn.Get(), story != nullptr);
  const AreaStoryViewLogic* page = parentLogic().Get();
  TaskViewLogic* panel = page ? page->prentLogic.Get() : nullptr;
  ResLoader local;
  ResLoader* loader = panel && panel->resLoader ? panel->resLoader.get() : &local;
  engine::Sprite* sprite = row.Picture.empty() ? nullptr : loader->LoadSync<engine::Sprite>(row.Picture);
  // Tells whether this row's picture loaded, not whether an image is visible: on failure the
  // poster keeps its earlier sprite.
  posterLoaded = sprite != nullptr;
  if (engine::Image* img = Poster.Get(); img && sprite) img->sprite = *sprite;
  if (!posterLoaded) engine::Debug::LogError("找不到剧情海报：" + row.Picture);
}

void AreaStoryItem::OnClickPlay() {
  const AreaStoryViewLogic* page = parentLogic().Get();
  PlayStory(page ? page->prentLogic.Get() : nullptr);
}

// The first matching task in table order supplies the name. The test for an id above 0 keeps a
// poster without one from matching tasks whose id is also 0.
std::string AreaStoryItem::LockedTip() const {
  for (const ITownTaskVO& task : StaticDataManager::GetInstance().TaskMap.list)
    if (data.AreaStoryID > 0 && task.AreaStoryID == data.AreaStoryID)
      return LocalizedLang::ReplacePlaceholders(LocalizedLang::GetUIValueByKey("AreaStory_Locked_Task"),
                                                {StoryTools::ParseDialogText(task.Description)});
  return LocalizedLang::GetUIValueByKey("AreaStory_Locked");
}

void AreaStoryItem::OnClickLocked() {
  Orv::ViewManager::Instance().ShowView<Orv::TipViewLogic>(std::make_shared<Orv::TipViewData>(LockedTip(), 2.0f),
                                                           Orv::ViewManager::ViewLayer::POP);
}

void AreaStoryItem::PlayStory(TaskViewLogic* panel) {
  // The panel's close asks the home queue for its next pop-up, before the story has started: the queue
  // is held from the close to the story's end, so nothing opens under (or over) the story the player chose.
  MainPopManager& queue = MainPopManager::Instance();
  // Takes the hold only if the queue was free. If CanPop was already false, someone else holds it,
  // and the story's end must not release it for them.
  const bool hold = queue.CanPop && !VxStoryManager::Instance().IsBusy();
  if (hold) queue.CanPop = false;
  if (panel) panel->OnExit();
  if (AreaStoryModel* stories = Stories()) stories->SetStoryState(data.StoryID, StoryState::Checked);
  // The callback captures just the flag, so it does not depend on this poster outliving the panel.
  VxStoryManager::Instance().StartStoryById(
      data.StoryID, engine::Action::Forever([hold] { if (hold) MainPopManager::Instance().CanPop = true; }, "AreaStoryViewLogic.Replay"),
      -1, StorySource::STORY);
  // Binds again to pick up the Checked state, which clears the red point.
  Init(data);
}
