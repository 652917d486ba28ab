// The application settings the area model reads at each use: the format mode,
// the MOBprograms switch and the object type library of the current mode.
//
// The application class (tallowApp) derives from TAreaApp, so the settings
// read as tallowApp::CurrentMode, tallowApp::szModesShort and so on. Exactly
// one application object runs at a time: its constructor makes it the one that
// Running() answers, and its destructor withdraws it. The area document finds
// its application through Running().
//
// TAreaApp is concrete: tests construct one directly (TAreaApp app(mode)) and
// get a library of that mode read from arvel.ini or built from the defaults.
#pragma once

#include <memory>

class TLibrary;

class TAreaApp {
 public:
  // Format modes: the dialect in which area files are read and written.
  enum currMode : int { MercMode = 0, QXMode = 1, NumModes = 2 };
  // Names of each mode's type library and of its arvel.ini sections.
  static const char* const szModesShort[NumModes];
  // The mode of a program that has read no setting, and of a number that
  // names no mode.
  static constexpr currMode DefaultMode = QXMode;
  // The mode a number (from the profile, say) stands for.
  static currMode ModeOf(int number) {
    return number == MercMode || number == QXMode ? static_cast<currMode>(number) : DefaultMode;
  }

  // Settings as the program starts before it reads its profile: the
  // Gloamreach mode, MOBprograms on, no library yet (SetMode makes one).
  TAreaApp();
  // The same, then SetMode(mode).
  explicit TAreaApp(currMode mode);
  // Destroys the library without saving it: the application saves it first
  // when it means to keep its changes.
  virtual ~TAreaApp();
  TAreaApp(const TAreaApp&) = delete;
  TAreaApp& operator=(const TAreaApp&) = delete;

  // The application object that is running, or null: the one place that
  // knows it (the editors' and the shell's views of it are casts of it).
  static TAreaApp* Running();
  // Its format mode; DefaultMode without one.
  static currMode RunningMode();

  // Saves the current library (arvel.ini is written only when it changed),
  // switches to `mode` and replaces the library with the one of that mode,
  // also when the mode does not change. A mode outside MercMode..QXMode
  // gives DefaultMode.
  void SetMode(currMode mode);

  currMode CurrentMode = DefaultMode;
  int fMOBprograms = 1;
  // The type library of CurrentMode; owned. Null only until the first SetMode.
  std::unique_ptr<TLibrary> m_Library;
};
