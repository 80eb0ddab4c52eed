#pragma once

namespace soma {

/// Something that lets go of its handlers and objects when its owner says so. Inherit it virtually.
class IDisposable {
public:
    virtual ~IDisposable() = default;
    virtual void Dispose() = 0;
};

} // namespace soma
