// Bends longitude and latitude onto a picture so that each city's real place
// lands exactly on the position the picture gives it: a least-squares affine
// projection, plus a smooth correction that is exact at the cities and fades
// out away from them.
#pragma once

#include "geo.h"

#include <vector>

namespace camp {

struct Vec2 {
    double x;
    double y;
};

class Warp {
public:
    // sigmaDeg: reach of each city's correction, in degrees.
    Warp(const std::vector<LonLat>& from, const std::vector<Vec2>& to, double sigmaDeg);

    Vec2 operator()(LonLat p) const;
    std::vector<Vec2> Apply(const std::vector<LonLat>& pts) const;

    // Map scale near p: pixels per degree of latitude (for sizing features).
    double ScaleAt(LonLat p) const;

private:
    double affine_[6] = {};
    std::vector<LonLat> from_;
    std::vector<double> cx_, cy_;
    double sigma_;
};

}  // namespace camp
