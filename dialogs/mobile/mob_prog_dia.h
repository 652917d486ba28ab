// The MOBprogram viewer: a mobile's programs, read-only. A list of the
// triggers; the selected program's commands and the file it came from.
// Nothing is changed or written back.
#pragma once

#include <memory>
#include <vector>

#include "area/records/small_list.h"
#include "dialogs/mobile/mob_prog_dia_ids.h"
#include "framework/core/transfer_data.h"
#include "framework/gui/dialog.h"

class TEdit;
class TListBox;
class TMobProgData;
class TMobile;
class TStatic;

struct TMobProgDiaXfer {
  TListBoxData Triggers;
  char Program[2048];
  char TheMobile[255];
  char FileName[255];
};

class TMobProgDia : public TDialog {
 public:
  using enum TMobProgDiaIds::Id;

  TMobProgDia(TWindow* parent, TMobile* mobile, const TSmallList<TMobProgData*>* programs,
              TResId resource = kResId, TModule* module = nullptr);
  ~TMobProgDia() override;

  // The program text gets the fixed-pitch font, as every multi-line edit.
  void SetupWindow() override;
  void CmTriggerSelChange();
  void CmHelp();

 protected:
  const TSmallList<TMobProgData*>* orig;
  std::vector<std::unique_ptr<TMobProgData>> newprogs;  // the viewer's own copies
  TMobile* TheMob;
  TListBox* Triggers;
  TEdit* Program;
  TStatic* TheMobile;
  TStatic* FileName;
};
