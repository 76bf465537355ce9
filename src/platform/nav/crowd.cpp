// Agents on DetourCrowd. The crowd does the steering, avoidance and collision;
// this layer keeps what the game asks for and DetourCrowd has no notion of:
// a stopped flag that keeps the path, a stopping distance, a destination that
// outlives disabling the crowd slot, a heading, and stable handles.
#include "platform/nav/crowd.h"

#include "platform/log/log.h"
#include "platform/nav/nav_mesh_impl.h"

#include <recastnavigation/DetourCommon.h>
#include <recastnavigation/DetourCrowd.h>

#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

namespace engine::nav {
namespace {

constexpr float kArriveEpsilon = 0.01f;  // closer than this counts as arrived, units
constexpr float kHoldSlack = 0.1f;       // pushed this much past the stopping distance, it walks back
// Corners one straightened path can hold; the buffer needs three floats for each, 768 in all.
constexpr int kMaxStraight = 256;
constexpr int kMaxPathPolys = 2048;
constexpr int kQueryNodes = 4096;
constexpr float kFaceMinSpeed = 0.05f;   // slower than this it keeps its heading, units/s
// The corridor's look-ahead shortcut (a navmesh ray cast) is taken by each
// walking agent every few updates, in turn, rather than by all of them each time;
// its corners are still followed every update.
constexpr std::uint32_t kShortcutEvery = 4;

bool finite(const glm::vec3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

std::string text(glm::vec3 p) {
    char buf[96];
    std::snprintf(buf, sizeof buf, "(%.2f, %.2f, %.2f)", p.x, p.y, p.z);
    return buf;
}

// What the game asked of one agent, kept apart from DetourCrowd so it survives while the agent is
// out of the crowd. Slots are reused after removal, and the generation tells handles of the old
// occupant from those of the new one.
struct Slot {
    std::uint32_t generation = 0;
    bool used = false;
    AgentParams params;
    int crowd_index = -1;  // -1: not in the crowd (disabled or off the mesh)
    // The wish, where crowd_index is the fact: an enabled agent with no navmesh near it still has
    // crowd_index -1.
    bool enabled = true;
    // Current only while the agent is out of the crowd. Inside it npos moves on and this goes
    // stale until unplace copies it back.
    glm::vec3 position{0.0f};
    float yaw = 0.0f;
    bool has_destination = false;
    glm::vec3 destination{0.0f};
    // The polygon that holds destination. snap finds the two together and they must change
    // together, since path requests take the pair.
    dtPolyRef destination_ref = 0;
    bool stopped = false;
    bool holding = false;      // standing within the stopping distance
    bool path_failed = false;  // DetourCrowd could not plan any path
};

}  // namespace

// Owns the Detour crowd, the query and the slots. The navmesh is only referenced, so it must
// outlive the crowd.
struct Crowd::Impl {
    const NavMesh& mesh;
    CrowdSettings settings;
    dtCrowd* crowd = dtAllocCrowd();
    dtNavMeshQuery* query = dtAllocNavMeshQuery();
    std::vector<Slot> slots;
    std::vector<std::uint32_t> free_slots;
    int count = 0;
    std::uint32_t updates = 0;
    int avoiding = 0;  // agents that sampled around others in the last update
    // Scratch space for the const distance queries, which saves an allocation per call. Because it
    // is shared, distance queries on one Crowd must not overlap.
    mutable std::vector<dtPolyRef> path_polys = std::vector<dtPolyRef>(kMaxPathPolys);
    mutable std::vector<float> straight = std::vector<float>(kMaxStraight * 3);

    Impl(const NavMesh& m, CrowdSettings s) : mesh(m), settings(s) {
        dtNavMesh* nav = mesh.impl().mesh;
        if (!crowd || !query || !crowd->init(std::max(1, settings.max_agents), settings.max_agent_radius, nav) ||
            dtStatusFailed(query->init(nav, kQueryNodes))) {
            log::error("nav crowd: out of memory");
        }
        // Filter 0 is the one native gives to agents, and snap and remaining search with it too,
        // so that placement, steering and distances agree on what is walkable.
        dtQueryFilter* filter = crowd->getEditableFilter(0);
        filter->setIncludeFlags(kWalkFlag);
        filter->setExcludeFlags(0);
        setup_avoidance();
    }
    ~Impl() {
        dtFreeCrowd(crowd);
        dtFreeNavMeshQuery(query);
    }

