#pragma once

#include <array>
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "engine/app/SystemInfo.h"
#include "engine/canvas/immediate/Gui.h"
#include "engine/core/Log.h"
#include "engine/scene/Component.h"
#include "framework/overlays/FrameRateMeter.h"

namespace soma {

enum class DebugType { Console, Memory, System, Screen, Quality, Environment };

/// A window with the frame rate, the log and facts about the machine. Left Control and D switch it off and on.
class Debugger : public Component {
public:
    /// The newest lines are kept, so that the window neither grows nor takes longer to lay out over a long run.
    static constexpr std::size_t MostLines = 200;

    /// Log lines are collected only if this is on when the component is created.
    bool AllowDebugging = true;

    /// Stops collecting.
    void OnDestory();

    /// The texts of the kept lines, oldest first.
    std::vector<std::string> Messages() const;

    void Describe(Fields& fields) override;

protected:
    void Created() override;
    void Update() override;
    void Destroyed() override { OnDestory(); }

private:
    enum class Severity { Info, Warning, Error, Fatal };

    struct LogData {
        std::string time;
        Severity type;
        std::string message;
        std::string stackTrace;
    };

    struct Filter {
        int count = 0;
        bool isShown = true;
    };

    void Collect(const LogLine& line);
    void ClearLog();
    Filter& FilterOf(Severity severity) { return mFilters[std::to_underlying(severity)]; }
    static Color ColorOf(Severity severity);

    void DrawContent();
    void DrawFrameRateButton();
    void DrawTab();
    void DrawConsole();
    void DrawFilters();
    void DrawLine(std::size_t index);
    void DrawSystem();

    GuiRect mWindow{100, 100, 100, 60};
    bool mIsExpanded = false;
    DebugType mTab = DebugType::Console;
    FrameRateMeter mFrameRate;

    std::deque<LogData> mLines;
    std::optional<std::size_t> mSelected;
    std::array<Filter, 4> mFilters;
    std::optional<SystemInfo> mSystem;
    Vec2 mLinesScroll, mDetailScroll, mSystemScroll;
};

} // namespace soma
