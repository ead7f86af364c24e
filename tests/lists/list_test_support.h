#pragma once
// Helpers shared by the list tests: the list files and bzip2 blocks made here.
#include <upp/core/String.h>
#include <upp/core/Vector.h>

#include <string>
#include <vector>

struct ListFileInfo {
    const char* file;
    const char* name;
};

// The four lists in table order.
extern const ListFileInfo listFiles[4];

// Whole file as bytes; fails the calling test when it cannot be read.
std::string ReadTextFile(const std::string& path);

// The lines of a text as stored: cut at every "\n", the part after the last
// "\n" kept only when not empty.
std::vector<std::string> TextLines(const std::string& text);

// One bzip2 stream holding `text`.
std::vector<unsigned char> Compress(const std::string& text, int level = 9);

std::string EmbeddedListPath(int position);
std::string CommittedListPath(int position);

// Plain copies, so that gtest prints differences readably.
std::vector<std::string> ToStd(const Upp::Vector<Upp::String>& lines);
