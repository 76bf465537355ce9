"""The look of the five maps: ground relief, water, the building models each
map uses and the scenery scattered around the field. make_levels.py's Env
places the gameplay points; this module says how high the ground is under
them and dresses what lies around.

The ground is a grid of heights (10 m cells; 5 m at the harbour) written into each environment as
a `Terrain` component: the physics collider, the navmesh and the renderer all
read that one grid, and height() below interpolates it the same way (each
cell split along its diagonal from corner (i, j) to (i + 1, j + 1)), so
every object placed here stands on the surface that is drawn and walked.

Relief sits at the sides and far back of the field (hills, a ridge line, dunes,
the harbour's water); the field itself rolls by well under a metre, and the
strip the player's post stands on is flat, so sight lines and paths hold.
"""

import math
import random

FRONT = 60.0   # metres of terrain behind the player's post
# The grid per map: cell size, and metres of terrain beyond each side of the
# field and beyond its far edge. The software renderer pays for every
# triangle, so hills get 10 m cells; the harbour's basin and quays want 5 m,
# and its water needs no ground past the quays (the water sheet goes on).
GRID = {"valley": (10.0, 120.0, 170.0), "compound": (10.0, 110.0, 160.0), "harbour": (5.0, 50.0, 40.0),
        "desert": (10.0, 120.0, 160.0), "ridge": (10.0, 100.0, 130.0)}

# Per map: field roll (metres), the relief around it, how the ground is drawn,
# the buildings (model per building of MAPS, with a ruined one among them) and
# the scenery mix (model, share).
LOOK = {
    "valley": dict(roll=0.5, texture="ground_grass", colour=[0.74, 0.9, 0.6, 1], steep=[0.62, 0.56, 0.46, 1],
                   buildings=["building_house", "building_house_ruin"],
                   props=[("tree_pine", 6), ("rock", 3), ("tree_dead", 1), ("fence", 1)]),
    "compound": dict(roll=0.2, texture="ground_dirt", colour=[0.84, 0.76, 0.66, 1], steep=[0.8, 0.72, 0.62, 1],
                     buildings=["building_bunker", "building_bunker", "building_house"],
                     props=[("fence", 4), ("pole", 3), ("crate_stack", 2), ("wreck_car", 1), ("rock", 1)]),
    "harbour": dict(roll=0.12, texture="concrete", colour=[0.92, 0.92, 0.9, 1], steep=[0.5, 0.48, 0.44, 1],
                    buildings=["building_warehouse", "building_warehouse_ruin", "building_warehouse"],
                    props=[("crate_stack", 3), ("crate", 2), ("bollard", 3), ("pole", 2)]),
    "desert": dict(roll=0.3, texture="ground_sand", colour=[1, 1, 1, 1], steep=[0.86, 0.76, 0.6, 1],
                   buildings=["building_hut_ruin"],
                   props=[("tree_dead", 3), ("rock", 3), ("wreck_car", 2), ("pole", 2)]),
    "ridge": dict(roll=0.6, texture="ground_snow", colour=[1, 1, 1, 1], steep=[0.5, 0.5, 0.54, 1],
                  buildings=["building_bunker", "building_house_ruin"],
                  props=[("rock", 5), ("tree_pine", 4), ("tree_dead", 2)]),
}

# Nominal size (x, y, z, metres) of each building model: a building of MAPS is
# drawn at its box's size divided by this. A ruin stands lower than its box:
# `solid` is the share of the height that still stops bullets and sight.
BUILDING_MODELS = {
    "building_house": dict(size=(9, 6, 6), solid=1.0),
    "building_house_ruin": dict(size=(9, 6, 6), solid=0.55),
    "building_warehouse": dict(size=(12, 7, 10), solid=1.0),
    "building_warehouse_ruin": dict(size=(12, 7, 10), solid=0.6),
    "building_bunker": dict(size=(10, 4, 8), solid=1.0),
    "building_hut_ruin": dict(size=(8, 4, 7), solid=0.7),
}

WATER_LEVEL = -1.2
BASIN = (9.0, 5.0)  # the harbour's basin runs from z = 9 to 5 m short of the field  # the harbour's water surface; its bed lies below


