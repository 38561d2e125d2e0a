/*
 * Passes each call to the World's WesternSdk service, looked up anew through sdk every time, so no
 * pointer to it is kept here. When the service is missing, subscriptions and start reports do
 * nothing, queries give a fallback, and calls that take a continuation run it at once. Callers
 * therefore need no test for the SDK, and their continuation does not get lost with it.
 */
#include "publisher/western/CorvantideVantor.h"

#include "engine/core/World.h"

namespace posegame {

namespace {

void run(const CorvantideVantor::Action& action) {
    // Calling an empty std::function throws std::bad_function_call, so a caller that passes no
    // action is simply skipped.
    if (action) {
        action();
    }
}

}  // namespace

engine::WesternSdk* CorvantideVantor::sdk(const engine::World& world) {
    return world.findService<engine::WesternSdk>();
}

void CorvantideVantor::Init(engine::World& world) {
    if (engine::WesternSdk* body = sdk(world)) {
        body->initialise();
    }
}

bool CorvantideVantor::IsReady(const engine::World& world) {
    const engine::WesternSdk* body = sdk(world);
    // The null test comes first and short-circuits, so a missing service reads as not ready and
    // CorvantideHelper's reports wait or drop out.
    return body && body->isReady();
}

void CorvantideVantor::OnLoadedEvent(engine::World& world,
                                     engine::WesternSdk::LoadedHandler handler) {
    if (engine::WesternSdk* body = sdk(world)) {
        body->addLoadedHandler(std::move(handler));
    }
}

void CorvantideVantor::OnReadyEvent(engine::World& world,
                                    engine::WesternSdk::ReadyHandler handler) {
    if (engine::WesternSdk* body = sdk(world)) {
        body->addReadyHandler(std::move(handler));
    }
}

void CorvantideVantor::NotifyLevelStarted(engine::World& world, int64_t level,
                                          std::optional<std::string> levelName) {
    if (engine::WesternSdk* body = sdk(world)) {
        body->notifyLevelStarted(level, std::move(levelName));
    }
}

void CorvantideVantor::NotifyLevelCompleted(engine::World& world, int64_t level, Action action,
                                            std::optional<std::string> levelName) {
    if (engine::WesternSdk* body = sdk(world)) {
        // The action now belongs to the SDK, which runs it after handling the report; only the
        // branch without the SDK runs it here.
        body->notifyLevelCompleted(level, std::move(action), std::move(levelName));
    } else {
        run(action);
    }
}

void CorvantideVantor::NotifyLevelFailed(engine::World& world, int64_t level, Action action,
                                         std::optional<std::string> levelName) {
    if (engine::WesternSdk* body = sdk(world)) {
        body->notifyLevelFailed(level, std::move(action), std::move(levelName));
    } else {
        run(action);
    }
}

int CorvantideVantor::GetConfigValue(const engine::World& world, std::string_view key,
                                     int defaultVal) {
    const engine::WesternSdk* body = sdk(world);
    // With a default of 3 and no SDK object the result is 3; otherwise the SDK gets the 3 as its
    // own fallback.
    return body ? body->configValue(key, defaultVal) : defaultVal;
}

bool CorvantideVantor::IsAttAuthorizationRequired(const engine::World& world) {
    const engine::WesternSdk* body = sdk(world);
    return body && body->isTrackingAuthorizationRequired();
}

void CorvantideVantor::RequestAttAuthorization(
    engine::World& world, std::function<void(engine::TrackingAuthorization)> callback) {
    if (engine::WesternSdk* body = sdk(world)) {
        body->requestTrackingAuthorization(std::move(callback));
    } else if (callback) {
        // This runs before the function returns, so a caller must be prepared to get the status
        // during its own call.
        callback(engine::TrackingAuthorization::NotDetermined);
    }
}

void CorvantideVantor::OpenPrivacy(engine::World& world, Action action) {
    if (engine::WesternSdk* body = sdk(world)) {
        body->openPrivacy(std::move(action));
    } else {
        run(action);
    }
}

}  // namespace posegame
