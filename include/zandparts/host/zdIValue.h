// The values of the host's state system. A value is immutable, and is read through the one typed
// face that it answers a query for.
#pragma once

#include <nsISupports.h>
#include <nsString.h>

class zdIValue : public nsISupports {
 public:
  /// The value as a text that zdIStateSystemService::ParseValue reads back.
  NS_IMETHOD GetText(nsAString& text) = 0;
};

/// The getter of a value that is one number.
template <class Number>
class zdISingleValue : public nsISupports {
 public:
  NS_IMETHOD GetValue(Number* value) = 0;
};

/// The getters of a value that is two numbers.
template <class Number>
class zdIPairValue : public nsISupports {
 public:
  NS_IMETHOD GetFirst(Number* first) = 0;
  NS_IMETHOD GetSecond(Number* second) = 0;
};

class zdIIntegerValue : public zdISingleValue<std::int32_t> {
 public:
  static constexpr nsIID kIID = "295E8C03-2ACB-4AA7-86E6-AB2A50C8454C"_id;
};

class zdIRealValue : public zdISingleValue<double> {
 public:
  static constexpr nsIID kIID = "AF6B9147-EA7C-491B-AD78-B39FB9DCB441"_id;
};

class zdILengthValue : public zdISingleValue<double> {
 public:
  static constexpr nsIID kIID = "92154CFB-1F63-44C3-BE7D-DBB4CA268417"_id;
};

class zdIIntegerPairValue : public zdIPairValue<std::uint32_t> {
 public:
  static constexpr nsIID kIID = "978FDB3B-4ABC-4BE4-912B-2D8BE55C92BF"_id;
};

class zdIPointValue : public nsISupports {
 public:
  static constexpr nsIID kIID = "FA9EB1F7-D715-42CE-858A-D6679713A656"_id;

  NS_IMETHOD GetX(double* x) = 0;
  NS_IMETHOD GetY(double* y) = 0;
};

class zdISizePairValue : public zdIPairValue<double> {
 public:
  static constexpr nsIID kIID = "7FB5475E-C3EA-4464-84C0-285AE2E71C1C"_id;
};

class zdIMagnitudeAngleValue : public zdIPairValue<double> {
 public:
  static constexpr nsIID kIID = "D4A07463-029B-4FA6-8DBD-86B32C2B5BE7"_id;
};
