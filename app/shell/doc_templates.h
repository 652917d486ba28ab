// The area document templates: each binds TAreaDocument to one view class,
// all with the description "Area Files (*.are)", the filter "*.are" and the
// default extension "ARE". Their order is the document manager's (the order
// in which Add List offers the views): the rooms list, the only one offered
// for New, Open and dropped files, then, hidden, the objects, mobiles,
// helps, shops, resets and mobile-resets lists, the map and the control
// panel.
#pragma once

#include <vector>

class TDocManager;
class TDocTemplate;

// The templates in their order; they live as long as the program.
const std::vector<TDocTemplate*>& AreaDocTemplates();
// Adds them to a document manager, in order.
void AddAreaDocTemplates(TDocManager& manager);
