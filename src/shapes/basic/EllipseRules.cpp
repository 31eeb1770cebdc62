#include "Ellipse.h"
#include "model/zdRules.h"

namespace zandparts {

/// The windedness says on which side of the first arm the second lies.
struct EllipseRules : zdWindedByRules {
  static constexpr int kConstraintLimit = 2;

  static void DeclareVariables(zdDeclarer& declare);
  static bool IsHidden(const zdRole& role);
  static bool CheckFixedInputs(const zdVariables&, zdFreeList&) { return true; }
  static void ChooseHeld(zdDrivingList& driving);

  class Drag;
};

// Which sets can be fixed, and what stays still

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
  vectors("X1", focus1, focus2, a, b);
  vectors("X2", focus2, a, b);
  vectors("Xc", centre, focus1, focus2);
  vectors("X0", position, centre, a, b, focus1, focus2);
}

bool IsFocus(int index) { return index == Ellipse::kFirstFocus || index == Ellipse::kSecondFocus; }

}  // namespace

void EllipseRules::DeclareVariables(zdDeclarer& declare) {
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

bool EllipseRules::IsHidden(const zdRole& role) {
  if (role.IsSize()) return !role.Is(zdSizePairMode::WidthHeight);
  return IsFocus(role.VertexIndex()) || IsFocus(role.EndIndex());
}

void EllipseRules::ChooseHeld(zdDrivingList& driving) {
  const int vertices = driving.VertexCount();
  const int sides = driving.SideCount();
  if (vertices == 1 && sides == 0 && !driving.HasSize()) {
    // With the mouse first nothing is held, which leaves the point to the rules of the mouse.
    const zdRole& first = driving.First();
    if (first.IsVertex(Ellipse::kCentre)) {
      driving.Hold(zdRole(zdKind::SizePair, zdSizePairMode::Axes));
    }
    if (first.IsVertex(Ellipse::kFirstEnd)) driving.HoldVertex(Ellipse::kSecondEnd);
    if (first.IsVertex(Ellipse::kSecondEnd)) driving.HoldVertex(Ellipse::kFirstEnd);
  } else if (vertices == 0 && (sides == 0 || (sides == 1 && !driving.HasMouseMove()))) {
    driving.HoldVertex(Ellipse::kCentre);
  }
}

// How it follows a drag

namespace {

/// A semi-axis that is given no length keeps twice as much as a side would.
void DriveArm(const zdDriver& driver, zdVector2D& arm) {
  const std::optional<double> length = driver.IsLength() ? driver.First() : std::nullopt;
  if (length) {
    arm = Along(arm, 2 * NonZero(*length / 2));
  } else {
    driver.ApplyTo(arm);
  }
}

}  // namespace

class EllipseRules::Drag : TwoArmsSketch {
 public:
  using TwoArmsSketch::TwoArmsSketch;

  void Apply(const zdDriver& driver) {
    given.mouse |= driver.IsMouseMove();
    if (driver.IsVertex()) MovePoint(driver.VertexIndex() - Ellipse::kCentre, driver);
    if (driver.IsSize()) Resize(driver, /*share=*/0.5);
    if (driver.IsSide()) {
      const bool isFirst = driver.EndIndex() == Ellipse::kFirstEnd;
      DriveArm(driver, isFirst ? firstArm : secondArm);
      (isFirst ? given.firstArm : given.secondArm) = true;
    }
  }

  Ellipse Solve() {
    if (MouseHasOnePoint()) {
      FollowMouse();
    } else if (HasPoint() || given.secondArm) {
      // A first arm on its own leaves the second behind, and turns the figure over if it passes it.
      JoinPoints();
      SquareUp();
      PlaceOrigin();
    }
    return {{}, Finish()};
  }

 private:
  void FollowMouse() {
    if (given.origin) return ScaleAgainstChord();
    if (given.secondEnd) return SwingSecondArm();
    firstArm = firstEnd - origin;
  }

  // The ellipse keeps its shape and the lines of its arms, whose ends slide along the old chord.
  void ScaleAgainstChord() {
    const zdVector2D chord = (secondArm - firstArm).Unit();
    const zdVector2D axis = firstArm.Unit();
    if (IsNearZero(Cross(chord, axis)) || IsNearZero(Dot(chord, axis))) return;  // It is flat.
    const double factor = Cross(chord, firstEnd - origin) / Cross(chord, firstArm);
    firstArm = factor * firstArm;
    secondArm = factor * secondArm;
  }

  // The second arm goes to the mouse, and the first turns by as little as squares it up.
  void SwingSecondArm() {
    secondArm = secondEnd - origin;
    if (secondArm.IsTiny()) return;
    const bool isToTheLeft = Cross(firstArm, secondArm) > 0;
    firstArm = TurnedTo(firstArm, isToTheLeft ? secondArm.Right() : secondArm.Left());
  }
};

template class zdFigureModel<Ellipse, EllipseRules>;

}  // namespace zandparts
