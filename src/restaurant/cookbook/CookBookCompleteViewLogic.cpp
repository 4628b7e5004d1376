/*
 * Runs a chain of timed steps from the opening clip to the closing story, with After and tween
 * callbacks starting the next step. Between the claim and the flight, control leaves the screen:
 * it sends itself in an event, and the receiver calls PlayFlyAnimation with the target. mIsPlayAni
 * and mIsExit keep claims out while the chain is busy. The completion lock in CookBookManager is
 * released by the story's end or by OnExit, and storyStarted decides which.
 */
#include "restaurant/cookbook/CookBookCompleteViewLogic.h"

#include <nlohmann/json.hpp>
#include "core/EventManager.h"
#include "core/IItemVO.h"
#include "core/ObjectManager.h"
#include "core/UserEventType.h"
#include "engine/anim/AnimationClip.h"
#include "engine/base/Log.h"
#include "engine/json/Json.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "platform/AnalyticInit.h"
#include "player/ItemDataModel.h"
#include "player/LocalizedLang.h"
#include "player/UserDataModel.h"
#include "restaurant/CookBookManager.h"
#include "restaurant/CookBookModel.h"
#include "restaurant/ICookBookVO.h"
#include "story/VxStoryManager.h"
#include "tasks/taskline/TownTaskModel.h"
#include "ui/AudioManager.h"

namespace tw = engine::tween;

namespace {

// Returns early when the lock is already released, so a second call changes and logs nothing.
void CookBookCompleteRelease(const char* why) {
  CookBookManager& manager = CookBookManager::Instance();
  if (!manager.MakeCookbookOngoing) return;
  engine::Debug::Log(std::string("CookBookCompleteViewLogic: the completion lock is released (") + why + ")");
  manager.MakeCookbookOngoing = false;
}

}  // namespace

// Ties the step to this screen as its owner and files it under key; each step of the chain uses a
// key of its own.
void CookBookCompleteViewLogic::After(float seconds, const char* key, std::function<void()> step) {
  Schedule(Orv::ScheduleAction::Owned(this, key, [step = std::move(step)](float) { step(); }), seconds, 1, -1);
}

// A missing animation or clip counts as 0 seconds, so the step that waits for it still runs and
// the chain does not stop there.
float CookBookCompleteViewLogic::ClipLength(engine::Animation* anim, const std::string& clip) const {
  engine::AnimationClip* c = anim ? anim->GetClip(clip) : nullptr;
  return c ? c->length : 0;
}

void CookBookCompleteViewLogic::OnEnter() {
  Data = GetViewData<CookBookCompleteViewData>();
  if (!Data) Data = std::make_shared<CookBookCompleteViewData>();
  InitView();
  // InitView closes the screen when the recipe is unknown, and the claim button then gets no
  // listener.
  if (IsClosed()) return;
  if (engine::Button* b = ClaimBtn.Get()) b->onClick.AddListener(engine::Bind(this, &CookBookCompleteViewLogic::OnClimClick));
}

void CookBookCompleteViewLogic::InitView() {
  CookBookModel* model = ObjectManager::GetInstance().cookBookModel.get();
  // The id is looked up twice: first among the model's records, then in the recipe table. If
  // either lookup fails, the screen closes, and OnExit releases the lock because no story was
  // started.
  const CookBookVO* record = model && Data ? model->GetCookBookVOById(Data->cookBookVO.CookBookId) : nullptr;
  m_CookbookConfig = record ? CookBookModel::GetICookBookVOById(record->CookBookId) : nullptr;
  if (!m_CookbookConfig) {
    engine::Debug::LogWarning("CookBookCompleteViewLogic: no recipe row for recipe " +
                              std::to_string(Data ? Data->cookBookVO.CookBookId : 0) + "; the screen closes");
    CloseView();
    return;
  }
  // InitData reads m_CookbookConfig unchecked, so it must come after the test above.
  InitData();
  PlayEnterAnimation();
}

void CookBookCompleteViewLogic::InitData() {
  ItemDataModel* items = ObjectManager::GetInstance().itemDataModel.get();
  const auto& foods = m_CookbookConfig->FoodList();
  engine::Image* slots[] = {material_1.Get(), material_2.Get(), material_3.Get()};
  for (size_t i = 0; i < 3; ++i) {
    engine::Image* slot = slots[i];
    if (!slot) continue;
    // For a recipe with two foods, i = 2 is past the end, row stays null and the third slot is
    // hidden. An unknown item or an icon that fails to load hides its slot in the same way; foods
    // after the third are not shown.
    const IItemVO* row = i < foods.size() && items ? items->GetIItemVOById(foods[i].id) : nullptr;
    engine::Sprite* s = row ? Load<engine::Sprite>(row->icon) : nullptr;
    slot->gameObject().SetActive(s != nullptr);
    if (s) {
      slot->sprite = *s;
      slot->SetNativeSize();
    }
  }
  if (engine::Text* name = NameText.Get()) name->text = LocalizedLang::GetUIValueByKey(m_CookbookConfig->EnName);
  if (engine::Image* icon = cookbookIcon.Get())
    if (engine::Sprite* s = Load<engine::Sprite>(m_CookbookConfig->PicName)) {
      icon->sprite = *s;
      icon->SetNativeSize();
    }
}

