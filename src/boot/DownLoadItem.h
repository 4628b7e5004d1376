#pragma once
// One file of an asset update to fetch: where from (the version's base address plus the name), where
// to (the download folder plus the name) and its size from the manifest. The manager owns the items
// through shared pointers and runs one at a time; an item's completion reaches the manager only while
// the manager still exists.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/scene/Callback.h"

class DownLoadItem : public std::enable_shared_from_this<DownLoadItem> {
 public:
  using DoneCallback = engine::Callback<void(DownLoadItem&)>;

  // url: the base address (without the trailing '/'); savePath: the folder the file goes to. The
  // name has been checked by the caller (HotPatchPath).
  DownLoadItem(const std::string& url, const std::string& fileName, const std::string& savePath);
  virtual ~DownLoadItem() = default;
  DownLoadItem(const DownLoadItem&) = delete;
  DownLoadItem& operator=(const DownLoadItem&) = delete;

  // Starts the transfer; the callback runs once when it ended, on a later frame. The base item has
  // nothing to fetch and never calls back.
  virtual void Download(DoneCallback callback);
  // Whole progress steps of the transfer (0 or 1).
  virtual int GetProcess() const { return 0; }
  // KiB received so far, rounded down.
  virtual int64_t GetCurLength() const { return 0; }
  // Drops the transfer without its completion.
  virtual void Destory() {}

  std::string m_Url;
  std::string m_SavePath;
  std::string m_FileName;
  std::string m_SaveFilePath;
  int64_t m_FileLength = 0;  // KiB, from the manifest, rounded down
  uint64_t m_MaxBytes = 0;   // a transfer sending more fails; 0 for no limit
  int64_t m_CurLength = 0;
  bool m_StartDownLoad = false;
};
