/*
 * Declares the player record that PlayerHandler keeps for the run and compares with the device's
 * current identifiers.
 */
#pragma once

#include "backend/model/server_object.h"

namespace VNServer::Requests {

/// This device's player on the backend.
struct Player : ServerObjectDocument {
    // Views of literals, which compare with a std::string such as playerType without a copy.
    static constexpr std::string_view VORNEL_PLAYER = "vornel_player";
    static constexpr std::string_view REGULAR_PLAYER = "regular_player";
    static constexpr std::string_view GUEST_PLAYER = "guest_player";
    static constexpr std::string_view GHOST_PLAYER = "ghost_player";

    struct Acquisition : ServerObjectBase {
        // Optional, so that a value that is not there stays distinct from an empty one.
        std::optional<std::string> status;
        std::optional<std::string> source;
        std::optional<std::string> sourceHash;
        std::optional<std::string> campaign;
        std::optional<std::string> campaignHash;

        void AddMappings() const override;
    };

    std::string country;
    // When the device reports this same token, PlayerHandler sends no update.
    std::string pushNotificationToken;
    std::string status;
    std::int64_t lastActive = 0;
    std::string playerType;
    std::vector<Acquisition> acquisition;
    bool recordAnalytics = false;
    // MD5 hash of the advertising id in upper case; a change to that format would make each
    // comparison fail.
    std::string advertisingID;
    std::string vendorID;
    bool pristinePlayer = false;
    std::string facebookBusinessToken;
    std::string adjustID;

    void AddMappings() const override;
};

}  // namespace VNServer::Requests
