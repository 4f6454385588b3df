/*
 * Packs text as Base64 of a gzip stream and unpacks it again, in memory. Both directions set up a
 * zlib stream, leave its cleanup to a guard and run Pump, which moves the data through a fixed
 * chunk. Failure to set up a stream throws, while input that cannot be unpacked yields an empty
 * optional.
 */
#include "core/utils/compression.h"

#define ZLIB_CONST
#include <zlib.h>

#include <array>
#include <limits>
#include <memory>
#include <new>

#include "core/utils/encoding.h"

namespace VNCore::Utils {
namespace {

// Adding 16 to the window size asks for the gzip framing.
constexpr int GZIP_WINDOW_BITS = MAX_WBITS + 16;
constexpr int DEFAULT_MEMORY_LEVEL = 8;
constexpr std::size_t CHUNK_SIZE = 16384;

using StreamGuard = std::unique_ptr<z_stream, int (*)(z_stream*)>;

/// Feeds all of `input` through `step` until the stream ends.
std::optional<std::string> Pump(z_stream& stream, int (*step)(z_stream*, int), int flush, std::string_view input,
                                std::size_t maxSize) {
    // zlib counts the available input in a uInt, so a longer input would be cut by the cast below.
    if (input.size() > std::numeric_limits<uInt>::max()) return std::nullopt;
    stream.next_in = reinterpret_cast<const Bytef*>(input.data());
    stream.avail_in = static_cast<uInt>(input.size());

    std::string output;
    std::array<char, CHUNK_SIZE> chunk;
    int status = Z_OK;
    // Z_OK means there is more to do, often because the chunk was full. Input that breaks off
    // early makes zlib report an error once it can make no progress, which ends the loop without
    // Z_STREAM_END.
    while (status == Z_OK) {
        stream.next_out = reinterpret_cast<Bytef*>(chunk.data());
        stream.avail_out = CHUNK_SIZE;
        status = step(&stream, flush);
        output.append(chunk.data(), CHUNK_SIZE - stream.avail_out);
        // Checked after each chunk, so the output exceeds the limit by at most one chunk before it
        // is given up.
        if (output.size() > maxSize) return std::nullopt;
    }
    if (status != Z_STREAM_END) return std::nullopt;
    return output;
}

}  // namespace

std::string Compression::CompressStringGZip(std::string_view inputString) {
    return ToBase64(GZip(inputString));
}

std::optional<std::string> Compression::DecompressStringGZip(std::string_view compressedString) {
    const auto stream = FromBase64(compressedString);
    const auto bytes = stream ? GUnzip(*stream) : std::nullopt;
    if (!bytes) return std::nullopt;
    return std::string(WithoutByteOrderMark(*bytes));
}

std::string Compression::GZip(std::string_view bytes) {
    z_stream stream{};
    if (deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, GZIP_WINDOW_BITS, DEFAULT_MEMORY_LEVEL,
                     Z_DEFAULT_STRATEGY) != Z_OK) {
        throw std::bad_alloc();
    }
    // Created after the set-up has succeeded, so the stream is released on every way out,
    // exceptions included.
    const StreamGuard guard(&stream, deflateEnd);
    // Z_FINISH is right because the whole input is supplied at once. If Pump gives nothing, as for
    // input beyond the uInt range, value() throws std::bad_optional_access.
    return Pump(stream, deflate, Z_FINISH, bytes, std::numeric_limits<std::size_t>::max()).value();
}

std::optional<std::string> Compression::GUnzip(std::string_view stream, std::size_t maxSize) {
    z_stream state{};
    if (inflateInit2(&state, GZIP_WINDOW_BITS) != Z_OK) throw std::bad_alloc();
    const StreamGuard guard(&state, inflateEnd);
    return Pump(state, inflate, Z_NO_FLUSH, stream, maxSize);
}

}  // namespace VNCore::Utils
