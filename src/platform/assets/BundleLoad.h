// The outcome of loading every picture of a downloadable bundle.
#pragma once

#include <memory>
#include <string>
#include <vector>

class Sprite;

enum class BundleLoadStatus { Succeeded, Failed, Unknown };

struct BundleLoad {
    BundleLoadStatus status = BundleLoadStatus::Unknown;
    std::vector<std::shared_ptr<Sprite>> sprites;
    std::string error;
};
