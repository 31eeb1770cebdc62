/*
 * Supplies the table of sample figures that tests can loop over. Each row joins a shape with its
 * vertex names, some starts, and how its winding and sides are to be checked. A start is meant for
 * Figure's constructor, which sets the handles it does not name to zero, or "SR" to (1, 0), so a
 * start without "Windedness" leaves that at 0. The table is built anew on each call, so a caller
 * may change its copy.
 */
#include "Specimens.h"

namespace test {

// PLINES and TRAPEZIUM share one set of starts, so a change to it alters both rows. Rows that
// leave out the winding get ByRing, and those that leave out the sides have all of them checked.
std::vector<Specimen> Specimens() {
  // A shorter top, a longer one beside an upright leg, and a crossed figure.
  const std::vector<Settings> parallelStarts = {
    {{"X1", 1, 1}, {"X1-2", 4, 0}, {"X4-1", -1, -2}, {"X3-4L", 2}},
    {{"X1", 1, 1}, {"X1-2", 4, 0}, {"X4-1", 0, 2}, {"X3-4L", 6}, {"Windedness", 1}},
    {{"X1", 1, 1}, {"X1-2", 4, 0}, {"X4-1", -3, -2}, {"X3-4L", 2}, {"Windedness", 2}}};

  // Angles written as 2 * std::atan2(3, 4) fit 3-4-5 triangles: turning (-3, -4) by that much
  // gives (3, -4), at the same height, and turning (4, 3) the other way gives (4, -3), straight
  // below. User polygons set no "Windedness"; their two starts run round in opposite directions
  // instead, as with X3 at (1, 4) and then at (2, -2), on either side of the line from X1 to X2.
  return {
    {"LINE", "X1 X2", {{{"X1", 1, 1}, {"X2", 5, 1}}}, Winding::None, {{1, 2}}},
    {"CIRCLE", "Xc Xr", {{{"Xc", 1, 1}, {"Xr", 5, 1}}}, Winding::None, {{1, 2}}},
    // An arc keeps its windedness and sweeps past a half circle, which its vertices do not show.
    {"ARC", "X1 X2 X3",
      {{{"X3", 1, 1}, {"X3-1", 4, 0}, {"ThetaInt3", 1.2}},
        {{"X3", 1, 1}, {"X3-1", 4, 3}, {"ThetaInt3", 2 * std::atan2(3, 4)}, {"Windedness", 1}},
        {{"X3", 1, 1}, {"X3-1", 4, 0}, {"ThetaInt3", 4}},
        {{"X3", 1, 1}, {"X3-1", 4, 0}, {"ThetaInt3", 5}, {"Windedness", 1}}},
      Winding::None},
    {"ESOTRIANGLE", "X1 X2 X3",
      {{{"X3", 1, 1}, {"X3-1", -3, -4}, {"ThetaInt3", 2 * std::atan2(3, 4)}},
        {{"X3", 1, 1}, {"X3-1", 4, 0}, {"ThetaInt3", 2}, {"Windedness", 1}}}},
    {"ELLIPSE", "Xc Xa Xb",
      {{{"Xc", 1, 1}, {"Xc-a", 4, 0}, {"Xc-bL", 3}},
        {{"Xc", 1, 1}, {"Xc-a", 2, 0}, {"Xc-bL", 3}, {"Windedness", 1}}}},
    {"RATRIANGLE", "X1 X2 X3",
      {{{"X1", 1, 1}, {"X1-2", 4, 0}, {"X3-1L", 3}},
        {{"X1", 1, 1}, {"X1-2", 4, 0}, {"X3-1L", 3}, {"Windedness", 1}}}},
    {"CROSS", "X1 X2 X3 X4",
      {{{"X1", 1, 1}, {"X1-2", 4, 0}, {"X3", 2, -1}, {"X3-4L", 3}},
        {{"X1", 1, 1}, {"X1-2", 4, 0}, {"X3", 2, 2}, {"X3-4L", 3}, {"Windedness", 1}}},
      Winding::ByArms, {{1, 2}, {3, 4}}},
    {"PLINES", "X1 X2 X3 X4", parallelStarts},
    {"TRAPEZIUM", "X1 X2 X3 X4", parallelStarts},
    {"RECTANGLE", "X1 X2 X3 X4",
      {{{"X1", 1, 1}, {"X1-2", 4, 0}, {"X4-1L", 2}},
        {{"X1", 1, 1}, {"X1-2", 4, 0}, {"X4-1L", 2}, {"Windedness", 1}}}},
    {"RHOMBUS", "X1 X2 X3 X4",
      {{{"X1", 1, 1}, {"X1-2", 4, 0}, {"X4-1T", -2}},
        {{"X1", 1, 1}, {"X1-2", 4, 0}, {"X4-1T", 1}, {"Windedness", 1}}}},
    {"PGRAM", "X1 X2 X3 X4",
      {{{"X1", 1, 1}, {"X1-2", 4, 0}, {"X4-1", -1, -2}},
        {{"X1", 1, 1}, {"X1-2", 4, 0}, {"X4-1", 1, 2}, {"Windedness", 1}}}},
    {"KITE", "X1 X2 X3 X4",
      {{{"X1", 1, 1}, {"X1-2", 1, -2}, {"X1-3", 4, 0}},
        {{"X1", 1, 1}, {"X1-2", 1, 2}, {"X1-3", 4, 0}, {"Windedness", 1}},
        {{"X1", 1, 1}, {"X1-2", 3, -2}, {"X1-3", 2, 0}},
        {{"X1", 1, 1}, {"X1-2", -1, 2}, {"X1-3", 2, 0}, {"Windedness", 1}}}},
    {RegularPolygon(5), "X1 X2 X3 X4 X5",
      {{{"X1", 1, 1}, {"X1-2", 4, 0}}, {{"X1", 1, 1}, {"X1-2", 4, 0}, {"Windedness", 1}}}},
    {RegularPolygon(6), "X1 X2 X3 X4 X5 X6",
      {{{"X1", 1, 1}, {"X1-2", 4, 0}}, {{"X1", 1, 1}, {"X1-2", 4, 0}, {"Windedness", 1}}}},
    {UserPolygon(3), "X1 X2 X3",
      {{{"X1", 1, 1}, {"X2", 5, 1}, {"X3", 1, 4}}, {{"X1", 1, 1}, {"X2", 5, 1}, {"X3", 2, -2}}}},
    {UserPolygon(4), "X1 X2 X3 X4",
      {{{"X1", 1, 1}, {"X2", 5, 1}, {"X3", 2, 2}, {"X4", 1, 4}},
        {{"X1", 1, 1}, {"X2", 5, 1}, {"X3", 6, -2}, {"X4", 2, -3}}}},
  };
}

}  // namespace test
