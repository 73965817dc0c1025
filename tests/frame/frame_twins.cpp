/*
 * Sets up two globes with the same pictures and buffers, moves one by the program's frame step and
 * the other by the literal step, and compares what they hold. The constructors fill the program's
 * globe and then copy it whole, so both begin with the same generator state too. Composing,
 * skipping and turning then act on both, while computeProgramAtOnce changes the program's globe
 * alone. The two expect methods only read, so they may stand between any two steps.
 */
#include "frame_twins.h"
#include "compute_pixel_buffers.h"

#include "lighting.h"
#include "literal_frame_step.h"
#include "read_parameters.h"
#include "surface_points.h"
#include "tex_coords.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <utility>

// The size and the seed settle every byte of the map. The + 1 keeps seed 0 from giving a zero
// state, which xorshift would never leave.
Image24 NoiseMap(int width, int height, std::uint64_t seed)
{
    // xorshift64: quick, and every byte of a word is used.
    std::uint64_t state = seed * 0x9E3779B97F4A7C15ull + 1;
    Image24 map(width, height);
    for (int row = 0; row < height; ++row) {
        std::uint8_t* bytes = map.row(row);
        // Each step writes up to eight bytes, and the last is cut to the row's pixels: a row 700
        // wide has 2100 bytes, so 262 whole words and then 4 bytes.
        for (int i = 0; i < 3 * width; i += 8) {
            state ^= state << 13;
            state ^= state >> 7;
            state ^= state << 17;
            std::memcpy(bytes + i, &state, std::size_t(std::min(8, 3 * width - i)));
        }
    }
    return map;
}

// The view image and the maps must be in place before the call, since their sizes go into the
// scene and the passes.
void ComputeBuffers(Globe& globe, const ParameterTexts& texts)
{
    SceneState& scene = globe.scene;
    const int width = globe.viewImage.width(), height = globe.viewImage.height();
    ReadScene(scene, texts, width, height);
    const TFormOfTexture& maps = globe.FormOfTexture;
    ComputeSurfacePoints(scene, globe.buffers, width, height);
    ComputeLighting(scene, globe.buffers, width, height);
    ComputeTexCoords(globe.buffers, width, height, maps.wrapWidth(), maps.ImageHelp.height());
}

FrameTwins::FrameTwins(FrameKernel frameKernel, int mapWidth, int mapHeight, const ParameterTexts& texts,
                       int viewWidth, int viewHeight)
    : kernel(frameKernel)
{
    Globe& globe = *program;
    // The view and the maps get seeds of their own, so that a texel taken from the wrong picture
    // shows as a difference.
    globe.viewImage = WithPaddingByte(NoiseMap(viewWidth, viewHeight, 1));
    globe.FormOfTexture.ImageTextura = NoiseMap(mapWidth, mapHeight, 2);
    globe.FormOfTexture.ImageHelp = globe.FormOfTexture.ImageTextura;
    globe.FormOfTexture.setImageLights(NoiseMap(mapWidth, mapHeight, 3));
    ComputeBuffers(globe, texts);
    *literal = globe;
}

FrameTwins::FrameTwins(FrameKernel frameKernel) : kernel(frameKernel)
{
    program->viewImage = WithPaddingByte(NoiseMap(1024, 768, 1));
    program->buffers.fitView(1024, 768);
    *literal = *program;
}

void FrameTwins::step(FrameSwitches switches)
{
    compose(switches);
    turn();
}

void FrameTwins::compose(FrameSwitches switches)
{
    // Each globe draws from its own generator, so a frame that takes too many or too few draws
    // leaves the two apart.
    const FrameReads reads = ComposeFrame(*program, switches, program->random, kernel);
    framesThroughHolder += reads == FrameReads::ThroughHolder;
    framesByColumns += reads == FrameReads::DirectByColumns;
    LiteralComposeFrame(*literal, switches, literal->random);
}

void FrameTwins::computeProgramAtOnce() { ComputePixelBuffers(*program); }

void FrameTwins::skip()
{
    SkipFrame(*program);
    LiteralSkipFrame(*literal);
}

void FrameTwins::turn()
{
    CountTurn(*program);
    LiteralRotateTexCoords(literal->buffers, literal->viewImage.width(), literal->viewImage.height());
}

void FrameTwins::steps(int count, FrameSwitches switches)
{
    for (int frame = 0; frame < count; ++frame)
        step(switches);
}

// Equal images alone could hide a wrong number of draws until a later frame. ahead(0) reads the
// next draw without taking it, so the check does not disturb the sequence.
void FrameTwins::expectSameFrame(const std::string& when) const
{
    EXPECT_TRUE(program->viewImage == literal->viewImage) << when;
    const SceneState& p = program->scene;
    const SceneState& l = literal->scene;
    EXPECT_EQ(std::make_tuple(p.PixR, p.PixG, p.PixB), std::make_tuple(l.PixR, l.PixG, l.PixB)) << when;
    EXPECT_EQ(program->random.ahead(0), literal->random.ahead(0)) << when;
}

void FrameTwins::expectSameTexCoords(const std::string& when) const
{
    // The sizes are asserted first because the loop reads both globes over the program's range.
    // Differences are counted to give one failure, not one for each pixel.
    const PixelBuffers& p = std::as_const(program->buffers);
    const PixelBuffers& l = std::as_const(literal->buffers);
    ASSERT_EQ(p.columns(), l.columns()) << when;
    ASSERT_EQ(p.rows(), l.rows()) << when;
    int different = 0;
    for (int column = 0; column < p.columns(); ++column)
        for (int row = 0; row < p.rows(); ++row)
            different += !(p.TexCoords(column, row) == l.TexCoords(column, row));
    EXPECT_EQ(different, 0) << when;
}
