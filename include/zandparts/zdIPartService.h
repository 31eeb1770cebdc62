#pragma once

#include <zandparts/zdContractIDs.h>
#include <zandparts/zdIPart.h>
#include <zandparts/zdIPropertyTable.h>

class zdIModel;

/// The way into the library, under ZD_PARTSERVICE_CONTRACTID. A new part's handles have the state
/// system's default values. Whatever keeps a part from being made gives NS_ERROR_FAILURE.
class zdIPartService : public nsISupports {
 public:
  static constexpr nsIID kIID = "8AEDEF24-9BE2-4428-991C-E70BFABF036B"_id;

  /// The keywords are ARC, CIRCLE, CROSS, ELLIPSE, ESOTRIANGLE, KITE, LINE, PGRAM, PLINES,
  /// RATRIANGLE, RECTANGLE, RHOMBUS and TRAPEZIUM.
  NS_IMETHOD CreatePart(const nsAString& keyword, zdIPart** part) = 0;
  /// A polygon of 1 to 1,024 vertices that move freely.
  NS_IMETHOD CreateUserPolygonPart(std::int32_t vertexCount, zdIPart** part) = 0;
  /// A polygon of 1 to 1,024 vertices that stays regular.
  NS_IMETHOD CreateRegularPolygonPart(std::int32_t vertexCount, zdIPart** part) = 0;
  /// A part of any model, which may be the host's own.
  NS_IMETHOD CreatePartFromModel(zdIModel* model, zdIPart** part) = 0;
  /// A table of the properties in a text such as "colour: red; width: 2", which may be empty. Fails
  /// as zdIPropertyTable::SetTableText does, and then makes no table.
  NS_IMETHOD CreatePropertyTable(const nsAString& text, zdIPropertyTable** table) = 0;
};
