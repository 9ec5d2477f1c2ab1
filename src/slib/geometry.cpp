/*
 * Holds the out-of-line parts of the geometry types: their text forms, and rectangle overlap,
 * bounds, moving, resizing and placement. Parsing reads a fixed count of integers and fills any
 * missing ones with zero. Every edge calculation uses the wrapping Add and Sub, so extreme values
 * wrap modulo 2^32 instead of overflowing.
 */
#include "slib/geometry.h"

#include <algorithm>

#include "slib/number.h"

namespace slib {
namespace {

// The first count integers of text (missing ones 0).
template <int count>
struct Numbers {
  // ReadNumberList fills at most count entries. The rest keep the zeros from v's initializer, so
  // "32" reads as (32, 0).
  explicit Numbers(SStringUnion text) { ReadNumberList(text, v, count); }
  int32_t v[count] = {};
};

SString Pair(int32_t a, int32_t b) { return "(" + FormatNumber(a) + "," + FormatNumber(b) + ")"; }

using geometry::Add;
using geometry::Sub;

}  // namespace

// Subtracts this point from other, wrapping. For example, (1,2) to (4,0) gives (3,-2).
SSquare SPoint::Difference(SPoint other) const {
  const SPoint d = other - *this;
  return SSquare(d.x, d.y);
}

SString SPoint::ToText() const { return Pair(x, y); }

SPoint SPoint::FromText(SStringUnion text) {
  Numbers<2> n(text);
  return SPoint(n.v[0], n.v[1]);
}

SString SSquare::ToText() const { return Pair(width, height); }

SSquare SSquare::FromText(SStringUnion text) {
  Numbers<2> n(text);
  return SSquare(n.v[0], n.v[1]);
}

SString SMargin::ToText() const {
  return FormatNumber(left) + "," + FormatNumber(top) + "," + FormatNumber(right) + "," + FormatNumber(bottom);
}

SMargin SMargin::FromText(SStringUnion text) {
  Numbers<4> n(text);
  return SMargin(n.v[0], n.v[1], n.v[2], n.v[3]);
}

SRect SRect::Intersect(const SRect& other) const {
  // An empty input, even an inverted one, gives all zeros at once.
  if (IsEmpty() || other.IsEmpty()) return SRect();
  SRect r(std::max(left, other.left), std::max(top, other.top), std::min(right, other.right),
          std::min(bottom, other.bottom));
  // Rectangles that are apart or only touch make max ≥ min on some axis, and that result becomes
  // all zeros.
  return r.IsEmpty() ? SRect() : r;
}

SRect SRect::Union(const SRect& other) const {
  // An inverted rectangle counts as empty, so it cannot stretch the bounds.
  if (IsEmpty()) return other.IsEmpty() ? SRect() : other;
  if (other.IsEmpty()) return *this;
  return SRect(std::min(left, other.left), std::min(top, other.top), std::max(right, other.right),
               std::max(bottom, other.bottom));
}

SRect& SRect::Offset(SPoint p) {
  left = Add(left, p.x);
  right = Add(right, p.x);
  top = Add(top, p.y);
  bottom = Add(bottom, p.y);
  return *this;
}

// Negation wraps, so INT_MIN negates to itself.
SRect& SRect::OffsetBack(SPoint p) { return Offset(-p); }

SRect& SRect::Grow(const SMargin& m) {
  left = Sub(left, m.left);
  top = Sub(top, m.top);
  right = Add(right, m.right);
  bottom = Add(bottom, m.bottom);
  return *this;
}

SRect& SRect::Shrink(const SMargin& m) {
  // Growing by a margin negated with wrapping Sub moves each edge inward.
  return Grow(SMargin(Sub(0, m.left), Sub(0, m.top), Sub(0, m.right), Sub(0, m.bottom)));
}

SRect SRect::Place(SSquare size, int horizontal, int vertical) const {
  auto start = [](int32_t low, int32_t high, int32_t extent, int alignment) {
    // The spare space is computed in 64 bits so high - low - extent cannot overflow. C++ division
    // then truncates toward zero. For example, box 0..25 with width 10 gives 0 + 15/2 = 7, and
    // width 30 gives -5/2 = -2.
    if (alignment == 0) return static_cast<int32_t>(low + (int64_t{high} - low - extent) / 2);
    // Right or bottom alignment ends the rectangle exactly at high.
    return alignment == 1 ? Sub(high, extent) : low;
  };
  const int32_t x = start(left, right, size.width, horizontal);
  const int32_t y = start(top, bottom, size.height, vertical);
  return SRect(SPoint(x, y), size);
}

}  // namespace slib
