#pragma once
// Digests, Base64 and AES for texts and byte strings (a std::string holds bytes as they are).
// Stateless; callable from any thread.

#include <optional>
#include <string>
#include <string_view>

namespace engine {

class Crypto {
public:
    /// MD5 of `data` as 32 lower-case hexadecimal digits.
    static std::string md5Hex(std::string_view data);
    /// Standard Base64 (RFC 4648 alphabet, "=" padding, no line breaks).
    static std::string base64Encode(std::string_view data);

    /// AES in CBC mode with PKCS7 padding; the key's length (16, 24 or 32 bytes) picks
    /// AES-128, -192 or -256 and the IV is 16 bytes. A bad key or IV is logged and gives
    /// nothing.
    static std::optional<std::string> aesCbcEncrypt(std::string_view data, std::string_view key,
                                                    std::string_view iv);
    /// The inverse of aesCbcEncrypt; nothing (logged) for a bad key or IV, a length that is
    /// not a whole number of blocks or padding that does not check out.
    static std::optional<std::string> aesCbcDecrypt(std::string_view data, std::string_view key,
                                                    std::string_view iv);
};

}  // namespace engine
