#include "framework/core/transfer_text.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

TEST(TransferText, AMemberHoldsWhatFitsAndGivesBackTheWholeText) {
  struct Case {
    std::string text;
    std::string held;  // what the 8-byte member holds
  };
  const Case cases[] = {
      {"short", "short"},
      {"seven!!", "seven!!"},
      {"eight!!!", "eight!!"},
      {"Thornvale Keep", "Thornva"},
      // The member never ends inside a line break.
      {"abcdef\r\ng", "abcdef"},
      {"abcde\r\nfg", "abcde\r\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    char member[8];
    std::memset(member, 'x', sizeof member);
    arvel::SetTransferText(member, sizeof member, c.text);
    EXPECT_STREQ(member, c.held.c_str());
    EXPECT_EQ(arvel::GetTransferText(member, sizeof member), c.text);
  }
}

TEST(TransferText, AMemberWrittenOtherwiseGivesWhatItHolds) {
  char member[8];
  arvel::SetTransferText(member, sizeof member, "Thornvale Keep");
  std::memcpy(member, "Other", 6);
  EXPECT_EQ(arvel::GetTransferText(member, sizeof member), "Other");
  // A shorter text put in later is all there is.
  arvel::SetTransferText(member, sizeof member, "Thornvale Keep");
  arvel::SetTransferText(member, sizeof member, "Thornva");
  EXPECT_EQ(arvel::GetTransferText(member, sizeof member), "Thornva");
  // Unterminated: up to the member's end.
  std::memset(member, 'z', sizeof member);
  EXPECT_EQ(arvel::GetTransferText(member, sizeof member), std::string(8, 'z'));
}
