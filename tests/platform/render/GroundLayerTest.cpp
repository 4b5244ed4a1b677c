/*
 * Builds small scenes and checks which planes FindGroundLayer picks and in what order. Each case
 * starts from a fresh engine with a camera and a ground, adds its own shapes, and hands over to
 * Layer, which gathers the draw list, adds the sprites and turns the resulting pieces back into
 * names. Planes are recognised by size alone, so planes within one scene must differ in size.
 */
#include "platform/render/GroundLayer.h"

#include "platform/core/GameObject.h"
#include "platform/render/MeshRenderer.h"
#include "support/EngineFixture.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace {

// A board seen from above and behind, as the game's camera sees it: a 10 x 10 ground at height
// 0 around the origin, the camera at (0, 15, -15) looking at the origin, 480 x 640 pixels.
class GroundLayerTest : public EngineFixture {
public:
    // Runs before each case, since all cases share one fixture: without the relaunch and the
    // clearing, shapes, sprites and names of the case before would still be there.
    void Start() {
        Relaunch();
        sprites.clear();
        names.clear();
        GameObject* camera = GameObject::Create("Main Camera");
        camera->SetTag("MainCamera");
        camera->transform().SetPosition({0, 15, -15});
        camera->transform().LookAt({0, 0, 0});
        Plane("ground", 0);
    }
    MeshRenderer& Solid(const std::string& name, PrimitiveMesh mesh, glm::vec3 pos,
                        glm::vec3 size) {
        GameObject* o = GameObject::Create(name);
        o->transform().SetPosition(pos);
        MeshRenderer& r = o->AddComponent<MeshRenderer>();
        r.mesh = mesh;
        r.size = size;
        return r;
    }
    // The height comes from its own parameter; the y of at is ignored.
    MeshRenderer& Plane(const std::string& name, float height, glm::vec2 size = {10, 10},
                        glm::vec3 at = {0, 0, 0}) {
        // A second plane of the same size would overwrite this entry, so a case must not add
        // another 10 x 10 plane beside the ground.
        names[{size.x, size.y}] = name;
        return Solid(name, PrimitiveMesh::Plane, {at.x, height, at.z}, {size.x, 0, size.y});
    }
    // The names of the layer's planes in drawing order.
    std::vector<std::string> Layer(size_t objects) {
        BuildSceneDrawList(GetEngine(), 480, 640, list);
        // Nothing was left out of view, so the layer is decided by the test's own shapes.
        EXPECT_EQ(list.SolidCount(), objects);
        // Sprites skip the scene and go straight into the list, after the solids are counted, so a
        // case's object count leaves them out.
        list.sprites.insert(list.sprites.end(), sprites.begin(), sprites.end());
        std::vector<std::string> layer;
        for (const GroundPiece& p : FindGroundLayer(list, {480, 640})) {
            // The planes here differ in size, so each group holds one plane.
            EXPECT_EQ(p.instance, 0u);
            // The key carries the width in x and the depth in z, as Plane stored them; at() throws
            // if a piece has a size no plane was registered with.
            layer.push_back(names.at({p.key.size.x, p.key.size.z}));
        }
        return layer;
    }

    SceneDrawList list;
    std::vector<SpriteQuad> sprites;
    std::map<std::pair<float, float>, std::string> names;
};

