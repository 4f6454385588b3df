#pragma once

#include <string_view>
#include <utility>
#include <vector>

/// What the case data and the sketch pad say about a person's build.
namespace ConfigEnums {

enum class Gender { MALE, FEMALE };
enum class Height { RANDOM = -1, SMALL, MEDIUM, TALL };

inline std::vector<std::pair<std::string_view, Gender>> NamesOf(Gender) {
    return {{"MALE", Gender::MALE}, {"FEMALE", Gender::FEMALE}};
}

inline std::vector<std::pair<std::string_view, Height>> NamesOf(Height) {
    return {{"RANDOM", Height::RANDOM}, {"SMALL", Height::SMALL}, {"MEDIUM", Height::MEDIUM}, {"TALL", Height::TALL}};
}

}  // namespace ConfigEnums
