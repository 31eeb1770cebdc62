// What a state variable is to its model: a kind, a mode, and links to other variables. Each
// variable answers for the interface of its own kind only. The accessors return their member
// itself and add no reference.
#pragma once

#include <nsISupports.h>

class zdIVariableList;

enum class zdKind : std::int32_t {
  Point = 0,
  Vector = 1,
  Pair = 2,
  SizePair = 3,
  Coordinate = 4,
  VectorComponent = 5,
  PairComponent = 6,
  SizeComponent = 7,
  InteriorAngle = 8,
  PivotLine = 9,
  Windedness = 10,
  BoundsCorner = 11,
  BoundsCoordinate = 12,
  MouseMove = 13,
};

class zdIModelVariable : public nsISupports {
 public:
  static constexpr nsIID kIID = "4FDEC277-FEA1-4DD8-837B-5AA827FB4D0A"_id;

  /// Which of the kind interfaces below the variable has.
  NS_IMETHOD_(zdKind) GetKind() = 0;
  /// Replaces the list of handles that Compute reads, and holds them until Detach. NS_ERROR_FAILURE
  /// if it has anything but this model's variables, or the variable has been detached.
  NS_IMETHOD SetInputs(zdIVariableList* handles) = 0;
  /// Drops the inputs and every link, which would otherwise keep the variables alive in rings. The
  /// model does this as it dies; from then on the variable takes no inputs or links.
  NS_IMETHOD_(void) Detach() = 0;
};

enum class zdPointMode : std::int32_t {
  Position = 0,    ///< "Xp": reads as the pivot, and carries the figure along when driven.
  Pivot = 1,       ///< "Xpi": moves alone when driven.
  Vertex = 2,      ///< "X1": reshapes the figure when driven.
  VertexCopy = 3,  ///< "X1SR": rescales and turns the figure about the pivot when driven.
  Mean = 4,        ///< "XM"
};

class zdIPointKind : public nsISupports {
 public:
  static constexpr nsIID kIID = "FC2C8A99-429D-46CF-8A45-6F0FE96C6DA2"_id;

  NS_IMETHOD_(zdPointMode) GetMode() = 0;
  /// The vertex index, counted from 1; 0 for a point that is no vertex.
  NS_IMETHOD_(std::int32_t) GetSource() = 0;
  /// The next vertex.
  NS_IMETHOD_(zdIPointKind*) GetLink() = 0;
  NS_IMETHOD_(void) SetLink(zdIPointKind* next) = 0;
};

enum class zdVectorMode : std::int32_t { BetweenVertices = 0, FromPivot = 1 };

class zdIVectorKind : public nsISupports {
 public:
  static constexpr nsIID kIID = "1EB7D960-9D94-4C53-BFF6-E7BD5F99A06A"_id;

  NS_IMETHOD_(zdVectorMode) GetMode() = 0;
  /// The point where the vector starts.
  NS_IMETHOD_(zdIPointKind*) GetSource() = 0;
  /// The point where it ends.
  NS_IMETHOD_(zdIPointKind*) GetLink() = 0;
};

/// What is paired with the figure's rotation: "AR", "PR" and "SR".
enum class zdPairMode : std::int32_t { Area = 0, Perimeter = 1, Scale = 2 };

class zdIPairKind : public nsISupports {
 public:
  static constexpr nsIID kIID = "A250E84B-17EE-4090-9123-3CA361BF43D1"_id;

  NS_IMETHOD_(zdPairMode) GetMode() = 0;
};

enum class zdSizePairMode : std::int32_t {
  WidthHeight = 0,    ///< "WH"
  LengthAngle = 1,    ///< "LA" and "RA"
  DiameterAngle = 3,  ///< "DOA"
  Axes = 4,           ///< "AB"
  Eccentricity = 5,   ///< "EC"
};

class zdISizePairKind : public nsISupports {
 public:
  static constexpr nsIID kIID = "94B02AFF-62C9-446C-A19B-5D93E1C7B1F2"_id;

  NS_IMETHOD_(zdSizePairMode) GetMode() = 0;
};

