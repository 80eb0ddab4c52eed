/*
 * Registers the classes of the developer scenes, grouped by kind: scenes and views name their
 * kind, and the others take the default. A new class needs its header included above and a place
 * in a call of the right kind.
 */
#include "shell/dev/DevClasses.h"

#include "shell/dev/CameraPanel.h"
#include "shell/dev/DevCanvas.h"
#include "shell/dev/DevScene.h"
#include "shell/dev/EngineScene.h"
#include "shell/dev/FlowTour.h"
#include "shell/dev/GadgetScene.h"
#include "shell/dev/LoadExample.h"
#include "shell/dev/NewBehaviourScript.h"
#include "shell/dev/OverlaysScene.h"
#include "shell/dev/TestLoad.h"
#include "shell/dev/TreeMenuTest.h"
#include "shell/dev/UprightCamera.h"
#include "shell/dev/media/MediaScene.h"
#include "shell/dev/media/SketchPad.h"
#include "shell/dev/ui/MVVMTestRoot.h"
#include "shell/dev/ui/MVVMTestWindow.h"
#include "shell/dev/ui/Test3DU.h"
#include "shell/dev/ui/WindowsScene.h"

namespace soma {

void RegisterDevClasses() {
    RegisterClasses<MediaScene>(ClassKind::Scene);
    RegisterClasses<SketchPad>();
    RegisterClasses<CameraPanel, DevCanvas, UprightCamera>();
    // `TweenReceiver` has no header of its own and comes with `FlowTour`.
    RegisterClasses<FlowTour, TreeMenuTest, TweenReceiver>();
    RegisterClasses<MVVMTestRoot, Test3DU, TestLoad, ThumbListTest>();
    RegisterClasses<MVVMTestWindow, TestWorldUI, TestWorldUI2, TestWorldUIBack, WorldNoteWindow>(ClassKind::View);
    RegisterClasses<WindowsScene>(ClassKind::Scene);
    RegisterClasses<DevScene>(ClassKind::Scene);
    // `EngineScene` is a plain component in spite of its name, so it is not registered as a scene.
    RegisterClasses<EngineScene, OverlaysScene, SampleStand>();
    RegisterClasses<LoadExample, ResMgrProvider>();
    RegisterClasses<GadgetScene>(ClassKind::Scene);
    RegisterClasses<NewBehaviourScript>();
}

} // namespace soma
