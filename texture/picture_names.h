#pragma once

// The pictures of the program's folder, by the names they are read under.
// Letter case does not matter to the reads (PicturePath), so one file may be
// read under two names.
inline constexpr char kBackgroundName[] = "VESZEM1.png";
inline constexpr char kBackgroundOtherName[] = "VesZem1.png"; // the same file, as the background's second read names it
inline constexpr char kDayMapName[] = "EarthMap.png";
inline constexpr char kCloudsMapName[] = "Earthclouds.png"; // the day map with clouds
inline constexpr char kCloudlessMapName[] = "MapEarth.png"; // the day map again, as unticking Clouds names it
inline constexpr char kLightsName[] = "Lights.png";         // the night lights
