/*
 * Turns bundle names into shared handles. Add files the records of a manifest, which must happen
 * before their bundles can load. LoadAll calls Begin for each name; Begin walks the dependencies
 * depth first and starts one Run for a bundle that is neither loaded nor loading. Run waits for
 * its turn, lets Fetch read the file and Unpack open it on a worker, then waits for the
 * dependencies and publishes the handle. Callers poll the shared Loading once a frame. mLoading
 * has a load until it ends; after that mLoaded refers to the handle only weakly.
 */
#include "engine/assets/BundleManager.h"

#include <algorithm>

#include "engine/core/Memory.h"
#include "engine/core/Strings.h"
#include "engine/core/Threads.h"
#include "engine/io/Cipher.h"
#include "engine/io/Files.h"
#include "engine/io/Locations.h"
#include "engine/io/WebLoader.h"

namespace soma {
namespace {

constexpr int MostReadsAtOnce = 4;
constexpr std::size_t MostDependencyDepth = 32;
/// Of a bundle's progress; deciphering and unpacking take the rest.
constexpr float ReadShare = 0.9f;

// A file in the writable folder hides its namesake in the read-only one, and both hide the source.
// A filename that paths::Inside rejects ends the search with that error.
Result<std::string> Locate(const BundleInfo& info, const BundleSource& source) {
    for (const std::string& folder : {bundle_location::WritableFolder(), bundle_location::ReadOnlyFolder()})
        if (const auto path = paths::Inside(folder, info.filename); !path || Files::IsFile(*path))
            return path;
    // The slash is dropped too: "a/b/manifest.dat" and "a/b/" both give "a/b".
    const std::size_t slash = source.location.rfind('/');
    return Files::Inside(slash == std::string::npos ? "" : source.location.substr(0, slash), info.filename);
}

Result<std::shared_ptr<Bundle>> Unpack(Result<Bytes> bytes, const BundleInfo& info, const BundleSource& source) {
    // The cipher is dereferenced without a test because Fetch has already refused an encoded
    // bundle that has no matching one.
    if (bytes && !info.encoding.empty())
        bytes = source.cipher->Decrypt(std::move(*bytes));
    if (!bytes)
        return Fail("bundle \"{}\": {}", info.name, bytes.error());
    if (cipher::Crc32(*bytes) != info.crc)
        return Fail("bundle \"{}\": the checksum is wrong, so the file is damaged or has another key", info.name);
    auto bundle = Bundle::Open(*bytes, info.name);
    return bundle ? bundle : Fail("bundle \"{}\": {}", info.name, bundle.error());
}

Task<Result<std::shared_ptr<Bundle>>> Fetch(BundleInfo info, BundleSource source, Action<float> progress) {
    if (!info.encoding.empty() && (!source.cipher || source.cipher->AlgorithmName() != info.encoding))
        co_return Fail("Not support the encryption algorithm '{}'.", info.encoding);
    const auto location = Locate(info, source);
    if (!location)
        co_return Fail("bundle \"{}\": {}", info.name, location.error());
    // Else a file that is too large is read whole before its checksum refuses it.
    if (const auto size = locations::SizeOf(*location).value_or(std::nullopt);
        size && info.fileSize > 0 && *size > static_cast<std::uint64_t>(info.fileSize))
        co_return Fail("bundle \"{}\": the file has {} bytes, more than the {} of its catalog", info.name, *size,
                       info.fileSize);
    // A server is held to the catalog's size too: what it sends beyond that could never pass the checksum.
    const std::size_t most = info.fileSize > 0
                                 ? std::min(WebLoader::Most::Bundle, static_cast<std::size_t>(info.fileSize))
                                 : WebLoader::Most::Bundle;
    auto bytes = co_await WebLoader::Fetch(*location, progress, WebLoader::DefaultTimeout(), most);
    co_return co_await OnWorker(
        [bytes = std::move(bytes), info = std::move(info), source = std::move(source)]() mutable {
            return Unpack(std::move(bytes), info, source);
        });
}

/// A pointer to the bundle with a count of its own, so that a template which keeps the bundle's data alive does not
/// keep it loaded.
BundleHandle MakeHandle(std::shared_ptr<Bundle> bundle, std::vector<BundleHandle> held) {
    for (const BundleHandle& dependency : held)
        bundle->AddDependency(dependency);
    held.push_back(bundle);
    // The handle owns the vector but points at the bundle, so dropping its last copy releases the
    // bundle and the counts on its dependencies together.
    return {std::make_shared<std::vector<BundleHandle>>(std::move(held)), bundle.get()};
}

} // namespace

struct BundleManager::Loading {
    enum class Stage { Waiting, Reading, Read };
    using List = std::vector<std::shared_ptr<Loading>>;

