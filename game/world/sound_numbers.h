// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace quarrion::world::sound {

// The sound effects the world requests, by their numbers in the game's sound list.
inline constexpr int kDigSand = 1;
inline constexpr int kStoneLands = 2;
inline constexpr int kTimeWarning = 3;  // also the Enter key
inline constexpr int kExplosionIntoDiamonds = 4;
inline constexpr int kMagicWallHum = 5;  // loop
inline constexpr int kStartsToFall = 6;  // also a stone pushed
inline constexpr int kDiamondCollected = 7;
inline constexpr int kExitOpens = 8;
inline constexpr int kDiamondLands = 9;
inline constexpr int kLava = 10;  // loop
inline constexpr int kHeroKilled = 11;
inline constexpr int kTimeBonusTick = 12;  // loop
inline constexpr int kPushRefused = 13;
inline constexpr int kExplosionIntoHoles = 14;

}  // namespace quarrion::world::sound
