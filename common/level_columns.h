// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "decimal_number.h"

namespace quarrion {

// The fixed columns of a level block's lines, shared by the editor's reader, the game's loader and
// the writer. Columns are 1-based and both ends are included.
struct ParameterField {
  std::string_view key;  // the text written before the number; readers do not check it
  int firstColumn;
  int lastColumn;
};

inline constexpr ParameterField kTimeField{"TIME=", 6, 8};
inline constexpr ParameterField kCostField{"COST=", 15, 16};
inline constexpr ParameterField kCostBonusField{"COSTADD=", 26, 27};
inline constexpr ParameterField kRequiredField{"JUVCVOT=", 37, 38};

// In the order of the parameter line.
inline constexpr std::array<ParameterField, 4> kParameterFields{kTimeField, kCostField,
                                                                kCostBonusField, kRequiredField};

inline constexpr std::string_view kNamePrefix = "LEVEL ";
inline constexpr int kNameFirstColumn = 7;
inline constexpr int kDescriptionFirstColumn = 40;
inline constexpr int kAuthorFirstColumn = 70;
inline constexpr int kHeaderLength = 100;

// Characters first..last (1-based, inclusive) of line, cut short where the line ends; never reads
// past its end.
std::string_view Columns(std::string_view line, int first, int last);

// Characters from column first to the end of the line (empty when the line is shorter).
std::string_view ColumnsFrom(std::string_view line, int first);

// "<source>, line <n>, field <key without '='>: ..." with a 1-based line number as an editor shows.
std::string FieldErrorMessage(std::string_view source, int lineIndex, const ParameterField& field,
                              std::string_view text);

}  // namespace quarrion
