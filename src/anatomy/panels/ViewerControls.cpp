#include "anatomy/panels/ViewerControls.h"

#include <cmath>
#include <optional>

#include "engine/canvas/Canvas.h"
#include "engine/core/Threads.h"
#include "engine/io/WebLoader.h"
#include "media/captures/ImageOperation.h"
#include "media/captures/ImageUtil.h"

namespace soma::anatomy {
namespace {

constexpr Color Grey{120 / 255.f, 120 / 255.f, 120 / 255.f, 1};

/// Frames that a new size must hold before a picture is decoded for it, so that dragging the edge of a window decodes
/// once, when it stops.
constexpr int SteadyFrames = 6;
/// By how much the picture may be larger or smaller than it would be decoded for the size shown now, and stay.
constexpr float Slack = 0.1f;

/// In pixels, as laid out now; none before the first layout.
std::optional<Size> LaidOutSize(const Image& image) {
    const Canvas* canvas = Canvas::RootOf(image.Owner());
    const Vec2 pixels = RectTransform::Of(image.Owner()).Extent() * (canvas ? canvas->ScaleFactor() : 1.f);
    if (pixels.x < 1 || pixels.y < 1)
        return std::nullopt;
    return Size(std::ceil(pixels.x), std::ceil(pixels.y));
}

/// A picture, its size, and the size that it was decoded to fit in.
struct Decoded {
    Picture picture;
    Size size, most;

    /// How much larger it would be, decoded to fit in `shown`. A picture smaller than it was asked to fit in is whole,
    /// and grows no sharper.
    float Growth(Size shown) const {
        const float scale = std::min(static_cast<float>(shown.x) / static_cast<float>(size.x),
                                     static_cast<float>(shown.y) / static_cast<float>(size.y));
        const bool whole = size.x < most.x && size.y < most.y;
        return whole ? std::min(scale, 1.f) : scale;
    }
};

/// Read and decoded on a worker, to fit in the size at which the image is shown now, or the screen before the first
/// layout; none when the file cannot be had.
Task<std::optional<Decoded>> Decode(Handle<Image> image, std::string path) {
    const Size most = LaidOutSize(*image).value_or(ImageOperation::MostShown());
    Result<Bytes> file =
        co_await WebLoader::Fetch(std::move(path), {}, WebLoader::DefaultTimeout(), WebLoader::Most::Picture);
    if (!file)
        co_return std::nullopt;
    Result<Picture> picture =
        co_await OnWorker([bytes = std::move(*file), most] { return Picture::Decode(bytes, most); });
    if (!picture)
        co_return std::nullopt;
    const Size size = picture->GetSize();
    co_return Decoded{std::move(*picture), size, most};
}

/// Waits until the image has been shown for `SteadyFrames` at a size that `shown` no longer fits; false once the image
/// is gone. The wait for a new picture counts as a load.
Task<bool> Outgrown(Handle<Image> image, const Decoded& shown, std::optional<LoadingScope>& loading) {
    std::optional<Size> steady;
    for (int frames = 0; frames < SteadyFrames;) {
        co_await NextFrame();
        if (!image)
            co_return false;
        // Hidden or not yet laid out, an image keeps its picture, and looks again when it is shown.
        const std::optional<Size> size = image->Owner().IsActiveInHierarchy() ? LaidOutSize(*image) : std::nullopt;
        if (!size || std::abs(shown.Growth(*size) - 1) <= Slack) {
            loading.reset();
            frames = 0;
            continue;
        }
        if (!loading)
            loading.emplace();
        frames = size == steady ? frames + 1 : 0;
        steady = size;
    }
    co_return true;
}

} // namespace

void SetUnfolded(SceneObject& object, bool unfolded) {
    object.SetLocalScale(unfolded ? 1.f : 0.f);
}

void SetAvailable(Button& button, bool available) {
    button.SetInteractable(available);
    for (Graphic* graphic : button.Owner().GetAllInChildren<Graphic>(Search::InactiveToo))
        graphic->color = available ? colors::White : Grey;
}

Routine LoadThumbnail(Handle<Image> image, std::string path, Action<> tried) {
    // Until a picture is shown, and again while a new one is awaited.
    std::optional<LoadingScope> loading(std::in_place);
    // A new cell is laid out within a frame or two; one that is not by then is decoded for the screen, and follows its
    // size once it is laid out.
    for (int frames = 0; image && !LaidOutSize(*image) && frames < SteadyFrames; ++frames)
        co_await NextFrame();
    // A preview may be far larger than its icon, and only the icon's size is kept.
    std::optional<Decoded> decoded = image ? co_await Decode(image, path) : std::nullopt;
    bool first = true;
    while (image && decoded) {
        // The picture shown until now stays until its successor is ready, so that the cell never flashes empty.
        image->sprite = ImageUtil::Texture2Sprite(ImageUtil::Picture2Texture(std::exchange(decoded->picture, {})));
        image->color = colors::White;
        loading.reset();
        if (std::exchange(first, false))
            tried();
        if (!co_await Outgrown(image, *decoded, loading))
            co_return;
        // A picture that can no longer be had leaves the one shown.
        std::optional<Decoded> next = co_await Decode(image, path);
        if (!next)
            co_return;
        decoded = std::move(next);
    }
    if (first)
        tried();
}

} // namespace soma::anatomy
