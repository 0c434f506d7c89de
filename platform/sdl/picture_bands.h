// Rasterising the game's SVG pictures for an SDL renderer, the largest of
// them a band of rows at a time.
#pragma once

#include <SDL.h>

#include <string_view>

namespace fr {

// A picture whose rasterised pixels would take more than this is made a band
// of rows at a time: the rows and the finished texture are then all that is
// held at once, not a whole-screen copy of it beside the texture.
constexpr int kPictureBandBytes = 256 * 1024;

// The picture rasterised whole at (about) w x h, keeping its proportions;
// null when it cannot be read.
SDL_Surface* RasteriseSvg(std::string_view svg, int w, int h);

// Whether every pixel of a rasterised picture is fully opaque.
bool SurfaceOpaque(SDL_Surface* s);

// The picture rasterised at w x h into a new texture of the renderer's, one
// band of rows at a time, each band the same picture looking through a view
// box that covers only those rows; `opaque` says whether every pixel is.
// Null when the picture's outer element is not the plain kind that can be
// narrowed (a width, a height and a view box), when it would not come out
// at exactly w x h, or when the renderer cannot take the pixels as they
// come: the caller then makes it whole.
SDL_Texture* RasteriseInBands(SDL_Renderer* renderer, std::string_view svg, int w, int h, bool& opaque);

}  // namespace fr
