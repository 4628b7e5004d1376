// The recipe book's side of server sync: adopting the server's "menu" states, answering a conflict with
// the local states and the full upload.
#include <chrono>
#include <nlohmann/json.hpp>

#include "engine/base/Log.h"
#include "engine/text/Strings.h"
#include "platform/AnalyticInit.h"
#include "restaurant/CookBookManager.h"
#include "restaurant/CookBookModel.h"
#include "restaurant/ICookBookVO.h"
#include "server/ServerManager.h"

void CookBookModel::SyncRecipeServerData(const std::string& dataJson) {
  engine::Debug::Log("获取的服务器菜谱数据：" + dataJson);
  if (dataJson.empty()) return;
  const auto started = std::chrono::steady_clock::now();
  const auto parsed = nlohmann::ordered_json::parse(dataJson, nullptr, false);
  if (!parsed.is_object()) {
    // A save the server cannot give us is no reason to drop the local one.
    engine::Debug::LogWarning("CookBookModel: the server's \"menu\" is not an object of recipe states, kept the local states: " +
                              dataJson);
    return;
  }
  for (const auto& [key, value] : parsed.items()) {
    int32_t id = 0;
    if (!engine::Strings::TryParse(key, id) || !value.is_number_integer()) {
      engine::Debug::LogWarning("CookBookModel: skipped the server's recipe entry \"" + key + "\": " + value.dump());
      continue;
    }
    const int64_t state = value.get<int64_t>();
    if (state < static_cast<int64_t>(CookBookStatus::NONE) || state > static_cast<int64_t>(CookBookStatus::OWN_LEARN)) {
      engine::Debug::LogWarning("CookBookModel: skipped recipe " + key + " of the server: state " + value.dump() +
                                " is no recipe state");
      continue;
    }
    const ICookBookVO* row = GetICookBookVOById(id);
    CookBookVO* vo = GetCookBookVOById(id);
    if (!vo) {
      // A recipe this data pack does not know keeps its record (no tab lists it), so the next upload
      // gives the server its state back.
      auto added = std::make_unique<CookBookVO>();
      added->CookBookId = id;
      added->IsActivityCookBook = row && row->IsSpecial();
      vo = added.get();
      cookBookDic.try_emplace(id, std::move(added));
    }
    vo->Status = static_cast<CookBookStatus>(state);
    if (row && !cookbookDataVo.isOpenCookBook && row->IsShow == 1 && vo->IsOwned()) {
      SetCookBookOpenState(true);
      SetFinishOpen(true);
    }
    if (vo->IsActivityCookBook && vo->IsOwned() && !cookbookDataVo.isActiveSpecial) SetActiveSpecial(true);
  }
  CookBookManager::Instance().CheckCookBookStatus();
  SaveCookBookMap();
  const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - started).count();
  engine::Debug::Log("刷新服务器菜谱数据耗时：<color=#00FFFF>" + std::to_string(ms) + "</color>");
}

std::string CookBookModel::AllStatesJson() const {
  nlohmann::ordered_json out = nlohmann::ordered_json::object();
  for (const auto& [id, vo] : cookBookDic)
    if (vo && !out.contains(std::to_string(id))) out[std::to_string(id)] = static_cast<int32_t>(vo->Status);
  return out.dump();
}

void CookBookModel::DataConflictChange(const std::string&) {
  if (cookBookDic.empty()) return;
  ServerManager::Instance().UpdateDataToServer("menu", AllStatesJson(), true);
}

std::string CookBookModel::GetRecipeDataToServer() {
  std::string all = AllStatesJson();
  AnalyticInit::GetLocalDataAnalytic(6);
  return all;
}
