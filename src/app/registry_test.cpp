/*
 * Checks the registry helpers that make no registry calls. A table of paths covers every root
 * name, mixed case, "#" numbers and each kind of bad path. Then come value data of each type and
 * size, and the cases where a write may or may not be skipped.
 */
#include "app/registry.h"

#include <gtest/gtest.h>

#include "support/scratch_folder.h"

namespace slib {
namespace {

TEST(RegistryKeyPath, RootsByNameInAnyCaseOrByNumber) {
  struct Case {
    const char* path;
    uint32_t root;  // 0: the error below
    const char* subkey;
    // Left null by the success rows, which is how the loop tells the two kinds apart.
    const char* error = nullptr;
  };
  // A row with an error checks only the error; every other row checks both root and subkey.
  // "#8000000a" shows that lower-case hexadecimal and numbers outside the named roots are
  // accepted.
  const Case cases[] = {
      {"HKCU\\Software\\Orvath", 0x80000001u, "Software\\Orvath"},
      {"hkey_current_user\\Software\\Orvath", 0x80000001u, "Software\\Orvath"},
      {"#80000001\\Software\\Orvath", 0x80000001u, "Software\\Orvath"},
      {"#8000000a\\x", 0x8000000Au, "x"},
      {"HKEY_CLASSES_ROOT\\.txt", 0x80000000u, ".txt"},
      {"hklm\\SOFTWARE", 0x80000002u, "SOFTWARE"},
      {"HKU\\.DEFAULT", 0x80000003u, ".DEFAULT"},
      {"HKEY_USERS", 0x80000003u, ""},
      {"HKPD\\a", 0x80000004u, "a"},
      {"HkCc\\a", 0x80000005u, "a"},
      {"HKEY_DYN_DATA\\a", 0x80000006u, "a"},
      {"HKCUX\\Software", 0, nullptr, "registry"},
      {"HKEY_CURRENT\\Software", 0, nullptr, "registry"},
      {"Software\\Orvath", 0, nullptr, "registry"},
      {"", 0, nullptr, "registry"},
      {"#80000001", 0, nullptr, "registry"},
      {"#8000000G\\a", 0, nullptr, "registry"},
      {"#180000001\\a", 0, nullptr, "registry"},
      {"#\\a", 0, nullptr, "registry"},
      {nullptr, 0, nullptr, "pointer"},
  };
  for (const Case& c : cases) {
    SRegistryKeyPath parsed;
    // Used for messages, since streaming a null char pointer is not allowed.
    const char* label = c.path ? c.path : "(null)";
    SError e = ParseRegistryKeyPath(c.path, parsed);
    if (c.error) {
      EXPECT_EQ(e, SError::Of(c.error)) << label;
    } else {
      // Stops the whole test at the first success row that fails, before its fields are read.
      ASSERT_FALSE(e) << label;
      EXPECT_EQ(parsed.root, c.root) << label;
      EXPECT_EQ(S(parsed.subkey), c.subkey) << label;
    }
  }
}

TEST(RegistryValueText, TextNumbersAndOtherTypes) {
  // sizeof text is 8 and counts both NULs, yet only "abc" is read.
  const char text[] = "abc\0def";
  const unsigned char ten[] = {10, 0, 0, 0};
  // All bits set reads as 4294967295, so the number is formatted as unsigned.
  const unsigned char big[] = {0xFF, 0xFF, 0xFF, 0xFF};
  const char* tenData = reinterpret_cast<const char*>(ten);
  EXPECT_EQ(S(RegistryValueText(kRegistryText, text, sizeof text)), "abc");
  // Size 6 leaves out the "x"; "%TEMP%" stays unexpanded.
  EXPECT_EQ(S(RegistryValueText(kRegistryExpandText, "%TEMP%x", 6)), "%TEMP%");
  EXPECT_EQ(S(RegistryValueText(kRegistryText, text, 0)), "");
  EXPECT_EQ(S(RegistryValueText(kRegistryNumber, tenData, 4)), "10");
  EXPECT_EQ(S(RegistryValueText(kRegistryNumber, reinterpret_cast<const char*>(big), 4)), "4294967295");
  // Three bytes are too few for a REG_DWORD.
  EXPECT_EQ(S(RegistryValueText(kRegistryNumber, tenData, 3)), "");
  EXPECT_EQ(S(RegistryValueText(3 /* REG_BINARY */, text, 3)), "");
  EXPECT_EQ(S(RegistryValueText(11 /* REG_QWORD */, tenData, 4)), "");
  EXPECT_EQ(S(RegistryValueText(kRegistryText, nullptr, 4)), "");
}

TEST(RegistryValueText, OnlyTheSameTextStoredAsTextSkipsAWrite) {
  EXPECT_TRUE(IsStoredText(kRegistryText, "pn", 2, SString("pn")));
  // Size 3 includes the NUL, which IsStoredText drops before comparing.
  EXPECT_TRUE(IsStoredText(kRegistryText, "pn", 3, SString("pn")));  // with its NUL
  EXPECT_TRUE(IsStoredText(kRegistryText, "", 0, SString()));
  EXPECT_FALSE(IsStoredText(kRegistryText, "pN", 2, SString("pn")));
  EXPECT_FALSE(IsStoredText(kRegistryText, "pn", 2, SString("pn\tx")));
  // Same bytes but the wrong type, so the write still happens.
  EXPECT_FALSE(IsStoredText(kRegistryExpandText, "pn", 2, SString("pn")));
  EXPECT_FALSE(IsStoredText(kRegistryNumber, "pn", 2, SString("pn")));
}

}  // namespace
}  // namespace slib
