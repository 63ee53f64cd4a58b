#include "engine/render/sdl/SdlBackend.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <vector>

#include "engine/log/Log.h"

namespace engine {

// Frames are handed to SDL_RenderGeometry as they are.
static_assert(sizeof(DrawVertex) == sizeof(SDL_Vertex));
static_assert(offsetof(DrawVertex, color) == offsetof(SDL_Vertex, color));
static_assert(offsetof(DrawVertex, u) == offsetof(SDL_Vertex, tex_coord));

namespace {
SDL_BlendMode ToSdl(BlendMode b) { return b == BlendMode::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND; }

SDL_Rect ToPixels(const Rect& r) {
    const int x0 = static_cast<int>(std::floor(r.x + 0.5f)), y0 = static_cast<int>(std::floor(r.y + 0.5f));
    const int x1 = static_cast<int>(std::floor(r.XMax() + 0.5f)), y1 = static_cast<int>(std::floor(r.YMax() + 0.5f));
    return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}
}  // namespace

SdlBackend::SdlBackend(SDL_Renderer* renderer) : renderer_(renderer) {
    SDL_RendererInfo info{};
    software_ = SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

void SdlBackend::DrawBlits(SDL_Texture* texture, const SDL_Vertex* v, int vertexCount, const int* idx, int indexCount,
                           SDL_BlendMode blend) {
    // SDL's software triangles go through a temporary surface each; a sprite that is an upright
    // rectangle is a scaled blit instead, many times faster. Everything else stays triangles,
    // drawn in order.
    int w = 0, h = 0;
    if (texture) SDL_QueryTexture(texture, nullptr, nullptr, &w, &h);
    int runStart = 0;
    auto flush = [&](int end) {
        if (end > runStart) SDL_RenderGeometry(renderer_, texture, v, vertexCount, idx + runStart, end - runStart);
    };
    for (int i = 0; i + 6 <= indexCount; i += 6) {
        const int b = idx[i];
        const bool quad = idx[i + 1] == b + 1 && idx[i + 2] == b + 2 && idx[i + 3] == b && idx[i + 4] == b + 2 &&
                          idx[i + 5] == b + 3 && b + 3 < vertexCount;
        if (!quad) continue;
        const SDL_Vertex* q = v + b;
        const bool upright = q[0].position.y == q[1].position.y && q[1].position.x == q[2].position.x &&
                             q[2].position.y == q[3].position.y && q[3].position.x == q[0].position.x;
        const bool flat = std::memcmp(&q[0].color, &q[1].color, 4) == 0 && std::memcmp(&q[0].color, &q[2].color, 4) == 0 &&
                          std::memcmp(&q[0].color, &q[3].color, 4) == 0;
        const bool wholeTexels = q[0].tex_coord.y == q[1].tex_coord.y && q[1].tex_coord.x == q[2].tex_coord.x &&
                                 q[2].tex_coord.y == q[3].tex_coord.y && q[3].tex_coord.x == q[0].tex_coord.x;
        if (!upright || !flat || !wholeTexels) continue;
        flush(i);
        runStart = i + 6;
        const float x0 = std::min(q[0].position.x, q[2].position.x), x1 = std::max(q[0].position.x, q[2].position.x);
        const float y0 = std::min(q[0].position.y, q[2].position.y), y1 = std::max(q[0].position.y, q[2].position.y);
        const SDL_FRect dst{x0, y0, x1 - x0, y1 - y0};
        const SDL_Color c = q[0].color;
        if (!texture) {
            SDL_SetRenderDrawBlendMode(renderer_, blend);
            SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
            SDL_RenderFillRectF(renderer_, &dst);
            continue;
        }
        // Which texture corner lands on the rectangle's top left decides the flips.
        const SDL_FPoint* topLeft = nullptr;
        for (int k = 0; k < 4; ++k)
            if (q[k].position.x == x0 && q[k].position.y == y0) topLeft = &q[k].tex_coord;
        const SDL_FPoint* bottomRight = nullptr;
        for (int k = 0; k < 4; ++k)
            if (q[k].position.x == x1 && q[k].position.y == y1) bottomRight = &q[k].tex_coord;
        if (!topLeft || !bottomRight) continue;
        int flip = SDL_FLIP_NONE;
        if (topLeft->x > bottomRight->x) flip |= SDL_FLIP_HORIZONTAL;
        if (topLeft->y > bottomRight->y) flip |= SDL_FLIP_VERTICAL;
        const float u0 = std::min(topLeft->x, bottomRight->x), u1 = std::max(topLeft->x, bottomRight->x);
        const float t0 = std::min(topLeft->y, bottomRight->y), t1 = std::max(topLeft->y, bottomRight->y);
        const SDL_Rect src{static_cast<int>(std::lround(u0 * w)), static_cast<int>(std::lround(t0 * h)),
                           std::max(1, static_cast<int>(std::lround((u1 - u0) * w))),
                           std::max(1, static_cast<int>(std::lround((t1 - t0) * h)))};
        SDL_SetTextureColorMod(texture, c.r, c.g, c.b);
        SDL_SetTextureAlphaMod(texture, c.a);
        // The plain copy is a direct blit; the flipping one goes through a temporary surface.
        if (flip == SDL_FLIP_NONE)
            SDL_RenderCopyF(renderer_, texture, &src, &dst);
        else
            SDL_RenderCopyExF(renderer_, texture, &src, &dst, 0, nullptr, static_cast<SDL_RendererFlip>(flip));
    }
    flush(indexCount);
    if (texture) {
        SDL_SetTextureColorMod(texture, 255, 255, 255);
        SDL_SetTextureAlphaMod(texture, 255);
    }
}

std::unique_ptr<SdlBackend> SdlBackend::CreateOffscreen(int width, int height, std::string& error) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!surface) {
        error = std::string("cannot make an offscreen surface: ") + SDL_GetError();
        return nullptr;
    }
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    if (!renderer) {
        error = std::string("cannot make a software renderer: ") + SDL_GetError();
        SDL_FreeSurface(surface);
        return nullptr;
    }
    auto backend = std::make_unique<SdlBackend>(renderer);
    backend->ownSurface_ = surface;
    backend->ownsRenderer_ = true;
    return backend;
}

