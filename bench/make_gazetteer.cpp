// Build-time tool: grows the committed place-name lists into a full-size
// gazetteer for the benchmark. Each list keeps its committed records, its
// counties and its country, and gains made-up place names (pieces of the
// committed names spliced together) until it has the full gazetteer's line
// count and about its text size. The output depends only on the input: the
// same lists always give the same gazetteer.
//
// Usage: make_gazetteer COMMITTED_LISTS_DIR OUTPUT_DIR
#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

struct FullSizeList {
    const char* file;
    const char* country;
    int lines;       // exactly
    long textBytes;  // as near as the names allow
};

// The full gazetteer's figures, list by list.
const FullSizeList lists[] = {
    {"england.txt", "England", 32080, 961897},
    {"northern-ireland.txt", "Northern Ireland", 556, 23095},
    {"scotland.txt", "Scotland", 7100, 232626},
    {"wales.txt", "Wales", 3848, 107656},
};

// Made-up names shorter than this on average look like nothing the lists hold;
// when a list's size leaves less, its shorter counties are chosen more often.
constexpr double minNameMean = 8.0;
constexpr int shortestName = 2;
constexpr int longestName = 45;
// Share of new records that take a committed name under another county.
constexpr double reuseShare = 0.5;
// Longer names are always made of several words.
constexpr int longestWord = 14;

// splitmix64: small, fast and the same on every platform, unlike the
// standard library's distributions.
class Random {
public:
    explicit Random(std::uint64_t seed) : state(seed) {}
    std::uint64_t Next()
    {
        std::uint64_t z = (state += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    int Below(int n) { return static_cast<int>(Next() % static_cast<std::uint64_t>(n)); }
    double Unit() { return static_cast<double>(Next() >> 11) * (1.0 / 9007199254740992.0); }

private:
    std::uint64_t state;
};

struct Record {
    std::string name;
    std::string county;
};

bool ReadFile(const std::filesystem::path& path, std::string& text)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return false;
    text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return !in.bad();
}

std::vector<std::string_view> Cut(std::string_view text, char delimiter)
{
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    for (std::size_t end; (end = text.find(delimiter, start)) != std::string_view::npos; start = end + 1)
        parts.push_back(text.substr(start, end - start));
    parts.push_back(text.substr(start));
    return parts;
}

bool IsLower(char c) { return c >= 'a' && c <= 'z'; }
bool IsUpper(char c) { return c >= 'A' && c <= 'Z'; }

// The words of every committed place name: capitalised ones to splice new
// words from, small lower-case ones ("upon", "le") to join words with.
struct WordPool {
    std::vector<std::string> stems;
    std::vector<std::string> joiners;
    std::vector<std::vector<std::string>> namesByLength; // whole committed names
};

WordPool CollectWords(const std::vector<std::vector<Record>>& committed)
{
    std::set<std::string> stems, joiners;
    for (const auto& list : committed)
        for (const Record& r : list)
            for (std::string_view word : Cut(r.name, ' ')) {
                if (word.size() < 2 || !std::all_of(word.begin() + 1, word.end(), IsLower))
                    continue;
                if (IsUpper(word[0]) && word.size() >= 3)
                    stems.emplace(word);
                else if (IsLower(word[0]) && word.size() <= 5)
                    joiners.emplace(word);
            }
    std::vector<std::vector<std::string>> names(longestName + 1);
    std::set<std::string> seen;
    for (const auto& list : committed)
        for (const Record& r : list)
            if (r.name.size() < names.size() && seen.insert(r.name).second)
                names[r.name.size()].push_back(r.name);
    return {{stems.begin(), stems.end()}, {joiners.begin(), joiners.end()}, std::move(names)};
}

class NameMaker {
public:
    NameMaker(const WordPool& pool, Random& random) : pool(pool), random(random) {}

