/*
 * Registers the bundle loader as the IResLoad service and takes it back through that interface,
 * then loads one bundle and instantiates its templates. Created must run before Load, which uses
 * mResLoad.
 */
#include "shell/dev/TestLoad.h"

#include "engine/core/Clock.h"
#include "engine/core/Strings.h"
#include "engine/io/Folders.h"
#include "framework/services/SimpleContext.h"
#include "resources/loaders/BundleResManager.h"

namespace soma {

void TestLoad::Created() {
    SimpleContext::Regist<IResLoad>(&BundleResManager::Instance());
    mResLoad = SimpleContext::Get<IResLoad>();
}

Routine TestLoad::Load(std::string model) {
    BundleResManager::Instance().LoadResource(fmt::format("{}/samples/dev/{}/", Folders::Share(), model));
    co_await Seconds(1);

    // The folder part is lowered too: "Muscle" gives "bundles/muscle".
    const std::string bundle = strings::Lower("Bundles/" + model);
    co_await mResLoad->LoadAssetBundle(bundle, [](float progress) { Log::Info("{}", progress); });
    const auto templates = mResLoad->GetAllAssetObjects<Template>(bundle);
    if (!templates)
        co_return;
    Log::Info("{} templates in {}", templates->size(), bundle);

    // Started after the bundle is loaded, so the time logged covers instantiation alone.
    const double start = Clock::RealTime();
    SceneObject& root = SceneObject::Create("Root");
    for (const auto& part : *templates)
        Instantiate(*part, &root);
    Log::Info("Instantiated in {:.4f} s", Clock::RealTime() - start);
}

} // namespace soma
