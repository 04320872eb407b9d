#pragma once
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

namespace engine::test {

// An animated GIF for tests and benchmarks: `frames` frames of `width` x `height`, frame k
// filled with palette colour k % 256 (colour c is (c, 255 - c, c / 2)), each shown
// `delayCentis` hundredths of a second. Each frame covers the top-left `frameWidth` x
// `frameHeight` (0: the whole picture). Frames are one colour, so they compress well.
inline std::string MakeGif(int width, int height, int frames, int delayCentis, int frameWidth = 0, int frameHeight = 0) {
    if (frameWidth <= 0) frameWidth = width;
    if (frameHeight <= 0) frameHeight = height;
    std::string out = "GIF89a";
    auto u16 = [&out](int v) {
        out.push_back(static_cast<char>(v & 0xFF));
        out.push_back(static_cast<char>((v >> 8) & 0xFF));
    };
    u16(width);
    u16(height);
    out += std::string{'\xF7', '\0', '\0'};
    for (int c = 0; c < 256; ++c) {
        out.push_back(static_cast<char>(c));
        out.push_back(static_cast<char>(255 - c));
        out.push_back(static_cast<char>(c / 2));
    }
    out += std::string("\x21\xFF\x0BNETSCAPE2.0\x03\x01\x00\x00\x00", 19);
    for (int f = 0; f < frames; ++f) {
        out += std::string("\x21\xF9\x04\x04", 4);
        u16(delayCentis);
        out += std::string("\x00\x00", 2);
        out.push_back('\x2C');
        u16(0);
        u16(0);
        u16(frameWidth);
        u16(frameHeight);
        out.push_back('\0');
        out.push_back('\x08');
        std::vector<uint8_t> data;
        uint32_t acc = 0;
        int bits = 0, size = 9;
        auto code = [&](uint32_t c) {
            acc |= c << bits;
            bits += size;
            while (bits >= 8) {
                data.push_back(static_cast<uint8_t>(acc & 0xFF));
                acc >>= 8;
                bits -= 8;
            }
        };
        // LZW over one colour: the strings are runs, so the table is the run length.
        const uint32_t colour = static_cast<uint32_t>(f % 256);
        std::vector<uint32_t> runCode(4097, 0);
        uint32_t next = 258;
        code(256);
        long left = static_cast<long>(frameWidth) * frameHeight;
        long known = 1;  // longest run with a code
        while (left > 0) {
            long run = std::min(left, known);
            code(run == 1 ? colour : runCode[static_cast<size_t>(run)]);
            left -= run;
            if (left > 0 && run == known && next < 4096) {
                runCode[static_cast<size_t>(run + 1)] = next++;
                ++known;
                if (next == (1u << size) && size < 12) ++size;
            }
            if (next >= 4095) {
                code(256);
                size = 9;
                next = 258;
                known = 1;
            }
        }
        code(257);
        if (bits > 0) data.push_back(static_cast<uint8_t>(acc & 0xFF));
        for (size_t i = 0; i < data.size(); i += 255) {
            size_t n = std::min<size_t>(255, data.size() - i);
            out.push_back(static_cast<char>(n));
            out.append(reinterpret_cast<const char*>(data.data() + i), n);
        }
        out.push_back('\0');
    }
    out.push_back('\x3B');
    return out;
}

}  // namespace engine::test
