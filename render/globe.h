#pragma once

#include "frame_random.h"
#include "load_png.h"
#include "pixel_buffers.h"
#include "scene_state.h"
#include "start_requests.h"
#include "texture_holder.h"
#include "pixel_image.h"

#include <string>

// Everything a run of the globe works on: the view image, the scene state, the
// pictures, the per-pixel buffers with the texel columns and the stop flag,
// the Starts clicked while one runs, the program folder, the random
// source of the night lights and the day map as the last Start decoded it.
// The program has one; tests and benchmarks make their own.
struct Globe {
    Image32 viewImage;
    SceneState scene;
    TFormOfTexture FormOfTexture;
    PixelBuffers buffers;
    StartRequests startRequests;
    std::string ProgramDir; // ends in exactly one '/'
    FrameRandom random;     // the night lights' draws, one sequence for the whole process
    // A Start that finds the day map's file unchanged copies the picture from
    // here into both of its images instead of decoding the file again, which
    // takes half of a Start's time; this costs the memory of one more map.
    DecodedFile keptDayMap;
};
