#pragma once

#include "engine/modules/vision/Pyramid.h"

namespace soma::vision {

/// Points that can be told apart by their surroundings, whatever the size and roll of the picture.
struct Features {
    std::vector<Point> points;
    /// For each point, its own axes: their direction and length in the picture.
    std::vector<cv::Matx22f> axes;
    /// A row for each point, of unit length in steps of 1/512. A byte a number keeps a book of hundreds of pages small.
    cv::Mat1b descriptors;

    std::size_t Count() const { return points.size(); }
    /// Adds the strongest features of `view`, at the places they have in the picture that it was made from.
    void Detect(const Resized& view, int most, const cv::Mat1b& mask = {});
    void Append(const Features& other);
};

/// The features of a target from the front and from many slants.
Features LearnFeatures(const cv::Mat1b& picture);

} // namespace soma::vision
