#pragma once

#include "ui/bars/ButtonAction.h"

namespace soma {

/// What a scene leaves for the common bars and windows before it shows them. Any list may be set to null.
struct UIGlobeVariable {
    static inline std::string VideoPath, TopBarModuleName, HelpImagePath, HelpVideoPath;
    static inline SharedList<ButtonAction> RightButtonActions = std::make_shared<std::vector<ButtonAction>>();
    static inline SharedList<ButtonActionBase> TopBarActions = std::make_shared<std::vector<ButtonActionBase>>();
    static inline SharedList<ButtonActionBase> SystemButtonActions = std::make_shared<std::vector<ButtonActionBase>>();

    static void Clear() {
        VideoPath = TopBarModuleName = HelpImagePath = HelpVideoPath = "";
        if (RightButtonActions)
            RightButtonActions->clear();
        for (const auto& list : {TopBarActions, SystemButtonActions})
            if (list)
                list->clear();
    }
};

} // namespace soma
