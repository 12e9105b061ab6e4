/*
 * Registers the stage actors' QML element types in the module that scene::QmlTypes names. A static
 * flag guards it, because QML type registration holds for the whole process and not for one engine
 * or stage.
 */
#include "story/actors/ActorQmlTypes.h"

#include "platform/scene/QmlTypes.h"
#include "platform/skeleton/quick/SkeletonItem.h"
#include "story/actors/CharacterData.h"
#include "story/actors/GenericBackgroundController.h"
#include "story/actors/GenericController.h"
#include "story/actors/RenderCanvas.h"
#include "story/actors/SpineController.h"
#include "story/actors/SpineSkeleton.h"

namespace story {

void ActorQmlTypes::Register() {
    static bool registered = false;
    if (registered) {
        return;
    }
    // Set before the registrations, so a later call returns at the check above whichever stage or
    // engine it comes from.
    registered = true;
    skeleton::SkeletonItem::RegisterQmlTypes();
    scene::QmlTypes::RegisterComponent<SpineSkeleton>("SpineSkeleton");
    scene::QmlTypes::RegisterComponent<SpineController>("SpineController");
    scene::QmlTypes::RegisterComponent<GenericController>("GenericController");
    scene::QmlTypes::RegisterComponent<GenericBackgroundController>("GenericBackgroundController");
    qmlRegisterType<RenderCanvas>(scene::QmlTypes::Module, 1, 0, "RenderCanvas");
    qmlRegisterType<CharacterData>(scene::QmlTypes::Module, 1, 0, "CharacterData");
}

} // namespace story
