/*
 * A thin wrapper over std::vector that gives int counts and indexes. Every member forwards to the
 * one held vector, and Std exposes that vector for standard algorithms.
 */
#pragma once
#include <vector>
#include <utility>

namespace Upp {

template <class T>
class Vector {
public:
    Vector() = default;
    Vector(std::initializer_list<T> init) : items(init) {}

    // The size is narrowed to int, so counts are meaningful only up to INT_MAX.
    int GetCount() const { return static_cast<int>(items.size()); }
    bool IsEmpty() const { return items.empty(); }
    // The returned reference is valid only until a later Add, Reserve or SetCount reallocates the
    // vector.
    T& Add(const T& x) { items.push_back(x); return items.back(); }
    T& Add(T&& x) { items.push_back(std::move(x)); return items.back(); }
    T& Add() { items.emplace_back(); return items.back(); }
    void Clear() { items.clear(); }
    void Reserve(int n) { items.reserve(static_cast<size_t>(n)); }
    void SetCount(int n) { items.resize(static_cast<size_t>(n)); }
    // There is no bounds check: i must lie in 0..GetCount()-1.
    T& operator[](int i) { return items[static_cast<size_t>(i)]; }
    const T& operator[](int i) const { return items[static_cast<size_t>(i)]; }
    T& Top() { return items.back(); }

    auto begin() { return items.begin(); }
    auto end() { return items.end(); }
    auto begin() const { return items.begin(); }
    auto end() const { return items.end(); }

    std::vector<T>& Std() { return items; }
    const std::vector<T>& Std() const { return items; }

    friend bool operator==(const Vector& a, const Vector& b) { return a.items == b.items; }

private:
    std::vector<T> items;
};

} // namespace Upp
