/*
 * Rolls two sprites in turn through a mask to change the recipe shown. The public entry points
 * build the card list through InitData when needed, put a picture on curNode and may set isRoll;
 * Update then moves the cards until curNode reaches targetY. At that point SetCurNode makes the
 * other card current and parks it below, ready for the next picture. Outside a roll, curNode is
 * therefore the waiting card and not the one on view.
 */
#include "town/handles/SlotMenuCard.h"

#include "core/ObjectManager.h"
#include "core/StaticDataManager.h"
#include "engine/base/Log.h"
#include "engine/base/Time.h"
#include "restaurant/CookBookManager.h"
#include "restaurant/CookBookModel.h"
#include "restaurant/ICookBookVO.h"
#include "town/handles/SlotHandleBase.h"

namespace {
CookBookModel* Recipes() { return ObjectManager::GetInstance().cookBookModel.get(); }
}  // namespace

void SlotMenuCard::Start() {
  if (isDynObj) NormalMenuCard();
}

void SlotMenuCard::Update() {
  if (isRoll && linkNode && linkNode->Count() > 0) RollLoop(engine::Time::deltaTime());
}

// The order matters: the picture goes on the first card, which is current after InitData(true),
// and then SetCurNode makes the other card the waiting one. No roll starts, since a call without a
// click answers false.
void SlotMenuCard::NormalMenuCard() {
  InitData(true);
  SetNormalSprite(false);
  SetCurNode();
}

void SlotMenuCard::CreateMenuCard() {
  InitData(true);
  SetSprite();
  if (CookBookModel* m = Recipes()) m->SaveMenuCard();
}

void SlotMenuCard::UpdateMenuCard() {
  if (srs.empty()) InitData(false);
  SetSprite();
}

void SlotMenuCard::ClickUpdateMenucCard() {
  // During a roll curNode is the card coming into view, so a tap now would swap its picture before
  // the player's eyes.
  if (isRoll) return;
  if (srs.empty()) InitData(false);
  SetNormalSprite(true);
}

void SlotMenuCard::InitData(bool create) {
  _resLoader = std::make_unique<ResLoader>();
  linkNode = std::make_unique<CardList>();
  curNode = nullptr;
  srs.clear();
  engine::GameObject* mask = gameObject().FindDeep(maskName);
  if (!mask) {
    outmask = nullptr;
    engine::Debug::LogError("town_1_out_mask.....null");
    return;
  }
  outmask = &mask->transform();
  srs = mask->GetComponentsInChildren<engine::SpriteRenderer>(true);
  if (isDynObj) upY = 0;
  // With fewer than two renderers curNode stays null and the list stays empty, so the picture
  // setters and Update do nothing.
  if (srs.size() >= 2) {
    for (size_t i = 0; i < srs.size(); ++i) {
      engine::Transform& t = srs[i]->gameObject().transform();
      t.set_localPosition(engine::Vector3(0, i == 0 ? upY : downY, 0));
      linkNode->Add2End(&t, srs[i]);
    }
    srs[1]->gameObject().SetActive(!create);
    curNode = linkNode->FindNode(&srs[create ? 0 : 1]->gameObject().transform());
  }
  // World heights, unlike the local ones above. With the mask at 2.0 a card parks at 1.37, and at
  // speed 0.2 it needs about 3.15 seconds to rise.
  targetY = outmask->position().y;
  downY = targetY - 0.63f;
}

void SlotMenuCard::SetCurNode() {
  if (!curNode) return;
  CardList::Node* next = curNode->nextNode ? curNode->nextNode : curNode->lastNode;
  if (!next) return;
  curNode = next;
  engine::Vector3 p = next->key->position();
  p.y = downY;
  next->key->set_position(p);
}

void SlotMenuCard::SetSprite() {
  if (!curNode) return;
  CookBookModel* m = Recipes();
  if (!m || m->LatestCookBookVo().CookBookId == 0) return;
  GetSpriteByCookId(m->LatestCookBookVo().CookBookId, false);
  isRoll = true;
}

void SlotMenuCard::SetNormalSprite(bool isClick) {
  CookBookModel* m = Recipes();
  const std::string text = m ? m->GetMenuCardSprite() : std::string("1");
  if (text.empty() || !curNode) return;
  int id = 1;
  if (!ParseSlotInt(text, id)) id = 1;
  // Rolls only if a tap really moved on to another recipe; a one-recipe book gets its picture set
  // without a roll.
  isRoll = GetSpriteByCookId(id, isClick);
}

bool SlotMenuCard::GetSpriteByCookId(int id, bool isClick) {
  bool answer = false;
  const std::vector<CookBookVO*>& list = CookBookManager::Instance().displayList;
  std::string picture;
  if (!list.empty()) {
    if (isClick) {
      for (size_t i = 0; i < list.size(); ++i) {
        if (list[i]->CookBookId != id) continue;
        // Wraps round: in a book of 1, 4, 7, a tap on 4 gives 7 and a tap on 7 gives 1. An id not
        // in the book stays as it is, and the answer is false.
        id = list[(i + 1) % list.size()]->CookBookId;
        answer = list.size() > 1;
        break;
      }
    }
    if (const ICookBookVO* row = StaticDataManager::GetInstance().GetICookBookVOByCookBookId(id)) {
      picture = row->PicName + "_caipu";
      if (CookBookModel* m = Recipes()) m->SaveMenuCardSprite(id);
    }
  } else {
    picture = emptyBookPicture;
  }
  if (!picture.empty() && curNode && _resLoader) {
    if (engine::Sprite* sprite = _resLoader->LoadSync<engine::Sprite>(picture)) {
      curNode->value->sprite = *sprite;
      curNode->value->gameObject().SetActive(true);
    }
  }
  return answer;
}

void SlotMenuCard::RollLoop(float dt) {
  if (!linkNode || linkNode->Count() == 0) return;
  linkNode->Foreach([this, dt](CardList::Node* n) {
    engine::Transform* t = n->key;
    t->set_position(t->position() + engine::Vector3::up() * (speed * dt));
    if (n != curNode) return true;
    // Both cards move by the same step, but only the current one decides the end. It may overshoot
    // by up to one frame's step and is left there.
    if (t->position().y >= targetY) {
      SetCurNode();
      isRoll = false;
      return false;
    }
    return true;
  });
}
