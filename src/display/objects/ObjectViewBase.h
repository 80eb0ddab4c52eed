#pragma once

#include "engine/scene/Component.h"
#include "framework/bus/ManagerCenter.h"

namespace soma {

/// A scene object's view that only sends messages, where an `ObjectControlBase` also takes them.
class ObjectViewBase : public Component {
public:
    virtual void Dispatch(std::string_view eventCode, const Any& message = {}) {
        ManagerCenter::Dispatch(AreaCode::SCENEOBJECT, eventCode, message);
    }

protected:
    ObjectViewBase() = default;
};

} // namespace soma
