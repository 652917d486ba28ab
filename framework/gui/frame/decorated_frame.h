// A decorated frame: a frame with decorations (tool bars, a status bar)
// around its client window, and hints: the highlighted menu item's (with
// menu tracking on) and the tool-bar button's in the message bar.
#pragma once

#include <utility>
#include <vector>

#include "framework/gui/frame/frame_window.h"

class TMessageBar;

class TDecoratedFrame : public TFrameWindow {
 public:
  enum TLocation { None, Top, Bottom, Left, Right };

  TDecoratedFrame(TWindow* parent, const std::string& title, TWindow* clientWnd, bool trackMenuSelection = false,
                  TModule* module = nullptr);

  // Places a decoration (made a child of the frame); decorations at one
  // side keep the order of their insertion, the first outermost.
  void Insert(TWindow& decoration, TLocation location = Top);
  const std::vector<std::pair<TWindow*, TLocation>>& GetDecorations() const { return decorations_; }
  // The first message bar among the decorations, or null.
  TMessageBar* GetMessageBar() const;

  // The hint of a command (its string, up to 127 characters) in the message
  // bar; 0 or less takes the hint away.
  virtual void SetHintCommand(int id);

  bool IdleAction(long idleCount) override;
  void MenuItemHighlighted(QAction* action) override;
  void MenuClosed() override;

 protected:
  void PlaceClient() override;

  bool TrackMenuSelection;

 private:
  std::vector<std::pair<TWindow*, TLocation>> decorations_;
};
