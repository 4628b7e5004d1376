/*
 * Fetches one file through a web request and hands the finished body to FileMgr. Download sets up
 * the request and returns; the completion handler later writes the file on success and then calls
 * back in either case. Destory drops the request, and the destructor uses it too, so a discarded
 * item leaves no transfer behind.
 */
#include "boot/DownLoadAsset.h"

#include <algorithm>
#include <filesystem>
#include <nlohmann/json.hpp>

#include "boot/FileMgr.h"
#include "engine/base/Log.h"
#include "engine/base/Time.h"
#include "engine/json/Json.h"
#include "engine/net/WebRequest.h"
#include "platform/AnalyticInit.h"

DownLoadAsset::~DownLoadAsset() { Destory(); }

// 200 KiB get 40 s; 30 KiB would get 6 s and are raised to 10. Negative lengths count as zero, and
// the upper limit is one day.
int DownLoadAsset::TimeoutSeconds(int64_t fileLengthKiB) {
  const int64_t scaled = std::max<int64_t>(fileLengthKiB, 0) / 5;
  return static_cast<int>(std::clamp<int64_t>(scaled, kMinTimeoutSeconds, 24 * 3600));
}

void DownLoadAsset::Download(DoneCallback callback) {
  LogEvent("g_download_file_start");
  startTimeStamp = engine::Clock::UnixMillis();
  std::error_code ec;
  std::filesystem::create_directories(std::filesystem::path(m_SaveFilePath).parent_path(), ec);

  m_WebRequest = engine::net::WebRequest::Get(m_Url);
  m_WebRequest->SetTimeout(TimeoutSeconds(m_FileLength));
  m_WebRequest->SetMaxDownloadBytes(m_MaxBytes);
  m_StartDownLoad = true;
  engine::Debug::Log("[DownLoadAsset] Download start " + m_FileName + " (" + std::to_string(m_FileLength) + " KiB) from " + m_Url);

  // The request is owned by the item, so a strong pointer in its handler would form a cycle and
  // keep both alive.
  std::weak_ptr<DownLoadItem> weak = weak_from_this();
  m_WebRequest->Send([weak, callback](engine::net::WebRequest& r) {
    auto self = std::static_pointer_cast<DownLoadAsset>(weak.lock());
    if (!self) return;
    self->m_StartDownLoad = false;
    // The size limit is tested first to give this failure its own message; both error branches
    // leave the target file untouched.
    if (r.IsOverSizeLimit()) {
      engine::Debug::LogWarning("[DownLoadAsset] Download Error " + self->m_FileName + " sends more than its declared " +
                                std::to_string(self->m_MaxBytes) + " bytes");
    } else if (r.IsHttpError() || r.IsNetworkError()) {
      engine::Debug::LogWarning("[DownLoadAsset] Download Error" + r.Error());
    } else {
      self->LogEvent("g_download_file_finish");
      FileMgr::CreateFile(self->m_SaveFilePath, r.Data());
    }
    // Runs after success and failure alike and carries no status, so the receiver has to judge the
    // file itself. The local self keeps the item alive during the call.
    callback(*self);
  });
}

int DownLoadAsset::GetProcess() const {
  return m_WebRequest ? static_cast<int>(m_WebRequest->DownloadProgress()) : 0;
}

int64_t DownLoadAsset::GetCurLength() const {
  return m_WebRequest ? static_cast<int64_t>(m_WebRequest->DownloadedBytes() / 1024) : 0;
}

void DownLoadAsset::Destory() {
  if (m_WebRequest) m_WebRequest->Dispose();
  m_WebRequest.reset();
  m_StartDownLoad = false;
}

void DownLoadAsset::LogEvent(const std::string& eventName) {
  nlohmann::ordered_json p = nlohmann::ordered_json::object();
  p["g_update_file_name"] = m_FileName;
  // Version and origin start at -1, meaning not set, and are then left out of the event.
  if (m_Version >= 0) p["g_update_version"] = m_Version;
  if (m_FormType >= 0) p["g_update_from"] = m_FormType;
  if (eventName == "g_download_file_finish" && startTimeStamp >= 0) {
    p["g_update_dur"] = static_cast<int32_t>(engine::Clock::UnixMillis() - startTimeStamp);
    // Cleared after use, so one start time yields one duration.
    startTimeStamp = -1;
  }
  p["g_update_file_size"] = static_cast<int32_t>(m_FileLength);
  const std::string params = engine::json::Dump(p);
  engine::Debug::Log("[DownLoadAsset] OnEvent:[" + eventName + "]:" + params);
  AnalyticInit::OnEvent(eventName, params);
}
