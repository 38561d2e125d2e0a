#pragma once
// A device file that cannot be used: what() names the file, the place in it and what is
// wrong.

#include <stdexcept>
#include <string>

namespace engine {

class DeviceProfileError : public std::runtime_error {
public:
    explicit DeviceProfileError(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace engine
