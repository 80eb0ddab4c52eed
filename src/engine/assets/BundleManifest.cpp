/*
 * Reads a manifest from JSON, at once or in a coroutine; both ways end in Parse. The names in the
 * two Describe methods are the JSON keys, so renaming one loses that field in manifests already
 * written.
 */
#include "engine/assets/BundleManifest.h"

#include "engine/io/Locations.h"
#include "engine/io/WebLoader.h"

namespace soma {
namespace {

// Takes the read's result as it is, so a failed read passes through with its own error.
Result<BundleManifest> Parse(const Result<Bytes>& file, std::string_view location) {
    if (!file)
        return Fail(file);
    // Measures what really arrived, which matters for a download whose size was not known
    // beforehand.
    if (const auto checked = locations::CheckSize(location, file->size(), locations::MostRecordBytes); !checked)
        return Fail(checked);
    return FromJson<BundleManifest>(AsText(*file));
}

} // namespace

void BundleInfo::Describe(Fields& fields) {
    fields.Add("name", name);
    fields.Add("variant", variant);
    fields.Add("hash", hash);
    fields.Add("crc", crc);
    fields.Add("fileSize", fileSize);
    fields.Add("filename", filename);
    fields.Add("encoding", encoding);
    fields.Add("published", published);
    fields.Add("dependencies", dependencies);
    fields.Add("assets", assets);
}

void BundleManifest::Describe(Fields& fields) {
    fields.Add("bundleInfos", bundleInfos);
    fields.Add("defaultVariant", defaultVariant);
    fields.Add("version", version);
}

Result<BundleManifest> BundleManifest::Load(const std::string& location) {
    return Parse(locations::Required(locations::ReadIfPresent(location, locations::MostRecordBytes), location),
                 location);
}

// A failed or unknown size counts as no size here and skips the check; the fetch that follows then
// reports its own error.
Task<Result<BundleManifest>> BundleManifest::LoadAsync(std::string location) {
    // A local file is measured before it is read; what a server sends is bounded by the download.
    if (const auto size = locations::SizeOf(location).value_or(std::nullopt))
        if (const auto checked = locations::CheckSize(location, *size, locations::MostRecordBytes); !checked)
            co_return Fail(checked);
    co_return Parse(co_await WebLoader::Fetch(location), location);
}

} // namespace soma
