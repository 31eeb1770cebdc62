#pragma once

#include <nsIModule.h>

#include "model/zdModel.h"

namespace zandparts {

/// A fixed figure has one model for all its parts, from the first request until the last release.
template <class Model>
class zdSingleton final : public Model {
 public:
  zdSingleton() { sInstance = this; }

  /// The component constructor.
  static NS_IMETHODIMP Construct(nsISupports* outer, const nsIID& iid, void** result) {
    return NS_Construct(outer, iid, result, [] {
      return sInstance ? nsCOMPtr(sInstance) : zdModel::Create<zdSingleton>();
    });
  }

 private:
  ~zdSingleton() override { sInstance = nullptr; }

  static inline zdModel* sInstance = nullptr;
};

}  // namespace zandparts
