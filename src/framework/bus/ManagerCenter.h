#pragma once

#include "framework/bus/ManageBase.h"

namespace soma {

enum class AreaCode { UI, CAMERA, NODE, SCENE, SCENEOBJECT, STATE };

/// The message bus: `ManagerCenter::Dispatch(AreaCode::UI, "UI_SHOW", "WaitPage")`. A dispatch has run to its end when
/// the call returns, and a module's exception goes to the sender.
class ManagerCenter {
public:
    /// The first message to an area creates its manager, except while the application ends.
    static void Dispatch(AreaCode area, std::string_view eventCode, const Any& message = {});
    /// A number that is no area is ignored.
    static void Dispatch(int area, std::string_view eventCode, const Any& message = {});
    /// Throws when `area` is no number.
    static void Dispatch(std::string_view area, std::string_view eventCode, const Any& message = {});

    /// The bus knows the areas and not their classes: each folder names its manager as it registers its classes.
    template <class Manager>
    static void RegistArea(AreaCode area) {
        RegistArea(
            area, []() -> ManageBase* { return World::IsShuttingDown() ? Manager::Existing() : &Manager::Instance(); });
    }

private:
    static void RegistArea(AreaCode area, ManageBase* (*manager)());
};

} // namespace soma
