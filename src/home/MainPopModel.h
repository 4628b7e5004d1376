#pragma once
// The signs of the home pop-up queue: per pop-up id when it was last shown and at which level, saved
// whole under "MAIN_POP_KEY" on every change, so that most pop-ups appear at most once a local day; and
// in-memory marks that live for one home visit (cleared by MainPopManager::ExitUpdatePopList).
#include <cstdint>
#include <string>

#include "core/BaseModel.h"
#include "engine/text/OrderedDict.h"
#include "home/MainPopVo.h"

class MainPopModel : public Orv::BaseModel {
 public:
  static constexpr const char* PopDataKey = "MAIN_POP_KEY";

  void InitModel() override;
  void SaveMainPopVoDic();
  MainPopVo* GetMainPopVo(int32_t idx);
  // 1 never marked; 2 marked on an earlier local day (also a record whose time is 0); 0 marked today
  // or on a later day (a clock set back keeps the pop-up blocked until it passes that day).
  int CheckPopSign(int32_t idx);
  void SavePopSign(int32_t idx);
  int32_t GetPopLevelSign(int32_t idx);
  void SavePopLevelSign(int32_t idx);
  void RemovePopSign(int32_t popId);
  void ClearSaveData();

  bool MarkPopCheck(int32_t idx) const;
  void MarkPopClose(int32_t idx);
  void MarkPopClear() { markPopDic.clear(); }

  engine::OrderedDict<int32_t, MainPopVo> mainPopVoDic;
  engine::OrderedDict<std::string, int32_t> markPopDic;

 private:
  MainPopVo& Take(int32_t idx);
};
