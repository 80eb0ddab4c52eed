#include "engine/core/Strings.h"
#include "support/ModelFolders.h"
#include "support/PagedBook.h"
#include "support/Process.h"
#include "support/Sanitized.h"
#include "support/TempFolder.h"

namespace soma::test {
namespace {

/// Longer frames than this stutter.
constexpr double MostMilliseconds = 100;

struct Opening {
    double milliseconds = 0;
    /// From ShowAR until the model stands on the page in view, and then while another page is looked at.
    double longestFrame = 0, longestSearch = 0;
    long peak = 0;
    /// The warnings and errors.
    std::string err;

    double Longest() const { return std::max(longestFrame, longestSearch); }
};

/// Opens AR in a book of `pages` pages of the sample pages' size, with the last page in view, and runs until its model
/// stands on it. Then the camera sees a page that is none of the book's, and the tracker searches on. `alter` changes
/// the book first.
Opening OpenBook(int pages, Compiled compiled = Compiled::No,
                 const std::function<void(const TempFolder& book)>& alter = {}) {
    const TempFolder book, home;
    WriteBookOfPages(book.Path(), pages, {}, compiled);
    if (alter)
        alter(book);
    WriteModel(book / fmt::format("m{}", pages - 1));
    const std::string known = FilmOfPage(PageOfBook(pages - 1), home / "known.mp4");
    const std::string unknown = FilmOfPage(Mirrored(PageOfBook(pages - 1)), home / "unknown.mp4");
    Process run(
        {ProgramPath("soma-drive"), "host", "--library", book.Path(), "--camera", known, "--home", home.Path()},
        fmt::format("settle \n longest \n clock \n host {{\"call\":\"ShowAR\"}} \n until Right \n clock \n longest \n "
                    "camera {} \n gone Right \n frames 30 \n longest \n peak\n",
                    unknown));
    const ProcessResult ended = run.Wait();
    EXPECT_EQ(ended.exitCode, 0) << ended.err;
    // The player's own lines to the host lie among the figures.
    std::vector<double> figures;
    for (const std::string& line : strings::Split(strings::Trim(ended.out), '\n'))
        if (const auto figure = strings::Parse<double>(strings::Trim(line)))
            figures.push_back(*figure);
    if (figures.size() != 6)
        return {};
    return {.milliseconds = figures[2] - figures[1],
            .longestFrame = figures[3],
            .longestSearch = figures[4],
            .peak = static_cast<long>(figures[5]),
            .err = ended.err};
}

/// The quickest of a few openings, since other work on the machine can lengthen any frame.
Opening QuickestOpening(int pages) {
    constexpr int Tries = 3;
    Opening quickest = OpenBook(pages);
    for (int i = 1; i < Tries && quickest.Longest() >= MostMilliseconds && !IsSanitized; ++i)
        if (const Opening again = OpenBook(pages); again.peak > 0 && again.Longest() < quickest.Longest())
            quickest = {
                .longestFrame = again.longestFrame, .longestSearch = again.longestSearch, .peak = quickest.peak};
    return quickest;
}

// Learning a page takes long and its features are large, and searching a camera frame for the pages takes a tenth of a
// second or more; more pages must not make a frame longer, no frame may wait for either, nor may each page hold more
// than a few MiB.
TEST(BookOfPages, MorePagesOpenWithoutALongerFrameAndTakeLittleMemoryEach) {
    constexpr int Few = 4, Many = 20;
    // A learned page keeps about 3 MiB. Either peak also holds what learning two pages at once takes for a moment,
    // which differs by some tens of MiB from run to run on a busy machine.
    constexpr double MostMebibytesAPage = 10;
    const Opening few = QuickestOpening(Few), many = QuickestOpening(Many);
    ASSERT_GT(few.peak, 0);
    ASSERT_GT(many.peak, 0);
    EXPECT_LT(many.longestFrame, 2 * few.longestFrame + 50) << few.longestFrame << " ms with " << Few << " pages";
    // A sanitizer makes every frame several times as long.
    if (IsSanitized)
        return;
    for (const auto& [pages, opening] : {std::pair(Few, few), std::pair(Many, many)}) {
        EXPECT_LT(opening.longestFrame, MostMilliseconds) << "until the page is found, with " << pages << " pages";
        EXPECT_LT(opening.longestSearch, MostMilliseconds) << "while no page is in view, with " << pages << " pages";
    }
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