def _hash(i, j, seed):
    h = (i * 374761393 + j * 668265263 + seed * 2246822519) & 0xFFFFFFFF
    h = ((h ^ (h >> 13)) * 1274126177) & 0xFFFFFFFF
    return ((h ^ (h >> 16)) & 0xFFFF) / 65535.0


def _smooth(t):
    t = min(max(t, 0.0), 1.0)
    return t * t * (3.0 - 2.0 * t)


def noise(x, z, seed):
    """Value noise in [0, 1], one lattice cell per unit."""
    i, j = math.floor(x), math.floor(z)
    u, v = _smooth(x - i), _smooth(z - j)
    a, b = _hash(i, j, seed), _hash(i + 1, j, seed)
    c, d = _hash(i, j + 1, seed), _hash(i + 1, j + 1, seed)
    return a + (b - a) * u + (c - a) * v + (a - b - c + d) * u * v


def fbm(x, z, seed, octaves=3):
    total, amp, norm = 0.0, 1.0, 0.0
    for k in range(octaves):
        total += noise(x, z, seed + k * 17) * amp
        norm += amp
        x, z, amp = x * 2.03, z * 2.03, amp * 0.5
    return total / norm


class Ground:
    """The height grid of one level's map (mirrored with the level's layout)."""

    def __init__(self, name, m, mirror):
        self.name, self.m, self.mirror = name, m, mirror
        self.look = LOOK[name]
        cell, side, back = GRID[name]
        self.cell = cell
        # Cell lines run along the field's edges, so the navmesh's rectangle takes whole cells.
        half = m["w"] / 2 + side
        self.x0 = -half
        self.z0 = m["z0"] - cell * math.ceil((m["z0"] + FRONT) / cell)
        self.columns = int(round(2 * half / cell))
        self.rows = int(math.ceil((m["z0"] + m["d"] + back - self.z0) / cell))
        self.heights = []
        for j in range(self.rows + 1):
            for i in range(self.columns + 1):
                x, z = self.x0 + i * cell, self.z0 + j * cell
                self.heights.append(round(self.relief(x * mirror, z), 2))

    # -- the relief, in the map's own (unmirrored) coordinates ---------------
    def relief(self, x, z):
        m, look = self.m, self.look
        hw, far, near = m["w"] / 2, m["z0"] + m["d"], m["z0"]
        side = abs(x) - hw            # metres out past the field's side (negative inside)
        back = z - far                # past its far edge
        # The field's gentle roll, none at the post's strip and fading in over 20 m.
        inside = side <= 0 and near <= z <= far
        roll = look["roll"] * (fbm(x / 28.0, z / 28.0, 11) - 0.5) * 2.0 * _smooth((z - near) / 20.0)
        if inside:
            return roll
        if self.name == "harbour" and BASIN[0] <= z <= near - BASIN[1] and side < 40:
            # The basin's walls drop straight to its bed.
            depth = min(z - BASIN[0], near - BASIN[1] - z)
            return -4.0 * _smooth((depth + 0.5) / 2.0)
        shape = getattr(self, "_" + self.name)
        h = shape(x, z, side, back)
        # The field's edge meets its surroundings without a step.
        edge = _smooth(max(side, back, near - 12 - z, 0.0) / 6.0)
        return roll * (1 - edge) + h * edge

    def _valley(self, x, z, side, back):
        bumps = 0.7 + 0.6 * fbm(x / 45.0, z / 45.0, 3)
        sides = 40.0 * _smooth((side - 8) / 75.0) * bumps
        # The valley opens away from the post: the far hills stay low along its middle.
        far = 30.0 * _smooth((back - 18) / 90.0) * (0.75 + 0.5 * fbm(x / 35.0, 0.3, 5)) \
            * (0.15 + 0.85 * _smooth((abs(x) - 25) / 70.0))
        behind = 12.0 * _smooth((-z - 20) / 40.0)
        return max(sides, far, behind, 0.0) + 1.2 * (fbm(x / 12.0, z / 12.0, 9) - 0.5)

    def _ridge(self, x, z, side, back):
        # A ridge line across the back with peaks along it, lower spurs at the sides.
        crest = 58.0 + 24.0 * (fbm(x / 38.0, 1.7, 21) - 0.5) * 2.0
        far = crest * _smooth((back - 14) / 105.0)
        sides = 26.0 * _smooth((side - 10) / 70.0) * (0.6 + 0.8 * fbm(x / 30.0, z / 30.0, 23))
        behind = 10.0 * _smooth((-z - 20) / 40.0)
        rough = 2.0 * (fbm(x / 10.0, z / 10.0, 25) - 0.5) * _smooth(max(side, back) / 30.0)
        return max(far, sides, behind, 0.0) + rough

    def _desert(self, x, z, side, back):
        out = max(side, back, -z - 20)
        dune = 0.5 + 0.5 * math.sin(x / 19.0 + 0.6 * math.sin(z / 31.0)) * math.cos(z / 27.0 - x / 71.0)
        return (4.0 + 10.0 * dune) * _smooth((out - 6) / 45.0) + 0.8 * (fbm(x / 20.0, z / 20.0, 31) - 0.5)

    def _compound(self, x, z, side, back):
        berm = 2.6 * math.exp(-((max(side, back) - 14.0) / 5.0) ** 2)
        far = 20.0 * _smooth((back - 75) / 90.0) * (0.6 + 0.8 * fbm(x / 50.0, 0.5, 41))
        sides = 9.0 * _smooth((side - 40) / 70.0) * (0.5 + fbm(x / 30.0, z / 30.0, 43))
        return max(berm, far, sides) + 0.4 * (fbm(x / 9.0, z / 9.0, 45) - 0.5)

    def _harbour(self, x, z, side, back):
        # A dock basin between the post's pier and the field's quay, water beyond
        # the quay on the right and across the back; a low bank on the left.
        if x > 0 or back > 0:
            out = back if x <= 0 else max(side, back)
            if out > 0:
                return -5.0 * _smooth((out - 1.0) / 4.0)
        return 3.5 * _smooth((side - 12) / 30.0) * (0.6 + 0.8 * fbm(x / 30.0, z / 30.0, 51))

    # -- queries (world coordinates of the environment) -----------------------
    def corner(self, i, j):
        i = min(max(i, 0), self.columns)
        j = min(max(j, 0), self.rows)
        return self.heights[j * (self.columns + 1) + i]

    def height(self, x, z):
        """The surface's height at (x, z), interpolated as the engine does."""
        gx = min(max((x - self.x0) / self.cell, 0.0), float(self.columns))
        gz = min(max((z - self.z0) / self.cell, 0.0), float(self.rows))
        i, j = min(int(gx), self.columns - 1), min(int(gz), self.rows - 1)
        u, v = gx - i, gz - j
        h00, h10 = self.corner(i, j), self.corner(i + 1, j)
        h01, h11 = self.corner(i, j + 1), self.corner(i + 1, j + 1)
        if u >= v:
            return h00 + (h10 - h00) * u + (h11 - h10) * v
        return h00 + (h01 - h00) * v + (h11 - h01) * u

    def footing(self, x, z, hw, hd):
        """The lowest ground under a footprint: a box set there never floats."""
        return min(self.height(x + dx, z + dz) for dx in (-hw, 0, hw) for dz in (-hd, 0, hd))

    def clear_above(self, a, b, margin=0.1, step=2.0):
        """Whether the segment a -> b (x, y, z) stays above the ground (its ends excepted)."""
        ln = math.dist(a, b)
        n = max(int(ln / step), 1)
        for k in range(1, n):
            t = k / n
            x, y, z = (a[i] + (b[i] - a[i]) * t for i in range(3))
            if y < self.height(x, z) + margin:
                return False
        return True

    def is_water(self, x, z):
        return self.name == "harbour" and self.height(x, z) < WATER_LEVEL - 0.3

    def component(self):
        return dict(origin=[self.x0, self.z0], cell_size=self.cell, columns=self.columns, rows=self.rows,
                    heights=self.heights)

    def water_areas(self):
        """(centre x, centre z, size x, size z) of the harbour's water sheets: the
        basin before the post, beyond the quay at the side and across the back.
        They lie over water only: a sheet under the land would be shaded and
        then hidden, which the software renderer pays for."""
        if self.name != "harbour":
            return []
        m, mir = self.m, self.mirror
        hw, near, far = m["w"] / 2, m["z0"], m["z0"] + m["d"]
        reach = 600.0
        # The basin runs out to the side's water (no overlap: two sheets at one height would flicker).
        basin = (-20.0 * mir, (BASIN[0] + near - BASIN[1]) / 2, 2 * hw + 40, near - BASIN[1] - BASIN[0] + 1.0)
        side = ((hw + reach / 2) * mir, (self.z0 + far) / 2, reach, far - self.z0)
        back = (0.0, far + reach / 2, 2 * (hw + reach), reach)
        return [basin, side, back]


