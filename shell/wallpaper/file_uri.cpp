/*
 * Escapes a path byte by byte, the high four bits giving the first hex digit: '%' itself is 0x25
 * and becomes "%25", so it cannot be read as an escape.
 */
#include "file_uri.h"

#include <cctype>

std::string FileUri(const std::string& absolutePath)
{
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string uri = "file://";
    for (const char c : absolutePath) {
        const auto byte = static_cast<unsigned char>(c);
        if (std::isalnum(byte) != 0 || c == '/' || c == '-' || c == '.' || c == '_' || c == '~') {
            uri += c;
        } else {
            uri += '%';
            uri += kHex[byte >> 4];
            uri += kHex[byte & 15];
        }
    }
    return uri;
}