    // A place name of exactly n bytes (n >= 2).
    std::string Name(int n)
    {
        // Real lists repeat common names under many counties ("Newton").
        const auto& same = pool.namesByLength[static_cast<std::size_t>(n)];
        if (!same.empty() && random.Unit() < reuseShare)
            return same[static_cast<std::size_t>(random.Below(static_cast<int>(same.size())))];
        if (n > longestWord || (n >= 9 && random.Unit() < (n - 7) * 0.12))
            return Phrase(n);
        return Word(n);
    }

private:
    // The head of one committed word and the tail of another: "Ash" + "ford".
    std::string Word(int n)
    {
        for (;;) {
            const std::string& a = pool.stems[static_cast<std::size_t>(random.Below(static_cast<int>(pool.stems.size())))];
            const std::string& b = pool.stems[static_cast<std::size_t>(random.Below(static_cast<int>(pool.stems.size())))];
            const int la = static_cast<int>(a.size());
            const int lb = static_cast<int>(b.size());
            const int lowest = std::max(1, n - lb);
            const int highest = std::min(la, n - 1);
            if (lowest > highest)
                continue;
            const int head = lowest + random.Below(highest - lowest + 1);
            std::string word = a.substr(0, static_cast<std::size_t>(head));
            word += b.substr(static_cast<std::size_t>(lb - (n - head)));
            word[static_cast<std::size_t>(head)] = static_cast<char>(std::tolower(static_cast<unsigned char>(word[static_cast<std::size_t>(head)])));
            return word;
        }
    }

    // Two or more words, now and then joined by a small word or a hyphen.
    std::string Phrase(int n)
    {
        const int first = 3 + random.Below(std::max(1, std::min(n - 6, 10) - 2));
        std::string phrase = Word(first);
        int left = n - first - 1;
        const double roll = random.Unit();
        if (roll < 0.15 && left >= 8) {
            const std::string& joiner = pool.joiners[static_cast<std::size_t>(random.Below(static_cast<int>(pool.joiners.size())))];
            if (static_cast<int>(joiner.size()) + 4 <= left) {
                phrase += ' ';
                phrase += joiner;
                left -= static_cast<int>(joiner.size()) + 1;
            }
        }
        phrase += roll > 0.93 ? '-' : ' ';
        phrase += left >= 9 ? Phrase(left) : Word(left);
        return phrase;
    }

