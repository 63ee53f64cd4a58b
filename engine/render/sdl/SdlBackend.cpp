/*
 * Turns a finished RenderFrame into pixels and keeps the textures its commands refer to. Sprites,
 * the dot and texts all pass through Adopt, which stores them under a new id in the form the
 * chosen way of drawing needs, and both ways look the ids up in textures_. Submit counts the
 * frame, draws it and from time to time clears old entries out of texts_, which are stamped with
 * that same count. Screenshot and ReadPixel work on the result, so they need a frame submitted
 * first.
 */
#include "engine/render/sdl/SdlBackend.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <vector>

#include "engine/log/Log.h"
#include "engine/render/sdl/PngWriter.h"
#include "engine/render/sdl/SvgRaster.h"

namespace engine {

// Frames are handed to SDL_RenderGeometry as they are.
static_assert(sizeof(DrawVertex) == sizeof(SDL_Vertex));
static_assert(offsetof(DrawVertex, color) == offsetof(SDL_Vertex, color));
static_assert(offsetof(DrawVertex, u) == offsetof(SDL_Vertex, tex_coord));

namespace {
SDL_BlendMode ToSdl(BlendMode b) { return b == BlendMode::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND; }

// Rounds the two edges, not the position and the size, so rectangles that touch still touch in
// pixels. From x = 0.4 to 10.6 becomes 0 to 11, and a neighbour starting at 10.6 starts at 11 too.
// A negative size becomes an empty rectangle.
SDL_Rect ToPixels(const Rect& r) {
    const int x0 = static_cast<int>(std::floor(r.x + 0.5f)), y0 = static_cast<int>(std::floor(r.y + 0.5f));
    const int x1 = static_cast<int>(std::floor(r.XMax() + 0.5f)), y1 = static_cast<int>(std::floor(r.YMax() + 0.5f));
    return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

// Straight alpha ARGB, the way the renderer and the PNG writer take pixels.
uint32_t Unpremultiply(uint32_t p) {
    const uint32_t a = p >> 24;
    // Opaque pixels need no work, and alpha 0 has to be caught before the division.
    if (a == 255 || a == 0) return a == 0 ? 0 : p;
    // Adding a / 2 rounds to the nearest value: alpha 128 with a stored 64 gives (16320 + 64) /
    // 128 = 128. The minimum catches a colour larger than its alpha, which would spill into the
    // next channel.
    auto un = [a](uint32_t c) { return std::min<uint32_t>(255, (c * 255 + a / 2) / a); };
    return (a << 24) | (un((p >> 16) & 255) << 16) | (un((p >> 8) & 255) << 8) | un(p & 255);
}
}  // namespace

SdlBackend::SdlBackend(SDL_Renderer* renderer, FrameDrawing drawing) : renderer_(renderer), drawing_(drawing) {}

// The order matters: textures belong to the renderer and go before it, and the renderer goes
// before the surface or window it draws on. A renderer passed to the constructor is left alone, as
// ownsRenderer_ stays false.
SdlBackend::~SdlBackend() {
    for (auto& [id, texture] : textures_)
        if (texture.sdl) SDL_DestroyTexture(texture.sdl);
    textures_.clear();
    if (shown_) SDL_DestroyTexture(shown_);
    if (canvas_) SDL_FreeSurface(canvas_);
    if (target_) SDL_DestroyTexture(target_);
    if (ownsRenderer_) SDL_DestroyRenderer(renderer_);
    if (ownSurface_) SDL_FreeSurface(ownSurface_);
    if (ownWindow_) SDL_DestroyWindow(ownWindow_);
    if (ownsVideo_) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        // SDL frees some of what video started only in SDL_Quit; safe once nothing else runs.
        if (SDL_WasInit(0) == 0) SDL_Quit();
    }
}

// An empty playfield_ stands for the whole output, whose size is asked for on each call, so the
// default follows a resized window.
SDL_Rect SdlBackend::Playfield() const {
    if (playfield_.w > 0 && playfield_.h > 0) return playfield_;
    int w = 0, h = 0;
    if (ownSurface_)
        w = ownSurface_->w, h = ownSurface_->h;
    else
        SDL_GetRendererOutputSize(renderer_, &w, &h);
    return {0, 0, w, h};
}

// The surface stays the caller's on success and on failure. In Geometry drawing it is converted
// first if it has another pixel order.
TextureId SdlBackend::Adopt(SDL_Surface* surface, std::string& error) {
    Texture texture;
    if (drawing_ == FrameDrawing::Software) {
        texture.soft = SoftImage::FromSurface(surface);
        if (texture.soft.Empty()) {
            error = std::string("cannot convert the pixels: ") + SDL_GetError();
            return 0;
        }
    } else {
        // In the renderer's own order, so it never converts while drawing.
        SDL_Surface* argb = surface->format->format == SDL_PIXELFORMAT_ARGB8888
                                ? surface
                                : SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
        texture.sdl = argb ? SDL_CreateTextureFromSurface(renderer_, argb) : nullptr;
        // `argb` may be the caller's own surface, which must not be freed here.
        if (argb && argb != surface) SDL_FreeSurface(argb);
        if (!texture.sdl) {
            error = std::string("cannot make a texture: ") + SDL_GetError();
            return 0;
        }
        SDL_SetTextureBlendMode(texture.sdl, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(texture.sdl, SDL_ScaleModeLinear);
    }
    // Ids start at 1 and are not handed out twice, so 0 can mean failure and a stale id finds
    // nothing instead of another picture.
    const TextureId id = nextId_++;
    textures_.emplace(id, std::move(texture));
    return id;
}

// An unknown id, 0 included, is ignored. texts_ is not touched: whoever releases a text's texture
// must drop its entry as well, as Submit does, or KeyedTextTexture would go on returning the dead
// id.
void SdlBackend::ReleaseTexture(TextureId texture) {
    if (auto it = textures_.find(texture); it != textures_.end()) {
        if (it->second.sdl) SDL_DestroyTexture(it->second.sdl);
        textures_.erase(it);
        raster_.Forget(texture);
    }
}

TextureId SdlBackend::CreateSpriteTexture(const std::filesystem::path& svg, int width, int height, std::string& error) {
    SDL_Surface* surface = RasteriseSvg(svg, width, height, error);
    if (!surface) return 0;
    const TextureId id = Adopt(surface, error);
    SDL_FreeSurface(surface);
    return id;
}

// Makes a new texture on every call, so the caller should keep the id. The dot is white, which
// lets the vertex colours tint it freely.
TextureId SdlBackend::DotTexture() {
    constexpr int kSize = 32;
    // RGBA32 means the bytes lie in the order R, G, B, A on any machine, which the byte writes
    // below rely on.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, kSize, kSize, 32, SDL_PIXELFORMAT_RGBA32);
    if (!s) return 0;
    SDL_LockSurface(s);
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            // Pixel centres mapped to -1 ... 1: x = 0 gives -0.96875 and x = 31 gives 0.96875.
            // Distances of 1 and more, as in the corners, end up with alpha 0.
            const float dx = (x + 0.5f) / kSize * 2 - 1, dy = (y + 0.5f) / kSize * 2 - 1;
            const float d = std::sqrt(dx * dx + dy * dy);
            const float a = std::clamp(1.0f - d, 0.0f, 1.0f);
            auto* p = static_cast<uint8_t*>(s->pixels) + y * s->pitch + x * 4;
            p[0] = p[1] = p[2] = 255;
            // The square root keeps the dot fuller towards its rim: halfway out the alpha is 180,
            // where a straight slope would give 127.
            p[3] = static_cast<uint8_t>(std::sqrt(a) * 255.0f);
        }
    SDL_UnlockSurface(s);
    std::string error;
    const TextureId id = Adopt(s, error);
    SDL_FreeSurface(s);
    // reported_ remembers each message, so a failure that repeats is logged once.
    if (!id && reported_.insert(error).second) Log("Render: no particle dot: ", error);
    return id;
}

TextureId SdlBackend::TextTexture(const TextBlock& block, int& width, int& height) {
    return KeyedTextTexture(block, block.Key(), width, height);
}

// The key alone decides what is found, so it must differ whenever the block does. Asking also
// renews the entry: callers should ask again for each frame they build instead of keeping the id,
// as an unused text is freed.
TextureId SdlBackend::KeyedTextTexture(const TextBlock& block, const std::string& key, int& width, int& height) {
    if (auto it = texts_.find(key); it != texts_.end()) {
        it->second.lastUsed = frameCount_;
        width = it->second.width;
        height = it->second.height;
        return it->second.texture;
    }
    std::string error;
    SDL_Surface* surface = text_.Render(block, error);
    ++textRenders_;
    // A text that fails is stored as well, with texture 0 and no size, so it is not rendered again
    // on every frame.
    CachedText entry{0, 0, 0, frameCount_};
    if (surface) {
        if (const TextureId id = Adopt(surface, error)) entry = {id, surface->w, surface->h, frameCount_};
        SDL_FreeSurface(surface);
    }
    if (!entry.texture && !error.empty() && reported_.insert(error).second) Log("Text: ", error);
    texts_.emplace(key, entry);
    width = entry.width;
    height = entry.height;
    return entry.texture;
}

void SdlBackend::Draw(const RenderFrame& frame) {
    if (drawing_ == FrameDrawing::Software)
        DrawSoftware(frame);
    else
        DrawGeometry(frame);
}

// Offscreen, the compositor draws straight into ownSurface_ at the playfield's place. For a window
// it draws into canvas_, which is exactly as large as the playfield, and the renderer then copies
// that to the output.
void SdlBackend::DrawSoftware(const RenderFrame& frame) {
    const SDL_Rect field = Playfield();
    if (field.w <= 0 || field.h <= 0) return;
    SDL_Surface* into = ownSurface_;
    SDL_Rect at = field;
    if (!into) {
        // A window: the playfield is drawn on its own, then shown in the middle of the bars.
        if (!canvas_ || canvas_->w != field.w || canvas_->h != field.h) {
            // Canvas and texture are replaced together, so their sizes always match. If either
            // cannot be made, both end up null and the next frame tries again.
            if (shown_) SDL_DestroyTexture(shown_);
            if (canvas_) SDL_FreeSurface(canvas_);
            canvas_ = SDL_CreateRGBSurfaceWithFormat(0, field.w, field.h, 32, SDL_PIXELFORMAT_ARGB8888);
            shown_ = canvas_ ? SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING,
                                                 field.w, field.h)
                             : nullptr;
            if (!shown_) {
                if (reported_.insert("no canvas").second)
                    Log("Render: cannot make the window's canvas: ", SDL_GetError());
                if (canvas_) SDL_FreeSurface(canvas_);
                canvas_ = nullptr;
                return;
            }
            // The finished picture replaces what is below it, whatever alpha the canvas holds.
            SDL_SetTextureBlendMode(shown_, SDL_BLENDMODE_NONE);
        }
        into = canvas_;
        at = {0, 0, field.w, field.h};
    }
    auto* base = static_cast<uint32_t*>(into->pixels);
    // In pixels from here on, while SDL counts a pitch in bytes.
    const int pitch = into->pitch / 4;
    // Bars and what no pass clears are black, unless the first pass clears all of it anyway.
    const bool covered = !frame.passes.empty() && frame.passes.front().clear && frame.passes.front().viewport.x <= 0 &&
                         frame.passes.front().viewport.y <= 0 && frame.passes.front().viewport.w >= frame.size.x &&
                         frame.passes.front().viewport.h >= frame.size.y && at.x == 0 && at.y == 0 && at.w == into->w &&
                         at.h == into->h;
    if (!covered)
        for (int y = 0; y < into->h; ++y) std::fill(base + y * pitch, base + y * pitch + into->w, 0xff000000u);
    // Starts at the playfield's top left pixel but keeps the pitch of the whole surface, so the
    // rows still line up when there are bars at the sides.
    const RasterTarget canvas{base + at.y * pitch + at.x, pitch, at.w, at.h};
    raster_.Draw(frame, canvas, [this](TextureId id) -> const SoftImage* {
        auto it = textures_.find(id);
        return it == textures_.end() ? nullptr : &it->second.soft;
    });
    // Offscreen the surface is the output, so nothing is left to show.
    if (into != canvas_) return;
    SDL_UpdateTexture(shown_, nullptr, canvas_->pixels, canvas_->pitch);
    SDL_RenderSetViewport(renderer_, nullptr);
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    // Clears the whole output, which blackens the bars around the playfield.
    SDL_RenderClear(renderer_);
    SDL_RenderCopy(renderer_, shown_, nullptr, &field);
}

