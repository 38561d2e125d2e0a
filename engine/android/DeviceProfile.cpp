/*
 * Reads a device file into a DeviceProfile, stopping at the first fault with a DeviceProfileError.
 * The text is parsed to a JSON tree, then Reader::object walks each object and passes every key to
 * a callback, which stores the value or descends into a nested object. The dotted place travels
 * down with each call, so a fault deep in the file can be located. Fields absent from the file
 * keep the defaults of DeviceProfile.
 */
#include "engine/android/DeviceProfile.h"

#include "engine/android/DeviceProfileError.h"

#include "engine/json/JsonError.h"
#include "engine/json/JsonReader.h"

#include <nlohmann/json.hpp>

#include <fmt/format.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <limits>
#include <sstream>

namespace engine {

namespace {

using Json = nlohmann::json;

/// Reads one JSON object of the file, naming the place of every fault.
class Reader {
public:
    // Only a view is kept, so the name must outlive the Reader; parse() holds its Reader as a
    // local, within the life of its argument.
    Reader(std::string_view source) : source_(source) {}

    // For place "realName.age" the message reads: Device file 'a.json': at "realName.age":
    // expected a whole number. An empty place means the whole file and drops the "at" part.
    [[noreturn]] void fail(const std::string& place, const std::string& why) const {
        throw DeviceProfileError(fmt::format("Device file '{}': {}{}", source_,
                                             place.empty() ? "" : "at \"" + place + "\": ", why));
    }

    /// Calls `field` for each key of `object`; a key not in `known` is a fault.
    void object(const Json& value, const std::string& place,
                std::initializer_list<std::string_view> known,
                const std::function<void(const std::string&, const Json&, const std::string&)>&
                    field) const {
        if (!value.is_object()) {
            fail(place, "expected an object");
        }
        // nlohmann::json keeps keys sorted, so among several faults the one reported is the first
        // by key, not by position in the file.
        for (const auto& [key, item] : value.items()) {
            std::string at = place.empty() ? key : place + "." + key;
            // An empty known list accepts any key; it is used where the keys are data, such as
            // placement names.
            if (known.size() > 0 && std::find(known.begin(), known.end(), key) == known.end()) {
                fail(at, "unknown field");
            }
            field(key, item, at);
        }
    }

    std::string text(const Json& value, const std::string& place) const {
        if (!value.is_string()) {
            fail(place, "expected text");
        }
        return value.get<std::string>();
    }

    /// Text, or a whole number written as decimal text.
    std::string textOrNumber(const Json& value, const std::string& place) const {
        // is_number_integer covers signed and unsigned values, so 42 becomes "42"; a number parsed
        // as floating point, such as 4.5, is refused below.
        if (value.is_number_integer()) {
            return value.dump();
        }
        if (!value.is_string()) {
            fail(place, "expected text or a whole number");
        }
        return value.get<std::string>();
    }

    bool flag(const Json& value, const std::string& place) const {
        if (!value.is_boolean()) {
            fail(place, "expected true or false");
        }
        return value.get<bool>();
    }

    int whole(const Json& value, const std::string& place) const {
        // The range is checked before get<int>, which would otherwise convert without a check.
        // Unsigned values are compared as uint64_t, since a huge one could turn negative as
        // int64_t: 3000000000 exceeds 2147483647 and is refused, while -5 takes the signed branch
        // and passes.
        bool fits = value.is_number_unsigned()
                        ? value.get<uint64_t>() <= std::numeric_limits<int>::max()
                        : value.is_number_integer() &&
                              value.get<int64_t>() >= std::numeric_limits<int>::min() &&
                              value.get<int64_t>() <= std::numeric_limits<int>::max();
        if (!fits) {
            fail(place, "expected a whole number");
        }
        return value.get<int>();
    }

    // Maps a text value to its enumerator by an exact, case-sensitive match. A value that is not
    // text matches nothing and gets the same fault as an unknown word.
    template <class E>
    E choice(const Json& value, const std::string& place,
             std::initializer_list<std::pair<std::string_view, E>> choices) const {
        // Collects the names passed over, so when none matches the message lists them all:
        // "success", "failure", "none".
        std::string names;
        for (const auto& [name, item] : choices) {
            if (value.is_string() && value.get<std::string>() == name) {
                return item;
            }
            names += (names.empty() ? "\"" : ", \"") + std::string(name) + "\"";
        }
        // fail() never returns, so no value is needed after it.
        fail(place, "expected one of " + names);
    }

