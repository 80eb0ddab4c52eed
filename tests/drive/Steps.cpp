/*
 * Turns a line of text into an action on the driver. RunStep looks up the first word in the Steps
 * table and wraps the rest in a Call, from which the step's function takes its arguments from left
 * to right. A bad argument or a failed action is thrown as StepFailure, which RunStep turns into
 * an error result. The same table supplies the usage quoted in refusals and the help text, so a
 * new step needs only a new row.
 */
#include "drive/Steps.h"

#include <algorithm>

#include <sys/resource.h>

#include "ar/tracking/ARCameraSession.h"
#include "drive/Driver.h"
#include "drive/Monkey.h"
#include "drive/Sight.h"
#include "engine/core/Clock.h"
#include "engine/core/Enum.h"
#include "engine/core/Strings.h"
#include "engine/io/Picture.h"
#include "engine/io/WriteFaults.h"
#include "engine/render/FrameRenderer.h"
#include "engine/scene/World.h"

namespace soma::drive {
namespace {

long PeakMebibytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // Linux gives ru_maxrss in kibibytes, so 204800 becomes 200.
    return usage.ru_maxrss / 1024;
}

// Thrown from any depth of a step and caught in RunStep, which lets the argument readers return
// plain values.
struct StepFailure {
    std::string reason;
};

// Unwraps a result, or ends the step with its error. A result without a value is only checked.
template <class T>
T Must(Result<T> result) {
    if (!result)
        throw StepFailure{result.error()};
    if constexpr (!std::is_void_v<T>)
        return std::move(*result);
}

/// One step being run: its arguments, taken from the left, and what it prints.
class Call {
public:
    Call(Driver& driver, std::string_view arguments, std::string usage)
        : driver(driver), hand(driver.hand), mLeft(arguments), mUsage(std::move(usage)) {}

    bool HasMore() const { return !mLeft.empty(); }
    /// All that is left, blanks included.
    std::string Rest() { return Take(mLeft.size()); }
    int Integer() { return Valid(strings::Parse<int>(Word())); }
    int Count() {
        const int count = Integer();
        // The empty optional makes Valid refuse, so zero and negative counts end the step with its
        // usage.
        return count > 0 ? count : Valid<int>({});
    }
    float Number() { return Valid(strings::Parse<float>(Word())); }
    // Braces guarantee that x is read before y; arguments in parentheses may be evaluated in any
    // order.
    Vec2 Point() { return {Number(), Number()}; }
    template <class E>
    E Choice() {
        return Valid(ParseEnum<E>(Word()));
    }
    // Optional, so it has to be the last argument of a step.
    MouseButton Button() { return HasMore() ? Choice<MouseButton>() : MouseButton::Left; }
    std::vector<Key> Chord() {
        std::vector<Key> keys;
        for (const std::string& name : strings::Split(Rest(), '+'))
            keys.push_back(Valid(ParseKey(name)));
        return keys;
    }

    void Print(std::string_view line) { printed += fmt::format("{}\n", line); }
    [[noreturn]] void RefuseArguments() const { throw StepFailure{"expected \"" + mUsage + "\""}; }

    Driver& driver;
    Hand& hand;
    std::string printed;

    // Without a blank, find gives npos, and the minimum turns that into all that is left.
    std::string Word() { return Take(std::min(mLeft.find(' '), mLeft.size())); }

private:
    // All argument readers end up here. As mLeft never starts with a blank, a length of zero means
    // that an argument is missing. Blanks after the taken part are dropped, so "10  20" reads as
    // two numbers.
    std::string Take(std::size_t length) {
        if (length == 0)
            RefuseArguments();
        const std::string taken(mLeft.substr(0, length));
        mLeft = strings::Trim(mLeft.substr(length));
        return taken;
    }
    template <class T>
    T Valid(std::optional<T> value) const {
        if (!value)
            RefuseArguments();
        return *value;
    }