// Once the viewport is set to the playfield, every coordinate and clip rectangle below counts from
// the playfield's corner, not the window's.
void SdlBackend::DrawGeometry(const RenderFrame& frame) {
    const SDL_Rect field = Playfield();
    SDL_RenderSetViewport(renderer_, nullptr);
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    SDL_RenderSetViewport(renderer_, &field);

    // A frame built for another size than the playfield is stretched to it.
    const bool same = frame.size.x == static_cast<float>(field.w) && frame.size.y == static_cast<float>(field.h);
    // A frame 800 wide on a playfield 1200 wide gives kx = 1.5, so x = 100 lands on 150. An empty
    // frame size falls back to 1 to avoid dividing by zero.
    const float kx = frame.size.x > 0 ? field.w / frame.size.x : 1, ky = frame.size.y > 0 ? field.h / frame.size.y : 1;
    std::vector<DrawVertex> scaled;
    if (!same) {
        // The frame is const and may be drawn again for a screenshot, so a copy is stretched. When
        // the sizes match, the frame's own vertices are used without copying.
        scaled = frame.vertices;
        for (DrawVertex& v : scaled) v.x *= kx, v.y *= ky;
    }
    const auto* vertices = reinterpret_cast<const SDL_Vertex*>(same ? frame.vertices.data() : scaled.data());
    auto scale = [&](const Rect& r) { return same ? r : Rect{r.x * kx, r.y * ky, r.w * kx, r.h * ky}; };

    for (const RenderPass& pass : frame.passes) {
        const SDL_Rect viewport = ToPixels(scale(pass.viewport));
        SDL_RenderSetClipRect(renderer_, &viewport);
        if (pass.clear) {
            const Rgba8 c = ToRgba8(pass.clearColor);
            SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
            SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, 255);
            // A filled rectangle, because SDL_RenderClear would wipe the whole output, including
            // what earlier passes drew.
            SDL_RenderFillRect(renderer_, &viewport);
        }
        for (uint32_t i = 0; i < pass.commandCount; ++i) {
            const DrawCommand& cmd = frame.commands[pass.firstCommand + i];
            SDL_Rect clip = viewport;
            // A negative index means no clip of its own. Otherwise the clip is cut to the pass's
            // viewport, and a command with nothing left is skipped.
            if (cmd.clip >= 0) {
                const SDL_Rect own = ToPixels(scale(frame.clips[static_cast<std::size_t>(cmd.clip)]));
                if (!SDL_IntersectRect(&viewport, &own, &clip)) continue;
            }
            SDL_RenderSetClipRect(renderer_, &clip);
            SDL_Texture* texture = nullptr;
            if (cmd.texture) {
                auto it = textures_.find(cmd.texture);
                if (it == textures_.end() || !it->second.sdl) continue;
                texture = it->second.sdl;
                // SDL takes the blend mode from the texture when there is one and from the
                // renderer when there is none. Commands can share a texture and differ in
                // blending, so it is set for each of them.
                SDL_SetTextureBlendMode(texture, ToSdl(cmd.blend));
            } else {
                SDL_SetRenderDrawBlendMode(renderer_, ToSdl(cmd.blend));
            }
            // The vertex pointer is moved to the command's first vertex, so the command's indices
            // count from there and not from the start of the frame.
            SDL_RenderGeometry(renderer_, texture, vertices + cmd.firstVertex, static_cast<int>(cmd.vertexCount),
                               frame.indices.data() + cmd.firstIndex, static_cast<int>(cmd.indexCount));
        }
    }
    // Leaves the renderer without clip or viewport for whoever draws or reads next, and the flush
    // issues the batched commands now.
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_RenderSetViewport(renderer_, nullptr);
    SDL_RenderFlush(renderer_);
}

