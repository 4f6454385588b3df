#pragma once

#include <string>
#include <string_view>

#include "core/utils/value.h"

/// An exact binary form of tables. A value is one byte for its kind and then its content; numbers are little-endian,
/// and texts, lists and tables start with their 32-bit length.
namespace VNServer::ValueCodec {

/// The most values, nested ones included, that one table may hold.
constexpr std::size_t MAX_VALUES = 250'000;

/// False when the table nests too deeply or holds too many values to be read back.
bool Append(std::string& bytes, const VNCore::Table& table);

/// Reads one table off the front of `bytes`; false when they are damaged or hold more than MAX_VALUES. It never
/// allocates by a length that it has not seen the bytes for.
bool Take(std::string_view& bytes, VNCore::Table& table);

}  // namespace VNServer::ValueCodec
