#include "anatomy/panels/LinkStrip.h"

#include <algorithm>

#include "anatomy/panels/ViewerControls.h"
#include "engine/canvas/layout/LayoutItem.h"
#include "engine/canvas/text/Text.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/io/Paths.h"
#include "engine/scene/Template.h"
#include "ui/managers/UIManager.h"

namespace soma::anatomy {
namespace {

constexpr float LinkWidth = 68;
constexpr float Spacing = 15;

/// A square for each character, but no more than a clear gap beyond what is drawn: Latin letters are far narrower.
float RoomFor(const Text& caption) {
    const float squares = caption.fontSize * static_cast<float>(strings::Length(caption.text));
    return std::min(squares, caption.PreferredWidth() + 2 * Spacing);
}

/// A model from a server links only to folders on that server, however its table names them.
bool StaysOnServer(const std::string& modelFolder, const std::string& content) {
    return !paths::IsRemote(modelFolder) ||
           (!paths::IsRooted(content) &&
            paths::IsWithin(paths::Server(modelFolder), paths::Join(modelFolder, content)));
}

} // namespace

std::string GetName(const std::string& nameCN, const std::string& nameEN) {
    return nameEN.empty() ? nameCN : nameCN + "\n" + nameEN;
}

void LinkStrip::Show(const Rows& rows, const std::string& modelFolder) {
    for (const Link& link : std::exchange(mLinks, {}))
        link.icon->Owner().DestroyNow();
    Owner().SetActive(rows.size() > 1);
    if (rows.size() <= 1)
        return;

    float maxTextLength = 0;
    for (std::size_t i = rows.size(); i-- > 0;) {
        const ModelExtensionInfo& row = *rows[i];
        if (std::ranges::find(mLinks, row.Id, &Link::id) != mLinks.end())
            continue;
        if (!StaysOnServer(modelFolder, row.Content)) {
            Log::Warning("the link \"{}\" names \"{}\", which is not on the model's server", row.Id,
                         strings::Escaped(row.Content));
            continue;
        }
        maxTextLength = std::max(maxTextLength, CreateIconButton(row, modelFolder, i == 0));
    }
    Spread(maxTextLength);
}

float LinkStrip::CreateIconButton(const ModelExtensionInfo& row, const std::string& modelFolder, bool isMainModel) {
    SceneObject& object = Instantiate(*mTemplate, &mList->Owner());
    object.SetName("Toggle_link " + row.Id);
    object.SetActive(true);
    object.SetAsFirstSibling();
    Toggle& icon = *object.Get<Toggle>();
    icon.SetOn(isMainModel);

    const std::string folder = paths::Join(modelFolder, row.Content);
    const std::string preview = (isMainModel ? modelFolder : folder) + "/model/small_preview.png";
    Log::Info("缩略图路径：{}", preview);
    // Not on this object, whose routines would end when the UI is hidden.
    UIManager::Instance().Start(LoadThumbnail(object.Find("Mask/Image")->Get<Image>(), preview));

    const bool opens = row.Type == "MODEL" || row.Type == "SCENE";
    mLinks.push_back({row.Id, opens ? folder : "", icon});
    if (opens)
        icon.OnValueChanged.Add(this, [this, folder](bool on) {
            if (on)
                OnPicked(folder);
        });

    Text& caption = *object.Find("Text")->Get<Text>();
    caption.text = GetName(row.NameCN, row.NameEN);
    return RoomFor(caption);
}

void LinkStrip::Spread(float maxTextLength) {
    const float gap = std::max(maxTextLength - LinkWidth, Spacing);
    mList->gap.x = gap;
    // The first and last captions reach beyond their icons too.
    mList->padding.left = mList->padding.right = gap / 2 + Spacing;
}

void LinkStrip::Mark(const std::string& folder) {
    for (const Link& link : mLinks)
        if (!link.folder.empty() && paths::Normalize(link.folder) == paths::Normalize(folder))
            link.icon->SetOnSilently(true);
}

void LinkStrip::Update() {
    // As wide as its viewport at least, so that a few icons stand in the middle.
    SceneObject& list = mList->Owner();
    list.Get<LayoutItem>()->minSize.x = RectTransform::Of(*list.Parent()).Width();
}

void LinkStrip::Describe(Fields& fields) {
    fields.Add("template", mTemplate);
    fields.Add("list", mList);
}

} // namespace soma::anatomy