    // Empty until the load has ended. This field and priority must stay first, since Begin fills
    // them by position.
    std::optional<Result<BundleHandle>> result;
    int priority = 0;
    Stage stage = Stage::Waiting;
    float progress = 0;
    List dependencies;

    bool HasFailed() const { return result && !*result; }

    // True for an empty list, so a bundle without dependencies does not wait.
    static bool HaveEnded(const List& loads) {
        return std::ranges::all_of(loads, [](const auto& load) { return load->result.has_value(); });
    }

    // An ended load counts as 1, even a failed one: one ended and one at 0.45 give 1.45 / 2 =
    // 0.725. The list must not be empty, which holds because LoadAll asks only while some load is
    // unfinished.
    static float ProgressOf(const List& loads) {
        float sum = 0;
        for (const auto& load : loads)
            sum += load->result ? 1 : load->progress;
        return sum / static_cast<float>(loads.size());
    }

    // Call it only once HaveEnded is true, as each result is dereferenced. The first failure in
    // list order is the one reported.
    static Result<std::vector<BundleHandle>> ResultOf(const List& loads) {
        std::vector<BundleHandle> handles;
        for (const auto& load : loads) {
            if (load->HasFailed())
                return Fail(*load->result);
            handles.push_back(**load->result);
        }
        return handles;
    }
};

void BundleManager::Add(const BundleManifest& manifest, const BundleSource& source) {
    for (const BundleInfo& info : manifest.bundleInfos) {
        std::vector<Record>& variants = mRecords[strings::Lower(info.name)];
        // A replaced record moves to the end of the list, which matters because FindRecord takes
        // the first of equal ranks.
        std::erase_if(variants, [&](const Record& record) { return record.info.variant == info.variant; });
        variants.push_back({info, source, info.variant == manifest.defaultVariant});
    }
}

const BundleInfo* BundleManager::Find(std::string_view name) const {
    const Record* record = FindRecord(name);
    return record ? &record->info : nullptr;
}

// The entry of an unloaded bundle stays behind and gives null until a new load overwrites it.
BundleHandle BundleManager::GetLoaded(std::string_view name) const {
    const auto found = mLoaded.find(strings::Lower(name));
    return found == mLoaded.end() ? nullptr : found->second.lock();
}

Task<Result<BundleHandle>> BundleManager::Load(std::string name, Action<float> progress, int priority) {
    const auto handles = co_await LoadAll({std::move(name)}, std::move(progress), priority);
    if (!handles)
        co_return Fail(handles);
    co_return handles->front();
}

Task<Result<std::vector<BundleHandle>>> BundleManager::LoadAll(std::vector<std::string> names, Action<float> progress,
                                                               int priority) {
    const LoadingScope busy;
    Loading::List loads;
    // All loads begin before the first wait, so they run side by side. If one fails, the others
    // are still waited for.
    for (const std::string& name : names)
        loads.push_back(Begin(strings::Lower(name), priority, {}));
    while (!Loading::HaveEnded(loads)) {
        progress(Loading::ProgressOf(loads));
        co_await NextFrame();
    }
    co_return Loading::ResultOf(loads);
}

const BundleManager::Record* BundleManager::FindRecord(std::string_view name) const {
    const auto found = mRecords.find(strings::Lower(name));
    if (found == mRecords.end())
        return nullptr;
    // With "sd" and "hd" active in that order, an "hd" record ranks 1, "sd" 0 and others -1. The
    // default flag decides only among those at -1, since Add keeps one record per variant.
    const auto rankOf = [&](const Record& record) {
        const auto active = std::ranges::find(mActiveVariants, record.info.variant);
        return std::pair(active == mActiveVariants.end() ? -1 : active - mActiveVariants.begin(),
                         record.isDefaultVariant);
    };
    return &*std::ranges::max_element(found->second, {}, rankOf);
}

std::shared_ptr<BundleManager::Loading> BundleManager::Begin(const std::string& key, int priority,
                                                             std::vector<std::string> dependents) {
    // A load that is already settled, whether loaded or failed, comes back as a Loading with its
    // result set and is never entered in mLoading.
    if (BundleHandle loaded = GetLoaded(key))
        return std::make_shared<Loading>(std::move(loaded));
    if (const auto running = mLoading.find(key); running != mLoading.end()) {
        // A later caller can raise the priority of a shared load but not lower it.
        running->second->priority = std::max(running->second->priority, priority);
        return running->second;
    }
    const Record* record = FindRecord(key);
    if (!record)
        return std::make_shared<Loading>(Fail("no manifest has a bundle \"{}\"", key));
    // The first bundle of a chain has no dependents and the 34th has 33, so at most 33 can be
    // begun in a row. Longer chains get the same message as a cycle.
    if (std::ranges::count(dependents, key) > 0 || dependents.size() > MostDependencyDepth)
        return std::make_shared<Loading>(Fail("bundle \"{}\" depends on itself", key));

    const auto loading = std::make_shared<Loading>(std::nullopt, priority);
    dependents.push_back(key);
    for (const std::string& name : record->info.dependencies) {
        loading->dependencies.push_back(Begin(strings::Lower(name), priority, dependents));
        if (loading->dependencies.back()->HasFailed())
            return loading->dependencies.back();
    }
    // Entered only after the dependencies have begun. Were it earlier, a bundle that depends on
    // itself through another would find its own load running, and both would wait forever. It
    // precedes Run because Run ends by erasing it.
    mLoading[key] = loading;
    Routines::Start(*this, Run(loading, *record));
    return loading;
}

Routine BundleManager::Run(std::shared_ptr<Loading> loading, Record record) {
    // Taken before the record is moved from. It equals the key in Begin, as Add files records
    // under the same lower-case name.
    const std::string key = strings::Lower(record.info.name);
    co_await Until{[&] { return IsTurnOf(*loading); }};
    loading->stage = Loading::Stage::Reading;
    Result<std::shared_ptr<Bundle>> bundle;
    try {
        bundle = co_await Fetch(std::move(record.info), std::move(record.source),
                                [loading](float read) { loading->progress = read * ReadShare; });
    } catch (const std::exception& error) {
        // Such as running out of memory. Those who wait must still be told.
        bundle = Fail("bundle \"{}\": {}", key, error.what());
    }
    // Gives up the reading slot before waiting for dependencies. Otherwise four bundles could hold
    // all the slots while the files they depend on never got a turn.
    loading->stage = Loading::Stage::Read;
    // The bytes as read and deciphered have gone.
    memory::GiveBackFreedSoon();

    // Waits even if this bundle has failed, because ResultOf needs every result to be there.
    co_await Until{[&] { return Loading::HaveEnded(loading->dependencies); }};
    const auto dependencies = Loading::ResultOf(loading->dependencies);
    if (!bundle || !dependencies) {
        loading->result = bundle ? Fail(dependencies) : Fail(bundle);
    } else {
        loading->result = MakeHandle(*bundle, *dependencies);
        mLoaded[key] = **loading->result;
    }
    // Nothing suspends between setting the result and this, so the key passes straight from
    // mLoading to mLoaded. A failure is not remembered, and the next Load tries again.
    mLoading.erase(key);
}

// Three loads being read and one waiting with a higher priority make 4 ahead, so this one waits;
// with two being read it may start. Waiting loads of equal priority do not hold each other back.
bool BundleManager::IsTurnOf(const Loading& loading) const {
    int ahead = 0;
    for (const auto& [key, other] : mLoading)
        if (other->stage == Loading::Stage::Reading ||
            (other->stage == Loading::Stage::Waiting && other->priority > loading.priority))
            ++ahead;
    return ahead < MostReadsAtOnce;
}

} // namespace soma
