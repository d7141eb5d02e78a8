// Loading the catalogue asset: bad pictures and files are logged and skipped; the shipped catalogue loads.
#include "catalogue/SpriteCatalogueLoader.h"

#include "platform/image/ImageCodec.h"
#include "support/AssetFixture.h"
#include "support/ClaimedPictureSize.h"

#include <fstream>
#include <gtest/gtest.h>
#include <set>
#include <sys/resource.h>
#include <sys/wait.h>

namespace {

// TESSELLUNE_ASSETS_DIR has to be defined by the build as the assets folder; without it this file
// does not compile.
const std::filesystem::path kShippedCatalogue =
    std::filesystem::path(TESSELLUNE_ASSETS_DIR) / "pictures" / "catalogue.json";

// Writes a JPEG of one even red colour, making its folder first so callers can name paths that do
// not exist yet. The assertion needs a void function, and when it fails it returns from this
// helper alone: the calling test runs on, marked as failed.
void WritePicture(const std::filesystem::path& file, int width, int height) {
    std::filesystem::create_directories(file.parent_path());
    PixelImage image(width, height);
    // Pixels are four bytes each, so the index steps by 4: byte i is red and byte i + 3 is alpha.
    // The tests here compare the red channel only.
    for (std::size_t i = 0; i < image.pixels.size(); i += 4) {
        image.pixels[i] = 200;     // red
        image.pixels[i + 3] = 255; // opaque
    }
    ASSERT_TRUE(ImageCodec::SaveJpeg(image, file));
}

} // namespace

TEST(SpriteCatalogueLoader, KeepsGoodPicturesAndLogsEachBadOneWithItsFileName) {
    TempAssetFolder folder;
    // Built-in pictures are looked up as catalogue/NAME.jpg beside the JSON file and bundle
    // pictures as bundle/BUNDLE/NAME.jpg. Of the six list entries, "small" has the wrong size,
    // "absent" has no file, "garbage" is not a picture and 7 is not a string, which leaves "good"
    // and "good2".
    const auto file = folder.Write("catalogue.json", R"({
        "spriteList": ["good", "small", "absent", "garbage", 7, "good2"],
        "bundles": {"PuzzleBundle1": ["extra", "lost"]},
        "spriteTagsList": ["good:red", "extra:red,bundle", "nocolon"]})");
    WritePicture(folder.path() / "catalogue" / "good.jpg", 512, 512);
    WritePicture(folder.path() / "catalogue" / "good2.jpg", 512, 512);
    WritePicture(folder.path() / "catalogue" / "small.jpg", 64, 48);
    folder.Write("catalogue/garbage.jpg", "this is not a picture");
    WritePicture(folder.path() / "bundle" / "PuzzleBundle1" / "extra.jpg", 512, 512);

    // Created before the loader, so that messages from every later step, from Read to LoadBundle,
    // can be checked.
    LogCapture log;
    SpriteCatalogueLoader loader(file);
    ASSERT_TRUE(loader.Read());
    auto catalogue = std::make_shared<SpriteListData>();
    loader.LoadBuiltIn(*catalogue);

    // An ASSERT, because the next lines index elements 0 and 1 and would read past the end of a
    // shorter list.
    ASSERT_EQ(catalogue->spriteList.size(), 2u);
    EXPECT_EQ(catalogue->spriteList[0]->name(), "good");
    EXPECT_EQ(catalogue->spriteList[1]->name(), "good2");
    EXPECT_NE(catalogue->GetSprite("good"), nullptr);
    EXPECT_TRUE(log.Contains({"small.jpg", "64 x 48"}));
    EXPECT_TRUE(log.Contains({"absent.jpg"}));
    EXPECT_TRUE(log.Contains({"garbage.jpg"}));
    EXPECT_TRUE(log.Contains({"catalogue.json", "7"}));

    const auto sprite = catalogue->spriteList[0];
    EXPECT_EQ(sprite->texture()->width(), 512);
    EXPECT_EQ(sprite->rect().width, 512.0f);
    EXPECT_EQ(sprite->normalizedPivot().x, 0.5f);
    EXPECT_EQ(sprite->pixelsPerUnit(), 100.0f);
    // JPEG is lossy, so the red value is compared loosely: 200 / 255 is about 0.784, and 0.05
    // allows some 13 of 255 steps either way.
    EXPECT_NEAR(sprite->texture()->GetPixel(10, 10).r, 200.0f / 255.0f, 0.05f);

    SpriteTagsData tags;
    // Tags are loaded before the bundle on purpose. Both "good" and "extra" carry the tag "red",
    // but "extra" is not in the catalogue yet, so the tag holds one picture.
    loader.LoadTags(tags, catalogue);
    EXPECT_TRUE(log.Contains({"catalogue.json", "nocolon"}));
    EXPECT_EQ(tags.GetTagSprites("red")->size(), 1u);

    catalogue->AddSprites(loader.LoadBundle("PuzzleBundle1"));
    EXPECT_TRUE(log.Contains({"lost.jpg"}));
    // With "extra" now in the catalogue, Reload can resolve its entry and "red" grows from 1 to 2.
    // The tag is fetched again afterwards, not through a pointer kept from before the reload.
    tags.Reload();
    EXPECT_EQ(tags.GetTagSprites("red")->size(), 2u);
    // "good", "good2" and "extra"; the bundle's "lost" has no file and adds nothing, not even an
    // empty slot.
    EXPECT_EQ(catalogue->GetAmount(), 3);
    EXPECT_TRUE(loader.LoadBundle("NoSuchBundle").empty());
}

