#pragma once

#include "column_workers.h"
#include "pixel_buffers.h"
#include "scene_state.h"
#include "view_area.h"

#include <optional>

// The two light factors of one pixel.
struct LightFactors {
    float land = 0.0f;
    float sea = 0.0f;
};

// The factors for c, the cosine of the angle between the surface normal and
// the sun. c = 1 gives 1.15 and 15.75; c = 0.5 gives 0.406586 and 0.735784;
// every c up to 0.1 gives 0.0363662 and 0.0984097.
LightFactors LightFactorsForCosine(double c);
// The same factors, computed in double precision wherever that is sure to
// give the same singles, else as above: several times faster.
LightFactors QuickLightFactorsForCosine(double c);
// The factors in double precision for a cosine known to lie within
// cosineError x c of c (relative), when every cosine that near gives the
// same singles through LightFactorsForCosine; nothing otherwise. With an
// error of 0 it takes the double-precision steps of QuickLightFactorsForCosine.
std::optional<LightFactors> SureLightFactors(double c, double cosineError);

// The factors at a surface point for the sun direction sunDir; 1000 in both
// for the all-zero point of a pixel without globe.
LightFactors LightFactorsAt(const TPoint3D& surfacePoint, const TPoint3D& sunDir);

// LightFactorsAt for one sun direction and points with which nothing can fail
// (IsOrdinary, as the sun direction), computed faster.
class OrdinaryLight {
public:
    explicit OrdinaryLight(const TPoint3D& sunDir);

    LightFactors at(const TPoint3D& point) const;
    // The factors of some rows of one column, from its points.
    void fillColumn(const TPoint3D* points, float* land, float* sea, RowSpan rows) const;

private:
    LightFactors exactlyAt(const TPoint3D& point) const;

    TPoint3D sun_;
    double sunLength_;
    bool roughCosines_; // whether the sun is long enough for the cosine in double precision
    LightFactors floor_;
};

// The factors of a pixel without globe, 1000 in both, for some rows of one
// column whose points all hold the miss mark.
void FillMissLight(float* land, float* sea, RowSpan rows);

// Fills LandLight and SeaLight from SurfacePoints and SunDir for every pixel
// of a viewWidth x viewHeight view image, row by row from the top. Elements
// outside the image area are untouched. A size that does not fit the buffers
// raises GlobeError, nothing written; a point whose arithmetic fails raises
// it with the pixels before it written. Shared by the workers where that
// gives the same; without them on the calling thread alone.
void ComputeLighting(ColumnWorkers& workers, const SceneState& scene, PixelBuffers& buffers, int viewWidth,
                     int viewHeight);
void ComputeLighting(const SceneState& scene, PixelBuffers& buffers, int viewWidth, int viewHeight);
