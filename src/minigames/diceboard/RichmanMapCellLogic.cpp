/*
 * Draws one board cell from its map row, its reward row and the state of the board, and announces
 * where the token stands. A draw settles whether the cell is off the path, a normal path cell or a
 * gift bag cell and keeps that in mMapType, which UpdatePlayerGrid checks before it announces
 * anything. Draws and steps share one event for the position, and a redraw after the gold road
 * purchase can add a coin burst.
 */
#include "minigames/diceboard/RichmanMapCellLogic.h"

#include "core/EventManager.h"
#include "core/ObjectManager.h"
#include "core/UserEventType.h"
#include "engine/scene/GameObject.h"
#include "minigames/diceboard/RichManGiftModel.h"
#include "minigames/diceboard/RichmanModel.h"
#include "shop/OfferViewSupport.h"

namespace {

constexpr float kRichmanBagScale = 0.38f;
constexpr float kRichmanBagLift = 27;

void RichmanCellShow(const engine::Handle<engine::Image>& h, bool on) {
  if (engine::Image* img = h.Get()) img->gameObject().SetActive(on);
}

// Two of item 5 and one of item 7 become "5|2,7|1"; an empty list gives an empty text.
std::string RichmanRewardText(const std::vector<ItemVO>& list) {
  std::string out;
  for (const ItemVO& i : list) out += (out.empty() ? "" : ",") + std::to_string(i.id) + "|" + std::to_string(i.num);
  return out;
}

}  // namespace

// Kinds 1 and 8 get no icon here; the bag of kind 8 is drawn by InitRichmanMapData itself.
RichmanMapCellLogic::KindLook RichmanMapCellLogic::LookOfKind(int32_t kind) {
  switch (kind) {
    case 2: return {"ui_richman_icon_gold", 3, 1.2f};
    case 3: return {"ui_richman_icon_goldheap", 3, 1.2f};
    case 4: return {"ui_richman_icon_gem", 3, 1.2f};
    case 5: return {"ui_richman_box_wood", 0, 1};
    case 6: return {"ui_richman_box_silver", 0, 1};
    case 7: return {"ui_richman_box_gold", 0, 1};
    default: return {};
  }
}

void RichmanMapCellLogic::OnEnter() {
  Data = GetViewData<RichmanMapCellData>();
  if (!Data) Data = std::make_shared<RichmanMapCellData>();
}

void RichmanMapCellLogic::OnDestroy() {
  Clear();
  Orv::BaseViewLogic::OnDestroy();
}

void RichmanMapCellLogic::SetSprite(const engine::Handle<engine::Image>& h, const std::string& sprite) {
  engine::Image* img = h.Get();
  if (!img) return;
  if (const engine::Sprite* s = Load<engine::Sprite>(sprite)) img->sprite = *s;
  img->SetNativeSize();
}

