/*
 * Runs the meta screen from collecting the item tiles to starting the story. A tap on play first
 * checks every tile, then asks the publisher adapter for the rewarded placement, and only the
 * reward callback starts the story through the trigger. The tiles' models are shared state: a tile
 * buys its item and calls back here, where the balance and the marks are read anew. Callbacks hold
 * a reference and test it, since the screen may be gone when a reward arrives.
 */
#include "meta/story/MetaCanvas.h"

#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "gameplay/hints/ExclamationMarkSprite.h"
#include "meta/items/ItemModel.h"
#include "meta/packs/LoveStoryLevelPackManager.h"
#include "meta/story/ItemUI.h"
#include "meta/story/TriggerEventOnRv.h"
#include "publisher/adapter/ZORAManager.h"
#include "shell/coins/CurrencyAnimation.h"
#include "shell/coins/CurrencyManager.h"
#include "shell/coins/CurrencyPanel.h"
#include "shell/level/Level.h"
#include "shell/screens/GameFlow.h"
#include "shell/utils/TransformUtils.h"
#include "shell/utils/UIUtils.h"

namespace posegame {

namespace {

constexpr int kTileSearchDepth = 10;
constexpr int kMarkSearchDepth = 5;

ZORAManager* adapter() {
    return ZORAManager::instance.get();
}

}  // namespace

void MetaCanvas::awake() {
    collectTiles();
}

// Both awake and CheckUnlockItem call this, so the check has its tiles whichever runs first. The
// flag is set before the search, which makes the first result final even when it is empty.
void MetaCanvas::collectTiles() {
    if (tilesCollected_) {
        return;
    }
    tilesCollected_ = true;
    std::vector<ItemUI*> found;
    TransformUtils::findAll<ItemUI>(&transform(), found, kTileSearchDepth, true);
    itemuis.assign(found.begin(), found.end());
    if (itemuis.empty()) {
        engine::Log::error("MetaCanvas '" + sceneObject().name() +
                           "': no item tiles; the story starts without items");
    }
}

// This only ever hides; a button whose placement is ready keeps the state it had.
void MetaCanvas::onEnable() {
    if (!ZORAManager::isAdReady(kPlayPlacement)) {
        TransformUtils::setShown(playButton, false);
    }
    if (!ZORAManager::isAdReady(kGemPlacement)) {
        TransformUtils::setShown(gemButton, false);
    }
}

void MetaCanvas::start() {
    level = TransformUtils::findParent<Level>(&transform(), false);
    currencyCount = CurrencyManager::balance();
    refreshMarks();
    if (engine::Button* play = playButton.get()) {
        engine::Ref<MetaCanvas> self(this);
        play->onClick().addListener([self] {
            if (MetaCanvas* canvas = self.get()) {
                canvas->OnClickPlayer();
            }
        });
    }
}

// Searches afresh and passes over inactive tiles, unlike the list kept in itemuis. The mark itself
// is searched with inactive objects included, otherwise a mark once hidden could not be found and
// shown again. With a price of 30, a balance of 30 shows the mark and 29 hides it.
void MetaCanvas::refreshMarks() {
    int coins = CurrencyManager::balance();
    std::vector<ItemUI*> tiles;
    TransformUtils::findAll<ItemUI>(&transform(), tiles, kTileSearchDepth, false);
    for (ItemUI* tile : tiles) {
        const ItemModel* item = tile->itemModel.get();
        auto* mark =
            TransformUtils::find<ExclamationMarkSprite>(&tile->transform(), kMarkSearchDepth, true);
        if (item && mark) {
            mark->sceneObject().setActive(!item->DidPurchaseItem && coins >= item->ItemPrice());
        }
    }
}

// Stops at the first tile that fails, so the message is shown once per check. A tile without a
// model counts as missing unless it is skipped, and an empty list passes. With an owned, a skipped
// and an unowned tile the result is false.
bool MetaCanvas::CheckUnlockItem() {
    collectTiles();
    for (const engine::Ref<ItemUI>& tile : itemuis) {
        if (!tile || tile->isSkip) {
            continue;
        }
        const ItemModel* item = tile->itemModel.get();
        if (!item || !item->DidPurchaseItem) {
            ShowMessage();
            return false;
        }
    }
    return true;
}

void MetaCanvas::ShowMessage() {
    engine::Text* message = noUnlockText.get();
    if (!message) {
        return;
    }
    // The text has to be active for the fade to be seen. It is not deactivated afterwards; it ends
    // at alpha 0.
    message->sceneObject().setActive(true);
    auto& tweens = world().service<engine::TweenManager>();
    tweens.sequence()
        .append(engine::tweens::fade(tweens, *message, 1, kMessageFadeIn))
        .append(engine::tweens::fade(tweens, *message, 0, kMessageFadeOut))
        .setTarget(engine::Ref<engine::Object>(message));
}

void MetaCanvas::OnClickPlayer() {
    // The started flag is tested first, so a tap after the start neither checks the tiles nor
    // shows the message.
    if (storyStarted || !CheckUnlockItem()) {
        return;
    }
    ZORAManager* publisher = adapter();
    if (!publisher) {
        engine::Log::error("MetaCanvas: no publisher adapter; the story does not start");
        return;
    }
    engine::Ref<MetaCanvas> self(this);
    publisher->OnShowAd(kPlayPlacement, [self] {
        if (MetaCanvas* canvas = self.get()) {
            canvas->startStory();
        }
    });
}

// Tests the flag again because two taps can both request the placement before the first reward
// arrives. The second reward then returns before it is reported or triggers the story again.
void MetaCanvas::startStory() {
    if (storyStarted) {
        return;
    }
    ZORAManager::reportAdReward(kPlayPlacement);
    storyStarted = true;
    TransformUtils::setShown(exitButtonPanel, false);
    TransformUtils::setShown(gemButton, true);
    if (TriggerEventOnRv* trigger = trv.get()) {
        trigger->showRv();
    } else {
        engine::Log::error("MetaCanvas '" + sceneObject().name() +
                           "': no trv is set; the story does not start");
    }
}

void MetaCanvas::handleGemButtonClick() {
    ZORAManager* publisher = adapter();
    if (!publisher) {
        return;
    }
    engine::Ref<MetaCanvas> self(this);
    publisher->OnShowAd(kGemPlacement, [self] {
        MetaCanvas* canvas = self.get();
        if (!canvas) {
            return;
        }
        // The reward is reported and the button disabled before the coins are added, and the coins
        // are added before the pack loads its latest level. Without a currency manager the level
        // is still loaded.
        ZORAManager::reportAdReward(kGemPlacement);
        UIUtils::disableButton(canvas->gemButton.get());
        if (CurrencyManager* coins = CurrencyManager::Instance.get()) {
            coins->addCurrency(kGemCoins);
        }
        if (LoveStoryLevelPackManager* story = LoveStoryLevelPackManager::Instance.get()) {
            story->loadLatestLevel();
        }
    });
}

void MetaCanvas::handleExitClick() {
    if (GameFlow* flow = GameFlow::of(world())) {
        flow->transitionToNextLevel(true, flow->getRequireAdWhenNavigatingToNextLevel(), nullptr);
    }
}

// Expects a positive amount, which is negated here: 30 is passed on as -30.
void MetaCanvas::decreaseCurrency(int amount) {
    if (CurrencyManager* coins = CurrencyManager::Instance.get()) {
        coins->addCurrency(-amount);
    }
}

// The component is created at the first flight and reused. The motion fields are copied on each
// call, so a value changed between two purchases applies to the next flight.
CurrencyAnimation& MetaCanvas::coinFlight() {
    if (!coinFlight_) {
        coinFlight_ = &sceneObject().addComponent<CurrencyAnimation>();
    }
    CurrencyAnimation& flight = *coinFlight_;
    flight.currencyEffectImage = currencyEffectImage;
    flight.ease = ease;
    flight.easeScaleMin = easeScaleMin;
    flight.easeScaleMax = easeScaleMax;
    flight.duration = duration;
    flight.fadeout = fadeout;
    flight.scaleout = scaleout;
    return flight;
}

void MetaCanvas::animateCurrency(const engine::Transform& target) {
    currencyCount = CurrencyManager::balance();
    // Without a panel or a coin image only the flight is skipped; the balance and the marks are
    // updated all the same.
    if (CurrencyPanel* panel = currencyPanel.get(); panel && currencyEffectImage) {
        coinFlight().animateCurrency(panel->transform(), target, kFlyingCoins);
    }
    refreshMarks();
}

// The tile list and the level are not registered, as collectTiles and start fill them at run time.
void MetaCanvas::describe(engine::TypeBuilder<MetaCanvas>& type) {
    using M = MetaCanvas;
    type.field("currencyCount", &M::currencyCount)
        .field("currencyEffectImage", &M::currencyEffectImage)
        .field("currencyPanel", &M::currencyPanel)
        .field("ease", &M::ease)
        .field("easeScaleMin", &M::easeScaleMin)
        .field("easeScaleMax", &M::easeScaleMax)
        .field("duration", &M::duration)
        .field("fadeout", &M::fadeout)
        .field("scaleout", &M::scaleout)
        .field("playButton", &M::playButton)
        .field("gemButton", &M::gemButton)
        .field("storyStarted", &M::storyStarted)
        .field("levelFinished", &M::levelFinished)
        .field("exitButtonPanel", &M::exitButtonPanel)
        .field("noUnlockText", &M::noUnlockText)
        .field("trv", &M::trv);
    type.method("OnClickPlayer", &M::OnClickPlayer)
        .method("handleGemButtonClick", &M::handleGemButtonClick)
        .method("handleExitClick", &M::handleExitClick)
        .method("decreaseCurrency", &M::decreaseCurrency)
        .method("ShowMessage", &M::ShowMessage);
}

}  // namespace posegame
