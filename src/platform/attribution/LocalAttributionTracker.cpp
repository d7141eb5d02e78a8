// Attribution records for the local tracker.
#include "platform/attribution/LocalAttributionTracker.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"

#include <chrono>
#include <fstream>
#include <nlohmann/json.hpp>

// Appends a JSON line with the Unix time for each start and shutdown. A repeated Start is ignored
// until Shutdown clears the flag, so one run of the tracker gives one start record.
void LocalAttributionTracker::Start(const std::string& appId) {
    if (started_) {
        return;
    }
    started_ = true;
    Append("start", appId);
}

void LocalAttributionTracker::Shutdown(bool deleteData) {
    started_ = false;
    Append("shutdown", deleteData ? "data deleted" : "data kept");
    if (deleteData) {
        std::error_code error;
        // remove also returns false when there was no file; only a set error code means the
        // deletion failed.
        if (!std::filesystem::remove(file_, error) && error) {
            Log::Warning("Attribution: cannot delete " + file_.string() + ": " + error.message());
        }
    }
}

void LocalAttributionTracker::Append(const std::string& what, const std::string& detail) {
    std::ofstream out(file_, std::ios::app);
    if (!out) {
        Log::Warning("Attribution: cannot write " + file_.string());
        return;
    }
    const auto seconds =
        std::chrono::duration_cast<std::chrono::seconds>(Time::Now().time_since_epoch()).count();
    nlohmann::ordered_json line{{"unixTime", seconds}, {"what", what}, {"detail", detail}};
    // Invalid UTF-8 in the detail is replaced, because dump would otherwise throw.
    out << line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
    if (!out.flush()) {
        Log::Warning("Attribution: cannot write " + file_.string());
    }
}
