#pragma once

#include <zandparts/zdIModelService.h>

#include "RegularPolygon.h"
#include "UserPolygon.h"

namespace zandparts {

/// A polygon's variables depend on its vertex count, so every request gets a model of its own.
template <class Interface, class Model>
class ModelService final : public zdObject<Interface> {
 public:
  NS_IMETHOD CreateModel(std::int32_t vertexCount, zdIModel** model) override {
    NS_ENSURE_ARG_POINTER(model);
    NS_ENSURE_TRUE(vertexCount >= 1 && vertexCount <= Interface::kMaxVertexCount,
                   NS_ERROR_INVALID_ARG);
    return NS_Guard([&] {
      return NS_HandOut(model, zdModel::Create<Model>(typename Model::FigureType(vertexCount)));
    });
  }
};

using RPModelService = ModelService<zdIRPModelService, zdRPModel>;
using UPModelService = ModelService<zdIUPModelService, zdUPModel>;

}  // namespace zandparts
