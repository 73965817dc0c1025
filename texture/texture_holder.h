#pragma once

#include "bright_texels.h"
#include "pixel_image.h"

#include <cstddef>
#include <cstdint>

// The pictures the renderer reads: the day map twice (ImageTextura for its width,
// ImageHelp for sampling) and the night lights. Never shown.
class TFormOfTexture {
public:
    Image24 ImageTextura;
    Image24 ImageHelp;

    // The night lights change only as a whole, so that their bright texels
    // always describe them.
    const Image24& ImageLights() const { return lights_; }
    const BrightTexels& brightLights() const { return brightLights_; }
    void setImageLights(Image24 lights);

    // The day map's width W as the frames need it, set when the maps are
    // loaded: a texel column's period is W - 1 (ColumnPeriod).
    int wrapWidth() const { return ImageTextura.width(); }

    // The texel (u, v) of ImageHelp as red, green, blue. A column outside the
    // picture is wrapped into it, a row clamped, so no read leaves the picture.
    // An empty picture raises GlobeError.
    void GetDayTexel(int u, int v, std::uint8_t& R, std::uint8_t& G, std::uint8_t& B) const;
    // The same for the night lights.
    void GetLightsTexel(int u, int v, std::uint8_t& R, std::uint8_t& G, std::uint8_t& B) const;

private:
    static void ReadTexel(const Image24& picture, const char* pictureName, int u, int v, std::uint8_t& R,
                          std::uint8_t& G, std::uint8_t& B);
    // The texel bytes for (u, v) outside the picture: column u wrapped, so -1 is
    // the last column and width is column 0; row v clamped to 0 .. height - 1.
    static const std::uint8_t* TexelOutside(const Image24& picture, const char* pictureName, int u, int v);

    Image24 lights_;
    BrightTexels brightLights_;
};

// Texels are read a quarter of a million at a time, nearly all inside the
// picture, so that path is inline: one row access and three byte reads.
inline void TFormOfTexture::ReadTexel(const Image24& picture, const char* pictureName, int u, int v,
                                      std::uint8_t& R, std::uint8_t& G, std::uint8_t& B)
{
    // A negative u or v becomes a huge unsigned value and so also fails these tests.
    const bool inside = unsigned(u) < unsigned(picture.width()) && unsigned(v) < unsigned(picture.height());
    const std::uint8_t* texel = inside ? picture.row(v) + 3 * std::size_t(u) : TexelOutside(picture, pictureName, u, v);
    B = texel[0];
    G = texel[1];
    R = texel[2];
}

inline void TFormOfTexture::GetDayTexel(int u, int v, std::uint8_t& R, std::uint8_t& G, std::uint8_t& B) const
{
    ReadTexel(ImageHelp, "day map", u, v, R, G, B);
}

inline void TFormOfTexture::GetLightsTexel(int u, int v, std::uint8_t& R, std::uint8_t& G, std::uint8_t& B) const
{
    ReadTexel(lights_, "night-lights map", u, v, R, G, B);
}
