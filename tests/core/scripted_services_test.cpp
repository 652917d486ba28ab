/*
 * Checks TScriptedServices, which is what Services() returns while an instance lives. It answers
 * message boxes and input prompts from a queue in the order they were queued, and it records every
 * call. A call the queue cannot answer is reported through OnUnexpected and gets IDCANCEL, unless
 * a Responder is set to answer it. Destroying an instance brings back the services that were
 * current before it.
 */
#include <gtest/gtest.h>

#include "framework/core/scripted_services.h"

TEST(ScriptedServices, AnswersPromptsInOrderAndRecordsEveryCall) {
  TScriptedServices s;
  // Each Answer call returns the object, so answers chain. A box answer matches on text and
  // caption; an input answer carries the text to type and the prompt it expects.
  s.AnswerBox(IDYES, "Save?", "ARVEL").AnswerInput(IDOK, "3000", "Enter beginning VNUM");
  EXPECT_EQ(&Services(), &s);
  EXPECT_EQ(Services().MessageBox("Save?", "ARVEL", MB_YESNO), IDYES);
  std::string text = "9900";
  // A buffer size of 8 leaves room for "3000", which replaces the "9900" already in text.
  EXPECT_EQ(Services().InputLine("ARVEL", "Enter beginning VNUM", text, 8), IDOK);
  EXPECT_EQ(text, "3000");
  // A beep needs no queued answer: it is only recorded, and it is not reported as unexpected.
  Services().MessageBeep(MB_BEEP_SIMPLE);
  EXPECT_EQ(s.Pending(), 0u);
  ASSERT_EQ(s.Calls().size(), 3u);
  EXPECT_EQ(s.Calls()[0].flags, static_cast<unsigned>(MB_YESNO));
  EXPECT_EQ(s.CallsOf(TScriptedServices::Kind::Beep).size(), 1u);
  EXPECT_TRUE(s.unexpected.empty());
}

// There are three reports: a box met with an empty queue, a box whose text differs from the queued
// one, and a box met by a queued input answer. Each gets IDCANCEL.
TEST(ScriptedServices, ReportsUnexpectedAndMismatchedPromptsAndAnswersCancel) {
  TScriptedServices s;
  std::vector<std::string> seen;
  s.OnUnexpected = [&](const std::string& what) { seen.push_back(what); };
  EXPECT_EQ(Services().MessageBox("surprise", "ARVEL", MB_OK), IDCANCEL);
  s.AnswerBox(IDOK, "expected text");
  EXPECT_EQ(Services().MessageBox("other text", "ARVEL", MB_OK), IDCANCEL);
  s.AnswerInput(IDOK, "1");
  EXPECT_EQ(Services().MessageBox("a box, not the input", "ARVEL", MB_OK), IDCANCEL);
  EXPECT_EQ(seen.size(), 3u);
}

TEST(ScriptedServices, InputIsCutToTheBufferAndLeftAloneOnCancel) {
  TScriptedServices s;
  s.AnswerInput(IDOK, "123456789").AnswerInput(IDCANCEL, "zzz");
  std::string text = "9900";
  // A buffer of 8 holds seven characters and the terminator, so "123456789" becomes "1234567". The
  // IDCANCEL answer that follows leaves the text as it was instead of typing "zzz".
  Services().InputLine("ARVEL", "p", text, 8);
  EXPECT_EQ(text, "1234567");
  Services().InputLine("ARVEL", "p", text, 8);
  EXPECT_EQ(text, "1234567");
}

TEST(ScriptedServices, AResponderAnswersWhatTheQueueDoesNot) {
  TScriptedServices s;
  std::vector<std::string> seen;
  s.OnUnexpected = [&](const std::string& what) { seen.push_back(what); };
  std::vector<std::string> asked;
  // The responder is asked only once the queue is empty, and what it answers is not reported as
  // unexpected. It is handed the box text, the input prompt and the file choice's title.
  s.Responder = [&](const TScriptedServices::Call& call) {
    asked.push_back(call.text);
    TScriptedServices::Response r;
    r.id = call.kind == TScriptedServices::Kind::Input ? IDOK : IDNO;
    r.text = "typed at random";
    if (call.kind == TScriptedServices::Kind::SaveFile) r.path = "/nowhere/x.are";
    return r;
  };
  s.AnswerBox(IDYES, "queued");
  EXPECT_EQ(Services().MessageBox("queued", "ARVEL", MB_YESNO), IDYES);
  EXPECT_EQ(Services().MessageBox("any box", "ARVEL", MB_YESNO), IDNO);
  std::string text = "9900";
  EXPECT_EQ(Services().InputLine("ARVEL", "Enter beginning VNUM", text, 8), IDOK);
  EXPECT_EQ(text, "typed a");  // cut to the buffer as typing would be
  TFileChoice choice;
  choice.title = "Save As";
  EXPECT_EQ(Services().ChooseSaveFile(choice), std::optional<std::string>("/nowhere/x.are"));
  EXPECT_EQ(asked, (std::vector<std::string>{"any box", "Enter beginning VNUM", "Save As"}));
  EXPECT_EQ(s.Calls().size(), 4u);
  EXPECT_TRUE(seen.empty());
}

TEST(ScriptedServices, RestoresThePreviousServicesWhenDestroyed) {
  TDesktopServices* before = &Services();
  {
    TScriptedServices outer;
    {
      TScriptedServices inner;
      EXPECT_EQ(&Services(), &inner);
    }
    EXPECT_EQ(&Services(), &outer);
  }
  EXPECT_EQ(&Services(), before);
  // Without scripted services nothing is shown and prompts decline.
  EXPECT_EQ(Services().MessageBox("x", "y", MB_YESNO), IDNO);
}
