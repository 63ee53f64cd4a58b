#pragma once
// Rasterising an SVG sprite with SDL2_image, behind a check of our own.
#include <SDL.h>

#include <filesystem>
#include <string>

namespace engine {

/// The SVG file rasterised at width x height (an RGBA surface the caller frees), or null with
/// `error` set. The file is checked to be well-formed XML with an <svg> root before SDL2_image
/// sees it: its parser reads past the end of malformed attribute values (a broken colour in a
/// gradient stop was enough) and inverts transforms that have no inverse (a zero scale), so a
/// damaged sprite file, or one with such a transform, is refused here with a message instead.
SDL_Surface* RasteriseSvg(const std::filesystem::path& svg, int width, int height, std::string& error);

}  // namespace engine
