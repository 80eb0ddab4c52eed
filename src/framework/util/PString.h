#pragma once

#include <string>
#include <string_view>

#include "framework/core/IDisposable.h"

namespace soma {

/// A text whose edits chain.
class PString : public virtual IDisposable {
public:
    PString() = default;
    explicit PString(std::string text) : Value(std::move(text)) {}

    std::string Value;

    const std::string& ToString() const { return Value; }
    static bool IsNullOrEmpty(const PString& other) { return other.Value.empty(); }

    PString& Add(std::string_view text);
    /// `index` counts characters. Throws when it lies outside the text.
    PString& Insert(int index, std::string_view text);
    PString& Replace(std::string_view from, std::string_view to);
    void Dispose() override { Value = {}; }
};

} // namespace soma
