#pragma once

#include "TwoArms.h"
#include "model/zdFigureModel.h"

namespace zandparts {

//     .----b----.
//    /           \     The arms are the semi-axes, from the centre c to a and to b. Either may be
//   (  2   c   1  a    the longer, and the foci 1 and 2 lie along that one.
//    '-._______.-'
struct Ellipse : zdFigure<Ellipse>, TwoArms {
  /// The numbers of the points. They form no ring, and the foci do not count as vertices.
  static constexpr int kFirstFocus = 1, kSecondFocus = 2;
  static constexpr int kCentre = 3, kFirstEnd = 4, kSecondEnd = 5;
  static constexpr int kVertexCount = 3;

  static constexpr std::tuple kHandles{zdHandle{"Xc", &Ellipse::origin},
                                       zdHandle{"Xc-a", &Ellipse::firstArm},
                                       zdHandle{"Xc-bL", &Ellipse::secondLength}};

  double MajorRadius() const { return std::max(firstArm.Length(), std::abs(secondLength)); }
  double MinorRadius() const { return std::min(firstArm.Length(), std::abs(secondLength)); }
  /// From 0 for a flat ellipse to 1 for a circle, which includes a point.
  double Roundness() const { return MajorRadius() == 0 ? 1 : MinorRadius() / MajorRadius(); }
  double Eccentricity() const { return std::sqrt(1 - Roundness() * Roundness()); }

  zdVector2D FromCentre(int index) const {
    if (index == kCentre) return {};
    if (index == kFirstEnd) return firstArm;
    if (index == kSecondEnd) return SecondArm();
    const zdVector2D major = firstArm.Length() == MajorRadius() ? firstArm : SecondArm();
    return (index == kFirstFocus ? Eccentricity() : -Eccentricity()) * major;
  }

  zdVector2D GetVertex(int index) const { return origin + FromCentre(index); }
  zdVector2D GetVector(int from, int to) const { return FromCentre(to) - FromCentre(from); }
  double GetVectorDirection(int from, int to) const {
    const bool isSecondArm = from == kCentre && to == kSecondEnd;
    return (isSecondArm ? SecondDirection() : GetVector(from, to)).Angle();
  }

  zdVector2D GetMean() const { return origin; }

  zdBox GetBounds() const {
    const zdVector2D second = SecondArm();
    return zdBox::Around(origin, {zdVector2D{firstArm.x, second.x}.Length(),
                                  zdVector2D{firstArm.y, second.y}.Length()});
  }

  double GetArea() const { return kPi * firstArm.Length() * secondLength; }

  /// An approximation by a power mean, with the power that makes it exact for a circle. It is exact
  /// for a flat ellipse too.
  double GetPerimeter() const {
    const double power = std::numbers::ln2 / std::log(kHalfPi);
    return 4 * MajorRadius() * std::pow(1 + std::pow(Roundness(), power), 1 / power);
  }

  /// "WH" and "AB" are both the whole axes.
  zdQuantity GetSizePair(zdSizePairMode mode) const {
    return mode == zdSizePairMode::Eccentricity
               ? SizePair(Eccentricity(), Eccentricity() * MajorRadius())
               : SizePair(2 * firstArm.Length(), 2 * std::abs(secondLength));
  }

  /// There are no sides, so every drag returns the pivot to the centre.
  std::optional<zdSegment> GetPivotSide(zdPivotLine) const { return std::nullopt; }
  std::optional<zdVector2D> GetPivotHome(zdPivotLine) const { return origin; }
};

struct EllipseRules;
using EllipseModel = zdFigureModel<Ellipse, EllipseRules>;

}  // namespace zandparts
