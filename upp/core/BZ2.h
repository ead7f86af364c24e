#pragma once
#include "String.h"
#include "Stream.h"
#include <functional>

namespace Upp {

// Progress report (bytes read so far, total or 0 when unknown); returning true
// stops the decompression.
using Gate2 = std::function<bool(int64, int64)>;

// Decompresses one bzip2 stream read from `in`, up to its end marker, with
// libbz2's streaming decompressor. Never throws and reports no failure: on a
// damaged or cut-short stream it returns everything decoded before the fault.
String BZ2Decompress(Stream& in, Gate2 progress = {});

} // namespace Upp
