// The interface sounds: a soft click, a wooden tile tick, a short fanfare and
// the chime of a tile that comes home.
#include "assets.h"
#include "synth.h"

#include <cmath>

namespace {

const int rate = 22050;

std::vector<float> silence(double seconds) { return std::vector<float>((size_t)(seconds * rate), 0.0f); }

// A soft "pop": a sine gliding down from 1.5 kHz, with a breath of filtered noise at its start.
std::vector<float> make_click()
{
    std::vector<float> s = silence(0.05);
    uint32_t seed = 0x7A4E11u;
    double phase = 0, low = 0;
    for (size_t i = 0; i < s.size(); i++) {
        const double t = (double)i / rate;
        const double f = 900 + 600 * std::exp(-t / 0.006);
        phase += two_pi * f / rate;
        low += 0.25 * (noise(seed) - low);
        const double attack = std::min(1.0, t / 0.0008);
        s[i] = (float)(attack * (std::sin(phase) * std::exp(-t / 0.009) + 0.5 * low * std::exp(-t / 0.002)));
    }
    normalise(s, 0.45f);
    return s;
}

// A small wooden block knocked once: a dull knock of noise, then the block's three
// modes. The body dies within about 27 ms so that, played 1.6 times faster 6 ms apart
// in the shuffle, the knocks stay apart as a rattle instead of melting into a drone;
// a quieter ring of the lowest mode trails off softly after it. Nothing sounds above
// 5 kHz, so the sped-up tick stays free of hiss.
std::vector<float> make_tick()
{
    std::vector<float> s = silence(0.06);
    uint32_t seed = 0x7711C4u;
    const double f = 760, tail = 0.008 * rate;
    double dull = 0;
    for (size_t i = 0; i < s.size(); i++) {
        const double t = (double)i / rate;
        // The pitch starts 3 % sharp and settles within a few milliseconds, as a knock does.
        const double ph = two_pi * f * (t + 0.03 * 0.003 * (1 - std::exp(-t / 0.003)));
        dull += 0.35 * (noise(seed) - dull);
        const double knock = 0.45 * dull * std::exp(-t / 0.0012);
        const double body = std::sin(ph) * (std::exp(-t / 0.011) + 0.05 * std::exp(-t / 0.025)) +
                            0.3 * std::sin(2.71 * ph) * std::exp(-t / 0.005) +
                            0.1 * std::sin(5.2 * ph) * std::exp(-t / 0.0025) +
                            0.2 * std::sin(0.5 * ph) * std::exp(-t / 0.009);
        const double attack = std::min(1.0, t / 0.0004);
        const double end = std::min(1.0, (s.size() - 1 - i) / tail);
        s[i] = (float)(attack * end * end * (body + knock));
    }
    normalise(s, 0.8f);
    return s;
}

// One brassy note: harmonics falling off as 1/n, with a gentle swell and a little vibrato.
void add_brass(std::vector<float> &s, double start, double length, int midi, double volume)
{
    const double f0 = note_hz(midi);
    const size_t first = (size_t)(start * rate), count = (size_t)((length + 0.25) * rate);
    for (size_t i = 0; i < count && first + i < s.size(); i++) {
        const double t = (double)i / rate;
        const double env = std::min(1.0, t / 0.02) *
                           (t < length ? 1.0 - 0.25 * t / length : 0.75 * std::exp(-(t - length) / 0.07));
        const double f = f0 * (1 + 0.004 * std::sin(two_pi * 5.5 * t) * std::min(1.0, t / 0.2));
        double v = 0;
        for (int n = 1; n <= 6 && f * n < rate / 2.2; n++)
            v += std::sin(two_pi * f * n * t) / n * (n == 1 ? 1.0 : 0.8);
        s[first + i] += (float)(volume * env * v);
    }
}

void add_ping(std::vector<float> &s, double start, double hz, double volume)
{
    const size_t first = (size_t)(start * rate);
    for (size_t i = 0; first + i < s.size(); i++) {
        const double t = (double)i / rate;
        s[first + i] +=
            (float)(volume * std::sin(two_pi * hz * t) * std::exp(-t / 0.12) * std::min(1.0, t / 0.002));
    }
}

// "Ta-ta-ta-taaa": G4 C5 E5 climbing to a held C major chord, with sparkles on top.
std::vector<float> make_fanfare()
{
    std::vector<float> s = silence(1.15);
    const double step = 0.1;
    const int run[] = {67, 72, 76};
    for (int i = 0; i < 3; i++)
        add_brass(s, i * step, step * 0.8, run[i], 0.5);
    for (int midi : {72, 76, 79, 84})
        add_brass(s, 3 * step, 0.55, midi, midi == 84 ? 0.45 : 0.3);
    add_ping(s, 0.32, 2093, 0.15);
    add_ping(s, 0.42, 2637, 0.12);
    add_ping(s, 0.52, 3136, 0.1);
    const size_t fade = (size_t)(0.05 * rate);
    for (size_t i = 0; i < fade; i++)
        s[s.size() - 1 - i] *= (float)i / fade;
    normalise(s, 0.7f);
    return s;
}

// A tile come home: a soft glassy "ding" of two notes a fifth apart (C6, then
// G6 40 ms later), each a sine with a quiet bell partial, fading within half a
// second. It rings out just after the knock of the tile's tick that comes with
// it, and softly: two chimes heard at once over the tick stay clear of
// clipping and of harshness.
std::vector<float> make_chime()
{
    std::vector<float> s = silence(0.52);
    const double notes[] = {note_hz(84), note_hz(91)};
    const double starts[] = {0.02, 0.06};
    const size_t tail = (size_t)(0.05 * rate);
    for (int n = 0; n < 2; n++) {
        const double f = notes[n];
        const size_t first = (size_t)(starts[n] * rate);
        for (size_t i = first; i < s.size(); i++) {
            const double t = (double)(i - first) / rate;
            const double attack = std::sin(0.5 * 3.141592653589793 * std::min(1.0, t / 0.006));
            const double v = std::sin(two_pi * f * t) * std::exp(-t / 0.12) +
                             0.18 * std::sin(two_pi * 2.76 * f * t) * std::exp(-t / 0.04);
            s[i] += (float)((n == 0 ? 1.0 : 0.8) * attack * v);
        }
    }
    for (size_t i = 0; i < tail; i++)
        s[s.size() - 1 - i] *= (float)i / tail;
    normalise(s, 0.2f);
    return s;
}

} // namespace

void write_sounds(const std::string &dir)
{
    write_file(dir + "/take.wav", wav_bytes(make_click(), rate));
    write_file(dir + "/snd1.wav", wav_bytes(make_tick(), rate));
    write_file(dir + "/bonus.wav", wav_bytes(make_fanfare(), rate));
    write_file(dir + "/home.wav", wav_bytes(make_chime(), rate));
}
