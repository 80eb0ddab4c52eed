/*
 * Reads the local version record, then the server's, and either goes on or offers the update.
 * Going on means calling the callback with an asset root, directly or later from the message box.
 * The file name, the folder and the decoding are virtual, so a derived check changes those and
 * keeps this sequence.
 */
#include "shell/review/AutoUpdate.h"

#include "engine/app/Application.h"
#include "engine/assets/Builtin.h"
#include "engine/core/Log.h"
#include "engine/io/ChildProcess.h"
#include "engine/io/Folders.h"
#include "engine/io/Paths.h"
#include "engine/io/WebLoader.h"
#include "shell/LaunchOptions.h"
#include "ui/UIEventCode.h"

namespace soma {

Routine AutoUpdateAPP::CheckVirsion(Action<std::string> aciton) {
    const std::string localPath = paths::Join(LocalFolder(), FileName());
    Log::Info("本地端版本文件：{}", localPath);
    const auto localFile = co_await WebLoader::Fetch(localPath);
    auto local = localFile ? Read(*localFile) : Fail(localFile);
    // The local record supplies the server's address, so without it there is nothing to compare
    // with and the callback is not called.
    if (!local)
        co_return Log::Error("{}", localFile ? "版本文件为空！" : "版本文件不存在！");
    // A server given at launch replaces both paths, so the server's record is fetched from there
    // as well.
    if (const std::string& server = LaunchOptions::Current().server; !server.empty())
        local->ServerPath = local->AssetPath = server;

    const std::string serverPath = paths::Join(local->ServerPath, FileName());
    Log::Info("服务器端版本文件：{}", serverPath);
    const auto serverFile = co_await WebLoader::Fetch(serverPath);
    if (!serverFile) {
        Log::Warning("服务端版本文件不存在！");
        // An unreachable server does not stop the program: it goes on with the local root.
        co_return aciton(local->AssetPath);
    }
    const auto offered = Read(*serverFile);
    if (!offered)
        co_return Log::Error("服务端版本文件为空！");

    Log::Info("serverAppVirsion.Virsion{}", offered->Virsion);
    Log::Info("appVirsion.Virsion{}", local->Virsion);
    // Tests for a difference, not for a higher version, so an older one on the server is offered
    // too.
    if (offered->Virsion != local->Virsion)
        co_return OfferUpdate(*offered, aciton);
    Log::Info("版本号一致，进入程序");
    aciton(local->AssetPath);
}

std::string AutoUpdateAPP::LocalFolder() const {
    return Folders::StreamingAssets();
}

Result<AppVirsion> AutoUpdateAPP::Read(ByteView file) const {
    const auto key = Builtin::Load<VersionKey>("key");
    return key ? AppVirsion::Open(file, key->Password) : Fail("the build has no key");
}

void AutoUpdateAPP::OfferUpdate(const AppVirsion& offered, const Action<std::string>& goOn) {
    // Captures copies, because the buttons are pressed after this call has returned and the
    // records are gone.
    const Action<> skip = [goOn, root = offered.AssetPath] { goOn(root); };
    const Action<> update = [offered, skip] {
        const auto started = StartUpdater(offered);
        // The program quits only once the updater has started. If it cannot start, the user goes
        // on as if the update had been declined.
        if (started)
            return Application::Quit();
        Log::Error("cannot update: {}", started.error());
        skip();
    };
    ShowWindow("MessageBoxWinow", MessageData<Any, Action<>, Action<>>{"软件有新的版本，是否更新？", update, skip});
}

Result<> AutoUpdateAPP::StartUpdater(const AppVirsion& offered) {
    const std::string updater = paths::Join(Folders::Working(), "AutoUpdater.exe");
    const std::string package = paths::Join(offered.ServerPath, offered.UpdateFile);
    Log::Info("本地更新程序：{}", updater);
    Log::Info("服务器端更新包：{}", package);
    // With a plain folder as `ServerPath` the joined path is not remote, so no process is started
    // and the caller takes its skip path.
    if (!paths::IsRemote(package))
        return Fail("the package \"{}\" is no http or https address", package);
    return ChildProcess::Start({updater, package});
}

std::string AutoUpdate::LocalFolder() const {
    return Folders::Working();
}

} // namespace soma
