#pragma once
// One entry of the upload queue and of the mirror of the server save: an archive id, the server type
// of its keys, the device time of its last change and its key-value pairs in order. A value is the
// compact JSON text of what it holds ("null" for none).
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct ServerCacheData {
  std::string ServerKey;
  std::string ServerData = "null";
};

struct ServerVO {
  int64_t id = 0;
  int32_t type = 0;
  int64_t ts = 0;
  std::vector<ServerCacheData> payload;

  // The pair of a key, or null.
  ServerCacheData* Find(const std::string& key);
  const ServerCacheData* Find(const std::string& key) const;
};

namespace ServerVOText {
// {"list":[{"id":…,"type":…,"ts":…,"payload":{"list":[{"ServerKey":…,"ServerData":…}, …]}}, …]}
std::string Write(const std::vector<ServerVO>& list);
// The form above; none when the text is not that form.
std::optional<std::vector<ServerVO>> Read(const std::string& text);
// The older stored queue: an array of {"id","type","ts","payload"} whose "payload" is an object (or
// the text of one); an element without one of the four members is dropped. None when not an array.
std::optional<std::vector<ServerVO>> ReadOlderQueue(const std::string& text);
// The upload body: [[id,type,ts,{key:value,…}],…] (a key repeated within an entry keeps its first
// value); "" for no entries.
std::string UploadBody(const std::vector<ServerVO>& list);
}  // namespace ServerVOText
