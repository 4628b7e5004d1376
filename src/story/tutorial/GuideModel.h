#pragma once
// The player's tutorial progress: the guides finished (by script name, in the order finished), the two
// flags of the skin feature and the analytics record of the last started guide. Made and owned by
// GuideManager, which also holds the table the model maps names and ids through.
//
// Saves: "GUIDE_VO" {"list":[names]}, "GuideDataKey" {isOpenCosplay, isFinishCosplayAnim},
// "ANALYTIC_GUIDE" (the analytics record). The server mirror is the data key "guides": a list of ids.
#include <cstdint>
#include <string>
#include <vector>

#include "core/BaseModel.h"
#include "core/BaseVO.h"
#include "core/SerializableDataList.h"

class GameGuideDataVO : public Orv::BaseVO {
 public:
  bool isOpenCosplay = false;
  bool isFinishCosplayAnim = false;
  YELVO_FIELDS(GameGuideDataVO, Orv::BaseVO, isOpenCosplay, isFinishCosplayAnim)
};

class GuideAnalyticData : public Orv::BaseVO {
 public:
  std::string g_tutorial_type;
  std::string g_tutorial_scene;
  int g_tutorial_id = 0;
  int g_tutorial_level_id = 0;
  int g_tutorial_step = 0;
  int g_tutorial_time = 0;
  std::string guide_name;  // the table's FileName, without a language suffix
  int64_t guide_begin_time = 0;
  int64_t guide_end_time = 0;
  bool IsAnalytic = false;  // its end or quit has been reported

  // The analytics parameters: a compact object of type, scene, id, level id, step and, with time,
  // "g_tutorial_time" (end minus begin, computed now).
  std::string GetDataDicToString(bool withTime);

  YELVO_FIELDS(GuideAnalyticData, Orv::BaseVO, g_tutorial_type, g_tutorial_scene, g_tutorial_id, g_tutorial_level_id,
               g_tutorial_step, g_tutorial_time, guide_name, guide_begin_time, guide_end_time, IsAnalytic)
};

class GuideModel : public Orv::BaseModel {
 public:
  static constexpr const char* GUIDE_VO = "GUIDE_VO";
  static constexpr const char* GuideDataKey = "GuideDataKey";
  static constexpr const char* ANALYTIC_GUIDE = "ANALYTIC_GUIDE";
  static constexpr const char* kServerKey = "guides";

  // Loads the three records and reports a guide that was saved finished but whose end was never
  // reported (the game stopped in between) as quit, once.
  void InitModel() override;

  bool IsFinish(const std::string& name) const;
  // Appends, saves and sends the name's id when it is not finished yet; otherwise nothing.
  void AddFinish(const std::string& name);
  void RemoveFinishGuide(const std::string& name);
  void SaveGuideToServer(const std::string& name);
  void SaveNoneGuideToServer();
  // The ids of the finished names that have a row, in list order, each once.
  std::vector<int> GetGuideDataToServer();
  void DataConflictChange(const std::string& data);
  // Adopts a server list of ids (a JSON array text). An empty list, or one none of whose ids has a
  // row, keeps the local progress: only a list that names known guides replaces it.
  void SyncGuideServerData(const std::string& data);
  void SaveAnalyticData();
  void SaveGuideList();

  bool IsOpenCosplay() const { return GuideDataVo.isOpenCosplay; }
  bool IsFinishCosplayAnim() const { return GuideDataVo.isFinishCosplayAnim; }
  void SetCosplayOpenState(bool on);
  void SetFinishCosplayAnim(bool on);
  void SaveGameGuideData();

  Orv::SerializableDataList<std::string> GuideVO;
  GameGuideDataVO GuideDataVo;
  GuideAnalyticData CurGuideAnalyticData;

 private:
  std::vector<int> FinishedIds();
  void SendIds(const std::vector<int>& ids);
};
