// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <optional>
#include <span>

namespace quarrion::platform {

// How long a Standard MIDI File plays, in milliseconds: up to its last event (the end of the
// longest track), with its tempo changes. Nothing for data that is not a well-formed file.
// The player ends a track by this length rather than by the synthesizer falling silent, which
// lets notes ring on for seconds after the last event and would leave a gap in a loop.
std::optional<double> MidiLengthMs(std::span<const std::uint8_t> bytes);

}  // namespace quarrion::platform
