#include "server/ServerVO.h"
#include "engine/json/Json.h"

#include <nlohmann/json.hpp>

namespace {
using Json = nlohmann::ordered_json;

Json ValueOf(const std::string& text) {
  if (text.empty()) return nullptr;
  Json v = Json::parse(text, nullptr, false);
  return v.is_discarded() ? Json(text) : v;
}

std::optional<int64_t> Int(const Json& obj, const char* key) {
  auto it = obj.find(key);
  if (it == obj.end() || !it->is_number_integer()) return std::nullopt;
  return it->get<int64_t>();
}
}  // namespace

ServerCacheData* ServerVO::Find(const std::string& key) {
  for (auto& p : payload)
    if (p.ServerKey == key) return &p;
  return nullptr;
}

const ServerCacheData* ServerVO::Find(const std::string& key) const {
  return const_cast<ServerVO*>(this)->Find(key);
}

namespace ServerVOText {

std::string Write(const std::vector<ServerVO>& list) {
  Json entries = Json::array();
  for (const auto& e : list) {
    Json pairs = Json::array();
    for (const auto& p : e.payload) pairs.push_back(Json{{"ServerKey", p.ServerKey}, {"ServerData", ValueOf(p.ServerData)}});
    entries.push_back(Json{{"id", e.id}, {"type", e.type}, {"ts", e.ts}, {"payload", Json{{"list", pairs}}}});
  }
  return engine::json::Dump(Json{{"list", entries}});
}

std::optional<std::vector<ServerVO>> Read(const std::string& text) {
  Json v = Json::parse(text, nullptr, false);
  if (v.is_discarded() || !v.is_object() || !v.contains("list") || !v["list"].is_array()) return std::nullopt;
  std::vector<ServerVO> out;
  for (const auto& e : v["list"]) {
    if (!e.is_object()) continue;
    ServerVO vo;
    vo.id = Int(e, "id").value_or(0);
    vo.type = static_cast<int32_t>(Int(e, "type").value_or(0));
    vo.ts = Int(e, "ts").value_or(0);
    auto payload = e.find("payload");
    if (payload != e.end() && payload->is_object() && payload->contains("list") && (*payload)["list"].is_array())
      for (const auto& p : (*payload)["list"]) {
        if (!p.is_object()) continue;
        ServerCacheData pair;
        if (p.contains("ServerKey") && p["ServerKey"].is_string()) pair.ServerKey = p["ServerKey"].get<std::string>();
        if (p.contains("ServerData")) pair.ServerData = p["ServerData"].dump();
        vo.payload.push_back(std::move(pair));
      }
    out.push_back(std::move(vo));
  }
  return out;
}

std::optional<std::vector<ServerVO>> ReadOlderQueue(const std::string& text) {
  Json v = Json::parse(text, nullptr, false);
  if (v.is_discarded() || !v.is_array()) return std::nullopt;
  std::vector<ServerVO> out;
  for (const auto& e : v) {
    if (!e.is_object() || !e.contains("id") || !e.contains("type") || !e.contains("ts") || !e.contains("payload")) continue;
    ServerVO vo;
    vo.id = Int(e, "id").value_or(0);
    vo.type = static_cast<int32_t>(Int(e, "type").value_or(0));
    vo.ts = Int(e, "ts").value_or(0);
    Json payload = e["payload"];
    if (payload.is_string()) {
      Json parsed = Json::parse(payload.get<std::string>(), nullptr, false);
      payload = parsed.is_discarded() ? Json::object() : parsed;
    }
    if (payload.is_object())
      for (auto it = payload.begin(); it != payload.end(); ++it) vo.payload.push_back({it.key(), it.value().dump()});
    out.push_back(std::move(vo));
  }
  return out;
}

std::string UploadBody(const std::vector<ServerVO>& list) {
  if (list.empty()) return {};
  Json body = Json::array();
  for (const auto& e : list) {
    Json values = Json::object();
    for (const auto& p : e.payload)
      if (!values.contains(p.ServerKey)) values[p.ServerKey] = ValueOf(p.ServerData);
    body.push_back(Json::array({e.id, e.type, e.ts, values}));
  }
  return engine::json::Dump(body);
}

}  // namespace ServerVOText
