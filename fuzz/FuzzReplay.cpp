// The replay driver of the fuzz set: runs a fuzz target over the seed files
// of the folders (or files) given, then over a fixed series of inputs derived
// from them by the usual mutations (bytes changed, inserted, removed, parts
// of two seeds joined, marks that end literals and comments put in), so that
// every test run covers the same ground. OSTREL_FUZZ_RUNS sets the length of
// the series (20000 by default). A failing property aborts inside the target.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

namespace {

using Bytes = std::string;

// xorshift64*: the same series on every machine.
class Random {
public:
    uint64_t Next() {
        state_ ^= state_ >> 12;
        state_ ^= state_ << 25;
        state_ ^= state_ >> 27;
        return state_ * 2685821657736338717ULL;
    }
    size_t Below(size_t n) { return n == 0 ? 0 : size_t(Next() % n); }

private:
    uint64_t state_ = 0x9E3779B97F4A7C15ULL;
};

// Pieces that end a literal, open a comment or join conditions, in both dialects.
const char* const kMarks[] = {"#", "'", "''", "\"", "--", "/*", "*/", ";", "\\", "%", "_", "[", "]", "$$", "\n",
                              " Or 1=1 ", " now()", ",date()", "#2024-01-01#", "\xE5\x88\x86", "\0"};

void Add(std::vector<Bytes>& seeds, const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    seeds.emplace_back(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

Bytes Mutate(const std::vector<Bytes>& seeds, Random& random) {
    Bytes b = seeds[random.Below(seeds.size())];
    const size_t steps = 1 + random.Below(4);
    for (size_t s = 0; s < steps; ++s) {
        switch (random.Below(5)) {
        case 0:
            if (!b.empty()) b[random.Below(b.size())] = char(random.Next());
            break;
        case 1: b.insert(b.begin() + std::ptrdiff_t(random.Below(b.size() + 1)), char(random.Next())); break;
        case 2:
            if (!b.empty()) b.erase(random.Below(b.size()), 1 + random.Below(4));
            break;
        case 3: {
            const Bytes& other = seeds[random.Below(seeds.size())];
            const size_t from = random.Below(other.size() + 1);
            b.insert(random.Below(b.size() + 1), other.substr(from, random.Below(16)));
            break;
        }
        default: {
            const char* mark = kMarks[random.Below(std::size(kMarks))];
            b.insert(random.Below(b.size() + 1), Bytes(mark, *mark ? std::strlen(mark) : 1));
        }
        }
    }
    return b;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<Bytes> seeds;
    for (int i = 1; i < argc; ++i) {
        const std::filesystem::path path(argv[i]);
        if (std::filesystem::is_directory(path)) {
            std::vector<std::filesystem::path> files;
            for (const auto& entry : std::filesystem::directory_iterator(path))
                if (entry.is_regular_file()) files.push_back(entry.path());
            std::sort(files.begin(), files.end());
            for (const auto& file : files) Add(seeds, file);
        } else if (std::filesystem::is_regular_file(path)) {
            Add(seeds, path);
        }
    }
    if (seeds.empty()) seeds.emplace_back();
    for (const Bytes& seed : seeds) LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(seed.data()), seed.size());
    const char* runsText = std::getenv("OSTREL_FUZZ_RUNS");
    const long runs = runsText ? std::strtol(runsText, nullptr, 10) : 20000;
    Random random;
    for (long i = 0; i < runs; ++i) {
        const Bytes input = Mutate(seeds, random);
        LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(input.data()), input.size());
    }
    std::printf("%zu seeds and %ld derived inputs passed\n", seeds.size(), runs);
    return 0;
}
