/*
 * Builds one reward cell under a given parent and fills it from up to two independent pieces of
 * data. CreateAwardItem copies the layout, sets the big-image choice and calls InitView, which
 * hands the item data and the special data to their own fill steps; a step without data hides its
 * node. Pictures are loaded through the view passed in, so the same view serves the layout and its
 * sprites. The small setters change looks after the fill and skip a node that is not bound.
 */
#include "seasonevents/ProsperityAwardItemLogic.h"

#include <algorithm>

#include "core/IItemVO.h"
#include "core/StaticDataManager.h"
#include "core/StoryDataManager.h"
#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "player/LocalizedLang.h"
#include "restaurant/INpcItem.h"
#include "characters/ICharacterItem.h"
#include "town/ITownCosplayItem.h"
#include "ui/BaseViewLogic.h"

namespace {

// Applied to the frame only for a character reward; a skin reward leaves the frame's scale
// untouched.
constexpr float kAwardNpcFrameScale = 0.8f;

// Loads the sprite through the view and sets it at its native size; "SetSprite..." and nothing set when
// the picture or the image is missing.
bool AwardSetSprite(Orv::BaseViewLogic* view, engine::Image* image, const std::string& name) {
  // An empty name is not passed to the loader; it goes straight to the error branch, and the image
  // keeps its earlier sprite.
  const engine::Sprite* sprite = view && !name.empty() ? view->Load<engine::Sprite>(name) : nullptr;
  if (!sprite || !image) {
    engine::Debug::LogError("SetSprite..." + name);
    return false;
  }
  image->sprite = *sprite;
  // The sprite has to be assigned first, since the native size is taken from the picture the image
  // holds at that moment.
  image->SetNativeSize();
  return true;
}

}  // namespace

ProsperityAwardItemLogic* ProsperityAwardItemLogic::CreateAwardItem(const std::optional<ItemVO>& vo,
                                                                    const std::optional<AMoreRewardData>& specialData,
                                                                    engine::Transform* parent,
                                                                    Orv::BaseViewLogic* parentViewLogic,
                                                                    bool cosplayUseBigImage) {
  if (!parentViewLogic) return nullptr;
  const engine::GameObject* tpl = parentViewLogic->Load<engine::GameObject>("ProsperityAwardItem");
  if (!tpl) return nullptr;
  engine::GameObject& go = engine::Instantiate(*tpl, parent, false);
  // The pose saved in the layout is overridden, so the cell sits at its parent's origin, unrotated
  // and at scale one.
  go.transform().set_localPosition({0, 0, 0});
  go.transform().set_localEulerAngles({0, 0, 0});
  go.transform().set_localScale(engine::Vector3::one());
  auto* cell = go.GetComponent<ProsperityAwardItemLogic>();
  // The copy already hangs under the parent here, so it is destroyed before giving up; otherwise
  // an empty cell would stay visible in the track.
  if (!cell) {
    engine::Debug::LogError("ProsperityAwardItem: the layout has no ProsperityAwardItemLogic");
    engine::Destroy(&go);
    return nullptr;
  }
  // Has to come before InitView, because the special part reads the flag both to choose the
  // picture and to decide whether to shrink it.
  if (cosplayUseBigImage) cell->cosplayUseBigImage = true;
  cell->InitView(vo, specialData, parentViewLogic);
  return cell;
}

std::string ProsperityAwardItemLogic::ItemSpriteName(int itemId) {
  switch (itemId) {
    case 1001: return "common_gold_small_new";
    case 1004: return "uimain_diamonds";
    case 2001: return "ui_signin_lightning";
    case 2002: return "ui_signin_bulb";
    case 2003: return "ui_signin_firecracker";
    default: break;
  }
  // An id without a row gives an empty name, which AwardSetSprite then reports as an error instead
  // of drawing.
  const IItemVO* row = StaticDataManager::GetInstance().GetIItemVOByItemId(itemId);
  return row ? row->icon : std::string();
}

void ProsperityAwardItemLogic::InitView(const std::optional<ItemVO>& data, const std::optional<AMoreRewardData>& specialData,
                                        Orv::BaseViewLogic* parent) {
  InitItemPart(data, parent);
  InitSpecialPart(specialData, parent);
}

void ProsperityAwardItemLogic::InitItemPart(const std::optional<ItemVO>& data, Orv::BaseViewLogic* parent) {
  engine::GameObject* node = ItemRewardNode.Get();
  if (!data) {
    if (node) node->SetActive(false);
    ItemVo.reset();
    return;
  }
  if (node) node->SetActive(true);
  ItemVo = data;
  spriteName = ItemSpriteName(data->id);
  if (engine::Text* t = ItemText.Get()) t->text = "x" + std::to_string(data->num);
  AwardSetSprite(parent, ItemIcon.Get(), spriteName);
}

