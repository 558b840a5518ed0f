/*
 * Serves a payload in order, either straight from memory or through a one-megabyte window moved
 * along a file. A peek() that finds too few bytes at hand calls fill(), which draws on readMore()
 * for both the bytes and the running checksum. finish() comes last, since it gives up the window
 * to read the rest.
 */
#include "report/io/PayloadStream.h"

#include "report/io/Crc32.h"

#include "report/io/SystemFiles.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace cuentas {

namespace {

// Reads of a megabyte: fewer calls, and still little memory.
constexpr qsizetype kBufferSize = 16 * PayloadStream::kPiece;

} // namespace

PayloadStream::PayloadStream(QByteArrayView payload)
    : m_data(payload.data())
    , m_have(payload.size())
    , m_size(payload.size())
    , m_memory(payload) {}

PayloadStream::PayloadStream(int fd, qint64 offset, qint64 size)
    : m_size(size)
    , m_fd(fd)
    , m_offset(offset)
    , m_buffer(kBufferSize, Qt::Uninitialized) {
    m_data = m_buffer.constData();
}

// Moves what is left at hand to the front of the buffer and reads after it.
bool PayloadStream::fill(qsizetype n) {
    // A payload in memory is at hand from the start, so running short there means its end. The
    // kPiece limit ensures that n bytes fit in the buffer once the rest has moved to its front.
    if (m_fd < 0 || n > kPiece || n > remaining())
        return false;
    const qsizetype rest = m_have - m_pos;
    std::memmove(m_buffer.data(), m_data + m_pos, size_t(rest));
    m_before += m_pos;
    m_pos = 0;
    m_have = rest;
    while (m_have < n) {
        if (!readMore())
            return false;
    }
    return true;
}

bool PayloadStream::readMore() {
    const qint64 want = std::min<qint64>(kBufferSize - m_have, m_size - m_read);
    if (want <= 0 || m_error != 0)
        return false;
    ssize_t got = 0;
    do {
        got = sys::pread(m_fd, m_buffer.data() + m_have, size_t(want), m_offset + m_read);
    } while (got < 0 && errno == EINTR);
    if (got < 0)
        m_error = errno;
    if (got <= 0)
        return false;
    // Each byte enters the checksum once, as it arrives, so moving it within the buffer later
    // changes nothing.
    m_crc = Crc32::update(m_crc, QByteArrayView(m_buffer.constData() + m_have, got));
    m_have += got;
    m_read += got;
    return true;
}

quint32 PayloadStream::finish() {
    if (m_fd < 0)
        return Crc32::of(m_memory);
    m_before += m_pos;
    m_pos = 0;
    m_have = 0;
    while (m_read < m_size) {
        if (!readMore())
            break;
        m_before += m_have;
        m_have = 0;
    }
    char past = 0;
    ssize_t got = 0;
    do {
        got = sys::pread(m_fd, &past, 1, m_offset + m_size);
    } while (got < 0 && errno == EINTR);
    if (got < 0 && m_error == 0)
        m_error = errno;
    // Only a read of 0 bytes proves that the file ends here: 1 means a longer file, -1 a failed
    // read.
    m_whole = m_read == m_size && got == 0;
    return m_crc;
}

} // namespace cuentas
