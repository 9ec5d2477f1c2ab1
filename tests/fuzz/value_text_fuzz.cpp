// Arbitrary bytes read as the text forms of colours and geometry values, as
// a colour format and as a byte signature. Whatever a value reads as, its
// written form reads back as the same value: colours, margins, points, sizes,
// and a rectangle by its corner and size.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "slib/color.h"
#include "slib/geometry.h"
#include "slib/number.h"
#include "slib/signature.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace slib;
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  const SStringUnion text(bytes.data(), bytes.data() + bytes.size());
  const SColor color = SColor::FromText(text);
  if (SColor::FromText(color.ToText()) != color) std::abort();
  if (SColor::FromText(color.ToText("#")) != color) std::abort();
  color.ToText(SString(std::string_view(bytes)));
  const SMargin margin = SMargin::FromText(text);
  if (SMargin::FromText(margin.ToText()) != margin) std::abort();
  const SPoint point = SPoint::FromText(text);
  if (SPoint::FromText(point.ToText()) != point) std::abort();
  const SSquare square = SSquare::FromText(text);
  if (SSquare::FromText(square.ToText()) != square) std::abort();

  // A rectangle kept as its corner and size: the second half of the bytes
  // gives the size, and both parts read back from their texts.
  const SSquare size2 = SSquare::FromText(SStringUnion(bytes.data() + size / 2, bytes.data() + size));
  SRect rect(point, size2);
  const SRect reread(SPoint::FromText(SPoint(rect.left, rect.top).ToText()),
                     SSquare::FromText(SSquare(rect.Width(), rect.Height()).ToText()));
  if (reread != rect) std::abort();
  rect.Grow(margin).Intersect(rect.Union(SRect(0, 0, 5, 5)));
  rect.Place(square, static_cast<int>(size % 3), 0);
  MatchSignature(bytes.data(), bytes.data() + bytes.size(), bytes.c_str());
  return 0;
}
