#pragma once

#include <nsISupports.h>

class zdIModel;

/// Makes polygon models, a new one on every call.
class zdIModelService : public nsISupports {
 public:
  /// A polygon has about 2.5 n² variables, so the count is bounded.
  static constexpr std::int32_t kMaxVertexCount = 1024;

  /// NS_ERROR_INVALID_ARG for a count below 1 or above kMaxVertexCount.
  NS_IMETHOD CreateModel(std::int32_t vertexCount, zdIModel** model) = 0;
};

/// The service of regular polygons, under ZD_RPMODELSERVICE_CONTRACTID.
class zdIRPModelService : public zdIModelService {
 public:
  static constexpr nsIID kIID = "9DAFB434-D375-437C-83CF-365715D6C088"_id;
};

/// The service of user polygons, under ZD_UPMODELSERVICE_CONTRACTID.
class zdIUPModelService : public zdIModelService {
 public:
  static constexpr nsIID kIID = "22B68F49-4546-43CE-9C70-7BEF8B5522FE"_id;
};
