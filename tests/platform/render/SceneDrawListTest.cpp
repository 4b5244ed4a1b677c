#include "platform/render/SceneDrawList.h"

#include "platform/core/GameObject.h"
#include "platform/render/MeshRenderer.h"
#include "support/EngineFixture.h"

#include <string>

namespace {

// Gathers the draw list without a GPU, for a 480 x 640 viewport and a camera at the origin
// looking along +z.
class SceneDrawListTest : public EngineFixture {
protected:
    void SetUp() override {
        GameObject* cam = GameObject::Create("Main Camera");
        cam->SetTag("MainCamera");
        cam->transform().LookAt({0, 0, 1});
    }
    GameObject* Solid(const std::string& name, PrimitiveMesh mesh, glm::vec3 pos, glm::vec3 size) {
        GameObject* o = GameObject::Create(name);
        o->transform().SetPosition(pos);
        MeshRenderer& r = o->AddComponent<MeshRenderer>();
        r.mesh = mesh;
        r.size = size;
        return o;
    }
    const SceneDrawList& Build(int width = 480, int height = 640) {
        BuildSceneDrawList(GetEngine(), width, height, list);
        return list;
    }
    SceneDrawList list;
};

// Copies of one shape stay one group, cut as finely as the nearest copy shows; far away or on a
// small screen the same shape is cut coarser.
TEST_F(SceneDrawListTest, CurvesAreCutAsFineAsTheNearestCopyNeeds) {
    const glm::vec3 size(0.5f, 1, 0.5f);
    GameObject* nearCopy = Solid("near", PrimitiveMesh::Capsule, {0, 0, 5}, size);
    Solid("far", PrimitiveMesh::Capsule, {0, 0, 200}, size);

    ASSERT_EQ(Build().groups.size(), 1u);
    const int nearDetail = list.groups.begin()->first.detail;
    EXPECT_EQ(list.groups.begin()->second.solid.size(), 2u);
    EXPECT_EQ(nearDetail, kMaxMeshDetail);  // a radius of about 28 pixels

    nearCopy->SetActive(false);
    ASSERT_EQ(Build().groups.size(), 1u);
    const int farDetail = list.groups.begin()->first.detail;
    EXPECT_LT(farDetail, nearDetail);
    EXPECT_EQ(farDetail, MeshDetailFor(PrimitiveMesh::Capsule, 0));  // under a pixel

    // The same near copy on a screen a tenth the height shows a tenth as large.
    nearCopy->SetActive(true);
    ASSERT_EQ(Build(48, 64).groups.size(), 1u);
    EXPECT_LT(list.groups.begin()->first.detail, nearDetail);

    // Shapes without curves are not split by detail at any distance.
    Solid("box near", PrimitiveMesh::Box, {1, 0, 5}, size);
    Solid("box far", PrimitiveMesh::Box, {1, 0, 300}, size);
    Build();
    int boxGroups = 0;
    for (const auto& [key, group] : list.groups) {
        if (key.mesh != PrimitiveMesh::Box) continue;
        ++boxGroups;
        EXPECT_EQ(key.detail, 0);
        EXPECT_EQ(group.solid.size(), 2u);
    }
    EXPECT_EQ(boxGroups, 1);
}

// Solids wholly outside the view are left out; one that reaches into it from outside stays.
TEST_F(SceneDrawListTest, SolidsOutsideTheViewAreLeftOut) {
    struct Case {
        const char* name;
        glm::vec3 pos, size;
        bool drawn;
    };
    const Case cases[] = {
        {"ahead", {0, 0, 10}, {1, 1, 1}, true},
        {"behind the camera", {0, 0, -10}, {1, 1, 1}, false},
        {"far to the right", {40, 0, 10}, {1, 1, 1}, false},
        {"far above", {0, 40, 10}, {1, 1, 1}, false},
        {"beyond the far plane", {0, 0, 5000}, {1, 1, 1}, false},
        // The view reaches 4.3 units to the side at this distance.
        {"wide, centre outside, reaching in", {10, 0, 10}, {14, 1, 1}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject* o = Solid(c.name, PrimitiveMesh::Box, c.pos, c.size);
        EXPECT_EQ(Build().SolidCount(), c.drawn ? 1u : 0u);
        o->SetActive(false);
    }
}

}  // namespace
