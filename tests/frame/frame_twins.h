#pragma once

#include "compose_frame.h"
#include "globe.h"
#include "globe_host.h"

#include <cstdint>
#include <memory>
#include <string>

// A map of the given size whose texels are drawn from the seed: sea and land,
// bright and dark, lights above and below the threshold all occur.
Image24 NoiseMap(int width, int height, std::uint64_t seed);

// What a Start computes from the panel's boxes: the scene, then the three
// passes over the view image, for the day map.
void ComputeBuffers(Globe& globe, const ParameterTexts& texts);

// Two globes that start alike: one turned by the program's frame step
// (ComposeFrame with the given kernel or SkipFrame, CountTurn), the other by
// the frame step written pixel by pixel over the buffers.
class FrameTwins {
public:
    FrameTwins(FrameKernel kernel, int mapWidth, int mapHeight, const ParameterTexts& texts = {}, int viewWidth = 1024,
               int viewHeight = 768);
    // No globe and no maps yet, on a 1024 x 768 view and buffers of its size.
    explicit FrameTwins(FrameKernel kernel);

    // Does `change` to both globes alike.
    template <typename Change>
    void both(Change change)
    {
        change(*program);
        change(*literal);
    }
    // A frame: compose, then turn.
    void step(FrameSwitches switches);
    void compose(FrameSwitches switches);
    // The program's buffers computed again by the three passes at once, as
    // a Start computes them (the literal globe's stay as they are, which
    // the passes one after the other gave).
    void computeProgramAtOnce();
    // A frame that nobody could see.
    void skip();
    // A turn alone, as the outer loop makes after a nested Start.
    void turn();
    void steps(int count, FrameSwitches switches);

    // Failures name `when`. The view images, the colours the frame leaves in
    // the scene, and the generators' next draws.
    void expectSameFrame(const std::string& when) const;
    // Every element of TexCoords.
    void expectSameTexCoords(const std::string& when) const;

    std::unique_ptr<Globe> program = std::make_unique<Globe>();
    std::unique_ptr<Globe> literal = std::make_unique<Globe>();
    FrameKernel kernel;
    int framesThroughHolder = 0; // of the program's composed frames
    int framesByColumns = 0;
};
