/*
 * Fills a preview cell with a reward's picture and either its chip count or the owned mark, and
 * answers taps by opening the matching preview screen. Init picks the state once through Owned;
 * afterwards UpdateNum only rereads the count from the shared slot machine model. A tap on a skin
 * hides the machine until the chooser closes, while a tap on clothing fills the static lists and
 * hands them to the dress-up screen.
 */
#include "minigames/slotmachine/SlotMachinePreviewItem.h"

#include <optional>

#include "core/ObjectManager.h"
#include "core/StoryDataManager.h"
#include "engine/scene/GameObject.h"
#include "minigames/slotmachine/SlotMachineModel.h"
#include "minigames/slotmachine/SlotMachineRewardVO.h"
#include "minigames/slotmachine/SlotMachineViewLogic.h"
#include "skins/ChangeClothViewLogic.h"
#include "skins/ClothConfigVO.h"
#include "skins/CosplayChoose_GardenActivity.h"
#include "skins/CosplayChoseViewLogic.h"
#include "skins/CosplayDataModel.h"
#include "skins/RoleClothModel.h"

namespace {

SlotMachineModel& PreviewSlotModel() { return *ObjectManager::GetInstance().slotMachineModel; }

void PreviewShowAt(const engine::Handle<engine::GameObject>& part, bool on, const engine::Vector3& pos) {
  engine::GameObject* g = part.Get();
  if (!g) return;
  g->SetActive(on);
  if (on) g->transform().set_localPosition(pos);
}

}  // namespace

void SlotMachinePreviewItem::Init(Orv::BaseViewLogic* screen, engine::Transform* content,
                                  const SlotMachineRewardVO* reward) {
  logic = engine::Handle<Orv::BaseViewLogic>(screen);
  vo = reward;
  nowNum = -1;
  if (content) transform().SetParent(content, false);
  transform().set_localScale(engine::Vector3::one());
  if (!vo || vo->type == SlotMachineRewardType::Currency) return;

  // Two fields change meaning with the type: itemId is the building slot and num the skin, or
  // itemId is the character and num the piece of clothing.
  const bool skin = vo->type == SlotMachineRewardType::Cosplay;
  std::optional<std::string> picture;
  if (skin) {
    picture = StoryDataManager::Instance().GetCosplayFileNameBySlotIdAndCosplayId(vo->itemId, vo->num);
  } else if (RoleClothModel* clothes = ObjectManager::GetInstance().roleClothModel.get()) {
    if (const ClothConfigVO* row = clothes->GetClothBy_ChaID_ClothID(vo->itemId, vo->num)) picture = row->iconName;
  }
  engine::Image* image = main.Get();
  if (image && screen && picture && !picture->empty()) {
    if (const engine::Sprite* s = screen->Load<engine::Sprite>(*picture)) {
      image->sprite = *s;
      // The native size follows the sprite, so it can only be taken once the new picture is in.
      image->SetNativeSize();
      image->transform().set_localScale({kPictureScale, kPictureScale, kPictureScale});
    }
  }
  // Read before the count is shown, because ShowCount joins it on as the part after the slash.
  normalNum = PreviewSlotModel().s2c.GetNumByKey(skin ? SlotMachineS2C::cosplayCoinKey : SlotMachineS2C::characterCoinKey);

  if (Owned()) {
    PreviewShowAt(chip, false, {});
    PreviewShowAt(select, true, kSelectPos);
    return;
  }
  ShowCount();
}

// Needs a reward that is not null. A missing model counts as not owned, so the cell then shows
// chips.
bool SlotMachinePreviewItem::Owned() const {
  ObjectManager& models = ObjectManager::GetInstance();
  if (vo->type == SlotMachineRewardType::Cosplay)
    return models.cosplayDataModel && !models.cosplayDataModel->isCosplayLock(vo->itemId, vo->num);
  return models.roleClothModel && models.roleClothModel->IsUnlockOfCloth(vo->itemId, vo->num);
}

void SlotMachinePreviewItem::ShowCount() {
  nowNum = PreviewSlotModel().modelDataVO.GetNowNumById(vo->id);
  if (engine::Text* t = num.Get()) t->set_text(std::to_string(nowNum) + "/" + normalNum);
  PreviewShowAt(chip, true, kChipPos);
  PreviewShowAt(select, false, {});
}

void SlotMachinePreviewItem::UpdateNum() {
  // A reward out of play (owned, or completed by this very payout) keeps what it shows.
  if (!vo || vo->type == SlotMachineRewardType::Currency || vo->weight < 1) return;
  ShowCount();
  PreviewSlotModel().SaveUserPBData();
}

void SlotMachinePreviewItem::OnClickPreivew() {
  if (!vo) return;
  if (vo->type == SlotMachineRewardType::Cosplay) {
    SlotMachineViewLogic::ReportPreview(vo->itemId, vo->num, true);
    auto data = std::make_shared<CosplayChoose_GardenActivity>();
    data->isFocus = true;
    data->slotId = vo->itemId;
    data->unlock = false;
    data->previewCosplayId = vo->num;
    // The callback holds its own handle to the screen, not this cell, so it works after the cell
    // has gone and does nothing when the screen has.
    engine::Handle<Orv::BaseViewLogic> machine = logic;
    data->closeCallBack = [machine](int) {
      if (Orv::BaseViewLogic* m = machine.Get()) m->SetViewVisible(true);
    };
    CosplayChoseViewLogic::Open(std::move(data));
    if (Orv::BaseViewLogic* m = logic.Get()) m->SetViewVisible(false);
    return;
  }
  if (vo->type != SlotMachineRewardType::Character) return;
  if (!previewLsit) previewLsit = std::make_unique<std::vector<SlotMachineRewardVO*>>();
  if (!previewClothList) previewClothList = std::make_unique<std::vector<std::vector<int32_t>>>();
  if (!GetClothList) GetClothList = std::make_unique<std::vector<std::vector<int32_t>>>();
  // The lists outlive a tap, so they are emptied first; otherwise a second tap would add its pairs
  // to those of the first.
  previewLsit->clear();
  previewClothList->clear();
  GetClothList->clear();
  PreviewSlotModel().GetType3VoArryByCharacterId(vo->itemId, previewLsit.get());
  // The report names the first clothing row found for the character, which need not be the tapped
  // one; the tapped number serves when no row was found.
  SlotMachineViewLogic::ReportPreview(vo->itemId, previewLsit->empty() ? vo->num : previewLsit->front()->num, false);
  for (const SlotMachineRewardVO* row : *previewLsit) previewClothList->push_back({row->itemId, row->num});
  GetClothList->push_back({vo->itemId, vo->num});
  ChangeClothViewLogic::ShowChangeClothView(vo->itemId, kClothEntry, *previewClothList, *GetClothList, false);
}

void SlotMachinePreviewItem::OnDestroy() {
  // The lists are static, so the end of one cell drops them for all; the next clothing tap makes
  // them again.
  previewLsit.reset();
  previewClothList.reset();
  GetClothList.reset();
  Orv::BaseViewLogic::OnDestroy();
}
