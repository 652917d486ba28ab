// The dialog templates of the object editor and the dialogs it opens, and the
// pictures it shows: each call registers its template (or icons) once; later
// calls do nothing.
#pragma once

namespace arvel::templates {

void RegisterObjDialogTemplate();         // 23003 "Objects"
void RegisterCustObjectDialogTemplate();  // 23018 "Define Object Type"
void RegisterFlagDialogTemplate();        // 22001 "Flags"
// The item-type and wear-location pictures of the object editor; an icon
// number that already has a picture keeps it.
void RegisterObjectIcons();

}  // namespace arvel::templates
