// Real area files: every one opens without a load error, in the Merc 2.x
// mode (or, for extra folders, the mode ARVEL_CORPUS_MODE names), with the
// current directory at the file's folder as File Open leaves it and every
// question answered Yes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "area/area_app.h"
#include "area/area_document.h"
#include "framework/core/services.h"
#include "framework/core/text.h"
#include "tests/area/round_trip_support.h"
#include "tests/support/test_support.h"

namespace {

namespace fs = std::filesystem;
using arvel::test::AnsweringServices;

std::vector<std::string> AreaFilesUnder(const std::string& folder) {
  std::vector<std::string> files;
  std::error_code ec;
  for (fs::recursive_directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    if (!it->is_regular_file(ec)) continue;
    std::string ext = it->path().extension().string();
    if (arvel::StrIEqual(ext, ".are")) files.push_back(it->path().string());
  }
  std::sort(files.begin(), files.end());
  return files;
}

// Opens each file; returns how many opened without a load error.
size_t OpenEvery(const std::vector<std::string>& files, TAreaApp::currMode mode) {
  TAreaApp app(mode);
  size_t clean = 0;
  for (const std::string& file : files) {
    AnsweringServices services;
    arvel::test::ScopedCurrentDir here(fs::path(file).parent_path().string());
    TAreaDocument doc;
    bool opened = doc.Open(ofReadWrite, file.c_str());
    EXPECT_TRUE(opened) << file;
    for (const std::string& error : services.errors) ADD_FAILURE() << file << ":\n" << error;
    if (opened && services.errors.empty()) ++clean;
    std::printf("%s: %zu mobiles, %zu objects, %zu rooms, %zu helps, %zu shops, %zu resets, %zu mobile resets, "
                "%d questions%s\n",
                file.c_str(), doc.TheMobiles.size(), doc.TheObjects.size(), doc.TheRooms.size(),
                doc.TheHelps.size(), doc.TheShops.size(), doc.TheResets.size(), doc.TheMobResets.size(),
                services.questions, opened ? "" : " (FAILED)");
  }
  return clean;
}

TEST(Corpus, EveryAreaFileOfTheCorpusOpensInTheMercMode) {
  std::vector<std::string> files = AreaFilesUnder(arvel::test::CorpusDir());
  ASSERT_FALSE(files.empty()) << "no area files under " << arvel::test::CorpusDir();
  EXPECT_EQ(OpenEvery(files, TAreaApp::MercMode), files.size());
  // The 45 zones of the Merc 2.1 distribution are among them.
  EXPECT_EQ(AreaFilesUnder(arvel::test::CorpusDir() + "/merc-2.1").size(), 45u);
}

// The fuzzer's own seeds (MOBprograms, Gloamreach mobiles) are areas that
// open in the Gloamreach mode.
TEST(Corpus, TheFuzzSeedsOpenInTheGloamreachMode) {
  std::vector<std::string> files = AreaFilesUnder(std::string(ARVEL_SOURCE_DIR) + "/fuzz/seeds");
  ASSERT_FALSE(files.empty());
  EXPECT_EQ(OpenEvery(files, TAreaApp::QXMode), files.size());
}

TEST(Corpus, ExtraFoldersOpenInTheirMode) {
  const char* dirs = std::getenv("ARVEL_CORPUS_DIRS");
  if (!dirs || !*dirs) GTEST_SKIP() << "ARVEL_CORPUS_DIRS is not set";
  const char* modeText = std::getenv("ARVEL_CORPUS_MODE");
  TAreaApp::currMode mode = modeText && arvel::AtoL(modeText) == 1 ? TAreaApp::QXMode : TAreaApp::MercMode;
  std::string list = dirs;
  size_t start = 0;
  while (start <= list.size()) {
    size_t colon = list.find(':', start);
    if (colon == std::string::npos) colon = list.size();
    std::string folder = list.substr(start, colon - start);
    start = colon + 1;
    if (folder.empty()) continue;
    std::vector<std::string> files = AreaFilesUnder(folder);
    EXPECT_FALSE(files.empty()) << "no area files under " << folder;
    EXPECT_EQ(OpenEvery(files, mode), files.size()) << folder;
  }
}

}  // namespace