    // A view into the line given to RunStep, so a Call must not outlive that line. It is trimmed
    // at the start and after each take, and is therefore empty exactly when no argument is left.
    std::string_view mLeft;
    std::string mUsage;
};

// The name is looked up afresh at each check, so the object may be created or destroyed while
// frames run. For `gone`, an object that does not exist counts as gone. When `until` gives up, its
// error tells a missing object from a hidden one.
void WaitFor(Call& call, bool visible) {
    const std::string name = call.Rest();
    if (!call.driver.RunUntil([&] { return sight::FindVisible(name).has_value() == visible; }))
        throw StepFailure{visible ? sight::FindVisible(name).error() : "it stays visible"};
}

void Tap(Call& call) {
    // Read in a statement of its own, because the order in which a call's arguments are evaluated
    // is not fixed. The steps below do the same wherever more than one argument is read.
    const Vec2 at = call.Point();
    call.hand.Tap(at, call.Button());
}

void Drag(Call& call) {
    const Vec2 from = call.Point();
    const Vec2 to = call.Point();
    const int frames = call.Count();
    call.hand.Drag(from, to, frames, call.Button());
}

void Move(Call& call) {
    const Vec2 to = call.Point();
    call.hand.Move(to, call.HasMore() ? call.Count() : 1);
}

void Pinch(Call& call) {
    const Vec2 center = call.Point();
    const float from = call.Number();
    const float to = call.Number();
    call.hand.Pinch(center, from, to, call.Count());
}

void Finger(Call& call) {
    const int finger = call.Integer();
    const auto phase = call.Choice<TouchPhase>();
    // A system says nothing of a finger that rests.
    if (finger < 0 || phase == TouchPhase::Stationary)
        call.RefuseArguments();
    call.hand.Finger(finger, phase, call.Point());
}

void Fingers(Call& call) {
    const int count = call.Count();
    const Vec2 center = call.Point();
    const Vec2 by = call.Point();
    call.hand.Fingers(count, center, by, call.Count());
}

void SetKeys(Call& call, bool down) {
    // The whole chord is parsed before the first key changes, so an unknown key name leaves the
    // keyboard as it was.
    for (const Key key : call.Chord())
        call.hand.SetKey(key, down);
}

void Resize(Call& call) {
    // The braces make the width be read before the height.
    Application::Resize({call.Count(), call.Count()});
    call.driver.Frames();
}

void Host(Call& call) {
    call.driver.host.Say(call.Rest());
    // Lets the player act on the line within this step, so that its reply can be printed along
    // with it.
    call.driver.Frames();
}

void CutCamera(Call& call) {
    // Set before the session is looked for, so it stays set even when the step fails because AR is
    // not open.
    ARCameraSession::Source = call.Rest();
    ARCameraSession* session = World::FindComponent<ARCameraSession>();
    if (!session)
        throw StepFailure{"AR is not open"};
    session->OpenCamera(true);
    call.driver.Frames();
}

void Where(Call& call) {
    const Vec2 point = Must(sight::Where(call.Rest()));
    call.Print(fmt::format("{} {}", point.x, point.y));
}

void BreakWrites(Call& call) {
    if (!call.HasMore())
        return call.Print(std::to_string(write_faults::Counted()));
    std::vector<write_faults::Break> breaks;
    while (call.HasMore()) {
        const int step = call.Integer();
        const auto fault = ParseEnum<write_faults::Fault>(call.Word());
        // "3 fail 5 kill" makes two breaks. Arm is called after the loop, so one bad pair, or one
        // too many, means that none is armed.
        if (!fault || breaks.size() == write_faults::MostBreaks)
            call.RefuseArguments();
        breaks.push_back({step, *fault});
    }
    write_faults::Arm(breaks);
}

void Monkey(Call& call) {
    const int seed = call.Integer();
    // The made-up steps go through Driver::Step while this one is still running, so the driver has
    // to allow a step within a step.
    Must(RunMonkey(call.driver, seed, call.Count()));
}

// A function in `run` need not check for surplus arguments, as RunStep does so afterwards.
struct Step {
    std::string_view word, arguments, summary;
    void (*run)(Call&);

