// Coins, owned items and the daily gifts.
#include "catalogue/SpriteListData.h"
#include "engine/core/Random.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "support/GameManagerFixture.h"

#include <filesystem>

namespace {
// Exercises a real GameManager through its coin, item, gift and clean-up calls, then reads both
// the getters and the save data behind them. SetUp launches the manager and gives consent, so each
// test begins with a running game. The starting balance isn't assumed: tests that check coins read
// it first and compare differences. Clean-up reads the catalogue the manager points at, so those
// tests set that pointer before calling it, and they use save.bin on disk as proof that a save
// happened.
class GameManagerEconomy : public GameManagerFixture {
protected:
    void SetUp() override {
        GameManagerFixture::SetUp();
        Launch().GiveConsent(30);
    }
    // Builds an offer that carries a duration in days, not an end date; AddItem turns the days
    // into an end time counted from the clock. Permanent offers pass 0 days.
    static ShopItem Offer(const std::string& type, GameItemCategory category, bool permanent, float days) {
        ShopItem item;
        item.type = type;
        item.category = category;
        item.isPermanent = permanent;
        item.days = days;
        return item;
    }
};
} // namespace

TEST_F(GameManagerEconomy, CoinsCountOnlyEarningsAsCollected) {
    const int start = manager->GetCoins();
    manager->AddCoins(30);
    manager->AddCoins(-50);
    EXPECT_EQ(manager->GetCoins(), start - 20);
    // Spending goes through AddCoins with a negative amount. It lowers the balance (30 - 50 = -20)
    // but must leave the earned total at 30.
    EXPECT_EQ(manager->saveData.profile.playerStats.coinsCollected, 30);
    EXPECT_TRUE(manager->HaveEnoughCoins(start - 20));
    // The comparison is inclusive: exactly the balance is enough, one coin more is not.
    EXPECT_FALSE(manager->HaveEnoughCoins(start - 19));
}

TEST_F(GameManagerEconomy, AddingATimedItemTwiceExtendsItAndPermanentOnesStayOnce) {
    const DateTime now = DateTime::Now();
    manager->AddItem(Offer("finishEffect_shiny", GameItemCategory::PuzzleFinishEffect, false, 3));
    manager->AddItem(Offer("finishEffect_shiny", GameItemCategory::PuzzleFinishEffect, false, 3));
    ASSERT_EQ(manager->GetOwnedItems().size(), 1u);
    // The second purchase adds its 3 days to the end of the first, 3 + 3 = 6, in the same entry.
    // The exact comparison also needs the clock to stand still between the calls.
    EXPECT_EQ(manager->GetOwnedItems()[0].endTime, now.AddDays(6));

    manager->AddItem(Offer("kitten", GameItemCategory::PuzzleImage, true, 0));
    manager->AddItem(Offer("kitten", GameItemCategory::PuzzleImage, true, 0));
    // Four adds leave two entries: one timed effect and one permanent picture.
    EXPECT_EQ(manager->GetOwnedItems().size(), 2u);
    EXPECT_EQ(manager->GetOwnedItem("kitten")->endTimeStr, "");
    EXPECT_EQ(manager->GetOwnedItems(GameItemCategory::PuzzleImage).size(), 1u);
    EXPECT_EQ(manager->GetNotPermanentItems().size(), 1u);
    EXPECT_EQ(manager->GetFirstToExpireItem()->type, "finishEffect_shiny");
}

TEST_F(GameManagerEconomy, ExpiredItemsCountAsOwnedUntilRemoved) {
    manager->AddItem(Offer("share_stars", GameItemCategory::ShareSprayImage, false, 1));
    SetClock(DateTime::FromParts(2026, 12, 23, 10, 0, 0));
    // IsOwned looks only for the entry and ignores its end time, so a caller that needs valid
    // items must run RemoveInvalidItems first.
    EXPECT_TRUE(manager->IsOwned("share_stars"));
    manager->RemoveInvalidItems();
    EXPECT_FALSE(manager->IsOwned("share_stars"));
}

TEST_F(GameManagerEconomy, EquippingOnlyTouchesTheTwoCustomiseCategories) {
    // Nothing was added beforehand, so equipping doesn't depend on the item being owned.
    manager->EquipItem(Offer("finishEffect_shiny", GameItemCategory::PuzzleFinishEffect, true, 0));
    manager->EquipItem(Offer("kitten", GameItemCategory::PuzzleImage, true, 0));
    manager->EquipItem(Offer("", GameItemCategory::ShareSprayImage, true, 0));
    EXPECT_EQ(manager->EquippedItem(GameItemCategory::PuzzleFinishEffect), "finishEffect_shiny");
    // A puzzle picture is not something to equip: the call is accepted but leaves no trace.
    EXPECT_EQ(manager->EquippedItem(GameItemCategory::PuzzleImage), "");
    EXPECT_EQ(manager->EquippedItem(GameItemCategory::ShareSprayImage), "");
}

