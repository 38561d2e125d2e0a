/*
 * Enters the UI enums and component types in the type registry under fixed text names. The lists
 * are written by hand, so a new component or enumerator is known to the registry only once it is
 * added here.
 */
#include "engine/ui/UiTypes.h"

#include "engine/reflect/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace engine {

namespace {

// Every enumerator is paired with its text explicitly. The compiler does not check the lists for
// completeness, so extend them together with the enums.
void registerUiEnums(TypeRegistry& types) {
    types.addEnum<CanvasRenderMode>("CanvasRenderMode",
                                    {{CanvasRenderMode::ScreenSpaceOverlay, "ScreenSpaceOverlay"},
                                     {CanvasRenderMode::WorldSpace, "WorldSpace"}});
    types.addEnum<CanvasScaleMode>("CanvasScaleMode",
                                   {{CanvasScaleMode::ConstantPixelSize, "ConstantPixelSize"},
                                    {CanvasScaleMode::ScaleWithScreenSize, "ScaleWithScreenSize"}});
    // Names follow the enumerators, not their positions, but the order in TextAnchor itself still
    // matters to anchorFraction: MiddleRight is index 5, so x is 5 % 3 * 0.5 = 1 and y is 1 - 5 /
    // 3 * 0.5 = 0.5, with whole-number division.
    types.addEnum<TextAnchor>("TextAnchor", {{TextAnchor::UpperLeft, "UpperLeft"},
                                             {TextAnchor::UpperCenter, "UpperCenter"},
                                             {TextAnchor::UpperRight, "UpperRight"},
                                             {TextAnchor::MiddleLeft, "MiddleLeft"},
                                             {TextAnchor::MiddleCenter, "MiddleCenter"},
                                             {TextAnchor::MiddleRight, "MiddleRight"},
                                             {TextAnchor::LowerLeft, "LowerLeft"},
                                             {TextAnchor::LowerCenter, "LowerCenter"},
                                             {TextAnchor::LowerRight, "LowerRight"}});
    // The registered name differs from the C++ one: the nested Image::Type is entered as
    // ImageType, and FillMethod below goes in without its Image prefix.
    types.addEnum<Image::Type>("ImageType", {{Image::Type::Simple, "Simple"},
                                             {Image::Type::Sliced, "Sliced"},
                                             {Image::Type::Tiled, "Tiled"},
                                             {Image::Type::Filled, "Filled"}});
    types.addEnum<Image::FillMethod>("FillMethod", {{Image::FillMethod::Horizontal, "Horizontal"},
                                                    {Image::FillMethod::Vertical, "Vertical"},
                                                    {Image::FillMethod::Radial90, "Radial90"},
                                                    {Image::FillMethod::Radial180, "Radial180"},
                                                    {Image::FillMethod::Radial360, "Radial360"}});
}

}  // namespace

void registerUiTypes(TypeRegistry& types) {
    // The enums go in first, so they are already present when the component types are added.
    registerUiEnums(types);
    types.add<Canvas>("Canvas");
    types.add<RectTransform>("RectTransform");
    types.add<Graphic>("Graphic");
    // The second type argument names the base class. Each base used this way, Graphic here and
    // LayoutGroup below, is added before the types that name it; keep that order when adding more.
    types.add<Image, Graphic>("Image");
    types.add<Text, Graphic>("Text");
    types.add<Button>("Button");
    types.add<InputField>("InputField");
    types.add<LayoutGroup>("LayoutGroup");
    types.add<HorizontalLayoutGroup, LayoutGroup>("HorizontalLayoutGroup");
    types.add<VerticalLayoutGroup, LayoutGroup>("VerticalLayoutGroup");
    types.add<ScrollRect>("ScrollRect");
}

}  // namespace engine
