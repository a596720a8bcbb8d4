/*
 * Checks that a GradientBackground takes one layer away from the main camera and gives it to a
 * camera and quad of its own, coloured by two colours. The scene holds one background wired to a
 * camera and one without, which must build nothing. The layer arithmetic is tested apart, with no
 * scene. Layer 8 and mask 256 are the same thing here, as 1 << 8 is 256.
 */
#include "studio/ui/GradientBackground.h"

#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "tests/studio/ui/StudioLibScene.h"

namespace {

class GradientBackgroundTest : public StudioLibTest {};

TEST_F(GradientBackgroundTest, BuildsASecondCameraAndAQuadOnTheGradientLayer) {
    Load("Gradient");
    Camera& main = Get<Camera>("Main");
    EXPECT_EQ(main.clearFlags, CameraClearFlags::Depth);
    EXPECT_EQ(main.cullingMask & 256, 0);
    EXPECT_NE(main.cullingMask & 1, 0) << "other layers stay";

    Camera& gradient = Get<Camera>("GradientCamera");
    EXPECT_EQ(gradient.transform().parent(), &Find("Gradient").transform());
    EXPECT_TRUE(gradient.orthographic);
    EXPECT_FLOAT_EQ(gradient.orthographicSize, 1.0f);
    EXPECT_EQ(gradient.clearFlags, CameraClearFlags::Depth);
    EXPECT_FLOAT_EQ(gradient.depth, 1.0f);
    EXPECT_EQ(gradient.cullingMask, 256);

    GameObject& plane = Find("GradientPlane");
    EXPECT_EQ(plane.layer, 8);
    EXPECT_NE(plane.GetComponent<MeshRenderer>(), nullptr);
    const GradientMesh* mesh = Get<GradientBackground>("Gradient").Mesh();
    ASSERT_NE(mesh, nullptr);
    // An orthographic size of 1 shows y from -1 to 1, so corners at 1 and -1 fill the height. The
    // half-width of 100 leaves ample room for wide screens.
    EXPECT_EQ(mesh->vertices[0], Vector3(-100, 1, 1));
    EXPECT_EQ(mesh->vertices[3], Vector3(100, -1, 1));
    const Color red{1, 0, 0, 1}, green{0, 1, 0, 1}, blue{0, 0, 1, 1};
    EXPECT_EQ(mesh->colors[1], red);
    EXPECT_EQ(mesh->colors[2], green);
    // The two triangles share the edge between vertices 1 and 2 and wind the same way, so both
    // face the same side.
    EXPECT_EQ(mesh->triangles, (std::array<int, 6>{0, 1, 2, 1, 3, 2}));

    // The mesh pointer fetched earlier is read again with no frame in between, so SetColor must
    // write into the existing mesh at once. Vertex 0 takes the first colour and vertex 3 the
    // second.
    Get<GradientBackground>("Gradient").SetColor(blue, red);
    EXPECT_EQ(mesh->colors[0], blue);
    EXPECT_EQ(mesh->colors[3], red);
}

TEST_F(GradientBackgroundTest, WithoutABackgroundCameraItLogsAndBuildsNothing) {
    Load("Gradient");
    EXPECT_EQ(game->log.Count("Must need reference background camera."), 1);
    EXPECT_EQ(Find("Unwired").transform().childCount(), 0);
    EXPECT_EQ(Get<GradientBackground>("Unwired").Mesh(), nullptr);
    game->RunFrames(2);   // its per-frame colour push has nothing to write
}

TEST(GradientBackground, LayerOfTheHighestBitOfTheMask) {
    struct Case {
        unsigned mask;
        int want;
    };
    // An empty mask gives -1. 256 | 4 has bits 8 and 2 set and gives 8, the higher one. The last
    // row needs the unsigned type, since bit 31 is the sign bit of an int.
    const Case cases[] = {{0, -1}, {1, 0}, {256, 8}, {256 | 4, 8}, {0x80000000u, 31}};
    for (const Case& row : cases) EXPECT_EQ(GradientBackground::LayerMaskToLayer(row.mask), row.want) << row.mask;
}

}  // namespace
