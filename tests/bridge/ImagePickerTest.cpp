// Picking images: sizes passed through, paths handed back on the main thread.
#include "bridge/ImagePicker.h"

#include "platform/core/GameObject.h"
#include "support/HostFixture.h"

#include <thread>

using Zintra::ImagePicker;

namespace {
class ImagePickerTest : public HostFixture {};
}  // namespace

TEST_F(ImagePickerTest, BothSourcesPassTheSizesAndTheListener) {
    // Camera and library: the two int sizes unchanged, then the listener.
    ASSERT_TRUE(ImagePicker::PickFromCamera(512, 128, [](auto&, auto&) {}));
    ASSERT_TRUE(ImagePicker::PickFromPhoto(-1, 0, [](auto&, auto&) {}));
    const std::string c = "static com.teskol.nativeaccess.ImagePicker.";
    EXPECT_EQ(host.CallTexts(),
              (std::vector<std::string>{c + "pickFromCamera(int 512, int 128, listener "
                                            "com.teskol.nativeaccess.ImagePickListener)",
                                        c + "pickFromPhoto(int -1, int 0, listener "
                                            "com.teskol.nativeaccess.ImagePickListener)"}));
}

TEST_F(ImagePickerTest, PathsArriveAsStringsOrObjectsOnTheMainThread) {
    // "onPick" with plain strings and with objects read through their toString; both reach
    // `complete` on the main thread; a pick with one path is dropped with one error line.
    std::vector<std::string> got;
    std::thread::id where;
    ASSERT_TRUE(
        ImagePicker::PickFromPhoto(256, 64, [&](const std::string& a, const std::string& b) {
            got.push_back(a + "|" + b);
            where = std::this_thread::get_id();
        }));
    auto listener = host.Listeners().at(0);
    host.Send(listener, "onPick", R"(["/sd/a.jpg","/cache/a_s.jpg"])");
    host.Send(listener, "onPick", R"([{"toString":"/sd/b.jpg"},{"toString":"/cache/b_s.jpg"}])");
    host.Send(listener, "onPick", R"(["/sd/c.jpg"])");
    host.WaitIdle();
    EXPECT_TRUE(got.empty());
    Driver().StepFrame();
    EXPECT_EQ(got,
              (std::vector<std::string>{"/sd/a.jpg|/cache/a_s.jpg", "/sd/b.jpg|/cache/b_s.jpg"}));
    EXPECT_EQ(where, std::this_thread::get_id());
    EXPECT_EQ(Logs().Count(LogLevel::Error,
                           "ImagePicker: dropped a malformed answer onPick: "
                           "argument 1 is missing"),
              1);
}

TEST_F(ImagePickerTest, APickForAClosedScreenIsDropped) {
    // The asking object died before the host answered: `complete` never runs.
    GameObject* screen = GameObject::Create("Avatar");
    int picks = 0;
    ASSERT_TRUE(ImagePicker::PickFromCamera(
        1, 1, [&](auto&, auto&) { ++picks; }, screen));
    GameObject::Destroy(screen);
    Driver().StepFrame();
    host.Send(host.Listeners().at(0), "onPick", R"(["a","b"])");
    host.WaitIdle();
    Driver().StepFrame();
    EXPECT_EQ(picks, 0);
    EXPECT_EQ(Logs().Count(LogLevel::Error), 0);
}
