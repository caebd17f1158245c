#include "core/cStringBuilder.h"

#include "core/VbError.h"

#include <algorithm>
#include <limits>

void cStringBuilder::SetChunkSize(int iChunkSize) { chunkSize_ = std::max(1, iChunkSize); }

void cStringBuilder::growFor(int extra) {
    const qint64 needed = qint64(length_) + extra;
    if (needed > std::numeric_limits<int>::max()) throw VbError(VbErr::OutOfMemory, QStringLiteral("Out of memory"));
    if (needed <= Capacity()) return;
    const qint64 chunks = (needed - Capacity() + chunkSize_ - 1) / chunkSize_;
    const qint64 capacity = std::min<qint64>(Capacity() + chunks * chunkSize_, std::numeric_limits<int>::max());
    buffer_.resize(capacity, u' ');
}

void cStringBuilder::SetTheString(const QString& sThis) {
    if (sThis.isEmpty()) {
        Clear();
        return;
    }
    length_ = 0;
    growFor(int(sThis.size()));
    std::copy(sThis.begin(), sThis.end(), buffer_.begin());
    length_ = int(sThis.size());
}

void cStringBuilder::Clear() {
    buffer_.clear();
    buffer_.squeeze();
    length_ = 0;
}

void cStringBuilder::AppendNL(const QString& sThis) {
    Append(sThis);
    Append(QStringLiteral("\r\n"));
}

void cStringBuilder::Append(const QString& sThis) {
    if (sThis.isEmpty()) return;
    growFor(int(sThis.size()));
    std::copy(sThis.begin(), sThis.end(), buffer_.begin() + length_);
    length_ += int(sThis.size());
}

void cStringBuilder::Insert(int iIndex, const QString& sThis) {
    if (iIndex < 0 || iIndex > length_) throw VbError::SubscriptOutOfRange();
    if (sThis.isEmpty()) return;
    const int n = int(sThis.size());
    growFor(n);
    QChar* data = buffer_.data();
    std::move_backward(data + iIndex, data + length_, data + length_ + n);
    std::copy(sThis.begin(), sThis.end(), data + iIndex);
    length_ += n;
}

void cStringBuilder::Remove(int iIndex, int lLen) {
    if (iIndex < 0 || lLen < 0 || qint64(iIndex) + lLen > length_) throw VbError::SubscriptOutOfRange();
    QChar* data = buffer_.data();
    std::move(data + iIndex + lLen, data + length_, data + iIndex);
    std::fill(data + length_ - lLen, data + length_, u' ');
    length_ -= lLen;
}

int cStringBuilder::Find(const QString& sToFind, int lStartIndex, Compare compare) const {
    if (sToFind.isEmpty()) return 0;
    const qsizetype from = std::max(lStartIndex, 1) - 1;
    if (from >= length_) return 0;
    const Qt::CaseSensitivity cs = compare == Compare::Text ? Qt::CaseInsensitive : Qt::CaseSensitive;
    const qsizetype at = QStringView(buffer_).left(length_).indexOf(sToFind, from, cs);
    return at < 0 ? 0 : int(at + 1);
}

void cStringBuilder::HeapMinimize() {
    if (Capacity() - length_ <= chunkSize_) return;
    qint64 capacity = Capacity();
    while (capacity - length_ > chunkSize_) capacity -= chunkSize_;
    buffer_.truncate(capacity);
    buffer_.squeeze();
}
