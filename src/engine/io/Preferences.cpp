/*
 * Keeps preferences as the members of one JSON object. A read loads and parses the whole file and
 * picks one member; a change loads it too, swaps the member and writes everything back. A damaged
 * file reads as having no values, and a change moves it aside before writing.
 */
#include "engine/io/Preferences.h"

#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "engine/io/Folders.h"

namespace soma {
namespace {

std::string FilePath() {
    return paths::Join(Folders::Writable(), "preferences.json");
}

Result<Json::Members> ReadAll(const std::string& path) {
    if (!Files::IsFile(path))
        return Json::Members();
    const auto text = Files::ReadText(path);
    if (!text)
        return Fail(text);
    // Text that does not parse becomes null here, so it fails below just as valid JSON that is no
    // object does.
    const Json json = Json::Parse(*text).value_or(Json());
    if (const auto* members = json.As<Json::Members>())
        return *members;
    return Fail("{} is damaged", path);
}

Json Stored(std::string_view key) {
    const Json all = ReadAll(FilePath()).value_or(Json::Members());
    const Json* value = all.Find(key);
    return value ? *value : Json();
}

template <class T>
T Get(std::string_view key, T otherwise) {
    const Json stored = Stored(key);
    // Both must be texts or neither: a stored "12" gives `GetInt` its `otherwise`.
    const bool isSameKind = (stored.As<std::string>() != nullptr) == std::same_as<T, std::string>;
    T value = otherwise;
    return isSameKind && Field(key, value).Read(stored) ? value : otherwise;
}

Result<> Change(std::string_view key, Json value) {
    const std::string path = FilePath();
    auto members = ReadAll(path);
    if (!members) {
        Log::Warning("{}; it is kept as {}.damaged", members.error(), path);
        // If the rename fails, nothing is written, as that would replace the damaged file.
        if (const auto kept = Files::Rename(path, path + ".damaged"); !kept)
            return kept;
        members.emplace();
    }
    std::erase_if(*members, [&](const auto& member) { return member.first == key; });
    // Null only erases, which is how `Remove` works.
    if (!value.IsNull())
        members->emplace_back(key, std::move(value));
    return Files::Write(path, Json(*members).Text(Json::Layout::Indented));
}

} // namespace

bool Preferences::Has(std::string_view key) {
    return !Stored(key).IsNull();
}

std::string Preferences::GetString(std::string_view key, std::string otherwise) {
    return Get(key, std::move(otherwise));
}

float Preferences::GetFloat(std::string_view key, float otherwise) {
    return Get(key, otherwise);
}

int Preferences::GetInt(std::string_view key, int otherwise) {
    return Get(key, otherwise);
}

Result<> Preferences::Set(std::string_view key, Json value) {
    // This also covers removing an absent key: null equals null, so nothing is written.
    if (Stored(key) == value)
        return {};
    const auto changed = Change(key, std::move(value));
    if (!changed)
        Log::Error("The preference \"{}\" was not saved: {}", key, changed.error());
    return changed;
}

} // namespace soma