def building_model(name, i):
    """The model of building i of a map and its nominal size and solid share."""
    models = LOOK[name]["buildings"]
    model = models[i % len(models)]
    return model, BUILDING_MODELS[model]


def scatter(ground, rng, taken, count=34):
    """Scenery around the field: (model, x, z, yaw, scale). Outside the field's
    rectangle (so no sight line or path is crossed), on dry ground, apart."""
    m, look = ground.m, ground.look
    hw, near, far = m["w"] / 2, m["z0"], m["z0"] + m["d"]
    models = [mdl for mdl, share in look["props"] for _ in range(share)]
    out, tries = [], 0
    while len(out) < count and tries < count * 40:
        tries += 1
        # Most along the sides and the far edge, where the player looks.
        where = rng.random()
        if where < 0.4:
            x, z = rng.choice((-1, 1)) * (hw + rng.uniform(3, 55)), rng.uniform(near - 10, far + 20)
        elif where < 0.8:
            x, z = rng.uniform(-hw - 40, hw + 40), far + rng.uniform(3, 60)
        else:
            # Low things only in the strip before the posts, beside them: nothing tall in the player's face.
            x, z = rng.choice((-1, 1)) * rng.uniform(48, hw), rng.uniform(near - 14, near - 6)
        if ground.is_water(x, z) or ground.height(x, z) < -0.2:
            continue
        if any(math.hypot(x - tx, z - tz) < tr for tx, tz, tr in taken):
            continue
        model = rng.choice(models)
        taken.append((x, z, 4.0))
        out.append((model, x, z, rng.uniform(0, 360), rng.uniform(0.8, 1.25)))
    return out


