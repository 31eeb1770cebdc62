/*
 * Checks the runtime underneath the parts: reading identifiers, registering a module, handing out
 * services and instances, finding and loading module files, and converting text. A small class
 * that counts its living objects shows when the runtime lets go of a service.
 */
#include <filesystem>

#include "Host.h"

namespace test {
namespace {

constexpr nsCID kCountedCID = "11111111-2222-3333-4455-66778899AABB"_id;
int gAlive = 0;

struct Counted final : nsImplements<nsISupports> {
  Counted() { ++gAlive; }
  ~Counted() override { --gAlive; }
};

TEST(Runtime, ReadsAnIdentifierAsThePlatformLaysItOut) {
  const nsID expected = {
    0x11111111, 0x2222, 0x3333, {0x44, 0x55, 0x66, 0x77, 0x88, 0x99, 0xAA, 0xBB}};
  EXPECT_TRUE(kCountedCID == expected);
}

TEST(Runtime, KeepsOneServiceUnderBothItsNamesUntilShutdown) {
  // A constexpr object can hold the address of another only if that one has static storage, so the
  // record has to be static for kModule to point to it.
  static constexpr nsModuleComponentInfo kRecord = {
    "Counted", kCountedCID, "@test/counted;1", NS_GenericConstructor<Counted>};
  static constexpr nsModuleInfo kModule = {NS_MODULEINFO_VERSION, "Test", &kRecord, 1};
  nsCOMPtr<nsIModule> module;
  ASSERT_OK(NS_NewGenericModule2(&kModule, getter_AddRefs(module)));
  ASSERT_OK(NS_RegisterModule(module));

  // The owning pointer is gone at the end of this statement. The comparison below relies on the
  // runtime keeping the service alive until shutdown.
  const nsISupports* service = do_GetService<nsISupports>("@test/counted;1");
  EXPECT_EQ(do_GetService<nsISupports>(kCountedCID), service);
  EXPECT_NE(do_CreateInstance<nsISupports>("@test/counted;1"), service);
  // The separate instance made in the line above died with its temporary pointer, so only the
  // service is left.
  EXPECT_EQ(gAlive, 1);

  nsresult result = NS_OK;
  EXPECT_FALSE(do_GetService<zdIPart>(kCountedCID, &result));
  EXPECT_EQ(result, NS_ERROR_NO_INTERFACE);
  EXPECT_FALSE(do_CreateInstance<nsISupports>("@test/unknown;1", &result));
  EXPECT_EQ(result, NS_ERROR_FACTORY_NOT_REGISTERED);

  ASSERT_OK(NS_ShutdownXPCOM());
  EXPECT_EQ(gAlive, 0);
  EXPECT_FALSE(do_GetService<nsISupports>(kCountedCID, &result));
  EXPECT_EQ(result, NS_ERROR_NOT_INITIALIZED);
}

TEST(Runtime, RefusesAFileThatIsNoModule) {
  EXPECT_EQ(NS_LoadModule("/no/such/module.so"), NS_ERROR_FAILURE);
  EXPECT_EQ(NS_LoadModule("no-such-module.so"), NS_ERROR_FAILURE);
  EXPECT_EQ(NS_LoadModule(XPCOM_LIBRARY), NS_ERROR_FAILURE);
}

TEST(Runtime, LooksForAModuleNamedAloneBesideItself) {
  const std::filesystem::path module = NS_ModulePath(ZANDPARTS_MODULE);
  EXPECT_EQ(module.filename(), ZANDPARTS_MODULE);
  EXPECT_TRUE(std::filesystem::exists(module));
  EXPECT_EQ(
    module.parent_path(), std::filesystem::path(NS_ModulePath(XPCOM_LIBRARY)).parent_path());
  // A name that contains a directory is returned unchanged.
  EXPECT_EQ(NS_ModulePath("modules/" ZANDPARTS_MODULE), "modules/" ZANDPARTS_MODULE);
}

TEST(Runtime, ConvertsText) {
  EXPECT_EQ(
    NS_ConvertUTF16toUTF8(u"a\u00E9\u20AC\U0001F600"), "a\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80");
  // A surrogate without its partner becomes U+FFFD, and the character after it is kept.
  EXPECT_EQ(NS_ConvertUTF16toUTF8(nsString{0xD800, u'x'}), "\xEF\xBF\xBDx");
  // U+0131 has the low byte 0x31, which is "1". Mere truncation would give "11" at the front
  // instead of "1?".
  EXPECT_EQ(NS_LossyConvertUTF16toASCII(u"1\u0131\u00E9"), "1?\xE9");
  EXPECT_EQ(NS_ConvertASCIItoUTF16("1\xE9"), u"1\u00E9");
}

}  // namespace
}  // namespace test
