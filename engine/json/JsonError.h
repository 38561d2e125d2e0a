#pragma once
// Thrown by JsonReader when outside JSON text is refused: names the source (a file, "touch
// script", an SDK answer), the line and column (0 when the whole text is meant) and the reason.

#include <cstddef>
#include <stdexcept>
#include <string>

namespace engine {

class JsonError : public std::runtime_error {
public:
    JsonError(std::string source, size_t line, size_t column, std::string reason);

    const std::string& source() const { return source_; }
    size_t line() const { return line_; }
    size_t column() const { return column_; }
    const std::string& reason() const { return reason_; }
    /// "line 3, column 7: reason", or the reason alone for the whole text.
    std::string placeAndReason() const;

private:
    std::string source_;
    size_t line_;
    size_t column_;
    std::string reason_;
};

}  // namespace engine
