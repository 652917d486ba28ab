// An edit control. Created with text length N it accepts N-1 characters from
// the user; in a multi-line edit a line break is CR LF in its text and counts
// as two. A longer text set by code is shown whole: the user may change it
// and delete from it, only not make it longer. Its transfer member is a char
// array of the text length, and a text that does not fit travels whole beside
// it (framework/core/transfer_text.h).
#pragma once

#include <string>

#include "framework/gui/controls/static.h"

class TEdit : public TStatic {
 public:
  TEdit(TWindow* parent, int resourceId, unsigned textLen = 0, TModule* module = nullptr);
  TEdit(TWindow* parent, int id, const std::string& text, int x, int y, int w, int h, unsigned textLen = 0,
        bool multiline = false, TModule* module = nullptr);

  void SetupWindow() override;

  void SetText(const std::string& text) override;
  std::string GetText() const override;
  using TStatic::GetText;
  int GetTextLen() const override;
  bool IsMultiLine() const;

  // Selects from startPos up to endPos (-1: to the end); startPos -1 removes
  // the selection. Positions count CR LF as two.
  void SetSelection(int startPos, int endPos);
  void GetSelection(int& startPos, int& endPos) const;
  // Replaces the selection (no notification).
  void Insert(const std::string& text);
  void Clear() { SetText({}); }
  bool IsModified() const;
  void ClearModify();
  int GetNumLines() const;
  // The number of characters the user may type the text up to (0: no limit).
  void LimitText(int maxChars);

 protected:
  TControlKind Kind() const override { return TControlKind::Edit; }
  bool AcceptsKind(TControlKind kind) const override { return kind == TControlKind::Edit; }

 private:
  int limit_;
};
