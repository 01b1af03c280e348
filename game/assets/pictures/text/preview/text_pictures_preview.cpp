// SPDX-License-Identifier: GPL-3.0-or-later
// Writes PNG previews of the text pictures into the folder given as the first argument (default:
// the working folder): magnified sheets, and the title, setup, start-level, intro, GAME OVER,
// credits and play screens composed at the positions the game uses.

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "game/assets/pictures/cave_art.h"
#include "game/assets/pictures/text/preview/preview_canvas.h"
#include "game/assets/pictures/text/sprite_font.h"
#include "game/assets/pictures/text/text_pictures.h"

using namespace quarrion::assets;
using namespace quarrion::assets::preview;

namespace {

// Composes sample screens and contact sheets from one shared PictureSet and saves each as a PNG.
// main fills the set from both picture builders before anything is drawn; the screen functions
// then only read it, each painting a fresh canvas from back to front. Pictures are named by bare
// index, so the numbers here must agree with those the builders assign.
constexpr int kScreenW = 640, kScreenH = 480;

// Dereferences the slot unchecked, so it must be filled; PlayScreen tests its cave slots and Sheet
// its whole range before asking.
const Picture& At(const PictureSet& set, int index) { return *set[static_cast<std::size_t>(index)]; }

Image Screen() { return Image(kScreenW, kScreenH, Rgb{0, 0, 0}); }

void Tiles(Image& screen, const PictureSet& set) {
  // Ten columns of 64 fill the 640 pixels exactly. Seven rows would end at 448, short of 480, so
  // an eighth is drawn and runs past the bottom edge.
  for (int j = 0; j < 8; ++j)
    for (int i = 0; i < 10; ++i) Draw(screen, At(set, 89), 64 * i, 64 * j);
}

Image TitleMenu(const PictureSet& set, int cursor) {
  Image screen = Screen();
  Tiles(screen, set);
  // Lands exactly on the last tile of the top row, 9 * 64 = 576, and replaces it.
  Draw(screen, At(set, 90), 576, 0);
  Draw(screen, At(set, 88), 100, 150);
  Draw(screen, At(set, 91), 18, 50);
  const int xs[] = {150, 215, 180, 240}, ys[] = {250, 300, 340, 380};
  for (int i = 0; i < 4; ++i) Draw(screen, At(set, 80 + 2 * i), xs[i], ys[i]);
  // The cursor counts from 1 and the lit picture follows its resting one: cursor 3 draws 85 at
  // (180, 340), on top of resting word 84.
  Draw(screen, At(set, 81 + 2 * (cursor - 1)), xs[cursor - 1], ys[cursor - 1]);
  return screen;
}

void Centred(Image& screen, const PictureSet& set, std::string_view text, int y) {
  // Text 240 pixels wide starts at (640 - 240) / 2 = 200.
  DrawSpriteText(screen, set, (640 - MeasureSpriteText(set, text)) / 2, y, text);
}

Image SetupMenu(const PictureSet& set, int cursor) {
  Image screen = Screen();
  Tiles(screen, set);
  // normal and value are resting pictures, each followed by its lit one; a value of 0 means the
  // row has none.
  struct Row { int normal, x, y, value, vx; };
  const Row rows[] = {{100, 230, 70, 0, 0},      {114, 160, 200, 118, 450}, {102, 150, 250, 110, 420},
                      {104, 150, 300, 112, 420}, {106, 110, 350, 110, 440}, {108, 200, 400, 0, 0}};
  for (const Row& r : rows) {
    Draw(screen, At(set, r.normal), r.x, r.y);
    if (r.value) Draw(screen, At(set, r.value), r.vx, r.y);
  }
  // Cursor 3 picks the row of 102, so 103 and 111 are drawn over 102 and 110.
  const Row& lit = rows[cursor - 1];
  Draw(screen, At(set, lit.normal + 1), lit.x + (cursor == 1 ? 2 : 0), lit.y);
  if (lit.value) Draw(screen, At(set, lit.value + 1), lit.vx, lit.y);
  Centred(screen, set, "Beginer", 110);
  Centred(screen, set, "Twenty caves for a new digger!", 140);
  Centred(screen, set, "by The Quarrion team", 170);
  return screen;
}

Image StartLevelMenu(const PictureSet& set, int cursor) {
  Image screen = Screen();
  Draw(screen, At(set, 95), 150, 150);
  // Cursor 1 to 3 selects strip 92 to 94, in which the matching choice is lit.
  Draw(screen, At(set, 91 + cursor), 50, 300);
  return screen;
}

// A play screen: a made-up cave of sand, stones, diamonds, walls and lava (or plain sand-coloured
// squares without the cave art) under the two status lines.
Image PlayScreen(const PictureSet& set) {
  Image screen = Screen();
  const int cells[] = {0, 0, 5, 0, 13, 0, 0, 1, 0, 9, 17, 0, 0, 0, 63, 0, 0, -1, 0, 0};
  for (int y = 0; y < 15; ++y)
    for (int x = 0; x < 20; ++x) {
      // 7 and 20 share no factor, so each row of 20 squares visits every table entry once, and 3 *
      // y shifts the order from row to row. At x = 1, y = 0 the index is 7, which gives cell 1.
      const int cell = cells[(x * 7 + y * 3) % 20];
      if (cell < 0) continue;  // a dug hole
      if (set[0] && set[static_cast<std::size_t>(cell)]) {
        // Picture 0 goes down first so that it shows through the see-through pixels of the cell.
        Draw(screen, At(set, 0), 32 * x, 32 * y);
        Draw(screen, At(set, cell), 32 * x, 32 * y);
      } else {
        for (int py = 0; py < 32; ++py)
          for (int px = 0; px < 32; ++px) screen.at(32 * x + px, 32 * y + py) = Rgb{150, 96, 40};
      }
    }
  DrawSpriteText(screen, set, 10, 3, "DIAMOND:003");
  DrawSpriteText(screen, set, 240, 3, "REQUIRED:10");
  DrawSpriteText(screen, set, 490, 3, "COST:05");
  DrawSpriteText(screen, set, 10, 455, "TIME:150");
  DrawSpriteText(screen, set, 200, 455, "LIVES:03");
  DrawSpriteText(screen, set, 400, 455, "SCORE:00042");
  DrawSpriteText(screen, set, 20, 120, "THE QUICK BROWN FOX JUMPS OVER");
  DrawSpriteText(screen, set, 20, 150, "the lazy dog! 0123456789 ?'@#$()");
  return screen;
}

Image LevelIntro(const PictureSet& set) {
  Image screen = Screen();
  const std::string heading = "level 12";
  for (std::size_t i = 0; i < heading.size(); ++i) {
    const char c = heading[i];
    // 0 stands for no picture, so the space in the heading draws nothing but still takes its
    // 55-pixel step. The digit 1 becomes picture 160.
    int picture = 0;
    if (c >= '0' && c <= '9') picture = 159 + (c - '0');
    if (c == 'e') picture = 169;
    if (c == 'l') picture = 170;
    if (c == 'v') picture = 171;
    if (picture) Draw(screen, At(set, picture), 100 + 55 * int(i), 200);
  }
  DrawSpriteText(screen, set, 50, 350, "name: Stone Garden");
  DrawSpriteText(screen, set, 50, 390, "Required 12 diamonds");
  DrawSpriteText(screen, set, 50, 430, "Time: 150");
  return screen;
}

Image GameOver(const PictureSet& set, int step) {
  Image screen = Screen();
  // Each step takes 10 pixels off the width and 8 off the height around the screen's centre: step
  // 20 gives 440 by 320, step 40 gives 240 by 160. From step 60 on the rectangle is empty and
  // nothing is drawn.
  DrawStretched(screen, At(set, 172), 5 * step, 4 * step, 640 - 5 * step, 480 - 4 * step);
  return screen;
}

Image Credits(const PictureSet& set) {
  Image screen = Screen();
  Draw(screen, At(set, 21), 135, 50);
  const int n = 200;
  DrawSpriteText(screen, set, 50, n, "Coding and design:");
  // The seven leading spaces move the pen 7 * 15 = 105 pixels, so the name starts at x = 255.
  DrawSpriteText(screen, set, 150, n + 40, "       The Quarrion team");
  DrawSpriteText(screen, set, 50, n + 120, "created Sound and midi:");
  DrawSpriteText(screen, set, 150, n + 160, "       The Quarrion team");
  return screen;
}

// Every text picture on a grey checkerboard (to show the see-through pixels), left to right.
Image Sheet(const PictureSet& set, int first, int last, int width) {
  // Works in two passes, because the sheet's height is known only once every picture has been
  // given its spot.
  int x = 4, y = 4, rowHeight = 0;
  struct Spot { int index, x, y; };
  std::vector<Spot> spots;
  for (int i = first; i <= last; ++i) {
    if (!set[static_cast<std::size_t>(i)]) continue;
    const Image& image = At(set, i).image;
    // Starts a new row when the picture and a 4-pixel margin no longer fit. On a sheet 400 wide
    // with x at 380, a picture of 16 still fits and one of 17 wraps.
    if (x + image.width + 4 > width) {
      x = 4;
      y += rowHeight + 6;
      rowHeight = 0;
    }
    spots.push_back({i, x, y});
    x += image.width + 6;
    rowHeight = std::max(rowHeight, image.height);
  }
  Image sheet(width, y + rowHeight + 4, Rgb{});
  for (int py = 0; py < sheet.height; ++py)
    for (int px = 0; px < sheet.width; ++px)
      sheet.at(px, py) = ((px / 8 + py / 8) % 2) ? Rgb{96, 96, 104} : Rgb{72, 72, 80};
  for (const Spot& s : spots) Draw(sheet, At(set, s.index), s.x, s.y);
  return sheet;
}

}  // namespace

