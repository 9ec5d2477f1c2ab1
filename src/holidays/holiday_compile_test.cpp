/*
 * Tests compiling holiday script lines: the message each line gives alone, the descriptor fields a
 * line stores, the records a whole text yields, how texts step over double-byte characters under
 * different code pages, and how Compile reports a bad line. LineError and Lines wrap CompileLine
 * and Compile so each table case is one string. ScopedLocale sets the active code page for the
 * cases whose texts hold non-ASCII bytes.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "holidays/holiday_script.h"
#include "slib/language.h"
#include "slib/text.h"
#include "support/test_support.h"

namespace slib {
namespace {

using ruvane::testing::ScopedLocale;

std::string S(const SString& s) { return std::string(s.View()); }

// The error text of one line compiled alone; empty when it compiles.
std::string LineError(const std::string& line) {
  // A fresh script for every call, so no case depends on an earlier one.
  SHolidayScript script;
  SString message;
  return script.CompileLine(SString(std::string_view(line)), message) ? "" : S(message);
}

SText Lines(const std::vector<std::string>& lines) {
  SText text;
  for (const std::string& l : lines) text.Append(SString(std::string_view(l)));
  return text;
}

// Each "d1-31 " is one descriptor: Descriptors(16) still compiles, while Descriptors(17) gives
// "Too many descripters.".
std::string Descriptors(int n) {
  std::string line;
  for (int i = 0; i < n; ++i) line += "d1-31 ";
  return line;
}

TEST(HolidayCompile, LineErrors) {
  struct Case {
    std::string line;
    std::string error;
  };
  const std::string kSyntax = "Syntax error.";
  const std::string kUnknown = "Unknown token.";
  const std::string kInvalid = "Invalid value is determined.";
  const std::string kDouble = "Double definition of token.";
  const std::string kParen = "Parenthesis error.";
  // An oversized number such as "j9999999999999999999999" still compiles; DescriptorFields shows
  // that j99999999 is held at 9999999.
  const Case cases[] = {
      // Lines that compile (to a record or to nothing).
      {"", ""}, {" \t ; a comment (", ""}, {"(4) \"only texts\"", ""}, {"m1d1", ""}, {"d 5 - 7", ""},
      {"! d1 ;x", ""}, {"D?A1", ""}, {"d1 %  4 <  1", ""}, {"d1:+ 0900:-0000", ""}, {"d1<1>1", ""},
      {"d1 () \"\"", ""}, {"w0 (a;b) \"c(d\"", ""}, {Descriptors(16), ""}, {"j9999999999999999999999", ""},
      // Descriptors.
      {"d", kSyntax}, {"d;", kSyntax}, {"d-", kSyntax}, {"d5-3", kInvalid}, {"!", kSyntax}, {"!5", kSyntax},
      {"z1", kUnknown}, {"m1 q1", kUnknown}, {"d?1", kSyntax}, {"d?z1", kUnknown},
      {"d?z", kSyntax}, {"d?z1%0", kInvalid}, {Descriptors(17), "Too many descripters."},
      // Modifiers.
      {"y0%0", kInvalid}, {"y0%10000", kInvalid}, {"d1<367", kInvalid}, {"d1>367", kInvalid},
      {"d1:+2401", kInvalid}, {"d1:-0960", kInvalid}, {"d1: +0900", kSyntax}, {"d1:0900", kSyntax},
      {"d1%", kSyntax}, {"d1<", kSyntax}, {"d1%4 %4", kDouble}, {"d1:+1:+2", kDouble}, {"d1<1<2", kDouble},
      // Texts and other items.
      {"d1 (a", kParen}, {"d1 (a\tb)", kParen}, {"d1 \"a\x7F\"", kParen}, {"d1 \"a", kParen},
      {"d1 (a)(b)", kDouble}, {"d1 \"a\" \"b\"", kDouble}, {"d1 5", kSyntax}, {"d1 #begin", kSyntax},
      {"d1 )", kSyntax}, {"5", kSyntax}, {"\"a\" 5", kSyntax}, {"\x81\x40", kSyntax},
      // Directives.
      {"#begin", ""}, {"  #BEGIN", ""}, {"#End of the block (", ""}, {"#stop!", ""}, {"#StOp", ""},
      {"#weekday 0 (3) rest", ""}, {"#weekday7()", ""}, {"# begin", kUnknown}, {"#beginning", kUnknown},
      {"#", kUnknown}, {"#1", kUnknown}, {"#weekday (x)", kSyntax}, {"#weekday 1 x", kSyntax},
      {"#weekday 1 (x", kSyntax}, {"#weekday 1 (a\tb)", kSyntax},
  };
  // The failing line is streamed out so that a failing case names itself.
  for (const Case& c : cases) EXPECT_EQ(LineError(c.line), c.error) << "line: " << c.line;
}

TEST(HolidayCompile, LineLengthLimitComesFirst) {
  // The limit counts the whole line: 1 + 254 = 255 characters pass and 256 fail, even when the
  // line is only a comment.
  EXPECT_EQ(LineError(";" + std::string(254, 'x')), "");
  EXPECT_EQ(LineError(";" + std::string(255, 'x')), "This line of script is too long.");
  // 3 + 1 + 250 + 1 = 255 characters, so a text that fills the limit is accepted.
  EXPECT_EQ(LineError("d1 \"" + std::string(250, 'x') + "\""), "");
  // The length check comes before any syntax check, so control bytes still report the length and
  // not a syntax error.
  EXPECT_EQ(LineError(std::string(SString::kMaxLength, '\x01')), "This line of script is too long.");
}

TEST(HolidayCompile, DescriptorFields) {
  using D = SHolidayScript::Descriptor;
  struct Case {
    const char* line;
    D expected;
  };
  // "!" ORs kNegated into the stored letter, and upper-case letters are stored in lower case ("!
  // Y0 %4" gives 'y' | kNot).
  const uint8_t kNot = D::kNegated;
  // Fields in the order letter, calendar, minimum, maximum, modulus, timeOffset, dayOffset. An
  // open maximum becomes 9999999 and an open minimum 0. "<n" stores -n and ">n" stores n. Of two
  // day offsets or two time offsets the later one is kept. Times keep their written digits
  // (":-0130" gives -130).
  const Case cases[] = {
      {"d5", {'d', 0, 5, 5, 0, 0, 0}},
      {"d5-", {'d', 0, 5, 9999999, 0, 0, 0}},
      {"d-3", {'d', 0, 0, 3, 0, 0, 0}},
      {"! Y0 %4", {static_cast<uint8_t>('y' | kNot), 0, 0, 0, 4, 0, 0}},
      {"M ? A 13-24", {'m', 'a', 13, 24, 0, 0, 0}},
      {"w?g1", {'w', 'g', 1, 1, 0, 0, 0}},
      {"s359:+0900", {'s', 0, 359, 359, 0, 900, 0}},
      {"l0-10 :-0130", {'l', 0, 0, 10, 0, -130, 0}},
      {"d1<3", {'d', 0, 1, 1, 0, 0, -3}},
      {"d1<1 >2", {'d', 0, 1, 1, 0, 0, 2}},
      {"d1>2<1", {'d', 0, 1, 1, 0, 0, -1}},
      {"d1:-0100:+0200", {'d', 0, 1, 1, 0, 200, 0}},
      {"j99999999-", {'j', 0, 9999999, 9999999, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    SHolidayScript script;
    SString message;
    ASSERT_TRUE(script.CompileLine(c.line, message)) << c.line << ": " << S(message);
    ASSERT_EQ(script.Records().size(), 1u);
    ASSERT_EQ(script.Records()[0].descriptorCount, 1) << c.line;
    const D& d = script.Descriptors(script.Records()[0])[0];
    const D& e = c.expected;
    EXPECT_EQ(d.letter, e.letter) << c.line;
    EXPECT_EQ(d.calendar, e.calendar) << c.line;
    EXPECT_EQ(d.minimum, e.minimum) << c.line;
    EXPECT_EQ(d.maximum, e.maximum) << c.line;
    EXPECT_EQ(d.modulus, e.modulus) << c.line;
    EXPECT_EQ(d.timeOffset, e.timeOffset) << c.line;
    EXPECT_EQ(d.dayOffset, e.dayOffset) << c.line;
  }
}

TEST(HolidayCompile, RecordsInLineOrder) {
  // Code page 932, so the UTF-8 kind words are converted to the bytes the compiler stores.
  ScopedLocale ja(932, "ja");
  const SString national = FromUtf8("祝日");
  const SString newYear = FromUtf8("元日");
  const SString semi = FromUtf8("半休");
  SText lines = Lines({"; header", "#weekday 6 (" + S(semi) + ")", "#begin", "m1 d1 (" + S(national) + ") \"" + S(newYear) + "\"",
                       "#end", "\"festival\" m1d2-3 w0", "#stop"});
  SHolidayScript script;
  SArray<SString> messages;
  // Compile returns a false SError on success.
  ASSERT_FALSE(script.Compile(lines, messages));
  EXPECT_TRUE(messages.IsEmpty());
  const auto& r = script.Records();
  ASSERT_EQ(r.size(), 6u);
  std::string tags;
  for (const auto& record : r) tags += record.tag;
  // The comment line gives no record. #weekday gives 'w', #begin 'b', #end 'e', #stop 's' and each
  // rule '*', so 7 lines give 6 records.
  EXPECT_EQ(tags, "wb*e*s");
  EXPECT_EQ(r[0].weekday, 6);
  EXPECT_EQ(r[0].kind, semi);
  EXPECT_EQ(r[2].kind, national);
  EXPECT_EQ(r[2].festival, newYear);
  EXPECT_EQ(r[2].descriptorCount, 2);
  // A rule that has only a quoted festival keeps an empty kind.
  EXPECT_TRUE(r[4].kind.IsEmpty());
  EXPECT_EQ(S(r[4].festival), "festival");
  ASSERT_EQ(r[4].descriptorCount, 3);
  EXPECT_EQ(script.Descriptors(r[4])[2].letter, 'w');
}

// A double-byte character is stepped over whole: its trail byte never closes
// or breaks a text, whatever that byte is.
TEST(HolidayCompile, TextsFollowTheDoubleByteWalk) {
  SString message;
  {
    ScopedLocale ja(932, "ja");
    SHolidayScript script;
    // Under code page 932 the byte after \x83 or \x81 is read as part of the same character, so
    // the ")" and the quote there stay inside the texts.
    ASSERT_TRUE(script.CompileLine("d1 (\x83)x) \"\x81\"\"", message)) << S(message);
    EXPECT_EQ(S(script.Records()[0].kind), "\x83)x");
    EXPECT_EQ(S(script.Records()[0].festival), "\x81\"");
  }
  {
    ScopedLocale en(1252, "en");
    SHolidayScript script;
    // Code page 1252 has no double-byte characters, so the first ")" closes the text and the
    // trailing "x)" is a syntax error.
    EXPECT_FALSE(script.CompileLine("d1 (\x83)x)", message));
    EXPECT_EQ(S(message), "Syntax error.");
    // High bytes themselves are still allowed inside a text.
    ASSERT_TRUE(script.CompileLine("d1 (\x83\xA9)", message));
    EXPECT_EQ(S(script.Records()[0].kind), "\x83\xA9");
  }
}

TEST(HolidayCompile, FirstFailingLineIsReportedAndEmptiesTheScript) {
  SHolidayScript script;
  SArray<SString> messages;
  // The stale entry shows that Compile empties the messages before it reports anything.
  messages.Append("stale");
  SError e = script.Compile(Lines({"m1 d1 (4)", "m2 d", "z9"}), messages);
  EXPECT_EQ(e, SError::Of("script"));
  ASSERT_EQ(messages.Count(), 1);
  EXPECT_EQ(S(messages[0]), "Line 2:Syntax error.");
  EXPECT_TRUE(script.IsEmpty());

  // A later successful compile clears both the old message and the emptied state.
  EXPECT_FALSE(script.Compile(Lines({"m1 d1 (4)"}), messages));
  EXPECT_TRUE(messages.IsEmpty());
  EXPECT_EQ(script.Records().size(), 1u);
  // An empty text compiles without error to an empty script.
  EXPECT_FALSE(script.Compile(SText(), messages));
  EXPECT_TRUE(script.IsEmpty());
}

TEST(HolidayCompile, ScriptErrorsAreRegistered) {
  ScopedLocale ja(932, "ja");
  const std::pair<const char*, const char*> rows[] = {
      {"unexpecedscript", "予期せぬスクリプトエラーです。"},
      {"scriptsyntax", "スクリプトの構文エラーです。"},
      {"festivalnotfound", "記念日にマッチしませんでした。"},
      {"script", "スクリプトエラーです。"},
  };
  // Each identifier must resolve to a registered code whose message matches the Japanese text
  // under code page 932.
  for (const auto& [identifier, message] : rows) {
    SError e = SError::Of(identifier);
    EXPECT_NE(e.Code(), SError::kUnregistered) << identifier;
    EXPECT_EQ(e.Message(), FromUtf8(message)) << identifier;
  }
}

// What a damaged or foreign file gives: the first bad line's message, never
// a crash, and an empty script.
TEST(HolidayCompile, BadInputGivesItsMessage) {
  struct Case {
    std::string bytes;
    std::string message;
  };
  std::string binary("MZ\x90\0\x03\0\0\0", 8);
  // Since 7919 is odd, i * 7919 mod 256 passes through all 256 byte values every 256 steps.
  for (int i = 0; i < 4096; ++i) binary += static_cast<char>((i * 7919) % 256);
  std::string errorsOnly;
  for (int i = 0; i < 1000; ++i) errorsOnly += "d5-3\r\n";
  // In the last case the empty line and the texts-only line both compile. The unclosed "(" of
  // #weekday then gives a syntax error, not the parenthesis error a rule would give.
  const Case cases[] = {
      {binary, "Line 1:Syntax error."},
      {"; fine\r\n" + std::string(100000, 'd') + "\r\n", "Line 2:This line of script is too long."},
      {errorsOnly, "Line 1:Invalid value is determined."},
      {"m1 d1 (4)\r\n\r\n(x) \"y\"\r\n#weekday 1 (3\r\n", "Line 4:Syntax error."},
  };
  for (const Case& c : cases) {
    SText lines;
    // Splitting into lines succeeds even for binary bytes, so every failure here comes from
    // Compile.
    ASSERT_FALSE(lines.Parse(c.bytes.data(), c.bytes.data() + c.bytes.size()));
    SHolidayScript script;
    SArray<SString> messages;
    EXPECT_EQ(script.Compile(lines, messages), SError::Of("script"));
    ASSERT_EQ(messages.Count(), 1);
    EXPECT_EQ(S(messages[0]), c.message);
    EXPECT_TRUE(script.IsEmpty());
  }
}

}  // namespace
}  // namespace slib
