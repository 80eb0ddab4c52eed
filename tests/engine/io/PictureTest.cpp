/*
 * Encodes, decodes and reshapes small pictures whose colours show at once whether rows, channels
 * or transparency were mixed up. Row 0 is the bottom row in memory, while the files store the top
 * row first, so most checks look at both ends of a picture.
 */
#include "engine/io/Picture.h"

#include <gtest/gtest.h>

#include "engine/io/Cipher.h"

namespace soma {
namespace {

/// Red below and blue above.
Picture Flag(PixelFormat format) {
    // The halves meet at row 16, on a border of JPEG blocks, so red and blue do not bleed into
    // each other. The odd width makes an RGB row 51 bytes, no multiple of four.
    Picture picture({17, 32}, format, colors::Red);
    for (int y = 16; y < 32; ++y)
        for (int x = 0; x < 17; ++x)
            picture.SetPixel(x, y, colors::Blue.WithAlpha(0.4f));
    return picture;
}

TEST(Picture, FilesHaveTheTopRowFirst) {
    // One pixel wide: white above black, in grey.
    const auto file = cipher::FromBase64(
        "iVBORw0KGgoAAAANSUhEUgAAAAEAAAACCAAAAAC86un7AAAADElEQVR4nGP4z8AAAAMBAQDJ/pLvAAAAAElFTkSuQmCC");
    const Picture picture = Picture::Decode(file.value()).value();
    // Black comes first in the bytes because it is the lower pixel; grey is widened to three equal
    // channels.
    EXPECT_EQ(picture, Picture({1, 2}, PixelFormat::RGB24, Bytes{0, 0, 0, 255, 255, 255}));
}

TEST(Picture, ComesBackFromPngExactlyAndFromJpegNearly) {
    for (const PixelFormat format : {PixelFormat::RGB24, PixelFormat::RGBA32}) {
        const Picture flag = Flag(format);
        EXPECT_EQ(Picture::Decode(flag.EncodePng().value()), flag);
        const Picture jpeg = Picture::Decode(flag.EncodeJpeg().value()).value();
        EXPECT_EQ(jpeg.GetSize(), flag.GetSize());
        EXPECT_GT(jpeg.GetPixel(16, 0).r, 0.95f);
        EXPECT_GT(jpeg.GetPixel(0, 31).b, 0.95f);
    }
    EXPECT_FALSE(Picture().EncodePng());
}

TEST(Picture, DecodesShrunkToFitWithItsShapeKept) {
    Picture wide({400, 300}, PixelFormat::RGB24, colors::Red);
    for (int y = 150; y < 300; ++y)
        for (int x = 0; x < 400; ++x)
            wide.SetPixel(x, y, colors::Blue);
    // The shape decides the size: 400 x 300 within 400 x 10 gives 10 * 400 / 300, so 13 wide. A
    // larger limit does not enlarge.
    for (const Bytes& file : {wide.EncodePng().value(), wide.EncodeJpeg().value()})
        for (const auto& [most, shown] : {std::pair{Size(100), Size(100, 75)},
                                          {Size(400, 10), Size(13, 10)},
                                          {Size(400, 300), Size(400, 300)},
                                          {Size(1000), Size(400, 300)}}) {
            const Picture picture = Picture::Decode(file, most).value();
            EXPECT_EQ(picture.GetSize(), shown) << most.x << " x " << most.y;
            EXPECT_GT(picture.GetPixel(shown.x / 2, 0).r, 0.9f);
            EXPECT_GT(picture.GetPixel(shown.x / 2, shown.y - 1).b, 0.9f);
        }
}

TEST(Picture, SurvivesDamagedAndHostileFiles) {
    const Picture flag = Flag(PixelFormat::RGBA32);
    for (const Bytes& good : {flag.EncodePng().value(), flag.EncodeJpeg().value()}) {
        for (std::size_t at = 0; at < good.size(); ++at) {
            Bytes flipped = good;
            flipped[at] ^= 0x12;
            // Results are ignored, since some changes still decode; what counts is that each call
            // returns.
            std::ignore = Picture::Decode(flipped);
            std::ignore = Picture::Decode(ByteView(good).first(at));
        }
        EXPECT_FALSE(Picture::Decode(ByteView(good).first(good.size() / 2)));
    }
    Bytes huge = flag.EncodeJpeg().value();
    // FF C0 starts the JPEG frame header. Two marker bytes, two of length and one of precision
    // come before height and width, two bytes each, so both become 0xF0F0, which is 61680.
    std::fill_n(huge.begin() + AsText(huge).find("\xFF\xC0") + 5, 4, 0xF0);
    EXPECT_EQ(Picture::Decode(huge).error(), "a picture of 61680 x 61680 pixels cannot be shown");
}

TEST(Picture, ShrinkingAveragesAndIgnoresWhatIsInvisible) {
    Picture stripes({40, 1}, PixelFormat::RGBA32, colors::Green.WithAlpha(0));
    for (int x = 0; x < 40; x += 2)
        stripes.SetPixel(x, 0, colors::Red);
    // Each new column averages ten old ones, five red and five invisible. Alpha becomes a half,
    // and the colour stays pure red only if each pixel is weighted by its alpha.
    const Color middle = stripes.Resized({4, 3}).GetPixel(1, 2);
    EXPECT_EQ(middle.WithAlpha(1), colors::Red);
    EXPECT_NEAR(middle.a, 0.5f, 0.01f);
}

TEST(Picture, CropsFlipsAndConverts) {
    // From column 15 of 17 just two remain, so the width of 9 is cut to 2. Rows 15 and 16 are red
    // and blue, and the flip puts blue first.
    Picture part = Flag(PixelFormat::RGBA32).Cropped({15, 15}, {9, 2}).Converted(PixelFormat::RGB24);
    part.FlipVertically();
    EXPECT_EQ(part, Picture({2, 2}, PixelFormat::RGB24, Bytes{0, 0, 255, 0, 0, 255, 255, 0, 0, 255, 0, 0}));
    // A crop that begins beyond the edge gives an empty picture.
    EXPECT_TRUE(part.Cropped({5, 0}, {1, 1}).IsEmpty());
}

} // namespace
} // namespace soma
