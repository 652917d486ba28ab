// File, File Format: the dialect area files are read and written in, the
// MOBprograms switch, and the size of the fixed-pitch font of the editors'
// long texts. The mode and the switch take effect on OK; a new font size is
// saved for the next start only. tallowApp::SetMenuForFormat (defined with
// this dialog) then names the format in the File menu.
#pragma once

#include <memory>

#include "app/file_format/file_format_dialog_ids.h"
#include "framework/gui/dialog.h"

class TCheckBox;
class TFont;
class TRadioButton;
class tallowApp;

struct TFileFormatDialogXfer {
  int MercMode;  // 1: "Merc 2.x" selected
  int MobProgs;  // 1: MOBprograms read and written
  int QXMode;    // 1: "Gloamreach" selected
};

class TFileFormatDialog : public TDialog {
 public:
  using enum TFileFormatDialogIds::Id;

  TFileFormatDialog(TWindow* parent, TResId resId = kResId, TModule* module = nullptr);
  ~TFileFormatDialog() override;

  void SetupWindow() override;
  void CmOk() override;
  void CmHelp();
  void CmShorter();
  void CmTaller();
  void CmThinner();
  void CmWider();

  // The working font size the sample shows.
  int GetFontWidth() const { return xFont; }
  int GetFontHeight() const { return yFont; }
  const TFont* GetSampleFont() const { return hTestFixedFont.get(); }

 protected:
  // Gives the sample the font of the working size.
  void FontSizeChanged();

  tallowApp* LoomworkApp;
  std::unique_ptr<TFont> hTestFixedFont;
  int xFont;
  int yFont;
  TRadioButton* MercMode;
  TCheckBox* MobProgs;
  TRadioButton* QXMode;
};
