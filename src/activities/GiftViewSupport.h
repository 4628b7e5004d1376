#pragma once
// What the gift offer views and icons share: a sprite by asset name set at native size (a missing one
// logs "SetSprite..." and leaves the image), a count-down text with the day word past two days, the
// discount badge's text, the model's type id as a number and the purchase result of the bus payload.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"

class CommonActivityGiftBaseModel;
class ItemVO;
class PayEventData;
class ShopVO;
class ResLoader;
namespace engine {
class EventData;
}
namespace Orv {
class BaseViewLogic;
}

namespace GiftViewSupport {

void SetSprite(Orv::BaseViewLogic* view, engine::Image* image, const std::string& sprite);
// Through the home screen's loader an icon was given, else the icon's own.
void SetSprite(ResLoader* loader, Orv::BaseViewLogic* owner, engine::Image* image, const std::string& sprite);
// hh:mm:ss up to two days, then whole days followed by "gift_day" (1) or "gift_days".
std::string CountDownText(int64_t seconds);
// The reward rows of an offer view: coins (ids below 2000) in the coin list and props (above 2000) in the
// prop list of the two-row node when the offer has both, else each in its one-row list; props and two-row
// coins at 0.7 scale. Each cell is a copy of `cellTemplate` filled by its CommonGiftAwardItemLogic.
struct RewardRows {
  engine::GameObject* twoRows = nullptr;
  engine::GameObject* oneRow = nullptr;
  engine::Transform *coins = nullptr, *props = nullptr, *oneCoins = nullptr, *oneProps = nullptr;
};
void FillRewardRows(const std::vector<ItemVO>& rewards, const RewardRows& rows, const engine::GameObject* cellTemplate,
                    Orv::BaseViewLogic* owner);
// One reward cell: a shown copy of `cellTemplate` under `parent` at `scale`; nothing without either.
void AddRewardCell(const ItemVO& item, engine::Transform* parent, float scale, const engine::GameObject* cellTemplate,
                   Orv::BaseViewLogic* owner);
// The number, then "<size=24>%\n", the "Shop_Off" text and "</size>".
std::string DiscountText(int discount);
int TypeNumber(const std::string& activityTypeId);
// The purchase result an OPEN_RECEIVE_REWARD carries, when it carries one with a product.
std::optional<PayEventData> PurchaseResult(const engine::EventData& data);
// The clip's length on the owner's animation, -1 when it has no such clip; playing it, when it has.
// What the pack and strategy offer views share: the count-down text while the offer is on sale (none
// otherwise), buying ("g_gift_click" with the gift type), settling a purchase result (0 when it is not
// for `product`; 2 bought, which ends the offer's period; 3 failed; analytics 4 or 5) and leaving
// (analytics of how it closed, listeners and bar requests withdrawn).
std::optional<std::string> OfferCountDown(CommonActivityGiftBaseModel* model);
// The offer's product as it is sold now: the pack keeps a copy taken when its period began, and the store's
// price text may have come in since (the catalogue's own product carries it). None while the offer is not on sale.
std::optional<ShopVO> ProductAsSold(CommonActivityGiftBaseModel* model);
void BuyOffer(const ShopVO& product, int giftType);
int SettleOfferPurchase(const engine::EventData& data, const ShopVO* product, CommonActivityGiftBaseModel* model, int state,
                        int giftType);
void LeaveOffer(Orv::BaseViewLogic& view, int stateClose, int state, int giftType);
float ClipLength(const engine::GameObject& owner, const char* clip);
// The common parameters of the gift analytics: the main-line stage, the first received open town task
// (-100 without one), the player's launch day count and the town task day.
int32_t GiftDotLevel();
int32_t GiftDotTask();
int64_t GiftDotDay();
int32_t GiftDotGameDay();
void PlayClip(engine::GameObject& owner, const char* clip);

}  // namespace GiftViewSupport
