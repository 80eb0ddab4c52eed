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
    /// From ShowAR until the model stands on the page in view, and then while another page is looked at.
    double longestFrame = 0, longestSearch = 0;
    long peak = 0;

    double Longest() const { return std::max(longestFrame, longestSearch); }
};

/// Opens AR in a book of `pages` pages of the sample pages' size, with the last page in view, and runs until its model
/// stands on it. Then the camera sees a page that is none of the book's, and the tracker searches on.
Opening OpenBook(int pages) {
    const TempFolder book, home;
    WriteBookOfPages(book.Path(), pages);
    WriteModel(book / fmt::format("m{}", pages - 1));
    const std::string known = FilmOfPage(PageOfBook(pages - 1), home / "known.mp4");
    const std::string unknown = FilmOfPage(Mirrored(PageOfBook(pages - 1)), home / "unknown.mp4");
    Process run(
        {ProgramPath("soma-drive"), "host", "--library", book.Path(), "--camera", known, "--home", home.Path()},
        fmt::format("settle \n longest \n host {{\"call\":\"ShowAR\"}} \n until Right \n longest \n camera {} \n "
                    "gone Right \n frames 30 \n longest \n peak\n",
                    unknown));
    const ProcessResult ended = run.Wait();
    EXPECT_EQ(ended.exitCode, 0) << ended.err;
    const auto lines = strings::Split(strings::Trim(ended.out), '\n');
    if (lines.size() < 3)
        return {};
    const auto number = [&](std::size_t fromEnd) { return strings::Parse<double>(lines[lines.size() - fromEnd]); };
    return {number(3).value_or(0), number(2).value_or(0), static_cast<long>(number(1).value_or(0))};
}

/// The quickest of a few openings, since other work on the machine can lengthen any frame.
Opening QuickestOpening(int pages) {
    constexpr int Tries = 3;
    Opening quickest = OpenBook(pages);
    for (int i = 1; i < Tries && quickest.Longest() >= MostMilliseconds && !IsSanitized; ++i)
        if (const Opening again = OpenBook(pages); again.peak > 0 && again.Longest() < quickest.Longest())
            quickest = {again.longestFrame, again.longestSearch, quickest.peak};
    return quickest;
}

// Learning a page takes long and its features are large, and searching a camera frame for the pages takes a tenth of a
// second or more; more pages must not make a frame longer, no frame may wait for either, nor may each page hold more
// than a few MiB.
TEST(BookOfPages, MorePagesOpenWithoutALongerFrameAndTakeLittleMemoryEach) {
    constexpr int Few = 4, Many = 20;
    constexpr double MostMebibytesAPage = 8;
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

} // namespace
} // namespace soma::test