/// The accessors of a variable that is one number of another.
template <class Self, class Mode, class Whole>
class zdIComponentKind : public nsISupports {
 public:
  NS_IMETHOD_(Mode) GetMode() = 0;
  /// The variable that this is a number of.
  NS_IMETHOD_(Whole*) GetSource() = 0;
  /// The partner: the number that is held when this one is driven.
  NS_IMETHOD_(Self*) GetLink() = 0;
  NS_IMETHOD_(void) SetLink(Self* partner) = 0;
};

enum class zdAxis : std::int32_t { X = 0, Y = 1 };

class zdICoordinateKind : public zdIComponentKind<zdICoordinateKind, zdAxis, zdIPointKind> {
 public:
  static constexpr nsIID kIID = "9640F354-950F-42BD-A6A3-B84F0DD19665"_id;
};

enum class zdVectorComponentMode : std::int32_t { X = 0, Y = 1, Length = 2, Direction = 3 };

class zdIVectorComponentKind
    : public zdIComponentKind<zdIVectorComponentKind, zdVectorComponentMode, zdIVectorKind> {
 public:
  static constexpr nsIID kIID = "1C2BAA90-C63F-4DC0-8CB5-DC82A40BEABE"_id;
};

enum class zdPairComponentMode : std::int32_t { Area = 0, Perimeter = 1, Scale = 2, Rotation = 3 };

class zdIPairComponentKind
    : public zdIComponentKind<zdIPairComponentKind, zdPairComponentMode, zdIPairKind> {
 public:
  static constexpr nsIID kIID = "22EDAF35-8411-481E-94E8-9867BE25DA36"_id;
};

/// An even mode is the first number of its pair, an odd one the second.
enum class zdSizeComponentMode : std::int32_t {
  Width = 0,
  Height = 1,
  Length = 2,  ///< Also "Radius".
  Angle = 3,
  Diameter = 4,
  OrthoAngle = 5,
  FirstAxis = 6,   ///< "a"
  SecondAxis = 7,  ///< "b"
  Eccentricity = 8,
  FocalDistance = 9,  ///< "c"
};

class zdISizeComponentKind
    : public zdIComponentKind<zdISizeComponentKind, zdSizeComponentMode, zdISizePairKind> {
 public:
  static constexpr nsIID kIID = "DC39BD05-AE28-4474-BB68-728F4854B9E5"_id;
};

class zdIInteriorAngleKind : public nsISupports {
 public:
  static constexpr nsIID kIID = "006BE1F3-9F00-46B4-BAC7-71E891392602"_id;

  /// The vertex at which the angle lies.
  NS_IMETHOD_(zdIPointKind*) GetMode() = 0;
};

class zdIPivotLineKind : public nsISupports {
 public:
  static constexpr nsIID kIID = "393A633F-EDD2-44B3-8295-A6CAB464EA85"_id;
};

class zdIWindednessKind : public nsISupports {
 public:
  static constexpr nsIID kIID = "27437A92-7C40-49F0-B555-E04ADD3A8D66"_id;
};

enum class zdCornerMode : std::int32_t { TopRight = 0, BottomLeft = 1 };

class zdIBoundsCornerKind : public nsISupports {
 public:
  static constexpr nsIID kIID = "EB120AFF-C89B-4C5A-9346-04200F3677A4"_id;

  NS_IMETHOD_(zdCornerMode) GetMode() = 0;
  /// The extent of `count` points, each an x followed by a y; nothing is written for none. The
  /// interface has this one routine in two places.
  NS_IMETHOD_(void) GetExtent(double* const* points, std::uint32_t count, double& maxX,
                              double& minX, double& maxY, double& minY) = 0;
  NS_IMETHOD_(void) GetExtent(const double* const* points, std::uint32_t count, double& maxX,
                              double& minX, double& maxY, double& minY) = 0;
};

class zdIBoundsCoordinateKind : public nsISupports {
 public:
  static constexpr nsIID kIID = "8B9931EB-B56C-4244-AA58-337B126AB8E6"_id;

  NS_IMETHOD_(zdAxis) GetMode() = 0;
  /// The corner that this is a coordinate of.
  NS_IMETHOD_(zdIBoundsCornerKind*) GetSource() = 0;
};

class zdIMouseMoveKind : public nsISupports {
 public:
  static constexpr nsIID kIID = "2041472D-9100-45E3-B6F3-DEEB1D5EB702"_id;
};
