// The built game, run offscreen for a few frames, writes a real picture: on a fresh data folder, the
// welcome card over the title screen.
#include "platform/image/ImageCodec.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <set>
#include <sys/wait.h>
#include <unistd.h>

namespace {
namespace fs = std::filesystem;

/// Number of distinct colours in a picture, up to a limit.
std::size_t DistinctColours(const PixelImage& image, std::size_t limit) {
    std::set<std::uint32_t> colours;
    for (std::size_t i = 0; i + 3 < image.pixels.size() && colours.size() < limit; i += 4) {
        colours.insert(static_cast<std::uint32_t>(image.pixels[i]) << 16 |
                       static_cast<std::uint32_t>(image.pixels[i + 1]) << 8 | image.pixels[i + 2]);
    }
    return colours.size();
}

std::string ReadText(const fs::path& file) {
    std::ifstream in(file);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}
} // namespace

TEST(Screenshot, OffscreenGameWritesTheWindowAsPng) {
    const fs::path dir = fs::temp_directory_path() / ("screenshot-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    for (const auto& [w, h] : {std::pair{540, 960}, std::pair{720, 960}}) {
        const fs::path shot = dir / ("shot-" + std::to_string(w) + ".png");
        // Mesa's software rasteriser still has worker threads when the game exits, and suspending them
        // can crash the sanitizers' exit-time leak check (as in the test processes themselves): the
        // picture is what this test is about, so that check is off for this run.
        const std::string command =
            std::string("ASAN_OPTIONS=detect_leaks=0 SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy '") +
            TESSELLUNE_GAME_PATH + "' --data-dir '" + (dir / "data").string() + "' --window " +
            std::to_string(w) + "x" + std::to_string(h) + " --frames 5 --screenshot '" + shot.string() +
            "' --log 2>'" + (dir / "log.txt").string() + "'";
        ASSERT_EQ(std::system(command.c_str()), 0) << command << "\n" << ReadText(dir / "log.txt");

        PixelImage image;
        ASSERT_TRUE(ImageCodec::Load(shot, image)) << shot;
        EXPECT_EQ(image.width, w);
        EXPECT_EQ(image.height, h);
        // Smoothed text gives dozens of shades; a blank or clear-only frame has a few.
        EXPECT_GT(DistinctColours(image, 2000), 40u) << shot;
        // The dimmed backdrop at the edge, not the black clear colour; the light card in the middle.
        const std::uint8_t* corner = image.pixel(2, 2);
        EXPECT_GT(int{corner[0]} + corner[1] + corner[2], 30);
        int light = 0;
        for (int y = h / 2 - 100; y < h / 2 + 100; ++y) {
            for (int x = 0; x < w; ++x) {
                const std::uint8_t* p = image.pixel(x, y);
                light += int{p[0]} + p[1] + p[2] > 700 ? 1 : 0;
            }
        }
        EXPECT_GT(light, w * 200 / 2) << "the card covers the middle of " << shot;
    }
    fs::remove_all(dir);
}

TEST(Screenshot, NoPictureAndAFailureWhenNoWindowCanBeOpened) {
    const fs::path dir = fs::temp_directory_path() / ("screenshot-fallback-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    const fs::path shot = dir / "shot.png";
    // The dummy video driver has no GL: the game runs headless, where frames are not drawn.
    const std::string command = std::string("SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy '") +
                                TESSELLUNE_GAME_PATH + "' --data-dir '" + (dir / "data").string() +
                                "' --frames 3 --screenshot '" + shot.string() + "' 2>/dev/null";
    const int status = std::system(command.c_str());
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1) << command;
    EXPECT_FALSE(fs::exists(shot)) << "a blank picture would pass for a real one";
    fs::remove_all(dir);
}
