#include "platform/render/gles/PictureFile.h"

#include <gtest/gtest.h>
#include <stb/stb_image_write.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

namespace {

class PictureFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir = std::filesystem::temp_directory_path() /
              ("picturefile-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(dir);
    }
    void TearDown() override { std::filesystem::remove_all(dir); }
    // A w x h picture of one straight-alpha colour.
    std::string Png(const std::string& name, int w, int h, std::vector<uint8_t> rgba) {
        std::vector<uint8_t> px;
        for (int i = 0; i < w * h; ++i) px.insert(px.end(), rgba.begin(), rgba.end());
        const std::string file = (dir / name).string();
        EXPECT_TRUE(stbi_write_png(file.c_str(), w, h, 4, px.data(), w * 4));
        return file;
    }
    std::filesystem::path dir;
};

TEST_F(PictureFileTest, PicturesComePremultipliedAndSayWhetherTheyAreOpaque) {
    const DecodedPicture solid = ReadPicture(Png("solid.png", 3, 2, {200, 100, 50, 255}));
    ASSERT_EQ(solid.width, 3);
    ASSERT_EQ(solid.height, 2);
    EXPECT_TRUE(solid.opaque);
    EXPECT_EQ(std::vector<uint8_t>(solid.rgba.begin(), solid.rgba.begin() + 4),
              (std::vector<uint8_t>{200, 100, 50, 255}));

    const DecodedPicture glass = ReadPicture(Png("glass.png", 2, 2, {200, 100, 50, 128}));
    EXPECT_FALSE(glass.opaque);
    // 200 * 128 / 255 = 100.4, 100 * 128 / 255 = 50.2, 50 * 128 / 255 = 25.1
    EXPECT_EQ(std::vector<uint8_t>(glass.rgba.begin(), glass.rgba.begin() + 4),
              (std::vector<uint8_t>{100, 50, 25, 128}));
}

TEST_F(PictureFileTest, WhatIsReadAheadIsWhatAReadGivesAndIsTakenOnce) {
    std::vector<std::string> files;
    for (int i = 0; i < 6; ++i)
        files.push_back(Png("p" + std::to_string(i) + ".png", 4 + i, 3,
                            {static_cast<uint8_t>(i * 40), 90, 200, 255}));
    const std::string broken = (dir / "broken.png").string();
    std::ofstream(broken) << "\x89PNG\r\n\x1a\n not really";
    files.push_back(broken);
    files.push_back(files[0]);  // asked twice in one frame

    PictureReadAhead ahead;
    ahead.Read(files);
    EXPECT_EQ(ahead.Held(), 6u);  // the broken file is left to be read, and reported, when asked
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(files[i]);
        const DecodedPicture early = ahead.Take(files[i]);
        const DecodedPicture now = ReadPicture(files[i]);
        EXPECT_EQ(early.width, now.width);
        EXPECT_EQ(early.rgba, now.rgba);
        EXPECT_TRUE(early.opaque);
    }
    EXPECT_EQ(ahead.Held(), 0u);
    const DecodedPicture bad = ahead.Take(broken);
    EXPECT_TRUE(bad.rgba.empty());
    EXPECT_FALSE(bad.error.empty());
}

TEST_F(PictureFileTest, ReadingAheadStopsAtItsMemoryBound) {
    // 512 x 512 pictures are 1 MB each: no more than the bound's worth are held at once.
    std::vector<std::string> files;
    for (int i = 0; i < 8; ++i)
        files.push_back(Png("big" + std::to_string(i) + ".png", 512, 512, {10, 20, 30, 255}));
    PictureReadAhead ahead;
    ahead.Read(files);
    EXPECT_EQ(ahead.Held() * 512 * 512 * 4, PictureReadAhead::kMaxBytes);
    // The rest still read when asked for.
    EXPECT_EQ(ahead.Take(files.back()).width, 512);
    ahead.Clear();
    EXPECT_EQ(ahead.Held(), 0u);
}

TEST_F(PictureFileTest, StartedReadsFinishWithoutBeingWaitedForAndGiveWhatAReadGives) {
    std::vector<std::string> files;
    for (int i = 0; i < 6; ++i)
        files.push_back(Png("p" + std::to_string(i) + ".png", 5 + i, 4,
                            {90, static_cast<uint8_t>(i * 40), 200, 128}));
    const std::string broken = (dir / "broken.png").string();
    std::ofstream(broken) << "not a picture";
    files.push_back(broken);

    PictureReadAhead ahead;
    ahead.Start(files);
    // What cannot be read is known at once, and its reason given when taken.
    EXPECT_TRUE(ahead.Ready(broken));
    EXPECT_FALSE(ahead.Take(broken).error.empty());
    // Taking a picture still being read waits for it.
    EXPECT_EQ(ahead.Take(files[0]).rgba, ReadPicture(files[0]).rgba);
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    auto allReady = [&] {
        for (size_t i = 1; i < 6; ++i) {
            if (!ahead.Ready(files[i])) return false;
        }
        return true;
    };
    while (!allReady() && std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    ASSERT_TRUE(allReady());
    for (size_t i = 1; i < 6; ++i) {
        SCOPED_TRACE(files[i]);
        const DecodedPicture early = ahead.Take(files[i]);
        EXPECT_EQ(early.rgba, ReadPicture(files[i]).rgba);
        EXPECT_FALSE(early.opaque);
    }
    EXPECT_EQ(ahead.Held(), 0u);
}

TEST_F(PictureFileTest, APictureLargerThanTheBoundIsReadAheadAlone) {
    // 1100 x 1000 is 4.4 MB of pixels: read ahead by itself, the small one once it has gone.
    const std::string big = Png("big.png", 1100, 1000, {1, 2, 3, 255});
    const std::string small = Png("small.png", 4, 4, {1, 2, 3, 255});
    PictureReadAhead ahead;
    ahead.Read({big, small});
    EXPECT_EQ(ahead.Held(), 1u);
    EXPECT_TRUE(ahead.Ready(big));
    EXPECT_FALSE(ahead.Ready(small));
    // A picture read for a screen that has gone makes room for the next screen's.
    ahead.Keep({small});
    EXPECT_EQ(ahead.Held(), 0u);
    ahead.Read({small});
    EXPECT_TRUE(ahead.Ready(small));
    ahead.Keep({small});
    EXPECT_TRUE(ahead.Ready(small));
}

}  // namespace
