/*
 * Tests error codes, the registry and the message boxes that show errors. The SError tests check
 * the code ranges, the lookups by identifier and the messages under code pages set by
 * ScopedLocale. The SErrorDefinition test registers its own entries after the library's tables.
 * The Messages tests catch boxes through MessageBoxCapture instead of showing them, then check
 * their texts, captions, styles and the results returned.
 */
#include "slib/error.h"

#include <gtest/gtest.h>

#include <set>

#include "slib/language.h"
#include "slib/message.h"
#include "slib/platform.h"
#include "support/test_support.h"

namespace slib {
namespace {

using ruvane::testing::Encoded;
using ruvane::testing::MessageBoxCapture;
using ruvane::testing::ScopedLocale;

// Tests the edges of FromSystem. 0x1000000 and -0x1000000 lie just outside the accepted range and
// give 1, while 0xFFFFFF lands on 0x1FFFFFF, the same code as -1.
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

// What callers rely on: each identifier has a code of its own, in the range
// of registered errors, that shows its Japanese message in the active code
// page; "error" finds the first of its six rows; an identifier nobody
// registered, and a code past the ranges, give "Error".
TEST(SError, IdentifiersGiveTheirOwnCodeAndMessage) {
  // Code page 932 holds for the whole test, so Message converts each UTF-8 text into it and
  // Encoded produces the expected bytes in the same page.
  ScopedLocale ja(932, "");
  struct Case {
    const char* identifier;
    const char* message;
  };
  const Case cases[] = {
      {"error", "エラーが発生しました。"},
      {"internal", "プログラムの内部エラーです。"},
      {"domain", "関数の定義域エラーです。"},
      {"pointer", "ポインタ関係のエラーです。"},
      {"memory", "メモリ関係のエラーが発生しました。"},
      {"memory_alloc", "メモリの確保に失敗しました。"},
      {"memory_temp", "一時作業用のメモリが足りず、作業を中断しました。"},
      {"io", "入出力関係のエラーが発生しました。"},
      {"file_open", "ファイルが開けませんでした。"},
      {"file_close", "ファイルの解放に失敗しました。"},
      {"file_resize", "ファイルのサイズ変更ができませんでした。"},
      {"registry", "レジストリ関係のエラーが発生しました。"},
      {"array_size", "配列変数のサイズが大きすぎるか小さすぎます。"},
      {"object_alloc", "オブジェクトの作成に失敗しました。"},
      {"object_silent", "オブジェクトが休眠状態です。"},
      {"InvalidArgument", "プログラム内の関数に、誤った引数が渡されました。開発者にご連絡ください。"},
      {"filename_invalid", "ファイル名が無効です。"},
      {"filedialog", "ファイルのダイアログでエラーが発生しました。"},
      {"unexpected", "予期せぬエラーが発生しました。"},
  };
  std::set<int32_t> codes;
  for (const Case& c : cases) {
    const SError e = SError::Of(c.identifier);
    EXPECT_GE(e.Code(), 2) << c.identifier;
    EXPECT_LT(e.Code(), 0x1000000) << c.identifier;
    // insert returns false for a code already in the set, which flags two identifiers sharing a
    // code.
    EXPECT_TRUE(codes.insert(e.Code()).second) << c.identifier << " shares its code";
    EXPECT_EQ(e.Message().View(), Encoded(c.message, 932)) << c.identifier;
  }
  EXPECT_EQ(SError::Of("no such identifier").Code(), 1);
  EXPECT_EQ(SError::Of("").Code(), 1);  // the unnamed rows never match
  for (SError unknown : {SError::Of("no such identifier"), SError(0x3000000)})
    EXPECT_EQ(unknown.Message().View(), "Error") << unknown.Code();
}

// MessageUtf8 returns the stored UTF-8 for a registered code, so the text is the same under all
// three code pages. Code 1 falls through to Message and gives "Error".
TEST(SError, MessagesInUtf8StayJapaneseInEveryCodePage) {
  for (int codePage : {932, 949, 1252}) {
    ScopedLocale locale(codePage, "");
    EXPECT_EQ(SError::Of("InvalidData").MessageUtf8(), "データが無効です。") << codePage;
    EXPECT_EQ(SError(1).MessageUtf8(), "Error") << codePage;
  }
}

// Both entries have the same identifier: Of finds the earlier one until it unregisters, then the
// later one.
TEST(SErrorDefinition, RegistersAfterTheTailAndUnregisters) {
  SError::Of("error");  // the library's tables first
  SErrorDefinition a, b;
  a.Register("test_first", "first");
  b.Register("test_first", "second");
  EXPECT_EQ(b.Code(), a.Code() + 1);
  EXPECT_EQ(SError::Of("test_first").Code(), a.Code());
  a.Unregister();
  EXPECT_EQ(SError::Of("test_first").Code(), b.Code());
  // a keeps its code after Unregister and b's code is one more, so b.Code() - 1 is a's old code,
  // which no registered entry now holds.
  EXPECT_EQ(SErrorDefinition::Find(a.Code() == 0 ? -1 : b.Code() - 1), nullptr);
  SErrorDefinition silent;
  silent.Register(nullptr, nullptr);
  // Null texts still register, take a code after b's, and store an empty message.
  EXPECT_GT(silent.Code(), b.Code());
  EXPECT_TRUE(SErrorDefinition::Find(silent.Code())->MessageUtf8().empty());
}

// Success shows nothing. The registered code shows its message in code page 932 as a warning with
// the title as caption. Codes 1 and 0x2000000 show "Error", the system code's box is system modal,
// and 0x2000000 gets task modal with no icon.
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

// A null text gives "domain" and an empty one succeeds; neither shows a box. 70000 bytes give
// "memory_temp", and only "hello" is shown.
TEST(Messages, ShowMessageResults) {
  MessageBoxCapture boxes;
  EXPECT_EQ(ShowMessage(static_cast<const char*>(nullptr)), SError::Of("domain"));
  EXPECT_EQ(ShowMessage(""), SError());
  EXPECT_TRUE(boxes.Boxes().empty());
  std::string tooLong(70000, 'x');
  EXPECT_EQ(ShowMessage(tooLong.c_str()), SError::Of("memory_temp"));
  EXPECT_EQ(ShowMessage("hello"), SError());
  ASSERT_EQ(boxes.Boxes().size(), 1u);
  // Once the capture answers 0, the same kind of call that succeeded above gives "io".
  boxes.SetAnswer(0);
  EXPECT_EQ(ShowMessage("fails"), SError::Of("io"));
}

// AskUser turns each answer into 1, -1 or 0: yes, ok and retry give 1; no and abort give -1;
// cancel, ignore and 0 give 0.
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
  // The buttons "y" give a yes/no/cancel warning box brought to the foreground.
  EXPECT_EQ(boxes.Boxes()[0].style, platform::kMbSetForeground | platform::kMbIconWarning | platform::kMbYesNoCancel);

  struct Kind {
    const char* kind;
    unsigned icon;
  };
  // The kind picks the icon: an empty kind gives the warning icon, and an unknown kind gives none.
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
