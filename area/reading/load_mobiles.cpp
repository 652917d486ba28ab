// The #MOBILES section with the MOBprograms written inside a mobile, the
// MOBprogram files, and the #MOBPROGS section that attaches such files.
#include <memory>
#include <new>
#include <optional>
#include <string>

#include "area/area_document.h"
#include "area/records/mob_prog_data.h"
#include "area/records/mobile.h"
#include "framework/core/current_dir.h"
#include "framework/core/text.h"

namespace {

// Only the first byte changes; an empty string is left alone.
void UpperFirst(std::string& text) {
  if (!text.empty()) text[0] = arvel::AsciiUpper(text[0]);
}

// Control bytes (below 32) at the end of a long description go; a byte from
// 0x80 up is a letter and stays.
void CutTrailingControls(std::string& text) {
  while (!text.empty() && static_cast<unsigned char>(text.back()) < 32) text.pop_back();
}

}  // namespace

// Each record is "#vnum" followed by its fields. "#0" ends the section, and a vnum already held by
// a loaded mobile is rejected.
void TAreaDocument::load_mobiles(TByteInStream& in, TAreaApp::currMode) {
  for (;;) {
    if (fread_letter(in) != '#') SyntaxError(&in, "Looking for a mobile", "Did not find leading # symbol");
    int16_t vnum = fread_vnum(in, "Reading mobile vnum");
    if (vnum == 0) return;
    if (get_mob_index(vnum)) SyntaxError(&in, "Loading mobile", arvel::StrFormat("Two mobiles both using VNUM #%d", vnum));
    // A mobile that fails half-way is destroyed with this pointer.
    auto mobile = std::make_unique<TMobile>(this);
    // LoadMobile may raise a syntax error part-way through, so the mobile joins TheMobiles only
    // after it has been read in full.
    LoadMobile(mobile.get(), vnum, in);
    RaiseNextVnum(nNextMobVNum, vnum);
    TheMobiles.push_back(mobile.get());
    TMobile* stored = mobile.release();
    SetLastSuccess(stored->short_descr);
  }
}

// Fields are read in fixed file order: the four strings, flags, alignment, a structure letter,
// level, combat numbers, gold, three numbers that are dropped, sex, and then optional programs.
void TAreaDocument::LoadMobile(TMobile* mobile, int16_t vnum, TByteInStream& in) {
  mobile->vnum = vnum;
  mobile->player_name = fread_string(in, "Reading mobile name");
  mobile->short_descr = fread_string(in, "Reading mobile short descr");
  mobile->long_descr = fread_string(in, "Reading mobile long descr");
  mobile->description = fread_string(in, "Reading mobile LOOK descr");
  // Only the long description loses trailing control bytes; the LOOK description only has its
  // first letter raised.
  if (!mobile->long_descr.empty()) {
    UpperFirst(mobile->long_descr);
    CutTrailingControls(mobile->long_descr);
  }
  UpperFirst(mobile->description);

  mobile->act = fread_within(in, "Reading mobile ACT_xxx bit flags", kFlagsBound);
  mobile->affected_by = fread_within(in, "Reading mobile AFF_xxx bit flags", kFlagsBound);
  mobile->pShop = nullptr;
  mobile->alignment = fread_number16(in, "Reading mobile alignment");
  // The structure letter sits between alignment and level. For example, "0 S 10" gives alignment 0
  // and level 10. "0 C 10 12" also gives level 10 and adds spell level 12, but is accepted only in
  // QX mode.
  char structure = fread_letter(in);
  mobile->level = fread_number16(in, "Reading mobile level");
  if (structure == 'C') {
    if (AppMode() != TAreaApp::QXMode)
      SyntaxError(&in, "Loading mobile", arvel::StrFormat("C structure in mobile vnum #%d, but not in QX Mode", vnum));
    mobile->complex_mob = 1;
    mobile->spell_level = fread_number16(in, "Reading spell level");
  } else if (structure == 'S') {
    mobile->complex_mob = 0;
    mobile->spell_level = 0;
  } else {
    SyntaxError(&in, "Loading mobile",
                arvel::StrFormat("Expected S in mobile vnum #%d structure, got %c", vnum, structure));
  }

  mobile->hitroll = fread_within(in, "Reading mobile hit roll", kLongBound);
  mobile->ac = fread_within(in, "Reading mobile armor class", kLongBound);
  // The dice separators ("d", "+") may be any non-blank byte.
  mobile->hitnodice = fread_within(in, "Reading mobile hit dice", kLongBound);
  // Each fread_letter drops one separator. For example, "3d8+20" gives hitnodice 3, hitsizedice 8
  // and hitplus 20.
  fread_letter(in);
  mobile->hitsizedice = fread_within(in, "Reading mobile hit dice size", kLongBound);
  fread_letter(in);
  mobile->hitplus = fread_within(in, "Reading mobile hit point bonus", kLongBound);
  mobile->damnodice = fread_within(in, "Reading mobile damage dice", kLongBound);
  fread_letter(in);
  mobile->damsizedice = fread_within(in, "Reading mobile damage dice size", kLongBound);
  fread_letter(in);
  mobile->damplus = fread_within(in, "Reading mobile damage bonus", kLongBound);
  // Gold is kept; the XP and both position numbers after it are read only to move past them.
  mobile->gold = fread_within(in, "Skipping mobile gold amount", kLongBound);
  fread_number(in, "Skipping mobile XP");
  fread_number(in, "Skipping mobile position");
  fread_number(in, "Skipping mobile start position");
  mobile->sex = fread_number16(in, "Reading mobile sex");

  // Programs follow when the next non-blank byte is ">".
  char next = fread_letter(in);
  // The putback leaves the ">" in the stream, so mprog_read_programs reads it again and checks it
  // itself.
  in.putback();  // nothing to put back at the end of the file
  if (next == '>') mprog_read_programs(in, mobile);
}

