#pragma once
// A block placed at the very end of readable memory: the page after it is
// inaccessible, so a single byte read past the block faults at once.
#include <sys/mman.h>
#include <unistd.h>
#include <cstring>
#include <string>
#include <stdexcept>

class GuardedBlock {
public:
    explicit GuardedBlock(const std::string& bytes)
    {
        size_t page = static_cast<size_t>(sysconf(_SC_PAGESIZE));
        dataPages = (bytes.size() + page - 1) / page * page;
        mapped = dataPages + page;
        void* p = mmap(nullptr, mapped, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if(p == MAP_FAILED)
            throw std::runtime_error("mmap failed");
        base = static_cast<char*>(p);
        if(mprotect(base + dataPages, page, PROT_NONE) != 0)
            throw std::runtime_error("mprotect failed");
        start = base + dataPages - bytes.size();
        if(!bytes.empty())
            std::memcpy(start, bytes.data(), bytes.size());
        length = bytes.size();
    }
    ~GuardedBlock() { munmap(base, mapped); }
    GuardedBlock(const GuardedBlock&) = delete;
    GuardedBlock& operator=(const GuardedBlock&) = delete;

    const char* data() const { return start; }
    size_t size() const { return length; }

private:
    char* base = nullptr;
    char* start = nullptr;
    size_t mapped = 0;
    size_t dataPages = 0;
    size_t length = 0;
};
