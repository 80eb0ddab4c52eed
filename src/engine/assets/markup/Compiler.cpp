/*
 * Turns XML elements into template and data assets and puts them into the bundle. An object's
 * element is first read into a `Content`; then its tag picks a base, perhaps an included file or
 * an expanded widget that uses up parts of that content, and what remains is laid over the base.
 * `Scope` carries what names mean where an element is written. Data assets take a shorter path
 * through records and values, and objects join it for the assets written inside them.
 */
#include "engine/assets/markup/Compiler.h"

#include <algorithm>

#include "engine/assets/AssetPath.h"
#include "engine/core/Strings.h"

namespace soma::markup {
namespace {

/// Of widgets and included files within one another.
constexpr int MostDepth = 32;

bool IsAssetTag(std::string_view tag) {
    constexpr std::array Tags{"Asset", "Material", "Sprite", "AnimationClip"};
    return std::ranges::find(Tags, tag) != Tags.end();
}

// Removes what it finds, so that a field used up here is not written out as well.
std::optional<Json> Take(Json::Members& fields, std::string_view name) {
    const auto found = std::ranges::find(fields, name, &Json::Members::value_type::first);
    if (found == fields.end())
        return std::nullopt;
    Json value = std::move(found->second);
    fields.erase(found);
    return value;
}

std::string TakeRequired(Json::Members& fields, std::string_view name, const XmlElement& element) {
    const auto value = Take(fields, name);
    if (!value || !value->As<std::string>() || value->As<std::string>()->empty())
        element.Refuse(fmt::format("needs \"{}\"", name));
    return *value->As<std::string>();
}

/// Fields are set in their order, so an override goes last: "color" must also win over an earlier "Image.color".
void Override(Json::Members& fields, const std::string& name, Json value) {
    Take(fields, name);
    fields.emplace_back(name, std::move(value));
}

std::string TakeAssetClass(Json::Members& fields, const XmlElement& element) {
    return element.tag == "Asset" ? TakeRequired(fields, "class", element) : element.tag;
}

/// The field that an asset sets where it stands.
std::string FieldOfAsset(const XmlElement& element) {
    if (const std::string* field = element.Find("field"))
        return *field;
    // Without "field" the class names it: "Asset" with class "AudioClip" sets "audioClip", and a
    // plain "Material" sets "material".
    const std::string* className = element.Find("class");
    const std::string& name = className && !className->empty() ? *className : element.tag;
    return strings::Lower(name.substr(0, 1)) + name.substr(1);
}

TemplateObject Named(TemplateObject object, std::string_view fallback) {
    if (!object.fields.Find("name"))
        object.fields.Set("name", std::string(fallback));
    return object;
}

// Widget definitions are skipped because `Open` has collected them. The pointers lead into
// `parent`, which must outlive them.
std::vector<const XmlElement*> KeptChildren(const XmlElement& parent, const Values& values) {
    std::vector<const XmlElement*> kept;
    for (const XmlElement& child : parent.children)
        if (child.tag != "Widget" && values.Keeps(child))
            kept.push_back(&child);
    return kept;
}

std::string SlotFor(const XmlElement& element, const Values& values) {
    const std::string* slot = element.Find("slot");
    return slot ? values.Substitute(*slot, element) : "";
}

} // namespace

// Files

void Compiler::Compile(const std::filesystem::path& source, const std::string& path) {
    const File file = Open(source);
    const Scope scope{mLibrary.theme, &file};
    // Any other top element is the single asset at `path`. Under "Assets" each kept child gets its
    // own, so "Star" in "Icons" ends up at "Icons/Star".
    if (file.top.tag != "Assets")
        return AddAsset(file.top, scope, path);
    for (const XmlElement* element : KeptChildren(file.top, scope.values)) {
        Json::Members attributes = Attributes(*element, scope);
        AddAsset(*element, scope, path + "/" + TakeRequired(attributes, "name", *element));
    }
}

Compiler::File Compiler::Open(const std::filesystem::path& path) {
    File file{path, XmlElement::Read(path)};
    file.widgets.AddFrom(file.top);
    return file;
}

void Compiler::AddAsset(const XmlElement& element, const Scope& scope, const std::string& path) {
    const auto claim = [&](std::string_view extension) {
        std::string whole = path + std::string(extension);
        if (mBundle.Contains(whole))
            element.Refuse(fmt::format("there is another \"{}\"", whole));
        return whole;
    };
    // Set before any field is read, because inline assets are put in this folder while the element
    // is being converted.
    mFolder = asset_path::Folder(path);
    if (IsAssetTag(element.tag)) {
        Json::Members fields = RecordOf(element, scope);
        const std::string className = TakeAssetClass(fields, element);
        Take(fields, "name");
        mBundle.AddData(claim(asset_path::DataExtension), className, fields);
    } else {
        const auto extension = element.tag == "Scene" ? asset_path::SceneExtension : asset_path::TemplateExtension;
        mBundle.AddTemplate(claim(extension), Named(MakeObject(element, scope), path.substr(mFolder.size())));
    }
}

// Objects

TemplateObject Compiler::MakeObject(const XmlElement& element, const Scope& scope, Content* outer) {
    // Depth counts widgets and includes, not plain nesting: 32 within one another pass, and the
    // 33rd is refused.
    if (scope.depth > MostDepth)
        element.Refuse("a widget or an included file contains itself");
    Content content{.fields = Attributes(element, scope), .outer = outer};
    if (!element.text.empty())
        Override(content.fields, "text", Substitute(element.text, element, scope));
    // Must precede the base, since a widget draws its parameters from these fields and its slots
    // from these children. A "Set" comes after attributes and text and so wins over them.
    ReadChildren(element, scope, content);

    TemplateObject object = MakeBase(element, scope, content);
    Json::Members fields = *object.fields.As<Json::Members>();
    for (auto& [name, value] : content.fields)
        Override(fields, name, std::move(value));

    // A copy from before the loop, so that only the base's components count as present. Two "With"
    // of a class that the base lacks are both added.
    const std::vector<TemplateComponent> inherited = object.components;
    for (TemplateComponent& component : content.components) {
        if (std::ranges::count(inherited, component.className, &TemplateComponent::className) == 0) {
            object.components.push_back(std::move(component));
            continue;
        }
        // Fields for a component that the base has become overrides: "color" for "Engine.Image" is
        // set as "Image.color". Without a dot, npos + 1 is 0 and the whole name stays.
        const std::string shortName = component.className.substr(component.className.rfind('.') + 1);
        for (const auto& [name, value] : *component.fields.As<Json::Members>())
            Override(fields, shortName + "." + name, value);
    }
    object.fields = std::move(fields);

    // Slots remove the children they place. Those still here go after the base's own children,
    // unless they asked for a slot that did not take them.
    for (Child& child : content.children) {
        if (!child.slot.empty())
            element.Refuse(fmt::format("has no slot \"{}\"", child.slot));
        object.children.push_back(std::move(child.object));
    }
    return object;
}

/// What the element's tag stands for. Takes from `content` what that uses up.
TemplateObject Compiler::MakeBase(const XmlElement& element, const Scope& scope, Content& content) {
    if (element.tag == "Object" || element.tag == "Scene")
        return {};
    if (element.tag == "Include")
        return Include(element, scope, TakeRequired(content.fields, "file", element));
    // Widgets of the file hide those of the library. A widget is not found from its own body, so a
    // file's "Button" may wrap the library's "Button" or, failing that, the component of that
    // name.
    const XmlElement* local = scope.file ? scope.file->widgets.Find(element.tag) : nullptr;
    if (local && local != scope.widget)
        return Expand(*local, scope.file, scope.depth + 1, content);
    // No file is passed on, so the body of a library widget does not see the widgets of the file
    // that uses it.
    if (const XmlElement* shared = mLibrary.widgets.Find(element.tag); shared && shared != scope.widget)
        return Expand(*shared, nullptr, scope.depth + 1, content);
    // Any other tag is a component class and goes ahead of those from "With": "Image" around a
    // "With" of class "Mask" gives Image, then Mask.
    content.components.insert(content.components.begin(), {element.tag});
    return {};
}

TemplateObject Compiler::Include(const XmlElement& element, const Scope& scope, const std::string& name) {
    // Looks beside the including file first, then in the assets folder. A library widget has no
    // file, so only the second applies there.
    std::filesystem::path path = scope.file ? scope.file->path.parent_path() / name : "";
    if (!std::filesystem::is_regular_file(path))
        path = mLibrary.folder / name;
    if (!std::filesystem::is_regular_file(path))
        element.Refuse(fmt::format("no file \"{}\"", name));
    const File file = Open(path.lexically_normal());
    // Parameters and slot children of a surrounding widget do not reach an included file; it sees
    // the theme alone.
    const Scope inner{.values = mLibrary.theme, .file = &file, .depth = scope.depth + 1};
    return Named(MakeObject(file.top, inner), path.stem().string());
}

TemplateObject Compiler::Expand(const XmlElement& widget, const File* home, int depth, Content& content) {
    Values parameters(&mLibrary.theme);
    for (const auto& [name, fallback] : widget.attributes) {
        if (name == "tag")
            continue;
        std::optional<Json> given;
        // Climbs outward, and the last value found wins. If the body of "Card" is a "Panel" with
        // color "red" and "Card" is used with color "blue", the panel's parameter is "blue",
        // unless "color" is also a parameter of "Card", which has then taken it already. Each
        // level gives its value up, so none is left to become a field.
        for (Content* user = &content; user; user = user->outer)
            if (auto value = Take(user->fields, name))
                given = std::move(value);
        if (given && !given->As<std::string>())
            widget.Refuse(fmt::format("the parameter \"{}\" was given a list or a record", name));
        // A given value was substituted where it was written and is not again. A default may use
        // the theme and the parameters listed before it.
        parameters.Set(name, given ? *given->As<std::string>() : parameters.Substitute(fallback, widget));
    }
    return MakeObject(widget.children.front(), {parameters, home, &widget, &content.children, depth}, &content);
}

void Compiler::ReadChildren(const XmlElement& parent, const Scope& scope, Content& content) {
    for (const XmlElement* element : KeptChildren(parent, scope.values)) {
        if (element->tag == "With") {
            Json::Members fields = RecordOf(*element, scope);
            std::string className = TakeRequired(fields, "class", *element);
            content.components.push_back({std::move(className), std::move(fields)});
        } else if (element->tag == "Set") {
            for (auto& [name, value] : RecordOf(*element, scope))
                Override(content.fields, name, std::move(value));
        } else if (element->tag == "Slot") {
            FillSlot(*element, scope, content);
        } else if (IsAssetTag(element->tag)) {
            Override(content.fields, FieldOfAsset(*element), AddInlineAsset(*element, scope));
        } else {
            TemplateObject object = Named(MakeObject(*element, scope), element->tag);
            content.children.push_back({SlotFor(*element, scope.values), std::move(object)});
        }
    }
}

void Compiler::FillSlot(const XmlElement& slot, const Scope& scope, Content& content) {
    if (!scope.given)
        slot.Refuse("belongs in a widget");
    const std::string name = slot.Find("name") ? *slot.Find("name") : "";
    const std::size_t first = content.children.size();
    for (Child& child : *scope.given)
        if (child.slot == name)
            content.children.push_back({{}, std::move(child.object)});
    // Moving an object leaves `slot` intact, so the erase matches the children just placed. If it
    // removes none, the slot's own content is the default; a second slot of the same name gets
    // that too.
    if (std::erase_if(*scope.given, [&](const Child& child) { return child.slot == name; }) == 0)
        ReadChildren(slot, scope, content);
    // A slot with a "slot" attribute hands its children on to a slot of the widget around it.
    // Without one they become ordinary children.
    for (Child& child : std::span(content.children).subspan(first))
        child.slot = SlotFor(slot, scope.values);
}

// Fields

Json::Members Compiler::Attributes(const XmlElement& element, const Scope& scope) {
    Json::Members fields;
    for (const auto& [name, written] : element.attributes) {
        if (name == "if" || name == "unless" || name == "slot")
            continue;
        // A value that substitution emptied is left out, so "$tint" with an empty "tint" keeps the
        // base's color, while a field written as empty is set.
        if (std::string value = Substitute(written, element, scope); !value.empty() || written.empty())
            fields.emplace_back(name, std::move(value));
    }
    return fields;
}

Json::Members Compiler::RecordOf(const XmlElement& element, const Scope& scope) {
    if (!element.text.empty())
        element.Refuse("text cannot stand beside fields");
    Json::Members fields = Attributes(element, scope);
    for (const XmlElement* child : KeptChildren(element, scope.values)) {
        if (child->tag == "Item")
            child->Refuse("belongs in a field that holds nothing else");
        const bool isAsset = IsAssetTag(child->tag);
        const std::string name = isAsset ? FieldOfAsset(*child) : child->tag;
        if (Take(fields, name))
            child->Refuse(fmt::format("\"{}\" is given twice; a list holds <Item>s", name));
        fields.emplace_back(name, isAsset ? AddInlineAsset(*child, scope) : ValueOf(*child, scope));
    }
    return fields;
}

Json Compiler::ValueOf(const XmlElement& element, const Scope& scope) {
    // The order of the tests decides the type: attributes make a record, no children a string or
    // null, a lone asset its name, nothing but "Item" a list, and the rest a record.
    if (!Attributes(element, scope).empty())
        return RecordOf(element, scope);
    if (element.children.empty())
        return element.text.empty() ? Json() : Json(Substitute(element.text, element, scope));
    const auto children = KeptChildren(element, scope.values);
    if (children.size() == 1 && IsAssetTag(children[0]->tag) && !children[0]->Find("field"))
        return AddInlineAsset(*children[0], scope);
    // Tests the dropped children too, so a list whose items all fail their "if" stays an empty
    // list.
    if (!std::ranges::all_of(element.children, [](const XmlElement& child) { return child.tag == "Item"; }))
        return RecordOf(element, scope);
    Json::Array items;
    for (const XmlElement* item : children)
        items.push_back(ValueOf(*item, scope));
    return items;
}

/// The asset is named after its content, so that all the uses of a widget share one.
std::string Compiler::AddInlineAsset(const XmlElement& element, const Scope& scope) {
    Json::Members fields = RecordOf(element, scope);
    const std::string className = TakeAssetClass(fields, element);
    // These two say nothing about the content; left in, they would give equal assets different
    // names.
    Take(fields, "field");
    Take(fields, "name");
    const std::size_t hash = std::hash<std::string>()(Json(fields).Text());
    const std::string name = fmt::format("#{}-{:x}{}", className, hash, asset_path::DataExtension);
    if (!mBundle.Contains(mFolder + name))
        mBundle.AddData(mFolder + name, className, fields);
    return name;
}

std::string Compiler::Substitute(std::string_view text, const XmlElement& element, const Scope& scope) {
    std::string value = scope.values.Substitute(text, element);
    // Tested after substitution, so that paths put together from parameters count. The set absorbs
    // repeats, as when `ValueOf` reads the same attributes twice.
    if (value.starts_with("Assets/Bundles/"))
        mWholePaths.insert(value);
    return value;
}

} // namespace soma::markup
