/*
 * Builds the image a view starts from, either a loaded picture or a drawn starry sky, each
 * converted to 32-bit pixels. The name-taking function resolves the path, loads the picture and
 * hands over to the other, which makes the choice. Both sources pass the same size check before
 * conversion, and a refused size ends in a GlobeError.
 */
#include "view_background.h"

#include "picture_path.h"
#include "starry_sky.h"

#include "globe_error.h"
#include "size_text.h"
#include "view_limits.h"

#include <string>

namespace {

bool Fits(int width, int height) { return ViewSizeTaken(width, height); }

std::string AllowedSizes()
{
    return "between " + SizeText(kMinViewWidth, kMinViewHeight) + " and " + SizeText(kMaxViewWidth, kMaxViewHeight);
}

// The background picture as the view image takes it. A picture of a size the
// buffers do not take is refused.
Image32 PictureView(const std::string& path, const Image24& picture)
{
    if (!Fits(picture.width(), picture.height()))
        throw GlobeError("The background picture \"" + path + "\" is " + SizeText(picture.width(), picture.height()) +
                         " pixels; it must be " + AllowedSizes());
    return WithPaddingByte(picture);
}

Image32 SkyView(ViewSize size)
{
    if (!Fits(size.width, size.height))
        throw GlobeError("The view is " + SizeText(size.width, size.height) + " pixels; it must be " +
                         AllowedSizes());
    return WithPaddingByte(DrawStarrySky(size.width, size.height));
}

} // namespace

Image32 ViewBackground(Globe& globe, const char* bareName, std::optional<ViewSize> wanted)
{
    const std::string path = PicturePath(globe.ProgramDir, bareName);
    Image24 picture;
    globe.pictures.load(path, picture);
    return ViewBackgroundOf(path, picture, wanted);
}

Image32 ViewBackgroundOf(const std::string& path, const Image24& picture, std::optional<ViewSize> wanted)
{
    // Converted before the sizes are compared, so a picture of a refused size throws even when the
    // sky would replace it.
    Image32 view = PictureView(path, picture);
    // With an 800 x 600 picture, a wanted 1024 x 768 gives the sky; 800 x 600 or no wanted size
    // gives the picture.
    if (wanted && *wanted != ViewSize{picture.width(), picture.height()})
        return SkyView(*wanted);
    return view;
}
