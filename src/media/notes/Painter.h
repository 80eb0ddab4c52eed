#pragma once

#include <memory>

#include "framework/core/IDisposable.h"
#include "media/notes/PencilDrawing.h"

// The canvas has a `Painter` too.
namespace soma::notes {

/// Carries out the requests of `NoteController` on a sheet over one image.
class Painter : public Object, public virtual IDisposable {
public:
    explicit Painter(Image& image);
    ~Painter() override;

    void Dispose() override;

private:
    void Release();

    std::unique_ptr<PencilDrawing> mSheet;
};

} // namespace soma::notes
