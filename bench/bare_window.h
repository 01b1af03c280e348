// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <SDL.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace quarrion::bench {

// The floor the game is measured against: what SDL alone needs to show a 640x480 picture. It
// starts SDL's video, audio and timers, opens a 640x480 window with a software renderer and a
// streaming texture, and uploads and presents one picture made in advance. Nothing of the game
// is used. Subsystems are started and ended by reference count, so the floor can run beside the
// game's own platform in one process.
class BareWindow {
 public:
  static std::unique_ptr<BareWindow> Open(std::string& error);
  ~BareWindow();
  BareWindow(const BareWindow&) = delete;
  BareWindow& operator=(const BareWindow&) = delete;

  // Uploads the picture and presents it.
  void Present();

 private:
  BareWindow() = default;

  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* texture_ = nullptr;
  bool started_ = false;
};

// The bare program from its start to its picture on the screen, in milliseconds; the window is
// closed and SDL ended afterwards, outside the time. Exits with a message when SDL cannot start.
double BareStartUpMs();

}  // namespace quarrion::bench
