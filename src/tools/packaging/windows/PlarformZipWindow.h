#pragma once

#include <array>

#include "tools/packaging/windows/PackingWindowBase.h"

namespace soma {

/// Publishes a model for all platforms. Their folders lie in parallel trees, whose paths differ only in the platform's
/// name; rows of the same index in the three lists are the same model. The tables and the preview of the PC folders
/// are copied to the others, and then one package after another is written.
class PlarformZipWindow : public PackingWindowBase {
public:
    static constexpr std::string_view StandaloneWindows64 = "StandaloneWindows64";
    static constexpr std::string_view Android = "Android";
    static constexpr std::string_view iOS = "iOS";

    PlarformZipWindow() : PackingWindowBase("Text_info") {}

    void InitView() override;
    void ShowView(const Action<>& action) override;
    void HideView(const Action<>& action) override;

    /// The platform whose tree `path` lies in, or else the path itself.
    static std::string GetTypePathByModelPath(const std::string& path);

private:
    struct Platform {
        /// In paths, and in the names of controls and packages.
        std::string_view name;
        std::string_view suffix;
        /// The folder last picked, or its twin; empty when that cannot be told.
        std::string modelPath{};
        FolderList list{};
    };

    Platform& Pc() { return mPlatforms.front(); }
    std::span<Platform> Phones() { return std::span(mPlatforms).subspan(1); }

    Routine SelectButtonModelPath(Platform* platform);
    void AddModel(const std::string& path, Platform& platform);
    void SetModelPath(const std::string& path, Platform& platform);
    static bool IsNormFolder(const std::string& path);
    static bool IsExitFold(const std::string& path);
    void ListModelIsSame();
    void ClearItem(int index, Platform& platform);
    void SetToggle(int index);
    void ClearAll();

    std::string PackageOf(const Platform& platform);
    void Publish();
    void StartZipAndSave();
    Result<> CopyDataByPCModel();
    void ZipFile(std::size_t platformIndex);
    void Packed() override;

    /// In the order of publishing.
    std::array<Platform, 3> mPlatforms{{{StandaloneWindows64, "pc"}, {Android, "android"}, {iOS, "ios"}}};
    std::size_t mPublishing = 0;
    bool mRowsMatch = true;
};

} // namespace soma
