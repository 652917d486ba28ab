// The object editor's value rows: prompts and kinds from the type library,
// list words, flag values, the weapon and armour spell lists and the
// customising of the object's type.
#include <cstdint>
#include <string>

#include "area/library/obj_type_library.h"
#include "area/records/flag_text.h"
#include "area/records/number_bound.h"
#include "dialogs/number_field.h"
#include "dialogs/object/cust_object_dialog.h"
#include "dialogs/object/flag_dialog.h"
#include "dialogs/object/obj_dialog.h"
#include "framework/core/services.h"
#include "framework/core/text.h"
#include "framework/gui/controls/button.h"
#include "framework/gui/controls/combo_box.h"
#include "framework/gui/controls/edit.h"
#include "framework/gui/controls/static.h"
#include "framework/gui/cp1252.h"
#include "framework/gui/input_dialog.h"

const item_spaff DefSpellAffs[kNumDefSpellAffs] = {
    {"None", 0},          {"Infravision", 1}, {"See Invis", 2},     {"Fly", 3},           {"Blind", 4},
    {"Invisibility", 5},  {"Passdoor", 6},    {"Protection", 7},    {"Sanctuary", 8},     {"Sneak", 9},
    {"Shock shield", 10}, {"Fire shield", 11}, {"Ice shield", 12},  {"Acid shield", 13},
};

const item_spaff OffSpellAffs[kNumOffSpellAffs] = {
    {"None", 0},          {"Acid blast", 1},  {"Blindness", 4},     {"Chill touch", 12},  {"Color spray", 13},
    {"Curse", 24},        {"Dispel evil", 30}, {"Energy drain", 34}, {"Fireball", 37},    {"Flame strike", 38},
    {"Harm", 42},         {"Lightning", 48},  {"Poison", 53},       {"Shocking grasp", 59}, {"Weaken", 65},
};

namespace {

// The first row of a spell table with that value, or -1.
template <int N>
int RowOf(const item_spaff (&table)[N], int32_t value) {
  for (int i = 0; i < N; ++i)
    if (table[i].value == value) return i;
  return -1;
}

// The value of a chosen row, or `none` when no row of the table is chosen.
template <int N>
int32_t ValueOf(const item_spaff (&table)[N], int row, int32_t none) {
  return row >= 0 && row < N ? table[row].value : none;
}

// What the writer writes a slot's text as, without a wrap: a flag slot
// ORs its "|" groups of bits 0 to 31, or holds the signed number of those
// bits; any other slot holds a 32-bit number.
const TNumberBound& SlotBound(int kind) { return kind == FLAG_TYPE ? kFlagsBound : kLongBound; }
bool FitsSlot(const std::string& text, int kind) {
  bool negative = !text.empty() && text[0] == '-';
  if (kind == FLAG_TYPE && !negative) return FlagTextFits(text);
  return SlotBound(kind).Holds(arvel::AtoLExact(text));
}

// A copy of the library to edit in a dialog. It starts unchanged, whatever
// the library's own state, so that it reports only what the dialog changed.
TObjTypeLibrary WorkingCopy(const TObjTypeLibrary& library) {
  TObjTypeLibrary copy(library);
  copy.m_fDirty = 0;
  return copy;
}

}  // namespace

void TObjDialog::SetPrompts() {
  char type[32];
  OtherText->GetText(type, sizeof type);
  m_strType = type;
  for (int i = 0; i < 4; ++i) {
    std::string prompt = m_Library ? m_Library->GetPromptText(m_strType, i) : "? Type";
    int kind = m_Library ? m_Library->GetTypeInfo(m_strType, i) : -1;
    Prompt[i]->SetText(prompt);
    Value[i]->ClearList();
    if (kind == LIST_TYPE) m_Library->LoadListBox(prompt.c_str(), Value[i]);
    m_AddFlag[i]->EnableWindow(kind == FLAG_TYPE);
  }
  DefAffects->ClearList();
  for (const item_spaff& row : DefSpellAffs) DefAffects->AddString(row.name);
  OffAffects->ClearList();
  for (const item_spaff& row : OffSpellAffs) OffAffects->AddString(row.name);
}

void TObjDialog::LoadValues() {
  // The combo's limit is for typing: a value the object holds (a flag text of
  // many bits) is shown whole, so that it comes back unchanged.
  for (int i = 0; i < kNumValues; ++i) Value[i]->SetText(WorkObj.value[i]);
  GetSpellAffects();
}

void TObjDialog::GetSpellAffects() {
  if (nCurrentType == 5) {
    int32_t v = arvel::AtoL(WorkObj.value[0]);
    int32_t defensive = v / 1000;
    int32_t offensive = v - defensive * 1000;
    DefAffects->SetSelIndex(RowOf(DefSpellAffs, defensive));
    OffAffects->SetSelIndex(RowOf(OffSpellAffs, offensive));
  } else if (nCurrentType == 9) {
    DefAffects->SetSelIndex(RowOf(DefSpellAffs, arvel::AtoL(WorkObj.value[3])));
  }
}

