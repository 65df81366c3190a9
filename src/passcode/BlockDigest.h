#pragma once

#include <QByteArray>

typedef struct evp_md_ctx_st EVP_MD_CTX;

// The package digest: MD5 (OpenSSL) over the file as it passes through one
// 1024-byte buffer that is zeroed once. Every full block is hashed as it
// stands; a final block of r < 1024 bytes is hashed together with the
// 1024 - r bytes the buffer still holds from the block before it (zero bytes
// when the file is shorter than one block). An empty file gives the MD5 of
// no data. The bytes may be given in pieces of any size.
class BlockDigest
{
public:
    BlockDigest();
    ~BlockDigest();
    BlockDigest(const BlockDigest &) = delete;
    BlockDigest &operator=(const BlockDigest &) = delete;

    void add(const char *data, qint64 size);
    // The 16 digest bytes; the object is spent afterwards.
    QByteArray finish();

    // The 32 lower-case hexadecimal characters of the package tag:
    // byte i = (digest[i] + key[i]) mod 256. Empty unless both are 16 bytes.
    static QByteArray tag(const QByteArray &digest, const QByteArray &key);

private:
    EVP_MD_CTX *m_ctx = nullptr;
    unsigned char m_buffer[1024];
    int m_fill = 0;
    bool m_finished = false;
};