void CookBookCompleteViewLogic::PlayEnterAnimation() {
  // The flag is needed besides the disabled button, because the back key reaches OnClimClick
  // without the button.
  mIsPlayAni = true;
  if (engine::Button* b = ClaimBtn.Get()) b->set_interactable(false);
  if (engine::Animation* a = MaterialAnim.Get()) {
    a->gameObject().SetActive(true);
    a->Play(MaterialMove);
  }
  Orv::AudioManager::Instance().PlayEffect("sound_main_shicaihecheng");
  engine::Animation* view = UIViewAnim.Get();
  if (view) view->Play(ViewBegin);
  // The wait lasts as long as the opening clip. The recipe is made here, before a claim is
  // possible, so it does not depend on the player pressing the button.
  After(ClipLength(view, ViewBegin), "CookBookCompleteViewLogic.Made", [this] {
    if (!mIsExit)
      if (engine::Animation* bravo = BravoAnim.Get()) bravo->Play(BravoIdle);
    mIsPlayAni = false;
    if (engine::Button* b = ClaimBtn.Get()) b->set_interactable(true);
    if (m_CookbookConfig) CookBookManager::Instance().MakeCookBookById(m_CookbookConfig->ID);
    // Sent after the recipe is made, so the report follows the change it describes.
    AnalyticCompose();
  });
}

void CookBookCompleteViewLogic::OnClimClick() {
  if (mIsPlayAni || mIsExit) return;
  if (engine::Button* b = ClaimBtn.Get()) b->set_interactable(false);
  PlayExitAnimation();
}

// Back acts as the claim and does not close the screen itself. It returns true even when the claim
// is refused, for example during the opening clip.
bool CookBookCompleteViewLogic::OnBackPressed() {
  OnClimClick();
  return true;
}

void CookBookCompleteViewLogic::PlayExitAnimation() {
  mIsPlayAni = true;
  // Stays true until the flight is over, so a second claim is refused even after mIsPlayAni is
  // cleared at the end of the closing clip.
  mIsExit = true;
  engine::Animation* view = UIViewAnim.Get();
  if (view) {
    view->Stop();
    view->Play(ViewOver);
  }
  if (engine::Animation* bravo = BravoAnim.Get()) {
    bravo->Stop();
    bravo->Play(BravoOver);
  }
  if (engine::Button* b = ClaimBtn.Get()) {
    engine::CanvasGroup& group = engine::CanvasGroup::GetOrAdd(b->gameObject());
    // The fade ends 0.3 seconds later, when the button may be gone, so the callback holds a handle
    // and checks it.
    engine::Handle<engine::Button> button(b);
    tw::DOFade(group, 0, kClaimFade).SetEase(tw::Ease::InSine).OnComplete([button] {
      if (engine::Button* claim = button.Get()) {
        claim->gameObject().SetActive(false);
        claim->set_interactable(true);
      }
    });
  }
  // Waits for the view's closing clip, not for the button's fade. The event carries this screen,
  // so that a receiver can call PlayFlyAnimation on it.
  After(ClipLength(view, ViewOver), "CookBookCompleteViewLogic.Claimed", [this] {
    mIsPlayAni = false;
    Orv::EventManager::Instance().DispatchEvent(UserEventType::COOK_BOOK_COMPLETE_COLLECTION, engine::EventData(this));
  });
}