    // Four sampling levels, from cheap to thorough (DetourCrowd's adaptive sampler).
    void setup_avoidance() {
        // One struct is edited step by step, so each level inherits the one before. Level 0 has 5
        // divisions, 2 rings and depth 1; level 1 raises the depth to 2; level 2 has 7 divisions
        // and depth 3; level 3 adds a third ring.
        dtObstacleAvoidanceParams p = *crowd->getObstacleAvoidanceParams(0);
        p.velBias = 0.5f;
        p.adaptiveDivs = 5;
        p.adaptiveRings = 2;
        p.adaptiveDepth = 1;
        crowd->setObstacleAvoidanceParams(0, &p);
        p.adaptiveDepth = 2;
        crowd->setObstacleAvoidanceParams(1, &p);
        p.adaptiveDivs = 7;
        p.adaptiveDepth = 3;
        crowd->setObstacleAvoidanceParams(2, &p);
        p.adaptiveRings = 3;
        crowd->setObstacleAvoidanceParams(3, &p);
    }

    // Turns a handle into its slot, or null when the index is out of range, the slot is free or it
    // has a new occupant: a handle of generation 1 stops matching once the slot is given out again
    // as 2. The pointer holds only until add_agent grows the vector.
    Slot* get(AgentId id) {
        if (id.index >= slots.size()) return nullptr;
        Slot& s = slots[id.index];
        return s.used && s.generation == id.generation ? &s : nullptr;
    }
    const Slot* get(AgentId id) const { return const_cast<Impl*>(this)->get(id); }

    dtCrowdAgent* agent(const Slot& s) const {
        return s.crowd_index >= 0 ? crowd->getEditableAgent(s.crowd_index) : nullptr;
    }

    // Translates the game's settings to DetourCrowd's and bounds them. The radius may not exceed
    // the maximum the crowd was initialised with, and negative speeds or accelerations become
    // zero.
    dtCrowdAgentParams native(const AgentParams& p) const {
        dtCrowdAgentParams n{};
        n.radius = std::clamp(p.radius, 0.0f, settings.max_agent_radius);
        n.height = std::max(p.height, 0.01f);
        n.maxAcceleration = std::max(p.acceleration, 0.0f);
        n.maxSpeed = std::max(p.speed, 0.0f);
        // Both ranges scale with the body: a radius of 0.5 looks 6 units around for neighbours and
        // 15 ahead for shortcuts. The floor of 0.1 keeps them at 1.2 and 3 for a radius of zero.
        n.collisionQueryRange = std::max(n.radius, 0.1f) * 12.0f;
        n.pathOptimizationRange = std::max(n.radius, 0.1f) * 30.0f;
        // Only a starting set: choose_steering replaces these flags before each crowd step.
        n.updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO;
        if (p.avoidance_quality > 0) {
            n.updateFlags |= DT_CROWD_OBSTACLE_AVOIDANCE | DT_CROWD_SEPARATION;
            // Qualities 1 to 4 map to levels 0 to 3 of setup_avoidance, and anything higher, such
            // as 6, also uses level 3.
            n.obstacleAvoidanceType = (unsigned char)(std::min(p.avoidance_quality, 4) - 1);
        }
        n.separationWeight = 2.0f;
        n.queryFilterType = 0;
        return n;
    }

    // Finds the walkable polygon nearest to p within extents to either side on each axis. The
    // result is judged by ref, because the search can succeed and still find no polygon; out is
    // meaningful only when this returns true.
    bool snap(glm::vec3 p, glm::vec3 extents, dtPolyRef& ref, glm::vec3& out) const {
        ref = 0;
        if (!finite(p)) return false;
        query->findNearestPoly(ptr(p), ptr(extents), crowd->getFilter(0), &ref, ptr(out));
        return ref != 0;
    }

