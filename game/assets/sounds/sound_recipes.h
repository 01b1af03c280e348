// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "game/assets/sounds/synth.h"

namespace quarrion::sounds {

// One function per sound effect: each returns `frames` raw samples at `sampleRate`. Levels are
// relative; the sound table scales them to their peak and fades the ends of one-shot effects.

// Ground and objects.
Samples DigSand(double sampleRate, int frames);       // 1: soft scrape of sand
Samples StoneLands(double sampleRate, int frames);    // 2: a dull thud
Samples Slide(double sampleRate, int frames);         // 6: a short whoosh
Samples DiamondLands(double sampleRate, int frames);  // 9: a light tink
Samples PushRefused(double sampleRate, int frames);   // 13: a wooden bonk

// Signals.
Samples WarningBeep(double sampleRate, int frames);    // 3
Samples DiamondChime(double sampleRate, int frames);   // 7
Samples ExitFanfare(double sampleRate, int frames);    // 8
Samples HeroKilled(double sampleRate, int frames);     // 11

// Explosions.
Samples DiamondBurst(double sampleRate, int frames);  // 4: boom with a glittering tail
Samples Rumble(double sampleRate, int frames);        // 14: explosion into holes

// Loops: every partial and modulation repeats a whole number of times over `frames`.
Samples MagicWallHum(double sampleRate, int frames);  // 5
Samples LavaBubbling(double sampleRate, int frames);  // 10
Samples BonusTick(double sampleRate, int frames);     // 12

}  // namespace quarrion::sounds
