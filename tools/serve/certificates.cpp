#include "serve/certificates.h"

#include <openssl/ec.h>
#include <openssl/pem.h>
#include <openssl/x509v3.h>

#include <stdexcept>
#include <utility>

#include "engine/base/random.h"

namespace serve {

namespace {

constexpr long SECONDS_PER_DAY = 24 * 60 * 60;
constexpr long VALID_DAYS = 365;

using Extension = std::pair<int, const char*>;

void Require(bool succeeded) {
    if (!succeeded) throw std::runtime_error("cannot make a certificate");
}

/// Signs itself when there is no issuer.
Identity Make(const char* commonName, const Identity* issuer, std::initializer_list<Extension> extensions) {
    const Identity made{{EVP_EC_gen("P-256"), EVP_PKEY_free}, {X509_new(), X509_free}};
    Require(made.key && made.certificate);
    const Identity& signer = issuer ? *issuer : made;
    X509* certificate = made.certificate.get();

    Require(X509_set_version(certificate, X509_VERSION_3));
    Require(ASN1_INTEGER_set_uint64(X509_get_serialNumber(certificate), engine::Entropy::Bits()));
    Require(X509_gmtime_adj(X509_getm_notBefore(certificate), -SECONDS_PER_DAY));
    Require(X509_gmtime_adj(X509_getm_notAfter(certificate), VALID_DAYS * SECONDS_PER_DAY));
    Require(X509_set_pubkey(certificate, made.key.get()));
    Require(X509_NAME_add_entry_by_txt(X509_get_subject_name(certificate), "CN", MBSTRING_ASC,
                                       reinterpret_cast<const unsigned char*>(commonName), -1, -1, 0));
    Require(X509_set_issuer_name(certificate, X509_get_subject_name(signer.certificate.get())));

    X509V3_CTX context{};
    X509V3_set_ctx(&context, signer.certificate.get(), certificate, nullptr, nullptr, 0);
    for (const auto& [id, value] : extensions) {
        const std::shared_ptr<X509_EXTENSION> extension(X509V3_EXT_conf_nid(nullptr, &context, id, value),
                                                        X509_EXTENSION_free);
        Require(extension && X509_add_ext(certificate, extension.get(), -1));
    }
    Require(X509_sign(certificate, signer.key.get(), EVP_sha256()) > 0);
    return made;
}

}  // namespace

Identity Identity::MakeAuthority() {
    return Make("Parade local authority", nullptr,
                {{NID_basic_constraints, "critical,CA:TRUE,pathlen:0"},
                 {NID_key_usage, "critical,keyCertSign"},
                 {NID_subject_key_identifier, "hash"}});
}

Identity Identity::Issue(const std::string& names) const {
    return Make("Parade local backend", this,
                {{NID_basic_constraints, "critical,CA:FALSE"},
                 {NID_ext_key_usage, "serverAuth"},
                 {NID_authority_key_identifier, "keyid"},
                 {NID_subject_alt_name, names.c_str()}});
}

std::string Identity::CertificatePem() const {
    const std::shared_ptr<BIO> memory(BIO_new(BIO_s_mem()), BIO_free);
    Require(memory && PEM_write_bio_X509(memory.get(), certificate.get()));
    char* text = nullptr;
    const long length = BIO_get_mem_data(memory.get(), &text);
    return {text, static_cast<std::size_t>(length)};
}

}  // namespace serve
