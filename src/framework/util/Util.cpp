/*
 * Collects independent helpers for angles, random numbers, ids, text conversion, window size and
 * scene objects. The text parsers report bad input as a failed `Result`, which the caller has to
 * check.
 */
#include "framework/util/Util.h"

#include <random>

#include <fmt/chrono.h>

#include "engine/app/Application.h"
#include "engine/app/Window.h"
#include "engine/core/Clock.h"
#include "engine/core/Strings.h"

namespace soma {

float Util::ClampAngle(float angle, float min, float max) {
    // With bounds of -45 and 45, -370 becomes -10 and is returned as it is, while 725 becomes 365
    // and is clamped to 45.
    if (angle < -360)
        angle += 360;
    if (angle > 360)
        angle -= 360;
    return angle < min ? min : std::min(angle, max);
}

int Util::GetRandomInt(int num1, int num2) {
    static std::mt19937 generator{std::random_device{}()};
    const auto [least, bound] = std::minmax(num1, num2);
    // Bounds of 10 and 3 give 3 to 9. Equal bounds are returned directly, since 5 and 5 would ask
    // the distribution for the invalid range 5 to 4.
    return least == bound ? least : std::uniform_int_distribution(least, bound - 1)(generator);
}

std::string Util::CreateIDByTime() {
    using namespace std::chrono;
    const auto now = Clock::UniqueTimestamp();
    // Nothing finer than a millisecond is printed, so distinct ids need timestamps that differ by
    // at least that much.
    const auto millisecond = duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000;
    return fmt::format("{:%Y%m%d%H%M%S}{:03}", fmt::localtime(system_clock::to_time_t(now)), millisecond);
}

std::string Util::ColorToHex(Color color) {
    std::string hex;
    // Clamping keeps each channel at two digits; 0.5 gives 127.5, which rounds to 128 and prints
    // as "80".
    for (const float channel : {color.r, color.g, color.b, color.a})
        hex += fmt::format("{:02X}", std::lround(Clamp01(channel) * 255));
    return hex;
}

Result<Color> Util::HexToColor(std::string_view hex) {
    constexpr std::size_t Digits = 8;
    // The length check comes before `substr`; characters after the eighth are ignored.
    if (hex.size() >= Digits)
        if (const auto color = strings::ParseColor(fmt::format("#{}", hex.substr(0, Digits))))
            return *color;
    return Fail("\"{}\" is not a colour of the form RRGGBBAA", hex);
}

Color Util::RGBToColor(int r, int g, int b, int a) {
    return {r / 255.f, g / 255.f, b / 255.f, a / 255.f};
}

Result<Vec3> Util::StringToVector3(std::string_view text) {
    // Brackets are dropped wherever they stand. Fewer than three parts fail below, while a fourth
    // is ignored.
    const auto parts = strings::Split(strings::Replace(strings::Replace(text, "(", ""), ")", ""), ',');
    Vec3 vector;
    for (int i = 0; i < 3; ++i) {
        const auto number = i < std::ssize(parts) ? strings::Parse<float>(parts[i]) : std::nullopt;
        if (!number)
            return Fail("\"{}\" is not three numbers", text);
        vector[i] = *number;
    }
    return vector;
}

std::string Util::Vector3ToString(Vec3 vector) {
    return fmt::format("{},{},{}", strings::Fixed(vector.x, 3), strings::Fixed(vector.y, 3),
                       strings::Fixed(vector.z, 3));
}

void Util::FullScreen(bool flag) {
    std::vector<Size> sizes;
    for (const Resolution& resolution : Window::Resolutions())
        sizes.push_back(resolution.size);
    Window::SetFullScreen(flag);
    Application::Resize(ChooseResolution(sizes, flag));
}

Size Util::ChooseResolution(std::span<const Size> resolutions, bool fullScreen) {
    constexpr int SizesToPass = 4;
    Size choice = resolutions.back();
    Size lastNew{};
    int sizes = 0;
    // Walks down from the largest size and stops at the fifth new one, keeping the entry visited
    // before it. Of seven sizes that all differ in both width and height, index 3 is chosen. Index
    // 0 is never visited, and full screen skips the walk.
    for (auto i = std::ssize(resolutions) - 1; !fullScreen && i > 0; --i) {
        const Size& size = resolutions[i];
        // A size that shares its width or height with the last counted one is not counted, but can
        // still be the choice.
        if (size.x != lastNew.x && size.y != lastNew.y) {
            if (++sizes > SizesToPass)
                break;
            lastNew = size;
        }
        choice = size;
    }
    return choice;
}

void Util::AddChildToParent(SceneObject& parent, SceneObject& child) {
    child.SetParent(&parent, Keep::LocalPose);
    child.SetLocalPose({});
    SetLayer(child, parent.Layer());
}

void Util::SetLayer(SceneObject& object, int layer) {
    for (SceneObject* each : object.Subtree())
        each->SetLayer(layer);
}

} // namespace soma
