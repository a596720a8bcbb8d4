#pragma once
// Text comparisons of the current culture.

#include <string>
#include <string_view>

namespace Culture {
// Whether two UTF-8 texts are equal once accents and other non-spacing marks are
// taken off ("Réunion" equals "Reunion"); letter case still counts.
bool EqualsIgnoringMarks(std::string_view a, std::string_view b);
// The text without its non-spacing marks, in composed form.
std::string WithoutMarks(std::string_view text);
}  // namespace Culture
