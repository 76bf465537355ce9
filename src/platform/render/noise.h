// Deterministic value noise for generated textures and terrain: the same seed
// always gives the same pattern, on every machine.
#pragma once

#include <cstdint>

namespace engine::render {

/// A hash of integer lattice coordinates and a seed, in [0, 1).
float lattice_value(int x, int y, uint32_t seed);

/// Smooth value noise in [0, 1) at (x, y) lattice units. With period > 0 the
/// pattern repeats every `period` units in both directions (for tiling textures).
float value_noise(float x, float y, uint32_t seed, int period = 0);

/// Sum of `octaves` noise layers, each of double frequency and half amplitude,
/// normalised back to [0, 1). Tiles like value_noise when period > 0.
float fractal_noise(float x, float y, uint32_t seed, int octaves, int period = 0);

}  // namespace engine::render