    DeviceProfile::Answer answer(const Json& value, const std::string& place) const {
        using A = DeviceProfile::Answer;
        return choice<A>(value, place,
                         {{"success", A::Success}, {"failure", A::Failure}, {"none", A::None}});
    }

private:
    std::string_view source_;
};

void readAds(const Reader& in, const Json& value, const std::string& place,
             DeviceProfile& profile) {
    using End = DeviceProfile::AdEnd;
    in.object(value, place, {},
              [&](const std::string& name, const Json& item, const std::string& at) {
                  // Indexing creates the entry with its defaults, so "gift": {} is enough to list
                  // a placement that is ready and ends as watched.
                  DeviceProfile::Ad& ad = profile.ads[name];
                  in.object(item, at, {"ready", "ends"},
                            [&](const std::string& key, const Json& v, const std::string& where) {
                                if (key == "ready") {
                                    ad.ready = in.flag(v, where);
                                } else {
                                    // object() has already refused other keys, so this branch can
                                    // only be "ends".
                                    ad.ends = in.choice<End>(v, where,
                                                             {{"watched", End::Watched},
                                                              {"closedEarly", End::ClosedEarly},
                                                              {"failed", End::Failed},
                                                              {"noAnswer", End::NoAnswer}});
                                }
                            });
              });
}

// The answer and the user are independent: a file that gives only the user leaves login at None,
// and the user details then go unanswered.
void readLogin(const Reader& in, const Json& value, const std::string& place,
               DeviceProfile& profile) {
    in.object(value, place, {"answer", "user"},
              [&](const std::string& key, const Json& v, const std::string& at) {
                  if (key == "answer") {
                      profile.login = in.answer(v, at);
                      return;
                  }
                  DeviceProfile::User& user = profile.user;
                  in.object(
                      v, at, {"openid", "accesstoken", "nickname", "headimgUrl"},
                      [&](const std::string& field, const Json& text, const std::string& where) {
                          // The known list admits four keys, so the last alternative can only be
                          // "headimgUrl". A key added to that list needs its own case here, or it
                          // would overwrite the image address.
                          std::string& out = field == "openid"        ? user.openid
                                             : field == "accesstoken" ? user.accesstoken
                                             : field == "nickname"    ? user.nickname
                                                                      : user.headimgUrl;
                          out = in.text(text, where);
                      });
              });
}

// Each key is optional; a missing one keeps its default, which is state 0, no certification answer
// and age 18.
void readRealName(const Reader& in, const Json& value, const std::string& place,
                  DeviceProfile& profile) {
    DeviceProfile::RealName& realName = profile.realName;
    in.object(value, place, {"state", "certification", "age"},
              [&](const std::string& key, const Json& v, const std::string& at) {
                  if (key == "state") {
                      realName.state = in.whole(v, at);
                  } else if (key == "certification") {
                      realName.certification = in.answer(v, at);
                  } else {
                      realName.age = in.whole(v, at);
                  }
              });
}

// The answer governs the initGameConfig reply, while the values serve getConfigValue lookups;
// neither depends on the other.
void readGameConfig(const Reader& in, const Json& value, const std::string& place,
                    DeviceProfile& profile) {
    in.object(value, place, {"answer", "values"},
              [&](const std::string& key, const Json& v, const std::string& at) {
                  if (key == "answer") {
                      profile.gameConfigAnswer = in.answer(v, at);
                      return;
                  }
                  in.object(
                      v, at, {},
                      [&](const std::string& name, const Json& item, const std::string& where) {
                          // Values are held as text, so 5 and "5" in the file give the same
                          // answer.
                          profile.gameConfig[name] = in.textOrNumber(item, where);
                      });
              });
}

// Keeps the JSON type of each value in the variant, unlike the game configuration, which flattens
// numbers to text. The integer test must come before the general number test, which also accepts
// integers and would store 3 as 3.0.
void readWestern(const Reader& in, const Json& value, const std::string& place,
                 DeviceProfile& profile) {
    in.object(value, place, {}, [&](const std::string& key, const Json& v, const std::string& at) {
        if (v.is_string()) {
            profile.westernConfig[key] = v.get<std::string>();
        } else if (v.is_boolean()) {
            profile.westernConfig[key] = v.get<bool>();
        } else if (v.is_number_integer() &&
                   (!v.is_number_unsigned() || v.get<uint64_t>() <= INT64_MAX)) {
            profile.westernConfig[key] = v.get<int64_t>();
        } else if (v.is_number()) {
            // Takes fractions, and also unsigned integers above INT64_MAX, which int64_t cannot
            // hold; those may lose their lowest digits as a double.
            profile.westernConfig[key] = v.get<double>();
        } else {
            // Null, arrays and nested objects end here.
            in.fail(at, "expected text, a number, true or false");
        }
    });
}

}  // namespace

// Checks the whole tree before returning, so a caller gets a complete profile or an exception,
// never a half-filled one.
DeviceProfile DeviceProfile::parse(std::string_view text, std::string_view sourceName) {
    Reader in(sourceName);
    Json root;
    try {
        root = JsonReader::parse(text, std::string(sourceName));
    } catch (const JsonError& error) {  // a syntax error, a number out of range, too deep
        // Rethrown as a DeviceProfileError, so callers have one type to catch for syntax and
        // content faults alike.
        in.fail("", "not valid JSON: " + error.placeAndReason());
    }
    DeviceProfile profile;
    in.object(
        root, "",
        {"channel", "projectId", "gameConfig", "ads", "login", "realName", "internet", "western"},
        [&](const std::string& key, const Json& value, const std::string& at) {
            if (key == "channel") {
                profile.channel = in.text(value, at);
            } else if (key == "projectId") {
                profile.projectId = in.textOrNumber(value, at);
            } else if (key == "gameConfig") {
                readGameConfig(in, value, at, profile);
            } else if (key == "ads") {
                readAds(in, value, at, profile);
            } else if (key == "login") {
                readLogin(in, value, at, profile);
            } else if (key == "realName") {
                readRealName(in, value, at, profile);
            } else if (key == "internet") {
                profile.internet = in.flag(value, at);
            } else {
                // The last known key, "western", is handled here; a new top-level key needs both a
                // place in the list above and a branch before this one.
                readWestern(in, value, at, profile);
            }
        });
    return profile;
}

// Only the file read sits inside the try block; parse() already throws DeviceProfileError and
// needs no translation.
DeviceProfile DeviceProfile::loadFile(const std::filesystem::path& path) {
    std::string text;
    try {
        // Reads under the default JsonLimits byte limit.
        text = JsonReader::readText(path, JsonLimits{}.maxBytes);
    } catch (const JsonError& error) {
        throw DeviceProfileError(
            fmt::format("Device file '{}': {}", path.string(), error.placeAndReason()));
    }
    return parse(text, path.string());
}

}  // namespace engine
