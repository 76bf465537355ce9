/*
 * Saves a built navmesh to a binary file and rebuilds a mesh from it. The file holds a tag, the
 * fingerprint, the Detour mesh parameters and a tile count, then each tile as a byte size followed
 * by its raw data. Loading reads the same order back, gives up at the first mismatch, and adds the
 * tiles to a fresh Detour mesh before preparing its query. Values are stored as they lie in
 * memory, so writer and reader must agree on type layout and byte order.
 */
#include "platform/nav/baked_mesh.h"

#include <recastnavigation/DetourAlloc.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "platform/nav/nav_mesh_impl.h"

namespace engine::nav {
namespace {

constexpr char kMagic[8] = {'L', 'S', 'N', 'A', 'V', 'M', 'S', '1'};
constexpr std::uint32_t kMaxTileBytes = 64u << 20;

template <class T>
void put(std::string& out, const T& v) {
    out.append(reinterpret_cast<const char*>(&v), sizeof v);
}

struct Reader {
    const std::string& in;
    size_t at = 0;
    template <class T>
    bool get(T& v) {
        // The subtraction cannot wrap, because at never passes the end. A failed read leaves both
        // at and v unchanged.
        if (in.size() - at < sizeof v) return false;
        std::memcpy(&v, in.data() + at, sizeof v);
        at += sizeof v;
        return true;
    }
};

}  // namespace

std::string baked_mesh_path(const std::string& dir, std::uint64_t fingerprint) {
    char name[32];
    // Sixteen zero-padded hex digits: 255 gives 00000000000000ff.navmesh, 24 characters, which fit
    // the buffer with the closing zero.
    std::snprintf(name, sizeof name, "%016llx.navmesh", static_cast<unsigned long long>(fingerprint));
    return dir + "/" + name;
}

bool save_baked_mesh(const NavMesh& mesh, const std::string& dir, std::uint64_t fingerprint, std::string* error) {
    const dtNavMesh* nav = mesh.impl().mesh;
    std::string out(kMagic, sizeof kMagic);
    put(out, fingerprint);
    put(out, *nav->getParams());
    std::vector<const dtMeshTile*> tiles;
    // Collected before writing because the count precedes the tiles, and unused slots must not be
    // counted.
    for (int i = 0; i < nav->getMaxTiles(); ++i)
        if (const dtMeshTile* t = nav->getTile(i); t && t->header && t->dataSize > 0) tiles.push_back(t);
    put(out, std::uint32_t(tiles.size()));
    for (const dtMeshTile* t : tiles) {
        put(out, std::uint32_t(t->dataSize));
        out.append(reinterpret_cast<const char*>(t->data), size_t(t->dataSize));
    }
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    // Written aside and renamed, so a reader never meets half a file.
    const std::string path = baked_mesh_path(dir, fingerprint), part = path + ".part";
    {
        std::ofstream f(part, std::ios::binary | std::ios::trunc);
        f.write(out.data(), std::streamsize(out.size()));
        if (!f) {
            if (error) *error = "cannot write " + part;
            return false;
        }
    }
    std::filesystem::rename(part, path, ec);
    if (ec && error) *error = "cannot write " + path + ": " + ec.message();
    return !ec;
}

std::unique_ptr<NavMesh> load_baked_mesh(const std::string& dir, std::uint64_t fingerprint, float agent_radius,
                                         std::string* error) {
    const std::string path = baked_mesh_path(dir, fingerprint);
    std::ifstream f(path, std::ios::binary);
    // A file that does not open counts as no bake, so error is left untouched and the caller can
    // tell this from a bad file.
    if (!f) return nullptr;
    const std::string in((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    auto bad = [&](const char* why) {
        if (error) *error = path + ": " + why;
        return nullptr;
    };
    Reader r{in};
    char magic[sizeof kMagic];
    std::uint64_t key = 0;
    dtNavMeshParams params{};
    std::uint32_t count = 0;
    if (!r.get(magic) || std::memcmp(magic, kMagic, sizeof kMagic) != 0) return bad("not a baked navmesh");
    if (!r.get(key) || key != fingerprint || !r.get(params) || !r.get(count)) return bad("not the mesh its name says");
    auto impl = std::make_unique<NavMesh::Impl>();
    impl->agent_radius = agent_radius;
    if (!impl->mesh || dtStatusFailed(impl->mesh->init(&params))) return bad("its parameters are not a navmesh's");
    int polygons = 0, tiles = 0;
    for (std::uint32_t i = 0; i < count; ++i) {
        std::uint32_t size = 0;
        // Checked before allocating: a size of zero, above 64 MiB or beyond the bytes left ends
        // the load.
        if (!r.get(size) || size == 0 || size > kMaxTileBytes || in.size() - r.at < size) return bad("cut short");
        // The mesh will release this block with dtFree, so it has to come from dtAlloc.
        auto* data = static_cast<unsigned char*>(dtAlloc(size, DT_ALLOC_PERM));
        if (!data) return bad("out of memory");
        std::memcpy(data, in.data() + r.at, size);
        r.at += size;
        dtTileRef ref = 0;
        if (dtStatusFailed(impl->mesh->addTile(data, int(size), DT_TILE_FREE_DATA, 0, &ref))) {
            // The mesh takes ownership only when addTile succeeds; after a failure the block still
            // has to be freed here.
            dtFree(data);
            return bad("a tile does not fit the mesh");
        }
        polygons += impl->mesh->getTileByRef(ref)->header->polyCount;
        ++tiles;
    }
    // Leftover bytes mean the count and the contents disagree, so the file is refused even though
    // its tiles loaded.
    if (r.at != in.size()) return bad("has bytes past its last tile");
    if (dtStatusFailed(impl->query->init(impl->mesh, kMeshQueryNodes))) return bad("out of memory for its query");
    impl->stats.polygon_count = polygons;
    impl->stats.tile_count = tiles;
    impl->stats.baked = true;
    return std::make_unique<NavMesh>(std::move(impl));
}

}  // namespace engine::nav
