// Real area files saved twice: each file of the corpus is opened in the Merc
// 2.x mode, saved, reopened and saved again; the second save is the first
// byte for byte and holds the same records. When ARVEL_CORPUS_OUT names a
// folder, each file's first save is left there under the file's own name.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "area/area_app.h"
#include "area/area_document.h"
#include "framework/core/text.h"
#include "tests/area/round_trip_support.h"
#include "tests/support/test_support.h"

namespace {

namespace fs = std::filesystem;
using arvel::test::AnsweringServices;
using arvel::test::CountsOf;
using arvel::test::ReadFile;
using arvel::test::WriteFile;

std::vector<fs::path> CorpusFiles() {
  std::vector<fs::path> files;
  std::error_code ec;
  for (fs::recursive_directory_iterator it(arvel::test::CorpusDir(), ec), end; !ec && it != end; it.increment(ec))
    if (it->is_regular_file(ec) && arvel::StrIEqual(it->path().extension().string(), ".are"))
      files.push_back(it->path());
  std::sort(files.begin(), files.end());
  return files;
}

TEST(CorpusRoundTrip, EveryFileSavesTheSameTwice) {
  std::vector<fs::path> files = CorpusFiles();
  ASSERT_FALSE(files.empty()) << "no area files under " << arvel::test::CorpusDir();
  const char* outDir = std::getenv("ARVEL_CORPUS_OUT");
  if (outDir && *outDir) fs::create_directories(outDir);

  TAreaApp app(TAreaApp::MercMode);
  for (const fs::path& file : files) {
    SCOPED_TRACE(file.string());
    // MOBprogram files are named relative to the area's folder, as File Open
    // leaves the current directory.
    arvel::test::ScopedCurrentDir here(file.parent_path().string());
    arvel::test::TempDir dir;
    std::string path = dir.File(file.filename().string());
    WriteFile(path, ReadFile(file.string()));

    AnsweringServices services;
    TAreaDocument first;
    ASSERT_TRUE(first.Open(ofReadWrite, path.c_str()));
    ASSERT_TRUE(first.Commit(true));
    std::string saved = ReadFile(path);
    if (outDir && *outDir) WriteFile((fs::path(outDir) / file.filename()).string(), saved);

    size_t boxesBefore = services.boxes.size();
    TAreaDocument second;
    ASSERT_TRUE(second.Open(ofReadWrite, path.c_str()));
    EXPECT_EQ(CountsOf(second), CountsOf(first));
    ASSERT_TRUE(second.Commit(true));
    EXPECT_EQ(ReadFile(path), saved) << "the second save differs from the first";
    // The first save answered the load questions for good.
    for (size_t i = boxesBefore; i < services.boxes.size(); ++i) ADD_FAILURE() << services.boxes[i];
    arvel::test::ExpectSameRecords(first, second);
  }
}

}  // namespace
