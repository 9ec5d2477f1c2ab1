/*
 * Keeps process-wide state for the test helpers: a stack of locale overrides, plus the captured
 * message boxes and the answer each one gets. A ScopedLocale pushes its override and applies it,
 * and its destructor pops it and reapplies the one beneath. When none remain, it applies code page
 * 0, so scopes must end in reverse order.
 */
#include "support/test_support.h"

#include <fstream>
#include <sstream>

#include "slib/platform.h"

namespace ruvane::testing {
namespace {

std::vector<CapturedBox> g_boxes;
int g_answer = 1;
std::vector<std::pair<int, std::string>> g_locales;  // the overrides in force, innermost last

// A null text or caption is stored as empty, and every box gets the current g_answer.
int Capture(void* owner, const char* text, const char* caption, unsigned style) {
  g_boxes.push_back({owner, text ? text : "", caption ? caption : "", style});
  return g_answer;
}

}  // namespace

ScopedLocale::ScopedLocale(int codePage, const char* language) {
  g_locales.emplace_back(codePage, language ? language : "");
  slib::platform::OverrideLocale(codePage, g_locales.back().second);
}
ScopedLocale::~ScopedLocale() {
  g_locales.pop_back();
  if (g_locales.empty()) slib::platform::OverrideLocale(0, "");
  else slib::platform::OverrideLocale(g_locales.back().first, g_locales.back().second);
}

// Earlier boxes are dropped, so Boxes holds only what this capture saw.
MessageBoxCapture::MessageBoxCapture(int answer) {
  g_boxes.clear();
  g_answer = answer;
  slib::platform::SetMessageBoxHook(&Capture);
}
MessageBoxCapture::~MessageBoxCapture() { slib::platform::SetMessageBoxHook(nullptr); }
const std::vector<CapturedBox>& MessageBoxCapture::Boxes() const { return g_boxes; }
void MessageBoxCapture::SetAnswer(int answer) { g_answer = answer; }

std::string Encoded(const char* utf8, int codePage) {
  // The scope restores any outer override once the conversion returns.
  ScopedLocale locale(codePage, "");
  return slib::platform::Utf8ToAnsi(utf8);
}

std::vector<std::vector<double>> ReferenceRows(const std::string& path, const std::string& kind) {
  std::ifstream in(path);
  std::vector<std::vector<double>> rows;
  for (std::string line; std::getline(in, line);) {
    std::istringstream words(line);
    std::string first;
    // Lines whose first word is not kind are skipped, '#' comments and blank lines among them;
    // numbers are read until the first word that is not one.
    if (!(words >> first) || first != kind) continue;
    rows.emplace_back();
    for (double number; words >> number;) rows.back().push_back(number);
  }
  return rows;
}

}  // namespace ruvane::testing