void CookBookCompleteViewLogic::PlayFlyAnimation(const engine::EventData::List& datas, engine::Action complete) {
  engine::Image* icon = cookbookIcon.Get();
  // With no icon there is nothing to fly, so the screen closes without a story and OnExit releases
  // the lock.
  if (!icon) {
    CloseView();
    return;
  }
  mIsPlayAni = true;
  if (datas.size() > 1)
    if (engine::Object* hide = datas[1].AsObject()) {
      // The object to hide may come as a game object or as a component on one; both forms are
      // accepted.
      if (auto* go = dynamic_cast<engine::GameObject*>(hide)) go->SetActive(false);
      if (auto* c = dynamic_cast<engine::Component*>(hide)) c->gameObject().SetActive(false);
    }
  Orv::AudioManager::Instance().PlayEffect("sound_main_xingxinghuafei_1");
  // The default target is the icon's own place, so without a usable component in datas it just
  // shrinks where it is.
  engine::Vector3 target = icon->transform().localPosition();
  if (!datas.empty())
    if (auto* c = dynamic_cast<engine::Component*>(datas[0].AsObject())) {
      engine::Transform* parent = icon->transform().parent();
      const engine::Vector3 world = c->transform().position();
      // DOLocalMove works in the parent's space, so the world position is converted first; without
      // a parent, local and world positions are the same.
      target = parent ? parent->InverseTransformPoint(world) : world;
    }
  engine::Transform& t = icon->transform();
  tw::Sequence& s = tw::NewSequence();
  s.Append(tw::DOLocalMove(t, target, kFlight).SetEase(tw::Ease::InOutCirc));
  // Joined to the move, so both run side by side for 1 second and the icon lands at half its size.
  s.Join(tw::DOScale(t, 0.5f, kFlight).SetEase(tw::Ease::InOutCirc));
  s.OnComplete(engine::Action::Owned(this, "CookBookCompleteViewLogic.Flown", [this, complete] {
    Orv::AudioManager::Instance().PlayEffect("sound_main_xingxinghuafei_2");
    // The icon is destroyed before the update event and the caller's callback, so it is no longer
    // on the screen when they redraw theirs.
    if (engine::Image* i = cookbookIcon.Get()) engine::Destroy(&i->gameObject());
    Orv::EventManager::Instance().DispatchEvent(UserEventType::COOK_BOOK_UPDATE, engine::EventData(false));
    if (complete) complete();
    After(kAfterFlight, "CookBookCompleteViewLogic.Story", [this] {
      mIsPlayAni = false;
      mIsExit = false;
      const int32_t story = ClosingStoryId();
      VxStoryManager& stories = VxStoryManager::Instance();
      // If another story is playing, storyStarted stays false, and the CloseView below leads
      // OnExit to release the lock.
      if (stories.IsBusy()) {
        engine::Debug::LogWarning("CookBookCompleteViewLogic: closing story " + std::to_string(story) +
                                  " cannot start while another story plays");
      } else {
        // Set before the story starts and before CloseView, since OnExit reads it to decide
        // whether the lock is left to the story.
        storyStarted = true;
        // The screen closes while the story goes on, so the callback is not owned by the screen
        // and captures nothing from it.
        stories.StartStoryById(story, engine::Action::Forever([] {
                                        engine::Debug::Log("菜谱制作完成的拍手剧情播放完成:");
                                        CookBookCompleteRelease("its closing story ended");
                                      }, "CookBookCompleteViewLogic.StoryEnd"),
                               -1, StorySource::TASK);
      }
      CloseView();
    });
  }));
}

// The menu check comes first: without a menu card the answer is 39, even if the latest recipe is
// 8. With one, a latest recipe of 8 gives 390, 10 gives 434 and 3 gives 40.
int32_t CookBookCompleteViewLogic::ClosingStoryId() {
  CookBookModel* model = ObjectManager::GetInstance().cookBookModel.get();
  if (!model) return 39;
  const auto menu = model->GetMenuCard();
  if (!menu || menu->empty()) return 39;
  const int32_t latest = model->LatestCookBookVo().CookBookId;
  if (latest == 8) return 390;
  if (latest == 10) return 434;
  return 40;
}

void CookBookCompleteViewLogic::CloseCountCallBack() {
  Orv::EventManager::Instance().DispatchEvent(UserEventType::MAIN_POP_CLOSE_SHOW);
}

void CookBookCompleteViewLogic::OnExit() {
  if (engine::Button* b = ClaimBtn.Get()) b->onClick.RemoveListener(engine::Bind(this, &CookBookCompleteViewLogic::OnClimClick));
  // Unless the closing story took over the lock, nothing else would ever release it.
  if (!storyStarted) CookBookCompleteRelease("the screen closed without its closing story");
  Orv::BaseViewLogic::OnExit();
}

// Collects the level, tasks, recipe and day counts for one analytics event. A missing model or
// recipe is reported as 0, so the event is still sent.
void CookBookCompleteViewLogic::AnalyticCompose() {
  engine::json::Value params = engine::json::Value::object();
  params["g_level_id"] = CookBookManager::MainStage();
  params["g_task_id_list"] = CookBookManager::ReceivedTaskIdsJson();
  params["g_recipe_id"] = m_CookbookConfig ? m_CookbookConfig->ID : 0;
  UserDataModel* user = ObjectManager::GetInstance().userDataModel.get();
  params["g_recipe_playerday"] = user ? user->userDataVo.LaunchDayCount : int64_t{0};
  TownTaskModel* tasks = ObjectManager::GetInstance().townTaskModel.get();
  params["g_recipe_gameday"] = tasks ? tasks->GetTaskDay() : 0;
  AnalyticInit::OnEvent("g_recipe_compose", engine::json::Dump(params));
}
