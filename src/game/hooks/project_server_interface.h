#pragma once

#include "backend/server_interface.h"

/// Tells the backend client of the game's own record types.
class ProjectServerInterface : public ServerInterface {
public:
    void RegisterServerObjects() override;
};
