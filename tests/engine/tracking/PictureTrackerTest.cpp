/*
 * Draws pages from seeds, photographs them with PageFilm under a chosen pose, blur, noise and
 * light, and checks which of them PictureTracker reports and where. Since a seed fixes a page, a
 * test can learn a page and later show the same one, or a stranger of the same style. The tracker
 * carries what it saw from one Process call to the next, so the order of the shots within a test
 * is part of what is tested. The last tests cover the compiled form of a learned page, damaging it
 * number by number, and pictures that cannot be learned.
 */
#include "engine/tracking/PictureTracker.h"

#include <cmath>
#include <cstring>
#include <random>

#include "engine/tracking/PageFilm.h"
#include "support/EngineTest.h"
#include "support/Near.h"

namespace soma {
namespace {

using test::Near;

/// Grey blots on white, different for each seed.
Picture Page(unsigned seed) {
    Picture page({480, 360}, PixelFormat::RGB24, colors::White);
    std::minstd_rand random(seed);
    const auto below = [&](int limit) { return static_cast<int>(random() % limit); };
    for (int blot = 0; blot < 400; ++blot) {
        // Values in braces are evaluated from left to right, so the random numbers are drawn in a
        // fixed order and a seed gives the same blots with any compiler.
        const Size corner{below(480), below(360)}, size{3 + below(30), 3 + below(30)};
        const float grey = static_cast<float>(below(256)) / 255;
        // The term blot % 3 - 1 is -1, 0 or 1 and shifts each row by that much, so blots lean
        // left, stand upright or lean right in turn. Blots may run past the edges, so this relies
        // on SetPixel accepting positions off the page.
        for (int y = 0; y < size.y; ++y)
            for (int x = 0; x < size.x; ++x)
                page.SetPixel(corner.x + x + y * (blot % 3 - 1), corner.y + y, {grey, grey, grey});
    }
    return page;
}

/// Lines of words within the same margins, different for each seed.
Picture TextPage(unsigned seed) {
    Picture page({480, 640}, PixelFormat::RGB24, colors::White);
    std::minstd_rand random(seed);
    for (int top = 40; top < 600; top += 10)
        for (int x = 40, end = 360 + static_cast<int>(random() % 80); x < end; x += 3) {
            // One column in six gets height 0 and leaves a gap between words. The others are 2
            // pixels wide and 4 to 7 tall: height 4 gives i from 0 to 7, two pixels in each of
            // four rows.
            const int height = random() % 6 == 0 ? 0 : 4 + static_cast<int>(random() % 4);
            for (int i = 0; i < 2 * height; ++i)
                page.SetPixel(x + i % 2, top + i / 2, colors::Black);
        }
    return page;
}

/// A page of a book: a dark heading and a dark picture frame in the same places on every page, and between them text
/// and a picture that differ with the seed.
Picture BookPage(unsigned seed) {
    Picture page({480, 340}, PixelFormat::RGB24, colors::White);
    std::minstd_rand random(seed);
    const auto fill = [&](int left, int top, int width, int height, float grey) {
        for (int y = top; y < top + height; ++y)
            for (int x = left; x < left + width; ++x)
                page.SetPixel(x, y, {grey, grey, grey});
    };
    // The same words wherever a line starts in the same place.
    const auto words = [&](int left, int top, int right, float grey) {
        // Seeded by position alone, not by the page's generator. As left is below 480, top * 480 +
        // left differs for each starting point.
        std::minstd_rand shared(top * 480 + left);
        for (int x = left; x < right; x += 3)
            if (shared() % 4 != 0)
                fill(x, top + static_cast<int>(shared() % 3), 2, 6 + static_cast<int>(shared() % 6), grey);
    };
    fill(0, 0, 480, 50, 0.25f);
    words(20, 15, 200, 1);
    words(380, 18, 460, 1);
    fill(250, 75, 210, 170, 0.15f);
    fill(20, 310, 440, 2, 0.4f);
    words(20, 318, 180, 0.4f);
    words(400, 318, 460, 0.4f);
    // The blots stay inside the dark frame, whose border is thus the same on each page: the
    // rightmost reaches 260 + 149 + 49 = 458 of 460, the lowest 85 + 109 + 49 = 243 of 245.
    for (int blot = 0; blot < 12; ++blot)
        fill(260 + static_cast<int>(random() % 150), 85 + static_cast<int>(random() % 110),
             10 + static_cast<int>(random() % 40), 10 + static_cast<int>(random() % 40),
             0.3f + static_cast<float>(random() % 50) / 100);
    // Only the length of a line comes from the page's seed. Where two pages both have text, it is
    // the same text, which makes them hard to tell apart.
    for (int top = 75; top < 290; top += 9)
        words(20, top, 150 + static_cast<int>(random() % 80), 0.45f);
    return page;
}

class PictureTrackerTest : public testing::Test {
protected:
    // The members below are initialised before this body runs, so the lens, both targets and the
    // tracker already exist here.
    PictureTrackerTest() {
        tracker->Add(first);
        tracker->Add(second);
    }