SdlBackend::~SdlBackend() {
    for (auto& [id, texture] : textures_) SDL_DestroyTexture(texture);
    textures_.clear();
    if (ownsRenderer_) SDL_DestroyRenderer(renderer_);
    if (ownSurface_) SDL_FreeSurface(ownSurface_);
}

SDL_Rect SdlBackend::Playfield() const {
    if (playfield_.w > 0 && playfield_.h > 0) return playfield_;
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    return {0, 0, w, h};
}

TextureId SdlBackend::Adopt(SDL_Texture* texture) {
    const TextureId id = nextId_++;
    textures_.emplace(id, texture);
    return id;
}

void SdlBackend::ReleaseTexture(TextureId texture) {
    if (auto it = textures_.find(texture); it != textures_.end()) {
        SDL_DestroyTexture(it->second);
        textures_.erase(it);
    }
}

TextureId SdlBackend::CreateSpriteTexture(const std::filesystem::path& svg, int width, int height, std::string& error) {
    SDL_RWops* rw = SDL_RWFromFile(svg.string().c_str(), "rb");
    if (!rw) {
        error = std::string("cannot open ") + svg.string() + ": " + SDL_GetError();
        return 0;
    }
    SDL_Surface* surface = IMG_LoadSizedSVG_RW(rw, width, height);
    SDL_RWclose(rw);
    if (!surface) {
        error = std::string("not a readable SVG: ") + IMG_GetError();
        return 0;
    }
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, surface);
    SDL_FreeSurface(surface);
    if (!texture) {
        error = std::string("cannot make a texture: ") + SDL_GetError();
        return 0;
    }
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    return Adopt(texture);
}

TextureId SdlBackend::DotTexture() {
    constexpr int kSize = 32;
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, kSize, kSize, 32, SDL_PIXELFORMAT_RGBA32);
    if (!s) return 0;
    SDL_LockSurface(s);
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            const float dx = (x + 0.5f) / kSize * 2 - 1, dy = (y + 0.5f) / kSize * 2 - 1;
            const float d = std::sqrt(dx * dx + dy * dy);
            const float a = std::clamp(1.0f - d, 0.0f, 1.0f);
            auto* p = static_cast<uint8_t*>(s->pixels) + y * s->pitch + x * 4;
            p[0] = p[1] = p[2] = 255;
            p[3] = static_cast<uint8_t>(std::sqrt(a) * 255.0f);
        }
    SDL_UnlockSurface(s);
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, s);
    SDL_FreeSurface(s);
    if (!texture) return 0;
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    return Adopt(texture);
}

TextureId SdlBackend::TextTexture(const TextBlock& block, int& width, int& height) {
    std::string key = block.Key();
    if (auto it = texts_.find(key); it != texts_.end()) {
        it->second.lastUsed = frameCount_;
        width = it->second.width;
        height = it->second.height;
        return it->second.texture;
    }
    std::string error;
    SDL_Surface* surface = text_.Render(block, error);
    ++textRenders_;
    CachedText entry{0, 0, 0, frameCount_};
    if (surface) {
        if (SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, surface)) {
            SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
            SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
            entry = {Adopt(texture), surface->w, surface->h, frameCount_};
        }
        SDL_FreeSurface(surface);
    } else if (!error.empty() && reported_.insert(error).second) {
        Log("Text: ", error);
    }
    texts_.emplace(std::move(key), entry);
    width = entry.width;
    height = entry.height;
    return entry.texture;
}

