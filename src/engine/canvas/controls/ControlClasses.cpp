/*
 * Passes the event, control and text field classes to RegisterClasses in three batches.
 * ToggleGroup, ScrollBar, ScrollView, ListCell and TextMarks have no include of their own here;
 * they come in through the headers of the classes they belong with.
 */
#include "engine/canvas/controls/ControlClasses.h"

#include "engine/canvas/controls/Button.h"
#include "engine/canvas/controls/Dropdown.h"
#include "engine/canvas/controls/InputField.h"
#include "engine/canvas/controls/RecyclingList.h"
#include "engine/canvas/controls/Slider.h"
#include "engine/canvas/controls/Toggle.h"
#include "engine/canvas/events/MouseEvents.h"
#include "engine/canvas/events/PhysicsRaycaster.h"
#include "engine/canvas/events/PointerEvents.h"

namespace soma {

void RegisterControlClasses() {
    RegisterClasses<PointerEvents, MouseEvents, PhysicsRaycaster>();
    RegisterClasses<Button, Toggle, ToggleGroup, Slider, ScrollBar, ScrollView, RecyclingList, ListCell>();
    RegisterClasses<InputField, TextMarks, Dropdown>();
}

} // namespace soma
