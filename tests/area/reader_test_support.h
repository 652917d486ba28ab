// Helpers of the area-reader tests: an area file written to a temporary
// folder and opened in a chosen format mode, with the expected load report.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "area/area_app.h"
#include "area/area_document.h"
#include "framework/core/services.h"
#include "framework/core/text.h"
#include "tests/support/test_support.h"

namespace arvel::test {

// The five-line load report.
inline std::string Report(const std::string& section, const std::string& last, const std::string& op, int line,
                          const std::string& bug) {
  return StrFormat("Section: #%s\r\nLast Success: %s\r\nOperation: %s\r\nLine: %d\r\n Bug: %s", section.c_str(),
                   last.c_str(), op.c_str(), line, bug.c_str());
}

// A folder with area files, an application of one format mode, and
// scripted prompts.
class ReaderFixture {
 public:
  explicit ReaderFixture(TAreaApp::currMode mode) : app(mode) {}

  // Writes `text` as a file of the folder and opens a new document on it.
  std::unique_ptr<TAreaDocument> Open(const std::string& text, bool* opened = nullptr,
                                      const std::string& fileName = "test.are") {
    std::string path = dir.File(fileName);
    WriteFile(path, text);
    auto doc = std::make_unique<TAreaDocument>();
    bool ok = doc->Open(ofReadWrite, path.c_str());
    if (opened) *opened = ok;
    return doc;
  }

  // Opens `text` expecting it to fail with `report`, shown in the box of an
  // unhandled exception.
  void ExpectLoadError(const std::string& text, const std::string& report) {
    services.AnswerBox(IDOK, report, "Unhandled Exception");
    bool opened = true;
    auto doc = Open(text, &opened);
    EXPECT_FALSE(opened);
    auto boxes = services.CallsOf(TScriptedServices::Kind::MessageBox);
    ASSERT_FALSE(boxes.empty());
    EXPECT_EQ(boxes.back().flags, MB_OK | MB_ICONSTOP);
  }

  TempDir dir;
  TAreaApp app;
  ScriptedServices services;
};

// One token of a record as an area file holds it, with the operation text
// the reader reads it under.
struct Piece {
  enum Kind { Fixed, Number, Text, Flag };
  std::string text;
  Kind kind = Fixed;
  std::string op;
};
inline Piece Fixed(std::string text) { return {std::move(text), Piece::Fixed, {}}; }
inline Piece Num(std::string text, std::string op) { return {std::move(text), Piece::Number, std::move(op)}; }
inline Piece Txt(std::string text, std::string op) { return {std::move(text), Piece::Text, std::move(op)}; }
inline Piece Flg(std::string text, std::string op) { return {std::move(text), Piece::Flag, std::move(op)}; }

inline std::string Join(const std::vector<Piece>& pieces) {
  std::string text;
  for (const Piece& p : pieces) text += p.text;
  return text;
}

// The line of the byte before `position`, as the load report counts.
inline int LineAt(const std::string& text, size_t position) {
  return TByteInStream(text).LineOfPosition(static_cast<long>(position));
}

// For every number, text and flag of a record: the file broken there (a
// letter where a number or flag stands, the end of the file inside a text)
// fails with that token's operation and the primitive's bug text on the
// line where it stands.
inline void ExpectEveryOperation(ReaderFixture& area, const std::string& before, const std::vector<Piece>& record,
                                 const std::string& section, const std::string& lastSuccess) {
  for (size_t i = 0; i < record.size(); ++i) {
    const Piece& piece = record[i];
    if (piece.kind == Piece::Fixed) continue;
    std::vector<Piece> broken(record.begin(), record.begin() + static_cast<long>(i));
    std::string text = before + Join(broken);
    std::string bug;
    int line = 0;
    if (piece.kind == Piece::Text) {
      text += "a text without its end";
      line = LineAt(text, text.size());
      bug = "Unexpected End of File";
    } else {
      text += "x";
      line = LineAt(text, text.size());
      for (size_t j = i + 1; j < record.size(); ++j) text += record[j].text;
      bug = piece.kind == Piece::Number ? "Bad number format" : "Invalid flag character";
    }
    SCOPED_TRACE("operation " + piece.op);
    area.ExpectLoadError(text, Report(section, lastSuccess, piece.op, line, bug));
  }
}

// A loader test run in both format modes: Read opens a text that must open.
class BothModesLoading : public ::testing::TestWithParam<TAreaApp::currMode> {
 protected:
  BothModesLoading() : area(GetParam()) {}
  std::unique_ptr<TAreaDocument> Read(const std::string& text) {
    bool opened = false;
    auto doc = area.Open(text, &opened);
    EXPECT_TRUE(opened);
    return doc;
  }
  ReaderFixture area;
};

// Test names of the two modes.
inline std::string ModeTestName(const ::testing::TestParamInfo<TAreaApp::currMode>& info) {
  return info.param == TAreaApp::MercMode ? "Merc" : "Gloamreach";
}

}  // namespace arvel::test
