#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace platform {

/// A forgiving reader of one flat JSON object of texts and numbers, for files that a crash, a full disk or a careless
/// hand may have damaged: whatever it cannot read costs that entry alone, and reading goes on with the next.
struct FlatObject {
    using Value = std::variant<std::int64_t, double, std::string>;

    struct Damage {
        /// Empty when even the name could not be read.
        std::string key;
        /// The entry's bytes as they stand in the file.
        std::string bytes;
        std::string why;
        /// The file was cut or broken there, so what the entry held is gone; else it holds a value that is no text or
        /// number, or no UTF-8, or it repeats a name.
        bool isCut = false;
        /// A later entry of a name that an earlier one has: the store never writes one, so it is damage.
        bool isRepeat = false;
    };

    /// In the order of the file; of a name that is there more than once, the first entry, the others being damage.
    std::vector<std::pair<std::string, Value>> entries;
    std::vector<Damage> damage;
    /// False when the text is no object at all, so that nothing in it can be trusted.
    bool isObject = false;

    /// Read it all, with nothing damaged.
    bool IsWhole() const { return isObject && damage.empty(); }
};

/// Integers saturate to 32 bits, as the store keeps them.
FlatObject ReadFlatObject(std::string_view text);

}  // namespace platform
