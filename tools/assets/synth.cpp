// Small sound-making helpers shared by the sound effects and the music.
#include "synth.h"

#include <algorithm>
#include <cmath>

// Twelve semitones double the frequency: note 72 is 3 above 69, so 440 * 2^(3/12) gives about
// 523.25 Hz.
double note_hz(int midi) { return 440.0 * std::pow(2.0, (midi - 69) / 12.0); }

float noise(uint32_t &state)
{
    // The product wraps modulo 2^32 and the top 24 bits become the sample, from -1 to just below
    // 1.
    state = state * 1664525u + 1013904223u;
    return (float)((state >> 8) * (2.0 / 16777216.0) - 1.0);
}

void normalise(std::vector<float> &samples, float peak)
{
    float top = 0;
    for (float s : samples)
        top = std::max(top, std::fabs(s));
    // A silent or empty buffer has no peak to divide by and stays as it is.
    if (top > 0)
        for (float &s : samples)
            s *= peak / top;
}

static void put(std::vector<uint8_t> &b, uint32_t v, int bytes)
{
    for (int i = 0; i < bytes; i++)
        b.push_back(v >> (8 * i) & 0xFF);
}

std::vector<uint8_t> wav_bytes(const std::vector<float> &samples, int rate)
{
    const uint32_t data = (uint32_t)samples.size() * 2;
    std::vector<uint8_t> b = {'R', 'I', 'F', 'F'};
    // The 36 counts WAVE (4), the format chunk (24) and the data header (8).
    put(b, 36 + data, 4);
    b.insert(b.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
    put(b, 16, 4);
    put(b, 1, 2); // PCM
    put(b, 1, 2); // mono
    put(b, rate, 4);
    put(b, rate * 2, 4); // bytes a second
    put(b, 2, 2);        // bytes a frame
    put(b, 16, 2);       // bits a sample
    b.insert(b.end(), {'d', 'a', 't', 'a'});
    put(b, data, 4);
    for (float s : samples) {
        const long v = std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f);
        put(b, (uint32_t)(int16_t)v, 2);
    }
    return b;
}
