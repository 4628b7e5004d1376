/*
 * Each handler deactivates the object before it calls the story manager; the story check also
 * hands over an action, owned by that object, to reactivate it.
 */
#include "debug/overlays/TestStoryBtn.h"

#include "engine/scene/GameObject.h"
#include "story/VxStoryManager.h"
#include "ui/AudioManager.h"

void TestStoryBtn::OnClickTestBtn() {
  gameObject().SetActive(false);
  Orv::AudioManager::Instance().PlayMusic(kMusic, true, true);
  VxStoryManager::Instance().TestStory(
      engine::Action::Owned(&gameObject(), "TestStoryBtn.Shown", [this] { gameObject().SetActive(true); }));
}

void TestStoryBtn::OnClickTestChaAI() {
  gameObject().SetActive(false);
  VxStoryManager::Instance().TestChaAI();
}