    // Without arguments the format leaves a blank at the end, which the trim removes: "settle "
    // becomes "settle".
    std::string Usage() const { return std::string(strings::Trim(fmt::format("{} {}", word, arguments))); }
};

// A word must be unique, as the first match wins, and must hold no blank, as RunStep cuts the line
// at the first one. The help lists the rows in this order. The lambdas capture nothing, which lets
// them convert to plain function pointers.
const Step Steps[] = {
    {"frames", "N", "run N frames, each a thirtieth of a second", [](Call& c) { c.driver.Frames(c.Integer()); }},
    {"settle", "", "run until loads have ended and the picture stands still", [](Call& c) { Must(c.driver.Settle()); }},
    {"until", "NAME", "run until it is visible", [](Call& c) { WaitFor(c, true); }},
    {"gone", "NAME", "run until it is no longer visible", [](Call& c) { WaitFor(c, false); }},

    {"click", "NAME", "one single click where it is not covered", [](Call& c) { Must(c.driver.Click(c.Rest())); }},
    {"hover", "NAME", "move the mouse there", [](Call& c) { Must(c.driver.Hover(c.Rest())); }},
    {"tap", "X Y [BUTTON]", "click there at once; twice is a double click", Tap},
    {"drag", "X1 Y1 X2 Y2 FRAMES [BUTTON]", "press, move and release", Drag},
    {"move", "X Y [FRAMES]", "move the mouse", Move},
    {"press", "[BUTTON]", "hold left, right or middle across steps", [](Call& c) { c.hand.Press(c.Button()); }},
    {"release", "[BUTTON]", "let it go", [](Call& c) { c.hand.Release(c.Button()); }},
    {"wheel", "N", "N notches; positive is up, or nearer", [](Call& c) { c.hand.Wheel(c.Integer()); }},
    {"pinch", "X Y FROM TO FRAMES", "two fingers, from one distance to another", Pinch},
    {"finger", "ID began|moved|ended|cancelled X Y", "one event of one finger; it is held across steps", Finger},
    {"fingers", "N X Y DX DY FRAMES", "N fingers in a row about X Y come down, move together and lift", Fingers},

    {"key", "KEY", "a key, or several: return, ctrl+a", [](Call& c) { c.hand.Strike(c.Chord()); }},
    {"keydown", "KEY", "hold it across steps, as for a click with ctrl", [](Call& c) { SetKeys(c, true); }},
    {"keyup", "KEY", "let it go", [](Call& c) { SetKeys(c, false); }},
    {"type", "TEXT", "finished text", [](Call& c) { c.hand.Type(c.Rest()); }},
    {"compose", "[TEXT]", "an input method's unfinished text",
     [](Call& c) { c.hand.Compose(c.HasMore() ? c.Rest() : ""); }},
    {"answer", "[PATH]", "what the next file dialog gives; without a path it is cancelled",
     [](Call& c) { c.driver.programs.dialogAnswers.push_back(c.HasMore() ? c.Rest() : ""); }},
    {"resize", "W H", "change the screen's size", Resize},
    {"close", "", "what the window's close button does",
     [](Call& c) {
         Application::RequestClose();
         c.driver.Frames();
     }},
    {"host", "JSON", "a line from the host; the player's lines are printed", Host},
    {"camera", "FILE|INDEX", "AR's back camera is now this film or device", CutCamera},

    {"text", "NAME", "print its text", [](Call& c) { c.Print(Must(sight::TextOf(c.Rest()))); }},
    {"where", "NAME", "print its X Y", Where},
    {"tree", "", "print the visible objects", [](Call& c) { c.Print(sight::Tree()); }},
    {"pixels", "NAME", "print the pixels of the pictures that it and the active images below it hold",
     [](Call& c) { c.Print(std::to_string(Must(sight::PicturePixels(c.Rest())))); }},
    {"peak", "", "print the most memory that the process has held, in MiB",
     [](Call& c) { c.Print(std::to_string(PeakMebibytes())); }},
    {"clock", "", "print the real milliseconds since the start",
     [](Call& c) { c.Print(strings::Fixed(Clock::RealTime() * 1000, 0)); }},
    {"longest", "", "print the longest frame in real milliseconds since the last `longest`, and count again",
     [](Call& c) { c.Print(strings::Fixed(c.driver.TakeLongestFrame(), 1)); }},
    {"shot", "FILE.png|jpg", "save the screen",
     [](Call& c) { Must(FrameRenderer::Current().ReadScreen().Save(c.Rest())); }},
    {"write_faults", "[STEP none|fail|kill]...",
     "the STEPth step of writing files from now fails or kills, for each STEP; alone, print the steps since",
     BreakWrites},
    {"monkey", "SEED STEPS", "random clicks, drags and keys; fails on a caught exception or a stuck UI", Monkey},
};

} // namespace

// What a step printed is returned only if it succeeds; what a failed step already did to the
// application stays done. An empty line is an unknown step too.
Result<std::string> RunStep(Driver& driver, std::string_view line) {
    const std::string_view word = line.substr(0, line.find(' '));
    const auto step = std::ranges::find(Steps, word, &Step::word);
    if (step == std::end(Steps))
        return Fail("there is no step \"{}\"", word);
    try {
        // The trim also takes blanks off both ends of the arguments, so text to type cannot begin
        // or end with one.
        Call call(driver, strings::Trim(line.substr(word.size())), step->Usage());
        step->run(call);
        // Checked after the run, so "settle now" settles first and then fails.
        if (call.HasMore())
            call.RefuseArguments();
        return call.printed;
    } catch (const StepFailure& failure) {
        // Passed as an argument and not as the format, because braces in the reason would be read
        // as placeholders.
        return Fail("{}", failure.reason);
    }
}

std::string StepsHelp() {
    std::string help =
        "\nSteps, one a line. NAME is a name or the end of a path; X and Y are pixels from the top left:\n";
    // The widest usage still has a blank after it.
    std::size_t width = 0;
    for (const Step& step : Steps)
        width = std::max(width, strings::Length(step.Usage()) + 2);
    // The inner braces take the width from the next argument: if the widest usage has 40
    // characters, each is padded to 42 and the summaries line up.
    for (const Step& step : Steps)
        help += fmt::format("  {:<{}}{}\n", step.Usage(), width, step.summary);
    return help;
}

} // namespace soma::drive
