#pragma once
// Thrown when a picture cannot be read, decoded, encoded or written: names the file (or what
// the bytes were called) and the reason.

#include <stdexcept>
#include <string>

namespace engine {

class ImageError : public std::runtime_error {
public:
    ImageError(std::string file, std::string reason)
        : std::runtime_error(file + ": " + reason),
          file_(std::move(file)),
          reason_(std::move(reason)) {}

    const std::string& file() const { return file_; }
    const std::string& reason() const { return reason_; }

private:
    std::string file_;
    std::string reason_;
};

}  // namespace engine
