#pragma once
// The download of one asset file over HTTP into the download folder. The body is kept in memory and
// written over the target (FileMgr.CreateFile) only when the transfer succeeded, so a cut-off or
// failed transfer leaves whatever was there; the manager then checks the digest.
//
// Every transfer has a time-out: a fifth of the file's KiB in seconds (at least 5 KiB per second),
// never under 10 s, so small files cannot hang the update either. A server sending more bytes than the
// manifest declared ends the transfer as failed.
#include <cstdint>
#include <memory>
#include <string>

#include "boot/DownLoadItem.h"

namespace engine::net {
class WebRequest;
}

class DownLoadAsset : public DownLoadItem {
 public:
  static constexpr int kMinTimeoutSeconds = 10;

  using DownLoadItem::DownLoadItem;
  ~DownLoadAsset() override;

  void Download(DoneCallback callback) override;
  int GetProcess() const override;
  int64_t GetCurLength() const override;
  void Destory() override;

  // The time-out of a file of that many KiB.
  static int TimeoutSeconds(int64_t fileLengthKiB);
  // The running (or last) transfer; null before Download and after Destory.
  const std::shared_ptr<engine::net::WebRequest>& Request() const { return m_WebRequest; }

  std::shared_ptr<engine::net::WebRequest> m_WebRequest;
  int m_Version = -1;   // the server content version
  int m_FormType = -1;  // who started the update (1 loading state, 2 manual)
  int64_t startTimeStamp = -1;  // milliseconds; -1 when not noted

 private:
  void LogEvent(const std::string& eventName);
};
