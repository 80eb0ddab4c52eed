/*
 * Turns info output on, then gives three buttons, found by name, a handler that logs one line at
 * its own level.
 */
#include "shell/dev/OverlaysScene.h"

#include "engine/canvas/controls/Button.h"
#include "engine/core/Log.h"
#include "framework/util/Util.h"

namespace soma {

void OverlaysScene::Created() {
    Log::ShowInfo(true);
    // Returns a reference so that Add reaches the button's own event.
    const auto clickOf = [this](std::string_view name) -> Action<>& {
        return Util::GetChildComponent<Button>(Owner(), name)->OnClick;
    };
    clickOf("LogInfo").Add([] { Log::Info("这是一条信息"); });
    clickOf("LogWarning").Add([] { Log::Warning("这是一条警告"); });
    clickOf("LogError").Add([] { Log::Error("这是一条错误"); });
}

} // namespace soma
