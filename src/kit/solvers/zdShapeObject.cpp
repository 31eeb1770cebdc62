#include "solvers/zdDrivenPoint.h"
#include "solvers/zdModelObject.h"

namespace zandparts {
namespace {

constexpr double kSmallestScale = 0.1;
/// A figure whose area is at most this share of its perimeter squared has no area to speak of.
constexpr double kFlatness = 1e-12;

/// The figure's size is relative to the stored scale, which it could not recover from zero.
double ClampAwayFromZero(double scale) {
  if (scale < 0) return std::min(scale, -kSmallestScale);
  return std::max(scale, kSmallestScale);
}

/// What the drivers ask for. No accepted set asks for the size in more than one way.
struct Request {
  std::optional<double> scale;
  std::optional<double> area;
  std::optional<double> perimeter;
  std::optional<double> rotation;
  zdDrivenPoint position;
  zdDrivenPoint vertexCopy;
  int vertexIndex = 0;

  Request(zdDrivers drivers, double presentScale) {
    for (const zdDriver& driver : drivers) {
      if (driver.Is(zdKind::Pair)) TakePair(driver, presentScale);
      if (driver.Is(zdPointMode::Position)) position.Take(driver);
      if (driver.Is(zdPointMode::VertexCopy)) {
        vertexCopy.Take(driver);
        vertexIndex = driver.VertexIndex();
      }
    }
  }

  void TakePair(const zdDriver& driver, double presentScale) {
    if (driver.Second()) rotation = driver.Second();
    if (!driver.First()) return;
    // A scale that is only held is kept as it stands, even the zero of a new part.
    if (driver.Is(zdPairMode::Scale)) {
      scale = *driver.First() == presentScale ? presentScale : ClampAwayFromZero(*driver.First());
    }
    if (driver.Is(zdPairMode::Area)) area = NonZero(*driver.First());
    if (driver.Is(zdPairMode::Perimeter)) perimeter = NonZero(*driver.First());
  }
};

/// By how much the figure must grow; none if it is asked for an area and has none.
std::optional<double> FindFactor(const Request& request, const zdGeometry& geometry,
                                 const zdHandleValues& values) {
  if (request.area) {
    const double area = std::abs(geometry.GetArea(values));
    const double perimeter = geometry.GetPerimeter(values);
    if (area <= kFlatness * perimeter * perimeter) return std::nullopt;
    return std::sqrt(*request.area / area);
  }
  if (request.perimeter) return *request.perimeter / geometry.GetPerimeter(values);
  // A new part has no scale yet: the first one that it is given names its present size.
  const double oldScale = values[zdSharedHandle::ScaleRotation].x;
  return request.scale && oldScale != 0 ? *request.scale / oldScale : 1;
}

}  // namespace

nsresult zdShapeObject::SolveFor(zdDrivers drivers, zdHandleUpdate& values,
                                 zdIStateSystemService& service, zdIValueMap& map) const {
  using enum zdSharedHandle;
  NS_ENSURE_TRUE(values.ReadAll(map), NS_ERROR_FAILURE);
  const auto [oldScale, oldRotation] = values[ScaleRotation];
  const Request request(drivers, oldScale);
  const zdVector2D oldPivot = values[Pivot];

  std::optional<double> factor = FindFactor(request, Geometry(), values);
  double turn = request.rotation.value_or(oldRotation) - oldRotation;
  if (request.vertexCopy.IsComplete()) {
    const zdVector2D oldArm = Geometry().GetVertex(values, request.vertexIndex) - oldPivot;
    const zdVector2D newArm = request.vertexCopy.Or({}) - oldPivot;
    if (oldArm.IsTiny()) return NS_OK;  // A vertex on the pivot has no leverage.
    factor = newArm.Length() / oldArm.Length();
    turn = newArm.Angle() - oldArm.Angle();
  }
  NS_ENSURE_TRUE(factor, NS_ERROR_FAILURE);

  values[Pivot] = request.position.Or(oldPivot);
  values[ScaleRotation] = {request.scale.value_or(oldScale),
                           request.rotation.value_or(oldRotation)};
  Geometry().ApplyTransform(values, {*factor, turn, oldPivot, values[Pivot]});
  return values.Write(service, map, 0, Pivot);
}

}  // namespace zandparts
