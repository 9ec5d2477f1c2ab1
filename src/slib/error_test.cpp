#include "slib/error.h"

#include <gtest/gtest.h>

#include "slib/language.h"
#include "slib/message.h"
#include "slib/platform.h"
#include "support/test_support.h"

namespace slib {
namespace {

using ruvane::testing::Encoded;
using ruvane::testing::MessageBoxCapture;
using ruvane::testing::ScopedLocale;

TEST(SError, CodeSpace) {
  EXPECT_EQ(SError::FromSystem(0).Code(), 0);
  EXPECT_EQ(SError::FromSystem(2).Code(), 0x1000002);
  EXPECT_EQ(SError::FromSystem(-1).Code(), 0x1FFFFFF);
  EXPECT_EQ(SError::FromSystem(0x1000000).Code(), 1);
  EXPECT_EQ(SError::FromSystem(0xFFFFFF).Code(), 0x1FFFFFF);
  EXPECT_EQ(SError::FromSystem(-0x1000000).Code(), 1);
  EXPECT_EQ(SError::FromSystem(2).SystemNumber(), 2);
  EXPECT_EQ(SError::FromSystem(-5).SystemNumber(), -5);
  EXPECT_TRUE(SError::FromSystem(2).IsSystem());
  EXPECT_FALSE(SError().operator bool());
}

TEST(SError, CoreTableInOrder) {
  const SError first = SError::Of("error");
  EXPECT_EQ(first.Code(), 2);
  EXPECT_EQ(SError::Of("fatal").Code(), 8);  // after the six "error" rows
  EXPECT_EQ(SError::Of("filename_invalid").Code(), 2 + CoreErrorCount() - 1);
  EXPECT_EQ(CoreErrorCount(), 104);
  EXPECT_EQ(SError::Of("no such identifier").Code(), 1);
  EXPECT_EQ(SError::Of("").Code(), 1);  // the unnamed rows never match
  // Every named row resolves to a code of its own, except the duplicates.
  EXPECT_NE(SError::Of("array_size"), SError::Of("memory_alloc"));
  EXPECT_EQ(SError::Of("ole").Code() + 1, SErrorDefinition::Find(SError::Of("ole").Code() + 1)->Code());
  for (const char* id : {"filedialog", "unexpected", "invalidpointer"}) EXPECT_GT(SError::Of(id).Code(), 105) << id;
}

TEST(SError, MessagesAreJapaneseInTheActiveCodePage) {
  ScopedLocale ja(932, "");
  EXPECT_EQ(SError::Of("file_open").Message().View(), Encoded("ファイルが開けませんでした。", 932));
  EXPECT_EQ(SError(1).Message().View(), "Error");
  EXPECT_EQ(SError(0x3000000).Message().View(), "Error");
}

TEST(SError, MessagesInUtf8StayJapaneseInEveryCodePage) {
  for (int codePage : {932, 949, 1252}) {
    ScopedLocale locale(codePage, "");
    EXPECT_EQ(SError::Of("InvalidData").MessageUtf8(), "データが無効です。") << codePage;
    EXPECT_EQ(SError(1).MessageUtf8(), "Error") << codePage;
  }
}

TEST(SErrorDefinition, RegistersAfterTheTailAndUnregisters) {
  SError::Of("error");  // the library's tables first
  SErrorDefinition a, b;
  a.Register("test_first", "first");
  b.Register("test_first", "second");
  EXPECT_EQ(b.Code(), a.Code() + 1);
  EXPECT_EQ(SError::Of("test_first").Code(), a.Code());
  a.Unregister();
  EXPECT_EQ(SError::Of("test_first").Code(), b.Code());
  EXPECT_EQ(SErrorDefinition::Find(a.Code() == 0 ? -1 : b.Code() - 1), nullptr);
  SErrorDefinition silent;
  silent.Register(nullptr, nullptr);
  EXPECT_GT(silent.Code(), b.Code());
  EXPECT_TRUE(SErrorDefinition::Find(silent.Code())->MessageUtf8().empty());
}

TEST(Messages, ShowErrorCaptionsWithTheTitle) {
  ScopedLocale ja(932, "");
  SetApplicationTitle("Title");
  MessageBoxCapture boxes;
  ShowError(SError());
  EXPECT_TRUE(boxes.Boxes().empty());
  ShowError(SError::Of("internal"));
  ShowError(SError(1));
  ShowError(SError::FromSystem(2));
  ShowError(SError(0x2000000));
  ASSERT_EQ(boxes.Boxes().size(), 4u);
  EXPECT_EQ(boxes.Boxes()[0].text, Encoded("プログラムの内部エラーです。", 932));
  EXPECT_EQ(boxes.Boxes()[0].caption, "Title");
  EXPECT_EQ(boxes.Boxes()[0].style, platform::kMbIconWarning);
  EXPECT_EQ(boxes.Boxes()[1].text, "Error");
  EXPECT_EQ(boxes.Boxes()[2].style, platform::kMbSystemModal | platform::kMbIconWarning);
  EXPECT_EQ(boxes.Boxes()[2].text, platform::SystemErrorText(2));
  EXPECT_FALSE(boxes.Boxes()[2].text.empty());
  EXPECT_EQ(boxes.Boxes()[3].text, "Error");
  EXPECT_EQ(boxes.Boxes()[3].style, platform::kMbTaskModal);
}

TEST(Messages, ShowMessageResults) {
  MessageBoxCapture boxes;
  EXPECT_EQ(ShowMessage(static_cast<const char*>(nullptr)), SError::Of("domain"));
  EXPECT_EQ(ShowMessage(""), SError());
  EXPECT_TRUE(boxes.Boxes().empty());
  std::string tooLong(70000, 'x');
  EXPECT_EQ(ShowMessage(tooLong.c_str()), SError::Of("memory_temp"));
  EXPECT_EQ(ShowMessage("hello"), SError());
  ASSERT_EQ(boxes.Boxes().size(), 1u);
  boxes.SetAnswer(0);
  EXPECT_EQ(ShowMessage("fails"), SError::Of("io"));
}

TEST(Messages, AskUserStylesAndAnswers) {
  MessageBoxCapture boxes;
  struct Case {
    int answer;
    int expected;
  };
  for (Case c : {Case{platform::kIdYes, 1}, Case{platform::kIdNo, -1}, Case{platform::kIdCancel, 0},
                 Case{platform::kIdOk, 1}, Case{platform::kIdRetry, 1}, Case{platform::kIdAbort, -1},
                 Case{platform::kIdIgnore, 0}, Case{0, 0}}) {
    boxes.SetAnswer(c.answer);
    EXPECT_EQ(AskUser("warning", SString("sure?"), "y"), c.expected) << c.answer;
  }
  EXPECT_EQ(boxes.Boxes()[0].style, platform::kMbSetForeground | platform::kMbIconWarning | platform::kMbYesNoCancel);

  struct Kind {
    const char* kind;
    unsigned icon;
  };
  for (Kind k : {Kind{"", platform::kMbIconWarning}, Kind{"info", platform::kMbIconInformation},
                 Kind{"question", platform::kMbIconQuestion}, Kind{"error", platform::kMbIconError},
                 Kind{"other", 0u}}) {
    AskUser(k.kind, SString("x"), "O");
    EXPECT_EQ(boxes.Boxes().back().style, platform::kMbSetForeground | k.icon) << k.kind;
  }
  EXPECT_EQ(ButtonStyle("Yh"), platform::kMbYesNo | platform::kMbHelp);
  EXPECT_EQ(ButtonStyle("2o"), platform::kMbDefButton2);  // nearest the start wins
  EXPECT_EQ(ButtonStyle("r"), platform::kMbRetryCancel);
  EXPECT_EQ(ButtonStyle("a3"), platform::kMbAbortRetryIgnore);
}

}  // namespace
}  // namespace slib
