/*
 * Opens byte streams on a file: a given name overrides the document's path, both streams share the
 * file limit, and no path gives null.
 */
#include "framework/core/file_document.h"

std::unique_ptr<TByteInStream> TFileDocument::InStream(int, const char* name) {
  std::string path = name ? std::string(name) : GetDocPath();
  if (path.empty()) return nullptr;
  return TByteInStream::OpenFile(path, fileLimit_);
}

std::unique_ptr<TSafeFileOut> TFileDocument::OutStream(int, const char* name) {
  std::string path = name ? std::string(name) : GetDocPath();
  if (path.empty()) return nullptr;
  auto out = std::make_unique<TSafeFileOut>(path);
  if (!out->IsOpen()) return nullptr;
  out->SetSizeLimit(fileLimit_);
  return out;
}

bool TFileDocument::Open(int, const char* path) {
  // A null path keeps the existing one.
  if (path) SetDocPath(path);
  return true;
}
