/*
 * Renders pictures, films and music, and saves them together at the end. The pictures come from
 * one studio in sequence, because a Take depends on the Show before it. Saving needs no studio and
 * is spread over workers, so AddLessons and AddMusic only fill a Batch, which WriteMedia then
 * writes once.
 */
#include "apps/samples/media/Media.h"

#include "apps/samples/eye/Samples.h"
#include "apps/samples/media/Films.h"
#include "apps/samples/media/Music.h"
#include "engine/core/Threads.h"
#include "engine/io/Files.h"
#include "engine/io/Folders.h"

namespace soma::samples {
namespace {

const Size PictureSize{1200, 900}, ThumbSize{440, 330};

constexpr std::pair<const char*, ModelFolder (*)(const eye::Eye&)> Subjects[] = {
    {"eye", eye::WholeEye},       {"front", eye::FrontSegment}, {"coats", eye::Coats},
    {"lens", eye::SuspendedLens}, {"fundus", eye::Fundus},      {"muscles", eye::Muscles},
};

/// Files that wait to be encoded, which all can be at once.
class Batch {
public:
    /// A `Picture` or a `Film`.
    template <class T>
    void Add(std::string path, T content) {
        // The job owns its path and content, so the caller's locals may be gone when Write runs.
        mJobs.push_back([path = std::move(path), content = std::move(content)] {
            return content.Save(path, Files::Parents::Create);
        });
    }

    Result<> Write() const {
        std::vector<Result<>> results(mJobs.size());
        // Each job has a result slot of its own, so the workers need no lock.
        Workers::ForEach(mJobs.size(), [&](std::size_t index) { results[index] = mJobs[index](); });
        // A failed job does not stop the others. The failure that was added first is reported,
        // whichever job ended first.
        const auto failed = std::ranges::find(results, false, &Result<>::has_value);
        return failed == results.end() ? Result<>() : *failed;
    }

private:
    std::vector<std::function<Result<>()>> mJobs;
};

void AddLessons(const eye::Eye& eye, Studio& studio, const std::string& folder, Batch& batch) {
    // The films keep their own takes, so the second can show another model in the same studio.
    const std::pair<const char*, Film> films[] = {{"guide", GuideFilm(eye, studio)}, {"pupil", PupilFilm(eye, studio)}};
    for (const auto& [name, film] : films) {
        batch.Add(fmt::format("{}/{}.mp4", folder, name), film);
        // The middle frame tells the most: frame 90 of the guide has the zoom at its fullest, and
        // frame 50 of the pupil film is fully lit with the pupil at its narrowest.
        batch.Add(fmt::format("{}/s_{}.jpg", folder, name), film.draw(film.frameCount / 2));
    }
    for (const auto& [name, make] : Subjects) {
        const ModelFolder subject = make(eye);
        studio.Show(subject.model, subject.view);
        const Picture picture = studio.Take(PictureSize);
        batch.Add(fmt::format("{}/{}.jpg", folder, name), picture);
        batch.Add(fmt::format("{}/s_{}.jpg", folder, name), picture.Resized(ThumbSize));
    }
}

void AddMusic(const std::string& folder, Batch& batch) {
    const std::vector morning{-9, -2, 3, 7, 10, 7, 3, -2, -4, 0, 3, 8, 12, 8, 3, 0, -2, 2, 5, 10, 14, 10, 5, 2};
    const std::vector evening{-12, -5, 0, 3, -16, -9, -4, 0, -14, -7, -2, 2, -17, -10, -5, -2};
    batch.Add(folder + "/morning.ogg", Film{.sound = Loop(morning, 0.27f)});
    batch.Add(folder + "/evening.ogg", Film{.sound = Loop(evening, 0.5f)});
}

} // namespace

Result<> WriteMedia(const eye::Eye& eye, Studio& studio, const std::string& eyeFolder) {
    const std::string streaming = Folders::Share() + "/streaming";
    Batch batch;
    AddLessons(eye, studio, streaming + "/anatomy/Media", batch);
    for (const char* kind : {"anatomy", "general"})
        AddMusic(fmt::format("{}/{}/Audios/Bundles/music", streaming, kind), batch);
    // The fourth note starts at 0.75 s and rings for 1.8 s, so it ends within the 2.6 s.
    batch.Add(eyeFolder + "/media/eye.wav", Film{.sound = Phrase({3, 7, 10, 15}, 0.25f, 2.6f)});
    const auto written = batch.Write();
    // The copy needs the finished film, so it follows the batch, and it is skipped if a job
    // failed.
    return written ? Files::Copy(streaming + "/anatomy/Media/pupil.mp4", eyeFolder + "/media/pupil.mp4") : written;
}

} // namespace soma::samples
