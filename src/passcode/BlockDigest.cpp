/*
 * Collects input of any piece size into 1024-byte blocks for MD5, and finish closes the digest
 * once; later calls to add are ignored and a second finish returns an empty array.
 */
#include "BlockDigest.h"

#include <openssl/evp.h>

#include <cstring>

BlockDigest::BlockDigest()
    : m_ctx(EVP_MD_CTX_new())
{
    std::memset(m_buffer, 0, sizeof m_buffer);
    EVP_DigestInit_ex(m_ctx, EVP_md5(), nullptr);
}

BlockDigest::~BlockDigest()
{
    EVP_MD_CTX_free(m_ctx);
}

void BlockDigest::add(const char *data, qint64 size)
{
    while (size > 0 && !m_finished) {
        const int n = int(qMin<qint64>(size, qint64(sizeof m_buffer) - m_fill));
        std::memcpy(m_buffer + m_fill, data, size_t(n));
        m_fill += n;
        data += n;
        size -= n;
        if (m_fill == int(sizeof m_buffer)) {
            EVP_DigestUpdate(m_ctx, m_buffer, sizeof m_buffer);
            m_fill = 0; // the bytes stay in the buffer for a short last block
        }
    }
}

QByteArray BlockDigest::finish()
{
    if (m_finished)
        return QByteArray();
    // The whole buffer is hashed, not just m_fill bytes: of 1500 bytes, the last 476 are followed
    // by bytes 476 to 1023 of the first block. A length that is a multiple of 1024 adds nothing
    // here.
    if (m_fill > 0)
        EVP_DigestUpdate(m_ctx, m_buffer, sizeof m_buffer);
    unsigned char out[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    EVP_DigestFinal_ex(m_ctx, out, &length);
    m_finished = true;
    return QByteArray(reinterpret_cast<const char *>(out), int(length));
}

QByteArray BlockDigest::tag(const QByteArray &digest, const QByteArray &key)
{
    if (digest.size() != 16 || key.size() != 16)
        return QByteArray();
    QByteArray bytes(16, '\0');
    // The carry is dropped and does not reach the next byte: 0xf0 + 0x20 gives 0x10.
    for (int i = 0; i < 16; ++i)
        bytes[i] = char((quint8(digest.at(i)) + quint8(key.at(i))) & 0xff);
    return bytes.toHex(); // lower case
}
