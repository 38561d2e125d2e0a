#pragma once
// Thrown when a content file cannot be loaded: names the file, the JSON path inside it
// ("/children/2/components/0/speed", empty for the whole file) and the reason.

#include <stdexcept>
#include <string>

namespace engine {

class ContentError : public std::runtime_error {
public:
    ContentError(std::string file, std::string path, std::string reason);

    const std::string& file() const { return file_; }
    const std::string& path() const { return path_; }
    const std::string& reason() const { return reason_; }

private:
    std::string file_;
    std::string path_;
    std::string reason_;
};

}  // namespace engine