void ProsperityAwardItemLogic::InitSpecialPart(const std::optional<AMoreRewardData>& specialData, Orv::BaseViewLogic* parent) {
  engine::GameObject* node = SpecialRewardNode.Get();
  if (!specialData) {
    if (node) node->SetActive(false);
    SpecialData.reset();
    return;
  }
  if (node) node->SetActive(true);
  SpecialData = specialData;
  StoryDataManager& story = StoryDataManager::GetInstance();
  // Each string stays empty when its lookup fails. Below, an empty picture leaves the icon as it
  // is, an empty face hides the portrait and an empty name blanks the text.
  std::string picture;
  std::string face;
  std::string name;
  if (specialData->reward_Type == EMoreRewardType::NPC) {
    if (engine::GameObject* frame = CellNode.Get())
      frame->transform().set_localScale({kAwardNpcFrameScale, kAwardNpcFrameScale, kAwardNpcFrameScale});
    if (const INpcItem* npc = story.NpcMap.GetItem(specialData->reward_id)) {
      // One portrait name yields two sprites: "abc" gives "abc_bg" for the icon and "abc" for the
      // face laid over it. The name needs a second lookup by CharacterID, so it can be missing
      // while both pictures still show.
      picture = npc->PicPortrait + "_bg";
      face = npc->PicPortrait;
      if (const ICharacterItem* who = story.GetCharacterById(npc->CharacterID))
        name = LocalizedLang::GetStoryValueByKey(who->gameName);
    }
  } else if (specialData->reward_Type == EMoreRewardType::CosPlay) {
    // For a skin the two numbers are a key, not an amount: reward_id is the slot and reward_num
    // the skin within it.
    const int slot = specialData->reward_id;
    const int skin = specialData->reward_num;
    picture = (cosplayUseBigImage ? story.GetBigCosplayNameByCosplayId(slot, skin)
                                  : story.GetCosplayFileNameBySlotIdAndCosplayId(slot, skin))
                  .value_or("");
    const ITownCosplayItem* row = story.GetCosplayItemByCoplayId(slot, skin);
    name = row ? LocalizedLang::GetUIValueByKey(row->des) : std::string();
  }
  if (engine::Text* t = SpecialText.Get()) t->text = name;
  if (engine::Image* portrait = SpecialPortrait.Get()) {
    // A skin reward has no face, so its portrait is hidden without an error; the error is logged
    // only when a named face fails to load.
    const engine::Sprite* sprite = face.empty() ? nullptr : parent ? parent->Load<engine::Sprite>(face) : nullptr;
    if (sprite) portrait->sprite = *sprite;
    else if (!face.empty()) engine::Debug::LogError("SetSprite..." + face);
    portrait->gameObject().SetActive(sprite != nullptr);
  }
  engine::Image* icon = SpecialIcon.Get();
  // The empty test comes first so that a failed lookup does not also log a sprite error. Only the
  // big-image flag skips the shrinking, so a character's backdrop is limited as well.
  if (picture.empty() || !AwardSetSprite(parent, icon, picture) || cosplayUseBigImage || !icon) return;
  auto* rect = dynamic_cast<engine::RectTransform*>(&icon->transform());
  if (!rect) return;
  const engine::Vector2 size = rect->sizeDelta();
  const float side = std::max(size.x, size.y);
  // Both sides get the same factor, which keeps the proportions: 254 by 100 has a larger side of
  // 254 and becomes 127 by 50. A picture of 127 or less keeps its size.
  if (side > kSpecialMaxSide) rect->set_sizeDelta({size.x * kSpecialMaxSide / side, size.y * kSpecialMaxSide / side});
}

// InitSpecialPart changes the text but not these two active states, so the choice made here
// survives a refill.
void ProsperityAwardItemLogic::SetSpecialBgAndNameShow(bool value) {
  if (engine::Image* bg = SpecialIconBg.Get()) bg->gameObject().SetActive(value);
  if (engine::Text* t = SpecialText.Get()) t->gameObject().SetActive(value);
}

// Works on the transform's scale, apart from the size limit above, so the two multiply: a side cut
// to 127 at scale 0.5 draws at 63.5.
void ProsperityAwardItemLogic::SetSpecialIconScale(engine::Vector3 vec) {
  if (engine::Image* icon = SpecialIcon.Get()) icon->transform().set_localScale(vec);
}

void ProsperityAwardItemLogic::SetProsNumsNodeShow(bool value) {
  if (engine::GameObject* g = ProsNumsNode.Get()) g->SetActive(value);
}

void ProsperityAwardItemLogic::SetSpecialBgLightShow(bool value) {
  if (engine::GameObject* g = SpecialBgLight.Get()) g->SetActive(value);
}