// Hands the program to mobile->mobprogs, which then holds the raw pointer. A bad_alloc from
// push_back is reported through SyntaxError.
void TAreaDocument::AddMobProg(TMobile* mobile, std::unique_ptr<TMobProgData> program) {
  try {
    mobile->mobprogs.push_back(program.get());
  } catch (const std::bad_alloc&) {
    SyntaxError(nullptr, "Adding a new MOBprogram trigger", "Couldn't add trigger");
  }
  program.release();
}

// Reads programs written inside the mobile record. Each one is either a trigger with an argument
// and a command list, or an in_file_prog naming a file. A ">" starts the next program and a "|"
// ends the list.
void TAreaDocument::mprog_read_programs(TByteInStream& in, TMobile* mobile) {
  if (fread_letter(in) != '>')
    SyntaxError(&in, "Reading MOBprogram",
                arvel::StrFormat("Missing > in MOBprogram for mobile vnum %d", mobile->vnum));
  fFoundMOBprog = 1;
  // One program object is always pending, and it is handed to the mobile when the ">" or "|" after
  // it is read.
  auto program = std::make_unique<TMobProgData>(this);
  for (;;) {
    program->type = fread_word(in, "Reading MOBprogram trigger type");
    // For in_file_prog, the file's programs take this one's place. Its "in_file_prog" type is
    // overwritten by the file's first trigger.
    bool inFile = program->type == "in_file_prog";
    if (inFile) {
      std::string file = fread_string(in, "Reading MOBprogram filename");
      // The returned object is the file's last program, which has not been added yet. It is added
      // below, like an inline program, when ">" or "|" follows.
      program = mprog_file_read(file, std::move(program), mobile);
      fread_to_eol(in);
    } else {
      program->arglist = fread_string(in, "Reading MOBprogram trigger argument");
      fread_to_eol(in);
      program->comlist = fread_string(in, "Reading MOBprogram commands");
      fread_to_eol(in);
    }
    // Any byte other than ">" or "|" is a syntax error; the two error branches differ only in
    // their message.
    char letter = fread_letter(in);
    if (letter == '>') {
      AddMobProg(mobile, std::move(program));
      // A fresh object replaces the one just handed to the mobile, so the next trigger never
      // writes over a stored program.
      program = std::make_unique<TMobProgData>(this);
    } else if (letter == '|') {
      AddMobProg(mobile, std::move(program));
      fread_to_eol(in);
      return;
    } else if (inFile) {
      SyntaxError(&in, "Reading MOBprogram",
                  arvel::StrFormat("Mobile vnum #%d expected > or | in MOBprogram, got %c", mobile->vnum, letter));
    } else {
      SyntaxError(&in, "Reading MOBprogram",
                  arvel::StrFormat("Mobile vnum #%d expected > or |, got '%c'", mobile->vnum, letter));
    }
  }
}

