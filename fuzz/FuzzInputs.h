#pragma once
// The inputs the tests replay for a fuzz target: its seeds and every input it was ever found
// failing on (files starting with '.' are not inputs).
#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <vector>

inline std::vector<std::filesystem::path> FuzzInputs(std::initializer_list<std::filesystem::path> folders) {
    std::vector<std::filesystem::path> inputs;
    for (const auto& folder : folders)
        for (const auto& entry : std::filesystem::directory_iterator(folder))
            if (entry.is_regular_file() && !entry.path().filename().string().starts_with("."))
                inputs.push_back(entry.path());
    std::sort(inputs.begin(), inputs.end());
    return inputs;
}

inline std::vector<uint8_t> FuzzInputBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}
