/*
 * Builds a throwaway TLS identity for tests that run a real server on the loopback address. The
 * constructor does all the work in order: generate the key, fill in the certificate, add
 * extensions, sign, and write the PEM file. After that the object holds one key and one
 * certificate, which each server context is made from, while clients read the file by its path.
 * The destructor frees both and deletes the file, so the object must live as long as a client may
 * still need to load it.
 */
#pragma once
// A certificate and key made for one test run: self-signed, for the address 127.0.0.1, valid
// for a day. Its PEM file is the authority a client must be given to trust a server using it.

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/ssl.h>
#include <openssl/x509v3.h>

#include <cstdio>
#include <filesystem>
#include <stdexcept>
#include <string>

namespace engine::testing {

class SelfSignedCertificate {
public:
    explicit SelfSignedCertificate(const std::filesystem::path& pemFile) : pemFile_(pemFile) {
        key_ = EVP_EC_gen("P-256");
        cert_ = X509_new();
        if (!key_ || !cert_) {
            throw std::runtime_error("SelfSignedCertificate: no key");
        }
        // Version numbers are stored from zero, so 2 means X.509 v3, the version that allows the
        // extensions added below.
        X509_set_version(cert_, 2);
        ASN1_INTEGER_set(X509_get_serialNumber(cert_), 1);
        // Starting an hour in the past keeps the certificate valid when clocks differ slightly.
        X509_gmtime_adj(X509_getm_notBefore(cert_), -3600);
        X509_gmtime_adj(X509_getm_notAfter(cert_), 24 * 3600);
        X509_set_pubkey(cert_, key_);
        X509_NAME* name = X509_get_subject_name(cert_);
        X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC,
                                   reinterpret_cast<const unsigned char*>("posegame test"), -1, -1,
                                   0);
        // Issuer and subject are the same name, which together with signing by its own key makes
        // the certificate self-signed.
        X509_set_issuer_name(cert_, name);
        addExtension(NID_subject_alt_name, "IP:127.0.0.1");
        addExtension(NID_basic_constraints, "critical,CA:TRUE");
        // Signing has to come last: the signature covers the name, dates, key and extensions, so a
        // later change would invalidate it.
        if (X509_sign(cert_, key_, EVP_sha256()) == 0) {
            throw std::runtime_error("SelfSignedCertificate: cannot sign");
        }
        FILE* out = std::fopen(pemFile_.c_str(), "w");
        if (!out || PEM_write_X509(out, cert_) == 0) {
            throw std::runtime_error("SelfSignedCertificate: cannot write " + pemFile_.string());
        }
        std::fclose(out);
    }
    ~SelfSignedCertificate() {
        X509_free(cert_);
        EVP_PKEY_free(key_);
        std::filesystem::remove(pemFile_);
    }
    SelfSignedCertificate(const SelfSignedCertificate&) = delete;
    SelfSignedCertificate& operator=(const SelfSignedCertificate&) = delete;

    /// A server context presenting this certificate; the caller frees it.
    SSL_CTX* serverContext() const {
        SSL_CTX* context = SSL_CTX_new(TLS_server_method());
        // The context takes its own references to the certificate and key, so it stays usable
        // after this object is destroyed.
        if (!context || SSL_CTX_use_certificate(context, cert_) != 1 ||
            SSL_CTX_use_PrivateKey(context, key_) != 1) {
            throw std::runtime_error("SelfSignedCertificate: no server context");
        }
        return context;
    }
    const std::filesystem::path& pemFile() const { return pemFile_; }

private:
    void addExtension(int nid, const char* value) {
        X509V3_CTX context;
        X509V3_set_ctx_nodb(&context);
        X509V3_set_ctx(&context, cert_, cert_, nullptr, nullptr, 0);
        X509_EXTENSION* extension = X509V3_EXT_conf_nid(nullptr, &context, nid, value);
        // The certificate stores a copy of the extension, so the local one is still ours to free;
        // -1 appends it after those already there.
        X509_add_ext(cert_, extension, -1);
        X509_EXTENSION_free(extension);
    }

    std::filesystem::path pemFile_;
    EVP_PKEY* key_ = nullptr;
    X509* cert_ = nullptr;
};

}  // namespace engine::testing
