#pragma once

#include "error_texts.h"
#include "globe_error.h"
#include "pixel_image.h"
#include "load_png.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

// Loads a file that may be damaged into a small picture. A refusal must be the
// error that names the file, and must leave the picture as it was; a picture
// that decodes is handed back for the caller's own checks.
inline std::optional<Image24> LoadOrExpectCleanRefusal(const std::filesystem::path& file)
{
    Image24 image(2, 2);
    image.fill(1, 2, 3);
    const Image24 before = image;
    try {
        LoadPng(file.string(), image);
        return image;
    } catch (const GlobeError& error) {
        EXPECT_TRUE(std::string(error.what()).starts_with(LoadErrorPrefix(file.string())))
            << error.what();
        EXPECT_EQ(image, before);
        return std::nullopt;
    }
}
