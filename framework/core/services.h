// The desktop services the program reaches through one seam: message boxes,
// beeps, a one-line input prompt, help requests, the clipboard and the file
// choice dialogs. The program installs the Qt implementation; tests install
// TScriptedServices.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

// Message box flags and results, with the Windows values.
enum : unsigned {
  MB_OK = 0x0000,
  MB_OKCANCEL = 0x0001,
  MB_YESNOCANCEL = 0x0003,
  MB_YESNO = 0x0004,
  MB_ICONHAND = 0x0010,
  MB_ICONSTOP = MB_ICONHAND,
  MB_ICONERROR = MB_ICONHAND,
  MB_ICONQUESTION = 0x0020,
  MB_ICONEXCLAMATION = 0x0030,
  MB_ICONWARNING = MB_ICONEXCLAMATION,
  MB_ICONINFORMATION = 0x0040,
  MB_ICONASTERISK = MB_ICONINFORMATION,
  MB_TYPEMASK = 0x000F,
  MB_ICONMASK = 0x00F0,
};
enum : int { IDOK = 1, IDCANCEL = 2, IDABORT = 3, IDRETRY = 4, IDIGNORE = 5, IDYES = 6, IDNO = 7 };
// MessageBeep(-1) is the plain beep.
inline constexpr unsigned MB_BEEP_SIMPLE = 0xFFFFFFFFu;

// Help requests, with the Windows values.
enum : unsigned {
  HELP_CONTEXT = 0x0001,
  HELP_QUIT = 0x0002,
  HELP_CONTENTS = 0x0003,
  HELP_HELPONHELP = 0x0004,
  HELP_CONTEXTPOPUP = 0x0008,
};

// What a file choice dialog offers.
struct TFileChoice {
  std::string title;
  std::string filterDescription;  // "Area Files (*.are)"
  std::string filterPattern;      // "*.are": matched without regard to letter case
  std::string defaultExt;         // "ARE": added to a typed name without an extension
  std::string initialDir;
  std::string initialName;
  bool overwritePrompt = false;   // Save As asks before replacing a file
};

class TDesktopServices {
 public:
  virtual ~TDesktopServices() = default;
  // A modal message box; returns IDOK, IDCANCEL, IDYES or IDNO.
  virtual int MessageBox(const std::string& text, const std::string& caption, unsigned flags) = 0;
  virtual void MessageBeep(unsigned type) = 0;
  // One-line prompt. `text` holds the initial text and receives the typed one
  // on IDOK (at most size-1 characters); it is left alone on IDCANCEL.
  virtual int InputLine(const std::string& caption, const std::string& prompt, std::string& text,
                        size_t size) = 0;
  // A request to the help viewer; nonzero when the viewer took it.
  virtual int WinHelp(const std::string& file, unsigned command, uint32_t data) = 0;
  // Clipboard text as bytes; false when the clipboard could not be set.
  virtual bool SetClipboardText(const std::string& bytes) = 0;
  virtual std::string GetClipboardText() = 0;
  // File choice; the chosen path, or nothing on Cancel. A choice makes the
  // chosen file's folder the current directory.
  virtual std::optional<std::string> ChooseOpenFile(const TFileChoice& choice) = 0;
  virtual std::optional<std::string> ChooseSaveFile(const TFileChoice& choice) = 0;
};

// The installed services. Without an installation, every prompt answers
// Cancel (or No) and nothing is shown.
TDesktopServices& Services();
// Installs `services` (not owned); null restores the silent default. Returns
// the previous installation.
TDesktopServices* SetServices(TDesktopServices* services);

// The plain beep of a refused action that needs no explanation.
inline void Beep() { Services().MessageBeep(MB_BEEP_SIMPLE); }
