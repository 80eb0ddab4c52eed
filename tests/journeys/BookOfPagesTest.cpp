#include "engine/core/Strings.h"
#include "engine/tracking/PageFilm.h"
#include "support/Films.h"
#include "support/ModelFolders.h"
#include "support/PagedBook.h"
#include "support/Process.h"
#include "support/Sanitized.h"
#include "support/TempFolder.h"

namespace soma::test {
namespace {

struct Opening {
    double milliseconds = 0;
    double longestFrame = 0;
    long peak = 0;
    /// The warnings and errors.
    std::string err;
};

/// Opens AR in a book of `pages` pages of the sample pages' size, with the last page in view, and runs until its model
/// stands on it. `alter` changes the book first.
Opening OpenBook(int pages, Compiled compiled = Compiled::No,
                 const std::function<void(const TempFolder& book)>& alter = {}) {
    const TempFolder book, home;
    WriteBookOfPages(book.Path(), pages, {}, compiled);
    if (alter)
        alter(book);
    WriteModel(book / fmt::format("m{}", pages - 1));
    const Lens lens = Lens::Usual({640, 480});
    const Picture still =
        PageFilm(PageOfBook(pages - 1), lens).Shoot({.pose = {{0.02f, 0, 1.5f}, FromEuler({32, 0, 12})}});
    const std::string film = Saved({lens.size, 30, 4, [&](int) { return still; }}, home / "page.mp4");
    Process run(
        {ProgramPath("soma-drive"), "host", "--library", book.Path(), "--camera", film, "--home", home.Path()},
        "settle \n longest \n clock \n host {\"call\":\"ShowAR\"} \n until Right \n clock \n longest \n peak\n");
    const ProcessResult ended = run.Wait();
    EXPECT_EQ(ended.exitCode, 0) << ended.err;
    // The player's own lines to the host lie among the figures.
    std::vector<double> figures;
    for (const std::string& line : strings::Split(strings::Trim(ended.out), '\n'))
        if (const auto figure = strings::Parse<double>(strings::Trim(line)))
            figures.push_back(*figure);
    if (figures.size() != 5)
        return {};
    return {figures[2] - figures[1], figures[3], static_cast<long>(figures[4]), ended.err};
}

// Learning a page takes long and its features are large; more pages must not make a frame longer, nor each of them
// hold more than a few MiB.
TEST(BookOfPages, MorePagesOpenWithoutALongerFrameAndTakeLittleMemoryEach) {
    constexpr int Few = 4, Many = 20;
    constexpr double MostMebibytesAPage = 6;
    const Opening few = OpenBook(Few), many = OpenBook(Many);
    ASSERT_GT(few.peak, 0);
    ASSERT_GT(many.peak, 0);
    EXPECT_LT(many.longestFrame, 2 * few.longestFrame + 50) << few.longestFrame << " ms with " << Few << " pages";
    if (!IsSanitized)
        EXPECT_LT(static_cast<double>(many.peak - few.peak) / (Many - Few), MostMebibytesAPage)
            << few.peak << " MiB with " << Few << " pages, " << many.peak << " MiB with " << Many;
}

// Learning the pages is most of the wait; what was compiled of each beside it spares that, and the same page is found.
TEST(BookOfPages, PagesWithCompiledFeaturesOpenMuchFasterAndTheSamePageIsFound) {
    constexpr int Few = 4, Many = 16;
    const Opening few = OpenBook(Few, Compiled::Yes), many = OpenBook(Many, Compiled::Yes);
    const Opening learned = OpenBook(Many);
    ASSERT_GT(few.milliseconds, 0);
    ASSERT_GT(many.milliseconds, 0);
    ASSERT_GT(learned.milliseconds, 0);
    EXPECT_LT(many.milliseconds, learned.milliseconds / 2) << "learned in " << learned.milliseconds << " ms";
    EXPECT_LT(many.milliseconds, 2 * few.milliseconds + 1000) << few.milliseconds << " ms with " << Few << " pages";
    // A page keeps less than 3 MiB, and reading it takes little more for a moment.
    if (!IsSanitized)
        EXPECT_LT(static_cast<double>(many.peak - few.peak) / (Many - Few), 4)
            << few.peak << " MiB with " << Few << " pages, " << many.peak << " MiB with " << Many;
    // Neither a file that is whole nor one that is absent is warned of.
    for (const Opening* opening : {&few, &many, &learned})
        EXPECT_THAT(opening->err, testing::Not(testing::HasSubstr(".features")));
}

// The page in view has a file of another page beside it: it is learned, and found, with one warning.
TEST(BookOfPages, APageWhoseCompiledFeaturesAreOfAnotherPictureIsLearnedAndFound) {
    const Opening opening = OpenBook(2, Compiled::Yes, [](const TempFolder& book) {
        book.Write("pages/p1.jpg.features", book.Read("pages/p0.jpg.features"));
    });
    ASSERT_GT(opening.milliseconds, 0);
    const auto warnings = strings::Split(opening.err, '\n');
    EXPECT_EQ(std::ranges::count_if(warnings, [](const std::string& line) { return line.contains("p1.jpg.features"); }),
              1)
        << opening.err;
    EXPECT_THAT(opening.err, testing::HasSubstr("another picture"));
}

} // namespace
} // namespace soma::test