    // Puts an enabled slot into DetourCrowd at its position; logs when it cannot.
    void place(Slot& s) {
        dtPolyRef ref;
        glm::vec3 at;
        // On failure crowd_index stays -1 and the slot keeps its position, so the agent exists but
        // does not move until a later warp or enable places it.
        if (!snap(s.position, settings.placement_extents, ref, at)) {
            log::warning("nav agent at " + text(s.position) + " is not close enough to the navmesh");
            return;
        }
        dtCrowdAgentParams p = native(s.params);
        int idx = crowd->addAgent(ptr(at), &p);
        if (idx < 0) {
            log::error("nav crowd is full (" + std::to_string(settings.max_agents) + " agents)");
            return;
        }
        s.crowd_index = idx;
        s.position = at;
        // A new crowd agent knows no target, so a destination still held by the slot, as after a
        // warp, is requested again here.
        apply_target(s);
    }

    void unplace(Slot& s) {
        if (s.crowd_index < 0) return;
        // Read before removeAgent, since afterwards the slot is the only place that knows where
        // the agent was.
        s.position = vec(agent(s)->npos);
        crowd->removeAgent(s.crowd_index);
        s.crowd_index = -1;
    }

    // Tells DetourCrowd to follow the path or to stand, from the slot's state.
    void apply_target(Slot& s) {
        if (s.crowd_index < 0) return;
        if (s.has_destination && !s.stopped && !s.holding) {
            crowd->requestMoveTarget(s.crowd_index, s.destination_ref, ptr(s.destination));
        } else {
            const float zero[3] = {0.0f, 0.0f, 0.0f};
            // Asking for zero velocity keeps the agent in the crowd as a body others steer around.
            // It also replaces the target state, which choose_steering then reads as standing and
            // remaining as having no planned corridor to measure.
            crowd->requestMoveVelocity(s.crowd_index, zero);
        }
    }

    // Pulls the polygon path tight and adds up the distances between its corners: (0,0,0),
    // (3,0,0), (3,0,4) give 3 + 4 = 7. A failed query counts as infinitely far.
    float straight_length(const glm::vec3& from, const glm::vec3& to, const dtPolyRef* polys, int npolys) const {
        int n = 0;
        if (dtStatusFailed(query->findStraightPath(ptr(from), ptr(to), polys, npolys, straight.data(), nullptr,
                                                   nullptr, &n, kMaxStraight)))
            return std::numeric_limits<float>::infinity();
        float sum = 0.0f;
        for (int i = 1; i < n; ++i) sum += dtVdist(&straight[size_t(i - 1) * 3], &straight[size_t(i) * 3]);
        // Corners beyond the buffer: the rest is at least the straight line.
        if (n == kMaxStraight) sum += dtVdist(&straight[size_t(n - 1) * 3], ptr(to));
        return sum;
    }

    // Walking distance left: zero without a destination, infinity when the agent is out of the
    // crowd or no path starts from it. A walking agent is measured along its own corridor;
    // otherwise a full path search runs, which costs more.
    float remaining(const Slot& s) const {
        if (!s.has_destination) return 0.0f;
        const dtCrowdAgent* ag = agent(s);
        if (!ag) return std::numeric_limits<float>::infinity();
        if (ag->targetState == DT_CROWDAGENT_TARGET_VALID && ag->corridor.getPathCount() > 0) {
            return straight_length(vec(ag->corridor.getPos()), vec(ag->corridor.getTarget()),
                                   ag->corridor.getPath(), ag->corridor.getPathCount());
        }
        // Stopped, standing or still planning: plan here.
        dtPolyRef start = ag->corridor.getFirstPoly();
        glm::vec3 from = vec(ag->npos);
        // An agent without a corridor polygon is first snapped to the mesh, which also moves the
        // point the path starts from.
        if (start == 0 && !snap(from, settings.placement_extents, start, from))
            return std::numeric_limits<float>::infinity();
        int npolys = 0;
        query->findPath(start, s.destination_ref, ptr(from), ptr(s.destination), crowd->getFilter(0),
                        path_polys.data(), &npolys, kMaxPathPolys);
        if (npolys == 0) return std::numeric_limits<float>::infinity();
        glm::vec3 goal = s.destination;
        // When the destination cannot be reached, findPath ends at the closest polygon it found.
        // The length is then taken to the point of that polygon nearest the destination, so a
        // partial path gives a finite distance.
        if (path_polys[size_t(npolys) - 1] != s.destination_ref)
            query->closestPointOnPoly(path_polys[size_t(npolys) - 1], ptr(s.destination), ptr(goal), nullptr);
        return straight_length(from, goal, path_polys.data(), npolys);
    }

