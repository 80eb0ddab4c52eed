#include "anatomy/panels/ViewerControls.h"

#include "engine/io/Paths.h"
#include "engine/io/WebLoader.h"
#include "media/captures/ImageUtil.h"
#include "resources/files/FileUtil.h"

namespace soma::anatomy {
namespace {

constexpr Color Grey{120 / 255.f, 120 / 255.f, 120 / 255.f, 1};

void ShowPicture(Image* image, ByteView file) {
    if (auto sprite = image ? ImageUtil::Byte2Sprite(file) : nullptr) {
        image->sprite = std::move(sprite);
        image->color = colors::White;
    }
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

Routine LoadThumbnail(Handle<Image> image, std::string path) {
    if (paths::IsRemote(path))
        co_await FetchThumbnail(image, path);
    else if (const auto file = FileUtil::ReadFileWithByte(path))
        ShowPicture(image, *file);
}

Routine FetchThumbnail(Handle<Image> image, std::string path) {
    if (const Result<Bytes> file = co_await WebLoader::Fetch(path))
        ShowPicture(image, *file);
}

} // namespace soma::anatomy
