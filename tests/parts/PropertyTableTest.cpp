/*
 * Checks how a property table turns text such as "a: 1; b: 2" into named string variables and
 * back, and whom it tells of a change. NewTable, PropertyOf and TableText wrap calls that must
 * succeed, while result codes under test are compared directly. The variables are live parts of
 * the table: setting one changes the table's text, and setting the table's text reaches the
 * variable's observers.
 */
#include "Host.h"

namespace test {
namespace {

nsCOMPtr<zdIPropertyTable> NewTable(const nsString& text) {
  nsCOMPtr<zdIPropertyTable> table;
  Require(Parts()->CreatePropertyTable(text, getter_AddRefs(table)));
  return table;
}

nsCOMPtr<zdIVariable> PropertyOf(zdIPropertyTable* table, const nsString& name) {
  nsCOMPtr<zdIVariable> property;
  Require(table->GetProperty(name, getter_AddRefs(property)));
  return property;
}

// The argument is both seed and result: GetTableText appends to what the string already holds.
std::string TableText(zdIPropertyTable* table, nsString text = u"") {
  Require(table->GetTableText(text));
  return Narrow(text);
}

TEST(PropertyTable, ReadsATextAndWritesOneThatReadsBack) {
  const std::pair<const char16_t*, const char*> cases[] = {
    {u"", ""}, {u" ;; a: 1;\n; b:", "a: 1; b: ; "},
    {u"my title:\tMy\r\n Title", "mytitle: MyTitle; "},
    {u"b: 1; a: 2; B: 3; b: 4", "b: 4; a: 2; B: 3; "}, {u"time: 12:30.5", "time: 12:30.5; "},
    {u"p.q.r: 1; a: 2; p..: 3; p.q.r.s: 4", "a: 2; p.q.r: 4; p..: 3; "},
    {u"π: ĺĻĠ", "π: ĺĻĠ; "},  // The low bytes of these three are ":", ";" and " ".
  };
  // In the fourth case "b" keeps its first place but takes its last value, 4, while "B" is another
  // name. In the sixth, "p.q.r.s" is cut to three parts and so overwrites "p.q.r", and dotted
  // names are written after plain ones.
  for (const auto& [read, written] : cases) {
    const auto table = NewTable(read);
    nsString text;
    EXPECT_OK(table->GetTableText(text));
    EXPECT_EQ(Narrow(text), written);
    EXPECT_EQ(TableText(NewTable(text), u"appended to "), std::string("appended to ") + written);
  }
}

TEST(PropertyTable, StopsReadingAtABadEntry) {
  const std::pair<const char16_t*, nsresult> cases[] = {
    {u"a: 1; b; c: 3", NS_ERROR_FAILURE},
    {u"a: 1; : 2; c: 3", NS_ERROR_INVALID_ARG},
    {u"a: 1; p.q: 2; c: 3", NS_ERROR_INVALID_ARG},
  };
  for (const auto& [text, failure] : cases) {
    const auto table = NewTable(u"z: 0");
    EXPECT_EQ(table->SetTableText(text), failure);
    // A failure undoes nothing: "a" came before the bad entry and stays, and "c" is not reached.
    EXPECT_EQ(TableText(table), "z: 0; a: 1; ");

    // Starting from a borrowed, non-null pointer shows that the failed call clears its result.
    zdIPropertyTable* made = table;
    EXPECT_EQ(Parts()->CreatePropertyTable(text, &made), failure);
    EXPECT_EQ(made, nullptr);
  }
  EXPECT_EQ(Parts()->CreatePropertyTable(u"", nullptr), NS_ERROR_NULL_POINTER);
}

TEST(PropertyTable, FindsPropertiesByName) {
  const auto table = NewTable(u"p.q.r: dotted");
  EXPECT_OK(table->SetProperty(u"p", u"as it is; "));
  EXPECT_EQ(TextOf(PropertyOf(table, u"p")), "as it is; ");
  EXPECT_EQ(TextOf(PropertyOf(table, u"p.q.r.s")), "dotted");
  // An absent name is no error: the call succeeds, as PropertyOf requires, and yields null.
  for (const char16_t* absent : {u"P", u"p.q.", u"p.q.rr"}) EXPECT_FALSE(PropertyOf(table, absent));

  for (const char16_t* bad : {u"", u".", u"p.q"}) {
    nsCOMPtr<zdIVariable> property;
    EXPECT_EQ(table->GetProperty(bad, getter_AddRefs(property)), NS_ERROR_INVALID_ARG);
    EXPECT_EQ(table->SetProperty(bad, u"1"), NS_ERROR_INVALID_ARG);
  }
  EXPECT_EQ(table->GetProperty(u"p", nullptr), NS_ERROR_NULL_POINTER);
}

TEST(PropertyTable, TellsObserversOfRealChangesOnly) {
  const auto table = NewTable(u"a: x");
  const auto property = PropertyOf(table, u"a");
  const auto stays = Observe(property);
  const auto leaves = Observe(property);
  // Setting the text that is already there tells nobody, so "x" appears once in each record, from
  // the moment of observing.
  EXPECT_OK(table->SetProperty(u"a", u"x"));
  EXPECT_OK(table->SetTableText(u"a: X; b: y"));
  EXPECT_OK(property->RemoveObserver(leaves));
  EXPECT_OK(property->RemoveObserver(leaves));
  EXPECT_OK(property->SetValueText(u"z"));
  EXPECT_EQ(stays->seen, "x X z ");
  EXPECT_EQ(leaves->seen, "x X ");
  EXPECT_EQ(TableText(table), "a: z; b: y; ");
}

TEST(PropertyTable, MayBeGrownAndDroppedByAnObserver) {
  auto table = NewTable(u"a: 1; b: 1");
  const auto a = Observe(PropertyOf(table, u"a"));
  const auto b = Observe(PropertyOf(table, u"b"));
  // This runs inside the SetTableText call below. It adds three entries and drops the test's only
  // reference to the table, yet that call must still go on to tell b.
  a->action = [&] {
    EXPECT_OK(table->SetTableText(u"c: 1; d: 1; e: 1"));
    table = nullptr;
  };
  EXPECT_OK(table->SetTableText(u"a: 2; b: 2"));
  EXPECT_EQ(b->seen, "1 2 ");
}

TEST(PropertyTable, HandsOutStringsThatFixingDoesNotGuard) {
  const auto table = NewTable(u"a: 1");
  const auto property = PropertyOf(table, u"a");
  zdValueType type{};
  std::int32_t flags = 0;
  EXPECT_OK(property->GetType(&type));
  EXPECT_OK(property->GetFlags(&flags));
  EXPECT_EQ(type, zdValueType::String);
  EXPECT_EQ(flags, 15);
  EXPECT_EQ(AccessThrough(table, NS_GET_IID(zdIPropertyTable)), "AllAccess");
  EXPECT_EQ(AccessThrough(property, NS_GET_IID(zdIVariable)), "AllAccess");
  EXPECT_EQ(AccessThrough(property, NS_GET_IID(zdIPropertyTable)), "");

  PRBool fixed = PR_FALSE;
  // Fixing a property changes only what IsFixed reports; the value can still be set.
  EXPECT_TRUE(property->Fix(&fixed) == NS_OK && fixed);
  EXPECT_TRUE(property->IsFixed(&fixed) == NS_OK && fixed);
  EXPECT_OK(property->SetValueText(u"2"));
  EXPECT_EQ(TextOf(property), "2");
  EXPECT_OK(property->Unfix());
  EXPECT_TRUE(property->IsFixed(&fixed) == NS_OK && !fixed);
}

}  // namespace
}  // namespace test
