/*
 * Writes a sample book into the model library: an XML list with a card for each downloaded model,
 * or the page pictures with their tracking targets and a film. Both tasks walk the same Chapters
 * in order and find the printed names by the model's id. A chapter that isn't downloaded is still
 * listed, under "downloads/", and still gets a page, but has no card and isn't filmed.
 */
#include "apps/book/Book.h"

#include "apps/book/Page.h"
#include "ar/ARCardInfo.h"
#include "engine/core/Threads.h"
#include "engine/io/Files.h"
#include "engine/media/Film.h"
#include "engine/tracking/PageFilm.h"
#include "engine/tracking/PictureTracker.h"

namespace soma::book {
namespace {

const Size FilmSize{960, 540};
constexpr int FrameRate = 25, FramesOfAPage = 75;

ARCardInfo CardOf(const Chapter& chapter, const NameList& names) {
    // The viewer is on the -z side, so a model stands upright at -90 degrees. This one leans back to be looked into.
    const Quat standing = AngleAxis(-70, axis::Right) * AngleAxis(chapter.yaw, axis::Up);
    return {.imageName = chapter.model,
            .imagePath = chapter.PagePath(),
            .modelName = names.at(chapter.model).chinese,
            .modelPath = chapter.model,
            .transform = ARTransfrom{{0, -0.05f, -0.2f}, ToEuler(standing), 0.2f}};
}

/// A reader who leans over the desk and moves round the page; `progress` runs from 0 to 1.
PageShot ShotAt(float progress) {
    // Eased at both ends, so that the camera sets off and comes to rest gently. Distance, tilt and
    // turn share this value and so move together.
    const float sweep = glm::smoothstep(0.f, 1.f, progress);
    const Quat tilt = AngleAxis(Lerp(36.f, 48.f, sweep), axis::Right);
    const Quat turn = AngleAxis(Lerp(-18.f, 20.f, sweep), axis::Forward);
    return {.pose = {{0, -0.01f, Lerp(1.55f, 1.35f, sweep)}, tilt * turn}, .blur = 0, .noise = 0, .light = {1, 0.88f}};
}

// Draws the 75 frames of a page in parallel when the first of them is asked for, so that only one
// page's frames are held at a time. Frame 80 is thus the sixth of the second page.
Result<> WriteFilm(const std::vector<PageFilm>& pages, const std::string& path) {
    std::vector<Picture> frames(FramesOfAPage);
    const auto draw = [&](int index) {
        const PageFilm& page = pages[index / FramesOfAPage];
        if (index % FramesOfAPage == 0)
            Workers::ForEach(FramesOfAPage,
                             [&](std::size_t i) { frames[i] = page.Shoot(ShotAt(i / float{FramesOfAPage})); });
        // Moved out, so a frame can be asked for only once, and the frames of a page must be asked
        // for from its first on.
        return std::move(frames[index % FramesOfAPage]);
    };
    // Three pages make 225 frames, or nine seconds.
    return Film{FilmSize, FrameRate, FramesOfAPage * static_cast<int>(pages.size()), draw}.Save(path);
}

} // namespace

Result<> WriteList(const NameList& names, const std::string& folder) {
    std::string models;
    for (const Chapter& chapter : Chapters) {
        // Made even for a chapter that isn't downloaded, since its list entry needs the name and
        // the image path.
        const ARCardInfo card = CardOf(chapter, names);
        models += fmt::format(R"(    <model is-ar="1">
      <name>{}</name>
      <path>{}{}.zip</path>
      <targetImages><image>{}</image></targetImages>
    </model>
)",
                              card.modelName, chapter.isDownloaded ? "" : "downloads/", card.modelPath, card.imagePath);
        // The card goes into the model's own folder, which a chapter that isn't downloaded needn't
        // have.
        if (const auto saved = chapter.isDownloaded ? card.Save(paths::Join(folder, chapter.model)) : Result<>();
            !saved)
            return saved;
    }
    // Written after the cards, so a card that fails to save leaves the list untouched.
    return Files::Write(paths::Join(folder, "3dmodel.xml"),
                        "<book>\n  <catalog>\n" + models + "  </catalog>\n</book>\n");
}

Result<> WritePages(const NameList& names, const std::string& folder) {
    if (const auto created = Files::CreateFolder(paths::Join(folder, "pages")); !created)
        return created;
    std::vector<PageFilm> filmed;
    for (int number = 0; const Chapter& chapter : Chapters) {
        // Needed for the chapter that isn't downloaded too, as its page shows the model like the
        // others.
        const auto illustration = Picture::Load(paths::Join(folder, chapter.model + "/model/preview.png"));
        if (!illustration)
            return Fail(illustration);
        const Picture page = PrintPage(chapter, ++number, names, *illustration);
        const std::string path = paths::Join(folder, chapter.PagePath());
        if (const auto saved = page.Save(path); !saved)
            return saved;
        // Works from the file at this path, so the page must be saved first.
        if (const auto compiled = PictureTarget::CompileBeside(path); !compiled)
            return compiled;
        if (chapter.isDownloaded)
            filmed.emplace_back(page, Lens::Usual(FilmSize));
    }
    return WriteFilm(filmed, paths::Join(folder, "pages/film.mp4"));
}

} // namespace soma::book
