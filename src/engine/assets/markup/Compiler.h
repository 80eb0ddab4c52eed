#pragma once

#include <set>

#include "engine/assets/BundleWriter.h"
#include "engine/assets/markup/Library.h"

namespace soma::markup {

/// Turns the files of one bundle into its assets; see docs/markup.md. Throws `Error`.
class Compiler {
public:
    Compiler(const Library& library, BundleWriter& bundle) : mLibrary(library), mBundle(bundle) {}

    /// `path` is that of the file's asset, without extension.
    void Compile(const std::filesystem::path& file, const std::string& path);

    /// The values that begin with "Assets/Bundles/", which may name assets of other bundles.
    const std::set<std::string>& WholePaths() const { return mWholePaths; }

private:
    struct Child {
        std::string slot;
        TemplateObject object;
    };
    /// What an element says about its object.
    struct Content {
        Json::Members fields;
        std::vector<TemplateComponent> components;
        std::vector<Child> children;
        /// For a widget's top element: what the widget was given, which may hold the parameters of this one.
        Content* outer = nullptr;
    };
    struct File {
        std::filesystem::path path;
        XmlElement top;
        Widgets widgets;
    };
    /// What the names in an element mean, which depends on where it is written.
    struct Scope {
        const Values& values;
        /// Null in a widget of the library.
        const File* file = nullptr;
        /// In a widget's body: the widget, and the children that it was given and has not yet placed.
        const XmlElement* widget = nullptr;
        std::vector<Child>* given = nullptr;
        int depth = 0;
    };

    static File Open(const std::filesystem::path& path);
    void AddAsset(const XmlElement& element, const Scope& scope, const std::string& path);

    TemplateObject MakeObject(const XmlElement& element, const Scope& scope, Content* outer = nullptr);
    TemplateObject MakeBase(const XmlElement& element, const Scope& scope, Content& content);
    TemplateObject Include(const XmlElement& element, const Scope& scope, const std::string& name);
    TemplateObject Expand(const XmlElement& widget, const File* home, int depth, Content& content);
    void ReadChildren(const XmlElement& parent, const Scope& scope, Content& content);
    void FillSlot(const XmlElement& slot, const Scope& scope, Content& content);

    Json::Members Attributes(const XmlElement& element, const Scope& scope);
    Json::Members RecordOf(const XmlElement& element, const Scope& scope);
    Json ValueOf(const XmlElement& element, const Scope& scope);
    std::string AddInlineAsset(const XmlElement& element, const Scope& scope);
    std::string Substitute(std::string_view text, const XmlElement& element, const Scope& scope);

    const Library& mLibrary;
    BundleWriter& mBundle;
    /// Of the asset that is being made.
    std::string mFolder;
    std::set<std::string> mWholePaths;
};

} // namespace soma::markup
