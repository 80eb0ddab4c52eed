/*
 * Turns pixels into a grey picture with the rows flipped and transparency laid on white, and makes
 * the halved and resized copies that matching works on.
 */
#include "engine/modules/vision/Pyramid.h"

#include <opencv2/imgproc.hpp>

namespace soma::vision {

cv::Mat1b ToGrey(const Pixels& pixels) {
    const cv::Mat color(pixels.size.y, pixels.size.x, CV_8UC(pixels.channels),
                        const_cast<std::uint8_t*>(pixels.bytes.data()));
    cv::Mat1b grey;
    cv::cvtColor(color, grey, pixels.channels == 4 ? cv::COLOR_RGBA2GRAY : cv::COLOR_RGB2GRAY);
    if (pixels.channels == 4) {
        cv::Mat1b alpha, ink;
        cv::extractChannel(color, alpha, 3);
        // Fades the darkness, not the brightness: grey 55 with alpha 51 has ink 200, of which 40
        // remain, giving 215.
        cv::multiply(~grey, alpha, ink, 1.0 / 255);
        grey = ~ink;
    }
    cv::flip(grey, grey, 0);
    return grey;
}

Pyramid BuildPyramid(const cv::Mat1b& grey) {
    constexpr int SmallestSide = 24;
    Pyramid pyramid{grey};
    // The shorter side never falls below 24: 100 gives 50, then 25.
    while (std::min(pyramid.back().cols, pyramid.back().rows) >= 2 * SmallestSide) {
        cv::Mat1b half;
        cv::pyrDown(pyramid.back(), half);
        pyramid.push_back(half);
    }
    return pyramid;
}

Resized ResizeBy(const cv::Mat1b& picture, double factor) {
    const cv::Size size(std::max(cvRound(picture.cols * factor), 1), std::max(cvRound(picture.rows * factor), 1));
    // Uses the rounded size, so the mapping fits the actual picture.
    Resized resized{{}, Resizing(1.0 * size.width / picture.cols, 1.0 * size.height / picture.rows)};
    cv::resize(picture, resized.picture, size, 0, 0, factor < 1 ? cv::INTER_AREA : cv::INTER_CUBIC);
    return resized;
}

} // namespace soma::vision