// Reads a program file that starts with ">" and holds programs separated by ">" and ended by "|".
// Every program except the last is added to the mobile here. The last one is returned for the
// caller to add. The program passed in holds the first trigger.
std::unique_ptr<TMobProgData> TAreaDocument::mprog_file_read(const std::string& file,
                                                             std::unique_ptr<TMobProgData> program,
                                                             TMobile* mobile) {
  fFoundMOBprog = 1;
  std::unique_ptr<TByteInStream> in = OpenProgramFile(file);
  if (!in)
    SyntaxError(nullptr, "Opening MOBprogram file",
                arvel::StrFormat("Couldn't open MOBprogram for Mobile #%d", mobile->vnum));
  // Every file named counts, also one named again: each is read again.
  uint64_t total = ProgramBytesRead + in->Size();
  // ProgramBytesRead totals the sizes of all program files this document opens. If 900 bytes were
  // read already and this file holds 200, the total of 1100 is checked against kProgramBytesLimit
  // and stored only if it passes.
  if (total > kProgramBytesLimit)
    SyntaxError(nullptr, "Opening MOBprogram file",
                arvel::StrFormat("MOBprogram file %s brings the MOBprogram files read to %llu bytes, more than %llu",
                                 file.c_str(), static_cast<unsigned long long>(total),
                                 static_cast<unsigned long long>(kProgramBytesLimit)));
  ProgramBytesRead = total;
  // Every program from the file records the file name, including each fresh object made at the ">"
  // below.
  program->MobFile = file;
  char letter = fread_letter(*in);
  // A file that starts with "|" has no program at all, which is refused.
  if (letter == '|') SyntaxError(in.get(), "Reading MOBprogram", "Empty MOBprogram file");
  if (letter != '>')
    SyntaxError(in.get(), "Reading MOBprogram", arvel::StrFormat("Expected > or | in MOBprogram, got %c", letter));
  // Unlike the inline form, no rest-of-line is skipped between the trigger fields.
  for (;;) {
    program->type = fread_word(*in, "Reading MOBprogram trigger type");
    // A file may not name another file, so reading never goes more than one file deep.
    if (program->type == "in_file_prog")
      SyntaxError(in.get(), "Loading MOBprogram file", "MOBprogram file contains another in_file_prog");
    program->arglist = fread_string(*in, "Reading MOBprogram trigger argument");
    program->comlist = fread_string(*in, "Reading MOBprogram command list");
    letter = fread_letter(*in);
    if (letter == '>') {
      AddMobProg(mobile, std::move(program));
      program = std::make_unique<TMobProgData>(this);
      program->MobFile = file;
    } else if (letter == '|') {
      // The "|" program is returned without being added; see the callers.
      return program;
    } else {
      SyntaxError(in.get(), "Reading MOBprograms", arvel::StrFormat("Expecting > or |, got '%c'", letter));
    }
  }
}

// An empty resolved path gives nullptr, which mprog_file_read reports as a file it could not open.
std::unique_ptr<TByteInStream> TAreaDocument::OpenProgramFile(const std::string& file) {
  std::string path = arvel::ResolveWindowsFileName(file);
  if (path.empty()) return nullptr;
  std::optional<uint64_t> size = TByteInStream::RegularFileSize(path);
  // When RegularFileSize gives a size, an oversized file is refused before it is opened. Otherwise
  // only OpenFile receives kProgramFileLimit.
  if (size && *size > kProgramFileLimit)
    SyntaxError(nullptr, "Opening MOBprogram file",
                arvel::StrFormat("MOBprogram file %s is too large (%llu bytes)", file.c_str(),
                                 static_cast<unsigned long long>(*size)));
  return TByteInStream::OpenFile(path, kProgramFileLimit);
}

// Handles three kinds of line: "*" comment lines, "M vnum file" lines and an "S" line that ends
// the section. Letter case is ignored. The mobile must already be loaded, so this section has to
// follow #MOBILES.
void TAreaDocument::load_mobprogs(TByteInStream& in) {
  for (;;) {
    char letter = fread_letter(in);
    switch (letter) {
      case '*':
        fread_to_eol(in);
        break;
      case 'M':
      case 'm': {
        int16_t number = fread_number16(in, "Reading a VNUM to attach MOBprogram");
        TMobile* mobile = get_mob_index(number);
        if (!mobile)
          SyntaxError(&in, "Loading MOBprograms",
                      arvel::StrFormat("MOBprogram for unknown mobile vnum #%d", number));
        auto program = std::make_unique<TMobProgData>(this);
        std::string file = fread_word(in, "Reading MOBprogram from file");
        program = mprog_file_read(file, std::move(program), mobile);
        // The file's last program is added here; the earlier ones were added inside
        // mprog_file_read.
        AddMobProg(mobile, std::move(program));
        fread_to_eol(in);
        break;
      }
      case 'S':
      case 's':
        fread_to_eol(in);
        return;
      default:
        SyntaxError(&in, "Reading a MOBprogram file name",
                    arvel::StrFormat("Expected one of these characters: S, M, or *.  Got %c", letter));
    }
  }
}
