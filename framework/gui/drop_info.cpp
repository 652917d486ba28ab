/*
 * Turns a drop's MIME data into local file paths in the file system's encoding, and answers
 * Windows-style DragQueryFile questions by index. Every index is checked against the count first.
 */
#include "framework/gui/drop_info.h"

#include <QFile>
#include <QMimeData>
#include <QUrl>
#include <algorithm>
#include <cstring>

TDropInfo TDropInfo::FromMimeData(const QMimeData& data) {
  std::vector<std::string> paths;
  for (const QUrl& url : data.urls())
    if (url.isLocalFile()) paths.push_back(QFile::encodeName(url.toLocalFile()).toStdString());
  return TDropInfo(std::move(paths));
}

int TDropInfo::DragQueryFileNameLen(int index) const {
  if (index < 0 || index >= DragQueryFileCount()) return -1;
  return static_cast<int>(paths_[static_cast<size_t>(index)].size());
}

int TDropInfo::DragQueryFile(int index, char* buffer, int len) const {
  if (index < 0 || index >= DragQueryFileCount() || !buffer || len <= 0) return 0;
  const std::string& path = paths_[static_cast<size_t>(index)];
  // With len 5 and "/tmp/x", four characters ("/tmp") and a zero are written, and 4 is returned.
  size_t n = std::min(path.size(), static_cast<size_t>(len - 1));
  std::memcpy(buffer, path.data(), n);
  buffer[n] = '\0';
  return static_cast<int>(n);
}

std::string TDropInfo::DragQueryFile(int index) const {
  if (index < 0 || index >= DragQueryFileCount()) return std::string();
  return paths_[static_cast<size_t>(index)];
}
