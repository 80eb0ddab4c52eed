/*
 * Reads text assets by a path that is first joined to the root and stripped of its extension. The
 * waiting version gives its result after a frame and logs only the path. `Presence` is ignored: a
 * missing asset gives nothing either way.
 */
#include "resources/builtin/ResouceFileOperation.h"

#include "engine/assets/Builtin.h"
#include "engine/assets/TextAsset.h"
#include "engine/core/Log.h"

namespace soma {
namespace {

std::optional<std::string> LoadText(const std::string& assetPath) {
    const auto asset = Builtin::Load<TextAsset>(assetPath);
    return asset ? std::optional(asset->Text()) : std::nullopt;
}

} // namespace

std::optional<std::string> ResouceFileOperation::ReadFile(const std::string& path, Presence) {
    const std::string assetPath = AssetPath(path);
    const auto text = LoadText(assetPath);
    Log::Info("文本加载路径:{}", assetPath);
    if (text && MayLogTextOf(assetPath))
        Log::Info("文本内容:{}", *text);
    return text;
}

Routine ResouceFileOperation::ReadFileAsyn(std::string path, TextAction result, Presence) {
    const std::string assetPath = AssetPath(path);
    co_await NextFrame();
    result(LoadText(assetPath));
    Log::Info("文本加载路径:{}", assetPath);
}

std::string ResouceFileOperation::AssetPath(const std::string& path) const {
    const std::string joined = strings::Replace(UnderRoot(path), "//", "/");
    // Without a dot, rfind gives npos and the whole path stays; a path ending in
    // "lists//names.json" ends in "lists/names" here.
    return joined.substr(0, joined.rfind('.'));
}

} // namespace soma
