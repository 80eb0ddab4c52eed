#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "framework/singletons/MonoSingleton.h"

namespace soma {

/// Text commands by name. Its host object is put out of sight on the first frame.
class Cheats : public MonoSingleton<Cheats> {
public:
    using Handler = std::function<std::string(const std::vector<std::string>& values)>;

    /// False when the name is taken; the first handler stays.
    bool RegistCheat(std::string name, Handler handler) {
        return mCheats.emplace(std::move(name), std::move(handler)).second;
    }
    std::string ExecuteCheat(const std::string& name, const std::vector<std::string>& values = {}) const {
        const auto cheat = mCheats.find(name);
        return cheat == mCheats.end() ? "***unknown command***" : cheat->second(values);
    }

protected:
    void FirstFrame() override { Owner().SetActive(false); }

private:
    std::map<std::string, Handler> mCheats;
};

} // namespace soma
