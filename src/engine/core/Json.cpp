#include "engine/core/Json.h"

#include <algorithm>
#include <unordered_map>

#include <nlohmann/json.hpp>

#include "engine/core/Strings.h"

namespace soma {
namespace {

using Native = nlohmann::ordered_json;

/// Deeper text is refused, so that no file can overflow the stack.
constexpr int MostLevels = 200;

/// Builds the value as the parser reads, so that each event costs the same at any size. The parser's own tree with a
/// callback for the depth would walk every member of an object again each time one of them ends.
class Reader : public nlohmann::json_sax<Native> {
public:
    enum class Flaw { None, Syntax, TooDeep, NumberTooLarge };

    Json& Value() { return mValue; }
    Flaw Found() const { return mFlaw; }
    std::size_t Byte() const { return mByte; }

    bool null() override { return Take(Json()); }
    bool boolean(bool value) override { return Take(value); }
    bool number_integer(number_integer_t value) override { return Take(value); }
    bool number_unsigned(number_unsigned_t value) override {
        return value > INT64_MAX ? Take(static_cast<double>(value)) : Take(value);
    }
    bool number_float(number_float_t value, const string_t&) override { return Take(value); }
    bool string(string_t& value) override { return Take(std::move(value)); }
    bool binary(binary_t&) override { return Take(Json()); }
    bool start_object(std::size_t) override { return Open(true); }
    bool start_array(std::size_t) override { return Open(false); }
    bool key(string_t& name) override;
    bool end_object() override { return Close(); }
    bool end_array() override { return Close(); }
    bool parse_error(std::size_t byte, const std::string&, const nlohmann::detail::exception& error) override;

private:
    /// An array or object under way. A repeated name replaces the value and keeps the first place.
    struct Level {
        bool isObject = false;
        Json::Array items;
        Json::Members members;
        std::size_t slot = 0;
        /// Made once an object is too large to search for a repeated name.
        std::unordered_map<std::string, std::size_t> places;
    };
    static constexpr std::size_t MostSearched = 16;

    bool Open(bool isObject);
    bool Close();
    bool Take(Json value);

    Json mValue;
    std::vector<Level> mLevels;
    Flaw mFlaw = Flaw::None;
    std::size_t mByte = 0;
};

bool Reader::Open(bool isObject) {
    if (mLevels.size() >= MostLevels) {
        mFlaw = Flaw::TooDeep;
        return false;
    }
    mLevels.push_back({.isObject = isObject});
    return true;
}

bool Reader::Close() {
    Level level = std::move(mLevels.back());
    mLevels.pop_back();
    return level.isObject ? Take(std::move(level.members)) : Take(std::move(level.items));
}

bool Reader::key(string_t& name) {
    Level& level = mLevels.back();
    Json::Members& members = level.members;
    if (members.size() == MostSearched && level.places.empty())
        for (std::size_t i = 0; i < members.size(); ++i)
            level.places.try_emplace(members[i].first, i);
    if (members.size() < MostSearched) {
        const auto same = std::ranges::find(members, name, &Json::Members::value_type::first);
        level.slot = static_cast<std::size_t>(same - members.begin());
    } else {
        level.slot = level.places.try_emplace(name, members.size()).first->second;
    }
    if (level.slot == members.size())
        members.emplace_back(std::move(name), Json());
    return true;
}

bool Reader::Take(Json value) {
    if (mLevels.empty()) {
        mValue = std::move(value);
        return true;
    }
    Level& level = mLevels.back();
    if (level.isObject)
        level.members[level.slot].second = std::move(value);
    else
        level.items.push_back(std::move(value));
    return true;
}

bool Reader::parse_error(std::size_t byte, const std::string& token, const nlohmann::detail::exception& error) {
    constexpr int NumberOverflow = 406;
    mFlaw = error.id == NumberOverflow ? Flaw::NumberTooLarge : Flaw::Syntax;
    // The place is after the token that does not fit, and a reader looks for where it begins.
    mByte = byte >= token.size() && !token.empty() ? byte - token.size() + 1 : byte;
    return false;
}

/// "line 3, column 7" of the character that ends at `byte`, counted from 1, as an editor shows it.
std::string PlaceOf(std::string_view text, std::size_t byte) {
    const std::string_view before = text.substr(0, byte > 0 ? byte - 1 : 0);
    const std::size_t lineStart = before.rfind('\n') == std::string_view::npos ? 0 : before.rfind('\n') + 1;
    const auto isLead = [](char c) { return (static_cast<unsigned char>(c) & 0xc0) != 0x80; };
    return fmt::format("line {}, column {}", std::ranges::count(before, '\n') + 1,
                       std::ranges::count_if(before.substr(lineStart), isLead) + 1);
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
    Reader reader;
    if (Native::sax_parse(text, &reader))
        return std::move(reader.Value());
    // The library's message quotes the text, which may be a key: only the place is passed on.
    switch (reader.Found()) {
    case Reader::Flaw::TooDeep:
        return Fail("not valid JSON: nested more than {} deep", MostLevels);
    case Reader::Flaw::NumberTooLarge:
        return Fail("not valid JSON: a number too large at {}", PlaceOf(text, reader.Byte()));
    default:
        return Fail("not valid JSON at {}", PlaceOf(text, reader.Byte()));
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
