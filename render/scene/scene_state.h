#pragma once

#include "vector3d.h"

#include <cstdint>

// The observer, the sun and the 2-D window of the view plane, and what is derived
// from them. Every field is zero at creation. The view window holds one.
class SceneState {
public:
    // The last composed pixel's colour: kept only because the program's defined state has it.
    std::uint8_t PixR = 0, PixG = 0, PixB = 0;
    double ObsLongit = 0.0;                   // degrees; always 1.0 once read
    double ObsLatit = 0.0;                    // degrees
    // Both read in degrees; SetSunDirection turns them into radians in place.
    double SunLongit = 0.0;
    double SunLatit = 0.0;
    TPoint3D SunDir;                          // unit vector toward the sun
    double ObsDist = 0.0;                     // globe radii; in the defined state, but enters no result (parallel projection)
    TPoint3D ViewDir;                         // unit vector from the globe centre toward the observer
    double ScaleX = 0.0, ScaleY = 0.0;        // pixels per view-plane unit
    double ShiftX = 0.0, ShiftY = 0.0;        // column of x = 0, row of y = 0
    double ProjXy = 0.0;                      // screen-up component of the image of the unit x axis
    double ProjZy = 0.0;                      // screen-up component of the image of the unit z axis
    double X1 = 0.0, X2 = 0.0, Y1 = 0.0, Y2 = 0.0; // 2-D window: left, right, bottom, top
    double RayT = 0.0;                        // ray parameter of the last hit: kept only for the defined state

    // Relates the 2-D window to an image of imageWidth x imageHeight pixels.
    // A window of zero width or height raises GlobeError(kDivisionByZero), one
    // whose scale or shift leaves the double range GlobeError(kFloatOverflow);
    // either leaves the four scale and shift fields as they were.
    void SetWindow(double x1, double x2, double y1, double y2, int imageWidth, int imageHeight);
    // The view-plane x of a column and y of a row (top-left corner of the
    // pixel); a result beyond the double range raises GlobeError(kFloatOverflow).
    double PixelToX(int column) const;
    double PixelToY(int row) const;

    // View direction and projected axes for an observer at (longitude, latitude)
    // degrees; the distance enters no result. Below the equator the view is the
    // true one from below; on the equator the axes take their limits.
    void SetViewer(double longitude, double latitude, double distance);

    // Converts SunLongit and SunLatit to radians in place and sets SunDir.
    void SetSunDirection();
};
