// Base of every record that stands in one of the document's lists.
#pragma once

#include <string_view>

class TAreaDocument;

class TMercObj {
 public:
  explicit TMercObj(TAreaDocument* doc) : AreaDoc(doc) {}
  TMercObj(const TMercObj& other) = default;
  // Source and target of an assignment belong to the same document, so the
  // target keeps its own.
  TMercObj& operator=(const TMercObj&) { return *this; }
  // Virtual: the document destroys mobile resets through their reset line
  // and removed records through this base.
  virtual ~TMercObj() = default;

  // Writes the record's list line into `buffer` as a terminated text of at
  // most `length` bytes, terminator included; a longer line is cut.
  virtual void GetName(char* buffer, int length) const = 0;

  TAreaDocument* AreaDoc;  // not owned; may be empty

 protected:
  // Stores a finished line with the bounds of GetName.
  static void PutLine(char* buffer, int length, std::string_view line);
};
