#include "tools/scrambler/ModelAssetEncry.h"

#include <algorithm>
#include <numeric>

#include "engine/canvas/CanvasScaler.h"
#include "engine/canvas/immediate/Gui.h"
#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "engine/core/Threads.h"
#include "engine/io/Cipher.h"
#include "engine/io/FileDialog.h"
#include "engine/io/Files.h"
#include "engine/io/WebLoader.h"
#include "tools/packaging/ZipUtils.h"

namespace soma {
namespace {

using Kind = ModelAssetEncry::ASSETTYPE;

constexpr std::size_t HeadSize = 256;
constexpr float PauseSeconds = 0.2f;

Result<> WriteScrambled(Kind kind, std::uint8_t mask, Bytes bytes, const std::string& folder, const std::string& name) {
    if (kind == Kind::pic) {
        const std::string text = cipher::ToBase64(bytes);
        bytes.assign(text.begin(), text.end());
    }
    const std::size_t count = kind == Kind::audio ? bytes.size() : std::min(bytes.size(), HeadSize);
    if (kind != Kind::audio)
        Log::Info("名称：{}，长度:{}", name, count);
    for (std::uint8_t& byte : std::span(bytes).first(count))
        byte ^= mask;

    Log::Info("存储路径:{}", folder);
    Log::Info("加密文件名:{}", name);
    return Files::Write(folder + '/' + name, bytes, Files::Parents::Create);
}

Task<Result<>> ScrambleFile(Kind kind, std::uint8_t mask, FolderEntry file, std::string output) {
    Result<Bytes> bytes = co_await WebLoader::Fetch(file.path, {}, WebLoader::DefaultTimeout(), WebLoader::Most::Media);
    if (!bytes)
        co_return Fail(bytes);
    Log::Info("{}", file.path);
    co_return co_await OnWorker([=, content = std::move(*bytes)]() mutable {
        return WriteScrambled(kind, mask, std::move(content), output, file.name);
    });
}

} // namespace

void ModelAssetEncry::Describe(Fields& fields) {
    fields.Add("key", key);
    fields.Add("status", mStatus);
}

void ModelAssetEncry::Update() {
    // The texts of this canvas line up with the buttons.
    Owner().GetOrAdd<CanvasScaler>().SetScaleFactor(Gui::Scale());
    const auto offer = [this](const char* caption, float y, Kind kind) {
        if (Gui::Button(caption, {.at = GuiRect{100, y, 100, 60}}))
            StartSetAsset(kind);
    };
    offer("视频", 100, Kind::video);
    offer("音频", 170, Kind::audio);
    offer("图片", 240, Kind::pic);
}

void ModelAssetEncry::StartSetAsset(ASSETTYPE kind) {
    Start(PickAndWrite(kind));
}

Task<std::string> ModelAssetEncry::Open() {
    return ZipUtils::OpenFolderOfFile("ModelAssetVideoPath", FileDialog::Filter("资源文件(*.*)", " *.*"));
}

Routine ModelAssetEncry::PickAndWrite(ASSETTYPE kind) {
    if (const std::string folder = co_await Open(); !folder.empty())
        co_await WriteAsset(kind, folder);
}

Routine ModelAssetEncry::WriteAsset(ASSETTYPE kind, std::string folder) {
    const LoadingScope loading;
    const auto mask = std::accumulate(key.begin(), key.end(), std::uint8_t{0}, std::bit_xor<std::uint8_t>());
    if (mask == 0)
        co_return ShowFailure("密钥无效：它不会改变任何字节");
    auto files = Files::List(folder);
    if (!files)
        co_return ShowFailure(files.error());
    std::erase_if(*files, [](const FolderEntry& entry) { return entry.isFolder; });
    Log::Info("{}", files->size());

    const std::string output = Files::Absolute(folder) + "_encry";
    std::size_t written = 0;
    for (const FolderEntry& file : *files) {
        ShowStatus(fmt::format("正在加密 {}", file.name));
        if (const Result<> scrambled = co_await ScrambleFile(kind, mask, file, output); !scrambled) {
            Log::Error("错误:{} ({})", file.path, scrambled.error());
            continue;
        }
        ++written;
        co_await Seconds(PauseSeconds);
    }
    ShowStatus(fmt::format("已加密 {} 个文件，失败 {} 个\n{}", written, files->size() - written, output));
}

void ModelAssetEncry::ShowStatus(std::string text) {
    if (mStatus)
        mStatus->text = std::move(text);
}

void ModelAssetEncry::ShowFailure(const std::string& reason) {
    Log::Error("{}", reason);
    ShowStatus(reason);
}

} // namespace soma
