#pragma once

#include <QByteArray>
#include <QByteArrayView>

namespace cuentas {

// The payload of a page file, handed to its reader a few bytes at a time: either all in memory,
// or read from an open file in pieces into a buffer of a fixed size, so that reading a file
// costs the same memory whatever its size. It keeps the CRC-32 of what it read, and says
// whether the file held exactly the payload's size, no more and no less.
class PayloadStream {
public:
    // The most one take() or peek() may ask for from a file.
    static constexpr qsizetype kPiece = 64 * 1024;

    explicit PayloadStream(QByteArrayView payload);
    // The size bytes from offset on, read with pread: the descriptor's position is left alone.
    PayloadStream(int fd, qint64 offset, qint64 size);

    qint64 remaining() const { return m_size - m_before - m_pos; }
    // The next n bytes, or nullptr when they are not there or cannot be read.
    const char *take(qsizetype n) {
        const char *p = peek(n);
        if (p)
            m_pos += n;
        return p;
    }
    const char *peek(qsizetype n) {
        return Q_LIKELY(m_have - m_pos >= n) || fill(n) ? m_data + m_pos : nullptr;
    }
    // After a peek of at least n bytes.
    void skip(qsizetype n) { m_pos += n; }

    // Reads what is left, and one byte past the end to tell a longer file, and returns the
    // CRC-32 of the whole payload.
    quint32 finish();
    // After finish(): the file held the payload's size exactly.
    bool whole() const { return m_whole; }
    // The errno of a failed read, or 0.
    int error() const { return m_error; }

private:
    Q_DECL_COLD_FUNCTION bool fill(qsizetype n);
    bool readMore();

    const char *m_data = nullptr; // the bytes at hand, from payload offset m_before on
    qsizetype m_have = 0;
    qsizetype m_pos = 0; // taken of those at hand
    qint64 m_before = 0;
    qint64 m_size = 0;
    QByteArrayView m_memory;
    int m_fd = -1;
    qint64 m_offset = 0;
    qint64 m_read = 0; // from the file so far
    QByteArray m_buffer;
    quint32 m_crc = 0;
    int m_error = 0;
    bool m_whole = true;
};

} // namespace cuentas
