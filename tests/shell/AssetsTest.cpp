#include "engine/assets/Builtin.h"
#include "engine/assets/BundleManager.h"
#include "engine/io/Files.h"
#include "engine/io/Folders.h"
#include "engine/scene/Template.h"
#include "resources/catalog/BundleEncryption.h"
#include "shell/StartUp.h"
#include "support/EngineTest.h"
#include "support/TempFolder.h"

namespace soma::test {
namespace {

/// The build cannot know which classes and fields there are, so a misspelt one in assets/ shows here.
class AssetsTest : public EngineTest {
protected:
    AssetsTest() {
        RegisterAllClasses();
        Folders::SetHome(home.Path());
        inactive.SetActive(false);
    }

    void InstantiateTemplates(const std::vector<std::shared_ptr<Asset>>& assets) {
        for (const auto& asset : assets)
            if (const auto* source = dynamic_cast<const Template*>(asset.get()))
                Instantiate(*source, &inactive);
        EXPECT_THAT(log.Lines(LogKind::Error), testing::IsEmpty());
    }

    void CheckBaseSet(const BundleCipher& cipher) {
        const std::string folder = bundle_location::ReadOnlyFolder();
        const BundleManifest manifest = BundleManifest::Load(folder + BundleManifest::FileName).value();
        BundleManager manager;
        manager.Add(manifest, {folder, cipher});
        for (const BundleInfo& info : manifest.bundleInfos) {
            const auto bundle = Finish(manager.Load(info.name));
            ASSERT_TRUE(bundle) << bundle.error();
            InstantiateTemplates((*bundle)->LoadAll());
        }
    }

    TempFolder home;
    SceneObject& inactive = SceneObject::Create("Inactive");
};

TEST_F(AssetsTest, EveryBuiltinAssetLoads) {
    InstantiateTemplates(Builtin::LoadAll());
    EXPECT_GT(inactive.ChildCount(), 0);
}

TEST_F(AssetsTest, EveryAssetOfBothBaseSetsLoads) {
    Folders::SetStreamingAssets(Folders::Share() + "/streaming/general");
    CheckBaseSet(BundleEncryption::Default().Cipher(BundleCipher::Mode::Cbc));

    Folders::SetStreamingAssets(Folders::Share() + "/streaming/anatomy");
    const auto textOf = [](const char* file) {
        return Files::ReadText(bundle_location::ReadOnlyFolder() + file).value();
    };
    CheckBaseSet(
        BundleEncryption::Open(textOf(BundleEncryption::FileName), textOf(BundleManifest::FileName)).value().Cipher());
}

} // namespace
} // namespace soma::test
