#pragma once

#include "file_bytes.h"
#include "pixel_image.h"

#include <map>
#include <string>

// Pictures loaded again and again from the same files. Every load reads its
// file whole, so a file changed in between is never taken stale; a file that
// holds exactly the bytes its kept picture was decoded from is not decoded
// again: the kept picture is copied, which costs a fraction of decoding. The
// store holds, for every file it loaded, its bytes and its picture.
class PictureStore {
public:
    // LoadPng through the store: the picture in the file, decoded or copied
    // from the kept one. A changed file is decoded and its picture kept in
    // place of the old one. Errors as LoadPng; the store keeps what it held.
    void load(const std::string& fileName, Image24& picture);

private:
    struct DecodedFile {
        FileBytes bytes;
        Image24 picture;
    };
    std::map<std::string, DecodedFile> kept_;
};
