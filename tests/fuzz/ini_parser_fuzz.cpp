// Fuzz target of the ini reader: any bytes taken as the text of an ini file. Every section
// name, key and value keeps to one line of at most 255 characters, keys and values carry no
// blanks at their ends, and the written form of what was read can be read again.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "fuzz_check.h"
#include "platform/ini/ini_parser.h"
#include "platform/ini/ini_values.h"
#include "platform/ini/ini_writer.h"

using namespace platform::ini;

namespace {

bool EineZeile(std::string_view text) {
    return text.size() <= kMaxIniLineLength && text.find('\n') == std::string_view::npos;
}

void WertPruefen(std::string_view value) {
    FUZZ_CHECK(EineZeile(value));
    FUZZ_CHECK(TrimBlanks(value) == value);
    if (std::optional<int32_t> zahl = ParseIniInteger(value)) {
        FUZZ_CHECK(ParseIniInteger(FormatIniInteger(*zahl)) == zahl);
    }
    if (std::optional<bool> flag = ParseIniBool(value)) {
        FUZZ_CHECK(ParseIniBool(FormatIniBool(*flag)) == flag);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const IniSections sections = ParseIni(text);
    for (const IniSection& section : sections) {
        FUZZ_CHECK(EineZeile(section.name));
        FUZZ_CHECK(FindSection(sections, section.name) != nullptr);
        for (const IniEntry& entry : section.entries) {
            FUZZ_CHECK(EineZeile(entry.key));
            FUZZ_CHECK(TrimBlanks(entry.key) == entry.key);
            FUZZ_CHECK(FindEntry(section, entry.key) != nullptr);
            WertPruefen(entry.value);
        }
    }
    const IniSections again = ParseIni(FormatIni(sections));
    for (const IniSection& section : again) FUZZ_CHECK(EineZeile(section.name));
    return 0;
}
