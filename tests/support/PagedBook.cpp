/*
 * Makes books of any length from four sample pages, by drawing blots on them that depend on the
 * page's index. Writing a book saves the pages in parallel, then compiles them one by one from the
 * saved files if asked, and writes the list last. The other two helpers take a finished page, to
 * mirror it or to film it. Failures to load or write are thrown.
 */
#include "support/PagedBook.h"

#include <map>
#include <random>
#include <stdexcept>

#include "engine/core/Threads.h"
#include "engine/io/Files.h"
#include "engine/io/Folders.h"
#include "engine/io/Paths.h"
#include "engine/tracking/PageFilm.h"
#include "engine/tracking/PictureTracker.h"
#include "support/Films.h"

namespace soma::test {
namespace {

constexpr const char* SamplePages[] = {"Eye", "EyeMuscles", "EyeCoats", "Fundus"};

const Picture& SamplePage(int index) {
    // Loaded at the first call and kept. The initialisation of a local static is safe between
    // threads, which matters because `WriteBookOfPages` calls this from its workers.
    static const std::vector<Picture> pages = [] {
        std::vector<Picture> loaded;
        for (const char* name : SamplePages) {
            auto page = Picture::Load(fmt::format("{}/samples/pages/{}.jpg", Folders::Share(), name));
            if (!page)
                throw std::runtime_error(page.error());
            loaded.push_back(std::move(*page));
        }
        return loaded;
    }();
    // Index 5 gives 5 % 4 = 1, "EyeMuscles".
    return pages[index % pages.size()];
}

} // namespace

Picture PageOfBook(int index, Size size) {
    const Picture& sample = SamplePage(index);
    Picture page = size == Size(0) || size == sample.GetSize() ? sample : sample.Resized(size);
    // Grey blots over the right third, below the heading, where the sample pages have their picture.
    std::minstd_rand random(static_cast<unsigned>(index) + 1);
    // From 0 to `limit` - 1; `limit` must be above zero. The seed above adds 1 because this
    // generator treats a seed of 0 as 1, which would give pages 0 and 1 the same blots.
    const auto below = [&](int limit) { return static_cast<int>(random() % static_cast<unsigned>(limit)); };
    // For a page 1000 wide, `left` is 666 and `width` 1000 - 666 - 50 = 284, which leaves a margin
    // on the right.
    const int left = page.Width() * 2 / 3, top = page.Height() / 5, width = page.Width() - left - page.Width() / 20;
    const int height = page.Height() - top - page.Height() / 8, most = std::max(page.Width() / 40, 4);
    for (int blot = 0; blot < 120; ++blot) {
        // Braces evaluate from left to right, so the random numbers are drawn in a fixed order and
        // a page comes out the same each time.
        const Size corner{left + below(width), top + below(height)}, extent{2 + below(most), 2 + below(most)};
        const float grey = static_cast<float>(below(200)) / 255;
        // A blot that starts near the edge of a small page can reach past it, so it is cut there.
        for (int y = 0; y < extent.y && corner.y + y < page.Height(); ++y)
            for (int x = 0; x < extent.x && corner.x + x < page.Width(); ++x)
                page.SetPixel(corner.x + x, corner.y + y, {grey, grey, grey});
    }
    return page;
}

std::string WriteBookOfPages(const std::string& folder, int pages, Size size, Compiled compiled) {
    if (const auto created = Files::CreateFolder(paths::Join(folder, "pages")); !created)
        throw std::runtime_error(created.error());
    const auto pathOf = [&](std::size_t index) { return paths::Join(folder, fmt::format("pages/p{}.jpg", index)); };
    // Each index writes a file of its own, so the workers share no output.
    Workers::ForEach(static_cast<std::size_t>(pages), [&](std::size_t index) {
        if (const auto saved = PageOfBook(static_cast<int>(index), size).Save(pathOf(index)); !saved)
            throw std::runtime_error(saved.error());
    });
    // One at a time: learning a page looks at several views at once, and each takes a hundred MiB. A page is the same
    // in every book, so it is learned once.
    static std::map<std::string, Bytes> learned;
    for (std::size_t index = 0; compiled == Compiled::Yes && index < static_cast<std::size_t>(pages); ++index) {
        // The key leaves out the folder, so a second book with the same index and size takes the
        // bytes from the map. A change that makes pages differ in another way must add it to the
        // key.
        const std::string path = pathOf(index), key = fmt::format("{} {} {}", index, size.x, size.y);
        if (!learned.contains(key))
            learned[key] = PictureTarget::Compile(Files::Read(path).value()).value();
        if (const auto written = Files::Write(PictureTarget::CompiledPath(path), learned[key]); !written)
            throw std::runtime_error(written.error());
    }
    // Paths in the list are relative to `folder`. It names "m0.zip" and on, but no such archives
    // are written here.
    std::string list = "<book>\n  <catalog>\n";
    for (int i = 0; i < pages; ++i)
        list += fmt::format("    <model is-ar=\"1\"><name>第 {0} 页</name><path>m{0}.zip</path>"
                            "<targetImages><image>pages/p{0}.jpg</image></targetImages></model>\n",
                            i);
    list += "  </catalog>\n</book>\n";
    if (const auto written = Files::Write(paths::Join(folder, "3dmodel.xml"), list); !written)
        throw std::runtime_error(written.error());
    return list;
}

Picture Mirrored(const Picture& page) {
    Picture mirrored = page;
    // In a row of 4 pixels, x = 0 goes to 3 and x = 1 to 2. It reads from `page`, not from the
    // copy, so no pixel is overwritten before it is read.
    for (int y = 0; y < page.Height(); ++y)
        for (int x = 0; x < page.Width(); ++x)
            mirrored.SetPixel(page.Width() - 1 - x, y, page.GetPixel(x, y));
    return mirrored;
}

std::string FilmOfPage(const Picture& page, const std::string& path) {
    const Lens lens = Lens::Usual({640, 480});
    const Picture still = PageFilm(page, lens).Shoot({.pose = {{0.02f, 0, 1.5f}, FromEuler({32, 0, 12})}});
    // The callback ignores its frame number, so the page is rendered once and each frame is that
    // picture.
    return Saved({lens.size, 30, 4, [&](int) { return still; }}, path);
}

} // namespace soma::test
