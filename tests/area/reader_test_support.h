// Helpers of the area-reader tests: an area file written to a temporary
// folder and opened in a chosen format mode, with the expected load report.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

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

}  // namespace arvel::test
