#include "engine/assets/ContentFiles.h"

#include "engine/assets/ContentError.h"

#include <fstream>
#include <iterator>

namespace engine {

bool isContentName(std::string_view name) {
    if (name.empty() || name.front() == '/' || name.find('\\') != std::string_view::npos ||
        name.find('\0') != std::string_view::npos) {
        return false;
    }
    while (true) {
        size_t slash = name.find('/');
        std::string_view part = name.substr(0, slash);
        if (part.empty() || part == "." || part == "..") {
            return false;
        }
        if (slash == std::string_view::npos) {
            return true;
        }
        name.remove_prefix(slash + 1);
    }
}

std::string readContentFile(const std::filesystem::path& file) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error)) {
        throw ContentError(file.string(), "", "file not found");
    }
    std::ifstream in(file, std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (!in.is_open() || in.bad()) {
        throw ContentError(file.string(), "", "the file cannot be read");
    }
    return text;
}

nlohmann::json parseContentJson(std::string_view text, const std::string& file) {
    try {
        return nlohmann::json::parse(text.begin(), text.end(), nullptr, true, true);
    } catch (const nlohmann::json::exception& error) {
        std::string what = error.what();
        size_t prefix = what.find("] ");  // drops the library's "[json.exception...] "
        throw ContentError(
            file, "",
            "malformed JSON: " + (prefix == std::string::npos ? what : what.substr(prefix + 2)));
    }
}

}  // namespace engine
