// The registry resets what joined it: everything on a process reset, only scene entries on a
// scene load, newest first.
#include "platform/core/StaticState.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

std::vector<std::string> resets;
int processValue = 0, sceneValue = 0;
void ResetProcessValue() {
    processValue = 0;
    resets.push_back("process");
}
void ResetSceneValue() {
    sceneValue = 0;
    resets.push_back("scene");
}
const bool joinedProcess = StaticState::Join("TestProcessValue", &ResetProcessValue);
const bool joinedScene = StaticState::Join("TestSceneValue", &ResetSceneValue, StaticScope::Scene);

TEST(StaticStateTest, ScopesAndOrder) {
    // Scene reset leaves process state alone; a full reset clears both, the later joiner first.
    ASSERT_TRUE(joinedProcess && joinedScene);
    const std::vector<std::string> names = StaticState::Names();
    const auto p = std::find(names.begin(), names.end(), "TestProcessValue");
    const auto s = std::find(names.begin(), names.end(), "TestSceneValue");
    ASSERT_NE(p, names.end());
    ASSERT_LT(p, s);

    processValue = sceneValue = 7;
    resets.clear();
    StaticState::ResetScene();
    EXPECT_EQ(processValue, 7);
    EXPECT_EQ(sceneValue, 0);
    EXPECT_EQ(resets, std::vector<std::string>{"scene"});

    processValue = sceneValue = 7;
    resets.clear();
    StaticState::ResetAll();
    EXPECT_EQ(processValue, 0);
    EXPECT_EQ(sceneValue, 0);
    EXPECT_EQ(resets, (std::vector<std::string>{"scene", "process"}));
}

}  // namespace
