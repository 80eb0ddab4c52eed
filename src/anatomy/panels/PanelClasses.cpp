/*
 * Registers the classes of these panels in two groups, plain components first and then the windows
 * and controls that go in under ClassKind::View. ThumbListController is in neither list: its
 * constructor needs the list and the cell template that it works with.
 */
#include "anatomy/panels/PanelClasses.h"

#include "anatomy/panels/AnatomyInfoPanel.h"
#include "anatomy/panels/AnatomyModelButton.h"
#include "anatomy/panels/AnatomyToolBar.h"
#include "anatomy/panels/AnatomyTopBar.h"
#include "anatomy/panels/ShortCanvas.h"
#include "anatomy/panels/playback/AnimationHeartPlayPanel.h"
#include "anatomy/panels/playback/AnimationPlayPanel.h"
#include "anatomy/panels/playback/ThumbListController.h"
#include "anatomy/panels/playback/ThumbListPanel.h"

namespace soma::anatomy {

void RegisterPanelClasses() {
    RegisterClasses<LinkStrip, RowWhenShort, SeekSlider, ThumbCellView, ThumbRowCellView>();
    RegisterClasses<AnatomyInfoPanel, AnatomyModelButton, AnatomyToolBar, AnatomyTopBar, AnimationHeartPlayPanel,
                    AnimationPlayPanel, ThumbListPanel>(ClassKind::View);
}

} // namespace soma::anatomy
