#pragma once
// One cell of a board page: a path cell's plate (passed, current or ahead), its reward icon (normal or
// gold road, hidden once landed on), the destination's plate and gift bag while the token is elsewhere,
// or a decoration (a picture or a stored template, mirrored when asked). It tells the board where the
// token stands (RICHMAN_PALYER_UPDATE_POS) when drawn under the token and on each walk step.
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/ui/Image.h"
#include "minigames/diceboard/RichmanMapCellData.h"
#include "player/ItemVO.h"
#include "ui/BaseViewLogic.h"
#include "ui/PrefabPath.h"

class RichmanMapCellLogic : public Orv::BaseViewLogic {
  YELVO_PREFAB_PATH("Prefab/Richman/RichmanMapCell")

 public:
  static constexpr const char* kGuideCellName = "GuideRichmanGridCell";
  static constexpr const char* kCoinBurstClip = "RichmanMapCell_jinbi_ani";

  // The icon of a display kind, where it sits (raised by `lift`) and its scale; no sprite for plain
  // cells, the destination and unknown kinds.
  struct KindLook {
    const char* sprite = nullptr;
    float lift = 0;
    float scale = 1;
  };
  static KindLook LookOfKind(int32_t kind);

  engine::Handle<engine::Image> ImgMapOver, ImgMap, ImgIcon, ImgDecorate;
  engine::Handle<engine::Animation> DoubleAnim;
  std::shared_ptr<RichmanMapCellData> Data;
  int32_t mMapType = 0;  // 1 path cell, 2 destination, 0 off the path

  void OnEnter() override;
  void OnExit() override {}
  void SetLocalization(int, const engine::EventData&) override {}
  void OnDestroy() override;

  void InitRichmanMapData(std::shared_ptr<RichmanMapCellData> cellData, bool isUpdatePlayerPos, bool isDoubleAnim);
  // A walk step onto this cell; the last one carries the landing reward.
  void UpdatePlayerGrid(bool isLast, const std::vector<ItemVO>& rewardList);
  // The image the token stands on.
  engine::Image* Anchor() const { return mMapType == 2 ? ImgMapOver.Get() : ImgMap.Get(); }
  int32_t RowId() const { return Data && Data->rewardVo ? Data->rewardVo->Id : 0; }
  bool BurstPlaying() const { return burstPlaying_; }

  YELVO_FIELDS(RichmanMapCellLogic, Orv::BaseViewLogic, ImgMapOver, ImgMap, ImgIcon, ImgDecorate, DoubleAnim)

 private:
  void SetSprite(const engine::Handle<engine::Image>& img, const std::string& sprite);
  void PlayCoinBurst();
  void RaisePlayerPos(bool isAnim, bool isLast, const std::vector<ItemVO>& rewardList);
  bool burstPlaying_ = false;
};
