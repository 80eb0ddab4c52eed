/*
 * Gathers log lines as they arrive and draws them, along with pages of machine facts, in a window
 * laid out anew on each update. `Created` subscribes `Collect`, which fills `mLines` and the
 * counts that the drawing methods read. `Update` sizes the window and hands it `DrawContent`,
 * which draws the tab buttons and then the page in `mTab`. Widgets report clicks while they are
 * drawn, so state can change halfway through a pass. `mSelected` is an index into `mLines`, so
 * code that removes lines must correct it too.
 */
#include "framework/overlays/Debugger.h"

#include <fmt/chrono.h>

#include "engine/app/Application.h"
#include "engine/app/Product.h"
#include "engine/app/QualityLevels.h"
#include "engine/app/Screen.h"
#include "engine/app/Window.h"
#include "engine/core/Fields.h"
#include "engine/input/Input.h"
#include "framework/util/Util.h"

namespace soma {
namespace {

constexpr float ButtonHeight = 30;

GuiStyle Styled(Color color, float width = 0, float height = 0) {
    GuiStyle style;
    style.color = color;
    style.width = width;
    style.height = height;
    return style;
}

GuiStyle Growing(GuiStyle style = {}) {
    style.grow = true;
    return style;
}

Color LitIf(bool on) {
    return on ? colors::White : colors::Grey;
}

bool WideButton(const std::string& caption) {
    return Gui::Button(caption, Growing(Styled(colors::White, 0, ButtonHeight)));
}

// The format string is checked against the argument types at compile time, so it must be a
// constant.
template <class... Args>
void Line(fmt::format_string<Args...> format, Args&&... args) {
    Gui::Label(fmt::format(format, std::forward<Args>(args)...));
}

/// A title, a box of facts that takes the room there is, and a row of buttons.
void DrawPage(const std::string& title, const Gui::Body& facts, const Gui::Body& buttons) {
    Gui::Label(title);
    Gui::Box(Growing(), facts);
    Gui::Row(buttons);
}

void DrawMemory() {
    const auto buttons = [] {
        if (WideButton("卸载未使用的资源"))
            Builtin::ReleaseUnused();
        if (WideButton("使用GC垃圾回收"))
            Util::ClearMemory();
    };
    // There are no facts to list here, so the box is empty and merely fills the room above the
    // buttons.
    DrawPage("Memory Information", [] {}, buttons);
}

void DrawScreen() {
    const auto facts = [] {
        Line("DPI：{}", Screen::Dpi());
        Line("分辨率：{}", Window::CurrentResolution());
    };
    DrawPage("Screen Information", facts, [] {
        if (WideButton("全屏"))
            Window::SetFullScreen(!Window::IsFullScreen());
    });
}

void DrawQuality() {
    // Read once, so the caption and both buttons work from the same level.
    const int level = QualityLevels::Current();
    const auto facts = [&] {
        const auto names = QualityLevels::Names();
        // Levels count from 0. With six names, level 0 is marked lowest and level 5 highest, as 5
        // + 1 equals 6. If there is just one level, the lowest mark wins.
        const char* limit = level == 0 ? " [最低]" : level + 1 == std::ssize(names) ? " [最高]" : "";
        Line("图形质量：{}{}", names.at(level), limit);
    };
    DrawPage("Quality Information", facts, [&] {
        if (WideButton("降低一级图形质量"))
            QualityLevels::Set(level - 1);
        if (WideButton("提升一级图形质量"))
            QualityLevels::Set(level + 1);
    });
}

void DrawEnvironment() {
    const auto facts = [] {
        Line("项目名称：{}", product::Name);
        Line("项目ID：{}", product::Identifier);
        Line("项目版本：{}", product::Version);
        Line("引擎版本：{}", product::EngineVersion);
        Line("公司名称：{}", product::Company);
    };
    DrawPage("Environment Information", facts, [] {
        if (WideButton("退出程序"))
            Application::Quit();
    });
}

} // namespace

void Debugger::Describe(Fields& fields) {
    fields.Add("AllowDebugging", AllowDebugging);
}

void Debugger::Created() {
    if (AllowDebugging)
        Log::OnLine().Add(this, &Debugger::Collect);
}

// Runs from `Destroyed` even when `Created` subscribed nothing, and may have been called before by
// hand, so it relies on `Remove` accepting a listener that is not there.
void Debugger::OnDestory() {
    Log::OnLine().Remove(this, &Debugger::Collect);
}

void Debugger::Collect(const LogLine& line) {
    // Kinds other than `Info` and `Warning` are filed as `Error`. `Fatal` is not assigned here.
    const Severity severity = line.kind == LogKind::Info      ? Severity::Info
                              : line.kind == LogKind::Warning ? Severity::Warning
                                                              : Severity::Error;
    // Counts the lines received since the last clear, not those kept: after 201 infos the count is
    // 201 while `mLines` holds 200.
    ++FilterOf(severity).count;
    const auto now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    // The time is the local time of receipt, turned to text once, so drawing need not format it
    // again.
    mLines.push_back({fmt::format("{:%H:%M:%S}", fmt::localtime(now)), severity, line.text, line.trace});
    if (mLines.size() <= MostLines)
        return;
    mLines.pop_front();
    // Dropping the front line moves the others down by one, so a selection of 5 becomes 4 to stay
    // on the same line. A selection of 0 was the dropped line itself and is cleared.
    if (mSelected)
        mSelected = *mSelected > 0 ? std::optional(*mSelected - 1) : std::nullopt;
}

std::vector<std::string> Debugger::Messages() const {
    std::vector<std::string> messages;
    for (const LogData& line : mLines)
        messages.push_back(line.message);
    return messages;
}

// Lines, selection and counts go together: a selection left behind would index an empty list, and
// counts left behind would keep the frame rate button coloured. Which filters are shown is left as
// it was.
void Debugger::ClearLog() {
    mLines.clear();
    mSelected.reset();
    for (Filter& filter : mFilters)
        filter.count = 0;
}

Color Debugger::ColorOf(Severity severity) {
    return severity == Severity::Info ? colors::White : severity == Severity::Warning ? colors::Yellow : colors::Red;
}

void Debugger::Update() {
    // Tested before the early return below, as otherwise the keys could not switch the window on
    // again.
    if (Input::IsHeld(Key::LeftControl) && Input::WasPressed(Key::D))
        AllowDebugging = !AllowDebugging;
    if (!AllowDebugging)
        return;
    mFrameRate.Count(1);
    // The size is set anew on every pass, while the position is carried over from what
    // `Gui::Window` returned last time. A click on the frame rate button thus changes the size on
    // the next update.
    mWindow.width = mIsExpanded ? 600 : 100;
    mWindow.height = mIsExpanded ? 360 : 60;
    mWindow = Gui::Window(0, mWindow, "DEBUGGER", [this] { DrawContent(); });
}

void Debugger::DrawContent() {
    using enum DebugType;
    if (!mIsExpanded)
        return DrawFrameRateButton();
    Gui::Row([this] {
        DrawFrameRateButton();
        // The page is drawn after this row, so a click on a tab shows its page in the same pass.
        for (const DebugType tab : {Console, Memory, System, Screen, Quality, Environment}) {
            GuiStyle style = Styled(LitIf(tab == mTab), 0, ButtonHeight);
            // The longest caption keeps its own width, and the others share the rest.
            style.grow = tab != Environment;
            if (Gui::Button(std::string(EnumName(tab)), style))
                mTab = tab;
        }
    });
    DrawTab();
}

void Debugger::DrawFrameRateButton() {
    // The colour follows the counts, not the rows on view. One error keeps the button red until
    // the log is cleared, even if its filter is off or the line has been dropped.
    const Severity worst = FilterOf(Severity::Error).count > 0     ? Severity::Error
                           : FilterOf(Severity::Warning).count > 0 ? Severity::Warning
                                                                   : Severity::Info;
    const std::string caption = fmt::format("FPS:{}", static_cast<int>(mFrameRate.Rate()));
    if (Gui::Button(caption, Styled(ColorOf(worst), 80, ButtonHeight)))
        mIsExpanded = !mIsExpanded;
}

void Debugger::DrawTab() {
    switch (mTab) {
    case DebugType::Console:
        return DrawConsole();
    case DebugType::Memory:
        return DrawMemory();
    case DebugType::System:
        return DrawSystem();
    case DebugType::Screen:
        return DrawScreen();
    case DebugType::Quality:
        return DrawQuality();
    case DebugType::Environment:
        return DrawEnvironment();
    }
}

void Debugger::DrawConsole() {
    // The filters come first because their Clear button empties `mLines` and resets `mSelected`,
    // which the two boxes below then read.
    Gui::Row([this] { DrawFilters(); });
    mLinesScroll = Gui::ScrollBox(mLinesScroll, Styled(colors::White, 0, 165), [this] {
        // Hidden lines are skipped without renumbering, so `i` remains the index in `mLines` that
        // the selection is stored as.
        for (std::size_t i = 0; i < mLines.size(); ++i)
            if (FilterOf(mLines[i].type).isShown)
                Gui::Row([&] { DrawLine(i); });
    });
    mDetailScroll = Gui::ScrollBox(mDetailScroll, Growing(), [this] {
        // The selection does not depend on the filters: the details stay on view when the filter
        // of their line is switched off.
        if (mSelected)
            Line("{}\r\n\r\n{}", mLines[*mSelected].message, mLines[*mSelected].stackTrace);
    });
}

void Debugger::DrawFilters() {
    using enum Severity;
    if (Gui::Button("Clear", Styled(colors::White, 80)))
        ClearLog();
    for (const Severity severity : {Info, Warning, Error, Fatal}) {
        Filter& filter = FilterOf(severity);
        const std::string caption = fmt::format("{} [{}]", EnumName(severity), filter.count);
        // The toggle hands back its new state, which is stored at once and so applies to the lines
        // drawn after this row.
        filter.isShown = Gui::Toggle(filter.isShown, caption, Growing(Styled(LitIf(filter.isShown))));
    }
}

void Debugger::DrawLine(std::size_t index) {
    // A copy, as drawing may log.
    const LogData line = mLines[index];
    const GuiStyle style = Styled(ColorOf(line.type));
    // Only a ticked toggle writes the selection. Ticking another line moves it, and unticking the
    // selected one leaves it in place.
    if (Gui::Toggle(mSelected == index, ""))
        mSelected = index;
    Gui::Label(fmt::format("[{}] ", EnumName(line.type)), style);
    Gui::Label(fmt::format("[{}] ", line.time), style);
    Gui::Label(line.message, Growing(style));
}

void Debugger::DrawSystem() {
    // Queried when the page is first drawn and kept from then on, so the figures are those of that
    // moment.
    if (!mSystem)
        mSystem = SystemInfo::Query();
    Gui::Label("System Information");
    mSystemScroll = Gui::ScrollBox(mSystemScroll, Growing(), [&system = *mSystem] {
        Line("操作系统：{}", system.operatingSystem);
        Line("系统内存：{}MB", system.memoryMegabytes);
        Line("处理器：{}", system.processor);
        Line("处理器数量：{}", system.processorCount);
        Line("显卡：{}", system.graphicsDevice);
        Line("显卡类型：{}", system.graphicsInterface);
        Line("显存：{}MB", system.graphicsMemoryMegabytes);
        Line("显卡标识：{}", system.graphicsDeviceId);
        Line("显卡供应商：{}", system.graphicsVendor);
        Line("显卡供应商标识码：{}", system.graphicsVendorId);
        Line("设备模式：{}", system.deviceModel);
        Line("设备名称：{}", system.deviceName);
        Line("设备类型：{}", system.deviceType);
        Line("设备标识：{}", system.deviceId);
    });
}

} // namespace soma
