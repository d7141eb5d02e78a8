// What the game needs of an install-attribution tracker: start with the app's identifier, and shut
// down without deleting what it has gathered.
#pragma once

#include <string>

class AttributionTracker {
public:
    virtual ~AttributionTracker() = default;
    virtual void Start(const std::string& appId) = 0;
    virtual void Shutdown(bool deleteData) = 0;
    virtual bool IsStarted() const = 0;
};
