/*
 * Creates, replaces and removes the controller's screens, and runs routines behind transitions.
 * GameManager holds both the templates and the reference to the current screen; transitions,
 * modals, the network screen and the console are created without touching that reference. Modals
 * and the network screen are therefore found again by searching the scene roots. A missing
 * template does not stop a reload, because its routine then starts directly on the controller.
 */
#include "game/ScreenNavigator.h"

#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "shell/flags/DeveloperSettings.h"
#include "shell/screens/UIModalTextDialog.h"
#include "shell/screens/UITransition.h"
#include "shell/utils/TransformUtils.h"

#include <typeinfo>
#include <utility>
#include <vector>

namespace posegame {

void ScreenNavigator::hideCurrent() {
    if (UIManager* screen = game_.ui.get()) {
        screen->hideAndDestroy();
    }
    // The reference is cleared while the old screen may still be fading, so a successor can become
    // current before the old one is gone.
    game_.ui.reset();
}

void ScreenNavigator::destroyCurrent() {
    if (UIManager* screen = game_.ui.get()) {
        game_.world().destroy(screen->sceneObject());
    }
    game_.ui.reset();
}

void ScreenNavigator::reportMissing(std::string_view templateName, std::string_view withoutIt) {
    engine::Log::error("GameManager has no " + std::string(templateName) + ": " +
                       std::string(withoutIt));
}

// The routine comes by reference so that it is moved exactly once: here when the template is
// missing, otherwise by the caller, who receives a screen and still owns the routine.
UITransition* ScreenNavigator::newTransition(engine::Routine& routine, std::string_view withoutIt) {
    UITransition* prefab = lookUp(transitionScreen, withoutIt);
    if (!prefab) {
        game_.startRoutine(std::move(routine));
        return nullptr;
    }
    return &create(*prefab);
}

void ScreenNavigator::transition(engine::Routine routine) {
    if (UITransition* screen = newTransition(routine, "reloading without a transition")) {
        screen->transition(std::move(routine));
    }
}

void ScreenNavigator::transition(engine::Routine routine, engine::Color color) {
    if (UITransition* screen = newTransition(routine, "reloading without a transition")) {
        screen->color = color;
        screen->transition(std::move(routine));
    }
}

void ScreenNavigator::openingTransition(engine::Routine routine) {
    if (UITransition* screen = newTransition(routine, "loading the level without a transition")) {
        // A zero lead-in makes the colour cover the view from the start, so the level's loading is
        // not seen.
        screen->transitionInDuration = 0;
        screen->color = game_.gameOpenTransitionColor;
        screen->transition(std::move(routine));
    }
}

UIManager* ScreenNavigator::showInternetRequired() {
    UIManager* prefab = lookUp(internetRequiredScreen, "no screen is shown");
    if (!prefab) {
        return nullptr;
    }
    // A screen of the template's own class standing among the roots (three levels deep).
    for (const auto& root : game_.world().roots()) {
        std::vector<UIManager*> screens;
        TransformUtils::findAll<UIManager>(&root->transform(), screens, 2, false);
        for (UIManager* screen : screens) {
            // The exact class is compared, so a screen derived from the template's class does not
            // count. One already marked for destruction is passed over, since returning it would
            // leave the caller with a vanishing screen.
            if (typeid(*screen) == typeid(*prefab) && !screen->sceneObject().isPendingDestroy()) {
                return screen;
            }
        }
    }
    return &create(*prefab);
}

UIModalTextDialog* ScreenNavigator::showModal(const std::string& title, const std::string& message,
                                              bool success) {
    // The old dialog goes before the template is looked up, so it is hidden even when no new one
    // can be made.
    hideModal();
    UIModalTextDialog* prefab = lookUp(modalScreen, "the message is not shown: " + message);
    if (!prefab) {
        return nullptr;
    }
    UIModalTextDialog& dialog = create(*prefab);
    dialog.setMessage(title, message, success);
    return &dialog;
}

UIModalTextDialog* ScreenNavigator::findActiveModal() const {
    for (const auto& root : game_.world().roots()) {
        std::vector<UIModalTextDialog*> dialogs;
        TransformUtils::findAll<UIModalTextDialog>(&root->transform(), dialogs, 1, false);
        for (UIModalTextDialog* dialog : dialogs) {
            // A dialog keeps standing in the scene while it fades out; skipping it lets the search
            // reach a newer one behind it.
            if (!dialog->isHiding()) {
                return dialog;
            }
        }
    }
    return nullptr;
}

void ScreenNavigator::hideModal() {
    if (UIModalTextDialog* dialog = findActiveModal()) {
        dialog->hideAndDestroy();
    }
}

void ScreenNavigator::hideModal(const std::string& id) {
    UIModalTextDialog* dialog = findActiveModal();
    // Only the first active dialog is compared; when its id differs, nothing is hidden and no
    // further dialog is tried.
    if (dialog && dialog->modalId == id) {
        dialog->hideAndDestroy();
    }
}

void ScreenNavigator::showDebugConsole() {
    UIManager* console = game_.productionDebugConsole.get();
    if (!console) {
        return;
    }
    if (!game_.world().service<DeveloperSettings>().productionDebugConsole) {
        engine::Log::info(
            "The production debug console stays closed: developer tools are off "
            "(posegame play --developer)");
        return;
    }
    create(*console);
}

}  // namespace posegame
