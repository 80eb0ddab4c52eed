#include "engine/core/Json.h"

#include <nlohmann/json.hpp>

#include "engine/core/Strings.h"

namespace soma {
namespace {

using Native = nlohmann::ordered_json;

/// Deeper text is refused, so that no file can overflow the stack.
constexpr int MostLevels = 200;

Json FromNative(const Native& native) {
    if (native.is_boolean())
        return native.get<bool>();
    if (native.is_number_integer() && !(native.is_number_unsigned() && native.get<std::uint64_t>() > INT64_MAX))
        return native.get<std::int64_t>();
    if (native.is_number())
        return native.get<double>();
    if (native.is_string())
        return native.get<std::string>();
    if (native.is_array()) {
        Json::Array items;
        for (const Native& item : native)
            items.push_back(FromNative(item));
        return items;
    }
    if (native.is_object()) {
        Json::Members members;
        for (const auto& [name, value] : native.get_ref<const Native::object_t&>())
            members.emplace_back(name, FromNative(value));
        return members;
    }
    return {};
}

Native ToNative(const Json& json) {
    Native native;
    if (const auto* flag = json.As<bool>()) {
        native = *flag;
    } else if (const auto* integer = json.As<std::int64_t>()) {
        native = *integer;
    } else if (const auto* number = json.As<double>()) {
        native = *number;
    } else if (const auto* text = json.As<std::string>()) {
        native = *text;
    } else if (const auto* items = json.As<Json::Array>()) {
        native = Native::array();
        for (const Json& item : *items)
            native.push_back(ToNative(item));
    } else if (const auto* members = json.As<Json::Members>()) {
        native = Native::object();
        for (const auto& [name, value] : *members)
            native[name] = ToNative(value);
    }
    return native;
}

} // namespace

Json::Json(float value) : mValue(strings::Parse<double>(fmt::to_string(value)).value_or(0)) {}

Result<Json> Json::Parse(std::string_view text) {
    const auto limitDepth = [](int depth, Native::parse_event_t, Native&) {
        if (depth > MostLevels)
            throw std::length_error("nested too deeply");
        return true;
    };
    // The library's message quotes the text, which may be a key: only the place is passed on.
    try {
        return FromNative(Native::parse(text, limitDepth));
    } catch (const Native::parse_error& error) {
        return Fail("not valid JSON at byte {}", error.byte);
    } catch (const std::exception&) {
        return Fail("not valid JSON: too deep, or a number too large");
    }
}

std::string Json::Text(Layout layout) const {
    return ToNative(*this).dump(layout == Layout::Indented ? 4 : -1, ' ', false, Native::error_handler_t::replace);
}

const Json* Json::Find(std::string_view name) const {
    if (const auto* members = As<Members>())
        for (const auto& [key, value] : *members)
            if (key == name)
                return &value;
    return nullptr;
}

void Json::Set(std::string_view name, Json value) {
    if (!As<Members>())
        mValue = Members{};
    if (const Json* member = Find(name))
        *const_cast<Json*>(member) = std::move(value);
    else
        std::get<Members>(mValue).emplace_back(name, std::move(value));
}

bool Json::operator==(const Json& other) const {
    return mValue == other.mValue;
}

} // namespace soma
