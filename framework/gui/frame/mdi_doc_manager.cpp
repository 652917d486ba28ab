/*
 * Manages documents for an MDI program: the current view is the one in the active child of the
 * main window's MDI client, and closing a view shuts down the MDI child around it. During close
 * sessions, which nest by counting, each document that has answered its save question is recorded
 * in asked_, so FlushDoc and QueryCloseViews do not ask it twice. The File commands and their
 * enablers act only when the mode includes dmMenu.
 */
#include "framework/gui/frame/mdi_doc_manager.h"

#include <algorithm>

#include "framework/core/view.h"
#include "framework/gui/application.h"
#include "framework/gui/command_enabler.h"
#include "framework/gui/commands.h"
#include "framework/gui/frame/frame_window.h"
#include "framework/gui/frame/mdi_child.h"
#include "framework/gui/frame/mdi_client.h"
#include "framework/gui/view_type_dialog.h"

namespace arvel {

// Both casts give null when the object is not both a view and a window.
TWindow* ViewWindow(TView& view) { return dynamic_cast<TWindow*>(&view); }

TView* WindowView(TWindow* window) { return dynamic_cast<TView*>(window); }

}  // namespace arvel

TMDIDocManager::TMDIDocManager(int mode, TApplication* app, std::string appName)
    : TDocManager(mode, std::move(appName)), app_(app) {}

// Without an application given at construction, the global application object is used.
TApplication* TMDIDocManager::App() const { return app_ ? app_ : GetApplicationObject(); }

// Main window, its MDI client, the active child, then the view inside it; an orphan view counts as
// none.
TView* TMDIDocManager::GetCurrentView() {
  TApplication* app = App();
  TFrameWindow* main = app ? app->GetMainWindow() : nullptr;
  auto* client = main ? dynamic_cast<TMDIClient*>(main->GetClientWindow()) : nullptr;
  TMDIChild* child = client ? client->GetActiveMDIChild() : nullptr;
  TView* view = child ? arvel::WindowView(child->GetClientWindow()) : nullptr;
  return view && !view->IsOrphan() ? view : nullptr;
}

TDocument* TMDIDocManager::GetCurrentDoc() {
  TView* view = GetCurrentView();
  return view ? &view->GetDocument() : nullptr;
}

// One name per template, in GetTemplates order; -1 when there are no templates or the dialog is
// not closed with OK.
int TMDIDocManager::SelectViewType(TDocument&) {
  std::vector<std::string> names;
  for (TDocTemplate* tpl : GetTemplates()) names.push_back(tpl->GetViewName());
  if (names.empty()) return -1;
  int choice = -1;
  TApplication* app = App();
  TViewTypeDialog dialog(app ? app->GetMainWindow() : nullptr, names, &choice);
  if (dialog.Execute() != IDOK) return -1;
  return choice;
}

void TMDIDocManager::PostViewCreated(TView& view) {
  if (TApplication* app = App()) app->EvNewView(view);
  TDocManager::PostViewCreated(view);
}

// Shutting down the nearest enclosing MDI child deletes the child and the view with it; a view
// with no such child is deleted directly.
void TMDIDocManager::CloseView(TView& view) {
  TWindow* window = arvel::ViewWindow(view);
  for (TWindow* w = window ? window->GetParent() : nullptr; w; w = w->GetParent())
    if (auto* child = dynamic_cast<TMDIChild*>(w)) {
      child->ShutDownWindow();
      return;
    }
  delete &view;
}

// During a session, a document already asked is treated as flushed, and one that flushes
// successfully is recorded.
bool TMDIDocManager::FlushDoc(TDocument& doc) {
  if (sessions_ > 0 && asked_.count(&doc)) return true;
  bool ok = TDocManager::FlushDoc(doc);
  if (ok && sessions_ > 0) asked_.insert(&doc);
  return ok;
}

// The first view whose nearest MDI child is live activates that child; a view whose child is
// closing or has no client is skipped.
void TMDIDocManager::ShowDocument(TDocument& doc) {
  if (GetCurrentDoc() == &doc) return;
  for (TView* view : doc.GetViews()) {
    TWindow* window = arvel::ViewWindow(*view);
    for (TWindow* w = window ? window->GetParent() : nullptr; w; w = w->GetParent()) {
      auto* child = dynamic_cast<TMDIChild*>(w);
      if (!child) continue;
      if (TMDIClient* client = child->GetMDIClient(); client && child->IsWindow() && !child->IsShuttingDown()) {
        client->ActivateChild(*child);
        return;
      }
      break;
    }
  }
}

