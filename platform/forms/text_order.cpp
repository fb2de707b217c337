/*
 * Orders code page 850 texts in two stages: first by a key without case and accents, then by the
 * raw bytes. AppendKey turns each byte into its part of the key, SortKey850 joins the parts, and
 * CompareText850 applies both stages.
 */
#include "platform/forms/text_order.h"

#include <cstdint>

#include "platform/nls/cp850.h"

namespace platform::forms {

namespace {

// The base letters of U+00C0 to U+00FF; nullptr for the two signs among them (× and ÷).
constexpr const char* kLatin1Base[64] = {
    "A", "A", "A", "A", "A", "A", "AE", "C", "E", "E", "E", "E", "I", "I", "I", "I",   // C0
    "D", "N", "O", "O", "O", "O", "O", nullptr, "O", "U", "U", "U", "U", "Y", "TH", "SS",  // D0
    "A", "A", "A", "A", "A", "A", "AE", "C", "E", "E", "E", "E", "I", "I", "I", "I",   // E0
    "D", "N", "O", "O", "O", "O", "O", nullptr, "O", "U", "U", "U", "U", "Y", "TH", "Y",  // F0
};

void AppendKey(std::string& key, uint8_t byte) {
    char32_t code = nls::Cp850ToUnicode(byte);
    if (code >= 'a' && code <= 'z') {
        key += static_cast<char>(code - 'a' + 'A');
        return;
    }
    // One byte may add two letters, so a key can outgrow its text: ß gives "SS". The two signs
    // without a base letter fall through to their own byte.
    if (code >= 0xC0 && code <= 0xFF && kLatin1Base[code - 0xC0]) {
        key += kLatin1Base[code - 0xC0];
        return;
    }
    if (code == 0x0131) {  // dotless i
        key += 'I';
        return;
    }
    if (code == 0x0192) {  // florin sign, a small f
        key += 'F';
        return;
    }
    key += static_cast<char>(byte);
}

int CompareBytes(std::string_view a, std::string_view b) {
    // Bytes compare as unsigned, so those from 0x80 up follow ASCII.
    int c = a.compare(b);
    return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

}  // namespace

std::string SortKey850(std::string_view text) {
    std::string key;
    key.reserve(text.size());
    for (char ch : text) AppendKey(key, static_cast<uint8_t>(ch));
    return key;
}

int CompareText850(std::string_view a, std::string_view b) {
    int byKey = CompareBytes(SortKey850(a), SortKey850(b));
    if (byKey != 0) return byKey;
    // "a" and "A" share the key "A"; their bytes 0x61 and 0x41 then put "A" first. Only identical
    // texts give 0.
    return CompareBytes(a, b);
}

}  // namespace platform::forms
