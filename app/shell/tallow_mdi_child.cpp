/*
 * Builds each view's MDI frame by passing every argument to TMDIChild, and lets it close whenever
 * TWindow's own check allows.
 */
#include "app/shell/tallow_mdi_child.h"

tallowMDIChild::tallowMDIChild(TMDIClient& parent, const std::string& title, TWindow* clientWnd,
                               bool shrinkToClient, TModule* module)
    : TMDIChild(parent, title, clientWnd, shrinkToClient, module) {}

tallowMDIChild::~tallowMDIChild() = default;

bool tallowMDIChild::CanClose() { return TWindow::CanClose(); }
