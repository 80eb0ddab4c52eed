#pragma once

#include "framework/singletons/MonoSingleton.h"
#include "ui/input/ITouchEvent.h"

namespace soma {

/// Holds a touch service.
class InputManager : public MonoSingleton<InputManager> {
public:
    static inline Handle<ITouchEvent> Touch;

    void OnInit(ITouchEvent* touch) { Touch = touch; }
};

} // namespace soma
