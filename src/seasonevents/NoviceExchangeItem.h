#pragma once
// One skin cell of the exchange view's list: owned (greyed, "completed"), locked (beyond the unlock
// pointer: no trade button, a tap shows the lock bubble) or tradable (price in collect items; the next
// unlocked cell plays its appearance clip once). Its preview and trade buttons open the town's skin
// chooser with the exchange context, after the task and piece checks of a trade. The guide's script
// finds the first tradable and the next locked cell by their object names.
#include <memory>

#include "engine/anim/Animation.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "seasonevents/ExchangeRewardData.h"
#include "ui/BaseViewLogic.h"
#include "ui/IListItem.h"

namespace engine {
class Material;
}
class ExchangeModel;
class NoviceExchangeViewLogic;

class NoviceExchangeItem : public Orv::BaseViewLogic,
                           public Orv::IListItem<ExchangeRewardData, engine::Handle<NoviceExchangeViewLogic>> {
 public:
  static constexpr const char* kGuideName = "Guide_2_010";
  static constexpr float kShowEffectSeconds = 1.1f;

  engine::Handle<engine::Image> CosplayIcon, LeafIcon;
  engine::Handle<engine::Button> PreviewButton, ExchangeButton;
  engine::Handle<engine::CanvasGroup> ExchangeBtnImg;
  engine::Handle<engine::Text> NumText, CompletedText, NameText, DescText;
  engine::Handle<engine::Animation> ShowAnim;
  engine::Handle<engine::GameObject> EffectGo;
  std::shared_ptr<engine::Material> GreyMaterial;
  ExchangeModel* exchangeModel = nullptr;
  bool exchangeIsLock = false;
  bool isError = false;

  void Init() override;
  void SetLocalization(int, const engine::EventData&) override {}
  void OnPreview();
  void OnExchange();
  void OnItemClick();
  void CosplayChange(bool isPreview);
  void PlayShow();

  YELVO_FIELDS(NoviceExchangeItem, Orv::BaseViewLogic, CosplayIcon, LeafIcon, PreviewButton, ExchangeButton,
               ExchangeBtnImg, NumText, CompletedText, NameText, DescText, ShowAnim, EffectGo)

 protected:
  void OnDestroy() override;
};