void RichmanMapCellLogic::InitRichmanMapData(std::shared_ptr<RichmanMapCellData> cellData, bool isUpdatePlayerPos,
                                             bool isDoubleAnim) {
  if (!cellData) return;
  Data = std::move(cellData);
  ObjectManager& models = ObjectManager::GetInstance();
  Data->isDouble = models.richManGiftModel && models.richManGiftModel->HasGoldRoad();
  const RichmanMapVO& map = Data->tileMapVo;
  RichmanCellShow(ImgMap, map.mapType == 1);
  RichmanCellShow(ImgDecorate, map.mapType == 2 || map.mapType == 3);
  mMapType = 0;
  if (map.mapType == 2 || map.mapType == 3) {
    if (engine::Image* deco = ImgDecorate.Get()) {
      engine::Transform& t = deco->transform();
      // A prefab hung here by an earlier draw would otherwise stay under the new decoration.
      for (size_t i = t.childCount(); i-- > 0;) engine::Destroy(&t.GetChild(i)->gameObject());
      // Type 2 draws a sprite on this image; type 3 turns the image off and shows a prefab as its
      // child instead.
      deco->set_enabled(map.mapType == 2);
      t.set_localScale({map.flip == -1 ? -1.0f : 1.0f, 1, 1});
      t.set_localPosition({static_cast<float>(map.posX), static_cast<float>(map.posY), 0});
      if (map.mapType == 2) {
        SetSprite(ImgDecorate, map.img);
      } else if (const engine::GameObject* tpl = Load<engine::GameObject>(map.img)) {
        engine::GameObject& obj = engine::Instantiate(*tpl, &t, false);
        obj.transform().set_localPosition({0, 0, 0});
        obj.transform().set_localScale({1, 1, 1});
      }
    }
  }
  if (map.mapType != 1) {
    RichmanCellShow(ImgIcon, false);
    RichmanCellShow(ImgMapOver, false);
    return;
  }
  RichmanModel& board = *models.richmanModel;
  const int32_t shown = board.GetGirdIdx(true);
  const int32_t id = Data->rewardVo ? Data->rewardVo->Id : map.idx;
  // Ids count from 1, the token's index from 0. For id 10, a token at index 8 gives state3, and
  // one at 9 or beyond gives state1.
  SetSprite(ImgMap, shown < id - 1 ? "ui_richman_state3" : "ui_richman_state1");
  mMapType = 1;
  const bool taken = board.CheckRecordListByIdx(id - 1);
  gameObject().set_name(id == 3 && Data->isGuide ? std::string(kGuideCellName) : std::to_string(id));
  RichmanCellShow(ImgIcon, false);
  RichmanCellShow(ImgMapOver, false);
  // Without a reward row the cell stays a bare tile, and this draw does not announce the token's
  // place.
  if (!Data->rewardVo) return;
  const RichmanRewardVO& row = *Data->rewardVo;
  const int32_t kind = Data->isDouble ? row.GoldType : row.RewardType;
  // The burst marks cells that gain an icon through the gold road: reward type 1 with gold type 2
  // bursts, while type 2 turning into 3 just changes its icon.
  const bool burst = Data->isDouble && isDoubleAnim && row.GoldType > 1 && row.RewardType == 1;
  const bool tokenHere = shown == id - 1;
  // A kind 8 cell swaps its tile for the over image with a bag above it. If the token stands here
  // at the time of the draw, neither is shown.
  if (kind == 8) {
    RichmanCellShow(ImgMap, false);
    mMapType = 2;
    if (!tokenHere) {
      RichmanCellShow(ImgMapOver, true);
      SetSprite(ImgMapOver, "ui_richman_over1");
      RichmanCellShow(ImgDecorate, true);
      if (engine::Image* bag = ImgDecorate.Get()) {
        // A type 3 decoration drawn here earlier would have left the image off.
        bag->set_enabled(true);
        SetSprite(ImgDecorate, "Ice_GiftBag_hight");
        bag->transform().set_localScale({kRichmanBagScale, kRichmanBagScale, 1});
        engine::Vector3 at = ImgMapOver.Get() ? ImgMapOver.Get()->transform().localPosition() : engine::Vector3{};
        at.y += kRichmanBagLift;
        bag->transform().set_localPosition(at);
      }
    }
  }
  const KindLook look = LookOfKind(kind);
  if (look.sprite && !taken) {
    RichmanCellShow(ImgIcon, true);
    if (engine::Image* icon = ImgIcon.Get()) {
      icon->transform().set_localPosition({0, look.lift, 0});
      icon->transform().set_localScale({look.scale, look.scale, 1});
    }
    SetSprite(ImgIcon, look.sprite);
  }
  // Must follow the icon set-up, because the burst hides the icon and shows it again at the end.
  if (burst && !taken) PlayCoinBurst();
  if (isUpdatePlayerPos && tokenHere) RaisePlayerPos(false, false, {});
}

void RichmanMapCellLogic::PlayCoinBurst() {
  engine::Animation* a = DoubleAnim.Get();
  if (!a) return;
  RichmanCellShow(ImgIcon, false);
  a->gameObject().SetActive(true);
  a->transform().set_localScale({1.2f, 1.2f, 1});
  const engine::AnimationClip* clip = a->GetClip(kCoinBurstClip);
  if (clip) a->Play(kCoinBurstClip);
  burstPlaying_ = true;
  const engine::Handle<engine::Animation> anim(a);
  // Without the clip the delay is 0, and the same step still puts the animation away and brings
  // the icon back.
  OfferViewSupport::After(*this, clip ? clip->length : 0, "RichmanMapCell.Burst", [this, anim] {
    burstPlaying_ = false;
    if (engine::Animation* done = anim.Get()) done->gameObject().SetActive(false);
    RichmanCellShow(ImgIcon, true);
  });
}

void RichmanMapCellLogic::UpdatePlayerGrid(bool isLast, const std::vector<ItemVO>& rewardList) {
  // Cells off the path keep type 0 and announce nothing.
  if (mMapType <= 0) return;
  RaisePlayerPos(true, isLast, rewardList);
}

void RichmanMapCellLogic::RaisePlayerPos(bool isAnim, bool isLast, const std::vector<ItemVO>& rewardList) {
  engine::Image* anchor = Anchor();
  if (!anchor) return;
  // The list holds, in this order, whether to animate, whether it is the last step, the anchor's
  // transform, this cell and the rewards as text. The text is empty when a draw raises the event.
  Orv::EventManager::Instance().DispatchEvent(
      UserEventType::RICHMAN_PALYER_UPDATE_POS,
      engine::EventData::List{isAnim, isLast, static_cast<const engine::Object*>(&anchor->transform()),
                              static_cast<const engine::Object*>(this), RichmanRewardText(rewardList)});
}
