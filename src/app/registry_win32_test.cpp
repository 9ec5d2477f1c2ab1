// The registry adapter on the real registry: a key of its own below
// HKEY_CURRENT_USER, removed again at the end.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "app/registry.h"
#include "support/scratch_folder.h"

namespace slib {
namespace {

class RegistryKey : public ::testing::Test {
 protected:
  void SetUp() override {
    subkey_ = "Software\\Orvath\\RegistryTest" + std::to_string(GetCurrentProcessId());
    RegCreateKeyExA(HKEY_CURRENT_USER, subkey_.c_str(), 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key_, nullptr);
  }
  void TearDown() override {
    RegCloseKey(key_);
    RegDeleteKeyA(HKEY_CURRENT_USER, subkey_.c_str());
  }
  std::string Path(const char* root) const { return std::string(root) + "\\" + subkey_; }
  void Set(const char* name, DWORD type, const void* data, DWORD size) {
    RegSetValueExA(key_, name, 0, type, static_cast<const BYTE*>(data), size);
  }
  // The stored type and size of a value.
  std::pair<DWORD, DWORD> Stored(const char* name) const {
    DWORD type = 0, size = 0;
    RegQueryValueExA(key_, name, nullptr, &type, nullptr, &size);
    return {type, size};
  }

  // Whether writing values changed the key (its change notification fired).
  bool WritesChange(const SMapText& values) {
    HANDLE event = CreateEventA(nullptr, TRUE, FALSE, nullptr);
    RegNotifyChangeKeyValue(key_, FALSE, REG_NOTIFY_CHANGE_LAST_SET, event, TRUE);
    EXPECT_FALSE(WriteRegistryValues(Path("HKCU").c_str(), values));
    const bool changed = WaitForSingleObject(event, 200) == WAIT_OBJECT_0;
    CloseHandle(event);
    return changed;
  }

  std::string subkey_;
  HKEY key_ = nullptr;
};

TEST_F(RegistryKey, ReadsEveryValueOfEachType) {
  const DWORD ten = 10;
  const std::string long_text(300, 'x');
  Set("Text", REG_SZ, "abc", 4);
  Set("Expand", REG_EXPAND_SZ, "%TEMP%", 7);
  Set("Number", REG_DWORD, &ten, 4);
  Set("Binary", REG_BINARY, "\x01\x02", 2);
  Set("Long", REG_SZ, long_text.c_str(), 301);
  Set("", REG_SZ, "default", 8);
  // Every spelling of the root reaches the same key.
  for (const char* root : {"HKCU", "hkey_current_user", "#80000001"}) {
    SMapText values;
    ASSERT_FALSE(ReadRegistryValues(Path(root).c_str(), values)) << root;
    ASSERT_EQ(values.Count(), 6) << root;
    EXPECT_EQ(S(values.FindValue(SString("Text"))), "abc");
    EXPECT_EQ(S(values.FindValue(SString("Expand"))), "%TEMP%");
    EXPECT_EQ(S(values.FindValue(SString("Number"))), "10");
    EXPECT_EQ(S(values.FindValue(SString("Binary"))), "");
    EXPECT_GE(values.FindIndex(SString("Long")), 0);
    EXPECT_EQ(S(values.FindValue(SString("Long"))), "");
    EXPECT_EQ(S(values.FindValue(SString(""))), "default");
  }
}

TEST_F(RegistryKey, MissingKeyAndBadPathsGiveAnEmptyMapAndAnError) {
  SMapText values;
  values.Add(SString("stale"), SString("x"));
  EXPECT_TRUE(ReadRegistryValues((Path("HKCU") + "\\Missing").c_str(), values));
  EXPECT_TRUE(values.IsEmpty());
  EXPECT_EQ(ReadRegistryValues("HKXX\\Software", values), SError::Of("registry"));
  EXPECT_EQ(ReadRegistryValues(nullptr, values), SError::Of("pointer"));
}

TEST_F(RegistryKey, WritesTextsCreatingTheKeyAndSkipsUnchangedValues) {
  const std::string created = Path("HKCU") + "\\Created";
  SMapText values;
  values.Add(SString("Flags"), SString("pn"));
  values.Add(SString(""), SString("Title"));
  ASSERT_FALSE(WriteRegistryValues(created.c_str(), values));
  SMapText back;
  ASSERT_FALSE(ReadRegistryValues(created.c_str(), back));
  EXPECT_EQ(S(back.FindValue(SString("Flags"))), "pn");
  EXPECT_EQ(S(back.FindValue(SString(""))), "Title");
  RegDeleteKeyA(HKEY_CURRENT_USER, (subkey_ + "\\Created").c_str());

  // A write of the stored text leaves the key untouched; a changed text, a
  // value of another type or a new value is written.
  Set("Same", REG_SZ, "abc", 4);
  Set("Typed", REG_EXPAND_SZ, "abc", 4);
  values.Clear();
  values.Add(SString("Same"), SString("abc"));
  EXPECT_FALSE(WritesChange(values));
  values.Add(SString("Typed"), SString("abc"));
  EXPECT_TRUE(WritesChange(values));
  EXPECT_EQ(Stored("Typed").first, DWORD{REG_SZ});
  EXPECT_FALSE(WritesChange(values));
  values.Add(SString("New"), SString(""));
  EXPECT_TRUE(WritesChange(values));
  // Texts are stored with their NUL, so an empty one is never read past.
  EXPECT_EQ(Stored("New"), std::make_pair(DWORD{REG_SZ}, DWORD{1}));
}

}  // namespace
}  // namespace slib
