#pragma once
// The card on the restaurant's menu board: shows a recipe's picture and, when the recipe changes, rolls
// the new card up into view through the mask "town_1_out_mask" while the old one rolls out, then parks
// the old card below the mask for the next change. Taps cycle through the recipe book.
#include <memory>
#include <vector>

#include "boot/res/ResLoader.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"
#include "engine/scene/GameObject.h"
#include "town/handles/LinkNode.h"

class SlotMenuCard : public engine::Component {
 public:
  static constexpr const char* menuCardSlotName = "1_1_slot_openar_caipu";
  static constexpr const char* slotMenuName = "slot_openar_caipu";
  static constexpr const char* maskName = "town_1_out_mask";
  static constexpr const char* emptyBookPicture = "icon_recipe_bagel_caipu";
  using CardList = LinkNode<engine::Transform*, engine::SpriteRenderer*>;

  void Start() override;
  void Update() override;

  void CreateMenuCard();
  void UpdateMenuCard();
  void NormalMenuCard();
  void ClickUpdateMenucCard();

  void InitData(bool create);
  void SetSprite();
  void SetNormalSprite(bool isClick);
  bool GetSpriteByCookId(int id, bool isClick);
  void SetCurNode();
  void RollLoop(float dt);

  bool isRoll = false;
  float targetY = 0;
  float upY = 0.3f;
  float downY = -0.08f;
  float speed = 0.2f;
  std::vector<engine::SpriteRenderer*> srs;
  std::unique_ptr<CardList> linkNode;
  CardList::Node* curNode = nullptr;
  std::unique_ptr<ResLoader> _resLoader;
  engine::Transform* outmask = nullptr;
  bool isDynObj = false;

  YELVO_FIELDS(SlotMenuCard, engine::Component, isDynObj)
};
