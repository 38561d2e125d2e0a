// The device file reader on arbitrary bytes, and the phone it describes answering the calls
// the game makes. Any outcome but a profile or a DeviceProfileError, or a crash or leak, is a
// bug.

#include "engine/android/DeviceJavaRuntime.h"
#include "engine/android/DeviceProfile.h"
#include "engine/android/DeviceProfileError.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    try {
        engine::DeviceJavaRuntime phone(engine::DeviceProfile::parse(text, "fuzz.json"));
        for (const auto& [placement, ad] : phone.profile().ads) {
            for (const char* method : {"isAdReady", "openAd"}) {
                phone.answer(
                    engine::AndroidCall{engine::AndroidCallKind::Static, "c", method, {placement}});
            }
        }
        for (const char* method :
             {"getChannel", "initGameConfig", "login", "getUserInfo", "certification"}) {
            phone.answer(engine::AndroidCall{engine::AndroidCallKind::Static, "c", method, {}});
        }
    } catch (const engine::DeviceProfileError&) {
    }
    return 0;
}
