/*
 * Finds texels for coordinates outside a picture and replaces the night lights along with their
 * bright texels.
 */
#include "texture_holder.h"

#include "globe_error.h"

#include <algorithm>
#include <string>

const std::uint8_t* TFormOfTexture::TexelOutside(const Image24& picture, const char* pictureName, int u, int v)
{
    const int width = picture.width();
    const int height = picture.height();
    if (width == 0 || height == 0)
        throw GlobeError("Cannot read texel (" + std::to_string(u) + ", " + std::to_string(v) + "): the "
                         + pictureName + " is empty");
    // The remainder keeps u's sign: for width 10, u = -13 gives -3, then column 7.
    int column = u % width;
    if (column < 0)
        column += width;
    const int row = std::clamp(v, 0, height - 1);
    return picture.row(row) + 3 * std::size_t(column);
}

void TFormOfTexture::setImageLights(Image24 lights)
{
    // Comes before the swap, which leaves the old picture in lights.
    brightLights_ = BrightTexels(lights);
    lights_.swap(lights);
}
