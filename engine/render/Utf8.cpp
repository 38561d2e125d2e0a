#include "engine/render/Utf8.h"

namespace engine {

namespace {

struct Lead {
    int continuations;   // bytes that follow the lead byte
    char32_t bits;       // the lead byte's share of the value
    unsigned char low;   // the range the first continuation byte must lie in: it rules out
    unsigned char high;  // overlong forms, surrogates and values past U+10FFFF
};

/// What a lead byte starts; continuations -1 for a byte that starts no sequence.
Lead leadOf(unsigned char byte) {
    if (byte >= 0xC2 && byte <= 0xDF) {
        return {1, byte & 0x1Fu, 0x80, 0xBF};
    }
    if (byte >= 0xE0 && byte <= 0xEF) {
        return {2, byte & 0x0Fu, static_cast<unsigned char>(byte == 0xE0 ? 0xA0 : 0x80),
                static_cast<unsigned char>(byte == 0xED ? 0x9F : 0xBF)};
    }
    if (byte >= 0xF0 && byte <= 0xF4) {
        return {3, byte & 0x07u, static_cast<unsigned char>(byte == 0xF0 ? 0x90 : 0x80),
                static_cast<unsigned char>(byte == 0xF4 ? 0x8F : 0xBF)};
    }
    return {-1, 0, 0, 0};
}

}  // namespace

char32_t Utf8::next(std::string_view text, size_t& at) {
    auto byte = static_cast<unsigned char>(text[at++]);
    if (byte < 0x80) {
        return byte;
    }
    Lead lead = leadOf(byte);
    if (lead.continuations < 0) {
        return kReplacement;
    }
    char32_t value = lead.bits;
    for (int i = 0; i < lead.continuations; ++i) {
        if (at >= text.size()) {
            return kReplacement;
        }
        auto next = static_cast<unsigned char>(text[at]);
        unsigned char low = i == 0 ? lead.low : 0x80;
        unsigned char high = i == 0 ? lead.high : 0xBF;
        if (next < low || next > high) {
            return kReplacement;  // this byte starts the next code point
        }
        value = value << 6 | (next & 0x3Fu);
        ++at;
    }
    return value;
}

}  // namespace engine
