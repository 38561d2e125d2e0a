/*
 * Checks MD5, Base64 and AES-CBC against published vectors, and the handling of unusable AES
 * input. Binary keys, texts and expected ciphers are written as hex and turned into byte strings
 * by a small helper. The AES functions return an optional, which is empty when they refuse their
 * input, so the tests check it before relying on the bytes.
 */
#include "engine/crypto/Crypto.h"

#include "engine/log/Log.h"

#include <gtest/gtest.h>

#include <string>

namespace engine {
namespace {

// Reads two digits per byte and ignores an odd last digit: "abc" gives the single byte 0xab.
// Writing the bound as i + 1 keeps an empty input from wrapping the unsigned size. Digits that
// std::stoi cannot parse make it throw.
std::string fromHex(std::string_view hex) {
    std::string bytes;
    for (size_t i = 0; i + 1 < hex.size(); i += 2) {
        bytes.push_back(static_cast<char>(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16)));
    }
    return bytes;
}

TEST(CryptoTest, Md5MatchesTheReferenceVectors) {
    EXPECT_EQ(Crypto::md5Hex(""), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(Crypto::md5Hex("abc"), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(Crypto::md5Hex("message digest"), "f96b697d7cb7938d525a2f31aaf161d0");
    // The explicit length of 3 keeps the zero byte; built from the bare literal, the string would
    // end after "a".
    EXPECT_EQ(Crypto::md5Hex(std::string("a\0b", 3)), Crypto::md5Hex(fromHex("610062")));
}

TEST(CryptoTest, Base64MatchesTheReferenceVectors) {
    // The lengths cover all three remainders modulo 3, hence two, one or no padding signs. The
    // last case has bytes above 0x7f, which go wrong if a signed char is widened without a cast.
    const std::pair<const char*, const char*> cases[] = {
        {"", ""},
        {"f", "Zg=="},
        {"fo", "Zm8="},
        {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="},
        {"foobar", "Zm9vYmFy"},
        {"\xff\xfe", "//4="},
    };
    for (const auto& [plain, encoded] : cases) {
        EXPECT_EQ(Crypto::base64Encode(plain), encoded) << plain;
    }
    // Long input stays on one line.
    EXPECT_EQ(Crypto::base64Encode(std::string(100, 'a')).find('\n'), std::string::npos);
}

// The CBC-AES128 and CBC-AES256 examples of NIST SP 800-38A (four blocks each); PKCS7 adds
// one whole block of padding after them.
TEST(CryptoTest, AesCbcMatchesTheNistExamplesAndRoundTrips) {
    const std::string iv = fromHex("000102030405060708090a0b0c0d0e0f");
    const std::string plain = fromHex(
        "6bc1bee22e409f96e93d7e117393172aae2d8a571e03ac9c9eb76fac45af8e51"
        "30c81c46a35ce411e5fbc1191a0a52eff69f2445df4f9b17ad2b417be66c3710");
    const std::pair<std::string, std::string> cases[] = {
        {fromHex("2b7e151628aed2a6abf7158809cf4f3c"),
         fromHex("7649abac8119b246cee98e9b12e9197d5086cb9b507219ee95db113a917678b2"
                 "73bed6b8e3c1743b7116e69e222295163ff1caa1681fac09120eca307586e1a7")},
        {fromHex("603deb1015ca71be2b73aef0857d77811f352c073b6108d72d9810a30914dff4"),
         fromHex("f58c4c04d6e5f1ba779eabfb5f7bfbd69cfc4e967edb808d679f777bc6702c7d"
                 "39f23369a9d9bacfa530e26304231461b2eb05e2c39be9fcda6c19078c6a9d1b")},
    };
    for (const auto& [key, expected] : cases) {
        std::optional<std::string> cipher = Crypto::aesCbcEncrypt(plain, key, iv);
        ASSERT_TRUE(cipher);
        ASSERT_EQ(cipher->size(), plain.size() + 16);
        // The expected ciphers cover the 64 bytes of plain text only, so the 16 bytes of padding
        // at the end are left out of the comparison.
        EXPECT_EQ(cipher->substr(0, plain.size()), expected);
        EXPECT_EQ(Crypto::aesCbcDecrypt(*cipher, key, iv), plain);
    }
    // Short and empty texts pad up to one block.
    const std::string key = cases[0].first;
    EXPECT_EQ(Crypto::aesCbcEncrypt("", key, iv)->size(), 16u);
    // Two characters take 14 bytes of padding, which decryption has to strip again.
    EXPECT_EQ(Crypto::aesCbcDecrypt(*Crypto::aesCbcEncrypt("hi", key, iv), key, iv), "hi");
}

TEST(CryptoTest, AesRefusesBadKeysIvsAndCipherTextsWithAWarning) {
    const std::string key(16, 'k');
    const std::string iv(16, 'i');
    std::string cipher = *Crypto::aesCbcEncrypt("secret", key, iv);
    LogCapture log;
    EXPECT_FALSE(Crypto::aesCbcEncrypt("x", std::string(10, 'k'), iv));
    EXPECT_FALSE(Crypto::aesCbcEncrypt("x", key, "short"));
    // "secret" encrypts to one block of 16 bytes, so cutting it to 15 leaves no whole block. An
    // empty cipher text is refused too, because padding makes even an empty plain text one block
    // long.
    EXPECT_FALSE(Crypto::aesCbcDecrypt(cipher.substr(0, 15), key, iv));
    EXPECT_FALSE(Crypto::aesCbcDecrypt("", key, iv));
    EXPECT_EQ(log.count(LogLevel::Warning), 4);
    EXPECT_TRUE(log.mentions("a key of 10 bytes"));
}

}  // namespace
}  // namespace engine
