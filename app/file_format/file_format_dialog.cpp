/*
 * Edits three settings: the dialect area files are read and written in, the MOBprograms switch,
 * and the width and height of the fixed font, which a sample edit box shows as they change. The
 * constructor fills the shared transfer buffer from the running application. The size buttons
 * change working copies of the sizes and refit the sample. CmOk hands the mode and the switch to
 * the application and writes any changed size to the profile for the next start.
 * tallowApp::SetMenuForFormat puts the current format's name into the File menu's Save, Save As
 * and Open texts.
 */
#include "app/file_format/file_format_dialog.h"

#include <QWidget>
#include <string>

#include "app/shell/tallow_app.h"
#include "area/app_settings.h"
#include "framework/core/profile.h"
#include "framework/core/services.h"
#include "framework/core/text.h"
#include "framework/gui/commands.h"
#include "framework/gui/controls/check_box.h"
#include "framework/gui/controls/radio_button.h"
#include "framework/gui/drawing/font.h"
#include "framework/gui/frame/frame_window.h"
#include "framework/gui/menu.h"

using arvel::settings::kFontHeight;
using arvel::settings::kFontWidth;
using arvel::settings::kSection;

namespace {

// One buffer serves every instance; the constructor refills it from the application each time, so
// a dialog opens on the current state, not on the last dialog's choices.
TFileFormatDialogXfer TFileFormatDialogData;

constexpr unsigned char kDefaultCharset = 1;

}  // namespace

// The working sizes start as copies of tallowApp's sizes, and CmOk compares against those copies'
// sources.
TFileFormatDialog::TFileFormatDialog(TWindow* parent, TResId resId, TModule* module)
    : TDialog(parent, resId, module), xFont(tallowApp::xFont), yFont(tallowApp::yFont) {
  MercMode = new TRadioButton(this, kMercMode);
  MobProgs = new TCheckBox(this, kMobProgs);
  QXMode = new TRadioButton(this, kQXMode);
  SetTransferBuffer(&TFileFormatDialogData);

  // With no running application, MOBprograms shows checked and CmOk changes no application
  // setting.
  LoomworkApp = tallowApp::Running();
  TAreaApp::currMode mode = TAreaApp::RunningMode();
  // A mode other than these two leaves both buttons clear, and CmOk then keeps the mode as it was.
  TFileFormatDialogData.MercMode = mode == TAreaApp::MercMode ? 1 : 0;
  TFileFormatDialogData.QXMode = mode == TAreaApp::QXMode ? 1 : 0;
  TFileFormatDialogData.MobProgs = LoomworkApp ? LoomworkApp->fMOBprograms : 1;

  OnCommand(kHelp, &TFileFormatDialog::CmHelp);
  OnCommand(kShorter, &TFileFormatDialog::CmShorter);
  OnCommand(kTaller, &TFileFormatDialog::CmTaller);
  OnCommand(kThinner, &TFileFormatDialog::CmThinner);
  OnCommand(kWider, &TFileFormatDialog::CmWider);
}

TFileFormatDialog::~TFileFormatDialog() = default;

void TFileFormatDialog::SetupWindow() {
  TDialog::SetupWindow();
  FontSizeChanged();
}

void TFileFormatDialog::FontSizeChanged() {
  QWidget* sample = GetDlgItem(kSample);
  if (!sample) return;
  // Updates are off so the sample repaints once, after the new font is in place.
  sample->setUpdatesEnabled(false);
  sample->setFont(TFont::AnsiFixed().GetQFont());
  hTestFixedFont.reset();
  hTestFixedFont = std::make_unique<TFont>("Courier New", yFont, xFont, 0, 0, FW_NORMAL, 0, 0, 0, 0, kDefaultCharset);
  sample->setFont(hTestFixedFont->GetQFont());
  sample->setUpdatesEnabled(true);
  sample->update();
}

// A size only grows more negative without limit; -1 is the smallest the
// buttons reach, and 0 (the font's own size) cannot be reached again.
void TFileFormatDialog::CmTaller() {
  --yFont;
  FontSizeChanged();
}

void TFileFormatDialog::CmShorter() {
  // Example: -3 becomes -2; at -1 it beeps and stays.
  if (yFont >= -1) {
    Beep();
    return;
  }
  ++yFont;
  FontSizeChanged();
}

void TFileFormatDialog::CmWider() {
  --xFont;
  FontSizeChanged();
}

void TFileFormatDialog::CmThinner() {
  if (xFont >= -1) {
    Beep();
    return;
  }
  ++xFont;
  FontSizeChanged();
}

void TFileFormatDialog::CmOk() {
  if (LoomworkApp) {
    // The library is saved and made again even when the mode stays.
    if (MercMode->GetCheck() == BF_CHECKED)
      LoomworkApp->SetMode(TAreaApp::MercMode);
    else if (QXMode->GetCheck() == BF_CHECKED)
      LoomworkApp->SetMode(TAreaApp::QXMode);
    LoomworkApp->fMOBprograms = MobProgs->GetCheck() == BF_CHECKED ? 1 : 0;
  }
  // Taller followed by Shorter ends where it began, so nothing is written.
  if (xFont != tallowApp::xFont || yFont != tallowApp::yFont) {
    // The sizes in effect stay until the next start.
    arvel::WriteProfileString(kSection, kFontWidth, std::to_string(xFont).c_str());
    arvel::WriteProfileString(kSection, kFontHeight, std::to_string(yFont).c_str());
    MessageBox("You must exit and restart Arvel for your font-size changes to go into effect.", "Arvel",
               MB_OK | MB_ICONINFORMATION);
  }
  TDialog::CmOk();
}

void TFileFormatDialog::CmHelp() {
  tallowApp::HelpState = Services().WinHelp(HelpFileName, HELP_CONTEXT, kResId);
}

// --- The File menu's format texts -------------------------------------------------------

void tallowApp::SetMenuForFormat() {
  static const char* const szModes[NumModes] = {"Merc 2.x", "Gloamreach"};
  TFrameWindow* main = GetMainWindow();
  if (!main) return;
  TMenu menu = main->GetMenu();
  const char* name = szModes[ModeOf(CurrentMode)];
  char text[64];
  arvel::FormatBounded(text, sizeof text, "&Save (%s format)\tCtrl-S", name);
  // Changed by command id, so each item keeps its command and only its text changes.
  menu.ModifyMenu(CM_FILESAVE, MF_BYCOMMAND | MF_STRING, CM_FILESAVE, text);
  arvel::FormatBounded(text, sizeof text, "Save &As (%s format)...", name);
  menu.ModifyMenu(CM_FILESAVEAS, MF_BYCOMMAND | MF_STRING, CM_FILESAVEAS, text);
  arvel::FormatBounded(text, sizeof text, "&Open (%s format)...", name);
  menu.ModifyMenu(CM_FILEOPEN, MF_BYCOMMAND | MF_STRING, CM_FILEOPEN, text);
}
