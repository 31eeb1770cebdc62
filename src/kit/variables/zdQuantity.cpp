/*
 * Reads host values into pairs of doubles and makes host values from such pairs. ReadValue picks
 * an interface by the value type, Read queries the value for it, and the matching ReadFace
 * overload fetches the numbers.
 */
#include "variables/zdQuantity.h"

#include "zdStateSystem.h"

namespace zandparts {
namespace {

// Sets x alone; y keeps whatever the caller had there.
template <class Number>
bool ReadFace(zdISingleValue<Number>& face, zdVector2D& numbers) {
  Number number{};
  const bool read = NS_SUCCEEDED(face.GetValue(&number));
  numbers.x = number;
  return read;
}

template <class Number>
bool ReadFace(zdIPairValue<Number>& face, zdVector2D& numbers) {
  Number first{};
  Number second{};
  // The second getter is skipped if the first fails, yet `numbers` is overwritten all the same, so
  // it means nothing unless the result is true.
  const bool read = NS_SUCCEEDED(face.GetFirst(&first)) && NS_SUCCEEDED(face.GetSecond(&second));
  numbers = {static_cast<double>(first), static_cast<double>(second)};
  return read;
}

bool ReadFace(zdIPointValue& face, zdVector2D& numbers) {
  return NS_SUCCEEDED(face.GetX(&numbers.x)) && NS_SUCCEEDED(face.GetY(&numbers.y));
}

template <class Face>
bool Read(zdIValue* value, zdVector2D& numbers) {
  const nsCOMPtr<Face> face = do_QueryInterface<Face>(value);
  return face && ReadFace(*face, numbers);
}

}  // namespace

bool ReadValue(zdIValue* value, zdValueType type, zdVector2D& numbers) {
  switch (type) {
    case zdValueType::Integer: return Read<zdIIntegerValue>(value, numbers);
    case zdValueType::Real: return Read<zdIRealValue>(value, numbers);
    case zdValueType::Length: return Read<zdILengthValue>(value, numbers);
    case zdValueType::IntegerPair: return Read<zdIIntegerPairValue>(value, numbers);
    case zdValueType::Point: return Read<zdIPointValue>(value, numbers);
    case zdValueType::SizePair: return Read<zdISizePairValue>(value, numbers);
    // A type without a case of its own is read as a magnitude and an angle.
    default: return Read<zdIMagnitudeAngleValue>(value, numbers);
  }
}

nsresult MakeValue(zdIStateSystemService& service, const zdQuantity& quantity, zdIValue** value) {
  NS_ENSURE_TRUE(quantity.numbers.IsFinite(), NS_ERROR_FAILURE);
  const auto [first, second] = quantity.numbers + zdVector2D{};  // Turns a -0 into 0.
  NS_TRY(CreateValue(service, quantity.type, first, second, value));
  // A creation that reports success but leaves no value is turned into a failure.
  return *value ? NS_OK : NS_ERROR_FAILURE;
}

}  // namespace zandparts
