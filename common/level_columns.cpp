// SPDX-License-Identifier: GPL-3.0-or-later
#include "level_columns.h"

#include "storable_text.h"

namespace quarrion {

// Cuts fixed columns out of a line and words the error for a field that is not a number. Both
// cutters return views into the caller's line, which must outlive them.
std::string_view Columns(std::string_view line, int first, int last) {
  if (first < 1 || last < first || static_cast<std::size_t>(first) > line.size()) return {};
  const std::size_t start = static_cast<std::size_t>(first - 1);
  return line.substr(start, static_cast<std::size_t>(last - first + 1));
}

std::string_view ColumnsFrom(std::string_view line, int first) {
  // substr throws when the start lies past the end, so a short line is caught first.
  if (first < 1 || static_cast<std::size_t>(first) > line.size()) return {};
  return line.substr(static_cast<std::size_t>(first - 1));
}

std::string FieldErrorMessage(std::string_view source, int lineIndex, const ParameterField& field,
                              std::string_view text) {
  // Drops the closing "=", so "TIME=" is shown as "TIME"; the key must not be empty.
  std::string key(field.key.substr(0, field.key.size() - 1));
  std::string shown;
  for (const char c : text) shown += IsStorableCharacter(c) ? c : '?';
  std::string message(source);
  message += ", line " + std::to_string(lineIndex + 1) + ", field " + key + ": ";
  message += text.empty() ? std::string("missing number") : "'" + shown + "' is not a decimal number";
  return message;
}

}  // namespace quarrion