// Only the address of the frame is kept, so it must stay alive as long as Screenshot may be
// called. The count goes on while suspended, but nothing is drawn and no texts are cleared out
// then.
void SdlBackend::Submit(const RenderFrame& frame) {
    ++frameCount_;
    last_ = &frame;
    if (suspended_) return;
    Draw(frame);
    // Texts nobody asked for in a while go (a score that counted up leaves many behind).
    if (frameCount_ % 60 == 0)
        for (auto it = texts_.begin(); it != texts_.end();) {
            // Checked every 60 frames, so a text may outlive the limit a little: last used at
            // frame 100, it stays at 360 (260 frames) and goes at 420 (320 frames). Entries of
            // failed texts go the same way, which gives them another try.
            if (frameCount_ - it->second.lastUsed > kTextKeepFrames) {
                if (it->second.texture) ReleaseTexture(it->second.texture);
                it = texts_.erase(it);
            } else {
                ++it;
            }
        }
}

// Returns a new surface with straight alpha that the caller must free, or null with `error`.
SDL_Surface* SdlBackend::ReadPlayfield(std::string& error) {
    const SDL_Rect field = Playfield();
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, field.w, field.h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!s) {
        error = std::string("cannot make a surface: ") + SDL_GetError();
        return nullptr;
    }
    if (drawing_ == FrameDrawing::Software) {
        SDL_Surface* from = ownSurface_ ? ownSurface_ : canvas_;
        const SDL_Rect at = ownSurface_ ? field : SDL_Rect{0, 0, field.w, field.h};
        // The canvas is made while drawing, so it is null before the first frame and may be too
        // small when the playfield has grown since. The check keeps the copy below inside the
        // source.
        if (!from || at.x + at.w > from->w || at.y + at.h > from->h) {
            error = "no frame has been drawn at this size";
            SDL_FreeSurface(s);
            return nullptr;
        }
        for (int y = 0; y < at.h; ++y) {
            const auto* src = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(from->pixels) +
                                                                (at.y + y) * from->pitch) +
                              at.x;
            auto* dst = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(s->pixels) + y * s->pitch);
            for (int x = 0; x < at.w; ++x) dst[x] = Unpremultiply(src[x]);
        }
        return s;
    }
    if (SDL_RenderReadPixels(renderer_, &field, SDL_PIXELFORMAT_ARGB8888, s->pixels, s->pitch) != 0) {
        error = std::string("cannot read the frame back: ") + SDL_GetError();
        SDL_FreeSurface(s);
        return nullptr;
    }
    return s;
}

