/*
 * Fills a picture by asking the painter for the colour at each pixel's centre, with the rows
 * shared out among workers.
 */
#include "apps/samples/modelling/Paint.h"

#include "engine/core/Threads.h"

namespace soma::samples {

Picture Paint(Size size, const Painter& painter) {
    Picture picture(size, PixelFormat::RGB24);
    Workers::ForEach(static_cast<std::size_t>(size.y), [&](std::size_t row) {
        const int y = static_cast<int>(row);
        for (int x = 0; x < size.x; ++x)
            picture.SetPixel(x, y, painter((Vec2(x, y) + 0.5f) / Vec2(size)));
    });
    return picture;
}

} // namespace soma::samples
