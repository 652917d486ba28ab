/*
 * Makes the main MDI frame. Key messages meet the MDI client first, and commands run from the
 * active child's focus chain through the client to the frame. The Window popup is rebuilt with a
 * numbered item per child each time it opens; added items carry a property, so the next opening
 * can remove them before adding new ones.
 */
#include "framework/gui/frame/decorated_mdi_frame.h"

#include <QAction>
#include <QMdiSubWindow>
#include <QMenu>
#include <algorithm>

#include "framework/gui/commands.h"
#include "framework/gui/cp1252.h"
#include "framework/gui/frame/mdi_child.h"
#include "framework/gui/frame/mdi_client.h"

namespace {

// Name of the property that marks the items added to the Window popup.
const char* const kChildItem = "arvelChildItem";

// The Window popup is the one holding the Cascade command.
bool IsWindowPopup(QMenu* popup) {
  for (QAction* action : popup->actions())
    if (arvel::MenuCommand(action) == CM_CASCADECHILDREN) return true;
  return false;
}

}  // namespace

TDecoratedMDIFrame::TDecoratedMDIFrame(const std::string& title, TResId menuResId, TMDIClient& clientWnd,
                                       bool trackMenuSelection, TModule* module)
    : TDecoratedFrame(nullptr, title, &clientWnd, trackMenuSelection, module) {
  if (menuResId) AssignMenu(menuResId);
}

TMDIClient* TDecoratedMDIFrame::GetMDIClient() const { return dynamic_cast<TMDIClient*>(ClientWnd); }

bool TDecoratedMDIFrame::PreProcessMsg(MSG& msg) {
  TMDIClient* client = GetMDIClient();
  // The frame's own processing runs only when the client did not take the message.
  return (client && client->IsWindow() && client->PreProcessMsg(msg)) || TDecoratedFrame::PreProcessMsg(msg);
}

std::vector<TWindow*> TDecoratedMDIFrame::CommandTargets() {
  std::vector<TWindow*> targets;
  TMDIClient* client = GetMDIClient();
  if (TMDIChild* child = client ? client->GetActiveMDIChild() : nullptr) {
    targets = FocusChain(child);
    // The view comes before its child even when the focus is elsewhere.
    TWindow* view = child->GetClientWindow();
    if (view && std::find(targets.begin(), targets.end(), view) == targets.end())
      targets.insert(targets.end() - 1, view);
  }
  // The client and then the frame close the chain.
  if (client) targets.push_back(client);
  targets.push_back(this);
  return targets;
}

void TDecoratedMDIFrame::MenuPopupShowing(QMenu* popup) {
  if (IsWindowPopup(popup)) {
    // actions() returns a copy of the list, so deleting items while looping leaves that list
    // intact.
    for (QAction* action : popup->actions())
      if (action->property(kChildItem).toBool()) delete action;
    TMDIClient* client = GetMDIClient();
    std::vector<TMDIChild*> children = client ? client->GetMDIChildren() : std::vector<TMDIChild*>();
    TMDIChild* active = client ? client->GetActiveMDIChild() : nullptr;
    if (!children.empty()) {
      auto* separator = new QAction(popup);
      separator->setSeparator(true);
      separator->setProperty(kChildItem, true);
      popup->addAction(separator);
    }
    for (size_t i = 0; i < children.size(); ++i) {
      std::string caption = children[i]->GetSubWindow() ? arvel::FromQt(children[i]->GetSubWindow()->windowTitle()) : "";
      std::string number = std::to_string(i + 1);
      // Only the first nine items get a mnemonic: index 0 is "&1 caption", index 9 is "10
      // caption".
      std::string text = (i < 9 ? "&" + number : number) + " " + caption;
      // Ids run on from IDW_FIRSTMDICHILD, so the third child posts IDW_FIRSTMDICHILD + 2.
      int id = IDW_FIRSTMDICHILD + static_cast<int>(i);
      QAction* action = arvel::NewMenuAction(popup, text, id, children[i] == active ? MF_CHECKED : MF_UNCHECKED);
      action->setProperty(kChildItem, true);
      // The command is posted, not run, and the connection ends when the MenuLink object is
      // deleted.
      QObject::connect(action, &QAction::triggered, MenuLink(), [this, id] { PostCommand(id); });
      popup->addAction(action);
    }
  }
  // The base processing runs for every popup, after the children are listed.
  TDecoratedFrame::MenuPopupShowing(popup);
}