// Each document is taken once, in order. One that keeps a view outside the list is not asked; the
// first refusal stops the loop and returns false.
bool TMDIDocManager::QueryCloseViews(const std::vector<TView*>& views) {
  std::vector<TDocument*> docs;
  for (TView* view : views)
    if (view && !view->IsOrphan() && std::find(docs.begin(), docs.end(), &view->GetDocument()) == docs.end())
      docs.push_back(&view->GetDocument());
  for (TDocument* doc : docs) {
    // A document that keeps a view open is not asked.
    bool allClose = std::all_of(doc->GetViews().begin(), doc->GetViews().end(), [&](TView* v) {
      return std::find(views.begin(), views.end(), v) != views.end();
    });
    if (!allClose) continue;
    if (!doc->CanClose()) return false;
    if (sessions_ > 0) asked_.insert(doc);
  }
  return true;
}

// Sessions nest by counting; asked_ is cleared only when the last one ends.
TMDIDocManager::TCloseSession::TCloseSession() : manager_(nullptr) {
  if (TApplication* app = GetApplicationObject()) manager_ = dynamic_cast<TMDIDocManager*>(app->GetDocManager());
  if (manager_) ++manager_->sessions_;
}

TMDIDocManager::TCloseSession::~TCloseSession() {
  if (!manager_) return;
  // The manager may have gone with the application meanwhile.
  TApplication* app = GetApplicationObject();
  if (!app || app->GetDocManager() != manager_) return;
  if (--manager_->sessions_ == 0) manager_->asked_.clear();
}

// Revert with dmNoRevert returns false, leaving the command to other handlers.
bool TMDIDocManager::EvCommand(int id) {
  if (!(GetMode() & dmMenu)) return false;
  switch (id) {
    case CM_FILENEW: CmFileNew(); return true;
    case CM_FILEOPEN: CmFileOpen(); return true;
    case CM_FILESAVE: CmFileSave(); return true;
    case CM_FILESAVEAS: CmFileSaveAs(); return true;
    case CM_FILECLOSE: CmFileClose(); return true;
    case CM_FILEREVERT:
      if (GetMode() & dmNoRevert) return false;
      CmFileRevert();
      return true;
    case CM_VIEWCREATE: CmViewCreate(); return true;
    default: return false;
  }
}

bool TMDIDocManager::EvCommandEnable(TCommandEnabler& ce) {
  if (!(GetMode() & dmMenu)) return false;
  switch (ce.GetId()) {
    case CM_FILENEW: CmEnableNew(ce); return true;
    case CM_FILEOPEN: CmEnableOpen(ce); return true;
    case CM_FILESAVE: CmEnableSave(ce); return true;
    case CM_FILESAVEAS: CmEnableSaveAs(ce); return true;
    case CM_FILECLOSE: CmEnableClose(ce); return true;
    case CM_FILEREVERT:
      if (GetMode() & dmNoRevert) return false;
      CmEnableRevert(ce);
      return true;
    case CM_VIEWCREATE: CmEnableCreate(ce); return true;
    default: return false;
  }
}

namespace {

bool AnyVisibleTemplate(const std::vector<TDocTemplate*>& templates) {
  return std::any_of(templates.begin(), templates.end(), [](TDocTemplate* t) { return t->IsVisible(); });
}

}  // namespace

// New and Open are enabled while any template is visible.
void TMDIDocManager::CmEnableNew(TCommandEnabler& ce) { ce.Enable(AnyVisibleTemplate(GetTemplates())); }
void TMDIDocManager::CmEnableOpen(TCommandEnabler& ce) { ce.Enable(AnyVisibleTemplate(GetTemplates())); }

void TMDIDocManager::CmEnableSave(TCommandEnabler& ce) {
  TDocument* doc = GetCurrentDoc();
  ce.Enable(doc && doc->IsDirty());
}

void TMDIDocManager::CmEnableSaveAs(TCommandEnabler& ce) { ce.Enable(GetCurrentDoc() != nullptr); }
void TMDIDocManager::CmEnableClose(TCommandEnabler& ce) { ce.Enable(GetCurrentDoc() != nullptr); }

// Revert needs a current document that is dirty and has a path to reload from.
void TMDIDocManager::CmEnableRevert(TCommandEnabler& ce) {
  TDocument* doc = GetCurrentDoc();
  ce.Enable(doc && doc->IsDirty() && doc->HasDocPath());
}

void TMDIDocManager::CmEnableCreate(TCommandEnabler& ce) { ce.Enable(GetCurrentDoc() != nullptr && !GetTemplates().empty()); }
