/*
 * Makes random hexadecimal text, signs messages and compares secrets, all with OpenSSL. A failure
 * to get random bytes or a digest is thrown, so a caller never receives an unusable result as if
 * it were a good one.
 */
#include "local_backend/crypto.h"

#include <fmt/format.h>
#include <openssl/crypto.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>
#include <openssl/sha.h>

#include <array>
#include <stdexcept>
#include <vector>

namespace local_backend {

std::string RandomHex(int byteCount) {
    std::vector<unsigned char> bytes(byteCount);
    if (RAND_bytes(bytes.data(), byteCount) != 1) throw std::runtime_error("the system gives no random bytes");
    // Each byte is padded to two digits, so 0a stays "0a" and 16 bytes make 32 digits.
    return fmt::format("{:02x}", fmt::join(bytes, ""));
}

std::string Sign(std::string_view key, std::string_view message) {
    std::array<unsigned char, SHA256_DIGEST_LENGTH> digest{};
    if (!HMAC(EVP_sha256(), key.data(), static_cast<int>(key.size()),
              reinterpret_cast<const unsigned char*>(message.data()), message.size(), digest.data(), nullptr)) {
        throw std::runtime_error("HMAC-SHA256 is not available");
    }

    // The 32 bytes of the digest become 44 characters, and EVP_EncodeBlock adds a zero byte that
    // its result does not count. The 64 bytes here hold all 45.
    std::array<unsigned char, 2 * SHA256_DIGEST_LENGTH> text{};
    const int length = EVP_EncodeBlock(text.data(), digest.data(), digest.size());
    return {text.begin(), text.begin() + length};
}

bool SameSecret(std::string_view a, std::string_view b) {
    // The sizes go first because the comparison reads a.size() bytes from both.
    return a.size() == b.size() && CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

}  // namespace local_backend
