// The data half of the encoder: segments, version, bit stream, blocks and
// interleaving.
#include "clsQRCode.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <utility>

namespace {

// The standard's error correction characteristics by level (L, M, Q, H) and version 1 ... 40.
constexpr unsigned char kBlocks[4][40] = {
    {1, 1, 1, 1, 1, 2, 2, 2, 2, 4, 4, 4, 4, 4, 6, 6, 6, 6, 7, 8,
     8, 9, 9, 10, 12, 12, 12, 13, 14, 15, 16, 17, 18, 19, 19, 20, 21, 22, 24, 25},
    {1, 1, 1, 2, 2, 4, 4, 4, 5, 5, 5, 8, 9, 9, 10, 10, 11, 13, 14, 16,
     17, 17, 18, 20, 21, 23, 25, 26, 28, 29, 31, 33, 35, 37, 38, 40, 43, 45, 47, 49},
    {1, 1, 2, 2, 4, 4, 6, 6, 8, 8, 8, 10, 12, 16, 12, 17, 16, 18, 21, 20,
     23, 23, 25, 27, 29, 34, 34, 35, 38, 40, 43, 45, 48, 51, 53, 56, 59, 62, 65, 68},
    {1, 1, 2, 4, 4, 4, 5, 6, 8, 8, 11, 11, 16, 16, 18, 16, 19, 21, 25, 25,
     25, 34, 30, 32, 35, 37, 40, 42, 45, 48, 51, 54, 57, 60, 63, 66, 70, 74, 77, 81},
};
constexpr unsigned char kEccPerBlock[4][40] = {
    {7, 10, 15, 20, 26, 18, 20, 24, 30, 18, 20, 24, 26, 30, 22, 24, 28, 30, 28, 28,
     28, 28, 30, 30, 26, 28, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30},
    {10, 16, 26, 18, 24, 16, 18, 22, 22, 26, 30, 22, 22, 24, 24, 28, 28, 26, 26, 26,
     26, 28, 28, 28, 28, 28, 28, 28, 28, 28, 28, 28, 28, 28, 28, 28, 28, 28, 28, 28},
    {13, 22, 18, 26, 18, 24, 18, 22, 20, 24, 28, 26, 24, 20, 30, 24, 28, 28, 26, 30,
     28, 30, 30, 30, 30, 28, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30},
    {17, 28, 22, 16, 22, 28, 26, 26, 24, 28, 24, 28, 22, 24, 24, 30, 28, 28, 26, 28,
     30, 24, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30},
};

enum Mode { Byte, Numeric, Alphanumeric, Kanji, ModeCount };
constexpr int kCost = 0x70000000;  // a state that cannot exist
constexpr int kIndicator[ModeCount] = {0b0100, 0b0001, 0b0010, 0b1000};
// Count widths by mode and version group (1-9, 10-26, 27-40).
constexpr int kCountBits[ModeCount][3] = {{8, 16, 16}, {10, 12, 14}, {9, 11, 13}, {8, 10, 12}};

int versionGroup(int version) { return version <= 9 ? 0 : version <= 26 ? 1 : 2; }

struct State {
    int cost = kCost;
    int from = -1;
    int run = 0;
};

void put(std::vector<bool>& bits, int value, int width) {
    for (int b = width - 1; b >= 0; --b) bits.push_back((value >> b) & 1);
}

}  // namespace

clsQRCode::clsQRCode() : mField(std::make_shared<clsFiniteField>()) {
    mField->Init(256, 285, 2);
    for (int v = 1; v <= 40; ++v) {
        int step;
        if (v <= 6) step = 255;
        else if (v <= 13) step = 2 * v + 2;
        else if (v <= 20) step = 2 * ((2 * v + 4) / 3);
        else if (v <= 27) step = (v + 2) & ~1;
        else if (v <= 34) step = 2 * (v / 3) + 6;
        else step = 2 * (v / 3) + 2;
        mAlignStep[v - 1] = static_cast<unsigned char>(step);
    }
}

int clsQRCode::GetSymbolSize(int version) { return version >= 1 && version <= 40 ? 4 * version + 17 : 0; }

int clsQRCode::GetAlignmentCount(int version) { return version == 1 ? 1 : version / 7 + 2; }

int clsQRCode::GetAlignmentTotal(int version) {
    const int count = GetAlignmentCount(version);
    return count > 1 ? count * count - 3 : 0;
}

int clsQRCode::GetRawDataBits(int version) {
    const int s = GetSymbolSize(version);
    if (s == 0) return 0;
    const int a = GetAlignmentCount(version);
    int bits = s * (s - 2) - 191;
    if (a > 1) bits += (10 - 25 * a) * a + 55;
    if (a > 2) bits -= 36;
    return bits;
}

