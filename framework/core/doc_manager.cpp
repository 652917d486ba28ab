/*
 * Implements the document manager. It keeps a list of registered templates and a list of attached
 * documents. File commands pick a template, build the document and its first view through the
 * template's factories, and ask the save question. Deleting a document removes it from `Documents`
 * through DocumentGone, and closing a document's last view may delete it. For that reason, loops
 * that close or delete documents or views work on copies, or re-read the list. The window layer
 * overrides the virtual hooks.
 */
#include "framework/core/doc_manager.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "framework/core/services.h"

namespace {

std::string Canonical(const std::string& path) {
  std::error_code ec;
  // Resolves the existing part of the path, symbolic links and ".." included. On any error the
  // text is compared unchanged.
  std::filesystem::path p = std::filesystem::weakly_canonical(std::filesystem::absolute(path, ec), ec);
  return ec ? path : p.string();
}

}  // namespace

TDocManager::TDocManager(int mode, std::string appName) : Mode(mode), AppName(std::move(appName)) {}

TDocManager::~TDocManager() {
  // The loop ends because each DeleteDoc removes the document from `Documents`.
  while (!Documents.empty()) {
    TDocument* doc = Documents.back();
    if (doc->ViewCount() == 0) {
      DeleteDoc(doc);
      continue;
    }
    CloseDoc(*doc);
    // A view the window layer did not close leaves the document behind.
    if (!Documents.empty() && Documents.back() == doc) DeleteDoc(doc);
  }
}

int TDocManager::PostDocError(const std::string& text, unsigned flags) {
  return Services().MessageBox(text, AppName, flags);
}

TDocTemplate* TDocManager::FirstVisibleTemplate(const std::string& path) const {
  // With an empty path this is simply the first visible template in registration order.
  for (TDocTemplate* tpl : Templates)
    if (tpl->IsVisible() && (path.empty() || tpl->MatchesFilter(path))) return tpl;
  return nullptr;
}

TFileChoice TDocManager::ChoiceFor(const TDocTemplate& tpl, const std::string& title) const {
  TFileChoice choice;
  choice.title = title;
  choice.filterDescription = tpl.GetDescription();
  choice.filterPattern = tpl.GetFileFilter();
  choice.defaultExt = tpl.GetDefaultExt();
  choice.initialDir = tpl.GetDirectory();
  choice.overwritePrompt = tpl.IsFlagSet(dtOverwritePrompt);
  return choice;
}

void TDocManager::Attach(TDocument* doc) {
  doc->SetDocManager(this);
  Documents.push_back(doc);
}

void TDocManager::DeleteDoc(TDocument* doc) { delete doc; }

void TDocManager::DocumentGone(TDocument& doc) {
  // Erases every entry for `doc`. A document that is not in the list changes nothing.
  Documents.erase(std::remove(Documents.begin(), Documents.end(), &doc), Documents.end());
}

void TDocManager::LastViewGone(TDocument& doc) {
  // A document without a template is always deleted with its last view.
  if (!doc.GetTemplate() || doc.GetTemplate()->IsFlagSet(dtAutoDelete)) DeleteDoc(&doc);
}

TDocument* TDocManager::CreateDoc(TDocTemplate* tpl, const char* path, TDocument* parent, long flags) {
  if (!tpl) return nullptr;
  TDocument* doc = tpl->ConstructDoc(parent);
  if (!doc) return nullptr;
  doc->SetTemplate(tpl);
  // Attached before opening, so that the delete after a failed open also takes the document out of
  // the list.
  Attach(doc);
  if (path) doc->SetDocPath(path);
  // dtNewDoc skips opening. Without dtAutoOpen, a path only names the document.
  if (path && !(flags & dtNewDoc) && tpl->IsFlagSet(dtAutoOpen)) {
    if (!doc->Open(ofReadWrite)) {
      PostDocError("Unable to open document.", MB_OK | MB_ICONEXCLAMATION);
      DeleteDoc(doc);
      return nullptr;
    }
  }
  // A view that fails to build does not undo the document, so the document returned may have no
  // view.
  if (!tpl->IsFlagSet(dtNoAutoView)) CreateView(*doc, tpl);
  return doc;
}

TView* TDocManager::CreateView(TDocument& doc, TDocTemplate* tpl) {
  if (!tpl) return nullptr;
  TView* view = tpl->ConstructView(doc);
  if (!view) return nullptr;
  doc.UpdateViewTitles();
  PostViewCreated(*view);
  return view;
}

void TDocManager::PostViewCreated(TView& view) {
  if (OnNewView) OnNewView(view);
}

TDocument* TDocManager::FindDocument(const std::string& path) const {
  if (path.empty()) return nullptr;
  std::string wanted = Canonical(path);
  // Each lookup canonicalizes every open document's path again, which means filesystem calls for
  // each one.
  for (TDocument* doc : Documents)
    if (doc->HasDocPath() && Canonical(doc->GetDocPath()) == wanted) return doc;
  return nullptr;
}

