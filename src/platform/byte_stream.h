/*
 * ByteReader reads little-endian values from bytes it does not own, through a cursor. Every read
 * goes through peek, so a read that would run past the end returns false and leaves the cursor
 * where it was. ByteWriter appends little-endian values to a byte array the caller owns.
 */
#pragma once

#include <QByteArray>

#include <cstdint>

// Little-endian reading over bytes that belong to someone else: a cursor and
// reads that refuse (return false, cursor unmoved) rather than run past the
// end. The bytes must outlive the reader.
class ByteReader {
public:
    explicit ByteReader(const QByteArray& bytes)
        : data_(reinterpret_cast<const std::uint8_t*>(bytes.constData())), size_(bytes.size())
    {
    }
    // A negative size counts as 0, so such a reader starts at its end.
    ByteReader(const std::uint8_t* data, qsizetype size) : data_(data), size_(size < 0 ? 0 : size) {}

    qsizetype pos() const { return pos_; }
    qsizetype size() const { return size_; }
    qsizetype remaining() const { return size_ - pos_; }
    bool atEnd() const { return pos_ >= size_; }

    // The end itself, pos equal to size, is a valid position.
    bool seek(qsizetype pos)
    {
        if (pos < 0 || pos > size_)
            return false;
        pos_ = pos;
        return true;
    }
    // The count is checked against what remains before it is added, so pos_ + count cannot
    // overflow.
    bool skip(qsizetype count) { return count >= 0 && count <= remaining() && seek(pos_ + count); }

    // The next count bytes without moving, or null when fewer remain.
    const std::uint8_t* peek(qsizetype count) const
    {
        // A zero count always succeeds, even at the end.
        return count >= 0 && count <= remaining() ? data_ + pos_ : nullptr;
    }

    bool readU8(std::uint8_t& v) { return readLE(v); }
    bool readU16(std::uint16_t& v) { return readLE(v); }
    bool readU32(std::uint32_t& v) { return readLE(v); }
    // Reads the unsigned bits and reinterprets them as two's complement.
    bool readI16(std::int16_t& v)
    {
        std::uint16_t u;
        if (!readLE(u))
            return false;
        v = std::int16_t(u);
        return true;
    }
    bool readI32(std::int32_t& v)
    {
        std::uint32_t u;
        if (!readLE(u))
            return false;
        v = std::int32_t(u);
        return true;
    }
    bool readBytes(qsizetype count, QByteArray& out)
    {
        const std::uint8_t* p = peek(count);
        if (!p)
            return false;
        out = QByteArray(reinterpret_cast<const char*>(p), count);
        pos_ += count;
        return true;
    }

private:
    // Byte i lands at bits 8 * i: the bytes 0x34 0x12 give 0x1234.
    template <class T>
    bool readLE(T& v)
    {
        const std::uint8_t* p = peek(qsizetype(sizeof(T)));
        if (!p)
            return false;
        T value = 0;
        for (std::size_t i = 0; i < sizeof(T); ++i)
            value = T(value | (T(p[i]) << (8 * i)));
        v = value;
        pos_ += qsizetype(sizeof(T));
        return true;
    }

    const std::uint8_t* data_ = nullptr;
    qsizetype size_ = 0;
    qsizetype pos_ = 0;
};

// Little-endian writing at the end of a byte array the caller owns.
class ByteWriter {
public:
    // Keeps a reference, so the array must outlive the writer.
    explicit ByteWriter(QByteArray& out) : out_(out) {}

    qsizetype size() const { return out_.size(); }

    void writeU8(std::uint8_t v) { out_.append(char(v)); }
    void writeU16(std::uint16_t v) { writeLE(v); }
    void writeU32(std::uint32_t v) { writeLE(v); }
    void writeI16(std::int16_t v) { writeLE(std::uint16_t(v)); }
    // Writes the two's-complement bits of the value.
    void writeI32(std::int32_t v) { writeLE(std::uint32_t(v)); }
    void writeBytes(const QByteArray& bytes) { out_.append(bytes); }
    void writeBytes(const char* data, qsizetype count) { out_.append(data, count); }
    void writeZeros(qsizetype count) { out_.append(count, '\0'); }

private:
    // Low byte first: 0x1234 is written as 0x34, 0x12.
    template <class T>
    void writeLE(T v)
    {
        char bytes[sizeof(T)];
        for (std::size_t i = 0; i < sizeof(T); ++i)
            bytes[i] = char((v >> (8 * i)) & 0xFF);
        out_.append(bytes, qsizetype(sizeof(T)));
    }

    QByteArray& out_;
};
