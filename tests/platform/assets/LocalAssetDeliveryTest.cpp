// Local asset delivery: installed bundles load on a worker and answer on the main thread.
#include "platform/assets/LocalAssetDelivery.h"

#include "engine/core/MainThreadQueue.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "support/TempDir.h"

#include <chrono>
#include <gtest/gtest.h>
#include <thread>

namespace {
/// Drains the main-thread queue until the answer came or a second passed.
template <class Done> void WaitFor(const Done& done) {
    // The sleep makes 1000 rounds last at least a second. Running out of rounds is not reported
    // here, so callers assert their own condition afterwards.
    for (int i = 0; i < 1000 && !done(); ++i) {
        MainThreadQueue::RunPending();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}
} // namespace

TEST(LocalAssetDeliveryTest, InstalledBundleLoadsThroughTheLoaderOnAnotherThread) {
    TempDir bundles;
    std::filesystem::create_directories(bundles / "PuzzleBundle1");
    const auto mainThread = std::this_thread::get_id();
    std::thread::id loaderThread;
    // The loader notes its own thread instead of asserting on the spot. The test reads
    // loaderThread only after the answer has come, when the loader has finished writing it.
    LocalAssetDelivery delivery(bundles.path(), [&](const std::filesystem::path& folder) {
        loaderThread = std::this_thread::get_id();
        EXPECT_EQ(folder.filename(), "PuzzleBundle1");
        return std::vector<std::shared_ptr<Sprite>>{Sprite::Create(Texture::white())};
    });
    EXPECT_TRUE(delivery.ArePacksInstalled("PuzzleBundle1"));
    // A name with a parent step in it must not count as installed, even though its last part
    // matches a real bundle.
    EXPECT_FALSE(delivery.ArePacksInstalled("../PuzzleBundle1"));
    std::optional<BundleLoad> result;
    delivery.LoadAllImages("PuzzleBundle1", [&](const BundleLoad& load) {
        EXPECT_EQ(std::this_thread::get_id(), mainThread);
        result = load;
    });
    WaitFor([&] { return result.has_value(); });
    // Stops the test when the wait ran out, since the lines below dereference the optional.
    ASSERT_TRUE(result);
    EXPECT_EQ(result->status, BundleLoadStatus::Succeeded);
    EXPECT_EQ(result->sprites.size(), 1u);
    EXPECT_NE(loaderThread, mainThread);
    EXPECT_EQ(delivery.AssetPackPaths(), std::vector<std::string>{(bundles / "PuzzleBundle1").string()});
}

TEST(LocalAssetDeliveryTest, MissingBundleOrThrowingLoaderReportFailure) {
    TempDir bundles;
    std::filesystem::create_directories(bundles / "Broken");
    LocalAssetDelivery delivery(
        bundles.path(), [](const std::filesystem::path& folder) -> std::vector<std::shared_ptr<Sprite>> {
            // The delivery has to catch this itself: an exception that leaves a thread's function
            // ends the whole process.
            throw std::runtime_error("cannot read " + folder.string());
        });
    std::vector<BundleLoad> results;
    delivery.LoadAllImages("Missing", [&](const BundleLoad& load) { results.push_back(load); });
    delivery.LoadAllImages("Broken", [&](const BundleLoad& load) { results.push_back(load); });
    // Both answers must be in before the checks, which index them in the order of the requests.
    WaitFor([&] { return results.size() == 2; });
    ASSERT_EQ(results.size(), 2u);
    EXPECT_EQ(results[0].status, BundleLoadStatus::Failed);
    // The two failures stay distinguishable: a missing folder gives Failed, while an exception
    // from the loader gives Unknown and carries the exception's text in error.
    EXPECT_EQ(results[1].status, BundleLoadStatus::Unknown);
    EXPECT_NE(results[1].error.find("cannot read"), std::string::npos);
}