    // Before each step: an agent within its stopping distance stands; one pushed
    // back out of it walks again.
    void update_holding(Slot& s) {
        if (!s.has_destination || s.stopped || s.crowd_index < 0) return;
        const dtCrowdAgent* ag = agent(s);
        // A stopping distance of zero would hardly ever be met exactly, so the arrival tolerance
        // is the least used.
        const float stop_at = std::max(s.params.stopping_distance, kArriveEpsilon);
        const float straight = glm::distance(vec(ag->npos), s.destination);
        if (s.holding) {
            // The slack stops an agent at the edge from flickering between standing and walking:
            // with a stopping distance of 2 it stands at 2 and walks again only beyond 2.1.
            if (straight > stop_at + kHoldSlack) {
                s.holding = false;
                apply_target(s);
            }
            return;
        }
        // A path is never shorter than the straight line, so an agent still too far in a straight
        // line is ruled out without measuring its path.
        if (ag->targetState != DT_CROWDAGENT_TARGET_VALID || straight > stop_at) return;
        // Being near in a straight line is not enough: with a stopping distance of 2, an agent 1
        // unit away through a wall but 10 along the path walks on. Within the arrival tolerance
        // the path is not measured at all.
        if (straight <= kArriveEpsilon || remaining(s) <= stop_at) {
            s.holding = true;
            apply_target(s);
        }
    }

    // Before each step: what DetourCrowd works out for this agent. Sampling
    // velocities around others is most of a crowd update, and it is only needed
    // by an agent walking a path with another agent within its query range (as
    // found by the last update). A standing agent (holding its spot, stopped or
    // without a destination) keeps still: walkers steer around it and the
    // crowd's collision pass still keeps bodies apart.
    void choose_steering(Slot& s, std::uint32_t index) {
        // Not null here, because update calls this only for slots that have a crowd index.
        dtCrowdAgent* ag = agent(s);
        unsigned char flags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_TOPO;
        // The slot index spreads the turns: slot 5 takes its shortcut when updates is 3, 7, 11 and
        // so on, as (5 + 3) % 4 is 0. Four divides the range of the counter, so wrapping does not
        // upset the order.
        if ((index + updates) % kShortcutEvery == 0) flags |= DT_CROWD_OPTIMIZE_VIS;
        // apply_target leaves standing agents in the velocity state, so that state counts as not
        // walking, just like having no target.
        const bool walking = ag->targetState != DT_CROWDAGENT_TARGET_NONE &&
                             ag->targetState != DT_CROWDAGENT_TARGET_VELOCITY;
        if (s.params.avoidance_quality > 0 && walking && ag->nneis > 0) {
            flags |= DT_CROWD_OBSTACLE_AVOIDANCE | DT_CROWD_SEPARATION;
            ++avoiding;
        }
        ag->params.updateFlags = flags;
    }

