#include "BZ2.h"
#include <bzlib.h>
#include <algorithm>
#include <climits>
#include <new>
#include <string>
#include <string_view>

namespace Upp {

namespace {

constexpr int inputChunk = 64 * 1024;
constexpr size_t firstGuess = 256 * 1024;
// String lengths are ints: stop before the text outgrows them.
constexpr size_t outputLimit = INT_MAX;

struct DecompressorGuard {
    bz_stream& z;
    ~DecompressorGuard() { BZ2_bzDecompressEnd(&z); }
};

enum class Ending { StreamEnd, Fault, InputEnd, Stopped };

// Runs one decoder over the input pieces `next` hands out (an empty piece ends
// the input; false stops decoding) and appends its text to out at written.
// `small` picks libbz2's small decoder, which counts every byte it writes
// even in the call that finds a fault.
template <class Next>
Ending Decode(bool small, Next next, std::string& out, size_t& written)
{
    bz_stream z{};
    if(BZ2_bzDecompressInit(&z, 0, small ? 1 : 0) != BZ_OK)
        return Ending::Fault;
    DecompressorGuard guard{z};
    bool inputDone = false;
    for(;;) {
        if(z.avail_in == 0 && !inputDone) {
            std::string_view piece;
            if(!next(piece))
                return Ending::Stopped;
            if(piece.empty())
                inputDone = true;
            else {
                z.next_in = const_cast<char*>(piece.data());
                z.avail_in = static_cast<unsigned>(piece.size());
            }
        }
        if(out.size() == written) {
            if(written >= outputLimit)
                return Ending::Stopped;
            out.resize(std::min(std::max<size_t>(out.size() * 2, firstGuess), outputLimit));
        }
        size_t room = std::min<size_t>(out.size() - written, UINT_MAX);
        z.next_out = out.data() + written;
        z.avail_out = static_cast<unsigned>(room);
        unsigned inBefore = z.avail_in;
        int ret = BZ2_bzDecompress(&z);
        size_t produced = room - z.avail_out;
        written += produced;
        if(ret == BZ_STREAM_END)
            return Ending::StreamEnd;
        if(ret != BZ_OK)
            return Ending::Fault;
        // No progress: the input ended before the stream did (or the
        // library is stuck); either way another call would do nothing.
        if(produced == 0 && z.avail_in == inBefore)
            return Ending::InputEnd;
    }
}

} // namespace

String BZ2Decompress(Stream& in, Gate2 progress)
{
    std::string out;
    size_t written = 0;
    try {
        int64 total = 0;
        if(auto* mem = dynamic_cast<MemReadStream*>(&in))
            total = mem->GetSize();
        // bzip2 text usually expands five- to tenfold; start there, then double.
        size_t guess = firstGuess;
        if(total > 0)
            guess = static_cast<size_t>(std::min<int64>(total * 8, 64 * 1024 * 1024));
        out.resize(std::max(guess, firstGuess));

        // Every byte read is kept, so that a fault can be decoded again.
        std::string input;
        char chunk[inputChunk];
        int64 bytesRead = 0;
        auto fromStream = [&](std::string_view& piece) {
            int n = in.Get(chunk, inputChunk);
            piece = std::string_view(chunk, n > 0 ? static_cast<size_t>(n) : 0);
            if(n <= 0)
                return true;
            input.append(piece);
            bytesRead += n;
            return !(progress && progress(bytesRead, total));
        };
        // The fast decoder leaves uncounted the text it wrote in the call that
        // found a fault, which can be whole blocks that passed their checks.
        // The small one counts every byte: on a fault, decode again with it so
        // that all text before the fault is kept, however the calls fell.
        if(Decode(false, fromStream, out, written) == Ending::Fault) {
            size_t given = 0;
            auto fromCopy = [&](std::string_view& piece) {
                piece = std::string_view(input).substr(given, inputChunk);
                given += piece.size();
                return true;
            };
            written = 0;
            Decode(true, fromCopy, out, written);
        }
    }
    catch(...) {
        // Out of memory or a throwing progress gate: return what is decoded.
    }
    out.resize(written);
    return String(std::move(out));
}

} // namespace Upp
