/*
 * Keeps a document's list of views, which views join and leave through the friend calls AttachView
 * and DetachView, and each change to the list or to the title pushes the title to every view.
 * Commit and Revert notify the views before clearing the dirty flag. The document manager, when
 * set, hears when the last view leaves and when the document is destroyed.
 */
#include "framework/core/document.h"

#include <algorithm>

#include "framework/core/doc_manager.h"

TDocument::TDocument(TDocument* parent) : ParentDoc(parent) {}

TDocument::~TDocument() {
  // Makes a DetachView reached during destruction stop after removing the view, instead of calling
  // LastViewGone or refreshing titles.
  Destroying = true;
  // Views belong to their windows; a view that outlives its document is orphaned.
  for (TView* view : Views) view->Orphan();
  Views.clear();
  if (DocManager) DocManager->DocumentGone(*this);
}

bool TDocument::Commit(bool) {
  NotifyViews(vnCommit);
  Dirty = false;
  return true;
}

bool TDocument::Revert(bool) {
  NotifyViews(vnRevert);
  Dirty = false;
  return true;
}

bool TDocument::CanClose() { return DocManager ? DocManager->FlushDoc(*this) : true; }

bool TDocument::CommitAs(const std::string& path, bool force) {
  std::string previous = DocPath;
  // Commit, which may be overridden, sees the new path in DocPath only while it runs.
  DocPath = path;
  bool saved = Commit(force);
  DocPath = previous;
  if (saved) SetDocPath(path.c_str());
  return saved;
}

bool TDocument::SetDocPath(const char* path) {
  DocPath = path ? path : "";
  size_t slash = DocPath.rfind('/');
  SetTitle(slash == std::string::npos ? DocPath : DocPath.substr(slash + 1));
  return true;
}

void TDocument::SetTitle(const std::string& title) {
  Title = title;
  UpdateViewTitles();
}

std::string TDocument::FrameworkString(unsigned sid) {
  switch (sid) {
    case IDS_WRITEERROR: return "Document write error.";
    case IDS_NOMEMORYFORVIEW: return "Insufficient memory for view.";
    default: return "Error";
  }
}

int TDocument::PostError(unsigned sid, unsigned choice) {
  std::string caption = DocManager ? DocManager->GetAppName() : std::string("ARVEL");
  return Services().MessageBox(FrameworkString(sid), caption, choice | MB_ICONEXCLAMATION);
}

bool TDocument::NotifyViews(int event, const TNotice* item, TView* exclude) {
  bool handled = false;
  // A view may go away while it is notified: walk a copy and skip the gone.
  std::vector<TView*> views = Views;
  for (TView* view : views) {
    if (view == exclude) continue;
    // Skips a view detached while an earlier one was notified; views attached meanwhile are not in
    // the copy and get no notice.
    if (std::find(Views.begin(), Views.end(), view) == Views.end()) continue;
    handled |= view->Notify(event, item);
  }
  if (OnNotified) OnNotified(event, item);
  return handled;
}

void TDocument::AttachView(TView* view) {
  Views.push_back(view);
  UpdateViewTitles();
}

void TDocument::DetachView(TView* view) {
  Views.erase(std::remove(Views.begin(), Views.end(), view), Views.end());
  if (Destroying) return;
  if (Views.empty()) {
    if (DocManager) DocManager->LastViewGone(*this);
    return;
  }
  UpdateViewTitles();
}

void TDocument::UpdateViewTitles() {
  int n = static_cast<int>(Views.size());
  // Two views get the numbers 1 and 2; a lone view gets 0.
  for (int i = 0; i < n; ++i) Views[static_cast<size_t>(i)]->SetDocTitle(Title, n > 1 ? i + 1 : 0);
}
