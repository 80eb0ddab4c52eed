/*
 * Gives each storable type its JSON form as a specialisation of Codec, and Field finds out at
 * compile time which of Read, Write and Relink exist. Scalars share ValueCodec, while vectors,
 * rotations and colours share the component functions. Records, lists and nullable values pass
 * their parts on to further codecs, so nesting follows the types. Handles and assets are resolved
 * through References. Fields.h includes this header at its end, since the bodies here use Field
 * and Fields.
 */
#pragma once

#include <limits>
#include <optional>

#include "engine/core/Fields.h"

// The types that fields can have. Part of Fields.h.
namespace soma {

namespace detail {

Result<std::int64_t> ReadInteger(const Json& json, std::int64_t least, std::int64_t most);
Result<double> ReadNumber(const Json& json);
/// From {"x":…}, from [1, 2] or from "1 2". A single number fills all components.
Result<> ReadComponents(const Json& json, std::span<float> components, std::string_view names);
Json WriteComponents(std::span<const float> components, std::string_view names);
/// An array's items, the words of a text, or else the value alone.
Json::Array ItemsOf(const Json& json);
Result<std::vector<Object*>> ReadObjects(const Json& json, const References& references);
Result<std::shared_ptr<Asset>> ReadAsset(const Json& json, const References& references);

// On failure the error passes on and `value` keeps what it had. The cast checks nothing, so the
// reader must have limited the range already.
template <class T, class U>
Result<> Assign(T& value, const Result<U>& read) {
    if (!read)
        return Fail(read);
    value = static_cast<T>(*read);
    return {};
}

template <class T>
struct ValueCodec {
    static Json Write(const T& value) { return value; }
};

} // namespace detail

template <>
struct Codec<bool> : detail::ValueCodec<bool> {
    static Result<> Read(const Json& json, bool& value, const References&);
};

template <>
struct Codec<std::string> : detail::ValueCodec<std::string> {
    static Result<> Read(const Json& json, std::string& value, const References&);
};

template <>
struct Codec<Json> : detail::ValueCodec<Json> {
    static Result<> Read(const Json& json, Json& value, const References&);
};

// `bool` is integral too, but its full specialisation takes precedence over this one.
template <std::integral T>
struct Codec<T> : detail::ValueCodec<T> {
    static Result<> Read(const Json& json, T& value, const References&) {
        // 255 for a uint8_t. For a uint64_t it is cut to INT64_MAX, as ReadInteger works in signed
        // 64 bits.
        constexpr std::int64_t Most = std::min<std::uint64_t>(std::numeric_limits<T>::max(), INT64_MAX);
        return detail::Assign(value, detail::ReadInteger(json, std::numeric_limits<T>::min(), Most));
    }
};

template <std::floating_point T>
struct Codec<T> : detail::ValueCodec<T> {
    static Result<> Read(const Json& json, T& value, const References&) {
        return detail::Assign(value, detail::ReadNumber(json));
    }
};

/// Written as its number, read from its number or name.
template <class T>
    requires std::is_scoped_enum_v<T>
struct Codec<T> {
    static Result<> Read(const Json& json, T& value, const References&) {
        const auto* name = json.As<std::string>();
        // A text that is no known name goes on to ReadInteger, so "3" works as well as 3. A number
        // is not checked against the enumerators.
        if (const auto named = name ? ParseEnum<T>(*name) : std::nullopt)
            return detail::Assign(value, Result<T>(*named));
        return detail::Assign(value, detail::ReadInteger(json, INT32_MIN, INT32_MAX));
    }
    static Json Write(const T& value) { return std::to_underlying(value); }
};

template <glm::length_t N>
struct Codec<glm::vec<N, float>> {
    // Writes straight into the vector: {"y": 2} keeps the other components, and a list that fails
    // at its second item has already changed x.
    static Result<> Read(const Json& json, glm::vec<N, float>& value, const References&) {
        return detail::ReadComponents(json, {&value.x, N}, "xyzw");
    }
    static Json Write(const glm::vec<N, float>& value) { return detail::WriteComponents({&value.x, N}, "xyzw"); }
};

/// Three numbers are Euler angles, four are x, y, z and w.
template <>
struct Codec<Quat> {
    static Result<> Read(const Json& json, Quat& value, const References&);
    static Json Write(const Quat& value);
};

template <>
struct Codec<Color> {
    static Result<> Read(const Json& json, Color& value, const References&);
    static Json Write(const Color& value);
};

template <Record T>
struct Codec<T> {
    static Result<> Read(const Json& json, T& value, const References& references) {
        return Fields(value).Read(json, references);
    }
    // Describe takes a mutable reference, hence the cast; writing only reads through the fields.
    static Json Write(const T& value) { return Fields(const_cast<T&>(value)).Write(); }
    static void Relink(T& value, const TwinLookup& twinOf) {
        for (const Field& field : Fields(value))
            field.Relink(twinOf);
    }
};

// The constraint leaves a list of unreadable items without a codec, so Field reports that it
// cannot be stored instead of failing to compile.
template <class T>
    requires requires { &Codec<T>::Read; }
struct Codec<std::vector<T>> {
    static Result<> Read(const Json& json, std::vector<T>& value, const References& references) {
        // Otherwise a text without words would pass as an empty list of records.
        if (Record<T> && json.As<std::string>())
            return Fail("expected a list");
        const auto* array = json.As<Json::Array>();
        // Filled only if the JSON is not an array, so that a real array is walked without a copy.
        // A lone 5 becomes a list of one.
        const Json::Array made = array ? Json::Array() : detail::ItemsOf(json);
        std::vector<T> items;
        for (const Json& stored : array ? *array : made) {
            // Each item starts from its defaults, not from the old element at that place. `value`
            // is replaced only after all items have been read.
            T item{};
            if (const auto read = Codec<T>::Read(stored, item, references); !read)
                return Fail("item {}: {}", items.size(), read.error());
            items.push_back(std::move(item));
        }
        value = std::move(items);
        return {};
    }
    static Json Write(const std::vector<T>& value) {
        Json::Array items;
        // Going through Field lets an item type without Write, such as Handle, give null.
        for (T& item : const_cast<std::vector<T>&>(value))
            items.push_back(Field({}, item).Write());
        return items;
    }
    static void Relink(std::vector<T>& value, const TwinLookup& twinOf) {
        for (T& item : value)
            Field({}, item).Relink(twinOf);
    }
};

/// A value that may be absent, or a row or list that is shared.
template <class Holder, class T>
struct NullableCodec {
    // Makes a new value before reading. Other holders of the old shared one keep it unchanged, and
    // members missing from the JSON get their defaults, not the previous values.
    static Result<> Read(const Json& json, Holder& value, const References& references) {
        if constexpr (std::same_as<Holder, std::optional<T>>)
            value.emplace();
        else
            value = std::make_shared<T>();
        return Field("value", *value).Read(json, references);
    }
    // Absent becomes null, which Field::Read skips, so it does not clear a value that is already
    // there.
    static Json Write(const Holder& value) { return value ? Field({}, const_cast<T&>(*value)).Write() : Json(); }
};

template <class T>
struct Codec<std::optional<T>> : NullableCodec<std::optional<T>, T> {};

// Assets are shut out because the next specialisation stores them by path; a type that matched
// both would be ambiguous.
template <class T>
    requires(!std::derived_from<T, Asset> && requires { &Codec<T>::Read; })
struct Codec<std::shared_ptr<T>> : NullableCodec<std::shared_ptr<T>, T> {};

/// Stored as the asset's path.
template <std::derived_from<Asset> T>
struct Codec<std::shared_ptr<T>> {
    static Result<> Read(const Json& json, std::shared_ptr<T>& value, const References& references) {
        const auto asset = detail::ReadAsset(json, references);
        if (!asset)
            return Fail(asset);
        // The cast gives null for an empty path as well as for the wrong kind. The next line tells
        // them apart by `*asset`: the first succeeds, the second fails and leaves `value` null.
        value = std::dynamic_pointer_cast<T>(*asset);
        return value || !*asset ? Result<>() : Fail("{} is another kind of asset", json.Text());
    }
};

/// Stored as the path of the object, or of the object that carries the component.
template <class T>
struct Codec<Handle<T>> {
    static Result<> Read(const Json& json, Handle<T>& value, const References& references) {
        const auto candidates = detail::ReadObjects(json, references);
        if (!candidates)
            return Fail(candidates);
        // Cleared only once the lookup has succeeded, so an unknown path keeps the old target. An
        // empty list then means null on purpose, while candidates without a `T` are an error.
        value = nullptr;
        for (Object* candidate : *candidates)
            if (!value)
                value = dynamic_cast<T*>(candidate);
        return value || candidates->empty() ? Result<>() : Fail("{} has no such component", json.Text());
    }
    // The lookup works on whole objects but `T` may be an interface, so the pointer goes to its
    // Object and is cast back. A null or dead handle is skipped.
    static void Relink(Handle<T>& value, const TwinLookup& twinOf) {
        if (value)
            value = dynamic_cast<T*>(twinOf(const_cast<Object*>(AsObject(value.Get()))));
    }
};

} // namespace soma
