// The clipboard on the real system: the text copy in both formats, read back
// through the mapper, and the mapper's states.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstring>

#include "app/clipboard.h"

namespace slib {
namespace {

// A round trip through the system clipboard: one CopyTextToClipboard call writes the ANSI text as
// CF_TEXT and the UTF-16 text as CF_UNICODETEXT, and each is read back.
TEST(ClipboardWin32Test, CopiesTextInBothFormats) {
  ASSERT_FALSE(CopyTextToClipboard("2009? 2?\r\n", u"2009年 2月\r\n"));
  {
    SClipboardMapper text;
    ASSERT_FALSE(text.OpenRead(SClipboardMapper::kText));
    EXPECT_EQ(text.State(), SToken("l1"));
    // A second OpenRead returns error 1 and leaves the state at l1, so the Lock that follows still
    // works.
    EXPECT_TRUE(text.OpenRead(SClipboardMapper::kText));  // refused while open
    ASSERT_FALSE(text.Lock());
    EXPECT_EQ(text.State(), SToken("load"));
    EXPECT_STREQ(text.First(), "2009? 2?\r\n");
  }
  SClipboardMapper unicode;
  ASSERT_FALSE(unicode.OpenRead(CF_UNICODETEXT));
  ASSERT_FALSE(unicode.Lock());
  EXPECT_EQ(std::u16string(reinterpret_cast<const char16_t*>(unicode.First())), u"2009年 2月\r\n");
  unicode.Close();
  EXPECT_TRUE(unicode.State().IsNull());
}

// The block grows from one byte to six, and the destructor at the end of the scope hands it to the
// clipboard, where a fresh mapper reads it back.
TEST(ClipboardWin32Test, WritesGrowTheBlock) {
  {
    SClipboardMapper clipboard;
    ASSERT_FALSE(clipboard.OpenWrite());
    EXPECT_EQ(clipboard.State(), SToken("s1"));
    ASSERT_FALSE(clipboard.Lock());
    EXPECT_EQ(clipboard.State(), SToken("save"));
    ASSERT_FALSE(clipboard.Resize(6));
    EXPECT_GE(clipboard.Last() - clipboard.First(), 6);
    std::memcpy(clipboard.First(), "hello", 6);
  }
  SClipboardMapper read;
  ASSERT_FALSE(read.OpenRead());
  ASSERT_FALSE(read.Lock());
  EXPECT_STREQ(read.First(), "hello");
}

}  // namespace
}  // namespace slib
