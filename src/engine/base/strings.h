#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

// Text helpers. None depends on the process's locale.
namespace engine {

/// Only ASCII letters change.
std::string ToUpper(std::string_view text);
std::string ToLower(std::string_view text);

/// Keeps empty pieces; the views point into `text`.
std::vector<std::string_view> Split(std::string_view text, char separator);
std::string_view Trim(std::string_view text);
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);

/// Empty unless the whole text is one decimal number in range.
std::optional<std::int64_t> ParseInteger(std::string_view text);
std::optional<double> ParseReal(std::string_view text);

/// Fills "{0}", "{1}" ... of a remote or localised pattern; "{{" and "}}" are braces. It never fails: a format after a
/// colon or comma is ignored, and a placeholder that is malformed or has no argument stays as written.
std::string FormatPattern(std::string_view pattern, std::span<const std::string> arguments);
std::string FormatPattern(std::string_view pattern, std::initializer_list<std::string> arguments);

/// A class's name with its namespaces joined by dots ("VNCore.UI.PopUpInfo"), and without them ("PopUpInfo").
std::string FullNameOf(const std::type_info& type);
std::string BareNameOf(const std::type_info& type);

}  // namespace engine
