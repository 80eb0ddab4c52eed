#include "framework/config/Configuration.h"

#include "engine/core/Log.h"
#include "engine/io/Folders.h"
#include "engine/io/WebLoader.h"
#include "framework/config/ConfigWriter.h"

namespace soma {

void Configuration::LoadConfig(std::string_view configPath) {
    Configuration& self = Instance();
    self.mPath = Folders::StreamingAssets() + std::string(configPath);
    if (!self.mIsDone && !self.mFetch.IsRunning())
        self.mFetch = self.Start(self.Fetch());
}

Routine Configuration::Fetch() {
    const Result<Bytes> file = co_await WebLoader::Fetch(mPath);
    if (file)
        Load(*file);
    else
        Log::Error("the configuration was not loaded: {}", file.error());
    mIsDone = file.has_value();
}

void Configuration::Load(ByteView bytes) {
    if (!IsDone())
        Instance().mSections = ConfigReader(bytes).ReadDictionary();
}

std::string Configuration::Get(std::string_view mainKey, std::string_view subKey) {
    if (const ConfigSection* section = Get(mainKey))
        if (const auto entry = section->find(subKey); entry != section->end())
            return entry->second;
    return fmt::format("{}.{}", mainKey, subKey);
}

const ConfigSection* Configuration::Get(std::string_view mainKey) {
    const ConfigSections& sections = Instance().mSections;
    const auto section = sections.find(mainKey);
    return section == sections.end() ? nullptr : &section->second;
}

int Configuration::GetInt(std::string_view mainKey, std::string_view subKey) {
    return strings::Parse<int>(Get(mainKey, subKey)).value_or(0);
}

float Configuration::GetFloat(std::string_view mainKey, std::string_view subKey) {
    return strings::Parse<float>(Get(mainKey, subKey)).value_or(0);
}

int Configuration::GetChildCount(std::string_view mainKey) {
    const ConfigSection* section = Get(mainKey);
    return section ? static_cast<int>(section->size()) : 0;
}

std::string Configuration::GetContent(std::string_view mainKey, std::string_view subKey) {
    std::string content = Get(mainKey, subKey);
    if (content.starts_with('"'))
        content.erase(0, 1);
    for (const char closing : {';', '"'})
        if (content.ends_with(closing))
            content.pop_back();
    return content;
}

Result<> Configuration::SetContent(std::string_view mainKey, std::string_view subKey, std::string_view text) {
    return ConfigWriter::WriteDictionary(Instance().mPath, mainKey, subKey, text);
}

} // namespace soma
