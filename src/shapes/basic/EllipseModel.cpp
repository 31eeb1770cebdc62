/*
 * Declares the variables of an ellipse, hides the less common ones and chooses what a drag holds
 * still. The points are declared first, because the vectors are built from references to them and
 * take their names from them.
 */
#include "EllipseModel.h"

namespace zandparts {
namespace {

void DeclarePointsAndVectors(zdDeclarer& declare) {
  auto& focus2 = declare.Vertex("X2", Ellipse::kSecondFocus);
  auto& focus1 = declare.Vertex("X1", Ellipse::kFirstFocus);
  auto& centre = declare.Vertex("Xc", Ellipse::kCentre);
  declare.VertexCopy(centre);
  auto& a = declare.Vertex("Xa", Ellipse::kFirstEnd);
  declare.VertexCopy(a);
  auto& b = declare.Vertex("Xb", Ellipse::kSecondEnd);
  declare.VertexCopy(b);
  // The foci are linked only with each other, apart from the ring of the centre and the two arm
  // ends.
  zdDeclarer::LinkInRing(focus1, focus2);
  zdDeclarer::LinkInRing(centre, a, b);

  auto& position = declare.Position();
  declare.Pivot();
  declare.Mean();

  // From "Xc" to "Xa" is "Xc-a".
  const auto vectors = [&](const std::string& start, auto& from, auto&... to) {
    (declare.Vector(start + '-' + to.Name().back(), from, to), ...);
  };
  vectors("Xc", centre, a, b);
  // The last character of each target's name completes the vector's name, so this makes "X1-2",
  // "X1-a" and "X1-b". The line between the foci is declared here once, and "X2" leaves it out.
  vectors("X1", focus1, focus2, a, b);
  vectors("X2", focus2, a, b);
  vectors("Xc", centre, focus1, focus2);
  vectors("X0", position, centre, a, b, focus1, focus2);
}

bool IsFocus(int index) { return index == Ellipse::kFirstFocus || index == Ellipse::kSecondFocus; }

}  // namespace

EllipseModel::EllipseModel() : zdModel(MakeGeometry(EllipseDrag), /*constraintLimit=*/2) {}

void EllipseModel::DeclareVariables(zdDeclarer& declare) const {
  using enum zdSizeComponentMode;
  DeclarePointsAndVectors(declare);
  declare.Pairs();
  declare.SizePair("AB", zdSizePairMode::Axes, {"a", FirstAxis}, {"b", SecondAxis});
  declare.SizePair("EC", zdSizePairMode::Eccentricity, {"Eccentricity", Eccentricity},
                   {"c", FocalDistance});
  declare.WidthHeight();
  declare.PivotLine();
  declare.Windedness();
  declare.MouseMove();
  declare.Bounds();
}

// Hides a vertex or vector as soon as one of its points is a focus, and each size but width and
// height.
bool EllipseModel::IsHidden(const zdRole& role) const {
  if (role.IsSize()) return !role.Is(zdSizePairMode::WidthHeight);
  return IsFocus(role.VertexIndex()) || IsFocus(role.EndIndex());
}

void EllipseModel::ChooseHeld(zdDrivingList& driving) const {
  const int vertices = driving.VertexCount();
  const int sides = driving.SideCount();
  if (vertices == 1 && sides == 0 && !driving.HasSize()) {
    // With the mouse first nothing is held, which leaves the point to the rules of the mouse.
    const zdRole& first = driving.First();
    // Moving the centre holds both axes, so the size is kept; moving one arm end holds the other
    // end instead.
    if (first.IsVertex(Ellipse::kCentre)) {
      driving.Hold(zdRole(zdKind::SizePair, zdSizePairMode::Axes));
    }
    if (first.IsVertex(Ellipse::kFirstEnd)) driving.HoldVertex(Ellipse::kSecondEnd);
    if (first.IsVertex(Ellipse::kSecondEnd)) driving.HoldVertex(Ellipse::kFirstEnd);
  } else if (vertices == 0 && (sides == 0 || (sides == 1 && !driving.HasMouseMove()))) {
    // Two driven sides, or one side with the mouse, do not get here and hold nothing.
    driving.HoldVertex(Ellipse::kCentre);
  }
}

}  // namespace zandparts
