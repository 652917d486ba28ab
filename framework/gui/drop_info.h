// Files dropped from the desktop, in the order of the drop, as local paths.
#pragma once

#include <string>
#include <vector>

class QMimeData;

class TDropInfo {
 public:
  TDropInfo() = default;
  explicit TDropInfo(std::vector<std::string> paths) : paths_(std::move(paths)) {}
  // The local files of a drop (other URLs are left out).
  static TDropInfo FromMimeData(const QMimeData& data);

  int DragQueryFileCount() const { return static_cast<int>(paths_.size()); }
  // The length of a path, without its terminating zero; -1 for no such file.
  int DragQueryFileNameLen(int index) const;
  // Copies at most len-1 characters of a path and its terminating zero; the length copied.
  int DragQueryFile(int index, char* buffer, int len) const;
  std::string DragQueryFile(int index) const;
  // The drop is done with.
  void DragFinish() { finished_ = true; }
  bool IsFinished() const { return finished_; }
  const std::vector<std::string>& Paths() const { return paths_; }

 private:
  std::vector<std::string> paths_;
  bool finished_ = false;
};
