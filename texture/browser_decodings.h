#pragma once

#include <cstdint>
#include <span>
#include <string>

// In a web page the browser is the PNG library (png_library.h): the page
// fetches each picture file into the program folder and has the browser
// decode it, and keeps here what the browser made of exactly those bytes.
// A load then reads the file as always and takes the decoding kept for its
// bytes, which LoadPng checks and copies as it would any decoded picture;
// bytes the browser was never given do not decode.

// The browser decoded fileBytes into width x height pixels of 8-bit red,
// green, blue and alpha (alpha is dropped), rows from the top without
// padding: rgba holds width x height x 4 bytes (fewer, or a negative size,
// is kept as a failure). A decoding kept for the same bytes before is replaced.
void KeepBrowserDecoding(std::span<const std::uint8_t> fileBytes, int width, int height,
                         std::span<const std::uint8_t> rgba);

// The browser could not decode fileBytes, for this reason in its words.
void KeepBrowserFailure(std::span<const std::uint8_t> fileBytes, const std::string& reason);
