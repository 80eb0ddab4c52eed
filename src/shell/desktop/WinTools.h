#pragma once

#include <string>

#include "anatomy/panels/IWindowTools.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace soma {

enum class WinTypeEnum { MIN, MAX, WIN };

/// Commands for the player's one window, and what was last seen of it.
class WinTools : public Object, public anatomy::IWindowTools {
public:
    /// The state that was last asked for.
    WinTypeEnum WinType = WinTypeEnum::WIN;
    /// Where `SetNoFrameWindow` puts the window, from the desktop's top left corner.
    Rect screenPostion;

    WinTools() = default;
    /// Centres `screenPostion` in the monitor's largest resolution.
    WinTools(int winWidth, int winHeight);

    static void SetWindowText(const std::string& windowName);
    void SetMin();
    void SetMax() override;
    void SetRestore() override;
    void SetNoFrame(const Rect& rect);
    void SetNoFrameWindow() { SetNoFrame(screenPostion); }

    bool IsMax() const override { return mIsMax; }
    void GetWindowState(const Action<bool>& state) override;

    /// The desktop's task bar is not ours to hide, so this is only the wish: off while the window is maximised.
    bool IsTaskBarShown() const { return mTaskBarShown; }
    void SetTaskBar(bool active) { mTaskBarShown = active; }

    void DragWindow() override;
    static void EndDragWindow();
    static void SetTopmost();

private:
    bool mIsMax = false;
    bool mTaskBarShown = true;
};

/// Gives the window its title.
class SetWindowText : public Component {
public:
    std::string WindowName = "岚川3D播放器";

    void Describe(Fields& fields) override;

private:
    void FirstFrame() override { WinTools::SetWindowText(WindowName); }
};

} // namespace soma
