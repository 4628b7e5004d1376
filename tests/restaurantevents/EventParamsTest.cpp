/*
 * Checks how event texts are turned into values: parameters of a period, lenient integers,
 * separated lists, reward entries, server items and the countdown. Broken input is expected to
 * give an empty text, a fallback or a shorter list, so callers need no error path. Server items
 * carry the id of their period in front, and a value stored under another id reads as if nothing
 * were stored.
 */
#include "restaurantevents/EventParams.h"

#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>

#include "player/LangTypeKey.h"
#include "player/LocalizedLang.h"

namespace {

// Builds a period with just the two fields the parsers read, the id and the parameters.
ActivityDataVO PeriodWith(const std::string& id, nlohmann::ordered_json parameters) {
  ActivityDataVO period;
  period.activitySoleId = id;
  period.parameters = std::make_shared<const nlohmann::ordered_json>(std::move(parameters));
  return period;
}

TEST(EventParams, ParameterTextsKeepTextsAndGiveOtherValuesAsJson) {
  const ActivityDataVO period = PeriodWith("77", {{"Orders", "5"}, {"LevelLimit", 3}, {"guide1", nullptr}});
  EXPECT_EQ(EventParams::Text(period, "Orders"), "5");
  EXPECT_EQ(EventParams::Text(period, "LevelLimit"), "3");
  EXPECT_EQ(EventParams::Text(period, "guide1"), "");
  EXPECT_EQ(EventParams::Text(period, "pack1"), "");
  EXPECT_EQ(EventParams::Text(ActivityDataVO{}, "Orders"), "");
  // Parameters that are not a JSON object are treated like a key that is absent.
  EXPECT_EQ(EventParams::Text(PeriodWith("77", nlohmann::ordered_json::array({1})), "Orders"), "");
}

TEST(EventParams, IntegersAreLenientButWhole) {
  // Here -1 is only the fallback, since the text "-1" is not in the table. An expected -1 thus
  // means failure, for which TryInt has to give nullopt.
  const struct {
    const char* text;
    int32_t expected;
  } cases[] = {{"12", 12},  {" 7 ", 7},  {"-3", -3}, {"+4", 4},          {"", -1},
               {"abc", -1}, {"3x", -1}, {"1.5", -1}, {"99999999999", -1}, {"0", 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(EventParams::Int(c.text, -1), c.expected);
    // The strict form tells a broken number from the fallback value itself.
    EXPECT_EQ(EventParams::TryInt(c.text), c.expected == -1 && std::string(c.text) != "-1"
                                               ? std::nullopt
                                               : std::optional<int32_t>(c.expected));
  }
  // A real -1 does come through TryInt, which Int with this fallback could not tell from an error.
  EXPECT_EQ(EventParams::TryInt("-1"), -1);
  EXPECT_EQ(EventParams::Split("a;;b;", ';'), (std::vector<std::string_view>{"a", "", "b", ""}));
  // Empty and unreadable fields become 0 and keep their place, so positions still match; a blank
  // text gives no list at all.
  EXPECT_EQ(EventParams::Ints("3;;x;9", ';'), (std::vector<int32_t>{3, 0, 0, 9}));
  EXPECT_TRUE(EventParams::Ints("  ", ';').empty());
}

TEST(EventParams, RewardEntriesBecomeItemsOrSlotSkins) {
  // Kind 1 reads as item id and amount. Kind 2 reads as skin id and slot: 2|3004|12 becomes one
  // piece of 3004 with itemValue 12.
  const auto rewards = EventParams::Rewards("1|1001|50,2|3004|12,1|2|x,1|1003", "test row");
  ASSERT_EQ(rewards.size(), 2u);  // the two broken entries are left out
  EXPECT_EQ(rewards[0].id, 1001);
  EXPECT_EQ(rewards[0].num, 50);
  EXPECT_EQ(rewards[0].itemType, ItemRewardType::None);
  EXPECT_EQ(rewards[1].id, 3004);
  EXPECT_EQ(rewards[1].num, 1);
  EXPECT_EQ(rewards[1].itemType, ItemRewardType::Cosplay);
  EXPECT_EQ(rewards[1].itemValue, 12);
  EXPECT_TRUE(EventParams::Rewards("", "test row").empty());
}

TEST(EventParams, ServerItemsBelongToTheirPeriod) {
  const ActivityDataVO held = PeriodWith("501", nlohmann::ordered_json::object());
  EXPECT_EQ(EventParams::PeriodItem(held, "12"), "501;12");
  EXPECT_EQ(EventParams::PeriodItem(ActivityDataVO{}, "12"), "");

  EXPECT_EQ(EventParams::PeriodInt(held, "501;12"), 12);
  EXPECT_EQ(EventParams::PeriodInt(held, "500;12"), 0);  // an older period's value
  EXPECT_EQ(EventParams::PeriodInt(held, ""), 0);
  // The whole id must match: 5010 merely begins with 501 and is refused.
  EXPECT_EQ(EventParams::PeriodInt(held, "5010;12"), 0);
  EXPECT_EQ(EventParams::PeriodInt(ActivityDataVO{}, "501;12"), 0);
  // Only the id is cut off; the fields keep their inner commas.
  EXPECT_EQ(EventParams::PeriodFields(held, "501;1,1;2,0"), (std::vector<std::string>{"1,1", "2,0"}));
}

TEST(EventParams, CountDownTextPerStatusAndAroundTheTwoDayLimit) {
  const std::string done = LocalizedLang::GetUIValueByKey(LangTypeKey::Level_Done);
  // 172800 seconds are exactly 48 hours and still shown as a clock. One second more switches to
  // whole days, 172801 / 86400 = 2.
  EXPECT_EQ(EventParams::CountDownText(ActivityStatus::PLAYING, 172800), "48:00:00");
  EXPECT_EQ(EventParams::CountDownText(ActivityStatus::PLAYING, 172801),
            "2" + LocalizedLang::GetUIValueByKey(LangTypeKey::gift_days));
  EXPECT_EQ(EventParams::CountDownText(ActivityStatus::PLAYING, 0), "00:00:00");
  EXPECT_EQ(EventParams::CountDownText(ActivityStatus::PLAYING, -1), "");
  // Once playing is over the seconds no longer matter; even a negative rest gives the done text.
  EXPECT_EQ(EventParams::CountDownText(ActivityStatus::SHOW, 5), done);
  EXPECT_EQ(EventParams::CountDownText(ActivityStatus::REWARD, -5), done);
  EXPECT_EQ(EventParams::CountDownText(ActivityStatus::NONE, 100), "");
  EXPECT_EQ(EventParams::CountDownText(ActivityStatus::END, 100), "");
}

}  // namespace
