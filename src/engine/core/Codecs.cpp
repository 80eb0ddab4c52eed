/*
 * Turns JSON into field values and writes rotations and colours back. The functions in `detail` do
 * the shared work: ReadInteger falls back on ReadNumber, and ReadComponents splits its input with
 * ItemsOf and reads each part as a number. The codecs after them add the forms that only their own
 * type accepts, such as "true" or a colour text, and leave the rest to these functions.
 */
#include "engine/core/Fields.h"

#include "engine/core/Strings.h"

namespace soma {
namespace detail {

Result<double> ReadNumber(const Json& json) {
    std::optional<double> number;
    if (const auto* real = json.As<double>())
        number = *real;
    else if (const auto* integer = json.As<std::int64_t>())
        number = static_cast<double>(*integer);
    else if (const auto* text = json.As<std::string>())
        number = strings::Parse<double>(*text);
    // The limit is that of a float even when the target is a double, so that Assign can narrow the
    // result without overflow.
    if (!number || std::abs(*number) > std::numeric_limits<float>::max())
        return Fail("{:.40} is not a value that it can take", json.Text());
    return *number;
}

// An integer in range is taken as it is, since a double is exact only up to 2^53. Other input goes
// through ReadNumber and loses its fraction: with a `most` of 255, 255.9 gives 255 and 256 fails.
// For INT64_MAX the bound rounds to 2^63, which is refused, so the cast cannot overflow.
Result<std::int64_t> ReadInteger(const Json& json, std::int64_t least, std::int64_t most) {
    if (const auto* integer = json.As<std::int64_t>(); integer && *integer >= least && *integer <= most)
        return *integer;
    const auto number = ReadNumber(json);
    if (!number)
        return Fail(number);
    if (*number < static_cast<double>(least) || *number >= static_cast<double>(most) + 1)
        return Fail("{} is out of range", *number);
    return static_cast<std::int64_t>(*number);
}

Json::Array ItemsOf(const Json& json) {
    if (const auto* array = json.As<Json::Array>())
        return *array;
    const auto* text = json.As<std::string>();
    if (!text)
        return Json::Array(1, json);
    const auto words = strings::Words(*text);
    return Json::Array(words.begin(), words.end());
}

// Named members that are missing leave their component alone. Parts are assigned one by one, so a
// failure at the second leaves the first changed. `names` needs a character for each component.
Result<> ReadComponents(const Json& json, std::span<float> components, std::string_view names) {
    const bool named = json.As<Json::Members>();
    const Json::Array items = named ? Json::Array() : ItemsOf(json);
    if (!named && items.size() != 1 && items.size() != components.size())
        return Fail("expected {} numbers", components.size());
    // With one item, `i % 1` picks it every time; with a full list the index is `i` itself. An
    // empty list has failed above, so there is no division by zero.
    for (std::size_t i = 0; i < components.size(); ++i)
        if (const Json* item = named ? json.Find(names.substr(i, 1)) : &items[i % items.size()])
            if (const auto read = Assign(components[i], ReadNumber(*item)); !read)
                return read;
    return {};
}

Json WriteComponents(std::span<const float> components, std::string_view names) {
    Json json;
    for (std::size_t i = 0; i < components.size(); ++i)
        json.Set(names.substr(i, 1), components[i]);
    return json;
}

Result<std::vector<Object*>> ReadObjects(const Json& json, const References& references) {
    const auto* path = json.As<std::string>();
    if (!path || !references.findObjects)
        return Fail("cannot refer to an object here");
    // An empty path is a valid null reference and gives an empty list. A path that finds nothing
    // is an error, so callers can take an empty list to mean null.
    if (path->empty())
        return std::vector<Object*>();
    auto found = references.findObjects(*path);
    if (found.empty())
        return Fail("no object \"{}\"", *path);
    return found;
}

Result<std::shared_ptr<Asset>> ReadAsset(const Json& json, const References& references) {
    const auto* path = json.As<std::string>();
    if (!path || !references.findAsset)
        return Fail("cannot refer to an asset here");
    return path->empty() ? std::shared_ptr<Asset>() : references.findAsset(*path);
}

} // namespace detail

Result<> Codec<bool>::Read(const Json& json, bool& value, const References&) {
    const auto* text = json.As<std::string>();
    if (const auto* flag = json.As<bool>())
        value = *flag;
    else if (text && (strings::EqualsIgnoreCase(*text, "true") || strings::EqualsIgnoreCase(*text, "false")))
        value = strings::EqualsIgnoreCase(*text, "true");
    else
        return detail::Assign(value, detail::ReadInteger(json, 0, 1));
    return {};
}

Result<> Codec<std::string>::Read(const Json& json, std::string& value, const References&) {
    if (json.As<Json::Array>() || json.As<Json::Members>())
        return Fail("expected a text");
    // Text() would put quotes around a text and escape it, so it serves only the other values: 12
    // becomes "12".
    if (const auto* text = json.As<std::string>())
        value = *text;
    else
        value = json.IsNull() ? "" : json.Text();
    return {};
}

Result<> Codec<Json>::Read(const Json& json, Json& value, const References&) {
    value = json;
    return {};
}

Result<> Codec<Quat>::Read(const Json& json, Quat& value, const References&) {
    // Members are excluded first, because ItemsOf would count a record as a single item.
    const bool isEuler = !json.As<Json::Members>() && detail::ItemsOf(json).size() == 3;
    // Starts as the identity, so {"y": 1} reads as (0, 1, 0, 1) and is normalised to about (0,
    // 0.707, 0, 0.707). The constructor below takes w first.
    float n[] = {0, 0, 0, 1};
    const auto read = detail::ReadComponents(json, std::span(n).first(isEuler ? 3 : 4), "xyzw");
    if (read)
        value = isEuler ? FromEuler({n[0], n[1], n[2]}) : glm::normalize(Quat(n[3], n[0], n[1], n[2]));
    return read;
}

Json Codec<Quat>::Write(const Quat& value) {
    return detail::WriteComponents(std::array{value.x, value.y, value.z, value.w}, "xyzw");
}

Result<> Codec<Color>::Read(const Json& json, Color& value, const References&) {
    const auto* text = json.As<std::string>();
    if (const auto parsed = text ? strings::ParseColor(*text) : std::nullopt) {
        value = *parsed;
        return {};
    }
    // Starts from the present colour, so {"a": 0.5} changes only the alpha. The local copy keeps a
    // failed read from leaving `value` half changed.
    float n[] = {value.r, value.g, value.b, value.a};
    if (!detail::ReadComponents(json, n, "rgba"))
        return Fail("{:.40} is not a colour", json.Text());
    value = {n[0], n[1], n[2], n[3]};
    return {};
}

Json Codec<Color>::Write(const Color& value) {
    return detail::WriteComponents(std::array{value.r, value.g, value.b, value.a}, "rgba");
}

} // namespace soma
