#pragma once
// Helpers every restaurant and mini-game event shares for its period's configuration, its reward entries,
// its server items and its icon's count-down. An event reads its settings as texts from the `parameters`
// object of the period it holds: rows split by ";", fields by ",", parts of one entry by "|". A server item
// of an event starts with the held period's id and ";", so a value written during an older period reads
// as empty.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "activities/ActivityDataVO.h"
#include "home/ItemRewardVO.h"

namespace EventParams {

// The text of one parameter of the period: "" without a period, without the key or for null; a value
// that is not a text is given as its JSON text (a number 5 reads "5").
std::string Text(const ActivityDataVO& period, std::string_view key);

// An integer from a configuration text: white space around is ignored, and anything that is not a whole
// number in range gives `fallback`.
int32_t Int(std::string_view text, int32_t fallback = 0);

// The same, none when the text is not a whole number in range (for configuration that must be whole).
std::optional<int32_t> TryInt(std::string_view text);

// The integers of a text split by `separator`, each read with Int (empty parts give `fallback`).
std::vector<int32_t> Ints(std::string_view text, char separator, int32_t fallback = 0);

// One reward entry "type|id|count". Type 2 is a building-slot skin: count 1, kind Cosplay, value the
// entry's count; any other type a plain item of that id and count. Absent, with an error naming
// `source`, when the entry has fewer than three parts or a part is not a number.
std::optional<ItemRewardVO> Reward(std::string_view entry, std::string_view source);

// The reward entries of one row split by `separator` (","); broken entries are left out with an error.
std::vector<ItemRewardVO> Rewards(std::string_view row, std::string_view source, char separator = ',');

// The value of a server item for the held period: its id, ";", then `value`. "" when no period is held
// (the item is then cleared rather than left with another period's value).
std::string PeriodItem(const ActivityDataVO& period, std::string_view value);

// The parts of a text split by `separator`, empty parts kept ("a;;b" gives three).
std::vector<std::string_view> Split(std::string_view text, char separator);

// The fields after the period id of a stored server item: empty when no period is held, the item is
// empty or it was written for another period.
std::vector<std::string> PeriodFields(const ActivityDataVO& period, std::string_view stored);

// The server item's value as an integer for the held period, 0 when it belongs to none or another.
int32_t PeriodInt(const ActivityDataVO& period, std::string_view stored);

// The count-down the event icons show: while PLAYING with `secondsLeft` ≥ 0 the clock form, or past two
// days the number of days with "gift_days" (above 1) or "gift_day"; in SHOW and REWARD the text of
// "Level_Done"; otherwise "".
std::string CountDownText(ActivityStatus status, int64_t secondsLeft);

}  // namespace EventParams