int clsQRCode::GetCodewordCount(int version) { return GetRawDataBits(version) / 8; }

int clsQRCode::BlockCount(int version, int level) const { return kBlocks[level - 1][version - 1]; }

int clsQRCode::EccPerBlock(int version, int level) const { return kEccPerBlock[level - 1][version - 1]; }

int clsQRCode::DataCapacityBits(int version, int level) const {
    return 8 * (GetCodewordCount(version) - BlockCount(version, level) * EccPerBlock(version, level));
}

QList<int> clsQRCode::AlignmentCentres(int version) const {
    QList<int> centres;
    if (version < 2 || version > 40) return centres;
    const int d = mAlignStep[version - 1];
    for (int c = GetSymbolSize(version) - 7; c >= 18; c -= d) centres.prepend(c);
    centres.prepend(6);
    return centres;
}

int clsQRCode::GetCharClass(unsigned char b) {
    if (b >= '0' && b <= '9') return 1;
    if ((b >= 'A' && b <= 'Z') || std::string_view(" $%*+-./:").find(static_cast<char>(b)) != std::string_view::npos)
        return 2;
    return 0;
}

int clsQRCode::GetAlphanumericValue(unsigned char b) {
    if (b >= '0' && b <= '9') return b - '0';
    if (b >= 'A' && b <= 'Z') return b - 'A' + 10;
    const auto at = std::string_view(" $%*+-./:").find(static_cast<char>(b));
    return at == std::string_view::npos ? 0 : 36 + static_cast<int>(at);
}

bool clsQRCode::IsKanjiPair(unsigned char lead, unsigned char trail) {
    if (trail < 0x40) return false;
    if ((lead >= 0x81 && lead <= 0x9F) || (lead >= 0xE0 && lead <= 0xEA)) return true;
    return lead == 0xEB && trail <= 0xBF;
}

int clsQRCode::EncodeSegments(const QByteArray& data, int version, bool shiftJis, std::vector<bool>* bits) const {
    const int n = static_cast<int>(data.size());
    if (n <= 0) {
        if (bits) put(*bits, 0, 4);
        return 4;
    }
    const int group = versionGroup(version);
    int width[ModeCount], largest[ModeCount];
    for (int m = 0; m < ModeCount; ++m) {
        width[m] = kCountBits[m][group];
        largest[m] = (1 << width[m]) - 1;
    }
    const auto byteAt = [&data](int i) { return static_cast<unsigned char>(data[i]); };

    // Least-cost states by byte and mode of the last segment.
    std::vector<std::array<State, ModeCount>> states(n);
    for (int i = 0; i < n; ++i) {
        const int cls = GetCharClass(byteAt(i));
        const bool kanji = shiftJis && i >= 1 && IsKanjiPair(byteAt(i - 1), byteAt(i));
        const int unitBits[ModeCount] = {8, 0, 0, 13};
        for (int m = 0; m < ModeCount; ++m) {
            if ((m == Numeric && cls != 1) || (m == Alphanumeric && cls == 0) || (m == Kanji && !kanji)) continue;
            const int back = m == Kanji ? 2 : 1;
            State& best = states[i][m];
            if (i - back < 0) {
                const int first = m == Numeric ? 4 : m == Alphanumeric ? 6 : unitBits[m];
                best = State{4 + width[m] + first, -1, 1};
                continue;
            }
            for (int j = 0; j < ModeCount; ++j) {
                const State& before = states[i - back][j];
                if (before.cost >= kCost) continue;
                const bool continuing = j == m && before.run < largest[m];
                int add;
                switch (m) {
                    case Numeric: add = continuing ? (before.run % 3 == 0 ? 4 : 3) : 4 + width[m] + 4; break;
                    case Alphanumeric: add = continuing ? (before.run % 2 == 0 ? 6 : 5) : 4 + width[m] + 6; break;
                    default: add = continuing ? unitBits[m] : 4 + width[m] + unitBits[m];
                }
                if (before.cost + add < best.cost) best = State{before.cost + add, j, continuing ? before.run + 1 : 1};
            }
        }
    }
    int last = 0;
    for (int m = 1; m < ModeCount; ++m)
        if (states[n - 1][m].cost < states[n - 1][last].cost) last = m;
    if (!bits) return states[n - 1][last].cost + 4;

    // The mode of every byte, traced back from the last one.
    std::vector<int> modes(n);
    for (int i = n - 1, m = last; i >= 0;) {
        const int from = states[i][m].from;
        modes[i] = m;
        if (m == Kanji) modes[--i] = m;
        --i;
        m = from;
    }
    const int start = static_cast<int>(bits->size());
    for (int i = 0; i < n;) {
        const int m = modes[i];
        const int limit = m == Kanji ? 2 * largest[m] : largest[m];
        int end = i;
        while (end < n && modes[end] == m && end - i < limit) ++end;
        const int count = m == Kanji ? (end - i) / 2 : end - i;
        put(*bits, kIndicator[m], 4);
        put(*bits, count, width[m]);
        switch (m) {
            case Byte:
                for (int k = i; k < end; ++k) put(*bits, byteAt(k), 8);
                break;
            case Numeric:
                for (int k = i; k < end; k += 3) {
                    const int digits = std::min(3, end - k);
                    int value = 0;
                    for (int d = 0; d < digits; ++d) value = value * 10 + (byteAt(k + d) & 0x0F);
                    put(*bits, value, digits * 3 + 1);
                }
                break;
            case Alphanumeric:
                for (int k = i; k < end; k += 2) {
                    if (k + 1 < end) put(*bits, 45 * GetAlphanumericValue(byteAt(k)) + GetAlphanumericValue(byteAt(k + 1)), 11);
                    else put(*bits, GetAlphanumericValue(byteAt(k)), 6);
                }
                break;
            default:
                for (int k = i; k < end; k += 2) {
                    const int lead = byteAt(k);
                    put(*bits, (lead - (lead <= 0x9F ? 0x81 : 0xC1)) * 192 + (byteAt(k + 1) - 0x40), 13);
                }
        }
        i = end;
    }
    put(*bits, 0, 4);
    return static_cast<int>(bits->size()) - start;
}

