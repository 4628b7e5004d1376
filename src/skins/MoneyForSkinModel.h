#pragma once
// The decoration shop's rules: the theme rows parsed into entries and sorted (buyable skins first, then
// unbuilt slots and entries of other kinds, owned skins last), the theme order by the task day, whether
// the shop is open (condition 37) and when its tutorial starts. Ownership and building are asked of the
// slot skin model; the shop keeps nothing of its own.
#include <string>
#include <vector>

#include "core/BaseModel.h"
#include "skins/MoneyForSkinCellData.h"

class MoneyForSkinModel : public Orv::BaseModel {
 public:
  static constexpr int kOpenCondition = 37;

  // Nothing to read; noted in Orv::CallTrace ("MoneyForSkinModel.InitModel") for the start-up order.
  void InitModel() override;
  std::vector<MoneyForSkinVO> GetConfigDataList() const;
  std::vector<MoneyForSkinCellData> GetAllCellDataList(const std::vector<MoneyForSkinVO>& rows) const;
  MoneyForSkinCellData GetCellData(const MoneyForSkinVO& row) const;
  // A malformed entry is skipped with an error naming the theme.
  void GetRewardDataList(const std::string& reward, std::vector<MoneyForSkinSmallCellData>& out, int& unLockCount,
                         int themeId = 0) const;
  // 0 slot not built, 1 built and the skin not owned, 2 owned.
  static int EntryState(const MoneyForSkinSmallCellData& entry);
  // 1 buyable skin, 2 unbuilt slot or another kind, 3 owned skin.
  static int SortKey(const MoneyForSkinSmallCellData& entry);
  // The area of the theme's task; 0 when the task has no row.
  static int ThemeArea(const MoneyForSkinVO& row);
  static bool ThemeIsOpen(const MoneyForSkinVO& row, int taskDay) { return ThemeArea(row) < taskDay; }
  bool CheckOpen() const;
  // The home screen's tutorial check; each call is noted in Orv::CallTrace for the arrival's step order.
  void CheckMoneyForSkinGuide();
};
