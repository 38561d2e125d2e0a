/*
 * Composes the exception's message from source, place and reason, and cuts the source off again on
 * request; both steps must agree on the ": " separator.
 */
#include "engine/json/JsonError.h"

namespace engine {

namespace {

std::string describe(const std::string& source, size_t line, size_t column,
                     const std::string& reason) {
    std::string place =
        line == 0 ? ""
                  : "line " + std::to_string(line) + ", column " + std::to_string(column) + ": ";
    return source + ": " + place + reason;
}

}  // namespace

// The base is initialised before the members, so describe reads the strings before they are moved
// from.
JsonError::JsonError(std::string source, size_t line, size_t column, std::string reason)
    : std::runtime_error(describe(source, line, column, reason)),
      source_(std::move(source)),
      line_(line),
      column_(column),
      reason_(std::move(reason)) {}

std::string JsonError::placeAndReason() const {
    std::string whole = what();
    // For the source "a.json" this drops 8 characters: the name and ": ".
    return whole.substr(source_.size() + 2);
}

}  // namespace engine
