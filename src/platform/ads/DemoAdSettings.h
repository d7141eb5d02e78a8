// How the local demo ad network behaves: start-up and load delays, how often a load is filled, and how
// long a full-screen demo advert counts down. Read from "demo-ads.json" in the data folder; the app may
// override single values from its command line.
#pragma once

#include <filesystem>
#include <string_view>

struct DemoAdSettings {
    static constexpr const char* kFileName = "demo-ads.json";

    float initDelaySeconds = 1.5f;
    float loadDelaySeconds = 2.0f;
    /// Share of loads that get an advert, 0..1; the default lets a player meet both answers.
    float fillRate = 0.75f;
    /// Interstitial and app-open adverts can be closed once this has run out.
    float countdownSeconds = 5.0f;
    /// A rewarded advert pays its reward once this has run out; closing earlier forfeits it.
    float rewardedCountdownSeconds = 8.0f;
    /// Seed of the fill decisions; 0 picks a fresh one per run.
    unsigned seed = 0;

    /// The file's values over the defaults; a missing file gives the defaults, a bad value is logged
    /// and left at its default.
    static DemoAdSettings Load(const std::filesystem::path& file);
    /// One value by its file key ("fillRate", "loadDelaySeconds", ...); false for an unknown key or a
    /// value out of range, which leaves the settings unchanged.
    bool Set(std::string_view key, double value);
};
