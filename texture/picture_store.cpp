#include "picture_store.h"

#include "load_png.h"

#include <new>
#include <utility>

void PictureStore::load(const std::string& fileName, Image24& picture)
{
    FileBytes bytes = ReadPictureFile(fileName);
    // A copy, or the one kept beside a fresh picture, is memory the decoding
    // would have needed as well: running short of it is the same failure.
    try {
        if (const auto kept = kept_.find(fileName); kept != kept_.end() && bytes == kept->second.bytes) {
            Image24 copy = kept->second.picture;
            picture.swap(copy);
            return;
        }
        Image24 decoded;
        LoadPngFromMemory(bytes.bytes(), fileName, decoded);
        DecodedFile file{std::move(bytes), decoded};
        kept_.insert_or_assign(fileName, std::move(file));
        picture.swap(decoded);
    } catch (const std::bad_alloc&) {
        throw PictureLoadError(fileName, "not enough memory to decode it");
    }
}
