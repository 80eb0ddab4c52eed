/*
 * Each edit overwrites `Value` and returns the same object, so a chain changes the original.
 */
#include "framework/util/PString.h"

#include "engine/core/Strings.h"

namespace soma {

PString& PString::Add(std::string_view text) {
    Value += text;
    return *this;
}

PString& PString::Insert(int index, std::string_view text) {
    // A byte index could split a multi-byte character, so the insertion works on decoded text.
    Value = strings::Encode(strings::Decode(Value).insert(index, strings::Decode(text)));
    return *this;
}

PString& PString::Replace(std::string_view from, std::string_view to) {
    Value = strings::Replace(Value, from, to);
    return *this;
}

} // namespace soma
