/*
 * Shows a mobile's programs without changing them. The constructor binds the controls to the
 * file-scope transfer buffer and resets it. For each program it then adds a "type arglist" line to
 * the trigger list and a copy to newprogs, in the same order, so list index i and newprogs[i] name
 * the same program. The first program's commands and file fill the fields up front. A later
 * selection change reads the chosen copy and sets the controls directly, not through the buffer.
 */
#include "dialogs/mobile/mob_prog_dia.h"

#include "area/records/mob_prog_data.h"
#include "area/records/mobile.h"
#include "dialogs/editor_app.h"
#include "dialogs/field_text.h"
#include "framework/core/text.h"
#include "framework/gui/controls/edit.h"
#include "framework/gui/controls/list_box.h"
#include "framework/gui/controls/static.h"

namespace {
TMobProgDiaXfer TMobProgDiaData;
}

TMobProgDia::TMobProgDia(TWindow* parent, TMobile* mobile, const TSmallList<TMobProgData*>* programs,
                         TResId resource, TModule* module)
    : TDialog(parent, resource, module), orig(programs), TheMob(mobile) {
  Triggers = new TListBox(this, kTriggers);
  // The edit and the two statics are limited to the sizes of their transfer fields.
  Program = new TEdit(this, kProgram, sizeof TMobProgDiaData.Program);
  TheMobile = new TStatic(this, kTheMobile, sizeof TMobProgDiaData.TheMobile);
  TheMobile->EnableTransfer();
  FileName = new TStatic(this, kFileName, sizeof TMobProgDiaData.FileName);
  FileName->EnableTransfer();
  SetTransferBuffer(&TMobProgDiaData);

  TMobProgDiaData.Triggers.Clear();
  TMobProgDiaData.Program[0] = '\0';
  TMobProgDiaData.FileName[0] = '\0';
  for (const TMobProgData* p : *orig) {
    char line[260];
    arvel::FormatBounded(line, sizeof line, "%s %s", p->type.c_str(), p->arglist.c_str());
    // This is tested before the push below, so first is true for the first program only.
    bool first = newprogs.empty();
    TMobProgDiaData.Triggers.AddStringItem(line, 0, first);
    if (first) {
      // The viewer shows what its fields hold; the programs are never stored back.
      arvel::ToField(TMobProgDiaData.Program, arvel::FieldCut(p->comlist, sizeof TMobProgDiaData.Program));
      arvel::ToField(TMobProgDiaData.FileName, arvel::FieldCut(p->MobFile, sizeof TMobProgDiaData.FileName));
    }
    newprogs.push_back(std::make_unique<TMobProgData>(*p));
  }
  TheMob->GetName(TMobProgDiaData.TheMobile, sizeof TMobProgDiaData.TheMobile);

  OnNotify(kTriggers, LBN_SELCHANGE, &TMobProgDia::CmTriggerSelChange);
  OnCommand(kHelp, &TMobProgDia::CmHelp);
}

// Defined here, where TMobProgData is complete, as unique_ptr's deleter needs; the copies in
// newprogs are freed with the dialog.
TMobProgDia::~TMobProgDia() = default;

void TMobProgDia::SetupWindow() {
  TDialog::SetupWindow();
  Program->SetWindowFont(TEditorApp::FixedFont());
}

void TMobProgDia::CmTriggerSelChange() {
  int sel = Triggers->GetSelIndex();
  // No selection (-1) or an index past the copies leaves the fields as they are.
  if (sel < 0 || static_cast<size_t>(sel) >= newprogs.size()) return;
  const TMobProgData& p = *newprogs[static_cast<size_t>(sel)];
  Program->SetText(arvel::FieldCut(p.comlist, sizeof TMobProgDiaData.Program));
  FileName->SetText(arvel::FieldCut(p.MobFile, sizeof TMobProgDiaData.FileName));
}

void TMobProgDia::CmHelp() { TEditorApp::HelpContext(kResId); }
