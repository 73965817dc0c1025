/*
 * Gates an already decoded picture by its size, then widens its pixels; the path serves only the
 * error text.
 */
#include "background_view.h"

#include "globe_error.h"
#include "size_text.h"
#include "view_limits.h"

Image32 BackgroundView(const std::string& path, const Image24& picture)
{
    // Tested before the conversion, so a refused picture never gets a 32-bit image.
    if (!ViewSizeTaken(picture.width(), picture.height()))
        throw GlobeError("The background picture \"" + path + "\" is " + SizeText(picture.width(), picture.height()) +
                         " pixels; it must be between " + SizeText(kMinViewWidth, kMinViewHeight) + " and " +
                         SizeText(kMaxViewWidth, kMaxViewHeight));
    return WithPaddingByte(picture);
}
