/*
 * Show loads the sample from disk, instantiates its parts below the owner and then gives each
 * object with a collider its pointer handlers. Load stops at the first failure among config,
 * manifest, keys, bundle and part list; the two tables come last and cannot fail it. A click goes
 * from part name through both tables to an entry, which OnPicked hands to its listeners.
 */
#include "shell/dev/SampleStand.h"

#include "engine/canvas/events/PointerEvents.h"
#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "engine/io/Folders.h"
#include "engine/physics/Collider.h"
#include "engine/render/Highlighter.h"
#include "engine/scene/Template.h"
#include "resources/catalog/BundleEncryption.h"
#include "resources/tables/BundleInfoData.h"
#include "resources/tables/ModelAssetsInfo.h"

namespace soma {
namespace {

constexpr float DegreesPerPixel = 0.4f;

template <class T>
Result<T> ReadRecord(const std::string& path) {
    const auto text = Files::ReadText(path);
    return text ? FromJson<T>(*text) : Fail(text);
}

// A missing or unparsable file gives a default table instead of an error, so the model still
// shows. Init runs in either case.
template <class T>
T ReadTable(const std::string& folder, const char* name) {
    T table = ReadRecord<T>(folder + name + table_names::Extension).value_or(T{});
    table.Init();
    return table;
}

// The manifest is read twice: parsed for the bundle manager, and as raw text for opening the keys.
Result<> AddBundles(BundleManager& bundles, const std::string& folder) {
    const auto manifest = ReadRecord<BundleManifest>(folder + BundleManifest::FileName);
    if (!manifest)
        return Fail(manifest);
    const auto textOf = [&](const char* name) { return Files::ReadText(folder + name).value_or(""); };
    const auto keys = BundleEncryption::Open(textOf(BundleEncryption::FileName), textOf(BundleManifest::FileName));
    if (!keys)
        return Fail(keys);
    bundles.Add(*manifest, {folder, keys->Cipher()});
    return {};
}

} // namespace

Routine SampleStand::Show() {
    if (const auto loaded = co_await Load(Folders::Share() + "/samples/Eye/"); !loaded)
        Log::Error("Cannot show the sample: {}", loaded.error());
    // Runs after a failed load too, over whatever colliders are below the owner by then.
    for (Collider* collider : Owner().GetAllInChildren<Collider>())
        Listen(collider->Owner());
}

Task<Result<>> SampleStand::Load(std::string folder) {
    const auto config = ReadRecord<BundleInfoData>(folder + BundleInfoData::FileName);
    if (!config)
        co_return Fail(config);
    if (const auto added = AddBundles(mBundles, folder); !added)
        co_return added;
    const auto bundle = co_await mBundles.Load(config->BundlePath);
    if (!bundle)
        co_return Fail(bundle);
    const auto model = (*bundle)->LoadNamed<ModelAssetsInfo>("ModelAssets");
    if (!model)
        co_return Fail("its bundle lists no parts");
    // A listed part that the bundle lacks is skipped, and the rest still appear.
    for (const ModelAsset& asset : model->ModelAssets)
        if (const auto part = (*bundle)->LoadNamed<Template>(asset.Id))
            Instantiate(*part, &Owner());
    mRelations = ReadTable<ModelRealtaionInfoList>(folder, table_names::Relations);
    mEntries = ReadTable<ModelExtensionInfoList>(folder, table_names::Extensions);
    co_return {};
}

void SampleStand::Listen(SceneObject& part) {
    auto& outline = part.Add<Highlighter>();
    auto& events = part.Add<PointerEvents>();
    // The colour is read on each enter, so a change to outlineColor shows the next time a part is
    // entered.
    events.OnEnter.Add(this, [this, &outline] { outline.On(outlineColor); });
    events.OnExit.Add(this, [&outline] { outline.Off(); });
    events.OnDrag.Add(this, [this](const PointerEvent& event) { Turn(event.delta); });
    events.OnClick.Add(this, [this, &part](const PointerEvent& event) {
        // Keeps a drag that ends in a click from also picking the part.
        if (!event.dragging)
            Pick(part.Name());
    });
}

void SampleStand::Turn(Vec2 pixels) {
    // A drag of 100 pixels to the right gives -100 * 0.4 = -40 degrees about y.
    const Quat turn = FromEuler(Vec3(pixels.y, -pixels.x, 0) * DegreesPerPixel);
    // Multiplying from the left turns the model about its parent's axes, so a drag works the same
    // way however far it has been turned. Normalizing stops rounding errors from adding up over
    // many drags.
    Owner().SetLocalRotation(glm::normalize(turn * Owner().LocalRotation()));
}

void SampleStand::Pick(const std::string& part) {
    // A part without a relation is looked up with an empty id; OnPicked fires only if an entry
    // comes back.
    if (const auto entry = mEntries[mRelations.GetResumeID(part).value_or("")])
        OnPicked(*entry);
}

} // namespace soma
