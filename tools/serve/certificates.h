#pragma once

#include <memory>
#include <string>

struct evp_pkey_st;
struct x509_st;

namespace serve {

/// A certificate with its private key, which exists only in memory. Making one throws std::runtime_error on failure.
struct Identity {
    /// A new certificate authority.
    static Identity MakeAuthority();
    /// A server's identity, signed by this authority. `names` reads like "DNS:localhost,IP:127.0.0.1".
    Identity Issue(const std::string& names) const;

    std::string CertificatePem() const;

    std::shared_ptr<evp_pkey_st> key;
    std::shared_ptr<x509_st> certificate;
};

}  // namespace serve
