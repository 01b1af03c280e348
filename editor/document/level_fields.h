// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "common/level_record.h"
#include "common/storable_text.h"

namespace quarrion::editor {

// The four number fields of a level, in the order the parameter panel shows them.
enum class NumberField { Required, Cost, CostBonus, Time };

struct NumberFieldRange {
  NumberField field;
  std::string_view label;
  int minimum;
  int maximum;
  int step;     // one click of the field's arrows
  int initial;
};

inline constexpr std::array<NumberFieldRange, 4> kNumberFields{{
    {NumberField::Required, "Minimum diamond", 1, 99, 1, 1},
    {NumberField::Cost, "Cost:", 1, 25, 1, 1},
    {NumberField::CostBonus, "Cost bonus:", 1, 30, 1, 1},
    {NumberField::Time, "Time:", 20, 250, 5, 20},
}};

const NumberFieldRange& RangeOf(NumberField field);

// A value always within the field's range: smaller gives the minimum, larger the maximum. This keeps
// every stored number within the widths of the file's parameter line.
int ClampToField(NumberField field, long long value);

// What a field yields for typed text: a decimal number (ParseDecimal) clamped to the range;
// anything else the field's minimum.
int FieldValueFromText(NumberField field, std::string_view text);

// The name and the four numbers of the current level as the parameter fields hold them. They reach
// the level's LevelRecord only when the document stores the fields.
struct LevelFields {
  std::string name;
  int required = 1;
  int cost = 1;
  int costBonus = 1;
  int time = 20;

  int& operator[](NumberField field);
  int operator[](NumberField field) const;
  friend bool operator==(const LevelFields&, const LevelFields&) = default;
};

LevelFields FieldsOf(const LevelRecord& level);  // numbers clamped to their fields' ranges
void StoreFields(const LevelFields& fields, LevelRecord& level);  // the name cut to 20 characters

// The typed or pasted text as a text field keeps it: storable characters only, at most maxLength.
std::string StorableText(std::string_view text, std::size_t maxLength);

}  // namespace quarrion::editor
