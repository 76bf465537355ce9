// Position allocation: wander, firing and attack points handed out without
// two soldiers on one point, the attack routine, releases, and requests when
// no point is free (they wait, and never call back a destroyed soldier).
#include "game/level/dest_positions.h"
#include "game/level/position_distributor.h"
#include "game/level/target_properties.h"
#include "stubs.h"

using engine::GameObject;
using game::dest_positions;
using game::position_distributor;

namespace {

/// A type-1 soldier as the allocators see it.
struct Walker1 : engine::Component {
    // Shared by all walkers and therefore still readable after one is destroyed, which is how a
    // test can detect a call to a dead soldier.
    static inline int answers_total = 0;
    // -1 means that no point is held. Wander and firing points have separate indexes because one
    // walker can hold one of each.
    int held = -1, firing_held = -1, answers = 0;
    GameObject* point = nullptr;
    void set_next_firing_pos(GameObject* p, int i) {
        point = p;
        held = i;
        ++answers;
        ++answers_total;
    }
    void set_next_firing_pos_for_firing(GameObject* p, int i) {
        point = p;
        firing_held = i;
        ++answers;
        ++answers_total;
    }
};

/// A type-2 wanderer: checks the flag itself and asks again when it is taken.
struct Walker2 : engine::Component {
    // Has to be set by the test before request() or next_pos_is() runs, as both use it.
    position_distributor* dist = nullptr;
    int held = -1, asks = 0, answers = 0;
    void request() {
        ++asks;
        dist->get_random_pos_2(this, held);
    }
    // For this type the distributor only proposes a point and the receiver marks it as taken. On a
    // refusal it asks again with -1, because the first request has already given up the old point.
    void next_pos_is(GameObject*, int i) {
        if (dist->pos_free_lock_wand[size_t(i)]) {
            ++asks;
            dist->get_random_pos_2(this, -1);
            return;
        }
        dist->pos_free_lock_wand[size_t(i)] = true;
        held = i;
        ++answers;
    }
};

/// A type-2 attacker.
struct Attacker : engine::Component {
    static inline int answers_total = 0;
    int held = -1, answers = 0;
    GameObject* point = nullptr;
    void next_pos_is(GameObject* p, int i) {
        point = p;
        held = i;
        ++answers;
        ++answers_total;
    }
};

// Returns two JSON arrays in one string, split by a control character that the generated text does
// not otherwise contain: first the paths, then the child objects. For ("wand", 2) the paths are
// "/wand/p0" and "/wand/p1", and the children stand at x = 0 and x = 1. With n = 0 both arrays are
// empty.
std::string points(const std::string& parent, int n) {
    std::string refs, kids;
    for (int i = 0; i < n; ++i) {
        refs += (i ? "," : "") + std::string("\"/") + parent + "/p" + std::to_string(i) + "\"";
        kids += (i ? "," : "") + std::string(R"({"name":"p)") + std::to_string(i) + R"(","position":[)" +
                std::to_string(i) + ",0,0]}";
    }
    return "[" + refs + "]\x01[" + kids + "]";
}

std::string allocator_scene(int wander, int firing) {
    auto w = points("wand", wander), f = points("fire", firing);
    auto refs = [](const std::string& s) { return s.substr(0, s.find('\x01')); };
    auto kids = [](const std::string& s) { return s.substr(s.find('\x01') + 1); };
    // The distributor comes first, so it must find dest_positions by tag when it starts.
    return R"({"objects":[
      {"name":"wand","tag":"dest_wand","components":[{"type":"position_distributor","wandering_pos":)" + refs(w) +
           R"(}],"children":)" + kids(w) + R"(},
      {"name":"fire","tag":"dest_pos","components":[{"type":"dest_positions","dest_pos":)" + refs(f) +
           R"(}],"children":)" + kids(f) + R"(}]})";
}

// In all of these lists true means taken, and that includes `attacking_free_poses` despite its
// name.
int taken_count(const std::vector<bool>& flags) {
    int n = 0;
    for (bool b : flags) n += b ? 1 : 0;
    return n;
}

}  // namespace

// Loads a scene with two allocators and plays the soldiers' side by hand. position_distributor
// hands out wander and attack points, dest_positions hands out firing points. A request passes the
// index held so far, or -1, and the answer is a call back on the soldier, either at once or in a
// later frame when the request has to wait. The tests compare what the soldiers believe they hold
// with the allocators' flag lists.
class AllocationTest : public test::LevelTest {
protected:
    void SetUp() override {
        LevelTest::SetUp();
        // These totals are static and would otherwise carry over from the previous test.
        Walker1::answers_total = 0;
        Attacker::answers_total = 0;
        boot(7);
    }
    void scene(int wander, int firing) {
        ASSERT_TRUE(load(allocator_scene(wander, firing)));
        // The distributor copies the firing points when it starts, so one frame has to pass before
        // its attack lists can be used.
        steps(1);
        dist = on<position_distributor>("wand");
        dest = on<dest_positions>("fire");
    }
    template <class T>
    T* soldier() {
        return eng->create_object("soldier")->add_component<T>();
    }
    position_distributor* dist = nullptr;
    dest_positions* dest = nullptr;
};

TEST_F(AllocationTest, SetUpCopiesTheFiringPointsIntoFreeAttackPoints) {
    scene(3, 4);
    ASSERT_EQ(dist->attacking_positions.size(), 4u);
    // The attack list refers to the same objects as the firing list. Only the flags are separate.
    for (size_t i = 0; i < 4; ++i) EXPECT_EQ(dist->attacking_positions[i], dest->dest_pos[i]);
    EXPECT_EQ(dist->attacking_free_poses, std::vector<bool>(4, false));
    EXPECT_EQ(dist->pos_free_lock_wand, std::vector<bool>(3, false));
    EXPECT_EQ(dest->pos_free_lock_fired, std::vector<bool>(4, false));
}

// The old point is still marked while the new one is drawn and is freed afterwards, so it cannot
// come up again. With four points and one walker there is always another free one, so the answer
// comes within the call.
TEST_F(AllocationTest, TypeOneWandererNeverGetsItsOwnPointBack) {
    scene(4, 1);
    auto* w = soldier<Walker1>();
    dist->get_random_position(w, -1);
    ASSERT_GE(w->held, 0);
    for (int i = 0; i < 200; ++i) {
        int old = w->held;
        dist->get_random_position(w, old);
        EXPECT_NE(w->held, old);
        EXPECT_FALSE(dist->pos_free_lock_wand[size_t(old)]);
        EXPECT_TRUE(dist->pos_free_lock_wand[size_t(w->held)]);
        EXPECT_EQ(taken_count(dist->pos_free_lock_wand), 1);
        EXPECT_EQ(w->point, dist->wandering_pos[size_t(w->held)].get());
        EXPECT_EQ(dist->counter_wand, w->held);
    }
}

// Here the old point is freed before the draw, so it can be drawn again. With four free points 200
// draws without a single repeat are practically impossible.
TEST_F(AllocationTest, TypeTwoWandererMayDrawThePointItLeft) {
    scene(4, 1);
    auto* w = soldier<Walker2>();
    w->dist = dist;
    int same = 0;
    for (int i = 0; i < 200; ++i) {
        // In the first round this is -1, which cannot equal an answered index, so the first
        // request does not count as a repeat.
        int old = w->held;
        w->request();
        same += (w->held == old) ? 1 : 0;
        EXPECT_EQ(taken_count(dist->pos_free_lock_wand), 1);
    }
    EXPECT_GT(same, 0);
}

TEST_F(AllocationTest, NoTwoSoldiersHeadForOnePoint) {
    // There are more points than the five walkers in both lists, so no request has to wait and
    // `held` is up to date after each call.
    scene(8, 6);
    std::vector<Walker1*> walkers;
    for (int i = 0; i < 5; ++i) walkers.push_back(soldier<Walker1>());
    for (int round = 0; round < 300; ++round) {
        Walker1* w = walkers[size_t(eng->random().range(0, 5))];
        if (round % 2)
            dist->get_random_position(w, w->held);
        else
            dest->get_random_position_for_firing(w, w->firing_held);
        std::vector<int> wand, fire;
        for (auto* x : walkers) {
            if (x->held >= 0) wand.push_back(x->held);
            if (x->firing_held >= 0) fire.push_back(x->firing_held);
        }
        std::sort(wand.begin(), wand.end());
        std::sort(fire.begin(), fire.end());
        // After sorting, two walkers on one point would be neighbours, and that is what
        // adjacent_find looks for.
        EXPECT_EQ(std::adjacent_find(wand.begin(), wand.end()), wand.end());
        EXPECT_EQ(std::adjacent_find(fire.begin(), fire.end()), fire.end());
        // Equal counts show that no flag stays set after its holder has moved on.
        EXPECT_EQ(taken_count(dist->pos_free_lock_wand), int(wand.size()));
        EXPECT_EQ(taken_count(dest->pos_free_lock_fired), int(fire.size()));
    }
}

// Firing and attack points are reserved in separate flag lists. With a single point both soldiers
// are sent to the same object, and each list marks it for itself.
TEST_F(AllocationTest, FiringAndAttackSoldiersMayShareAPoint) {
    scene(2, 1);
    auto* rifle = soldier<Walker1>();
    auto* attacker = soldier<Attacker>();
    dest->get_random_position_for_firing(rifle, -1);
    dist->get_random_attacking_pos_2(attacker, -1);
    ASSERT_NE(rifle->point, nullptr);
    EXPECT_EQ(rifle->point, attacker->point);
    EXPECT_TRUE(dest->pos_free_lock_fired[0]);
    EXPECT_TRUE(dist->attacking_free_poses[0]);
}

TEST_F(AllocationTest, ThirdAttackerWaitsUntilAPointIsReleased) {
    scene(1, 2);
    auto* a = soldier<Attacker>();
    auto* b = soldier<Attacker>();
    auto* c = soldier<Attacker>();
    dist->get_random_attacking_pos_2(a, -1);
    dist->get_random_attacking_pos_2(b, -1);
    steps(3);
    ASSERT_EQ(a->answers + b->answers, 2);
    EXPECT_NE(a->held, b->held);
    dist->get_random_attacking_pos_2(c, -1);
    steps(30);
    EXPECT_EQ(c->answers, 0);  // everything is taken: it waits
    int freed = a->held;
    // The waiting request is not answered inside this call; the attack routine notices the free
    // point some frames later, hence the loop with a limit.
    dist->release_attacking_pos(freed);
    int frames = 0;
    while (c->answers == 0 && frames < 60) {
        steps(1);
        ++frames;
    }
    EXPECT_EQ(c->answers, 1);
    EXPECT_EQ(c->held, freed);
    EXPECT_LE(frames, 10);
    // Both points are taken again: b kept its own and c got the released one.
    EXPECT_EQ(taken_count(dist->attacking_free_poses), 2);
}

TEST_F(AllocationTest, AfterFourAttemptsEveryAttackRequestWaitsAFrame) {
    // With 200 attack points a lack of free ones cannot be the reason for a delay.
    scene(1, 200);
    std::vector<Attacker*> first;
    for (int i = 0; i < 4; ++i) {
        first.push_back(soldier<Attacker>());
        dist->get_random_attacking_pos_2(first.back(), -1);
        EXPECT_EQ(first.back()->answers, 1) << "attempt " << i + 1;  // answered at once
    }
    // The counter limits how many requests are answered within the call; from the fifth on they go
    // through the routine.
    EXPECT_EQ(dist->counter, 4);
    auto* late = soldier<Attacker>();
    dist->get_random_attacking_pos_2(late, -1);
    EXPECT_EQ(late->answers, 0);  // free points aplenty, but it goes through the routine
    steps(1);
    EXPECT_EQ(late->answers, 1);
    // The old point is freed when the answer comes.
    int old = late->held;
    dist->get_random_attacking_pos_2(late, old);
    steps(1);
    // Drawing the same point again is allowed here, so a free old point is wrong only if the
    // soldier is still on it.
    EXPECT_FALSE(dist->attacking_free_poses[size_t(old)] && late->held != old);
    // Four first soldiers and the late one hold five points. Without the release of the old one
    // this could be six.
    EXPECT_EQ(taken_count(dist->attacking_free_poses), 5);
}

TEST_F(AllocationTest, ReleasingOutsideTheListIsIgnored) {
    scene(2, 2);
    auto* w = soldier<Walker1>();
    dist->get_random_position(w, -1);
    auto wand = dist->pos_free_lock_wand;
    // Both lists have two entries, so 2 is the first index past the end. Negative numbers matter
    // as well, because -1 is what a soldier without a point holds.
    for (int no : {-1, 2, 99, -7}) {
        dist->release_wand_pos(no);
        dist->release_attacking_pos(no);
    }
    EXPECT_EQ(dist->pos_free_lock_wand, wand);
    // The same release also has to work as a message by name, with the index wrapped in a Value.
    dist->game_object().send_message("release_wand_pos", engine::Value(w->held));
    EXPECT_EQ(taken_count(dist->pos_free_lock_wand), 0);
}

TEST_F(AllocationTest, WanderRequestWithNoFreePointWaitsInsteadOfHanging) {
    scene(2, 1);
    auto* a = soldier<Walker1>();
    auto* b = soldier<Walker1>();
    dist->get_random_position(a, -1);
    dist->get_random_position(b, -1);
    // Created after the first two requests, so the count covers only the request that cannot be
    // met.
    engine::log::Capture cap;
    int old = a->held;
    dist->get_random_position(a, old);  // the only other point is b's
    EXPECT_EQ(a->answers, 1);
    EXPECT_EQ(cap.count(engine::log::Level::Warning, "no free wander position"), 1);
    steps(10);
    EXPECT_EQ(a->answers, 1);
    EXPECT_TRUE(dist->pos_free_lock_wand[size_t(old)]);  // a keeps its point meanwhile
    // Once b's point is free, a moves there and only then gives up its old one, so a is never
    // without a point while it waits.
    dist->release_wand_pos(b->held);
    steps(1);
    EXPECT_EQ(a->answers, 2);
    EXPECT_NE(a->held, old);
    EXPECT_FALSE(dist->pos_free_lock_wand[size_t(old)]);
}

TEST_F(AllocationTest, FiringRequestWithNoFreePointWaits) {
    scene(1, 1);
    auto* a = soldier<Walker1>();
    auto* b = soldier<Walker1>();
    dest->get_random_position_for_firing(a, -1);
    dest->get_random_position_for_firing(b, -1);
    EXPECT_EQ(b->answers, 0);
    steps(5);
    EXPECT_EQ(b->answers, 0);
    // The point a holds is the only one, and a requester is not given its own point back. So a
    // waits as well, and the total stays at the one answer from the start.
    dest->get_random_position_for_firing(a, a->firing_held);  // a waits too, keeping its point
    steps(5);
    EXPECT_EQ(a->answers + b->answers, 1);
}

TEST_F(AllocationTest, TypeTwoWandererWithEveryPointTakenWaits) {
    scene(2, 1);
    // The flags are set by hand, standing in for two other soldiers, so that the request meets a
    // full list.
    dist->pos_free_lock_wand = {true, true};
    auto* w = soldier<Walker2>();
    w->dist = dist;
    w->request();
    // A proposal of a taken point would make the walker ask again at once, and so on without end.
    // The distributor therefore has to hold the request back.
    EXPECT_EQ(w->answers, 0);
    EXPECT_EQ(w->asks, 1);  // no endless asking again
    steps(5);
    EXPECT_EQ(w->answers, 0);
    dist->release_wand_pos(1);
    steps(1);
    EXPECT_EQ(w->answers, 1);
    EXPECT_EQ(w->held, 1);
}

// Each of the three lists has one point, one holder and one soldier waiting. The waiting ones are
// destroyed before the points are freed, and their requests have to lapse without a call or a new
// reservation.
TEST_F(AllocationTest, DestroyedSoldiersWaitingForAPointAreNeverCalledBack) {
    scene(1, 1);
    auto* holder = soldier<Walker1>();
    dist->get_random_position(holder, -1);
    auto* waiting_walker = soldier<Walker1>();
    dist->get_random_position(waiting_walker, -1);
    auto* firing_holder = soldier<Walker1>();
    dest->get_random_position_for_firing(firing_holder, -1);
    auto* waiting_rifle = soldier<Walker1>();
    dest->get_random_position_for_firing(waiting_rifle, -1);
    auto* attacker = soldier<Attacker>();
    dist->get_random_attacking_pos_2(attacker, -1);
    auto* waiting_attacker = soldier<Attacker>();
    dist->get_random_attacking_pos_2(waiting_attacker, -1);
    // Lets the requests that need a frame settle, so the totals taken next contain every answer
    // that is due before the destruction.
    steps(2);
    const int walker_answers = Walker1::answers_total, attack_answers = Attacker::answers_total;
    for (engine::Component* c : {static_cast<engine::Component*>(waiting_walker),
                                 static_cast<engine::Component*>(waiting_rifle),
                                 static_cast<engine::Component*>(waiting_attacker)})
        eng->destroy(&c->game_object());
    dist->release_wand_pos(0);
    dist->release_attacking_pos(0);
    // The firing flag is cleared directly, while the other two lists are freed through their
    // release calls.
    dest->pos_free_lock_fired[0] = false;
    steps(20);
    // The static totals are compared because the destroyed soldiers' own counters can no longer be
    // read.
    EXPECT_EQ(Walker1::answers_total, walker_answers);
    EXPECT_EQ(Attacker::answers_total, attack_answers);
    // The freed points stay free for the living.
    EXPECT_FALSE(dist->pos_free_lock_wand[0]);
    EXPECT_FALSE(dist->attacking_free_poses[0]);
    EXPECT_FALSE(dest->pos_free_lock_fired[0]);
}

// With no points there is nothing to draw from, so no soldier may be called. The attacker also
// passes 3 as its old point, an index outside the empty list.
TEST_F(AllocationTest, EmptyListsAnswerNothingAndDoNotCrash) {
    scene(0, 0);
    auto* w1 = soldier<Walker1>();
    auto* w2 = soldier<Walker2>();
    w2->dist = dist;
    auto* a = soldier<Attacker>();
    dist->get_random_position(w1, -1);
    dest->get_random_position_for_firing(w1, -1);
    w2->request();
    dist->get_random_attacking_pos_2(a, 3);
    steps(5);
    EXPECT_EQ(w1->answers + w2->answers + a->answers, 0);
}

TEST_F(AllocationTest, TargetPropertiesMarkCover) {
    ASSERT_TRUE(load(R"({"objects":[{"name":"pillar","components":[{"type":"target_properties","is_pillar":true,
        "pillar_new_destination":"/pillar/out"}],"children":[{"name":"out","position":[2,0,0]}]}]})"));
    auto* tp = on<game::target_properties>("pillar");
    EXPECT_TRUE(tp->is_pillar);
    EXPECT_FALSE(tp->is_blocker);
    // The path in the scene has to resolve to the child object itself, although that child is
    // declared after the component that refers to it.
    EXPECT_EQ(tp->get_pillar_new_destination(), eng->find("/pillar/out"));
}