    const WordPool& pool;
    Random& random;
};

// How often each county is drawn for a new record: as often as the committed
// list has it, tilted towards the shorter names when the list's size leaves
// too little room for the place names.
std::vector<double> CountyWeights(const std::vector<std::pair<std::string, int>>& counties, double roomPerRecord)
{
    auto weights = [&](double tilt) {
        std::vector<double> w;
        for (const auto& [county, count] : counties)
            w.push_back(count * std::exp(-tilt * static_cast<double>(county.size())));
        return w;
    };
    auto meanLength = [&](const std::vector<double>& w) {
        double sum = 0, weighted = 0;
        for (std::size_t i = 0; i < w.size(); ++i) {
            sum += w[i];
            weighted += w[i] * static_cast<double>(counties[i].first.size());
        }
        return weighted / sum;
    };
    const double wanted = roomPerRecord - minNameMean;
    if (meanLength(weights(0)) <= wanted)
        return weights(0);
    double low = 0, high = 4;
    for (int step = 0; step < 60; ++step) {
        const double mid = (low + high) / 2;
        (meanLength(weights(mid)) > wanted ? low : high) = mid;
    }
    return weights(high);
}

int Draw(const std::vector<double>& weights, double total, Random& random)
{
    double at = random.Unit() * total;
    for (std::size_t i = 0; i < weights.size(); ++i) {
        at -= weights[i];
        if (at < 0)
            return static_cast<int>(i);
    }
    return static_cast<int>(weights.size()) - 1;
}

// Committed records plus made-up ones, shuffled; empty on a fault (reported).
std::vector<Record> Grow(const FullSizeList& list, const std::vector<Record>& committed, const WordPool& pool, Random& random)
{
    std::vector<std::pair<std::string, int>> counties;
    std::set<std::pair<std::string, std::string>> taken; // (county, name)
    long bytes = 0;
    for (const Record& r : committed) {
        auto it = std::find_if(counties.begin(), counties.end(), [&](const auto& c) { return c.first == r.county; });
        if (it == counties.end())
            counties.emplace_back(r.county, 1);
        else
            ++it->second;
        taken.emplace(r.county, r.name);
        bytes += static_cast<long>(r.name.size() + r.county.size() + std::string_view(list.country).size() + 3);
    }
    const int toMake = list.lines - static_cast<int>(committed.size());
    if (toMake < 0 || counties.empty()) {
        std::fprintf(stderr, "make_gazetteer: %s: the committed list does not fit the full size\n", list.file);
        return {};
    }

    // "|", "|" and "\n" besides the three fields.
    const long fixed = static_cast<long>(std::string_view(list.country).size()) + 3;
    const double room = static_cast<double>(list.textBytes - bytes) / std::max(toMake, 1) - static_cast<double>(fixed);
    const std::vector<double> weights = CountyWeights(counties, room);
    double total = 0;
    for (double w : weights)
        total += w;

    std::vector<Record> made(static_cast<std::size_t>(toMake));
    long nameBudget = list.textBytes - bytes - fixed * toMake;
    for (Record& r : made) {
        r.county = counties[static_cast<std::size_t>(Draw(weights, total, random))].first;
        nameBudget -= static_cast<long>(r.county.size());
    }

    NameMaker maker(pool, random);
    for (int i = 0; i < toMake; ++i) {
        const int left = toMake - i;
        const double mean = static_cast<double>(nameBudget) / left;
        double factor = 0.55 + 0.9 * random.Unit();
        if (random.Unit() < 0.04)
            factor = 1.8 + random.Unit();
        const double wanted = left <= 3 ? mean : mean * factor;
        const int n = std::clamp(static_cast<int>(std::lround(wanted)), shortestName, longestName);
        Record& r = made[static_cast<std::size_t>(i)];
        do
            r.name = maker.Name(n);
        while (!taken.emplace(r.county, r.name).second);
        nameBudget -= n;
    }

    std::vector<Record> all = committed;
    all.insert(all.end(), made.begin(), made.end());
    for (std::size_t i = all.size(); i > 1; --i) // Fisher-Yates, on our own generator
        std::swap(all[i - 1], all[static_cast<std::size_t>(random.Below(static_cast<int>(i)))]);
    return all;
}

bool ReadCommitted(const std::filesystem::path& path, const FullSizeList& list, std::vector<Record>& records)
{
    std::string text;
    if (!ReadFile(path, text)) {
        std::fprintf(stderr, "make_gazetteer: cannot read %s\n", path.string().c_str());
        return false;
    }
    for (std::string_view line : Cut(text, '\n')) {
        if (line.empty())
            continue;
        std::vector<std::string_view> fields = Cut(line, '|');
        if (fields.size() != 3 || fields[0].empty() || fields[1].empty() || fields[2] != list.country) {
            std::fprintf(stderr, "make_gazetteer: %s: not a record: %.*s\n", path.string().c_str(),
                         static_cast<int>(line.size()), line.data());
            return false;
        }
        records.push_back({std::string(fields[0]), std::string(fields[1])});
    }
    return true;
}

bool WriteList(const std::filesystem::path& path, const FullSizeList& list, const std::vector<Record>& records)
{
    std::string text;
    for (const Record& r : records) {
        text += r.name;
        text += '|';
        text += r.county;
        text += '|';
        text += list.country;
        text += '\n';
    }
    // Unchanged text is left alone, so nothing downstream rebuilds for it.
    std::string old;
    if (ReadFile(path, old) && old == text)
        return true;
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
    if (!out.flush()) {
        std::fprintf(stderr, "make_gazetteer: cannot write %s\n", path.string().c_str());
        return false;
    }
    std::printf("make_gazetteer: %s: %zu lines, %zu bytes\n", path.string().c_str(), records.size(), text.size());
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: make_gazetteer COMMITTED_LISTS_DIR OUTPUT_DIR\n");
        return 2;
    }
    const std::filesystem::path from = argv[1];
    const std::filesystem::path to = argv[2];

    std::vector<std::vector<Record>> committed(std::size(lists));
    for (std::size_t i = 0; i < std::size(lists); ++i)
        if (!ReadCommitted(from / lists[i].file, lists[i], committed[i]))
            return 1;
    const WordPool pool = CollectWords(committed);
    if (pool.stems.empty() || pool.joiners.empty()) {
        std::fprintf(stderr, "make_gazetteer: the committed names give no words to build from\n");
        return 1;
    }

    std::error_code error;
    std::filesystem::create_directories(to, error);
    for (std::size_t i = 0; i < std::size(lists); ++i) {
        Random random(0x51A7E5C0FFEEull + i);
        std::vector<Record> records = Grow(lists[i], committed[i], pool, random);
        if (records.empty() || !WriteList(to / lists[i].file, lists[i], records))
            return 1;
    }
    return 0;
}
