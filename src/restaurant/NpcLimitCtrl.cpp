/*
 * Parses the guest caps text and picks the entry for an OS version and a task progress. The
 * constructor splits the text into version entries once, while GetLimitData picks a version and
 * rebuilds LimitList from its limits on each call.
 */
#include "restaurant/NpcLimitCtrl.h"

#include "engine/text/Strings.h"

namespace {

bool NpcLimitParseInt(const std::string& text, int32_t& out) {
  if (text.empty()) return false;
  // One leading minus is allowed and a lone "-" is refused; "12a", "+5" and " 5" fail the digit
  // test before TryParse sees them.
  size_t i = text[0] == '-' ? 1 : 0;
  if (i == text.size()) return false;
  for (size_t k = i; k < text.size(); ++k)
    if (text[k] < '0' || text[k] > '9') return false;
  return engine::Strings::TryParse(text, out);
}

}  // namespace

NpcLimitCtrl::NpcLimitCtrl(const std::string& text) {
  for (const std::string& entry : engine::Strings::Split(text, '#')) {
    const auto parts = engine::Strings::Split(entry, '|');
    if (parts.size() != 2) continue;
    VersionList.push_back({parts[0], parts[1]});
  }
}

bool NpcLimitCtrl::ComparisonString(const std::string& a, const std::string& b) {
  const auto pa = engine::Strings::Split(a, '.');
  const auto pb = engine::Strings::Split(b, '.');
  for (size_t i = 0; i < pa.size() && i < pb.size(); ++i) {
    int32_t x = 0, y = 0;
    if (!NpcLimitParseInt(pa[i], x) || !NpcLimitParseInt(pb[i], y)) return false;
    if (x < y) return false;
  }
  return true;
}

std::optional<NpcLimitData> NpcLimitCtrl::GetLimitData(const std::string& osVersion, int32_t taskProgress) {
  const SystemVersionData* chosen = nullptr;
  for (size_t i = 0; i < VersionList.size(); ++i) {
    // With versions "9.0.0" and "12.0.0", OS "11.2.0" passes the first test and fails against the
    // second, so the first entry is chosen.
    if (i + 1 == VersionList.size() ||
        (ComparisonString(osVersion, VersionList[i].Version) && !ComparisonString(osVersion, VersionList[i + 1].Version))) {
      chosen = &VersionList[i];
      break;
    }
  }
  LimitList.clear();
  if (!chosen) return std::nullopt;
  for (const std::string& entry : engine::Strings::Split(chosen->LimitStr, ';')) {
    const auto parts = engine::Strings::Split(entry, ',');
    if (parts.size() != 3) continue;
    NpcLimitData d;
    if (!NpcLimitParseInt(parts[0], d.TaskId) || !NpcLimitParseInt(parts[1], d.NormalLimit) ||
        !NpcLimitParseInt(parts[2], d.SpecialLimit))
      continue;
    LimitList.push_back(d);
  }
  for (size_t j = 0; j < LimitList.size(); ++j) {
    if (j + 1 == LimitList.size()) return LimitList[j];
    // With tasks 100, 200 and 300, progress 250 takes the entry of 200; progress 300 or more
    // reaches the last entry through the line above.
    if (LimitList[j].TaskId <= taskProgress && taskProgress < LimitList[j + 1].TaskId) return LimitList[j];
  }
  return std::nullopt;
}
