#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "engine/core/Result.h"

namespace soma {

/// A JSON value whose objects keep the order of their members. Records rarely need it: see `ToJson` and `FromJson`.
class Json {
public:
    using Array = std::vector<Json>;
    using Members = std::vector<std::pair<std::string, Json>>;
    enum class Layout { Compact, Indented };

    Json() = default;
    Json(bool value) : mValue(value) {}
    Json(std::integral auto value) : mValue(static_cast<std::int64_t>(value)) {}
    Json(double value) : mValue(value) {}
    /// 0.1f is written as 0.1.
    Json(float value);
    Json(const char* value) : mValue(std::string(value)) {}
    Json(std::string value) : mValue(std::move(value)) {}
    Json(Array value) : mValue(std::move(value)) {}
    Json(Members value) : mValue(std::move(value)) {}

    /// A byte-order mark is dropped.
    static Result<Json> Parse(std::string_view text);
    std::string Text(Layout layout = Layout::Compact) const;

    bool IsNull() const { return mValue.index() == 0; }
    /// Null when the value is not a `T`: bool, std::int64_t, double, std::string, `Array` or `Members`.
    template <class T>
    const T* As() const {
        return std::get_if<T>(&mValue);
    }

    /// Null when this is no object or has no such member.
    const Json* Find(std::string_view name) const;
    /// Makes this an object if it is none. A member that is replaced keeps its place.
    void Set(std::string_view name, Json value);

    bool operator==(const Json& other) const;

private:
    std::variant<std::monostate, bool, std::int64_t, double, std::string, Array, Members> mValue;
};

} // namespace soma