TEST_F(GameManagerEconomy, LaterGiftsOfADayPayDouble) {
    EnterMenuScene();
    // The seed makes the rewards repeatable, but the checks below accept either kind of reward, so
    // they don't rely on what this seed gives.
    Random::InitState(11);
    // Gift 2 is opened before gift 0 to show that the multiplier follows the order of opening, not
    // the index.
    manager->OpenDailyGift(2);
    const GiftReward first = manager->GetDailyGiftReward(2);
    manager->OpenDailyGift(0);
    const GiftReward second = manager->GetDailyGiftReward(0);
    const int coinsAfterTwo = manager->GetCoins();
    manager->OpenDailyGift(0);
    EXPECT_EQ(manager->GetCoins(), coinsAfterTwo) << "an opened gift pays once";
    EXPECT_EQ(manager->GetOpenedGiftsAmount(), 2);

    // Coins are a roll of 10 to 15 times the multiplier, so the second gift gives 20 to 30 and a
    // roll of 12 pays 24. Hints are simply 1, then 2.
    const auto check = [](const GiftReward& reward, int multiplier) {
        if (reward.giftType == GiftRewardType::Coins) {
            EXPECT_GE(reward.amount, 10 * multiplier);
            EXPECT_LE(reward.amount, 15 * multiplier);
            // An odd amount in the second gift would mean the range was widened instead of the
            // roll being doubled.
            EXPECT_EQ(reward.amount % multiplier, 0);
        } else {
            EXPECT_EQ(reward.giftType, GiftRewardType::Hints);
            EXPECT_EQ(reward.amount, multiplier);
        }
    };
    check(first, 1);
    check(second, 2);
    // Summed because either kind may come up; the repeated opening of gift 0 must not add a third
    // animation.
    EXPECT_EQ(menu.coinAnimations.size() + menu.hintAnimations.size(), 2u);
}

TEST_F(GameManagerEconomy, GiftIndicesOutsideTheThreeAreRefused) {
    const int coins = manager->GetCoins();
    // -1 and 3 sit directly outside the valid range 0 to 2.
    for (int index : {-1, 3, 100}) {
        manager->OpenDailyGift(index);
        EXPECT_FALSE(manager->IsDailyGiftOpened(index));
        EXPECT_EQ(manager->GetDailyGiftReward(index).giftType, GiftRewardType::Nothing);
    }
    EXPECT_EQ(manager->GetCoins(), coins);
    EXPECT_EQ(manager->GetOpenedGiftsAmount(), 0);
}

TEST_F(GameManagerEconomy, CleaningRefundsMissingImagesDropsTheirPuzzlesAndSavesOnlyWhenNeeded) {
    SpriteListData catalogue;
    auto kitten = Sprite::Create(Texture::white());
    kitten->SetName("kitten");
    catalogue.spriteList = {kitten};
    catalogue.Init();
    manager->puzzleImagesData = &catalogue;

    // Any save.bin left from the launch is deleted, so its presence afterwards can only come from
    // the call under test.
    std::filesystem::remove(dataDir / "save.bin");
    manager->CleanItemsAndSaves(false);
    EXPECT_FALSE(std::filesystem::exists(dataDir / "save.bin")) << "nothing to clean, no save asked";
    manager->CleanItemsAndSaves(true);
    EXPECT_TRUE(std::filesystem::exists(dataDir / "save.bin"));

    std::filesystem::remove(dataDir / "save.bin");
    manager->AddItem(GameItem("kitten", GameItemCategory::PuzzleImage, true));
    // The catalogue knows only "kitten", so both "gone" pictures count as missing. The finish
    // effect isn't in it either, but clean-up looks only at puzzle pictures.
    manager->AddItem(GameItem("gone_1", GameItemCategory::PuzzleImage, true));
    manager->AddItem(GameItem("gone_2", GameItemCategory::PuzzleImage, true));
    manager->AddItem(GameItem("finishEffect_shiny", GameItemCategory::PuzzleFinishEffect, true));
    PuzzleSave kept;
    kept.puzzleSettings.puzzleImageName = "kitten";
    PuzzleSave lost;
    lost.puzzleSettings.puzzleImageName = "gone_1";
    manager->saveData.prevPuzzleSaves = {kept, lost};
    const int coins = manager->GetCoins();
    manager->CleanItemsAndSaves(false);
    // Two missing pictures bring 100 coins in total, even though they were added here without
    // paying.
    EXPECT_EQ(manager->GetCoins(), coins + 100);
    EXPECT_TRUE(manager->IsOwned("kitten"));
    EXPECT_TRUE(manager->IsOwned("finishEffect_shiny"));
    EXPECT_FALSE(manager->IsOwned("gone_1"));
    ASSERT_EQ(manager->saveData.prevPuzzleSaves.size(), 1u);
    EXPECT_EQ(manager->saveData.prevPuzzleSaves[0].puzzleSettings.puzzleImageName, "kitten");
    // The argument is false again, but this time something was removed, and that alone forces the
    // save.
    EXPECT_TRUE(std::filesystem::exists(dataDir / "save.bin"));
}

TEST_F(GameManagerEconomy, WithoutACatalogueNothingIsRemoved) {
    // With no catalogue there is no way to tell which pictures exist. Treating that as an empty
    // list would refund and delete every picture the player owns.
    manager->puzzleImagesData = nullptr;
    manager->AddItem(GameItem("kitten", GameItemCategory::PuzzleImage, true));
    PuzzleSave listed;
    listed.puzzleSettings.puzzleImageName = "kitten";
    manager->saveData.prevPuzzleSaves = {listed};
    const int coins = manager->GetCoins();
    manager->CleanItemsAndSaves(false);
    EXPECT_TRUE(manager->IsOwned("kitten"));
    EXPECT_EQ(manager->saveData.prevPuzzleSaves.size(), 1u);
    EXPECT_EQ(manager->GetCoins(), coins);
}
