// The document manager on the MDI frame: the core's logic with the window
// side filled in. The current document is the active MDI child's view's; a
// new view is announced to the application (EvNewView, which wraps it in an
// MDI child); closing a view closes its child; Add List lets the user pick a
// view type (hidden templates included) in a small dialog. With dmMenu it
// answers the File commands (New, Open, Save, Save As, Close, Revert) and Add
// List, each with its enabler.
//
// Closing several views at once (Close All, shut-down) goes through a close
// session: every changed document whose views all close is asked its save
// question once, before any view closes; within the session the views'
// own questions are answered by that answer.
#pragma once

#include <set>
#include <vector>

#include "framework/core/doc_manager.h"

class TApplication;
class TCommandEnabler;
class TWindow;

class TMDIDocManager : public TDocManager {
 public:
  explicit TMDIDocManager(int mode, TApplication* app = nullptr, std::string appName = "ARVEL");

  TDocument* GetCurrentDoc() override;
  // The view in the active MDI child, or null.
  TView* GetCurrentView();
  int SelectViewType(TDocument& doc) override;
  void PostViewCreated(TView& view) override;
  void CloseView(TView& view) override;
  bool FlushDoc(TDocument& doc) override;
  // Activates the MDI child of one of the document's views, unless the
  // active child already shows it.
  void ShowDocument(TDocument& doc) override;

  bool EvCommand(int id);
  bool EvCommandEnable(TCommandEnabler& ce);
  void CmEnableNew(TCommandEnabler& ce);
  void CmEnableOpen(TCommandEnabler& ce);
  void CmEnableSave(TCommandEnabler& ce);
  void CmEnableSaveAs(TCommandEnabler& ce);
  void CmEnableClose(TCommandEnabler& ce);
  void CmEnableRevert(TCommandEnabler& ce);
  void CmEnableCreate(TCommandEnabler& ce);

  // Asks each changed document whose views are all among `views` its save
  // question once, in the order of the views; false when one refuses.
  bool QueryCloseViews(const std::vector<TView*>& views);

  // While one lives, a document's answer stands for all its views.
  class TCloseSession {
   public:
    TCloseSession();
    ~TCloseSession();
    TCloseSession(const TCloseSession&) = delete;
    TCloseSession& operator=(const TCloseSession&) = delete;

   private:
    TMDIDocManager* manager_;
  };

 private:
  TApplication* App() const;

  TApplication* app_;
  std::set<TDocument*> asked_;
  int sessions_ = 0;
};

namespace arvel {

// The window of a view (a view that is a window), or null.
TWindow* ViewWindow(TView& view);
// The view a window is, or null.
TView* WindowView(TWindow* window);

}  // namespace arvel
