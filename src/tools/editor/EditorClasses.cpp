/*
 * Registers the editor's classes in two calls: the marker and window-opener classes without a
 * stated kind, and the windows and panels as views.
 */
#include "tools/editor/EditorClasses.h"

#include "tools/editor/MarkerBall.h"
#include "tools/editor/WindowOpener.h"
#include "tools/editor/windows/EntryForms.h"
#include "tools/editor/windows/ModelAssetConfigInfoEditorWindow.h"
#include "tools/editor/windows/ModelInfoEditorModelInspector.h"
#include "tools/editor/windows/ModelInfoEditorModelListPanel.h"
#include "tools/editor/windows/ModelInfoEditorToolBar.h"
#include "tools/editor/windows/ModelInfoEditorTopBar.h"
#include "tools/editor/windows/ModelResumeInfoListPanel.h"
#include "tools/editor/windows/ModelToolDataMgrWindow.h"
#include "tools/editor/windows/ModelToolEditorCapture.h"

namespace soma {

void RegisterEditorClasses() {
    RegisterClasses<MarkerBall, WindowOpener>();
    // The kind applies to the whole list, so a class that needs another kind has to go into a call
    // of its own. The list names types, so each class also needs its header included above.
    RegisterClasses<ModelInfoEditorTopBar, ModelInfoEditorToolBar, ModelInfoEditorSelectLoadFilePanel,
                    ModelInfoEditorModelListPanel, ModelInfoEditorModelInspector, ModelResumeInfoListPanel,
                    ModelReleationInfoListPanel, ModelToolDataMgrWindow, ModelToolInfoAddWindow,
                    ModelToolInfoEditorWindow, ModelAssetConfigInfoEditorWindow, ModelToolEditorCapture>(
        ClassKind::View);
}

} // namespace soma
