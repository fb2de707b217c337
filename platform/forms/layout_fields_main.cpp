// The layout step of the build: writes the header of a window's component fields from its
// layout file (platform/forms/layout_fields.h).
//
//   quillox_layout_fields <layout.yaml> <header.h> <namespace> <layout path for the header>
//
// The header is replaced only when its text changed, so an unchanged layout recompiles
// nothing. A layout that cannot be read ends the build with the reader's message.

#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>

#include "platform/forms/layout_fields.h"

namespace {

bool ReadAll(const std::string& path, std::string& text) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return !in.bad();
}

bool WriteIfChanged(const std::string& path, const std::string& text) {
    std::string old;
    if (ReadAll(path, old) && old == text) return true;
    const std::string temporary = path + ".tmp";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << text;
        if (!out.flush()) return false;
    }
    std::error_code error;
    std::filesystem::rename(temporary, path, error);
    return !error;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 5) {
        std::cerr << "usage: " << argv[0]
                  << " <layout.yaml> <header.h> <namespace> <layout path>\n";
        return 2;
    }
    const std::string layoutFile = argv[1];
    const std::string headerFile = argv[2];
    std::string text;
    if (!ReadAll(layoutFile, text)) {
        std::cerr << layoutFile << ": cannot be read\n";
        return 1;
    }
    try {
        const platform::forms::TLayoutFile layout = platform::forms::ParseLayout(text, argv[4]);
        const std::string header =
            platform::forms::ComponentFieldsHeader(layout, {argv[3], argv[4]});
        if (!WriteIfChanged(headerFile, header)) {
            std::cerr << headerFile << ": cannot be written\n";
            return 1;
        }
    } catch (const platform::forms::EFormReader& e) {
        std::cerr << e.what() << "\n";
        return 1;
    }
    return 0;
}