void SdlBackend::Draw(const RenderFrame& frame) {
    const SDL_Rect field = Playfield();
    SDL_RenderSetViewport(renderer_, nullptr);
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    // Black bars and undrawn parts; skipped when the first pass clears the whole output anyway.
    int outW = 0, outH = 0;
    SDL_GetRendererOutputSize(renderer_, &outW, &outH);
    const bool covered = !frame.passes.empty() && frame.passes.front().clear && field.x == 0 && field.y == 0 &&
                         field.w == outW && field.h == outH && frame.passes.front().viewport.x <= 0 &&
                         frame.passes.front().viewport.y <= 0 && frame.passes.front().viewport.w >= frame.size.x &&
                         frame.passes.front().viewport.h >= frame.size.y;
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    if (!covered) SDL_RenderClear(renderer_);
    SDL_RenderSetViewport(renderer_, &field);

    // A frame built for another size than the playfield is stretched to it.
    const bool same = frame.size.x == static_cast<float>(field.w) && frame.size.y == static_cast<float>(field.h);
    const float kx = frame.size.x > 0 ? field.w / frame.size.x : 1, ky = frame.size.y > 0 ? field.h / frame.size.y : 1;
    std::vector<DrawVertex> scaled;
    if (!same) {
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
            SDL_RenderFillRect(renderer_, &viewport);
        }
        for (uint32_t i = 0; i < pass.commandCount; ++i) {
            const DrawCommand& cmd = frame.commands[pass.firstCommand + i];
            SDL_Rect clip = viewport;
            if (cmd.clip >= 0) {
                const SDL_Rect own = ToPixels(scale(frame.clips[static_cast<std::size_t>(cmd.clip)]));
                if (!SDL_IntersectRect(&viewport, &own, &clip)) continue;
            }
            SDL_RenderSetClipRect(renderer_, &clip);
            SDL_Texture* texture = nullptr;
            if (cmd.texture) {
                auto it = textures_.find(cmd.texture);
                if (it == textures_.end()) continue;
                texture = it->second;
                SDL_SetTextureBlendMode(texture, ToSdl(cmd.blend));
            } else {
                SDL_SetRenderDrawBlendMode(renderer_, ToSdl(cmd.blend));
            }
            if (software_)
                DrawBlits(texture, vertices + cmd.firstVertex, static_cast<int>(cmd.vertexCount),
                          frame.indices.data() + cmd.firstIndex, static_cast<int>(cmd.indexCount), ToSdl(cmd.blend));
            else
                SDL_RenderGeometry(renderer_, texture, vertices + cmd.firstVertex, static_cast<int>(cmd.vertexCount),
                                   frame.indices.data() + cmd.firstIndex, static_cast<int>(cmd.indexCount));
        }
    }
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_RenderSetViewport(renderer_, nullptr);
    SDL_RenderFlush(renderer_);
}

void SdlBackend::Submit(const RenderFrame& frame) {
    ++frameCount_;
    last_ = &frame;
    if (suspended_) return;
    Draw(frame);
    // Texts nobody asked for in a while go (a score that counted up leaves many behind).
    if (frameCount_ % 60 == 0)
        for (auto it = texts_.begin(); it != texts_.end();) {
            if (frameCount_ - it->second.lastUsed > kTextKeepFrames) {
                if (it->second.texture) ReleaseTexture(it->second.texture);
                it = texts_.erase(it);
            } else {
                ++it;
            }
        }
}

SDL_Surface* SdlBackend::ReadPlayfield(std::string& error) {
    const SDL_Rect field = Playfield();
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, field.w, field.h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!s) {
        error = std::string("cannot make a surface: ") + SDL_GetError();
        return nullptr;
    }
    if (SDL_RenderReadPixels(renderer_, &field, SDL_PIXELFORMAT_ARGB8888, s->pixels, s->pitch) != 0) {
        error = std::string("cannot read the frame back: ") + SDL_GetError();
        SDL_FreeSurface(s);
        return nullptr;
    }
    return s;
}

bool SdlBackend::Screenshot(const std::filesystem::path& file, std::string& error) {
    if (!last_) {
        error = "no frame has been drawn yet";
        return false;
    }
    // A window's back buffer is undefined after presenting: draw the last frame again first.
    if (!ownSurface_) Draw(*last_);
    SDL_Surface* s = ReadPlayfield(error);
    if (!s) return false;
    const int rc = IMG_SavePNG(s, file.string().c_str());
    SDL_FreeSurface(s);
    if (rc != 0) {
        error = "cannot write " + file.string() + ": " + IMG_GetError();
        return false;
    }
    return true;
}

bool SdlBackend::ReadPixel(int x, int y, SDL_Color& out) {
    const SDL_Rect field = Playfield();
    if (x < 0 || y < 0 || x >= field.w || y >= field.h) return false;
    SDL_Rect one{field.x + x, field.y + y, 1, 1};
    uint32_t pixel = 0;
    if (SDL_RenderReadPixels(renderer_, &one, SDL_PIXELFORMAT_ARGB8888, &pixel, 4) != 0) return false;
    out = {static_cast<uint8_t>(pixel >> 16), static_cast<uint8_t>(pixel >> 8), static_cast<uint8_t>(pixel), static_cast<uint8_t>(pixel >> 24)};
    return true;
}

}  // namespace engine