int main(int argc, char** argv) {
  // The folder is not created here; if it does not exist, the saves into it fail.
  const std::string folder = argc > 1 ? std::string(argv[1]) + "/" : std::string();
  PictureSet set;
  art::AddCavePictures(set);
  AddTextPictures(set);
  bool ok = true;
  // A failed save is reported and remembered but does not stop the others; it only turns the exit
  // code into 1.
  const auto save = [&](const Image& image, const std::string& name, int zoom) {
    if (!SavePng(image, folder + name, zoom)) {
      std::fprintf(stderr, "cannot write %s%s\n", folder.c_str(), name.c_str());
      ok = false;
    }
  };
  save(TitleMenu(set, 1), "title_menu.png", 1);
  save(TitleMenu(set, 3), "title_menu_credits.png", 1);
  save(SetupMenu(set, 1), "setup_menu.png", 1);
  save(SetupMenu(set, 3), "setup_menu_music.png", 1);
  save(StartLevelMenu(set, 2), "start_level_menu.png", 1);
  save(PlayScreen(set), "status_line.png", 1);
  save(LevelIntro(set), "level_intro.png", 1);
  save(GameOver(set, 0), "game_over_full.png", 1);
  save(GameOver(set, 20), "game_over_half.png", 1);
  save(GameOver(set, 40), "game_over_small.png", 1);
  save(Credits(set), "credits.png", 1);
  save(Sheet(set, 30, 39, 400), "sheet_digits.png", 4);
  save(Sheet(set, 122, 157, 400), "sheet_letters.png", 3);
  save(Sheet(set, 159, 171, 560), "sheet_large.png", 2);
  // This range also takes in the tiles, the title pictures and the start-level strips; empty slots
  // are skipped.
  save(Sheet(set, 80, 121, 700), "sheet_menus.png", 2);
  save(Sheet(set, 88, 91, 700), "sheet_title.png", 2);
  save(Sheet(set, 21, 21, 400), "sheet_credits.png", 2);
  save(Sheet(set, 172, 172, 300), "sheet_game_over.png", 2);
  return ok ? 0 : 1;
}