    // Each call films the page anew, but the tracker is the same one, so a call also tests how it
    // goes on from the shot before.
    std::vector<Sighting> Show(unsigned page, const PageShot& shot = {}) {
        return tracker->Process(PageFilm(Page(page), lens).Shoot(shot), lens);
    }

    const Lens lens = Lens::Usual({640, 360});
    const PictureTarget first = PictureTarget::Learn(Page(1)).value();
    const PictureTarget second = PictureTarget::Learn(Page(2)).value();
    const std::unique_ptr<PictureTracker> tracker = PictureTracker::Create().value();
};

TEST_F(PictureTrackerTest, FollowsAPageThroughTiltRollDistanceBlurLightAndCover) {
    const PageFilm film(Page(1), lens);
    constexpr int Frames = 30;
    for (int frame = 0; frame <= Frames; ++frame) {
        const float t = static_cast<float>(frame) / Frames;
        // Over the 31 frames the tilt falls from 55 degrees to 0 while the roll grows from 200 to
        // 320, so the page starts nearly upside down and at its steepest, when it is also farthest
        // away.
        const Quat rotation = FromEuler({55 * (1 - t), 20 * t, 0}) * AngleAxis(200 + 120 * t, axis::Forward);
        const PageShot shot{.pose = {{0.3f * t, 0, 3.2f - 2.2f * t}, rotation},
                            .blur = 0.6f + t,
                            .noise = 4,
                            .light = {1 - 0.6f * t, 1},
                            .covered = frame > 10 && frame < 20 ? 0.33f : 0,
                            .seed = static_cast<unsigned>(frame)};
        const auto seen = tracker->Process(film.Shoot(shot), lens);
        SCOPED_TRACE(frame);
        ASSERT_EQ(seen.size(), 1u);
        EXPECT_EQ(seen[0].targetId, first.Id());
        for (int i = 0; i < 4; ++i)
            EXPECT_THAT(seen[0].corners[i], Near(film.Corners(shot)[i], 2));
        const Pose pose = Pose::FromMatrix(seen[0].pose);
        EXPECT_THAT(pose.position, Near(shot.pose.position, 0.03));
        // Comparing a turned vector instead of the quaternions avoids a false difference, since q
        // and -q are the same rotation.
        EXPECT_THAT(pose.rotation * Vec3(1, 0, 1), Near(rotation * Vec3(1, 0, 1), 0.05));
    }
}

TEST_F(PictureTrackerTest, HoldsATextPageTooSmallAndBlurredForPatchesUntilItIsTurned) {
    const PictureTarget text = PictureTarget::Learn(TextPage(1)).value();
    tracker->Add(text);
    const PageFilm film(TextPage(1), lens);
    constexpr int Frames = 30;
    PageShot shot;
    for (int frame = 0; frame <= Frames; ++frame) {
        const float t = static_cast<float>(frame) / Frames;
        // The distance grows by a constant factor per frame, from 2.5 to 2.5 * 3.6 = 9, with about
        // 4.74 half way, so the page shrinks at an even rate.
        shot = {.pose = {{0.5f * t, 0, 2.5f * std::pow(3.6f, t)}, FromEuler({35 * t, 0, 60 * t})},
                .blur = 0.6f + 1.2f * t,
                .noise = 4,
                .light = {1 - 0.6f * t, 1 - 0.4f * t},
                .seed = static_cast<unsigned>(frame)};
        const auto seen = tracker->Process(film.Shoot(shot), lens);
        SCOPED_TRACE(frame);
        ASSERT_EQ(seen.size(), 1u);
        for (int i = 0; i < 4; ++i)
            EXPECT_THAT(seen[0].corners[i], Near(film.Corners(shot)[i], 2));
    }
    // The shot is declared outside the loop to be used once more here: another text page appears
    // exactly where the followed one was last, at its smallest and most blurred, and must not be
    // taken for it.
    EXPECT_TRUE(tracker->Process(PageFilm(TextPage(2), lens).Shoot(shot), lens).empty());
}

TEST_F(PictureTrackerTest, AStillPageDoesNotShake) {
    // at(0) throws when nothing was seen, so a lost page fails the test instead of reading past
    // the end.
    const Vec2 corner = Show(1).at(0).corners[0];
    for (unsigned seed = 1; seed < 6; ++seed)
        EXPECT_THAT(Show(1, {.noise = 8, .seed = seed}).at(0).corners[0], Near(corner, 0.3));
}

TEST_F(PictureTrackerTest, ACutGivesTheNewPageAndNeverOneThatIsNoTarget) {
    EXPECT_EQ(Show(1).at(0).targetId, first.Id());
    EXPECT_EQ(Show(2).at(0).targetId, second.Id());
    // Page 2 was in view a moment ago, so this also checks that a removed target is not followed
    // any further.
    tracker->Remove(second);
    for (const unsigned page : {2, 3, 4, 5})
        EXPECT_TRUE(Show(page).empty());
    EXPECT_TRUE(tracker->Process({}, lens).empty());
}

TEST_F(PictureTrackerTest, APageThatSharesOnlyItsLayoutIsNoTargetButACoveredOneIs) {
    const auto firstWith = [&](const Picture& other, auto isReplaced) {
        Picture page = Page(1);
        for (int y = 0; y < page.Height(); ++y)
            for (int x = 0; x < page.Width(); ++x)
                if (isReplaced(x, y))
                    page.SetPixel(x, y, other.GetPixel(x, y));
        return PageFilm(page, lens).Shoot({.pose = {{0, 0, 1.3f}}});
    };
    // The foreign parts are two bands, x from 36 to 179 and from 301 to 444, over 249 rows: about
    // 41% of the page. The middle strip and the margins remain those of page 1.
    const Picture lookAlike = firstWith(
        Page(3), [](int x, int y) { return std::abs(x - 240) > 60 && std::abs(x - 240) < 205 && y > 55 && y < 305; });
    // Here the foreign part is a single block of 279 by 209 pixels in the middle, about 34% of the
    // page, as if something lay on it.
    const Picture covered = firstWith(Page(3), [](int x, int y) { return x > 100 && x < 380 && y > 75 && y < 285; });
    EXPECT_EQ(Show(1, {.pose = {{0, 0, 1.3f}}}).size(), 1u);
    // The real page was just seen in this very pose, so the tracker might go on with it; four
    // frames show that it neither keeps the page nor finds it again later.
    for (int frame = 0; frame < 4; ++frame)
        EXPECT_TRUE(tracker->Process(lookAlike, lens).empty());
    EXPECT_EQ(tracker->Process(covered, lens).size(), 1u);
}

TEST_F(PictureTrackerTest, ASmallPageThatSharesOnlyItsLayoutIsNoTarget) {
    const PictureTarget book = PictureTarget::Learn(BookPage(1)).value();
    tracker->Add(book);
    // From 110 to 170 pixels wide, drifting and leaning a little; half way the camera turns to the next page.
    constexpr int Frames = 30;
    const PageFilm target(BookPage(1), lens), next(BookPage(2), lens);
    int targetSeen = 0, nextSeen = 0;
    for (int frame = 0; frame < Frames; ++frame) {
        const float t = static_cast<float>(frame) / Frames, width = 140 + 30 * std::sin(12 * t);
        // A page one unit wide at distance focalLength / width appears width pixels wide, which
        // turns the wanted size into a distance.
        const PageShot shot{.pose = {{0.4f * std::sin(5 * t), 0.2f * t, lens.focalLength / width},
                                     FromEuler({25 * t, 0, 10 * std::sin(3 * t)})},
                            .blur = 0.8f + t,
                            .noise = 4,
                            .seed = static_cast<unsigned>(frame)};
        const bool isTarget = frame < Frames / 2;
        const auto seen = tracker->Process((isTarget ? target : next).Shoot(shot), lens);
        (isTarget ? targetSeen : nextSeen) += std::ssize(seen);
        if (isTarget && !seen.empty())
            EXPECT_EQ(seen[0].targetId, book.Id());
    }
    // The totals add up sightings, so 15 are due from frames 0 to 14 and none from the 15 frames
    // after the cut.
    EXPECT_EQ(targetSeen, Frames / 2);
    EXPECT_EQ(nextSeen, 0);
}

TEST_F(PictureTrackerTest, AmongManyPagesTheOneInViewIsFoundAndARemovedOneNoLonger) {
    std::vector<PictureTarget> more;
    for (unsigned page = 3; page < 15; ++page)
        tracker->Add(more.emplace_back(PictureTarget::Learn(Page(page)).value()));
    const PageShot leaning{.pose = {{0.1f, 0, 1.6f}, FromEuler({30, 0, 20})}};
    // The vector starts with page 3, so page 9 is at index 6 and page 14 at index 11. Together
    // with the fixture's two, 14 targets are known.
    for (const auto& [page, id] :
         {std::pair(9u, more[6].Id()), std::pair(1u, first.Id()), std::pair(14u, more[11].Id())})
        EXPECT_EQ(Show(page, leaning).at(0).targetId, id) << page;
    EXPECT_TRUE(Show(20, leaning).empty());
    tracker->Remove(more[6]);
    EXPECT_TRUE(Show(9, leaning).empty());
}

/// A number of a compiled page, 4 bytes at `offset`.
template <class T = std::uint32_t>
T NumberAt(const Bytes& file, std::size_t offset) {
    T value;
    // Copying the bytes works at any offset, where reading through a cast pointer would need
    // alignment and break the aliasing rules.
    std::memcpy(&value, file.data() + offset, sizeof(value));
    return value;
}

template <class T>
Bytes WithNumber(Bytes file, std::size_t offset, T value) {
    // The file is a copy, so the caller's stays whole for the next case. The type of value decides
    // how many bytes are replaced, hence the suffixes u and f in the calls.
    std::memcpy(file.data() + offset, &value, sizeof(value));
    return file;
}

// What was compiled of a page spares learning it, and the page is found all the same. A file that is not of this very
// picture, or not whole, or lies about what it holds, is warned of once and the page is learned again.
TEST(CompiledPicture, IsFoundAsTheLearnedPageAndOneThatCannotBeTakenIsLearnedAgain) {
    constexpr std::size_t VersionAt = 8, LevelsAt = 28, FeaturesAt = 32, AnchorCountsAt = 40;
    const Lens lens = Lens::Usual({640, 360});
    const Picture page = Page(1);
    const Bytes compiled = PictureTarget::Learn(page).value().Compiled();
    // The anchors follow the counts, which take 4 bytes for each level: with 3 levels the first
    // anchor would be at 40 + 12 = 52.
    const std::size_t firstAnchorAt = AnchorCountsAt + 4 * NumberAt(compiled, LevelsAt);
    const struct {
        const char* name;
        Bytes file;
        const char* reason; ///< Empty where it is taken.
    } cases[] = {
        {"whole", compiled, ""},
        {"of another picture", PictureTarget::Learn(Page(2)).value().Compiled(), "another picture"},
        {"cut short", Bytes(compiled.begin(), compiled.begin() + static_cast<long>(compiled.size() / 2)), "cut short"},
        {"of another version", WithNumber(compiled, VersionAt, 0u), "version"},
        {"with more features than it holds", WithNumber(compiled, FeaturesAt, NumberAt(compiled, FeaturesAt) + 1),
         "cut short"},
        {"with fewer features than it holds", WithNumber(compiled, FeaturesAt, NumberAt(compiled, FeaturesAt) - 1),
         "longer"},
        {"with a count beyond any page", WithNumber(compiled, FeaturesAt, 0xffffffffu), "counts"},
        {"with fewer levels", WithNumber(compiled, LevelsAt, 1u), "counts"},
        {"with anchors beyond any page", WithNumber(compiled, AnchorCountsAt, 0x7fffffffu), "counts"},
        {"with an anchor outside the picture", WithNumber(compiled, firstAnchorAt, -1e9f), "outside"},
        {"with an anchor that is no number", WithNumber(compiled, firstAnchorAt, std::nanf("")), "outside"},
        {"that is no such file", Bytes(compiled.size(), 'x'), "no file"},
    };
    for (const auto& [name, file, reason] : cases) {
        test::LogCapture log;
        const auto target = PictureTarget::Learn(page, CompiledPicture{file, "p.jpg.features"});
        ASSERT_TRUE(target) << name;
        // Recall gives nothing for a file it cannot take, whereas Learn, given the same file,
        // falls back on the picture and still succeeds.
        EXPECT_EQ(PictureTarget::Recall(page, file).has_value(), std::string_view(reason).empty()) << name;
        const auto warnings = log.Lines(LogKind::Warning);
        if (std::string_view(reason).empty()) {
            EXPECT_TRUE(warnings.empty()) << name;
        } else {
            ASSERT_EQ(warnings.size(), 1u) << name;
            EXPECT_THAT(warnings[0], testing::AllOf(testing::HasSubstr("p.jpg.features"), testing::HasSubstr(reason)))
                << name;
        }
        // A fresh tracker for each case has to find the page from this target alone, without help
        // from a page followed before.
        const auto tracker = PictureTracker::Create().value();
        tracker->Add(*target);
        const auto seen =
            tracker->Process(PageFilm(page, lens).Shoot({.pose = {{0.05f, 0, 1.6f}, FromEuler({25, 0, 10})}}), lens);
        ASSERT_EQ(seen.size(), 1u) << name;
        EXPECT_EQ(seen[0].targetId, target->Id()) << name;
    }
}

TEST(PictureTarget, APlainOrTinyPictureIsRefused) {
    EXPECT_FALSE(PictureTarget::Learn({{400, 300}, PixelFormat::RGBA32, colors::White}));
    EXPECT_FALSE(PictureTarget::Learn(Page(1).Resized({480, 20})));
    EXPECT_FALSE(PictureTarget::Learn({}));
}

} // namespace
} // namespace soma
