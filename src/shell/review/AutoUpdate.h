#pragma once

#include "engine/core/Action.h"
#include "engine/core/Routine.h"
#include "resources/tables/AppVirsion.h"

namespace soma {

/// Compares the build's version record with the update server's, and offers the update when they differ.
class AutoUpdateAPP : public Object {
public:
    /// `aciton` gets the root of the account libraries, unless a version file is unreadable or the updater takes over.
    Routine CheckVirsion(Action<std::string> aciton);

protected:
    virtual std::string FileName() const { return AppVirsion::FileName; }
    virtual std::string LocalFolder() const;
    virtual Result<AppVirsion> Read(ByteView file) const;

private:
    static void OfferUpdate(const AppVirsion& offered, const Action<std::string>& goOn);
    static Result<> StartUpdater(const AppVirsion& offered);
};

/// The same for a plain "vision.dat" in the working folder.
class AutoUpdate : public AutoUpdateAPP {
protected:
    std::string FileName() const override { return "vision.dat"; }
    std::string LocalFolder() const override;
    Result<AppVirsion> Read(ByteView file) const override { return FromJson<AppVirsion>(AsText(file)); }
};

} // namespace soma
