#pragma once

#include <cstdint>

/// What a variable's value is made of.
enum class zdValueType : std::uint16_t {
  Integer = 0,
  Real = 1,
  Length = 2,          ///< A real that is not negative.
  IntegerPair = 3,     ///< Two unsigned integers.
  Point = 4,           ///< (x, y); also a vector, and (scale, rotation).
  SizePair = 5,        ///< (width, height)
  MagnitudeAngle = 6,  ///< (magnitude, angle in radians)
  String = 7,          ///< Only a property has this type; the state system makes no such value.
};
