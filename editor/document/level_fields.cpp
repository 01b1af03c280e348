/*
 * Turns typed text and loaded records into field values within range, and copies field values back
 * into a record. Typed text and record numbers both pass through ClampToField, which takes its
 * bounds from kNumberFields. StoreFields copies the numbers unchecked, so they must already be in
 * range when it runs.
 */
#include "editor/document/level_fields.h"

#include <algorithm>
#include <charconv>
#include <system_error>

namespace quarrion {

const NumberFieldRange& RangeOf(NumberField field) {
  // The enumerator's value is the index, so the rows of kNumberFields must stay in the order of
  // NumberField.
  return kNumberFields[static_cast<std::size_t>(field)];
}

int ClampToField(NumberField field, long long value) {
  const NumberFieldRange& range = RangeOf(field);
  // Clamping in long long before the cast means the narrowing to int cannot change the value.
  return static_cast<int>(std::clamp<long long>(value, range.minimum, range.maximum));
}

int FieldValueFromText(NumberField field, std::string_view text) {
  const bool negative = !text.empty() && text.front() == '-';
  // Only one sign is removed, so "--5" fails the digit check below and gives the minimum.
  if (!text.empty() && (text.front() == '-' || text.front() == '+')) text.remove_prefix(1);
  if (text.empty() || !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; })) {
    return RangeOf(field).minimum;
  }
  long long value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // Digits too many to hold are still a number far beyond the range.
  if (error == std::errc::result_out_of_range) value = 1'000'000'000;
  // For Time, "-5" becomes -5 and then 20, while "300" becomes 250.
  return ClampToField(field, negative ? -value : value);
}

int& LevelFields::operator[](NumberField field) {
  switch (field) {
    case NumberField::Required: return required;
    case NumberField::Cost: return cost;
    case NumberField::CostBonus: return costBonus;
    case NumberField::Time: break;
  }
  return time;
}

int LevelFields::operator[](NumberField field) const {
  return const_cast<LevelFields&>(*this)[field];
}

// A number field cannot hold a value outside its range, so a loaded level's number beyond it is
// shown, and later stored, as the nearer bound.
LevelFields FieldsOf(const LevelRecord& level) {
  return {level.name, ClampToField(NumberField::Required, level.required),
          ClampToField(NumberField::Cost, level.cost), ClampToField(NumberField::CostBonus, level.costBonus),
          ClampToField(NumberField::Time, level.time)};
}

void StoreFields(const LevelFields& fields, LevelRecord& level) {
  level.name = fields.name.substr(0, kMaxNameLength);
  level.required = fields.required;
  level.cost = fields.cost;
  level.costBonus = fields.costBonus;
  level.time = fields.time;
}

std::string StorableText(std::string_view text, std::size_t maxLength) {
  std::string kept;
  for (const char c : text) {
    // Refused characters do not use up the limit: with maxLength 2, "a", a tab and "bc" give "ab".
    if (kept.size() == maxLength) break;
    if (IsStorableCharacter(c)) kept.push_back(c);
  }
  return kept;
}

}  // namespace quarrion