TEST(SpriteCatalogueLoader, APictureClaimingAGiantSizeIsSkippedWithoutDecodingIt) {
    TempAssetFolder folder;
    const auto file = folder.Write("catalogue.json", R"({"spriteList": ["giant", "good"]})");
    WritePicture(folder.path() / "catalogue" / "good.jpg", 512, 512);
    // A file of a few kilobytes whose header says 9000 x 9000: 300 MB of pixels if decoded.
    WritePicture(folder.path() / "catalogue" / "giant.jpg", 512, 512);
    // The giant picture starts as a real 512 x 512 JPEG, which is read back, given a false size
    // and written over the same name. The inner block closes the input stream before the file is
    // overwritten.
    std::vector<std::uint8_t> bytes;
    {
        std::ifstream in(folder.path() / "catalogue" / "giant.jpg", std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    folder.Write("catalogue/giant.jpg", [&] {
        const auto giant = claimed_size::Jpeg(bytes, 9000, 9000);
        return std::string(giant.begin(), giant.end());
    }());

    // Loaded in a child process, whose peak memory then says what this load alone cost.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // ru_maxrss is a high-water mark that does not fall when memory is freed, so a large
        // decode buffer would show even if it were released before the second reading. The
        // kilobyte unit is the Linux one.
        const auto peakKilobytes = [] {
            rusage usage{};
            ::getrusage(RUSAGE_SELF, &usage);
            return usage.ru_maxrss;
        };
        const long before = peakKilobytes();
        LogCapture log;
        SpriteCatalogueLoader loader(file);
        SpriteListData catalogue;
        // The child reports through its exit code: 3 for a failed Read, 4 for a picture not
        // skipped, 5 for too much memory, 0 for success. _exit ends it at once, without running
        // the destructors of objects copied from the parent, such as the asset folder, or flushing
        // the inherited output buffers a second time.
        if (!loader.Read()) {
            ::_exit(3);
        }
        loader.LoadBuiltIn(catalogue);
        const long grown = peakKilobytes() - before;
        // Decoding 9000 x 9000 pixels at 4 bytes takes 324,000,000 bytes, about five times the 64
        // MB limit, while a 512 x 512 picture needs 1 MB. A wrong skip is reported ahead of excess
        // memory, so code 4 hides code 5.
        const bool skipped = catalogue.GetAmount() == 1 && catalogue.GetSprite("good") != nullptr &&
                             log.Contains({"giant.jpg", "9000 x 9000", "skipped"});
        ::_exit(!skipped ? 4 : grown > 64 * 1024 ? 5 : 0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    // WEXITSTATUS has a meaning only after a normal exit, so a child killed by a signal must stop
    // the test here.
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_NE(WEXITSTATUS(status), 4) << "the giant picture was not skipped with a log line naming it";
    EXPECT_NE(WEXITSTATUS(status), 5) << "the load took more than 64 MB: the giant picture was decoded";
    // Also catches code 3, which has no message of its own above.
    EXPECT_EQ(WEXITSTATUS(status), 0);
}

TEST(SpriteCatalogueLoader, PicturesAreDecodedWhenFirstNeededAndOneGoneByThenShowsGrey) {
    TempAssetFolder folder;
    const auto file = folder.Write("catalogue.json", R"({"spriteList": ["kept", "gone"]})");
    WritePicture(folder.path() / "catalogue" / "kept.jpg", 512, 512);
    WritePicture(folder.path() / "catalogue" / "gone.jpg", 512, 512);

    LogCapture log;
    SpriteCatalogueLoader loader(file);
    ASSERT_TRUE(loader.Read());
    SpriteListData catalogue;
    loader.LoadBuiltIn(catalogue);
    ASSERT_EQ(catalogue.GetAmount(), 2);
    // Asking for the texture must not decode it, as the isLoaded checks below confirm. The
    // catalogue keeps the sprites alive while these references are used.
    const auto& kept = catalogue.GetSprite("kept")->texture();
    const auto& gone = catalogue.GetSprite("gone")->texture();
    EXPECT_FALSE(kept->isLoaded());
    EXPECT_FALSE(gone->isLoaded());
    // The file goes away before the picture is first shown.
    std::filesystem::remove(folder.path() / "catalogue" / "gone.jpg");
    // The first GetPixel decodes the picture. The log is checked straight after it, before the
    // missing file is touched, to show that a normal late decode logs nothing.
    EXPECT_NEAR(kept->GetPixel(10, 10).r, 200.0f / 255.0f, 0.05f);
    EXPECT_TRUE(log.lines.empty());
    EXPECT_NEAR(gone->GetPixel(100, 100).r, 128.0f / 255.0f, 1e-3f);
    EXPECT_EQ(gone->pixels().size(), 512u * 512u * 4u);
    EXPECT_TRUE(log.Contains({"gone.jpg"}));
    // A direct load of the same missing file returns null instead of a grey picture.
    EXPECT_EQ(SpriteCatalogueLoader::LoadPicture(folder.path() / "catalogue" / "gone.jpg", "gone"), nullptr);
}

TEST(SpriteCatalogueLoader, MissingOrMalformedCatalogueFileIsLoggedAndGivesNothing) {
    TempAssetFolder folder;
    LogCapture log;
    SpriteCatalogueLoader missing(folder.path() / "catalogue.json");
    EXPECT_FALSE(missing.Read());
    const auto broken = folder.Write("broken.json", R"({"spriteList": ["a", )");
    SpriteCatalogueLoader loader(broken);
    EXPECT_FALSE(loader.Read());
    // The text breaks off after "a", yet that name must not survive: a failed Read leaves no
    // partial list, and LoadBuiltIn can still be called and adds nothing.
    EXPECT_TRUE(loader.BuiltInNames().empty());
    SpriteListData catalogue;
    loader.LoadBuiltIn(catalogue);
    EXPECT_EQ(catalogue.GetAmount(), 0);
    EXPECT_TRUE(log.Contains({"catalogue.json"}));
    EXPECT_TRUE(log.Contains({"broken.json"}));
}

TEST(SpriteCatalogueLoaderShipped, EveryPictureLoadsAt512AndEveryTaggedPictureExists) {
    LogCapture log;
    SpriteCatalogueLoader loader(kShippedCatalogue);
    ASSERT_TRUE(loader.Read());
    // These counts are tied to the shipped file: 42 built-in and 30 bundle pictures make the 72
    // used below. Adding or removing a picture means changing them together.
    EXPECT_EQ(loader.BuiltInNames().size(), 42u);
    EXPECT_EQ(loader.BundleNames("PuzzleBundle1").size(), 30u);

    auto catalogue = std::make_shared<SpriteListData>();
    loader.LoadBuiltIn(*catalogue);
    EXPECT_EQ(catalogue->GetAmount(), 42);
    catalogue->AddSprites(loader.LoadBundle("PuzzleBundle1"));
    EXPECT_EQ(catalogue->GetAmount(), 72);
    for (const auto& sprite : catalogue->GetFullSpriteList()) {
        EXPECT_EQ(sprite->texture()->width(), 512) << sprite->name();
        EXPECT_EQ(sprite->texture()->height(), 512) << sprite->name();
    }
    // The streamed message is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(log.lines.empty()) << log.lines.front();
    // Nothing is decoded until it is needed; then every picture decodes cleanly.
    for (const auto& sprite : catalogue->GetFullSpriteList()) {
        EXPECT_FALSE(sprite->texture()->isLoaded()) << sprite->name();
        // Reading the pixels is what triggers the decode, so isLoaded must be false on the line
        // before and true on the line after.
        EXPECT_EQ(sprite->texture()->pixels().size(), 512u * 512u * 4u) << sprite->name();
        EXPECT_TRUE(sprite->texture()->isLoaded());
    }
    EXPECT_TRUE(log.lines.empty()) << log.lines.front();

    // Names are unique across the built-in pictures and the bundle.
    std::set<std::string> names;
    for (const auto& sprite : catalogue->GetFullSpriteList()) {
        // insert reports false in its second member when the name is already there. Duplicates
        // would matter because pictures are looked up by name.
        EXPECT_TRUE(names.insert(sprite->name()).second) << sprite->name();
    }

    SpriteTagsData tags;
    loader.LoadTags(tags, catalogue);
    EXPECT_EQ(loader.TagEntries().size(), 72u);
    EXPECT_EQ(tags.tagSpriteDict.size(), 13u);
    // Counts pairs of picture and tag, so a picture with three tags counts three times: 72
    // pictures give between 72 and 216.
    std::size_t tagged = 0;
    for (const auto& [tag, sprites] : tags.tagSpriteDict) {
        EXPECT_FALSE(sprites.empty()) << tag;
        tagged += sprites.size();
    }
    // Every entry has one to three tags and names a picture that exists.
    EXPECT_GE(tagged, 72u);
    EXPECT_LE(tagged, 3u * 72u);
    for (const auto& entry : loader.TagEntries()) {
        // The picture name is the part of the entry before the first colon, as in "good:red".
        EXPECT_NE(catalogue->GetSprite(entry.substr(0, entry.find(':'))), nullptr) << entry;
    }
}
