// The height grid's queries and triangles, shared by every service that reads a Terrain.
#include "platform/core/terrain.h"

#include "platform/core/game_object.h"
#include "platform/log/log.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace engine {

// Checks run from cheap to costly, and the size limits come before the multiplication that relies
// on them. `why` may be null.
bool HeightField::valid(std::string* why) const {
    auto fail = [&](const std::string& s) {
        if (why) *why = s;
        return false;
    };
    if (columns < 1 || rows < 1) return fail("columns and rows must be 1 or more");
    if (columns > 4096 || rows > 4096) return fail("columns and rows must be 4096 or fewer");
    // Written as a negated comparison so that NaN is rejected too.
    if (!(cell_size > 0.0f) || !std::isfinite(cell_size)) return fail("cell_size must be above 0");
    // Heights sit on cell corners, one more than the cells each way: 2 columns by 3 rows need 3 *
    // 4 = 12 values.
    const size_t want = static_cast<size_t>(columns + 1) * static_cast<size_t>(rows + 1);
    if (heights.size() != want)
        return fail("heights has " + std::to_string(heights.size()) + " values, (columns + 1) * (rows + 1) = " +
                    std::to_string(want));
    for (float h : heights)
        if (!std::isfinite(h)) return fail("heights must be finite numbers");
    return true;
}

float HeightField::corner(int i, int j) const {
    if (heights.empty()) return 0.0f;
    i = std::clamp(i, 0, columns);
    j = std::clamp(j, 0, rows);
    // Row by row along x: with 2 columns, corner (1, 2) is at 2 * 3 + 1 = 7.
    return heights[static_cast<size_t>(j) * (columns + 1) + i];
}

float HeightField::height_at(float x, float z) const {
    if (heights.empty() || columns < 1 || rows < 1) return 0.0f;
    // Points outside the grid take the height of the nearest edge. origin.y holds the z
    // coordinate.
    const float gx = std::clamp((x - origin.x) / cell_size, 0.0f, float(columns));
    const float gz = std::clamp((z - origin.y) / cell_size, 0.0f, float(rows));
    // Keeps the far edge inside the last cell: with 4 columns, gx = 4.0 gives i = 3 and u = 1.
    const int i = std::min(int(gx), columns - 1), j = std::min(int(gz), rows - 1);
    const float u = gx - i, v = gz - j;
    const float h00 = corner(i, j), h10 = corner(i + 1, j), h01 = corner(i, j + 1), h11 = corner(i + 1, j + 1);
    // The diagonal runs from (0, 0) to (1, 1); the triangle with u >= v is (00, 11, 10).
    if (u >= v) return h00 + (h10 - h00) * u + (h11 - h10) * v;
    // On the diagonal, where u equals v, both formulas give h00 + (h11 - h00) * u, so the surface
    // has no step there.
    return h00 + (h01 - h00) * v + (h11 - h01) * u;
}

// Appends to both vectors, taking just the cells that lie wholly within lo to hi. Cells do not
// share vertices; each adds four, and six indices.
void HeightField::triangles(std::vector<glm::vec3>& vertices, std::vector<std::uint32_t>& indices, glm::vec2 lo,
                            glm::vec2 hi) const {
    if (heights.empty()) return;
    // A thousandth of a cell of slack, so rounding does not drop cells that lie exactly on the
    // bounds.
    const float eps = cell_size * 1e-3f;
    for (int j = 0; j < rows; ++j)
        for (int i = 0; i < columns; ++i) {
            const float x0 = origin.x + i * cell_size, z0 = origin.y + j * cell_size;
            if (x0 < lo.x - eps || z0 < lo.y - eps || x0 + cell_size > hi.x + eps || z0 + cell_size > hi.y + eps)
                continue;
            // Offsets the indices past vertices already in the caller's vector.
            const auto base = static_cast<std::uint32_t>(vertices.size());
            vertices.push_back({x0, corner(i, j), z0});
            vertices.push_back({x0 + cell_size, corner(i + 1, j), z0});
            vertices.push_back({x0, corner(i, j + 1), z0 + cell_size});
            vertices.push_back({x0 + cell_size, corner(i + 1, j + 1), z0 + cell_size});
            // (00, 01, 11) and (00, 11, 10): both face up.
            for (std::uint32_t k : {0u, 2u, 3u, 0u, 3u, 1u}) indices.push_back(base + k);
        }
}

const HeightField& Terrain::field() const {
    std::size_t key = std::hash<float>{}(cell_size) ^ (std::hash<float>{}(origin.x) << 1) ^
                      (std::hash<float>{}(origin.y) << 2) ^ (size_t(columns) << 8) ^ (size_t(rows) << 20) ^
                      (heights.size() << 32);
    for (size_t k = 0; k < heights.size(); k += 17) key = key * 31u + std::hash<float>{}(heights[k]);
    // The revision test forces a build on the first call, whatever the key is.
    if (key == key_ && revision_ != 0) return cache_;
    key_ = key;
    ++revision_;
    HeightField f{origin, cell_size, columns, rows, heights};
    std::string why;
    if (f.valid(&why)) {
        cache_ = std::move(f);
    } else {
        log::error("Terrain on \"" + game_object().path() + "\": " + why);
        // An invalid terrain becomes an empty field, which reads as height 0 and yields no
        // triangles. Its key is already stored, so the error is not logged again until the key
        // changes.
        cache_ = HeightField{};
    }
    return cache_;
}

std::uint32_t Terrain::revision() const {
    // Called first so that a rebuild it triggers is counted in the returned number.
    field();
    return revision_;
}

}  // namespace engine
