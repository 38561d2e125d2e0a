// The app's GameConfig.xml reader on arbitrary bytes, looked up as the game looks up its
// values. Not XML gives nothing; any crash or leak is a bug.

#include "engine/xml/XmlDocument.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    std::string error;
    if (std::optional<engine::XmlDocument> document = engine::XmlDocument::parse(text, &error)) {
        document->text({"root", "oppo", "appid"});
        document->text({"root"});
        document->text({"root", "", "x"});
    }
    return 0;
}
