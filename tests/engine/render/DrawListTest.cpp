// Draw lists: which renderers a camera sees and in which order they are drawn.
#include "engine/render/DrawList.h"

#include "RenderScene.h"
#include "engine/render/Material.h"

using DrawListTest = RenderScene;

namespace {
// Item meshes are plain pointers, so the meshes must still be alive here. The names are copied out
// and can outlast the list.
std::vector<std::string> Names(const DrawList& list) {
    std::vector<std::string> names;
    for (const DrawItem& item : list.items()) {
        names.push_back(item.mesh->name);
    }
    return names;
}

/// Each renderer gets its own mesh named like it, so the order of items can be read back.
MeshRenderer* Named(const char* name, Vector3 position) {
    // A separate mesh per call is what makes the names distinct, because Names reads the mesh's
    // name and not the object's.
    auto mesh = std::make_shared<Mesh>(*RenderScene::UnitQuad());
    mesh->name = name;
    GameObject* object = GameObject::Create(name);
    object->transform().SetPosition(position);
    return object->AddComponent<MeshRenderer>(mesh);
}
} // namespace

TEST_F(DrawListTest, FartherZDrawsFirstUnlessSortingOrderOrQueueSaysOtherwise) {
    Camera* camera = MakeCamera("Camera");
    Named("near", {0.0f, 0.0f, -1.0f});
    Named("far", {0.0f, 0.0f, 2.0f});
    Named("middle", {0.0f, 0.0f, 0.0f});
    Named("twinA", {1.0f, 0.0f, 0.0f}); // same z as middle: creation order decides
    DrawList list;
    // The camera looks along positive z from -10, so z 2 is the farthest quad and is drawn first,
    // letting nearer ones cover it.
    list.Collect(*camera);
    EXPECT_EQ(Names(list), (std::vector<std::string>{"far", "middle", "twinA", "near"}));

    // By z alone this one would be drawn first. Order 1 moves it behind all the others, and -1
    // moves the next one ahead of its z.
    Named("raised", {0.0f, 0.0f, 5.0f})->SetSortingOrder(1); // farthest, but a higher order
    Named("lowered", {0.0f, 0.0f, -5.0f})->SetSortingOrder(-1);
    MeshRenderer* background = Named("background", {0.0f, 0.0f, -9.0f});
    // It gets a material of its own, so that changing the queue does not touch the material the
    // other quads draw with.
    background->SetSharedMaterial(Material::Create());
    // The queue is compared before the sorting order: the nearest quad, at z -9, now comes even
    // before the one with order -1.
    background->sharedMaterial()->SetRenderQueue(1000);
    // Collecting again replaces the old items. Otherwise the first four names would appear twice.
    list.Collect(*camera);
    EXPECT_EQ(Names(list), (std::vector<std::string>{"background", "lowered", "far", "middle", "twinA",
                                                     "near", "raised"}));
}

TEST_F(DrawListTest, CameraSeesOnlyItsLayersWhatIsInViewAndInItsClipRange) {
    Camera* camera = MakeCamera("Camera", {0.0f, 0.0f, -10.0f}, 5.0f); // shows x -2.5..2.5, y -5..5
    Named("default", {0.0f, 0.0f, 0.0f});
    Named("ui", {0.0f, 0.0f, 0.0f})->gameObject().SetLayer(5);
    // Quads are 1 unit wide. This one starts at 2.9 - 0.5 = 2.4, just inside the edge at 2.5,
    // while the next starts at 2.6, just outside.
    Named("edge", {2.9f, 0.0f, 0.0f});     // its left half reaches into the view
    Named("outside", {3.1f, 0.0f, 0.0f});  // entirely right of the view
    Named("behind", {0.0f, 0.0f, -10.5f}); // behind the camera
    Named("beyond", {0.0f, 0.0f, 995.0f}); // past the far plane
    Named("disabled", {0.0f, 0.0f, 0.0f})->SetEnabled(false);
    Named("inactive", {0.0f, 0.0f, 0.0f})->gameObject().SetActive(false);
    // A renderer without a mesh adds no item, so Names has no null mesh to read.
    GameObject::Create("no mesh")->AddComponent<MeshRenderer>();

    DrawList list;
    list.Collect(*camera);
    EXPECT_EQ(Names(list), (std::vector<std::string>{"default", "ui", "edge"}));

    // The mask has one bit per layer, so 1 << 5 keeps layer 5 alone and its complement, used
    // further down, keeps all the others.
    camera->SetCullingMask(1 << 5);
    list.Collect(*camera);
    EXPECT_EQ(Names(list), (std::vector<std::string>{"ui"}));

    camera->SetCullingMask(~(1 << 5));
    list.Collect(*camera);
    EXPECT_EQ(Names(list), (std::vector<std::string>{"default", "edge"}));
}

