/*
 * Wraps a table of component records in an nsIModule; the module keeps only the pointer, so the
 * table must outlive every use of it.
 */
#include "nsIModule.h"
#include "nsImplements.h"

namespace {

class nsGenericModule final : public nsImplements<nsIModule> {
 public:
  explicit nsGenericModule(const nsModuleInfo* info) : mInfo(info) {}

  NS_IMETHOD GetModuleInfo(const nsModuleInfo** info) override { return NS_Answer(info, mInfo); }

 private:
  const nsModuleInfo* mInfo;
};

}  // namespace

nsresult NS_NewGenericModule2(const nsModuleInfo* info, nsIModule** result) {
  NS_ENSURE_ARG_POINTER(info);
  return NS_New<nsGenericModule>(result, info);
}
