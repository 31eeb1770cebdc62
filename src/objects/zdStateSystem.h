// The two ways to the host's state system. It is looked up for each call and never kept, so the
// library holds nothing of the host's when the host shuts down.
#pragma once

#include <nsXPCOM.h>
#include <zandparts/host/zdIStateSystemService.h>
#include <zandparts/zdValueType.h>

#include <cstdint>

namespace zandparts {

using zdStateSystem = nsCOMPtr<zdIStateSystemService>;

/// For models, parts and their variables.
inline nsresult FindStateSystemByContract(zdStateSystem& service) {
  nsresult result = NS_OK;
  service = do_GetService<zdIStateSystemService>(ZD_STATESYSTEMSERVICE_CONTRACTID, &result);
  return result;
}

/// For Compute and Solve.
inline nsresult FindStateSystemByClass(zdStateSystem& service) {
  nsresult result = NS_OK;
  service = do_GetService<zdIStateSystemService>(kStateSystemServiceCID, &result);
  return result;
}

/// A new value of the type, made of its numbers. An integer is taken by its bits, as an integer
/// pair is read unsigned but made signed.
inline nsresult CreateValue(zdIStateSystemService& service, zdValueType type, double first,
                            double second, zdIValue** value) {
  const auto integer = [](double number) {
    return static_cast<std::int32_t>(static_cast<std::int64_t>(number));
  };
  switch (type) {
    case zdValueType::Integer: return service.CreateIntegerValue(integer(first), value);
    case zdValueType::Real: return service.CreateRealValue(first, value);
    case zdValueType::Length: return service.CreateLengthValue(first, value);
    case zdValueType::IntegerPair:
      return service.CreateIntegerPairValue(integer(first), integer(second), value);
    case zdValueType::Point: return service.CreatePointValue(first, second, value);
    case zdValueType::SizePair: return service.CreateSizePairValue(first, second, value);
    default: return service.CreateMagnitudeAngleValue(first, second, value);
  }
}

}  // namespace zandparts
