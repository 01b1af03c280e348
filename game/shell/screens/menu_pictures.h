// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>

namespace quarrion::shell {

// Where a menu picture goes: image-list index and top-left corner.
struct PlacedPicture {
  int picture;
  int x;
  int y;
};

// A menu row: its normal picture and the highlighted one drawn over it when the cursor is there.
struct MenuItemPictures {
  PlacedPicture normal;
  PlacedPicture highlighted;
};

inline constexpr int kBackgroundTile = 89;
inline constexpr int kBackgroundTileSize = 64;
inline constexpr PlacedPicture kScratchedTile{90, 576, 0};
inline constexpr PlacedPicture kTitleWord{88, 100, 150};
inline constexpr PlacedPicture kTitleLogo{91, 18, 50};

// Title menu, by MenuCursor 1..4.
inline constexpr std::array<MenuItemPictures, 4> kTitleItems{{
    {{80, 150, 250}, {81, 150, 250}},  // PLAY GAME
    {{82, 215, 300}, {83, 215, 300}},  // SETUP
    {{84, 180, 340}, {85, 180, 340}},  // CREDITS
    {{86, 240, 380}, {87, 240, 380}},  // EXIT
}};

// Setup menu, by MenuCursor 1..6. The speed row and the three switch rows also show a value.
inline constexpr std::array<MenuItemPictures, 6> kSetupItems{{
    {{100, 230, 70}, {101, 232, 70}},    // LEVELS
    {{114, 160, 200}, {115, 160, 200}},  // SPEED GAME
    {{102, 150, 250}, {103, 150, 250}},  // MUSIC
    {{104, 150, 300}, {105, 150, 300}},  // SOUND
    {{106, 110, 350}, {107, 110, 350}},  // FULL SCREEN
    {{108, 200, 400}, {109, 200, 400}},  // EXIT SETUP
}};

// The value pictures: a normal one, and the highlighted one at normal + 1.
inline constexpr int kSpeedValuePicture[] = {116, 118, 120};  // speed 1, 2, 3
inline constexpr int kSpeedValueX = 450;
inline constexpr int kOnPicture = 110;
inline constexpr int kOffPicture = 112;

// Setup rows that show ON or OFF, with the x of that word (y is the row's).
struct SwitchRow {
  int cursor;
  int valueX;
};
inline constexpr int kMusicRow = 3;
inline constexpr int kSoundRow = 4;
inline constexpr int kFullScreenRow = 5;
inline constexpr std::array<SwitchRow, 3> kSwitchRows{{
    {kMusicRow, 420}, {kSoundRow, 420}, {kFullScreenRow, 440}}};

// Start-level menu: the heading, and one strip per cursor 1..3 with that word highlighted.
inline constexpr PlacedPicture kSelectStartLevel{95, 150, 150};
inline constexpr std::array<int, 3> kStartLevelStrips{92, 93, 94};
inline constexpr int kStartLevelStripX = 50;
inline constexpr int kStartLevelStripY = 300;

// The set's name, description and author lines of the setup menu.
inline constexpr std::array<int, 3> kSetLineY{110, 140, 170};

}  // namespace quarrion::shell
