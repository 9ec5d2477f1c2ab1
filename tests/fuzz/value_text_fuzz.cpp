// Arbitrary bytes read as the text forms of colours and geometry values, as
// a colour format and as a byte signature.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "slib/color.h"
#include "slib/geometry.h"
#include "slib/number.h"
#include "slib/signature.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  const slib::SStringUnion text(bytes.data(), bytes.data() + bytes.size());
  const slib::SColor color = slib::SColor::FromText(text);
  // What the settings write must read back as the same colour.
  if (slib::SColor::FromText(color.ToText()) != color) std::abort();
  if (slib::SColor::FromText(color.ToText("#")) != color) std::abort();
  color.ToText(slib::SString(std::string_view(bytes)));
  const slib::SMargin margin = slib::SMargin::FromText(text);
  if (slib::SMargin::FromText(margin.ToText()) != margin) std::abort();
  slib::SRect rect(slib::SPoint::FromText(text), slib::SSquare::FromText(text));
  rect.Grow(margin).Intersect(rect.Union(slib::SRect(0, 0, 5, 5)));
  rect.Place(slib::SSquare::FromText(text), static_cast<int>(size % 3), 0);
  slib::MatchSignature(bytes.data(), bytes.data() + bytes.size(), bytes.c_str());
  return 0;
}
