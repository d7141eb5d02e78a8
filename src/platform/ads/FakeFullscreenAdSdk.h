// A scripted second ad SDK for tests: start-up and loads wait until the test completes them.
#pragma once

#include "platform/ads/FakeFullscreenAd.h"
#include "platform/ads/FullscreenAdSdk.h"

#include <deque>
#include <stdexcept>

class FakeFullscreenAdSdk : public FullscreenAdSdk {
public:
    struct PendingLoad {
        FullscreenAdKind kind;
        std::string adUnitId;
        LoadCompletion completion;
    };

    void SetRaiseAdEventsOnMainThread(bool onMainThread) override { eventsOnMainThread = onMainThread; }
    void Initialize(InitCompletion completion) override {
        ++initializeCalls;
        initCompletion = std::move(completion);
    }
    void Load(FullscreenAdKind kind, const std::string& adUnitId, const AdRequest&,
              LoadCompletion completion) override {
        pending.push_back({kind, adUnitId, std::move(completion)});
    }

    /// Number of loads of this kind still waiting for an answer.
    int PendingCount(FullscreenAdKind kind) const {
        int count = 0;
        for (const auto& load : pending) {
            count += load.kind == kind ? 1 : 0;
        }
        return count;
    }

    /// Answers the oldest waiting load of this kind with a new advert, which is returned.
    std::shared_ptr<FakeFullscreenAd> Fill(FullscreenAdKind kind, const std::string& responseId) {
        auto ad = std::make_shared<FakeFullscreenAd>(responseId);
        Take(kind).completion(ad, std::nullopt);
        return ad;
    }

    /// Answers the oldest waiting load of this kind with an error.
    void Fail(FullscreenAdKind kind, AdError error) { Take(kind).completion(nullptr, std::move(error)); }

    bool eventsOnMainThread = false;
    int initializeCalls = 0;
    InitCompletion initCompletion;
    std::deque<PendingLoad> pending;

private:
    PendingLoad Take(FullscreenAdKind kind) {
        for (auto it = pending.begin(); it != pending.end(); ++it) {
            if (it->kind == kind) {
                PendingLoad load = std::move(*it);
                pending.erase(it);
                return load;
            }
        }
        throw std::logic_error("no load of this kind is waiting");
    }
};
