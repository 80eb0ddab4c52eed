/*
 * Registers the media classes in two kinds: views with `ClassKind::View`, the other classes with
 * no kind given. Calls are grouped by feature, and a class becomes known through this function
 * only if it is listed in one of them.
 */
#include "media/MediaClasses.h"

#include "media/captures/ImageExporterController.h"
#include "media/captures/ImageManager.h"
#include "media/captures/ImageManagerWindow.h"
#include "media/captures/ImagePreviewPage.h"
#include "media/captures/ImageShowWinow.h"
#include "media/captures/SaveImageWinow.h"
#include "media/documents/ImageWordPanel.h"
#include "media/exam/QuestonWinow.h"
#include "media/images/ImageListWindow.h"
#include "media/notes/NoteControlWindow.h"
#include "media/notes/PencilLine.h"
#include "media/notes/PencilPaintLine.h"
#include "media/video/VideoListWindow.h"
#include "media/video/VideoPlayerWindow.h"
#include "media/watermarks/Watermarks.h"

namespace soma {

void RegisterMediaClasses() {
    // Some classes listed here, such as `ImagePreviewPanel` and `ScreeShotUtil`, have no include
    // of their own name and come in through the other headers.
    RegisterClasses<ImageExporterController, ImagePreviewPanel, ScreeShotUtil>();
    RegisterClasses<ImageManagerWindow, ImagePreviewPage, ImageShowWinow, SaveImageWinow>(ClassKind::View);

    RegisterClasses<PencilLine, PencilPaintLine>();
    RegisterClasses<NoteControlWindow>(ClassKind::View);

    RegisterClasses<ImageThumbButton>();
    // A new view belongs in a call that passes the kind, or it is not registered as a view.
    RegisterClasses<ImageListWindow, ImageWordPanel, QuestonWinow, VideoListWindow, VideoPlayerWindow>(ClassKind::View);
    RegisterClasses<FloatLogo, UserLogo>();
}

} // namespace soma
