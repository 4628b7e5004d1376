/*
 * Builds an item's source address and target path by joining each base with the file name; the
 * base Download ignores its callback.
 */
#include "boot/DownLoadItem.h"

DownLoadItem::DownLoadItem(const std::string& url, const std::string& fileName, const std::string& savePath)
    : m_Url(url + "/" + fileName), m_SavePath(savePath), m_FileName(fileName), m_SaveFilePath(savePath + "/" + fileName) {}

void DownLoadItem::Download(DoneCallback callback) { (void)callback; }
