// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/document/level_fields.h"

#include <algorithm>

#include "common/decimal_number.h"

namespace quarrion::editor {

// Carries a level's name and numbers between its record and the editable fields. FieldsOf and
// FieldValueFromText clamp on the way in; StoreFields copies numbers back unclamped, so they must
// be in range before. Ranges are looked up by the value of NumberField, so kNumberFields must keep
// the enum's order.
const NumberFieldRange& RangeOf(NumberField field) {
  return kNumberFields[static_cast<std::size_t>(field)];
}

int ClampToField(NumberField field, long long value) {
  const NumberFieldRange& range = RangeOf(field);
  // Clamped as long long first, so the narrowing to int cannot wrap a large value.
  return static_cast<int>(std::clamp<long long>(value, range.minimum, range.maximum));
}

int FieldValueFromText(NumberField field, std::string_view text) {
  const std::optional<int> value = ParseDecimal(text);
  // Text that does not parse gives the field's minimum.
  return value ? ClampToField(field, *value) : RangeOf(field).minimum;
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
  // The shared lookup only picks a member, and its value is returned as a copy.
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
    // Counts kept characters, so dropped ones use up none of the limit.
    if (kept.size() == maxLength) break;
    if (IsStorableCharacter(c)) kept.push_back(c);
  }
  return kept;
}

}  // namespace quarrion::editor
