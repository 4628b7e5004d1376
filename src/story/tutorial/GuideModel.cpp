/*
 * Finished guides are held by script name but exchanged with the server as row ids, and the table
 * in GuideManager translates both ways. That table must therefore be filled before an upload or a
 * sync, because names and ids without a row are dropped from the exchange. InitModel replaces the
 * records in memory with the saved ones, so it comes before other use of the model.
 */
#include "story/tutorial/GuideModel.h"

#include <algorithm>
#include <chrono>

#include <nlohmann/json.hpp>

#include "core/TimeManager.h"
#include "engine/base/Log.h"
#include "engine/json/Json.h"
#include "platform/AnalyticInit.h"
#include "server/ServerManager.h"
#include "story/tutorial/GuideManager.h"

namespace {

// Starts from an explicit array, so an empty list is still sent as an array.
std::string IdListText(const std::vector<int>& ids) {
  engine::json::Value arr = engine::json::Value::array();
  for (int id : ids) arr.push_back(id);
  return engine::json::Dump(arr);
}

}  // namespace

std::string GuideAnalyticData::GetDataDicToString(bool withTime) {
  engine::json::Value o = engine::json::Value::object();
  o["g_tutorial_type"] = g_tutorial_type;
  o["g_tutorial_scene"] = g_tutorial_scene;
  o["g_tutorial_id"] = g_tutorial_id;
  o["g_tutorial_level_id"] = g_tutorial_level_id;
  o["g_tutorial_step"] = g_tutorial_step;
  if (withTime) {
    // Also changes the record: begin 1000 and end 1045 store 45 in g_tutorial_time, but saving it
    // is left to the caller.
    g_tutorial_time = static_cast<int32_t>(guide_end_time) - static_cast<int32_t>(guide_begin_time);
    o["g_tutorial_time"] = g_tutorial_time;
  }
  return engine::json::Dump(o);
}

void GuideModel::InitModel() {
  // Each record is reset before its text is read, so an absent or empty save leaves the defaults
  // and a repeated call carries nothing over.
  GuideVO.list.clear();
  if (auto text = GetItem(GUIDE_VO); text && !text->empty()) GuideVO.FromJsonOverwrite(*text);
  CurGuideAnalyticData = GuideAnalyticData();
  if (auto text = GetItem(ANALYTIC_GUIDE); text && !text->empty()) CurGuideAnalyticData.FromJsonOverwrite(*text);
  GuideDataVo = GameGuideDataVO();
  if (auto text = GetItem(GuideDataKey); text && !text->empty()) GuideDataVo.FromJsonOverwrite(*text);

  GuideAnalyticData& a = CurGuideAnalyticData;
  // Needs the finished list loaded above.
  if (!a.guide_name.empty() && !a.IsAnalytic && IsFinish(a.guide_name)) {
    a.guide_end_time = Orv::TimeManager::getTimeStamp();
    // Flag and save come before the event: a stop between them loses the report instead of sending
    // it again at the next launch.
    a.IsAnalytic = true;
    SaveAnalyticData();
    AnalyticInit::OnEvent("g_tutorial_quit", a.GetDataDicToString(true));
  }
}

bool GuideModel::IsFinish(const std::string& name) const {
  return std::find(GuideVO.list.begin(), GuideVO.list.end(), name) != GuideVO.list.end();
}

void GuideModel::AddFinish(const std::string& name) {
  if (IsFinish(name)) return;
  GuideVO.list.push_back(name);
  SaveGuideList();
  SaveGuideToServer(name);
}

// Changes memory only; the saved list keeps the name until SaveGuideList runs.
void GuideModel::RemoveFinishGuide(const std::string& name) { std::erase(GuideVO.list, name); }

void GuideModel::SaveGuideList() { SaveItem(GUIDE_VO, GuideVO.ToJson()); }

void GuideModel::SendIds(const std::vector<int>& ids) {
  ServerManager::Instance().UpdateDataToServer(kServerKey, IdListText(ids), true);
}

// Sends a list of just this one id, and nothing when the name has no row.
void GuideModel::SaveGuideToServer(const std::string& name) {
  if (const GuideData* row = GuideManager::Instance().GetGuideDataByName(name)) SendIds({row->id});
}

void GuideModel::SaveNoneGuideToServer() { SendIds({}); }

// With names A, B, C where A has id 3, B no row and C id 5, the result is [3, 5].
std::vector<int> GuideModel::FinishedIds() {
  std::vector<int> ids;
  for (const std::string& name : GuideVO.list) {
    const GuideData* row = GuideManager::Instance().GetGuideDataByName(name);
    if (row && std::find(ids.begin(), ids.end(), row->id) == ids.end()) ids.push_back(row->id);
  }
  return ids;
}

std::vector<int> GuideModel::GetGuideDataToServer() {
  std::vector<int> ids = FinishedIds();
  AnalyticInit::GetLocalDataAnalytic(7);
  return ids;
}

// An empty result is not sent, since that would be the same message as SaveNoneGuideToServer.
void GuideModel::DataConflictChange(const std::string&) {
  const std::vector<int> ids = FinishedIds();
  if (!ids.empty()) SendIds(ids);
}

void GuideModel::SyncGuideServerData(const std::string& data) {
  const auto start = std::chrono::steady_clock::now();
  engine::Debug::Log("GuideModel.SyncGuideServerData: " + data);
  if (data.empty()) return;
  engine::json::Value arr;
  if (!engine::json::TryParse(data, arr, "the server's guide list") || !arr.is_array()) return;
  std::vector<std::string> names;
  bool anyId = false;
  for (const auto& v : arr) {
    // Skipping other element types keeps get<int> from throwing on them.
    if (!v.is_number_integer()) continue;
    anyId = true;
    if (const GuideData* row = GuideManager::Instance().GetGuideDataById(v.get<int>())) names.push_back(row->FileName);
  }
  if (!anyId) return;
  if (names.empty()) {
    // Ids this build has no rows for (another build's or a newer table's) say nothing about the guides
    // played here: emptying the list would replay every tutorial.
    engine::Debug::LogWarning("GuideModel: no id of the server's guide list has a row; the local progress stays");
    return;
  }
  // Replaces, does not merge: local [A, B] and server [3, 99], with only 3 known as A, leave [A].
  // A repeated id repeats its name, which FinishedIds reduces to one id again.
  GuideVO.list = std::move(names);
  SaveGuideList();
  const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start);
  engine::Debug::Log("GuideModel.SyncGuideServerData took " + std::to_string(ms.count()) + " ms");
}

void GuideModel::SaveAnalyticData() { SaveItem(ANALYTIC_GUIDE, CurGuideAnalyticData.ToJson()); }

void GuideModel::SetCosplayOpenState(bool on) {
  GuideDataVo.isOpenCosplay = on;
  SaveGameGuideData();
}

void GuideModel::SetFinishCosplayAnim(bool on) {
  GuideDataVo.isFinishCosplayAnim = on;
  SaveGameGuideData();
}

void GuideModel::SaveGameGuideData() { SaveItem(GuideDataKey, GuideDataVo.ToJson()); }
