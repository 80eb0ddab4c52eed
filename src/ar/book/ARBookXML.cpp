#include "ar/book/ARBookXML.h"

#include "ar/ISendMsgMobile.h"
#include "engine/assets/BundleManifest.h"
#include "engine/assets/markup/XmlElement.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/io/Files.h"
#include "framework/services/SimpleContext.h"

namespace soma {
namespace {

using markup::XmlElement;

struct BookModel {
    std::string name, path, picture;
};

BookModel ReadModel(const XmlElement& element) {
    BookModel model;
    for (const XmlElement& child : element.children) {
        if (child.tag == "name")
            model.name = child.text;
        else if (child.tag == "path")
            model.path = strings::Replace(child.text, ".zip", "");
        else if (child.tag == "targetImages" && !child.children.empty() && !child.children.front().text.empty())
            model.picture = child.children.front().text;
    }
    return model;
}

void AddCard(const XmlElement& element) {
    const auto [name, path, picture] = ReadModel(element);
    if (picture.empty())
        return;
    const std::string& book = ARBookXML::bookPath;
    const ARCardInfo card{.imageName = ARCardInfo::ImageNameOf(picture),
                          .imagePath = book + "/" + picture,
                          .modelName = name,
                          .modelPath = book + "/" + path};
    if (path.empty() || !Files::LeadsWithin(book, card.modelPath) || !Files::LeadsWithin(book, card.imagePath))
        return Log::Error("{}: the path and the picture of \"{}\" must lie in the book's folder", element.place, name);

    ARBookXML::ARCardInfoList.push_back(card);
    if (!ARBookXML::IsDownloaded(card.modelPath)) {
        ARBookXML::nonModelPathList.push_back(card.modelPath);
        return Log::Info("[{}]模型不存在,路径：{}", name, card.modelPath);
    }
    ARBookXML::modelPalthList.push_back(card.modelPath);
    for (const std::string& line : {name, path, picture, std::string("---------- -----------")})
        Log::Info("{}", line);
}

void Walk(const XmlElement& parent) {
    for (const XmlElement& child : parent.children) {
        const std::string* isAR = child.Find("is-ar");
        if (child.tag == "catalog")
            Walk(child);
        else if (child.tag == "model" && !isAR)
            Log::Error("{}: a model needs the attribute \"is-ar\"", child.place);
        else if (child.tag == "model" && *isAR == "1")
            AddCard(child);
    }
}

} // namespace

const std::vector<std::string>& ARBookXML::GetModelList(std::optional<std::string> folder) {
    ISendMsgMobile& host = *SimpleContext::Get<ISendMsgMobile>();
    bookPath = folder ? *std::move(folder) : host.GetCommonPath();
    Result<std::string> text = host.BookModelXML();
    if (text && !text->empty() && bookPath == sListedBook && *text == sListedText) {
        SortByDownload();
        return modelPalthList;
    }
    ARCardInfoList.clear();
    modelPalthList.clear();
    nonModelPathList.clear();
    if (!text) {
        // The cards that were read last are gone, so that list must be read again.
        sListedBook.clear();
        sListedText.clear();
        Log::Error("the book has no model list: {}", text.error());
        return modelPalthList;
    }

    Log::Info("{}", *text);
    const auto [book, problems] = XmlElement::Salvage(*text, "book list");
    for (const std::string& problem : problems)
        Log::Error("{}", problem);
    if (book.tag == "book")
        Walk(book);
    else if (problems.empty())
        Log::Error("{}: the top element is not <book>", book.place);
    sListedBook = bookPath;
    sListedText = *std::move(text);
    return modelPalthList;
}

void ARBookXML::SortByDownload() {
    modelPalthList.clear();
    nonModelPathList.clear();
    for (const ARCardInfo& card : ARCardInfoList)
        (IsDownloaded(card.modelPath) ? modelPalthList : nonModelPathList).push_back(card.modelPath);
    Log::Info("the list of {} is the one read before: {} models, {} of them downloaded", bookPath,
              ARCardInfoList.size(), modelPalthList.size());
}

void ARBookXML::Forget() {
    ARCardInfoList.clear();
    modelPalthList.clear();
    nonModelPathList.clear();
    bookPath.clear();
    sListedBook.clear();
    sListedText.clear();
}

bool ARBookXML::IsDownloaded(const std::string& folder) {
    return Files::IsFile(paths::Join(folder, BundleManifest::FileName));
}

} // namespace soma
