#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/utils/value.h"

namespace VNLocalisation::Localisation {

/// The texts of one language file.
class LocalisedLanguage {
public:
    using TextArrays = std::map<std::string, std::vector<std::string>, std::less<>>;

    /// A fault is logged, and what was read before it is kept.
    void ParseJsonData(std::string_view json);

    /// Empty when the file was too faulty to name its locale.
    const std::string& ID() const { return m_id; }
    int Version() const { return m_version; }
    /// Texts in nested tables, as in the file.
    const VNCore::Table& Strings() const { return m_strings; }
    /// By their whole dotted key.
    const TextArrays& Arrays() const { return m_arrays; }

    std::optional<std::string> GetString(std::string_view key) const;

private:
    void ParseRecursive(const VNCore::Table& source, VNCore::Table& target, const std::string& prefix);

    std::string m_id;
    int m_version = 0;
    VNCore::Table m_strings;
    TextArrays m_arrays;
};

}  // namespace VNLocalisation::Localisation
