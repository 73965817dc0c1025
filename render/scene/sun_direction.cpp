/*
 * Turns the sun's angles into a direction vector; each call needs freshly read degrees, since a
 * second would scale the radians again.
 */
#include "scene_state.h"

#include "extended_math.h"

#include <cmath>

// Latitude 13 and longitude 49 give SunDir = (0.63924, 0.73537, 0.22495);
// latitude 0 and longitude 0 give (1, 0, 0).
void SceneState::SetSunDirection()
{
    SunLongit = DegreesToRadians(SunLongit);
    SunLatit = DegreesToRadians(SunLatit);
    const long double longitude = SunLongit, latitude = SunLatit;
    SunDir.x = ToDouble(std::cos(longitude) * std::cos(latitude));
    SunDir.y = ToDouble(std::sin(longitude) * std::cos(latitude));
    SunDir.z = ToDouble(std::sin(latitude));
}
