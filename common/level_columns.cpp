/*
 * Cuts 1-based, inclusive column ranges out of a line, turns their text into numbers and words the
 * message for a number that fails. A reader passes the text from Columns to ParseDecimal and, when
 * that gives nothing, hands the same text to FieldErrorMessage. The returned views point into the
 * caller's line, so they hold only while it lives unchanged.
 */
#include "level_columns.h"

namespace quarrion {

std::string_view Columns(std::string_view line, int first, int last) {
  if (first < 1 || last < first || static_cast<std::size_t>(first) > line.size()) return {};
  const std::size_t start = static_cast<std::size_t>(first - 1);
  // TIME's columns 6 to 8 give start 5 and length 3; substr shortens the length at the line's end.
  return line.substr(start, static_cast<std::size_t>(last - first + 1));
}

std::string_view ColumnsFrom(std::string_view line, int first) {
  if (first < 1 || static_cast<std::size_t>(first) > line.size()) return {};
  return line.substr(static_cast<std::size_t>(first - 1));
}

std::optional<int> ParseDecimal(std::string_view text) {
  // Level numbers have at most three digits; nine keep any reading far from overflow.
  if (text.empty() || text.size() > 9) return std::nullopt;
  int value = 0;
  for (const char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + (c - '0');
  }
  return value;
}

std::string FieldErrorMessage(std::string_view source, int lineIndex, const ParameterField& field,
                              std::string_view text) {
  std::string key(field.key.substr(0, field.key.size() - 1));
  std::string shown;
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    shown += (byte >= 0x20 && byte < 0x7F) ? std::string(1, c) : "?";
  }
  std::string message(source);
  message += ", line " + std::to_string(lineIndex + 1) + ", field " + key + ": ";
  message += text.empty() ? std::string("missing number") : "'" + shown + "' is not a decimal number";
  return message;
}

}  // namespace quarrion