// Which planes make the ground layer, for one scene each: what stands on the ground never
// keeps it out; what reaches below it keeps it out only where the ground would hide that part.
TEST_F(GroundLayerTest, PlanesJoinTheLayerUnlessSomethingBelowThemCouldBeHidden) {
    struct Case {
        const char* scene;
        // Takes the fixture as a parameter, which is why its helpers are public: a test class
        // derived from it may not reach protected members through a plain GroundLayerTest
        // reference.
        std::function<void(GroundLayerTest&)> build;
        size_t objects;  // solids in view, the ground included
        std::vector<std::string> layer;
    };
    const Case cases[] = {
        {"a box standing on the ground",
         [](GroundLayerTest& t) {
             // The bottom is at 0.5 - 0.5 = 0, level with the ground and not below it.
             t.Solid("box", PrimitiveMesh::Box, {0, 0.5f, 0}, {1, 1, 1});
         },
         2,
         {"ground"}},
        {"a box sunk half into the ground",
         [](GroundLayerTest& t) {
             t.Solid("box", PrimitiveMesh::Box, {0, 0, 0}, {1, 1, 1});
         },
         2,
         {}},
        {"a rounded box a hair below the ground: less than half a pixel on screen",
         [](GroundLayerTest& t) {
             t.Solid("box", PrimitiveMesh::RoundedBox, {0, 0.499f, 0}, {1, 1, 1});
         },
         2,
         {"ground"}},
        {"a box below the ground's height, off its side, where the ground hides nothing",
         [](GroundLayerTest& t) {
             // The box spans x 6.5 to 7.5 and y -1.5 to -0.5. The sight line to its lowest
             // near-side edge crosses height 0 at about x = 5.9, past the ground's edge at 5.
             t.Solid("box", PrimitiveMesh::Box, {7, -1, 0}, {1, 1, 1});
         },
         2,
         {"ground"}},
        {"a box below the ground's height, off its far edge, seen through the ground",
         [](GroundLayerTest& t) {
             // The sight line to the top front edge, at y -0.5 and z 5.5, crosses height 0 at
             // about z = 4.8, still inside the ground's edge at 5, so the ground would cover it.
             t.Solid("box", PrimitiveMesh::Box, {0, -1, 6}, {1, 1, 1});
         },
         2,
         {}},
        {"an outline reaching below a sphere that rests on the ground",
         [](GroundLayerTest& t) {
             // The ball itself ends exactly at height 0, so only the outline width can keep the
             // ground out.
             MeshRenderer& r = t.Solid("ball", PrimitiveMesh::Sphere, {0, 0.5f, 0}, {1, 1, 1});
             r.GetMaterial().SetFloat("_Width", 0.5f);
         },
         2,
         {}},
        {"a sprite dipping into the ground",
         [](GroundLayerTest& t) {
             SpriteQuad q;
             const glm::vec3 corners[4] = {{-1, -0.3f, 0}, {1, -0.3f, 0}, {1, 1, 0}, {-1, 1, 0}};
             std::copy(std::begin(corners), std::end(corners), q.corners);
             t.sprites.push_back(q);
         },
         1,
         {}},
        {"a tilted plane",
         [](GroundLayerTest& t) {
             // Even the low edge stays well above the ground, at about 2 - 2 * sin(20°) = 1.3, so
             // only the tilted plane is left out.
             t.Plane("tilted", 2, {4, 4}).transform().SetEulerAngles({20, 0, 0});
         },
         2,
         {"ground"}},
        {"a plane turned face down",
         [](GroundLayerTest& t) {
             t.Plane("down", 1, {4, 4}).transform().SetEulerAngles({180, 0, 0});
         },
         2,
         {"ground"}},
        {"lanes on the ground, listed before it, and a mat on one lane",
         [](GroundLayerTest& t) {
             t.Plane("lane", 0.02f, {2, 6}, {-2, 0, 0});
             t.Plane("mat", 0.02f, {1, 1}, {-2, 0, 0});
         },
         3,
         {"ground", "mat", "lane"}},
        {"a mat on a raised lane that a post is sunk into, away from the mat: both stay out",
         [](GroundLayerTest& t) {
             t.Plane("lane", 0.2f, {2, 6}, {-2, 0, 0});
             t.Plane("mat", 0.2f, {1, 1}, {-2, 0, 0});
             // The post spans heights 0.05 to 0.55: below the lane at 0.2 but above the ground,
             // which therefore stays. The mat ends at z = -0.5 and the post at -1.75, so the mat
             // goes only because its lane does.
             t.Solid("post", PrimitiveMesh::Box, {-2, 0.3f, -2}, {0.5f, 0.5f, 0.5f});
         },
         4,
         {"ground"}},
        {"a plane kept out by a box sunk into it takes out the plane above it in its shadow",
         [](GroundLayerTest& t) {
             t.Plane("deck", 0.5f, {4, 4}, {0, 0, 2});
             // The post reaches 0.5 below the ground but is nowhere behind the deck, which begins
             // at z = 0. The deck is lost through the ground alone; the next case has the same
             // deck without the post and keeps both.
             t.Solid("post", PrimitiveMesh::Box, {0, 0, -4}, {0.5f, 1, 0.5f});
         },
         3,
         {}},
        {"a deck standing apart from the ground keeps its place above it",
         [](GroundLayerTest& t) {
             t.Plane("deck", 0.5f, {4, 4}, {0, 0, 2});
         },
         2,
         {"ground", "deck"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scene);
        Start();
        c.build(*this);
        EXPECT_EQ(Layer(c.objects), c.layer);
    }
}

}  // namespace
