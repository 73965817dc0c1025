#pragma once

#include "frame_random.h"
#include "picture_store.h"
#include "pixel_buffers.h"
#include "run_control.h"
#include "scene_state.h"
#include "texture_holder.h"
#include "pixel_image.h"

#include <string>

// Everything a run of the globe works on: the view image, the scene state, the
// pictures, the per-pixel buffers with the texel columns, the Start and Stop
// clicks, the program folder, the random source of the night lights and the
// pictures as the last loads decoded them. The program has one; tests and
// benchmarks make their own.
struct Globe {
    Image32 viewImage;
    SceneState scene;
    TFormOfTexture FormOfTexture;
    PixelBuffers buffers;
    RunControl runControl;
    std::string ProgramDir; // ends in exactly one '/'
    FrameRandom random;     // the night lights' draws, one sequence for the whole process
    // The pictures as their files were last decoded: a Start copies the day
    // map and the background from here while their files are unchanged instead
    // of decoding them again (decoding the day map is half of a Start's time);
    // this costs the memory of one more map and background.
    PictureStore pictures;
};