def harbour_works(ground, rng):
    """The harbour's quay edge and piers: (name, x, y, z, size x, size y, size z, texture).
    Scenery only: they stand in the water, which the navmesh never reaches."""
    if ground.name != "harbour":
        return []
    m, mir = ground.m, ground.mirror
    hw, far = m["w"] / 2, m["z0"] + m["d"]
    out = []
    # The quay wall: a concrete lip along the water's edges.
    out.append(("quay_side", (hw + 1.0) * mir, -1.5, (m["z0"] - 30 + far + 1) / 2, 2.0, 3.2, far - m["z0"] + 32, "concrete"))
    out.append(("quay_back", (hw + 1.0) / 2 * mir, -1.5, far + 1.0, hw + 2.0, 3.2, 2.0, "concrete"))
    # The basin's two quay walls, across the whole front.
    near = m["z0"]
    for name, z in (("basin_quay_post", BASIN[0] - 0.5), ("basin_quay_field", near - BASIN[1] + 0.5)):
        out.append((name, 0.0, -1.5, z, 2 * hw + 60, 3.2, 1.0, "concrete"))
    # Piers reaching into the water at the back, plank decks on posts.
    for k, px in enumerate((-hw * 0.15, hw * 0.45)):
        length = 28 + rng.uniform(0, 10)
        cz = far + 2 + length / 2
        out.append((f"pier_{k}", px * mir, 0.3, cz, 4.0, 0.3, length, "wood_planks"))
        for s in range(int(length // 10) + 1):
            for side in (-1.7, 1.7):
                out.append((f"pier_{k}_post_{s}_{'l' if side < 0 else 'r'}", (px + side) * mir, -1.6,
                            far + 3 + s * 10, 0.35, 3.8, 0.35, "wood_planks"))
    # A pier along the side too.
    out.append(("pier_side", (hw + 2 + 14) * mir, 0.3, m["z0"] + m["d"] * 0.4, 28.0, 0.3, 4.0, "wood_planks"))
    return out