    // Turns the heading towards the direction of travel by at most angular_speed times dt. Only
    // horizontal velocity counts, so slopes do not affect it.
    void update_facing(Slot& s, const dtCrowdAgent& ag, float dt) {
        const float vx = ag.vel[0], vz = ag.vel[2];
        if (vx * vx + vz * vz < kFaceMinSpeed * kFaceMinSpeed) return;
        // With x first, yaw 0 faces +z and a velocity along +x gives 90 degrees, which matches the
        // turn about +y in rotation.
        const float want = glm::degrees(std::atan2(vx, vz));
        // The remainder picks the shorter way round: from yaw 170 to -170 the raw difference is
        // -340, which becomes a turn of +20.
        float delta = std::remainder(want - s.yaw, 360.0f);
        const float step = std::max(s.params.angular_speed, 0.0f) * dt;
        delta = std::clamp(delta, -step, step);
        // Brings the heading back to -180 to 180: 170 plus a step of 12 is 182, stored as -178.
        s.yaw = std::remainder(s.yaw + delta, 360.0f);
    }
};

Crowd::Crowd(const NavMesh& mesh, CrowdSettings settings) : impl_(std::make_unique<Impl>(mesh, settings)) {}
Crowd::~Crowd() = default;

// Hands out a handle even when the agent could not be placed on the mesh; is_on_mesh tells the two
// cases apart. Freed slots are used before the vector grows.
AgentId Crowd::add_agent(glm::vec3 position, const AgentParams& params) {
    auto& m = *impl_;
    std::uint32_t index;
    if (!m.free_slots.empty()) {
        index = m.free_slots.back();
        m.free_slots.pop_back();
    } else {
        index = std::uint32_t(m.slots.size());
        m.slots.emplace_back();
    }
    Slot& s = m.slots[index];
    // Taken before the slot is reset, which would set it back to zero and let handles of an
    // earlier occupant match again.
    const std::uint32_t generation = s.generation + 1;
    s = Slot{};
    s.generation = generation;
    s.used = true;
    s.params = params;
    s.position = finite(position) ? position : glm::vec3(0.0f);
    ++m.count;
    m.place(s);
    return AgentId{index, generation};
}

void Crowd::remove_agent(AgentId id) {
    Slot* s = impl_->get(id);
    // A second removal stops here because the slot is no longer in use, so its index cannot enter
    // the free list twice.
    if (!s) return;
    impl_->unplace(*s);
    s->used = false;
    impl_->free_slots.push_back(id.index);
    --impl_->count;
}

bool Crowd::valid(AgentId id) const { return impl_->get(id) != nullptr; }
int Crowd::agent_count() const { return impl_->count; }
int Crowd::avoiding_count() const { return impl_->avoiding; }

// True means the target was accepted, not that a path exists yet. A target too far from the mesh
// returns false and leaves the earlier destination in force. A stopped agent stores the new one
// and sets off on resume.
bool Crowd::set_destination(AgentId id, glm::vec3 target) {
    Slot* s = impl_->get(id);
    if (!s) return false;
    if (s->crowd_index < 0) {
        log::error("set_destination can only be called on an enabled agent that is on the navmesh");
        return false;
    }
    dtPolyRef ref;
    glm::vec3 at;
    if (!impl_->snap(target, impl_->settings.destination_extents, ref, at)) return false;
    s->has_destination = true;
    s->destination = at;
    s->destination_ref = ref;
    s->holding = false;
    s->path_failed = false;
    impl_->apply_target(*s);
    return true;
}

std::optional<glm::vec3> Crowd::destination(AgentId id) const {
    const Slot* s = impl_->get(id);
    if (!s || !s->has_destination) return std::nullopt;
    // The point snapped to the mesh, which may differ from the target that was passed in.
    return s->destination;
}

// Forgets the destination but not the stopped flag, so an agent stopped before this still needs
// resume to walk to its next one.
void Crowd::reset_path(AgentId id) {
    Slot* s = impl_->get(id);
    if (!s) return;
    s->has_destination = false;
    s->holding = false;
    s->path_failed = false;
    impl_->apply_target(*s);
}

// Also true while the path is being planned and while the agent is stopped or out at its stopping
// distance; only a missing destination or failed planning makes it false.
bool Crowd::has_path(AgentId id) const {
    const Slot* s = impl_->get(id);
    if (!s || !s->has_destination || s->path_failed) return false;
    const dtCrowdAgent* ag = impl_->agent(*s);
    return !(ag && ag->targetState == DT_CROWDAGENT_TARGET_FAILED);
}

bool Crowd::path_pending(AgentId id) const {
    const Slot* s = impl_->get(id);
    const dtCrowdAgent* ag = s ? impl_->agent(*s) : nullptr;
    if (!ag || !s->has_destination) return false;
    // A stopped or holding agent is in the velocity state and so reports no pending path.
    return ag->targetState == DT_CROWDAGENT_TARGET_REQUESTING ||
           ag->targetState == DT_CROWDAGENT_TARGET_WAITING_FOR_QUEUE ||
           ag->targetState == DT_CROWDAGENT_TARGET_WAITING_FOR_PATH;
}

float Crowd::remaining_distance(AgentId id) const {
    const Slot* s = impl_->get(id);
    // An unknown handle gives 0, the same as an agent without a destination, so valid has to tell
    // them apart.
    return s ? impl_->remaining(*s) : 0.0f;
}

void Crowd::stop(AgentId id) {
    Slot* s = impl_->get(id);
    if (!s || s->stopped) return;
    s->stopped = true;
    impl_->apply_target(*s);
}

void Crowd::resume(AgentId id) {
    Slot* s = impl_->get(id);
    if (!s || !s->stopped) return;
    s->stopped = false;
    // Cleared so that the stopping distance is judged afresh: an agent already close enough asks
    // for its path and then settles again in update_holding.
    s->holding = false;
    impl_->apply_target(*s);
}

bool Crowd::is_stopped(AgentId id) const {
    const Slot* s = impl_->get(id);
    return s && s->stopped;
}

// Points into the slot storage, so do not keep it across add_agent, which may move the slots, or
// remove_agent, which frees this one.
const AgentParams* Crowd::params(AgentId id) const {
    const Slot* s = impl_->get(id);
    return s ? &s->params : nullptr;
}

void Crowd::set_params(AgentId id, const AgentParams& params) {
    Slot* s = impl_->get(id);
    if (!s) return;
    s->params = params;
    // Out of the crowd only the slot changes; place converts the stored settings when the agent
    // goes in.
    if (s->crowd_index >= 0) {
        dtCrowdAgentParams p = impl_->native(params);
        impl_->crowd->updateAgentParameters(s->crowd_index, &p);
    }
}

float Crowd::speed(AgentId id) const { return params(id) ? params(id)->speed : 0.0f; }
float Crowd::acceleration(AgentId id) const { return params(id) ? params(id)->acceleration : 0.0f; }
float Crowd::angular_speed(AgentId id) const { return params(id) ? params(id)->angular_speed : 0.0f; }
float Crowd::stopping_distance(AgentId id) const { return params(id) ? params(id)->stopping_distance : 0.0f; }

void Crowd::set_speed(AgentId id, float v) {
    if (const AgentParams* p = params(id)) {
        // Changes one field of a copy and passes it through set_params, so that the crowd's own
        // settings are updated along with the slot.
        AgentParams n = *p;
        n.speed = v;
        set_params(id, n);
    }
}
void Crowd::set_acceleration(AgentId id, float v) {
    if (const AgentParams* p = params(id)) {
        AgentParams n = *p;
        n.acceleration = v;
        set_params(id, n);
    }
}
void Crowd::set_angular_speed(AgentId id, float v) {
    // Only update_facing reads this, from the slot, so the crowd need not be told.
    if (Slot* s = impl_->get(id)) s->params.angular_speed = v;
}
void Crowd::set_stopping_distance(AgentId id, float v) {
    // Non-finite and negative values become zero, which update_holding then raises to the arrival
    // tolerance.
    if (Slot* s = impl_->get(id)) s->params.stopping_distance = std::isfinite(v) ? std::max(v, 0.0f) : 0.0f;
}

glm::vec3 Crowd::velocity(AgentId id) const {
    const Slot* s = impl_->get(id);
    const dtCrowdAgent* ag = s ? impl_->agent(*s) : nullptr;
    return ag ? vec(ag->vel) : glm::vec3(0.0f);
}

void Crowd::set_velocity(AgentId id, glm::vec3 v) {
    Slot* s = impl_->get(id);
    dtCrowdAgent* ag = s ? impl_->agent(*s) : nullptr;
    if (!ag || !finite(v)) return;
    // Actual, chosen and desired velocity are set alike so they agree until the next step works
    // out new ones.
    dtVcopy(ag->vel, ptr(v));
    dtVcopy(ag->nvel, ptr(v));
    dtVcopy(ag->dvel, ptr(v));
}

// Disabling drops the destination, while settings, heading and the stopped flag remain. Enabling
// an agent that is already enabled but off the mesh does not try again; a warp does.
void Crowd::set_enabled(AgentId id, bool enabled) {
    Slot* s = impl_->get(id);
    if (!s || s->enabled == enabled) return;
    s->enabled = enabled;
    if (enabled) {
        impl_->place(*s);
    } else {
        impl_->unplace(*s);
        s->has_destination = false;
        s->holding = false;
        s->path_failed = false;
    }
}

bool Crowd::is_enabled(AgentId id) const {
    const Slot* s = impl_->get(id);
    return s && s->enabled;
}

bool Crowd::is_on_mesh(AgentId id) const {
    const Slot* s = impl_->get(id);
    return s && s->crowd_index >= 0;
}

bool Crowd::warp(AgentId id, glm::vec3 position) {
    Slot* s = impl_->get(id);
    if (!s) return false;
    dtPolyRef ref;
    glm::vec3 at;
    // Checked before the agent is taken out, so a refused warp leaves it walking where it was.
    if (!impl_->snap(position, impl_->settings.placement_extents, ref, at)) {
        log::warning("nav agent cannot warp to " + text(position) + ": not close enough to the navmesh");
        return false;
    }
    impl_->unplace(*s);
    // Must follow unplace, which writes the old crowd position into the slot. A disabled agent
    // just keeps the new point until it is enabled.
    s->position = at;
    s->holding = false;
    if (s->enabled) impl_->place(*s);
    return true;
}

glm::vec3 Crowd::position(AgentId id) const {
    const Slot* s = impl_->get(id);
    if (!s) return glm::vec3(0.0f);
    const dtCrowdAgent* ag = impl_->agent(*s);
    return ag ? vec(ag->npos) : s->position;
}

float Crowd::yaw(AgentId id) const {
    const Slot* s = impl_->get(id);
    return s ? s->yaw : 0.0f;
}

void Crowd::set_yaw(AgentId id, float degrees) {
    // Stored between -180 and 180, so 270 becomes -90; non-finite angles are ignored.
    if (Slot* s = impl_->get(id); s && std::isfinite(degrees)) s->yaw = std::remainder(degrees, 360.0f);
}

glm::quat Crowd::rotation(AgentId id) const {
    return glm::angleAxis(glm::radians(yaw(id)), glm::vec3(0.0f, 1.0f, 0.0f));
}

void Crowd::update(float dt) {
    // Written as a negated comparison so that NaN is refused along with zero and negative steps.
    if (!(dt > 0.0f) || !std::isfinite(dt)) return;
    auto& m = *impl_;
    m.avoiding = 0;
    for (std::uint32_t i = 0; i < m.slots.size(); ++i) {
        Slot& s = m.slots[i];
        if (!s.used) continue;
        // Holding is settled first because it can change the target state that choose_steering
        // reads, and both must be done before the crowd steps.
        m.update_holding(s);
        if (s.crowd_index >= 0) m.choose_steering(s, i);
    }
    m.crowd->update(dt, nullptr);
    ++m.updates;
    for (Slot& s : m.slots) {
        if (!s.used || s.crowd_index < 0) continue;
        const dtCrowdAgent& ag = *m.agent(s);
        // Remembered in the slot because a later stop overwrites the crowd's failed state, and
        // has_path should still answer false then.
        if (ag.targetState == DT_CROWDAGENT_TARGET_FAILED && s.has_destination) s.path_failed = true;
        m.update_facing(s, ag, dt);
    }
}

}  // namespace engine::nav
