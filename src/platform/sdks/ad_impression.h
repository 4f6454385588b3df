#pragma once

#include <optional>
#include <string>

namespace platform {

/// What the mediation SDK tells of one ad: who filled it and what it earned. A text that it does not know is empty.
struct ImpressionData {
    static constexpr auto BANNER_FORMAT = "Banner";

    std::string appVersion;
    std::string adUnitID;
    std::string adUnitName;
    std::string adUnitFormat;
    std::string impressionID;
    std::string currency;
    std::optional<double> publisherRevenue;
    std::string adGroupID;
    std::string adGroupName;
    std::string adGroupType;
    std::optional<int> adGroupPriority;
    std::string country;
    std::string precision;
    std::string networkName;
    std::string networkPlacementID;
    std::string jsonRepresentation;
};

}  // namespace platform
