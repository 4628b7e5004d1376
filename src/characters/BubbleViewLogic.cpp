#include "characters/BubbleViewLogic.h"

#include <algorithm>

#include "characters/BubbleEmojiItemLogic.h"
#include "characters/BubbleItemLogic.h"
#include "core/GameConst.h"
#include "engine/base/Log.h"
#include "engine/scene/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "restaurant/BubbleHireItemLogic.h"
#include "sceneevents/SceneEventBubbleLogic.h"
#include "skins/BubbleDressupItemLogic.h"
#include "ui/ViewManager.h"

void BubbleViewLogic::OnEnter() {
  engine::Handle<engine::GameObject>* holders[] = {&poolGo, &EmojiParent, &TextParent, &HireParent, &DressupParent};
  for (size_t i = 0; i < std::size(holders); ++i) {
    engine::Handle<engine::GameObject>& holder = *holders[i];
    if (!holder.Get()) holder = &engine::GameObject::Create(kHolders[i], &gameObject().transform());
    holder->transform().SetSiblingIndex(static_cast<int>(i));
  }
  poolGo->SetActive(false);
}

void BubbleViewLogic::Update() {
  const bool hide = GameConst::GAME_SCENE == GameSceneType::ChallengeScene;
  if (hide == hiddenUnderTheChallengeMap_) return;
  hiddenUnderTheChallengeMap_ = hide;
  engine::CanvasGroup& group = engine::CanvasGroup::GetOrAdd(gameObject());
  group.alpha = hide ? 0.0f : 1.0f;
  group.blocksRaycasts = !hide;
}

void BubbleViewLogic::OnExit() {
  for (engine::Handle<engine::GameObject>* holder : {&poolGo, &EmojiParent, &TextParent})
    if (engine::GameObject* go = holder->Get()) engine::Destroy(go);
  BubbleItemPool.clear();
  EmojiImagePool.clear();
  BubbleAIItemPool.clear();
  SceneBubblePool.clear();
  BubbleDressupPool.clear();
}

template <class T>
T* BubbleViewLogic::Take(std::vector<engine::Handle<T>>& pool, engine::GameObject* holder,
                         std::shared_ptr<Orv::ViewData> data) {
  if (!holder) return nullptr;
  // A bubble destroyed behind the pool's back (its holder closed) is skipped, not handed out.
  while (!pool.empty()) {
    T* bubble = pool.back().Get();
    pool.pop_back();
    if (!bubble) continue;
    engine::Transform& t = bubble->transform();
    t.set_localPosition({0, 0, 0});
    t.set_localRotation(engine::Quaternion::identity());
    t.set_localScale({1, 1, 1});
    t.SetParent(&holder->transform(), false);
    bubble->gameObject().SetActive(true);
    return bubble;
  }
  engine::GameObject* made = Orv::ViewManager::Instance().ShowItem<T>(std::move(data), holder, this);
  T* bubble = made ? made->GetComponent<T>() : nullptr;
  if (!bubble) engine::Debug::LogError("BubbleViewLogic: no bubble from the layout of " + std::string(T::GetPrefabPath()->filePath));
  return bubble;
}

template <class T>
void BubbleViewLogic::Park(std::vector<engine::Handle<T>>& pool, T* bubble) {
  if (!bubble) return;
  const engine::Handle<T> handle(bubble);
  if (std::find(pool.begin(), pool.end(), handle) != pool.end()) return;
  bubble->gameObject().SetActive(false);
  if (engine::GameObject* pool_ = poolGo.Get()) bubble->transform().SetParent(&pool_->transform(), true);
  bubble->transform().set_localScale({0, 0, 1});
  pool.push_back(handle);
}

BubbleItemLogic* BubbleViewLogic::CreateBubble() { return Take(BubbleItemPool, TextParent.Get(), nullptr); }
BubbleAIItemLogic* BubbleViewLogic::CreateAIBubble() { return Take(BubbleAIItemPool, TextParent.Get(), nullptr); }
BubbleEmojiItemLogic* BubbleViewLogic::CreateEmojiBubble() { return Take(EmojiImagePool, EmojiParent.Get(), nullptr); }
SceneEventBubbleLogic* BubbleViewLogic::CreateSceneBubble() { return Take(SceneBubblePool, EmojiParent.Get(), nullptr); }
BubbleHireItemLogic* BubbleViewLogic::CreateHireBubble() { return Take(BubbleHirePool, HireParent.Get(), nullptr); }

BubbleDressupItemLogic* BubbleViewLogic::CreateDressupBubble(const BubbleDressupItemData& data) {
  const bool reused = !BubbleDressupPool.empty();
  BubbleDressupItemLogic* bubble =
      Take(BubbleDressupPool, DressupParent.Get(), std::make_shared<BubbleDressupItemData>(data));
  if (bubble && reused) bubble->SetData(data);
  return bubble;
}

void BubbleViewLogic::CollectBubble(BubbleItemLogic* bubble) { Park(BubbleItemPool, bubble); }
void BubbleViewLogic::CollectAIBubble(BubbleAIItemLogic* bubble) { Park(BubbleAIItemPool, bubble); }

void BubbleViewLogic::CollectEmojiBubble(BubbleEmojiItemLogic* bubble) {
  if (!bubble) return;
  bubble->BubbleReset();
  Park(EmojiImagePool, bubble);
}

void BubbleViewLogic::CollectSceneBubble(SceneEventBubbleLogic* bubble) { Park(SceneBubblePool, bubble); }

void BubbleViewLogic::CollectHireBubble(BubbleHireItemLogic* bubble, bool isAni) {
  if (!bubble) return;
  if (!isAni) {
    Park(BubbleHirePool, bubble);
    return;
  }
  const engine::Handle<BubbleHireItemLogic> handle(bubble);
  bubble->ExitAnimation(engine::Action::Owned(this, "BubbleViewLogic.ParkHire", [this, handle] {
    Park(BubbleHirePool, handle.Get());
  }));
}

void BubbleViewLogic::CollectDressupBubble(BubbleDressupItemLogic* bubble) { Park(BubbleDressupPool, bubble); }
