// A running game as the program builds it (every component type the program
// registers, its services, an in-memory settings store), for tests of the
// shipped scenes and templates under assets/.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/core/component.h"
#include "platform/core/engine.h"
#include "platform/log/log.h"
#include "platform/store/settings_store.h"

namespace content_test {

/// Test-only receiver put on the interface object: records "game_is_ended".
class EndProbe : public engine::Component {
public:
    int calls = 0;
    bool status = false;
    double at = -1.0;  ///< game time of the first call, seconds
    void game_is_ended(bool s);
};

class ContentTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    /// Sets GameManager.level_no and loads the level scene "1" (its first frame runs).
    bool load_level(int level);
    void step(int frames);
    /// Every error line written since the capture began, one per line.
    std::string errors() const;
    /// Every warning and error line, one per line.
    std::string problems() const;
    /// The static GameManager field `name` as an int (bools as 0/1).
    int manager_static(const char* name) const;

    engine::log::Capture capture;
    std::unique_ptr<engine::store::SettingsStore> store;
    std::unique_ptr<engine::Engine> eng;
};

}  // namespace content_test
