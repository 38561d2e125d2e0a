/*
 * Reports loaded, then ready, before initialise returns, so add handlers beforehand.
 */
#include "engine/western/DesktopWesternSdkBackend.h"

#include "engine/western/WesternSdk.h"

namespace engine {

void DesktopWesternSdkBackend::initialise(WesternSdk& sdk) {
    sdk.reportLoaded(true, "");
    sdk.reportReady();
}

}  // namespace engine
