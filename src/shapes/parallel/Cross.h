#pragma once

#include "figure/zdFigure.h"
#include "model/zdFigureModel.h"

namespace zandparts {

//        4
//        |         The second arm is square to the first, but may lie anywhere.
//   1----+------2
//        3
struct Crossing : zdFigure<Crossing> {
  zdVector2D firstStart;
  zdVector2D firstArm;
  zdVector2D secondStart;
  double secondLength = 0;
  std::int32_t windedness = 0;

  static constexpr int kVertexCount = 4;
  static constexpr std::tuple kHandles{
      zdHandle{"X1", &Crossing::firstStart}, zdHandle{"X1-2", &Crossing::firstArm},
      zdHandle{"X3", &Crossing::secondStart}, zdHandle{"X3-4L", &Crossing::secondLength}};

  /// The quarter turn that leads from the first arm to the second.
  static zdVector2D Across(zdVector2D arm, std::int32_t windedness) {
    return windedness == 1 ? arm.Unit().Right() : arm.Unit().Left();
  }

  zdVector2D SecondArm() const { return secondLength * Across(firstArm, windedness); }

  zdVector2D GetVertex(int index) const {
    if (index <= 2) return index == 1 ? firstStart : firstStart + firstArm;
    return index == 3 ? secondStart : secondStart + SecondArm();
  }

  zdVector2D GetSide(int index) const {
    if (index % 2 == 0) return zdFigure::GetSide(index);
    return index == 1 ? firstArm : SecondArm();
  }

  /// A second arm of no length has the direction in which it would grow.
  double GetVectorDirection(int from, int to) const {
    return (from == 3 ? Across(firstArm, windedness) : GetVector(from, to)).Angle();
  }

  zdQuantity GetSizePair(zdSizePairMode) const {
    return SizePair(firstArm.Length(), std::abs(secondLength));
  }

  std::optional<zdSegment> GetPivotSide(zdPivotLine line) const {
    return StartsArm(line) ? zdFigure::GetPivotSide(line) : std::nullopt;
  }

  /// Where the lines of the two arms cross.
  std::optional<zdVector2D> GetPivotHome(zdPivotLine line) const {
    if (StartsArm(line)) return std::nullopt;
    return firstStart + Project(secondStart - firstStart, firstArm);
  }

 private:
  static bool StartsArm(zdPivotLine line) { return line.from == 1 || line.from == 3; }
};

struct CrossRules;
using CrossModel = zdFigureModel<Crossing, CrossRules>;

}  // namespace zandparts
