/*
 * Measures pictures by the share of pixels that meet a condition, and keeps pictures for a person
 * to see. Both share functions hand a test per pixel to one counting loop and use the same colour
 * distance.
 */
#include "support/Pictures.h"

#include <gtest/gtest.h>

#include "engine/core/Strings.h"
#include "engine/io/Files.h"
#include "engine/io/Folders.h"

namespace soma::test {
namespace {

template <class F>
float ShareWhere(const Picture& picture, F counts) {
    int count = 0;
    for (int y = 0; y < picture.Height(); ++y)
        for (int x = 0; x < picture.Width(); ++x)
            count += counts(x, y);
    // The divisor is at least 1, so an empty picture gives 0.
    return static_cast<float>(count) / static_cast<float>(std::max(picture.Width() * picture.Height(), 1));
}

} // namespace

float ColorDistance(Color a, Color b) {
    return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
}

float ShareOf(const Picture& picture, Color color, float tolerance) {
    return ShareWhere(picture, [&](int x, int y) { return ColorDistance(picture.GetPixel(x, y), color) <= tolerance; });
}

float ChangedShare(const Picture& before, const Picture& after, float tolerance) {
    // Must come first: the loop runs over the size of `before` and reads `after` at the same
    // points.
    if (before.GetSize() != after.GetSize())
        return 1;
    return ShareWhere(
        before, [&](int x, int y) { return ColorDistance(before.GetPixel(x, y), after.GetPixel(x, y)) > tolerance; });
}

void KeepPicture(const Picture& picture, std::string_view name) {
    // There is a current test only while one runs, so call this from within a test.
    const testing::TestInfo& test = *testing::UnitTest::GetInstance()->current_test_info();
    const std::string file = fmt::format("{}.{}-{}.png", test.test_suite_name(), test.name(), name);
    const std::string folder = paths::Join(paths::Parent(Folders::Executable()), "shots");
    Result<> saved = Files::CreateFolder(folder);
    // Parameterised tests have "/" in their names, which would otherwise name folders that do not
    // exist.
    if (saved)
        saved = picture.Save(paths::Join(folder, strings::Replace(file, "/", "-")));
    // A failed save fails the test but lets it go on.
    EXPECT_TRUE(saved) << saved.error();
}

} // namespace soma::test
