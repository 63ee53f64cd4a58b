/*
 * Stands in for another drawing backend and forwards each call to it unchanged. Only Submit does
 * more: it reads SDL's performance counter around the inner call and adds the elapsed milliseconds
 * to a running total. TakeDrawMs hands that total out and zeroes it, so a reading covers the
 * frames submitted since the previous one.
 */
#pragma once
// A drawing backend that passes everything on to another and measures how long drawing the
// frames takes, for the diagnostics overlay.
#include <SDL.h>

#include "engine/render/RenderBackend.h"

namespace app {

class TimedBackend final : public engine::RenderBackend {
public:
    explicit TimedBackend(engine::RenderBackend& inner) : inner_(inner) {}

    /// Milliseconds the last Submit took; taken once read.
    float TakeDrawMs() {
        const float ms = drawMs_;
        drawMs_ = 0;
        return ms;
    }

    bool Draws() const override { return inner_.Draws(); }
    engine::TextureId CreateSpriteTexture(const std::filesystem::path& svg, int width, int height,
                                          std::string& error) override {
        return inner_.CreateSpriteTexture(svg, width, height, error);
    }
    engine::TextureId DotTexture() override { return inner_.DotTexture(); }
    engine::TextureId TextTexture(const engine::TextBlock& block, int& width, int& height) override {
        return inner_.TextTexture(block, width, height);
    }
    engine::TextureId KeyedTextTexture(const engine::TextBlock& block, const std::string& key, int& width,
                                       int& height) override {
        return inner_.KeyedTextTexture(block, key, width, height);
    }
    void ReleaseTexture(engine::TextureId texture) override { inner_.ReleaseTexture(texture); }
    void Submit(const engine::RenderFrame& frame) override {
        const Uint64 start = SDL_GetPerformanceCounter();
        inner_.Submit(frame);
        // The ticks are subtracted as integers before the conversion to float, so a large counter
        // value costs the short span no precision; 5,000,000 ticks at 1,000,000,000 a second add 5
        // ms.
        drawMs_ += static_cast<float>(SDL_GetPerformanceCounter() - start) * 1000.0f /
                   static_cast<float>(SDL_GetPerformanceFrequency());
    }
    bool Screenshot(const std::filesystem::path& file, std::string& error) override {
        return inner_.Screenshot(file, error);
    }

private:
    // Not owned: the wrapped backend must outlive this object.
    engine::RenderBackend& inner_;
    float drawMs_ = 0;
};

}  // namespace app
