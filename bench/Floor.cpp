/*
 * Replays bare host calls, so that their time can be set against that of a real solve or compute.
 * Named resolves names to variables and types ahead of the timed loop. Run then looks up the
 * service and hands it to Apply, which walks the lists in a fixed order. The numbers read are
 * dropped and those made are constants, since only the calls count.
 */
#include "Floor.h"

#include <algorithm>

namespace bench {
namespace {

template <class Face, class Number>
void ReadOne(zdIValue* value) {
  Number number{};
  if (const auto face = do_QueryInterface<Face>(value)) face->GetValue(&number);
}

template <class Face, class Number>
void ReadTwo(zdIValue* value) {
  Number number{};
  if (const auto face = do_QueryInterface<Face>(value)) {
    face->GetFirst(&number);
    face->GetSecond(&number);
  }
}

void ReadPoint(zdIValue* value) {
  double number = 0;
  if (const auto face = do_QueryInterface<zdIPointValue>(value)) {
    face->GetX(&number);
    face->GetY(&number);
  }
}

void Read(zdValueType type, zdIValue* value) {
  switch (type) {
    case zdValueType::Integer: return ReadOne<zdIIntegerValue, std::int32_t>(value);
    case zdValueType::Real: return ReadOne<zdIRealValue, double>(value);
    case zdValueType::Length: return ReadOne<zdILengthValue, double>(value);
    case zdValueType::IntegerPair: return ReadTwo<zdIIntegerPairValue, std::uint32_t>(value);
    case zdValueType::Point: return ReadPoint(value);
    default: return ReadTwo<zdISizePairValue, double>(value);
  }
}

void Read(const Floor::Entry& entry, zdIValueMap& map) {
  nsCOMPtr<zdIValue> value;
  map.GetValueOf(entry.variable, getter_AddRefs(value));
  Read(entry.type, value);
}

// The numbers are arbitrary, and any type without a case of its own becomes the point (1, 2).
nsCOMPtr<zdIValue> Make(zdIStateSystemService& service, zdValueType type) {
  nsCOMPtr<zdIValue> value;
  switch (zdIValue** out = getter_AddRefs(value); type) {
    case zdValueType::Integer: service.CreateIntegerValue(0, out); break;
    case zdValueType::Real: service.CreateRealValue(1, out); break;
    case zdValueType::Length: service.CreateLengthValue(1, out); break;
    case zdValueType::IntegerPair: service.CreateIntegerPairValue(1, 2, out); break;
    default: service.CreatePointValue(1, 2, out);
  }
  return value;
}

}  // namespace

Floor::Entries Floor::Named(const test::Figure& figure, std::string_view names) {
  Entries entries;
  for (const std::string& name : test::Split(names)) {
    Entry entry = {figure.Variable(name)};
    test::Require(entry.variable->GetValueType(&entry.type));
    const auto isSame = [&](const Entry& other) { return other.variable == entry.variable; };
    // Duplicates are found by variable, not by name, so "X1 X1" gives one entry, and so would two
    // names for one variable. MouseMove is left out, but only after its look-up.
    if (name != "MouseMove" && std::ranges::none_of(entries, isSame)) entries.push_back(entry);
  }
  return entries;
}

nsresult Floor::Run(zdIValueMap& handles, zdIValueMap* driven) const {
  const auto service = do_GetService<zdIStateSystemService>(kStateSystemServiceCID);
  Apply(*service, handles, driven);
  return NS_OK;
}

// `driven` may be null only if `drivers` and `filled` are both empty, as they are for a compute.
void Floor::Apply(zdIStateSystemService& service, zdIValueMap& handles, zdIValueMap* driven) const {
  for (const Entry& entry : read) Read(entry, handles);
  for (const Entry& entry : present) {
    std::int32_t index = 0;
    handles.IndexOf(entry.variable, &index);
  }
  for (const Entry& entry : drivers) Read(entry, *driven);
  // This overwrites the handles, so a second run reads back these constants instead of the
  // figure's numbers.
  for (const Entry& entry : stored) handles.SetValueOf(entry.variable, Make(service, entry.type));
  for (const Entry& entry : made) Make(service, entry.type);
  for (const Entry& entry : filled) driven->SetValueOf(entry.variable, Make(service, entry.type));
  // The temporary value lives until Read returns, and is then released.
  for (const Entry& entry : seen) Read(entry.type, Make(service, entry.type));
}

nsresult Floors::Run(zdIValueMap& handles, zdIValueMap* driven) const {
  const auto service = do_GetService<zdIStateSystemService>(kStateSystemServiceCID);
  // Order matters across parts: Apply reads `drivers` before it writes `filled`, so a step fills
  // the driven map in an earlier part than the one that reads it.
  for (const Floor& part : parts) part.Apply(*service, handles, driven);
  return NS_OK;
}

}  // namespace bench
