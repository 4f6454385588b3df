/*
 * Computes text digests with OpenSSL. Each input is first reduced to ASCII, so texts that differ
 * just in their non-ASCII characters can share a digest. The buffer has room for the largest
 * digest, and the size that OpenSSL reports tells how much of it counts.
 */
#include "core/utils/digests.h"

#include <fmt/core.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>

#include <array>
#include <stdexcept>

#include "core/utils/encoding.h"

namespace VNCore::Utils {

using Digest = std::array<unsigned char, EVP_MAX_MD_SIZE>;

std::string Encryption::CalculateMD5Hash(std::string_view input) {
    const std::string message = ToAscii(input);
    Digest digest{};
    unsigned size = 0;
    if (!EVP_Digest(message.data(), message.size(), digest.data(), &size, EVP_md5(), nullptr)) {
        throw std::runtime_error("MD5 is not available");
    }

    std::string hex;
    // Two digits per byte keep the leading zero: 0x0A becomes "0A", and 16 bytes give 32 digits.
    for (unsigned i = 0; i < size; ++i) hex += fmt::format("{:02X}", digest[i]);
    return hex;
}

std::string Crypto::GetHMAC(std::string_view authCreationKey, std::string_view requestData) {
    const std::string key = ToAscii(authCreationKey);
    const std::string message = ToAscii(requestData);
    Digest digest{};
    unsigned size = 0;
    if (!HMAC(EVP_sha256(), key.data(), static_cast<int>(key.size()),
              reinterpret_cast<const unsigned char*>(message.data()), message.size(), digest.data(), &size)) {
        throw std::runtime_error("HMAC-SHA256 is not available");
    }
    // Encodes the 32 raw bytes, not their hexadecimal form, which gives 44 characters.
    return ToBase64({reinterpret_cast<const char*>(digest.data()), size});
}

}  // namespace VNCore::Utils
