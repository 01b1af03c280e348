// SPDX-License-Identifier: GPL-3.0-or-later
#include <string_view>

#include "game/assets/pictures/text/menu_look.h"
#include "game/assets/pictures/text/text_builders.h"

namespace quarrion::assets::text {

namespace {

// Title-menu words are centred on the screen's middle column; the setup menu's labels and values
// start at their drawing position, so that a value never runs into its label.
enum class Align { ScreenCentre, Start };

struct MenuWord {
  int picture;  // the resting picture; the selected one follows it
  std::string_view text;
  int x;  // where the menu draws it
  Align align;
};

constexpr MenuWord kMenuWords[] = {
    {80, "PLAY GAME", 150, Align::ScreenCentre}, {82, "SETUP", 215, Align::ScreenCentre},
    {84, "CREDITS", 180, Align::ScreenCentre},   {86, "EXIT", 240, Align::ScreenCentre},
    {100, "LEVELS", 230, Align::ScreenCentre},   {102, "MUSIC", 150, Align::Start},
    {104, "SOUND", 150, Align::Start},           {106, "FULL SCREEN", 110, Align::Start},
    {108, "EXIT SETUP", 200, Align::ScreenCentre}, {110, "ON", 420, Align::Start},
    {112, "OFF", 420, Align::Start},             {114, "SPEED GAME", 160, Align::Start},
    {116, "1", 450, Align::Start},               {118, "2", 450, Align::Start},
    {120, "3", 450, Align::Start},
};

constexpr int kScreenCentre = 320;
constexpr int kHeight = 36;  // under the 40-pixel spacing of the tightest menu rows
constexpr float kCapTop = 6.0f;
constexpr float kCapHeight = 23.0f;
constexpr int kScale = 4;

Picture DrawWord(FontShelf& fonts, const MenuWord& word, const TextStyle& style) {
  const float natural = NaturalWidth(fonts, style.font, word.text, kCapHeight);
  const int width = word.align == Align::ScreenCentre ? 2 * (kScreenCentre - word.x)
                                                      : int(natural + 2 * kMenuMargin + 1);
  const float left = word.align == Align::ScreenCentre ? (float(width) - natural) / 2 : kMenuMargin;
  Painting painting(width, kHeight, kScale);
  PaintText(painting, fonts, word.text, style, {left, natural, kCapTop, kCapHeight, 0});
  return painting.Resolve(MenuPalette());
}

}  // namespace

void AddMenuWords(PictureSet& set, FontShelf& fonts) {
  for (const MenuWord& word : kMenuWords) {
    set[static_cast<std::size_t>(word.picture)] = DrawWord(fonts, word, RestingMenuStyle());
    set[static_cast<std::size_t>(word.picture + 1)] = DrawWord(fonts, word, SelectedMenuStyle());
  }
}

}  // namespace quarrion::assets::text
