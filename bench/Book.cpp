/*
 * Adds two sub-commands: one times the reading of the AR book's model list, the other the opening
 * of AR in books of many pages. For `pages`, the program starts itself again for each book size
 * with `--one` and `--book`: the outer process writes the book and prints the head of the table,
 * and the inner one measures and prints a row that the outer passes on unchanged. The measuring
 * drives the application offscreen, frame by frame, with films as the camera. Lists are read in
 * this process, through a registered host and ARBookXML's static lists, which are dropped between
 * counts.
 */
#include <CLI/CLI.hpp>

#include "Commands.h"
#include "Must.h"
#include "Usage.h"
#include "ar/book/ARBookXML.h"
#include "ar/tracking/ARCameraSession.h"
#include "ar/tracking/ARTargetController.h"
#include "drive/Driver.h"
#include "engine/core/Clock.h"
#include "engine/core/Threads.h"
#include "engine/scene/World.h"
#include "framework/services/SimpleContext.h"
#include "shell/StartUp.h"
#include "support/BookHost.h"
#include "support/PagedBook.h"
#include "support/Process.h"
#include "support/TempFolder.h"

namespace soma::bench {
namespace {

/// Catalogs of ten models each; every tenth model has been downloaded.
std::string ListOf(int models, const test::TempFolder& book) {
    std::string list = "<book>\n";
    // For 25 models this opens catalogs at 0, 10 and 20, the last with five models, and writes
    // manifests for m0, m10 and m20, so three count as downloaded.
    for (int i = 0; i < models; ++i) {
        // A new catalog first closes the one before it, except at model 0. The last one is closed
        // after the loop.
        if (i % 10 == 0)
            list += i == 0 ? "  <catalog>\n" : "  </catalog>\n  <catalog>\n";
        if (i % 10 == 0)
            book.Write(fmt::format("m{}/manifest.dat", i), "{}");
        list += fmt::format("    <model is-ar=\"1\">\n      <name>模型 {0}</name>\n      <path>m{0}.zip</path>\n"
                            "      <targetImages><image>pages/m{0}.jpg</image></targetImages>\n    </model>\n",
                            i);
    }
    return list + "  </catalog>\n</book>\n";
}

void ReadBooks(const std::vector<int>& counts) {
    for (const int count : counts) {
        const test::TempFolder book;
        test::BookHost host;
        host.book = book.Path();
        // The list is built before the clock is read, so that making its text and the manifests is
        // not counted.
        host.list = ListOf(count, book);
        SimpleContext::Regist<ISendMsgMobile>(&host);
        const double start = usage::ProcessorSeconds();
        const std::size_t downloaded = ARBookXML::GetModelList().size();
        fmt::print("{:<30}{:.0f} ms of processor ({} cards, {} downloaded, {:.1f} MB of text)\n",
                   fmt::format("book list of {} models", count), (usage::ProcessorSeconds() - start) * 1000,
                   ARBookXML::ARCardInfoList.size(), downloaded, static_cast<double>(host.list.size()) / 1e6);
        // The registered host is a local of this turn, so it has to be removed before the turn
        // ends, or the context would keep a pointer to a dead object.
        SimpleContext::Remove<ISendMsgMobile>();
        // The lists are static and would otherwise carry this count's cards into the next one.
        ARBookXML::Forget();
    }
}

/// Of real time, long enough for several searches of a frame.
constexpr double SearchedSeconds = 2;

bool IsPageFound() {
    return std::ranges::any_of(World::FindComponents<ARTargetController>(),
                               [](const ARTargetController* target) { return target->Tracked; });
}

/// Cuts the camera to another film, and gives the real milliseconds of each frame for `seconds` of real time, or until
/// `until` holds. Frames do not wait for the tracker, so a second takes many of them.
std::vector<double> CutTo(drive::Driver& driver, const std::string& film, double seconds,
                          const std::function<bool()>& until = {}) {
    ARCameraSession::Source = film;
    World::FindComponent<ARCameraSession>()->OpenCamera(true);
    std::vector<double> times;
    // The end is fixed once, before the first frame. `until` is asked before each frame, so a
    // condition that already holds gives no times at all, and an empty `until` leaves the time
    // alone to end the loop.
    for (const double end = Clock::RealTime() + seconds; Clock::RealTime() < end && !(until && until());) {
        const double start = Clock::RealTime();
        driver.Frames();
        times.push_back((Clock::RealTime() - start) * 1000);
    }
    return times;
}

/// Opens AR in the book of `pages` pages in `book`, with one of them in view, in this process.
void OpenBookOfPages(int pages, const std::string& book) {
    const test::TempFolder home;
    // The page in the middle of the book is filmed: page 250 of 500, or page 2 of 4. Its mirror
    // image serves as a page that the book does not hold, with the same amount of detail to
    // search.
    const std::string known = test::FilmOfPage(test::PageOfBook(pages / 2), home / "known.mp4");
    const std::string unknown = test::FilmOfPage(test::Mirrored(test::PageOfBook(pages / 2)), home / "unknown.mp4");
    LaunchOptions launch;
    launch.build = "host";
    launch.home = home.Path();
    launch.library = book;
    launch.camera = known;
    const auto application = Must(StartUp(launch, Display::Offscreen, drive::Driver::FrameSeconds));
    drive::Driver driver(*application);
    Must(driver.Settle());
    // Taken once the application has settled but before AR opens, so that the memory for each page
    // leaves out what the application itself needs.
    const double usedBefore = usage::PeakMiB();
    // The result is dropped on purpose: it belongs to the start, and the next call is to tell of
    // the opening alone.
    driver.TakeLongestFrame();

    const double start = Clock::RealTime();
    driver.host.Say(R"({"call":"ShowAR"})");
    // Learning hundreds of pages takes longer than a driven wait lasts.
    constexpr double MostSeconds = 3600;
    // When a wait ends without the page, another begins, as long as some LoadingScope is still
    // open and the hour is not over. With nothing loading any more, further waiting is taken as
    // hopeless and the run fails.
    while (!driver.RunUntil(IsPageFound))
        if (Clock::RealTime() - start > MostSeconds || !LoadingScope::IsAnyOpen())
            throw std::runtime_error(fmt::format("the page in view of a book of {} is never found", pages));
    const double opening = Clock::RealTime() - start, longest = driver.TakeLongestFrame();
    std::vector<double> searching = CutTo(driver, unknown, SearchedSeconds);
    // Sorted for the median and the longest, which are read from the middle and the end below. The
    // order of the frames is lost here.
    std::ranges::sort(searching);
    // From the cut, which waits for a search of the other film's frame to end.
    const double cut = Clock::RealTime();
    // Ends as soon as the page is tracked, so the number of times is the number of frames it took.
    const std::vector<double> finding = CutTo(driver, known, 60, IsPageFound);
    const double found = (Clock::RealTime() - cut) * 1000;
    // The peak is read here, after both cuts, so it covers the searching as well as the opening.
    // Growth from 200 to 700 MiB in a book of 500 pages, for instance, prints as 1 MiB a page.
    fmt::print("{:>6}{:>10.1f} s{:>10.0f} ms{:>10.0f} MiB{:>10.0f} MiB{:>10.0f} ms{:>10.0f} ms{:>10.0f} ms{:>6} fr\n",
               pages, opening, longest, usage::PeakMiB(), (usage::PeakMiB() - usedBefore) / pages,
               searching[searching.size() / 2], searching.back(), found, finding.size());
    std::fflush(stdout);
}

void OpenBooksOfPages(const std::vector<int>& counts, bool compiled) {
    fmt::print("AR in a book of N pages of 1680 x 1188, one in view{}: from ShowAR until it is found, its time and\n"
               "longest frame; the peak, and what each page added to it; then frames with another page in view\n"
               "(median, longest), and the time and frames until the book's page is found again; frames do not wait\n"
               "for the search.\n\n",
               compiled ? ", each with its compiled features" : "");
    fmt::print("{:>6}{:>12}{:>13}{:>14}{:>14}{:>13}{:>13}{:>13}{:>9}\n", "pages", "opening", "longest", "peak",
               "a page", "searching", "longest", "found", "frames");
    for (const int count : counts) {
        // Written here, so that the book's process holds only what opening it takes.
        const test::TempFolder book;
        test::WriteBookOfPages(book.Path(), count, {}, compiled ? test::Compiled::Yes : test::Compiled::No);
        // The arguments lead back to OpenBookOfPages in a new process. A peak cannot fall within a
        // process, so books measured in a single one would hide the smaller behind the larger.
        const test::ProcessResult run =
            test::RunProgram("soma-bench", {"pages", "--one", std::to_string(count), "--book", book.Path()});
        if (run.exitCode != 0)
            throw std::runtime_error(fmt::format("a book of {} pages failed: {}", count, run.err));
        // The row comes with its own line end and with widths that match the head above, so a
        // change to either format has to be made in both.
        fmt::print("{}", run.out);
        std::fflush(stdout);
    }
}

} // namespace

void AddBookCommand(CLI::App& program) {
    // The parser writes into these values, and the callback runs, after this function has
    // returned. The callback's shared pointer keeps them alive until then.
    const auto counts = std::make_shared<std::vector<int>>(std::vector{2000, 20000});
    CLI::App& command = *program.add_subcommand("book", "Reads the AR book's model list");
    command.add_option("MODELS", *counts, "How many models each list names")->capture_default_str();
    command.callback([counts] { ReadBooks(*counts); });

    const auto pages = std::make_shared<std::vector<int>>(std::vector{4, 50, 500});
    const auto one = std::make_shared<int>(0);
    const auto book = std::make_shared<std::string>();
    const auto compiled = std::make_shared<bool>(false);
    CLI::App& opening = *program.add_subcommand("pages", "Opens AR in books of many pages");
    opening.add_option("PAGES", *pages, "How many pages each book has")->capture_default_str();
    opening.add_flag("--compiled", *compiled, "Each page has its compiled features beside it");
    // Each book opens in a process of its own, which this program starts.
    opening.add_option("--one", *one)->group("");
    opening.add_option("--book", *book)->group("");
    // A page count above 0 marks the inner process, which opens the given book. Without `--one` it
    // stays 0 and the whole table is made.
    opening.callback([pages, one, book, compiled] {
        *one > 0 ? OpenBookOfPages(*one, *book) : OpenBooksOfPages(*pages, *compiled);
    });
}

} // namespace soma::bench