void TObjDialog::CmSpellAffectsChange() {
  if (nCurrentType == 5) {
    int32_t n = ValueOf(OffSpellAffs, OffAffects->GetSelIndex(), 0);
    int defensive = DefAffects->GetSelIndex();
    if (defensive >= 0) n += 1000 * ValueOf(DefSpellAffs, defensive, 0);
    Value[0]->SetText(arvel::StrFormat("%d", n));
  } else if (nCurrentType == 9) {
    Value[3]->SetText(arvel::StrFormat("%d", ValueOf(DefSpellAffs, DefAffects->GetSelIndex(), 0)));
  }
}

int TObjDialog::SaveValues() {
  for (int i = 0; i < kNumValues; ++i) {
    // The whole text: a value the object holds comes back as it is.
    std::string text = Value[i]->GetText();
    // A number, with its sign, is no list word: the reader shows a number the
    // list lacks as that number, and the writer writes it back as it is.
    size_t digits = (text.size() > 1 && (text[0] == '-' || text[0] == '+')) ? 1 : 0;
    while (digits < text.size() && text[digits] >= '0' && text[digits] <= '9') ++digits;
    bool word = digits < text.size();
    int kind = m_Library ? m_Library->GetTypeInfo(m_strType, i) : -1;
    // What the user typed must come back from the file as typed; a value
    // left as it was loaded stays what it is.
    bool typed = text != WorkObj.value[i];
    if (typed && !FitsSlot(text, kind)) {
      arvel::RefuseNumber(*this, *Value[i], text, SlotBound(kind));
      return 0;
    }
    if (word && kind == LIST_TYPE && (nCurrentType == 5 || nCurrentType == 9)) {
      // A weapon's or an armour's list is not offered words to add, so a word
      // it lacks would be written as some number.
      std::string list = m_Library->GetPromptText(m_strType, i);
      if (typed && !m_Library->IsListItem(list.c_str(), text.c_str())) {
        MessageBox(arvel::StrFormat("%s is not defined in the Arvel database as a valid %s.", text.c_str(),
                                    list.c_str()),
                   "Arvel", MB_OK | MB_ICONSTOP);
        Value[i]->SetFocus();
        return 0;
      }
    } else if (word && kind == LIST_TYPE) {
      std::string list = m_Library->GetPromptText(m_strType, i);
      if (!m_Library->IsListItem(list.c_str(), text.c_str())) {
        Services().MessageBeep(MB_ICONQUESTION);
        std::string question = arvel::StrFormat(
            "%s is not defined in the Arvel database as a valid %s.  Would you like to add it permanently?",
            text.c_str(), list.c_str());
        if (MessageBox(question, "Arvel", MB_YESNO | MB_ICONQUESTION) != IDYES) {
          Value[i]->SetFocus();
          return 0;
        }
        char answer[16] = "0";
        TInputDialog input(this, "Add a list item", arvel::StrFormat("Merc translation for %s:", text.c_str()),
                           answer, sizeof answer);
        // The number goes into a value slot of the file.
        input.Accepts = [](TWindow& edit, const std::string& typed) {
          return arvel::LeadingNumberFits(edit, edit, typed, kLongBound);
        };
        if (input.Execute() != IDOK) {
          Value[i]->SetFocus();
          return 0;
        }
        m_Library->AddListItem(list.c_str(), text.c_str(), arvel::AtoL(answer));
      }
    }
    WorkObj.value[i] = text;
  }
  return 1;
}

void TObjDialog::AddFlag(int slot) {
  auto* library = dynamic_cast<TObjTypeLibrary*>(m_Library);
  if (!library || slot < 0 || slot >= kNumValues) return;
  std::string text = Value[slot]->GetText();
  // The picker would show the bits of a wrapped number as the slot's flags;
  // a value the object holds is taken as it is.
  if (text != WorkObj.value[slot] && !FitsSlot(text, FLAG_TYPE)) {
    arvel::RefuseNumber(*this, *Value[slot], text, SlotBound(FLAG_TYPE));
    return;
  }
  int32_t flags = FlagSlotValue(text);
  TObjTypeLibrary copy = WorkingCopy(*library);
  std::string category = library->GetPromptText(m_strType, slot);
  TFlagDialog picker(this, &copy, category.c_str(), &flags, Mode());
  if (picker.Execute() != IDOK) return;
  if (copy.IsDirty()) *library = copy;
  Value[slot]->SetText(Flags2Str(Mode(), flags));
}

void TObjDialog::CmCustomize() {
  auto* library = dynamic_cast<TObjTypeLibrary*>(m_Library);
  if (!library) return;
  TObjTypeLibrary copy = WorkingCopy(*library);
  TCustObjectDialog definition(this, m_strType, copy);
  if (definition.Execute() != IDOK || !copy.IsDirty()) return;
  *library = copy;
  SetPrompts();
  LoadValues();
}
