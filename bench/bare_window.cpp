// SPDX-License-Identifier: GPL-3.0-or-later
#include "bench/bare_window.h"

#include <chrono>
#include <cstdlib>
#include <iostream>

namespace quarrion::bench {
namespace {

// Opens a plain SDL window, shows one fixed picture in it and times that from nothing. Open builds
// window, renderer and texture as a chain in which each link needs the one before; Present may be
// called only on what Open returned, and the destructor takes the chain down backwards.
constexpr Uint32 kSubsystems = SDL_INIT_VIDEO | SDL_INIT_AUDIO | SDL_INIT_TIMER;
constexpr int kWidth = 640;
constexpr int kHeight = 480;

// A picture with something in every pixel, so that no upload can be skipped.
const std::vector<std::uint32_t>& Picture() {
  static const std::vector<std::uint32_t> picture = [] {
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(kWidth * kHeight));
    // Red repeats every 256 columns: x = 300, y = 5 gives red 0x2c, green 0x05, blue 0x29, so
    // 0xff2c0529.
    for (int y = 0; y < kHeight; ++y)
      for (int x = 0; x < kWidth; ++x)
        pixels[static_cast<std::size_t>(y * kWidth + x)] =
            0xff000000u | static_cast<std::uint32_t>((x & 0xff) << 16 | (y & 0xff) << 8 | ((x ^ y) & 0xff));
    return pixels;
  }();
  return picture;
}

}  // namespace

std::unique_ptr<BareWindow> BareWindow::Open(std::string& error) {
  std::unique_ptr<BareWindow> bare(new BareWindow);
  bare->started_ = SDL_InitSubSystem(kSubsystems) == 0;
  if (bare->started_) {
    bare->window_ = SDL_CreateWindow("floor", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kWidth, kHeight, 0);
  }
  if (bare->window_ != nullptr) bare->renderer_ = SDL_CreateRenderer(bare->window_, -1, SDL_RENDERER_SOFTWARE);
  if (bare->renderer_ != nullptr) {
    bare->texture_ = SDL_CreateTexture(bare->renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING,
                                       kWidth, kHeight);
  }
  // A failure at any step leaves the texture null, so this one check covers them all. The message
  // is copied before the half-built object is destroyed.
  if (bare->texture_ == nullptr) {
    error = SDL_GetError();
    return nullptr;
  }
  return bare;
}

BareWindow::~BareWindow() {
  // A renderer frees its own textures, so the texture has to go first.
  if (texture_ != nullptr) SDL_DestroyTexture(texture_);
  if (renderer_ != nullptr) SDL_DestroyRenderer(renderer_);
  if (window_ != nullptr) SDL_DestroyWindow(window_);
  if (started_) SDL_QuitSubSystem(kSubsystems);
}

void BareWindow::Present() {
  SDL_UpdateTexture(texture_, nullptr, Picture().data(), kWidth * 4);
  SDL_RenderClear(renderer_);
  SDL_RenderCopy(renderer_, texture_, nullptr, nullptr);
  SDL_RenderPresent(renderer_);
}

double BareStartUpMs() {
  Picture();  // made in advance, as a program's picture would be
  const auto start = std::chrono::steady_clock::now();
  std::string error;
  std::unique_ptr<BareWindow> bare = BareWindow::Open(error);
  if (bare == nullptr) {
    std::cerr << "bare SDL window: " << error << '\n';
    std::exit(1);
  }
  bare->Present();
  const auto shown = std::chrono::steady_clock::now();
  // The window must close while SDL is still up. SDL_Quit ends every subsystem whatever its
  // reference count, so nothing else may be using SDL during this call.
  bare.reset();
  SDL_Quit();  // as the program would end; the next start begins from nothing again
  return std::chrono::duration<double, std::milli>(shown - start).count();
}

}  // namespace quarrion::bench
