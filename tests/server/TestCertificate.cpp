/*
 * Builds an X.509 certificate signed with its own new P-256 key and returns both as PEM text. The
 * fields and extensions are filled in first, then signed, then written out through memory BIOs.
 * The key, certificate and BIOs sit in owning pointers, so a check that throws midway still frees
 * them.
 */
#include "TestCertificate.h"

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <memory>
#include <stdexcept>

namespace testserver {

namespace {

// Free must return void to fit this template, which BIO_free_all does and BIO_free does not.
template <class T, void (*Free)(T*)>
struct Deleter {
    void operator()(T* p) const { Free(p); }
};
using Key = std::unique_ptr<EVP_PKEY, Deleter<EVP_PKEY, EVP_PKEY_free>>;
using Cert = std::unique_ptr<X509, Deleter<X509, X509_free>>;
using Bio = std::unique_ptr<BIO, Deleter<BIO, BIO_free_all>>;

void check(bool ok, const char* what) {
    if (!ok) throw std::runtime_error(std::string("making the test certificate: ") + what);
}

std::string drain(BIO* bio) {
    // The bytes still belong to the BIO, so they are copied out by length.
    char* data = nullptr;
    const long n = BIO_get_mem_data(bio, &data);
    return std::string(data, static_cast<std::size_t>(n));
}

}  // namespace

TestCertificate makeSelfSignedCertificate(const std::vector<std::string>& dnsNames,
                                          const std::vector<std::string>& ipAddresses) {
    Key key(EVP_EC_gen("P-256"));
    check(key != nullptr, "the key");
    Cert cert(X509_new());
    check(cert != nullptr, "the certificate");
    // X.509 counts versions from zero: 2 means version 3, which extensions need.
    X509_set_version(cert.get(), 2);
    ASN1_INTEGER_set(X509_get_serialNumber(cert.get()), 1);
    X509_gmtime_adj(X509_getm_notBefore(cert.get()), -60);
    X509_gmtime_adj(X509_getm_notAfter(cert.get()), 24 * 60 * 60);
    X509_set_pubkey(cert.get(), key.get());
    X509_NAME* name = X509_get_subject_name(cert.get());
    // Without a DNS name the first IP address becomes the common name; with both lists empty,
    // at(0) throws std::out_of_range.
    const std::string cn = dnsNames.empty() ? ipAddresses.at(0) : dnsNames[0];
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>(cn.c_str()), -1, -1, 0);
    X509_set_issuer_name(cert.get(), name);
    std::string san;
    for (const std::string& d : dnsNames) san += (san.empty() ? "" : ",") + std::string("DNS:") + d;
    for (const std::string& ip : ipAddresses) san += (san.empty() ? "" : ",") + std::string("IP:") + ip;
    X509V3_CTX ctx;
    X509V3_set_ctx_nodb(&ctx);
    X509V3_set_ctx(&ctx, cert.get(), cert.get(), nullptr, nullptr, 0);
    for (const auto& [nid, value] : {std::pair<int, std::string>{NID_subject_alt_name, san},
                                     {NID_basic_constraints, "critical,CA:TRUE"}}) {
        X509_EXTENSION* ext = X509V3_EXT_conf_nid(nullptr, &ctx, nid, value.c_str());
        check(ext != nullptr, "an extension");
        // X509_add_ext stores a copy, so ext is still ours to free.
        X509_add_ext(cert.get(), ext, -1);
        X509_EXTENSION_free(ext);
    }
    // The signature covers all the fields above, so any new one must be set before this.
    check(X509_sign(cert.get(), key.get(), EVP_sha256()) > 0, "the signature");
    Bio certOut(BIO_new(BIO_s_mem()));
    Bio keyOut(BIO_new(BIO_s_mem()));
    check(PEM_write_bio_X509(certOut.get(), cert.get()) == 1, "the certificate's PEM");
    check(PEM_write_bio_PrivateKey(keyOut.get(), key.get(), nullptr, nullptr, 0, nullptr, nullptr) == 1, "the key's PEM");
    return {drain(certOut.get()), drain(keyOut.get())};
}

}  // namespace testserver
