/*
 * Parses XML text with tinyxml2 and reads element text by a path of names, keeping the library's
 * types out of the class's interface.
 */
#include "engine/xml/XmlDocument.h"

#include <tinyxml2.h>

namespace engine {

struct XmlDocument::Parsed {
    tinyxml2::XMLDocument document;
};

XmlDocument::XmlDocument(std::unique_ptr<Parsed> parsed) : parsed_(std::move(parsed)) {}
// Defaulted here, where Parsed is complete, because unique_ptr needs the full type to delete it.
XmlDocument::XmlDocument(XmlDocument&&) noexcept = default;
XmlDocument& XmlDocument::operator=(XmlDocument&&) noexcept = default;
XmlDocument::~XmlDocument() = default;

std::optional<XmlDocument> XmlDocument::parse(std::string_view text, std::string* error) {
    auto parsed = std::make_unique<Parsed>();
    // The length is passed because a view need not end in a null character.
    if (parsed->document.Parse(text.data(), text.size()) != tinyxml2::XML_SUCCESS) {
        if (error) {
            const char* reason = parsed->document.ErrorStr();
            *error = reason ? reason : "not well-formed XML";
        }
        return std::nullopt;
    }
    return XmlDocument(std::move(parsed));
}

// The path starts with the root's own name. Each further step takes the first child of that name
// and does not try its siblings.
std::optional<std::string> XmlDocument::text(const std::vector<std::string_view>& path) const {
    if (path.empty()) {
        return std::nullopt;
    }
    const tinyxml2::XMLElement* element = parsed_->document.RootElement();
    if (!element || path.front() != element->Name()) {
        return std::nullopt;
    }
    for (size_t i = 1; i < path.size() && element; ++i) {
        element = element->FirstChildElement(std::string(path[i]).c_str());
    }
    if (!element) {
        return std::nullopt;
    }
    const char* inner = element->GetText();
    // An element without text gives an empty string; nullopt means the path was not found.
    return std::string(inner ? inner : "");
}

}  // namespace engine
