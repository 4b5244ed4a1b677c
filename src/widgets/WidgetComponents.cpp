/*
 * Fills the component registry with the widget types, so that they can be created from a name
 * alone.
 */
#include "widgets/WidgetComponents.h"

#include "platform/templates/ComponentRegistry.h"
#include "widgets/AspectRatioScaler.h"
#include "widgets/CanvasOrderOverrider.h"
#include "widgets/SpriteText.h"
#include "widgets/UIBlock.h"
#include "widgets/UIEffectLayerSortOverride.h"
#include "widgets/UIImageMirror.h"
#include "widgets/UIToggleActivator.h"

void RegisterWidgetComponents() {
    // The string is the lookup key and is not checked against the class or its TypeName(), so a
    // rename has to change each of them.
    ComponentRegistry::Register<AspectRatioScaler>("AspectRatioScaler");
    ComponentRegistry::Register<CanvasOrderOverrider>("CanvasOrderOverrider");
    ComponentRegistry::Register<UIEffectLayerSortOverride>("UIEffectLayerSortOverride");
    ComponentRegistry::Register<UIBlock>("UIBlock");
    ComponentRegistry::Register<UIToggleActivator>("UIToggleActivator");
    ComponentRegistry::Register<SpriteText>("SpriteText");
    ComponentRegistry::Register<UIImageMirror>("UIImageMirror");
}
