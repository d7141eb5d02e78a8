// Readable names of the ad-quality start-up errors.
#include "platform/ads/AdQualitySdk.h"

// Maps each start-up error to its name; the return after the switch covers values outside the
// enumeration.
std::string_view AdQualityInitErrorName(AdQualityInitError error) {
    switch (error) {
    case AdQualityInitError::IllegalAppKey:
        return "IllegalAppKey";
    case AdQualityInitError::ExceptionOnInit:
        return "ExceptionOnInit";
    case AdQualityInitError::ConnectionError:
        return "ConnectionError";
    }
    return "Unknown";
}
