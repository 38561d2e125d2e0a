#pragma once
// Booleans as the controller's log lines write them: "True" and "False".

namespace posegame {

inline const char* boolText(bool value) {
    return value ? "True" : "False";
}

}  // namespace posegame
