#pragma once

#include <map>

#include "engine/assets/markup/XmlElement.h"

namespace soma::markup {

/// What "$name" stands for: the theme's values, or a widget's parameters in front of them.
class Values {
public:
    explicit Values(const Values* outer = nullptr) : mOuter(outer) {}

    bool Has(std::string_view name) const { return mValues.contains(name); }
    void Set(const std::string& name, std::string value) { mValues[name] = std::move(value); }

    /// An unknown name is refused as a mistake of `element`.
    std::string Substitute(std::string_view text, const XmlElement& element) const;
    /// Whether the element's "if" and "unless" let it stay.
    bool Keeps(const XmlElement& element) const;

private:
    const std::string* Find(std::string_view name) const;

    const Values* mOuter;
    std::map<std::string, std::string, std::less<>> mValues;
};

} // namespace soma::markup
