// Texts as reading an area file gives them back. Reading skips the blanks a
// text starts with, ends it at its first '~', and changes the case of some
// first letters; a record stored in this form is written to a file that
// reads back as the same record, so the first save is a fixed point.
#pragma once

#include <string>

class TMobile;
class TObject;
class TRoom;
class THelpData;

namespace arvel {

// A '~' would end the text early in the file: it becomes '-'.
void NoTilde(std::string& text);
// No '~', and none of the blanks it starts with.
void AsRead(std::string& text);

// Every text of the record as reading would give it back. Long
// descriptions lose only their tildes: how they are wrapped is the writer's.
void AsReadBack(TMobile& mobile);
void AsReadBack(TObject& object);
void AsReadBack(TRoom& room);
void AsReadBack(THelpData& help);

}  // namespace arvel
