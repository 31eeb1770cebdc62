#pragma once

#include "nsISupports.h"

/// Says what a script may do with an object through the interface `iid`. The caller frees an
/// answer with PL_strfree; an object that has none leaves `access` as it is.
class nsISecurityCheckedComponent : public nsISupports {
 public:
  static constexpr nsIID kIID = "0DAD9E8C-A12D-4DCB-9A6F-7D09839356E1"_id;

  NS_IMETHOD canCreateWrapper(const nsIID* iid, char** access) = 0;
  NS_IMETHOD canCallMethod(const nsIID* iid, const char16_t* method, char** access) = 0;
  NS_IMETHOD canGetProperty(const nsIID* iid, const char16_t* property, char** access) = 0;
  NS_IMETHOD canSetProperty(const nsIID* iid, const char16_t* property, char** access) = 0;
};
