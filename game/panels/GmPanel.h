#pragma once
// The developer (GM) panel of the publisher overlay, opened by ZORAManager::ShowGmPanel where
// its developer setting allows it: sets the stored level number, the coin balance and the
// love-story level, and deletes every preference after a confirming second tap. Fields take
// decimal integers in range only; anything else is refused with a tip naming the field. While
// open it stops game time and pauses touch input. Main thread only.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

#include <optional>
#include <string>
#include <string_view>

namespace engine {
class Button;
class InputField;
template <class T>
class TypeBuilder;
}  // namespace engine

namespace posegame {

class GmPanel : public engine::Behaviour {
public:
    static constexpr std::string_view kStoryLevelKey = "LoveStoryLastLevelIndex";
    static constexpr std::string_view kCurrencyKey = "CurrencyCount";
    /// Largest number a field takes.
    static constexpr int kMaxValue = 1000000;

    engine::Ref<engine::Button> closeBtn;
    engine::Ref<engine::Button> levelBtn;
    engine::Ref<engine::Button> gemBtn;
    engine::Ref<engine::Button> storyLevelBtn;
    engine::Ref<engine::Button> clearDataBtn;
    engine::Ref<engine::InputField> levelInputField;
    engine::Ref<engine::InputField> gemInputField;
    engine::Ref<engine::InputField> storyLevelInputField;

    /// Finds the buttons and fields by child name and wires the buttons.
    void start() override;
    void onEnable() override;
    void onDisable() override;

    void OnOpen();
    void OnClose();
    void OnLevel();
    void OnGem();
    void OnStoryLevel();
    /// The first tap asks for confirmation; a second tap while the panel stays open deletes
    /// every preference.
    void OnClearData();

    /// `text` as a decimal integer from `min` to kMaxValue; nothing otherwise (an empty text
    /// included).
    static std::optional<int> parseField(const std::string& text, int min);

    static void describe(engine::TypeBuilder<GmPanel>& type);

private:
    /// Stores the field's number under `key`; false (with a tip) when it is not a number in
    /// range, or when the field is empty.
    bool store(const engine::Ref<engine::InputField>& field, std::string_view key, int min,
               const char* label);
    void tip(const std::string& text);
    bool clearArmed_ = false;
};

}  // namespace posegame
