#pragma once
// What the fuzz targets share: a check that stops the run with a message (so
// libFuzzer keeps the input), and blocks copied to exactly their own size (so
// AddressSanitizer catches a read one byte past them).
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

#define FUZZ_CHECK(condition)                                                            \
    do {                                                                                 \
        if(!(condition)) {                                                               \
            std::fprintf(stderr, "%s:%d: check failed: %s\n", __FILE__, __LINE__, #condition); \
            std::abort();                                                                \
        }                                                                                \
    } while(0)

class ExactBlock {
public:
    ExactBlock(const uint8_t* data, size_t size) : bytes(new uint8_t[size]), length(size)
    {
        if(size)
            std::memcpy(bytes.get(), data, size);
    }
    const uint8_t* data() const { return bytes.get(); }
    size_t size() const { return length; }

private:
    std::unique_ptr<uint8_t[]> bytes;
    size_t length;
};
