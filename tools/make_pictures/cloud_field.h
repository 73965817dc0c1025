#pragma once

#include "gradient_noise.h"
#include "storm_swirls.h"

#include <cstdint>
#include <vector>

// How much of the sky is cloudy on average at a latitude (degrees, north
// positive), from 0 to 1: most along the equatorial rain belt (0.8 at 6 N),
// least over the subtropical deserts (0.1 at 23 N and S), much again in the
// storm belts (0.75 at 52 N and S), 0.4 elsewhere.
double Cloudiness(double latitudeDegrees);

// The cloud cover of the whole Earth, fixed by a seed: for each point of the
// unit sphere, how opaque the cloud over it is, 0 (clear) to 1 (thick).
class CloudField {
public:
    explicit CloudField(std::uint32_t seed);

    double opacity(Point3 onSphere) const;

private:
    Point3 warp(Point3 p) const;
    double cirrus(Point3 p) const;

    GradientNoise shape_;
    GradientNoise warpX_;
    GradientNoise warpY_;
    GradientNoise warpZ_;
    GradientNoise detail_;
    GradientNoise cirrus_;
    std::vector<StormSwirl> storms_;
};
