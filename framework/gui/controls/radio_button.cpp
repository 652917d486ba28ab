/*
 * The constructors pass their arguments unchanged to TCheckBox; only the control kind the class
 * reports sets a radio button apart.
 */
#include "framework/gui/controls/radio_button.h"

TRadioButton::TRadioButton(TWindow* parent, int resourceId, TGroupBox* group, TModule* module)
    : TCheckBox(parent, resourceId, group, module) {}

TRadioButton::TRadioButton(TWindow* parent, int id, const std::string& title, int x, int y, int w, int h,
                           TGroupBox* group, TModule* module)
    : TCheckBox(parent, id, title, x, y, w, h, group, module) {}
