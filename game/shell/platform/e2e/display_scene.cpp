// SPDX-License-Identifier: GPL-3.0-or-later
// A fixed scene drawn through the SDL platform, for the end-to-end check of the window, the
// presentation, the canvas and the scaling: pictures, a stretched picture, a filled ellipse,
// text in both faces and a line. Escape closes the window; Alt+Enter switches full screen.
//
//   platform_display_scene [--scale N]

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "game/shell/platform/sdl/sdl_platform.h"
#include "game/shell/platform/virtual_keys.h"

namespace {

using namespace quarrion::platform;

void DrawScene(Platform& p) {
  IndexedSurface& back = p.dxDraw.Surface();
  p.dxDraw.Fill(0);
  p.imageG.Draw(back, 0, 0, 0);     // sand, opaque
  p.imageG.Draw(back, 68, 40, 0);   // the hero, keyed
  p.imageG.StretchDraw(back, 172, {320, 40, 620, 200});
  Canvas& canvas = p.dxDraw.GetCanvas();
  canvas.SetPenColour({255, 0, 0});
  canvas.SetBrushColour({255, 0, 0});
  canvas.SetBrushClear(false);
  canvas.Ellipse(20, 200, 120, 300);
  canvas.SetBrushClear(true);
  canvas.SetFont(FontFace::kArial, 22, {255, 255, 255});
  canvas.TextOut(150, 300, "Quarrion scene");
  canvas.SetFont(FontFace::kCourier, 18, {255, 255, 0});
  canvas.TextOut(150, 350, "Courier 0123");
  canvas.SetPenColour({0, 255, 0});
  canvas.Line(0, 470, 640, 470);
  canvas.Release();
  p.dxDraw.Flip();
}

struct Scene : WindowHandler {
  explicit Scene(Platform& platform) : p(platform) {}
  void KeyDown(int key, bool) override {
    if (key == vk::kEscape) p.window.Close();
  }
  void KeyUp(int, bool) override {}
  bool Idle() override { return false; }
  void Closing() override { std::puts("closing"); }
  void ToggleFullScreenRequested() override { p.window.SetFullScreen(!p.window.FullScreen()); }
  Platform& p;
};

}  // namespace

int main(int argc, char** argv) {
  SdlOptions options;
  options.gameDir = GameDirectory();
  options.caption = "Platform scene";
  for (int i = 1; i + 1 < argc; ++i)
    if (std::strcmp(argv[i], "--scale") == 0) options.scale = std::atoi(argv[i + 1]);
  std::string error;
  auto sdl = SdlPlatform::Create(options, error);
  if (sdl == nullptr) {
    std::fprintf(stderr, "platform_display_scene: %s\n", error.c_str());
    return 1;
  }
  Platform p = sdl->platform();
  const Palette palette = p.imageG.BuildPalette();
  p.dxDraw.SetPalette(palette);
  Scene scene(p);
  Timer redraw(50);  // keeps presenting, as the game's screens do
  redraw.SetOnTimer([&] {
    if (p.dxDraw.CanDraw()) DrawScene(p);
  });
  p.window.AddTimer(redraw);
  redraw.SetEnabled(true);
  return p.window.Run(scene);
}
