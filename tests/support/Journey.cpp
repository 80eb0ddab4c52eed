/*
 * Plays a whole run of the application off the screen, by steps given to a driver, and judges its
 * log at the end. Start() must come before steps or pictures. Failed results pass through Must(),
 * which turns them into exceptions.
 */
#include "support/Journey.h"

#include "apps/soma/CommandLine.h"
#include "drive/Sight.h"
#include "engine/render/FrameRenderer.h"
#include "shell/StartUp.h"

namespace soma::test {

Journey::Journey() {
    Log::OnLine().Add(this, [this](const LogLine& line) { mLines.push_back(line); });
}

Journey::~Journey() {
    // Stops first, so that errors logged while the application closes are judged too.
    Stop();
    // Only errors stay, so an expected text found in a mere warning does not count below.
    std::erase_if(mLines, [](const LogLine& line) { return line.kind < LogKind::Error; });
    for (const std::string& part : mExpectedErrors)
        EXPECT_TRUE(HasLogged(part)) << "no error line says: " << part;
    for (const LogLine& line : mLines)
        if (std::ranges::none_of(mAllowedErrors, [&](const std::string& part) { return line.text.contains(part); }))
            ADD_FAILURE() << "unexpected error line: " << line.text << "\n  from " << line.trace;
}

template <class T>
T Journey::Must(Result<T> result) {
    if (result)
        return std::move(*result);
    // Keeps a picture of the screen at the failure, if there is an application to show one.
    if (mApplication)
        Shot("failure");
    throw std::runtime_error(result.error());
}

std::vector<std::string> Journey::WithHome(std::vector<std::string> arguments) const {
    // A home that the caller names wins over the journey's own.
    if (std::ranges::count(arguments, "--home") == 0)
        arguments.insert(arguments.end(), {"--home", home.Path()});
    return arguments;
}

void Journey::Start(const std::vector<std::string>& arguments) {
    const auto launch = ParseCommandLine(WithHome(arguments));
    if (!launch)
        throw std::runtime_error(launch.error().text);
    mApplication = Must(StartUp(*launch, Display::Offscreen, drive::Driver::FrameSeconds));
    mDriver.emplace(*mApplication).Frames();
}

std::string Journey::Run(std::string_view steps) {
    std::string printed = Must(Driver().Run(steps));
    if (printed.ends_with('\n'))
        printed.pop_back();
    return printed;
}

void Journey::Stop() {
    // The driver works on the application, so it goes first.
    mDriver.reset();
    mApplication.reset();
}

ProcessResult Journey::RunAfresh(const std::vector<std::string>& arguments, std::string_view steps) {
    // The other process gets the same home by default, so the application here ends before it
    // starts.
    Stop();
    return RunProgram("soma-drive", WithHome(arguments), steps);
}

bool Journey::IsVisible(std::string_view name) {
    return drive::sight::FindVisible(name).has_value();
}

std::string Journey::TextOf(std::string_view name) {
    return Must(drive::sight::TextOf(name));
}

Vec2 Journey::Where(std::string_view name) {
    return Must(drive::sight::Where(name));
}

Color Journey::PixelAt(Vec2 point) {
    // Pictures count their rows from the bottom, and `point` from the top.
    const Size pixel = drive::Hand::Flip(point);
    return Shot().GetPixel(pixel.x, pixel.y);
}

Picture Journey::Shot(std::string_view name) {
    Picture screen = FrameRenderer::Current().ReadScreen();
    if (!name.empty())
        KeepPicture(screen, name);
    return screen;
}

void Journey::ExpectError(std::string part) {
    // An expected error is allowed as well, or the destructor would report it as unexpected.
    AllowError(part);
    mExpectedErrors.push_back(std::move(part));
}

bool Journey::HasLogged(std::string_view part) const {
    return std::ranges::any_of(mLines, [&](const LogLine& line) { return line.text.contains(part); });
}

} // namespace soma::test
