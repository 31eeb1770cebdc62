// A few of every figure, for what is checked or timed on all of them.
#pragma once

#include "Figure.h"

namespace test {

/// How "Windedness" can be told from the vertices.
enum class Winding { None, ByRing, ByArms };

struct Specimen {
  Shape shape;
  const char* vertices;
  std::vector<Settings> starts;  // Level and not flat, and in both windings where there are two.
  Winding winding = Winding::ByRing;
  std::vector<std::pair<int, int>> sides = {};  // Where the pivot keeps its place; if empty, all.
};

inline void PrintTo(const Specimen& specimen, std::ostream* out) { *out << specimen.shape.Name(); }

std::vector<Specimen> Specimens();

}  // namespace test
