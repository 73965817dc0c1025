#include "view_background.h"

#include "frame_region.h"
#include "picture_path.h"
#include "starry_sky.h"

#include "globe_error.h"
#include "size_text.h"

#include <string>

namespace {

// The smallest background holds the frame region; the largest fills the buffers.
constexpr int kMinBackgroundWidth = kRegionRight + 1;
constexpr int kMinBackgroundHeight = kRegionBottom + 1;

bool Fits(int width, int height)
{
    return width >= kMinBackgroundWidth && width <= kMaxColumns && height >= kMinBackgroundHeight &&
           height <= kMaxRows;
}

std::string AllowedSizes()
{
    return "between " + SizeText(kMinBackgroundWidth, kMinBackgroundHeight) + " and " +
           SizeText(kMaxColumns, kMaxRows);
}

// The background picture as the view image takes it. A picture of a size the
// frame region and the buffers cannot take is refused.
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
    Image32 view = PictureView(path, picture);
    if (wanted && *wanted != ViewSize{picture.width(), picture.height()})
        return SkyView(*wanted);
    return view;
}
