#pragma once

#include "framework/binding/ViewModelBase.h"
#include "framework/collections/ObservableList.h"
#include "media/documents/ImageWord.h"

namespace soma {

class ImageWordViewModel : public ViewModelBase {
public:
    /// Of the document, as the file service takes it.
    BindableProperty<std::string> Path;
    BindableProperty<std::string> Title;
    ObservableList<std::shared_ptr<ParagraphsItem>> Paragraphs;

    void Describe(Fields& fields) override {
        fields.Add("Path", Path);
        fields.Add("Title", Title);
        fields.Add("Paragraphs", Paragraphs);
    }
};

} // namespace soma
