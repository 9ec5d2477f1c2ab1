// Integer geometry: points, sizes, rectangles (right and bottom edges
// exclusive) and margins, with the text forms the settings store them in.
#pragma once

#include <cstdint>

#include "slib/string.h"

namespace slib {

// Geometry arithmetic wraps around like the 32-bit values the settings hold,
// so absurd stored numbers give absurd geometry instead of overflowing.
namespace geometry {
constexpr int32_t Add(int32_t a, int32_t b) {
  return static_cast<int32_t>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b));
}
constexpr int32_t Sub(int32_t a, int32_t b) {
  return static_cast<int32_t>(static_cast<uint32_t>(a) - static_cast<uint32_t>(b));
}
}  // namespace geometry

struct SSquare;

struct SPoint {
  int32_t x = 0;
  int32_t y = 0;

  constexpr SPoint() = default;
  constexpr SPoint(int32_t x_, int32_t y_) : x(x_), y(y_) {}

  constexpr bool IsZero() const { return x == 0 && y == 0; }
  // The size spanned from this point to other.
  SSquare Difference(SPoint other) const;
  // "(x,y)" in decimal; reading takes the first two integers of the text.
  SString ToText() const;
  static SPoint FromText(SStringUnion text);

  SPoint& operator+=(SPoint p) { return *this = *this + p; }
  SPoint& operator-=(SPoint p) { return *this = *this - p; }
  friend constexpr SPoint operator+(SPoint a, SPoint b) { return SPoint(geometry::Add(a.x, b.x), geometry::Add(a.y, b.y)); }
  friend constexpr SPoint operator-(SPoint a, SPoint b) { return SPoint(geometry::Sub(a.x, b.x), geometry::Sub(a.y, b.y)); }
  friend constexpr SPoint operator-(SPoint a) { return SPoint(geometry::Sub(0, a.x), geometry::Sub(0, a.y)); }
  friend constexpr bool operator==(SPoint a, SPoint b) { return a.x == b.x && a.y == b.y; }
  friend constexpr bool operator!=(SPoint a, SPoint b) { return !(a == b); }
};

struct SSquare {
  int32_t width = 0;
  int32_t height = 0;

  constexpr SSquare() = default;
  constexpr SSquare(int32_t w, int32_t h) : width(w), height(h) {}

  constexpr bool IsZero() const { return width == 0 && height == 0; }
  SSquare Difference(SSquare other) const { return other - *this; }
  // "(width,height)" in decimal; reading takes the first two integers.
  SString ToText() const;
  static SSquare FromText(SStringUnion text);

  friend constexpr SSquare operator+(SSquare a, SSquare b) { return SSquare(geometry::Add(a.width, b.width), geometry::Add(a.height, b.height)); }
  friend constexpr SSquare operator-(SSquare a, SSquare b) { return SSquare(geometry::Sub(a.width, b.width), geometry::Sub(a.height, b.height)); }
  friend constexpr SSquare operator-(SSquare a) { return SSquare(geometry::Sub(0, a.width), geometry::Sub(0, a.height)); }
  friend constexpr bool operator==(SSquare a, SSquare b) { return a.width == b.width && a.height == b.height; }
  friend constexpr bool operator!=(SSquare a, SSquare b) { return !(a == b); }
};

struct SMargin {
  int32_t left = 0;
  int32_t top = 0;
  int32_t right = 0;
  int32_t bottom = 0;

  constexpr SMargin() = default;
  constexpr SMargin(int32_t l, int32_t t, int32_t r, int32_t b) : left(l), top(t), right(r), bottom(b) {}

  constexpr int32_t Horizontal() const { return geometry::Add(left, right); }
  constexpr int32_t Vertical() const { return geometry::Add(top, bottom); }
  // "left,top,right,bottom" in decimal without brackets; reading takes the
  // first four integers.
  SString ToText() const;
  static SMargin FromText(SStringUnion text);

  friend constexpr bool operator==(SMargin a, SMargin b) {
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
  }
  friend constexpr bool operator!=(SMargin a, SMargin b) { return !(a == b); }
};

struct SRect {
  int32_t left = 0;
  int32_t top = 0;
  int32_t right = 0;
  int32_t bottom = 0;

  constexpr SRect() = default;
  constexpr SRect(int32_t l, int32_t t, int32_t r, int32_t b) : left(l), top(t), right(r), bottom(b) {}
  constexpr SRect(SPoint origin, SSquare size)
      : left(origin.x),
        top(origin.y),
        right(geometry::Add(origin.x, size.width)),
        bottom(geometry::Add(origin.y, size.height)) {}

  constexpr int32_t Width() const { return geometry::Sub(right, left); }
  constexpr int32_t Height() const { return geometry::Sub(bottom, top); }
  constexpr SPoint TopLeft() const { return SPoint(left, top); }
  constexpr SSquare Size() const { return SSquare(Width(), Height()); }
  constexpr bool IsEmpty() const { return left >= right || top >= bottom; }
  constexpr bool Contains(SPoint p) const { return p.x >= left && p.x < right && p.y >= top && p.y < bottom; }

  // The overlap; all zeros when either is empty or they do not overlap.
  SRect Intersect(const SRect& other) const;
  // The bounding rectangle; an empty rectangle takes the other's value, two
  // empty ones give all zeros.
  SRect Union(const SRect& other) const;
  SRect& Offset(SPoint p);
  SRect& OffsetBack(SPoint p);
  SRect& Grow(const SMargin& m);
  SRect& Shrink(const SMargin& m);
  // A rectangle of the size placed inside this one. Horizontal alignment 0
  // centres (the spare width halved toward zero), 1 aligns right, anything
  // else left; vertically 0 centres, 1 aligns to the bottom, else the top.
  SRect Place(SSquare size, int horizontal, int vertical) const;

  friend constexpr bool operator==(const SRect& a, const SRect& b) {
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
  }
  friend constexpr bool operator!=(const SRect& a, const SRect& b) { return !(a == b); }
};

}  // namespace slib