bool SdlBackend::Screenshot(const std::filesystem::path& file, std::string& error) {
    // A window drawn with Geometry draws *last_ once more below, while Software and an offscreen
    // target still hold their picture and are only read.
    if (!last_) {
        error = "no frame has been drawn yet";
        return false;
    }
    // A window's back buffer is undefined after presenting: draw the last frame again first.
    if (drawing_ == FrameDrawing::Geometry && !target_) Draw(*last_);
    SDL_Surface* s = ReadPlayfield(error);
    if (!s) return false;
    const bool written = WritePng(file, static_cast<const uint32_t*>(s->pixels), s->w, s->h, s->pitch, error);
    SDL_FreeSurface(s);
    return written;
}

// Coordinates count from the playfield's corner. Nothing is drawn again here, so with Geometry on
// a window this has to be called before the frame is presented.
bool SdlBackend::ReadPixel(int x, int y, SDL_Color& out) {
    const SDL_Rect field = Playfield();
    if (x < 0 || y < 0 || x >= field.w || y >= field.h) return false;
    uint32_t pixel = 0;
    if (drawing_ == FrameDrawing::Software) {
        SDL_Surface* from = ownSurface_ ? ownSurface_ : canvas_;
        // The canvas begins at the playfield's corner, while the offscreen surface includes the
        // bars and needs the offset.
        const int fx = ownSurface_ ? field.x + x : x, fy = ownSurface_ ? field.y + y : y;
        if (!from || fx >= from->w || fy >= from->h) return false;
        pixel = Unpremultiply(
            reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(from->pixels) + fy * from->pitch)[fx]);
    } else {
        SDL_Rect one{field.x + x, field.y + y, 1, 1};
        if (SDL_RenderReadPixels(renderer_, &one, SDL_PIXELFORMAT_ARGB8888, &pixel, 4) != 0) return false;
    }
    out = {static_cast<uint8_t>(pixel >> 16), static_cast<uint8_t>(pixel >> 8), static_cast<uint8_t>(pixel),
           static_cast<uint8_t>(pixel >> 24)};
    return true;
}

}  // namespace engine
