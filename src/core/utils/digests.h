#pragma once

#include <string>
#include <string_view>

// Both digests read their texts as ASCII, with "?" for any other character, because the backend does.
namespace VNCore::Utils {

struct Encryption {
    /// 32 upper-case hexadecimal digits.
    static std::string CalculateMD5Hash(std::string_view input);
};

struct Crypto {
    /// HMAC-SHA256, in Base64.
    static std::string GetHMAC(std::string_view authCreationKey, std::string_view requestData);
};

}  // namespace VNCore::Utils
