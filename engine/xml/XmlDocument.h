#pragma once
// A parsed XML text, read only: elements by name below the root and their inner text. For
// the configuration files the game reads from the app's assets. Main thread.

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class XmlDocument {
public:
    /// The document in `text`, or nothing (with the parser's reason in `error`, when given)
    /// when it is not well-formed XML.
    static std::optional<XmlDocument> parse(std::string_view text, std::string* error = nullptr);

    XmlDocument(XmlDocument&&) noexcept;
    XmlDocument& operator=(XmlDocument&&) noexcept;
    ~XmlDocument();

    /// The inner text of the element reached from the root element named `path[0]` through
    /// the first child element named by each further entry; nothing when one is missing. An
    /// element without text gives "".
    std::optional<std::string> text(const std::vector<std::string_view>& path) const;

private:
    struct Parsed;
    explicit XmlDocument(std::unique_ptr<Parsed> parsed);
    std::unique_ptr<Parsed> parsed_;
};

}  // namespace engine
