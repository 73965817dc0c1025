#pragma once

#include "fixed_random.h"
#include "gradient_noise.h"

#include <vector>

// A storm that winds the cloud field around itself: points near its centre are
// turned about the centre's axis, by `turn` radians at the centre, falling off
// over about `radius` radians of arc. Turning near points more than far ones
// bends straight cloud bands into spiral arms.
struct StormSwirl {
    Point3 centre;
    double radius = 0;
    double turn = 0;
};

// Depressions in both mid-latitude storm belts and a few tropical storms, placed
// by the seeded generator. Each winds the way such storms do: anticlockwise seen
// from above in the north, clockwise in the south.
std::vector<StormSwirl> MakeStormSwirls(FixedRandom& random);

// The point of the unit sphere `p`, turned by every storm in turn.
Point3 Swirl(Point3 p, const std::vector<StormSwirl>& storms);
