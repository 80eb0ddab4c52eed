#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/core/Enum.h"
#include "engine/core/Handle.h"
#include "engine/core/Json.h"
#include "engine/core/Math.h"

namespace soma {

/// How the names of objects and assets in stored fields are looked up. Plain JSON records need none.
struct References {
    /// The object at that path and its components; a field takes the first that has its type.
    std::function<std::vector<Object*>(std::string_view path)> findObjects;
    std::function<Result<std::shared_ptr<Asset>>(std::string_view path)> findAsset;
};

/// Gives the twin of an object in a copy of a tree, or the object itself if it lies outside that tree.
using TwinLookup = std::function<Object*(Object*)>;

/// How a type is stored. Specialise it for a further type; `Write` and `Relink` are optional:
///
///     static Result<> Read(const Json&, T&, const References&);
///     static Json Write(const T&);
///     static void Relink(T&, const TwinLookup&);
///
/// Reading also takes the text that a template attribute would hold: "true", "0 1 0", "#20B2AA", "top-left".
template <class T>
struct Codec;

/// One field of one object.
class Field {
public:
    template <class T>
    Field(std::string_view name, T& value) : mName(name), mValue(&value), mType(&TypeOf<T>) {}

    std::string_view Name() const { return mName; }
    const std::type_info& Type() const { return mType->info; }
    /// Null unless the field is exactly a `T`.
    template <class T>
    T* As() const {
        return Type() == typeid(T) ? static_cast<T*>(mValue) : nullptr;
    }

    /// Null leaves the field as it is. The error names the field.
    Result<> Read(const Json& json, const References& references = {}) const;
    Json Write() const { return mType->write(mValue); }
    /// `source` is the same field of another object. A field with no `Codec` is left alone.
    void CopyFrom(const Field& source) const { mType->copy(source.mValue, mValue); }
    void Relink(const TwinLookup& twinOf) const { mType->relink(mValue, twinOf); }

private:
    struct Operations {
        const std::type_info& info;
        Result<> (*read)(const Json&, void*, const References&);
        Json (*write)(const void*);
        void (*copy)(const void*, void*);
        void (*relink)(void*, const TwinLookup&);
    };

    template <class T>
    static constexpr Operations TypeOf{
        typeid(T),
        []([[maybe_unused]] const Json& json, void* value, [[maybe_unused]] const References& references) -> Result<> {
            if constexpr (requires { &Codec<T>::Read; })
                return Codec<T>::Read(json, *static_cast<T*>(value), references);
            return Fail("cannot be stored");
        },
        [](const void* value) -> Json {
            if constexpr (requires { &Codec<T>::Write; })
                return Codec<T>::Write(*static_cast<const T*>(value));
            return {};
        },
        [](const void* from, void* to) {
            if constexpr (requires { &Codec<T>::Read; } && std::is_copy_assignable_v<T>)
                *static_cast<T*>(to) = *static_cast<const T*>(from);
        },
        [](void* value, [[maybe_unused]] const TwinLookup& twinOf) {
            if constexpr (requires { &Codec<T>::Relink; })
                Codec<T>::Relink(*static_cast<T*>(value), twinOf);
        }};

    std::string_view mName;
    void* mValue;
    const Operations* mType;
};

/// Anything with a `Describe` method: every `Object`, and plain structs.
template <class T>
concept Record = requires(T& record, Fields& fields) { record.Describe(fields); };

/// The ordered table of an object's fields. The one description serves templates, copies, JSON, binding by name and
/// flow-node parameters:
///
///     void Describe(Fields& fields) {
///         fields.Add("Id", Id);
///         fields.Add("Links", Links);
///     }
class Fields {
public:
    template <Record T>
    explicit Fields(T& record) {
        record.Describe(*this);
    }

    /// `name` is a literal.
    template <class T>
    void Add(std::string_view name, T& value) {
        mFields.emplace_back(name, value);
    }

    const Field* Find(std::string_view name) const;
    auto begin() const { return mFields.begin(); }
    auto end() const { return mFields.end(); }

    /// Unknown members are ignored and missing ones keep their values.
    Result<> Read(const Json& json, const References& references = {}) const;
    Json Write() const;

private:
    std::vector<Field> mFields;
};

/// Members come in the order of `Describe`.
template <Record T>
std::string ToJson(const T& record, Json::Layout layout = Json::Layout::Compact) {
    return Codec<T>::Write(record).Text(layout);
}

/// Fails on text that is empty, malformed or of another shape.
template <Record T>
Result<T> FromJson(std::string_view text) {
    const auto json = Json::Parse(text);
    if (!json)
        return Fail(json);
    T record{};
    if (const auto read = Fields(record).Read(*json); !read)
        return Fail(read);
    return record;
}

} // namespace soma

#include "engine/core/Codecs.h"
