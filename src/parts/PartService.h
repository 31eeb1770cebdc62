/*
 * Declares the component through which a host makes parts and property tables; scripts reach it
 * through zdIPartService, as zdGuardedObject refuses nsISupports and the security interface.
 */
#pragma once

#include <zandparts/zdIPartService.h>

#include "zdObject.h"

namespace zandparts {

class PartService final : public zdGuardedObject<zdIPartService> {
 public:
  NS_IMETHOD CreatePart(const nsAString& keyword, zdIPart** part) override;
  NS_IMETHOD CreateUserPolygonPart(std::int32_t vertexCount, zdIPart** part) override;
  NS_IMETHOD CreateRegularPolygonPart(std::int32_t vertexCount, zdIPart** part) override;
  NS_IMETHOD CreatePartFromModel(zdIModel* model, zdIPart** part) override;
  NS_IMETHOD CreatePropertyTable(const nsAString& text, zdIPropertyTable** table) override;
};

}  // namespace zandparts
