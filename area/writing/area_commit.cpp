// Saving the area file with a backup of the previous version, and the end of
// a document's life.
#include <memory>
#include <string>

#include "area/area_document.h"
#include "framework/core/doc_manager.h"
#include "framework/core/safe_file_out.h"
#include "framework/core/services.h"

std::string TAreaDocument::BackupPath(const std::string& path) {
  size_t slash = path.rfind('/');
  size_t nameStart = slash == std::string::npos ? 0 : slash + 1;
  size_t dot = path.rfind('.');
  // A dot in a folder name is no extension.
  if (dot == std::string::npos || dot < nameStart) return path + ".bak";
  return path.substr(0, dot) + ".bak";
}

bool TAreaDocument::Commit(bool force) {
  if (!IsDirty() && !force) return true;
  LoomworkApp = TAreaApp::Running();

  // The bytes go to a temporary file beside the area; the old file becomes
  // the backup only once the new one is complete, so a failure at any step
  // leaves the file and its old backup as they were.
  std::unique_ptr<TSafeFileOut> out = OutStream(ofWrite | ofBinary);
  if (!out) {
    PostError(IDS_WRITEERROR);
    return false;
  }
  WriteArea(*out);
  // The backup goes beside the file the document's path leads to.
  if (!out->good() || !out->Finish(BackupPath(out->TargetPath()))) {
    PostError(IDS_WRITEERROR);
    return false;
  }
  SetDirty(false);
  return true;
}

bool TAreaDocument::Close() {
  bool result = TFileDocument::Close();
  if (IsDirty()) Services().MessageBox("@@@Closing Dirty...", "Arvel", MB_OK | MB_ICONINFORMATION);
  return result;
}

bool TAreaDocument::CanClose() {
  TDocManager* manager = GetDocManager();
  return manager ? manager->FlushDoc(*this) : true;
}
