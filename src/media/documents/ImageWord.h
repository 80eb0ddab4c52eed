/*
 * Models a document as a title and shared paragraphs of text and pictures; each Describe lists the
 * fields under their own names, and ImageWordPanel gets the whole tree from JSON with FromJson.
 */
#pragma once

#include <memory>

#include "media/captures/ImageInfo.h"

namespace soma {

/// Each part may be empty.
struct ParagraphsItem {
    /// The heading.
    std::string Name;
    std::string Content;
    std::vector<ImageInfo> Images;

    void Describe(Fields& fields) {
        fields.Add("Name", Name);
        fields.Add("Content", Content);
        fields.Add("Images", Images);
    }
};

/// An illustrated document.
struct ImageWord {
    std::string Title;
    std::vector<std::shared_ptr<ParagraphsItem>> Paragraphs;

    void Describe(Fields& fields) {
        fields.Add("Title", Title);
        fields.Add("Paragraphs", Paragraphs);
    }
};

} // namespace soma