int clsQRCode::ChooseVersion(const QByteArray& data, int version, int level, bool shiftJis) const {
    if (version >= 1 && version <= 40)
        return EncodeSegments(data, version, shiftJis) - 4 > DataCapacityBits(version, level) ? 0 : version;
    constexpr std::pair<int, int> kGroups[] = {{1, 9}, {10, 26}, {27, 40}};
    for (const auto& [first, last] : kGroups) {
        const int needed = EncodeSegments(data, first, shiftJis) - 4;
        for (int v = first; v <= last; ++v)
            if (DataCapacityBits(v, level) >= needed) return v;
    }
    return 0;
}

std::vector<int> clsQRCode::MakeCodewords(const QByteArray& data, int version, int level, bool shiftJis) {
    std::vector<bool> bits;
    bits.reserve(32768);
    EncodeSegments(data, version, shiftJis, &bits);
    const size_t capacity = DataCapacityBits(version, level);
    if (bits.size() >= capacity) {
        bits.resize(capacity);
    } else {
        bits.resize((bits.size() + 7) / 8 * 8, false);
        for (int pad = 0xEC; bits.size() < capacity; pad ^= 0xEC ^ 0x11) put(bits, pad, 8);
    }
    const int dataWords = static_cast<int>(capacity / 8);
    std::vector<int> words(dataWords);
    for (int w = 0; w < dataWords; ++w)
        for (int b = 0; b < 8; ++b) words[w] = words[w] << 1 | bits[8 * w + b];

    const int blocks = BlockCount(version, level), ecc = EccPerBlock(version, level);
    const int longLen = dataWords / blocks + (dataWords % blocks ? 1 : 0);
    const int shortBlocks = dataWords % blocks ? blocks - dataWords % blocks : 0;
    if (!mRS) mRS = std::make_unique<clsReedSolomon>();
    mRS->Init(longLen, ecc, mField, 0, 0);

    std::vector<int> out(dataWords + blocks * ecc);
    std::array<int, 256> block{};
    for (int j = 0, next = 0; j < blocks; ++j) {
        const bool isShort = j < shortBlocks;
        const int len = isShort ? longLen - 1 : longLen;
        block.fill(0);
        for (int t = 0; t < len; ++t) {
            const int word = words[next++];
            block[ecc + longLen - 1 - t - (isShort ? 1 : 0)] = word;
            out[t < longLen - 1 ? t * blocks + j : (longLen - 1) * blocks + (j - shortBlocks)] = word;
        }
        mRS->Encode(block);
        for (int t = 0; t < ecc; ++t) out[dataWords + t * blocks + j] = block[ecc - 1 - t];
    }
    return out;
}

QImage clsQRCode::Encode(const QByteArray& data, int version, int level, int mask, bool shiftJis) {
    if (level < 1 || level > 4) level = M;
    if (version < 0) return {};
    if (version > 40) version = 0;
    version = ChooseVersion(data, version, level, shiftJis);
    if (version == 0) return {};
    const std::vector<int> codewords = MakeCodewords(data, version, level, shiftJis);
    return SymbolPicture(BuildSymbol(codewords, version, level, mask), GetSymbolSize(version));
}
