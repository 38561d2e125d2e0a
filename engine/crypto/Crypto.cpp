/*
 * Turns byte strings into hexadecimal digests, Base64 text and AES-CBC output through OpenSSL's
 * EVP functions. Both AES directions go through one routine, which picks the cipher from the key's
 * length, checks the IV, runs init, update and final in that order, and then trims an oversized
 * buffer to the bytes produced. Each AES call makes its own cipher context, so calls share no
 * state.
 */
#include "engine/crypto/Crypto.h"

#include "engine/log/Log.h"

#include <openssl/evp.h>

#include <memory>

namespace engine {

namespace {

constexpr size_t kAesBlock = 16;

// Null for any other length, which runAesCbc turns into a logged refusal before it makes a
// context.
const EVP_CIPHER* aesCbcFor(std::string_view key) {
    switch (key.size()) {
        case 16:
            return EVP_aes_128_cbc();
        case 24:
            return EVP_aes_192_cbc();
        case 32:
            return EVP_aes_256_cbc();
        default:
            return nullptr;
    }
}

const unsigned char* bytes(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

// One pass of the cipher over `data`; nothing when OpenSSL refuses (bad padding on decrypt).
std::optional<std::string> runAesCbc(std::string_view data, std::string_view key,
                                     std::string_view iv, bool encrypt) {
    const char* action = encrypt ? "encrypt" : "decrypt";
    const EVP_CIPHER* cipher = aesCbcFor(key);
    if (!cipher || iv.size() != kAesBlock) {
        Log::warning(std::string("AES: cannot ") + action + " with a key of " +
                     std::to_string(key.size()) + " bytes and an IV of " +
                     std::to_string(iv.size()) + " bytes (16, 24 or 32 and 16 are needed)");
        return std::nullopt;
    }
    // The deleter frees the context on every return path; a null context is caught by the first
    // operand of `ok`.
    std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                            &EVP_CIPHER_CTX_free);
    // Padding adds 1 to 16 bytes when encrypting, so 16 bytes of input become 32. One spare block
    // covers the largest case.
    std::string out(data.size() + kAesBlock, '\0');
    auto* cursor = reinterpret_cast<unsigned char*>(out.data());
    int written = 0;
    int finalWritten = 0;
    // The chain stops at the first failing step. Final writes after the bytes that update
    // produced; it adds the padding on encrypt and checks it on decrypt.
    bool ok = context &&
              EVP_CipherInit_ex(context.get(), cipher, nullptr, bytes(key), bytes(iv),
                                encrypt ? 1 : 0) == 1 &&
              EVP_CipherUpdate(context.get(), cursor, &written, bytes(data),
                               static_cast<int>(data.size())) == 1 &&
              EVP_CipherFinal_ex(context.get(), cursor + written, &finalWritten) == 1;
    if (!ok) {
        Log::warning(std::string("AES: cannot ") + action + " " + std::to_string(data.size()) +
                     " bytes: the data is not a whole number of blocks or its padding is wrong");
        return std::nullopt;
    }
    // Decrypted text is shorter than its input: one 16-byte block holding 5 bytes of text leaves 5
    // here.
    out.resize(static_cast<size_t>(written + finalWritten));
    return out;
}

}  // namespace

std::string Crypto::md5Hex(std::string_view data) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    EVP_Digest(data.data(), data.size(), digest, &length, EVP_md5(), nullptr);
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string hex;
    hex.reserve(length * 2);
    for (unsigned int i = 0; i < length; ++i) {
        // High half first, so the byte 0x3f becomes "3f".
        hex.push_back(kDigits[digest[i] >> 4]);
        hex.push_back(kDigits[digest[i] & 0x0f]);
    }
    return hex;
}

std::string Crypto::base64Encode(std::string_view data) {
    // Four characters for each started group of three bytes, plus one for the NUL that
    // EVP_EncodeBlock appends. Four input bytes reserve 9 and keep 8; empty input reserves 1 and
    // keeps none.
    std::string out(4 * ((data.size() + 2) / 3) + 1, '\0');
    int length = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()), bytes(data),
                                 static_cast<int>(data.size()));
    out.resize(static_cast<size_t>(length));
    return out;
}

std::optional<std::string> Crypto::aesCbcEncrypt(std::string_view data, std::string_view key,
                                                 std::string_view iv) {
    return runAesCbc(data, key, iv, true);
}

std::optional<std::string> Crypto::aesCbcDecrypt(std::string_view data, std::string_view key,
                                                 std::string_view iv) {
    return runAesCbc(data, key, iv, false);
}

}  // namespace engine
