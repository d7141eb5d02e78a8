// A share sheet for tests: records what it was asked to share and answers as the test scripts it.
#pragma once

#include "platform/share/ShareSheet.h"

#include <stdexcept>
#include <vector>

class FakeShareSheet : public ShareSheet {
public:
    void Share(const ShareRequest& request, ResultCallback done) override {
        if (failToOpen) {
            throw std::runtime_error("the share sheet is not available");
        }
        requests.push_back(request);
        pending = std::move(done);
        if (answerAtOnce) {
            Answer();
        }
    }
    /// Delivers the scripted answer to the last request.
    void Answer() {
        if (pending) {
            auto done = std::move(pending);
            pending = nullptr;
            done(result, result == ShareResult::Shared ? target : "");
        }
    }

    bool failToOpen = false;
    bool answerAtOnce = true;
    ShareResult result = ShareResult::Shared;
    std::string target = "com.example.chat";
    std::vector<ShareRequest> requests;
    ResultCallback pending;
};
