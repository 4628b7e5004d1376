/*
 * Turns a recipe row's raw table texts and numbers into timestamps, item lists and the names and
 * colours the book's views use. The timestamps and the two list getters compute on first use and
 * keep the result in the row, so later changes to the source fields do not reach a value already
 * kept. The quality and source helpers depend on their argument alone and have a fallback for
 * unknown numbers.
 */
#include "restaurant/ICookBookVO.h"

#include "core/TimeUtils.h"
#include "engine/text/Strings.h"
#include "player/LocalizedLang.h"

namespace {

// An empty text gives 0, which the callers also read as not computed yet; such a row just repeats
// this cheap test.
int64_t CookBookRowStamp(const std::string& text) {
  if (text.empty()) return 0;
  return TimeUtils::GetTimestamp(TimeUtils::GetDateTimeByString(text));
}

// Channels come as 0 to 255 and are scaled to 0 to 1 (51 becomes 0.2), while alpha is passed
// already scaled.
engine::Color CookBookRgb(int r, int g, int b, float a) {
  return engine::Color(static_cast<float>(r) / 255.0f, static_cast<float>(g) / 255.0f, static_cast<float>(b) / 255.0f, a);
}

}  // namespace

int64_t ICookBookVO::StartTimestamp() const {
  if (m_StartTimestamp == 0) m_StartTimestamp = CookBookRowStamp(StartTime);
  return m_StartTimestamp;
}

int64_t ICookBookVO::EndTimestamp() const {
  if (m_EndTimestamp == 0) m_EndTimestamp = CookBookRowStamp(EndTime);
  return m_EndTimestamp;
}

std::vector<ItemVO> ICookBookVO::GetFoodList() const {
  std::vector<ItemVO> out;
  // A slot needs both a positive id and a positive number, so unused slots drop out and the rest
  // keep their order.
  for (const auto& [id, num] : {std::pair{FoodID1, FoodNum1}, std::pair{FoodID2, FoodNum2}, std::pair{FoodID3, FoodNum3}})
    if (id > 0 && num > 0) out.emplace_back(id, num);
  return out;
}

std::vector<ItemVO> ICookBookVO::GetOrderReward() const {
  std::vector<ItemVO> out;
  for (const std::string& part : engine::Strings::Split(OrderReward, '|')) {
    const auto pieces = engine::Strings::Split(part, ',');
    // "101,2|102,5" gives two items, while a part without exactly two pieces, such as "101", is
    // skipped.
    if (pieces.size() != 2) continue;
    int32_t id = 0, num = 0;
    engine::Strings::TryParse(pieces[0], id);
    engine::Strings::TryParse(pieces[1], num);
    out.emplace_back(id, num);
  }
  return out;
}

const std::vector<ItemVO>& ICookBookVO::FoodList() const {
  // A flag marks the list as built, since a recipe without ingredients has a valid empty list. The
  // reference returned lives as long as the row.
  if (!foodListBuilt_) {
    foodList = GetFoodList();
    foodListBuilt_ = true;
  }
  return foodList;
}

const std::vector<ItemVO>& ICookBookVO::OrderRewardList() const {
  if (!orderRewardBuilt_) {
    orderRewardList = GetOrderReward();
    orderRewardBuilt_ = true;
  }
  return orderRewardList;
}

std::string ICookBookVO::GetSourceName(int32_t source) {
  // Source 3 looks up "Reci_Source3"; numbers outside 1 to 4 give an empty text without a lookup.
  if (source < 1 || source > 4) return "";
  return LocalizedLang::GetUIValueByKey("Reci_Source" + std::to_string(source));
}

std::string ICookBookVO::GetIconBgByQuality(int32_t type) { return type == 2 ? "ui_cb_iconbg_activity" : "ui_cb_iconbg_normal"; }

std::string ICookBookVO::GetQualityIconByQuality(int32_t quality) {
  switch (quality) {
    case 2: return "ui_cb_quality_b";
    case 3: return "ui_cb_quality_a";
    case 4: return "ui_cb_quality_s";
    default: return "ui_cb_quality_c";
  }
}

std::string ICookBookVO::GetLightIconByQuality(int32_t quality) { return quality == 4 ? "ui_cb_light_orange" : "ui_cb_light_white"; }

engine::Color ICookBookVO::GetOutlineColorByQuality(int32_t quality) {
  switch (quality) {
    case 2: return CookBookRgb(22, 163, 231, 1);
    case 3: return CookBookRgb(127, 100, 197, 1);
    case 4: return CookBookRgb(229, 82, 52, 1);
    // Quality 1 and unknown numbers share this green, just as they share the "c" icon.
    default: return CookBookRgb(56, 182, 66, 1);
  }
}

engine::Color ICookBookVO::GetShadowColorByQuality(int32_t quality) {
  // One alpha of about 0.44 for every quality, so shadows differ in hue but not in strength.
  const float a = 112.0f / 255.0f;
  switch (quality) {
    case 2: return CookBookRgb(39, 125, 180, a);
    case 3: return CookBookRgb(86, 90, 159, a);
    case 4: return CookBookRgb(149, 91, 25, a);
    default: return CookBookRgb(42, 97, 39, a);
  }
}
