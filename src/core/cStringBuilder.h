#pragma once
// A growable text buffer that keeps spare room at its end and grows by a
// fixed chunk, so that a long text built from many small pieces is copied
// only when a chunk boundary is crossed. Positions and lengths count
// characters; Insert and Remove count from 0, Find answers from 1.
#include <QString>

class cStringBuilder {
public:
    enum class Compare { Binary, Text };

    int Length() const { return length_; }
    int Capacity() const { return int(buffer_.size()); }
    int ChunkSize() const { return chunkSize_; }
    void SetChunkSize(int iChunkSize);  // at least 1

    QString toString() const { return buffer_.left(length_); }
    void SetTheString(const QString& sThis);
    void Clear();

    void AppendNL(const QString& sThis);
    void Append(const QString& sThis);
    void AppendByVal(const QString& sThis) { Append(sThis); }
    // Raise the subscript-out-of-range error (9) for a position outside
    // 0..Length(), leaving the content unchanged.
    void Insert(int iIndex, const QString& sThis);
    void InsertByVal(int iIndex, const QString& sThis) { Insert(iIndex, sThis); }
    void Remove(int iIndex, int lLen);

    // The 1-based position of the first occurrence at or after lStartIndex
    // (1-based; 0 or less searches from the start), or 0.
    int Find(const QString& sToFind, int lStartIndex = 0, Compare compare = Compare::Binary) const;

    // Gives back spare room beyond one chunk.
    void HeapMinimize();

private:
    void growFor(int extra);

    QString buffer_;  // its size is the capacity; room past the length holds spaces
    int chunkSize_ = 8192;
    int length_ = 0;
};
