// The document manager's logic: templates, creating and opening documents,
// creating views, the File commands and the save question. The window layer
// derives from it to supply the active document, the view-type choice of Add
// List and the closing of view windows.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/core/doc_template.h"
#include "framework/core/document.h"

// Manager modes, with the framework's values.
enum : int { dmSDI = 0x0001, dmMDI = 0x0002, dmMenu = 0x0004, dmNoRevert = 0x0008 };

class TDocManager {
 public:
  explicit TDocManager(int mode, std::string appName = "ARVEL");
  virtual ~TDocManager();
  TDocManager(const TDocManager&) = delete;
  TDocManager& operator=(const TDocManager&) = delete;

  // Templates in registration order (not owned).
  void AddTemplate(TDocTemplate& tpl) { Templates.push_back(&tpl); }
  const std::vector<TDocTemplate*>& GetTemplates() const { return Templates; }
  const std::vector<TDocument*>& GetDocuments() const { return Documents; }
  const std::string& GetAppName() const { return AppName; }
  int GetMode() const { return Mode; }

  // File menu commands.
  virtual void CmFileNew();
  virtual void CmFileOpen();
  virtual void CmFileSave();
  virtual void CmFileSaveAs();
  virtual void CmFileClose();
  virtual void CmFileRevert();
  // Add List: another view of the current document, of a type the user picks
  // among all templates (hidden ones too).
  virtual void CmViewCreate();

  // Makes a document from a template. With a path, the document takes it and
  // (dtAutoOpen) is opened; a failed open reports "Unable to open document."
  // and deletes the document. Then its first view is made (unless
  // dtNoAutoView). Returns the document, or null.
  virtual TDocument* CreateDoc(TDocTemplate* tpl, const char* path, TDocument* parent = nullptr, long flags = 0);
  // Makes a view of `doc` from a template and announces it.
  virtual TView* CreateView(TDocument& doc, TDocTemplate* tpl);
  // Opens a path as File Open does, without the file dialog. A path already
  // open says "Document already loaded." and gives null.
  TDocument* OpenPath(const std::string& path);
  // A file dropped on the main window: opened by the first visible template
  // whose filter matches; a path that is open, or that no template takes, is
  // ignored without a word.
  TDocument* DropFile(const std::string& path);

  // The open document with this path (compared in canonical form), or null.
  TDocument* FindDocument(const std::string& path) const;
  // The save question for a changed document, captioned with its title:
  // Yes saves (false when saving fails), No closes without saving, Cancel
  // refuses.
  virtual bool FlushDoc(TDocument& doc);
  // Brings a view of the document to the front (the window layer does it).
  virtual void ShowDocument(TDocument& doc) {}
  // Asks every changed document its save question once; false when one refused.
  bool FlushAll();
  // Closes every view of a document (the document goes with its last view).
  void CloseDoc(TDocument& doc);

  // The document of the active view; the window layer supplies it.
  virtual TDocument* GetCurrentDoc() { return Documents.empty() ? nullptr : Documents.back(); }
  // Index in GetTemplates() of the view type chosen for Add List, or -1.
  virtual int SelectViewType(TDocument& doc) { return -1; }
  // A new view exists (the application wraps it in a window).
  virtual void PostViewCreated(TView& view);
  // Closes a view; by default deletes it. The window layer closes its window.
  virtual void CloseView(TView& view) { delete &view; }

  // Hooks the application sets.
  std::function<void(TView&)> OnNewView;

  // Called by TDocument when its last view detached.
  void LastViewGone(TDocument& doc);
  // Called by TDocument's destructor.
  void DocumentGone(TDocument& doc);

 protected:
  // Reports a document error in a box captioned with the application name.
  int PostDocError(const std::string& text, unsigned flags);
  TDocTemplate* FirstVisibleTemplate(const std::string& path = std::string()) const;
  TFileChoice ChoiceFor(const TDocTemplate& tpl, const std::string& title) const;

 private:
  void Attach(TDocument* doc);
  void DeleteDoc(TDocument* doc);

  int Mode;
  std::string AppName;
  std::vector<TDocTemplate*> Templates;
  std::vector<TDocument*> Documents;
};
