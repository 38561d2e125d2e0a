/*
 * Enters the developer tools and the recorder's picture format enum into the type registry under
 * the names given as strings.
 */
#include "authoring/devtools/DevToolsTypes.h"

#include "authoring/devtools/DebugBreak.h"
#include "authoring/devtools/DebugConsole.h"
#include "authoring/devtools/FlyingCamera.h"
#include "authoring/devtools/Horse.h"
#include "authoring/devtools/NewBehaviourScript.h"
#include "authoring/devtools/ProductionDebugConsoleUI.h"
#include "authoring/devtools/ScreenshotRecorder.h"
#include "shell/generators/Generator.h"
#include "shell/screens/UIManager.h"

namespace posegame {

void registerDevToolsTypes(engine::TypeRegistry& types) {
    using Format = ScreenshotRecorder::Format;
    // These strings name the values of the recorder's `format` field; a new format needs an entry
    // here as well as cases in its extension and encode methods.
    types.addEnum<Format>(
        "ScreenshotRecorder.Format",
        {{Format::RAW, "RAW"}, {Format::JPG, "JPG"}, {Format::PNG, "PNG"}, {Format::PPM, "PPM"}});
    // The second template argument names the base class, here UIManager.
    types.add<ProductionDebugConsoleUI, UIManager>("ProductionDebugConsoleUI");
    types.add<DebugConsole>("DebugConsole");
    types.add<ScreenshotRecorder, Generator>("ScreenshotRecorder");
    types.add<FlyingCamera>("FlyingCamera");
    types.add<Horse>("Horse");
    types.add<NewBehaviourScript>("NewBehaviourScript");
    types.add<DebugBreak>("DebugBreak");
}

}  // namespace posegame
