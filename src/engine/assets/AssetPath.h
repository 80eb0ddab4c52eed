#pragma once

#include <string>
#include <string_view>

// An asset's path is like "Assets/Bundles/UI/Common/TopBar.template", or "UI/UICanvas.template" when it is built in.
namespace soma::asset_path {

inline constexpr std::string_view TemplateExtension = ".template";
inline constexpr std::string_view SceneExtension = ".scene";
inline constexpr std::string_view MeshExtension = ".mesh";
inline constexpr std::string_view DataExtension = ".asset";

/// With its last "/"; empty when there is none.
std::string_view Folder(std::string_view path);
std::string_view WithoutExtension(std::string_view path);
/// Without folder and extension.
std::string_view Name(std::string_view path);

/// An asset whose name begins with "#" is there for other assets' fields only, and appears in no list.
bool IsListed(std::string_view path);

/// What paths are compared by: in lower case, without a leading "Assets/", and with "." and ".." worked out.
std::string Key(std::string_view path);

} // namespace soma::asset_path
