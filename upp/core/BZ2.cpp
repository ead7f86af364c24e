#include "BZ2.h"
#include <bzlib.h>
#include <algorithm>
#include <climits>
#include <new>
#include <string>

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

} // namespace

String BZ2Decompress(Stream& in, Gate2 progress)
{
    std::string out;
    size_t written = 0;
    bz_stream z{};
    if(BZ2_bzDecompressInit(&z, 0, 0) != BZ_OK)
        return String();
    DecompressorGuard guard{z};
    try {
        int64 total = 0;
        if(auto* mem = dynamic_cast<MemReadStream*>(&in))
            total = mem->GetSize();
        // bzip2 text usually expands five- to tenfold; start there, then double.
        size_t guess = firstGuess;
        if(total > 0)
            guess = static_cast<size_t>(std::min<int64>(total * 8, 64 * 1024 * 1024));
        out.resize(std::max(guess, firstGuess));

        char input[inputChunk];
        int64 bytesRead = 0;
        bool inputDone = false;
        for(;;) {
            if(z.avail_in == 0 && !inputDone) {
                int n = in.Get(input, inputChunk);
                if(n <= 0)
                    inputDone = true;
                else {
                    z.next_in = input;
                    z.avail_in = static_cast<unsigned>(n);
                    bytesRead += n;
                    if(progress && progress(bytesRead, total))
                        break;
                }
            }
            if(out.size() == written) {
                if(written >= outputLimit)
                    break;
                out.resize(std::min(out.size() * 2, outputLimit));
            }
            size_t room = std::min<size_t>(out.size() - written, UINT_MAX);
            z.next_out = out.data() + written;
            z.avail_out = static_cast<unsigned>(room);
            unsigned inBefore = z.avail_in;
            int ret = BZ2_bzDecompress(&z);
            size_t produced = room - z.avail_out;
            written += produced;
            if(ret != BZ_OK)
                break; // BZ_STREAM_END, or a fault: keep what came before it
            // No progress: the input ended before the stream did (or the
            // library is stuck); either way another call would do nothing.
            if(produced == 0 && z.avail_in == inBefore)
                break;
        }
    }
    catch(...) {
        // Out of memory or a throwing progress gate: return what is decoded.
    }
    out.resize(written);
    return String(std::move(out));
}

} // namespace Upp
