// Taken-flags of a list of points, shared by the two position allocators:
// one flag per point, true = a soldier holds or is heading for it.
#pragma once

#include <cstddef>
#include <vector>

namespace engine {
class Random;
}

namespace game::point_flags {

/// Grows or shrinks `flags` to `size` (new points start free).
void fit(std::vector<bool>& flags, std::size_t size);
bool valid(const std::vector<bool>& flags, int index);
/// True when `index` is a point that is taken.
bool taken(const std::vector<bool>& flags, int index);
/// Frees `index`; -1 or any other number outside the list is ignored.
void release(std::vector<bool>& flags, int index);
bool any_free(const std::vector<bool>& flags);
/// A random free index, drawn until one is free; -1 when none is free (so it never spins).
int draw_free(const std::vector<bool>& flags, engine::Random& random);
/// A random index of the list, free or not; -1 for an empty list.
int draw_any(const std::vector<bool>& flags, engine::Random& random);

}  // namespace game::point_flags