void TDocManager::CmFileNew() {
  // New gives no path and sets dtNewDoc, so nothing is opened.
  if (TDocTemplate* tpl = FirstVisibleTemplate()) CreateDoc(tpl, nullptr, nullptr, dtNewDoc);
}

void TDocManager::CmFileOpen() {
  TDocTemplate* tpl = FirstVisibleTemplate();
  if (!tpl) return;
  std::optional<std::string> path = Services().ChooseOpenFile(ChoiceFor(*tpl, "Open"));
  if (path) OpenPath(*path);
}

TDocument* TDocManager::OpenPath(const std::string& path) {
  if (FindDocument(path)) {
    PostDocError("Document already loaded.", MB_OK | MB_ICONEXCLAMATION);
    return nullptr;
  }
  TDocTemplate* tpl = FirstVisibleTemplate(path);
  // Unlike DropFile, a path that no filter takes still opens with the first visible template.
  if (!tpl) tpl = FirstVisibleTemplate();
  return CreateDoc(tpl, path.c_str());
}

TDocument* TDocManager::DropFile(const std::string& path) {
  if (FindDocument(path)) return nullptr;
  TDocTemplate* tpl = FirstVisibleTemplate(path);
  if (!tpl) return nullptr;
  return CreateDoc(tpl, path.c_str());
}

bool TDocManager::FlushDoc(TDocument& doc) {
  if (!doc.IsDirty()) return true;
  // The question names its document, whose view the user sees while asked.
  ShowDocument(doc);
  // An untitled document's question is captioned "Untitled".
  std::string caption = doc.GetTitle().empty() ? std::string("Untitled") : doc.GetTitle();
  int answer = Services().MessageBox("The document has been changed.\n\nDo you want to save the changes?", caption,
                                     MB_YESNOCANCEL | MB_ICONQUESTION);
  if (answer == IDNO) return true;
  // Cancel, or any answer other than Yes or No, refuses.
  if (answer != IDYES) return false;
  // A document without a path goes through Save As, and cancelling that dialog counts as a
  // refusal.
  if (!doc.HasDocPath()) {
    TDocTemplate* tpl = doc.GetTemplate() ? doc.GetTemplate() : FirstVisibleTemplate();
    if (!tpl) return false;
    std::optional<std::string> path = Services().ChooseSaveFile(ChoiceFor(*tpl, "Save As"));
    if (!path) return false;
    return doc.CommitAs(*path, false);
  }
  return doc.Commit(false);
}

bool TDocManager::FlushAll() {
  // Works on a copy and stops at the first refusal, so later documents are not asked.
  std::vector<TDocument*> docs = Documents;
  for (TDocument* doc : docs)
    if (!FlushDoc(*doc)) return false;
  return true;
}

void TDocManager::CloseDoc(TDocument& doc) {
  // Closing the last view deletes the document: copy the list first.
  std::vector<TView*> views = doc.GetViews();
  for (TView* view : views) CloseView(*view);
}

void TDocManager::CmFileSave() {
  TDocument* doc = GetCurrentDoc();
  if (!doc) return;
  if (!doc->HasDocPath()) {
    CmFileSaveAs();
    return;
  }
  // A failed save has told the user why; the document stays modified.
  if (!doc->Commit(false)) return;
}

void TDocManager::CmFileSaveAs() {
  TDocument* doc = GetCurrentDoc();
  if (!doc) return;
  TDocTemplate* tpl = doc->GetTemplate() ? doc->GetTemplate() : FirstVisibleTemplate();
  if (!tpl) return;
  std::optional<std::string> path = Services().ChooseSaveFile(ChoiceFor(*tpl, "Save As"));
  if (!path) return;
  // Saving under the document's own path is allowed; only another open document's path is refused.
  TDocument* other = FindDocument(*path);
  if (other && other != doc) {
    PostDocError("Document already loaded.", MB_OK | MB_ICONEXCLAMATION);
    return;
  }
  // A failed save has told the user why; the document keeps its name.
  if (!doc->CommitAs(*path, true)) return;
}

void TDocManager::CmFileClose() {
  TDocument* doc = GetCurrentDoc();
  // CanClose decides first; CloseDoc then closes every view.
  if (doc && doc->CanClose()) CloseDoc(*doc);
}

void TDocManager::CmFileRevert() {
  TDocument* doc = GetCurrentDoc();
  // Revert runs only on a changed document.
  if (doc && doc->IsDirty()) doc->Revert();
}

void TDocManager::CmViewCreate() {
  TDocument* doc = GetCurrentDoc();
  if (!doc) return;
  int index = SelectViewType(*doc);
  // The default of -1 creates nothing, and any index outside the list, hidden templates included,
  // is ignored.
  if (index >= 0 && index < static_cast<int>(Templates.size()))
    CreateView(*doc, Templates[static_cast<size_t>(index)]);
}
