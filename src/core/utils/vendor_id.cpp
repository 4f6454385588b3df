/*
 * Returns the stored id if there is one; otherwise derives one from the device's identifier, or
 * from time and chance, and stores it.
 */
#include "core/utils/vendor_id.h"

#include <fmt/core.h>

#include "core/core_access.h"
#include "core/save_data/buckets.h"
#include "core/utils/digests.h"
#include "core/utils/time_utils.h"
#include "engine/base/random.h"
#include "platform/device.h"
#include "platform/service.h"

namespace VNCore::Utils {
namespace {

constexpr std::string_view NO_DEVICE_ID = "n/a";
constexpr std::string_view RANDOM_ID_PREFIX = "com.parade.random:";

}  // namespace

std::string VendorID::get() {
    using SaveData::BucketDevice;
    if (const auto stored = Arbor::Core()->GetString(BucketDevice::VENDOR_ID, std::nullopt)) return *stored;

    const std::string& deviceId = platform::Service<platform::Device>().uniqueId;
    // The device's identifier is passed on only as a hash. A random id carries its prefix in front
    // of the hash, which tells the two sorts apart.
    std::string id = deviceId == NO_DEVICE_ID ? GetRandomVendorID() : Encryption::CalculateMD5Hash(deviceId);
    // Stored before it is returned: a random id would otherwise differ on each call.
    Arbor::Core()->SetString(BucketDevice::VENDOR_ID, id);
    return id;
}

std::string VendorID::GetRandomVendorID() {
    const std::string seed = fmt::format("{}{}", TimeUtils::GetEpochTimeMills(), engine::Entropy::Range(0.0f, 1.0f));
    return std::string(RANDOM_ID_PREFIX) + Encryption::CalculateMD5Hash(seed);
}

}  // namespace VNCore::Utils