TEST_F(DrawListTest, RotatedAndScaledParentsMoveTheCullingBox) {
    Camera* camera = MakeCamera("Camera", {0.0f, 0.0f, -10.0f}, 1.0f); // shows x -0.5..0.5
    GameObject* parent = GameObject::Create("parent");
    parent->transform().SetPosition({2.0f, 0.0f, 0.0f});
    auto mesh = std::make_shared<Mesh>(*UnitQuad());
    mesh->name = "child";
    // The child sits on the parent's origin, so its quad first covers x 1.5 to 2.5, clear of the
    // view's edge at 0.5.
    GameObject* child = GameObject::Create("child", &parent->transform());
    child->AddComponent<MeshRenderer>(mesh);
    DrawList list;
    list.Collect(*camera);
    EXPECT_TRUE(list.items().empty());
    // Scaling the parent by 4 stretches the child to 2 - 2 = 0 up to 2 + 2 = 4, which overlaps the
    // view. Culling therefore has to use the world matrix, whose x scale is the 4 checked below.
    parent->transform().SetLocalScale({4.0f, 1.0f, 1.0f}); // reaches x 0..4
    list.Collect(*camera);
    EXPECT_EQ(Names(list), (std::vector<std::string>{"child"}));
    EXPECT_FLOAT_EQ(list.items()[0].world.a, 4.0f);
}

namespace {
// Stands in for a system that draws without renderer components. Collect calls it with the camera
// being drawn, CollectOverlay with null, and this source adds an item only in the first case.
class FixedSource : public DrawSource {
public:
    explicit FixedSource(const Mesh* mesh) : mesh_(mesh) {}
    void CollectDraws(const Camera* camera, std::vector<DrawItem>& out) override {
        if (camera == nullptr) {
            // Only the call is counted. No item is added, which is why the overlay list must end
            // up empty.
            ++overlayCalls;
            return;
        }
        // The item's camera is left unset here; the test checks that it holds the collecting
        // camera after Collect.
        DrawItem& item = out.emplace_back();
        item.mesh = mesh_;
        item.material = RendererComponent::defaultMaterial().get();
        item.texture = Texture::white().get();
        item.z = 100.0f; // far away: sorted before the renderers
    }
    int overlayCalls = 0;

private:
    // Not owned: the test's shared pointer has to keep the mesh alive while items refer to it.
    const Mesh* mesh_;
};
} // namespace

TEST_F(DrawListTest, SourcesAddItemsThatAreSortedWithTheRenderers) {
    Camera* camera = MakeCamera("Camera");
    Named("piece", {0.0f, 0.0f, 0.0f});
    auto mesh = std::make_shared<Mesh>(*UnitQuad());
    mesh->name = "from source";
    FixedSource source(mesh.get());
    // The list keeps the address of a local object, so RemoveSource must run before the test
    // returns. The checks in between are EXPECTs, which do not leave early.
    DrawList::AddSource(&source);
    DrawList list;
    list.Collect(*camera);
    EXPECT_EQ(Names(list), (std::vector<std::string>{"from source", "piece"}));
    EXPECT_EQ(list.items()[0].camera, camera);
    // The overlay pass also replaces the earlier items, so the two from Collect are gone.
    list.CollectOverlay();
    EXPECT_EQ(source.overlayCalls, 1);
    EXPECT_TRUE(list.items().empty());
    DrawList::RemoveSource(&source);
    list.Collect(*camera);
    EXPECT_EQ(Names(list), (std::vector<std::string>{"piece"}));
}
