#pragma once

namespace VNServer::Requests {

/// Gives the object factory the object type name of each of the framework's records.
void RegisterFrameworkRecordTypes();

}  // namespace VNServer::Requests
