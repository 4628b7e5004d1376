/*
 * Shows one goal and later sends copies of its icon to the letters that carry it. Init fills the
 * cell and sets FlyCallBack, which leads to FlyToLetter; each landing reveals the letter's
 * elements and asks for the DrawingWords state. The cell hides itself as soon as the copies are
 * launched.
 */
#include "level/UICollectItem.h"

#include "core/CustomEvent.h"
#include "core/EventManager.h"
#include "core/IItemVO.h"
#include "core/StateType.h"
#include "core/StaticDataManager.h"
#include "engine/scene/GameObject.h"
#include "engine/text/NumberFormat.h"
#include "engine/tween/Tweens.h"
#include "platform/ABTestManager.h"
#include "player/EItemID.h"
#include "player/ItemVO.h"
#include "wordpuzzle/GameLetterElement.h"
#include "wordpuzzle/GeneralLetter.h"

namespace {
using Ev = CustomEvent::EventTypeVal;
void Raise(Ev tag, const engine::EventData& data = {}) {
  Orv::EventManager::Instance().DispatchEvent(tag, data);
}
}  // namespace

bool UICollectItem::HidesCount(int itemId) {
  return itemId == static_cast<int>(EItemID::ComboExtraWord) || itemId == static_cast<int>(EItemID::ChallengeDishes) ||
         ItemVO::GetItemType(itemId) == EItemType::Cookbook;
}

std::string UICollectItem::StepCountText(int itemId) {
  if (itemId == static_cast<int>(EItemID::ChallengeDishes)) return "";
  const IItemVO* row = StaticDataManager::GetInstance().GetIItemVOByItemId(itemId);
  if (!row || row->type != static_cast<int>(EItemType::ChallengeItem)) return "";
  // The bonus sits in one of two columns. For a row with relatedID 5 and lifetime 3, test group 2
  // sees "+5" and the other groups "+3".
  return "+" + engine::NumberFormat::ToString(ABTestManager::ChallengeABTestTag() == 2 ? row->relatedID : row->lifetime);
}

void UICollectItem::Init(const std::vector<ElementInfoVo>& voList, int count, ResLoader* loader) {
  m_count = count;
  ItemVoList = voList;
  // An empty list leaves the texts, the icon and FlyCallBack as they were. Past this point the
  // first entry stands for the whole goal, since only its icon and type are read.
  if (voList.empty()) return;
  const ElementInfoVo& first = voList.front();
  if (engine::Image* img = ItemSprite.Get())
    if (const engine::Sprite* s = loader ? loader->LoadSync<engine::Sprite>(first.getIconFile()) : nullptr) img->sprite = *s;
  if (engine::Text* t = ItemCount.Get()) {
    t->text = engine::NumberFormat::ToString(count);
    if (HidesCount(first.Type)) t->gameObject().SetActive(false);
  }
  if (engine::Text* step = StepCount.Get()) {
    const std::string bonus = StepCountText(first.Type);
    // Without a bonus the label is left untouched, neither shown nor hidden.
    if (!bonus.empty()) {
      step->text = bonus;
      step->gameObject().SetActive(true);
    }
  }
  // Captures this, so a copy of the callback must not be called after the component is gone.
  FlyCallBack = [this](const std::vector<GeneralLetter*>& letters) { FlyToLetter(letters); };
}

void UICollectItem::FlyToLetter(const std::vector<GeneralLetter*>& letters) {
  const int id = ItemVoList.empty() ? 0 : ItemVoList.front().Type;
  engine::Image* icon = ItemSprite.Get();
  // Copies hang on the cell's parent, because the cell itself is deactivated at the end of this
  // method and would hide its children in mid-flight.
  engine::Transform* parent = transform().parent();
  for (GeneralLetter* letter : letters) {
    // Without an icon no copy flies, and so no landing raises the state change.
    if (!letter || !icon) continue;
    engine::GameObject& copy = engine::Instantiate(icon->gameObject(), parent);
    if (!HidesCount(id))
      if (engine::Text* count = copy.GetComponentInChildren<engine::Text>()) count->gameObject().SetActive(false);
    copy.transform().set_position(transform().position());
    copy.transform().set_localScale(engine::Vector3::one());
    // The flight outlasts this call, so the landing gets handles in place of the raw letter
    // pointer, including one to the letter's Content.
    const engine::Handle<engine::GameObject> copyH(&copy);
    const engine::Handle<engine::GameObject> letterH(&letter->gameObject());
    const engine::Handle<engine::Transform> content = letter->Content;
    // The curve runs from the cell through the world origin to the letter's position at launch; a
    // letter that moves later is not followed.
    engine::tween::DOPath(copy.transform(),
                          {copy.transform().position(), {0, 0, 0}, letter->transform().position()}, kFlyTime,
                          engine::tween::PathType::CatmullRom, engine::tween::PathMode::Full3D, 10)
        .OnComplete(engine::Action::Forever(
            [copyH, letterH, content] {
              // Raised once per copy, so three letters raise both events three times. They come
              // before the handle checks, so a copy or letter that has vanished does not hold up
              // the level.
              Raise(Ev::OnChallengeItemFly2Letter);
              Raise(Ev::SwitchGameState, static_cast<int>(StateType::DrawingWords));
              engine::GameObject* c = copyH.Get();
              if (!c || !letterH.Get()) return;
              c->SetActive(false);
              // The true argument includes inactive objects; the elements to be switched on would
              // otherwise be skipped.
              if (engine::Transform* t = content.Get())
                for (GameLetterElement* e : t->gameObject().GetComponentsInChildren<GameLetterElement>(true))
                  e->gameObject().SetActive(true);
            },
            "UICollectItem.Landed"));
  }
  // A goal none of whose letters was found still lets the level begin: nothing else would move it
  // on to drawing words.
  if (letters.empty()) Raise(Ev::SwitchGameState, static_cast<int>(StateType::DrawingWords));
  gameObject().SetActive(false);
}
