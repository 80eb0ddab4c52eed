#pragma once

#include <string>

#include "engine/assets/BundleManager.h"
#include "engine/scene/SceneObject.h"
#include "resources/tables/ModelExtensionInfo.h"
#include "resources/tables/ModelRealtaionInfo.h"

namespace soma {

/// Shows the packed sample eye below its object with the engine's means alone. Dragging a part turns the model, and
/// the part under the pointer is outlined.
class SampleStand : public Component {
public:
    /// The entry of the part that was clicked.
    Action<const ModelExtensionInfo&> OnPicked;
    Color outlineColor = colors::Green;

private:
    void FirstFrame() override { Start(Show()); }

    Routine Show();
    Task<Result<>> Load(std::string folder);
    void Listen(SceneObject& part);
    void Turn(Vec2 pixels);
    void Pick(const std::string& part);

    BundleManager mBundles;
    ModelRealtaionInfoList mRelations;
    ModelExtensionInfoList mEntries;
};

} // namespace soma
