#pragma once

#include "column_workers.h"
#include "frame_random.h"
#include "hand_requests.h"
#include "picture_store.h"
#include "pixel_buffers.h"
#include "run_control.h"
#include "scene_state.h"
#include "texture_holder.h"
#include "pixel_image.h"
#include "view_rect.h"

#include <string>

// Everything a run of the globe works on: the view image, the scene state, the
// pictures, the per-pixel buffers with the texel columns, the Start and Stop
// clicks, the program folder, the random source of the night lights, the
// pictures as the last loads decoded them and the passes' workers. The
// program has one; tests and benchmarks make their own.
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
    // The background as the Start left the view image before its first
    // frame: a gesture that computes the view again starts from it, so that
    // the pixels the globe leaves show the background (one more view image
    // of memory, but no picture read per gesture).
    Image32 backdrop;
    // The change the hand asked of the view, pending until the frame loop's
    // next beat or, while stopped, the next refresh.
    HandRequests hand;
    // What the next frame shows besides the rectangle of its own globe: where
    // the frame last shown drew the globe (a tilt may have moved it since), or
    // all of a view that took another size. Empty once the whole view is shown.
    ViewRect showWithNextFrame;
    // The threads the passes share out among, started once for the process.
    ColumnWorkers workers;
};
