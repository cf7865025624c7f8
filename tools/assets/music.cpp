// The background music: a bouncy polka-style tune in C major, composed here as note
// lists, played by small additive instruments with drums, and encoded as Ogg Vorbis.
#include "assets.h"
#include "synth.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <sstream>

namespace {

const int rate = 44100;
const double bpm = 152;
const double eighth = 60.0 / bpm / 2;
const double bar = 8 * eighth;
const uint32_t stream_serial = 0x5A4D4E4Bu; // fixed, so the file is the same on every run

struct stereo {
    std::vector<float> l, r;
};

void add(stereo &m, double at, double value, double pan)
{
    const size_t i = (size_t)std::lround(at * rate);
    if (i >= m.l.size())
        return;
    m.l[i] += (float)(value * (1 - pan) * 1.4142);
    m.r[i] += (float)(value * pan * 1.4142);
}

// ---- the score ----

struct section {
    const char *chords; // one chord a bar
    const char *melody; // note:eighths, R for a rest; bars split by |
};

const section intro = {"C G7", "R:8 | R:4 G4:1 A4:1 B4:1 D5:1"};
const section verse = {"C C F C G G7 C C", "C5:2 E5:1 G5:1 E5:2 C5:2 | D5:1 E5:1 F5:1 E5:1 D5:2 G4:2 | "
                                           "A5:2 F5:1 A5:1 C6:2 A5:2 | G5:1 F5:1 E5:1 D5:1 C5:4 | "
                                           "D5:2 B4:1 D5:1 G5:2 F5:2 | E5:1 F5:1 E5:1 D5:1 B4:2 G4:2 | "
                                           "C5:1 E5:1 G5:1 C6:1 B5:1 G5:1 E5:2 | C5:2 G4:2 C5:2 R:2"};
const section chorus = {"F F C C D7 G Dm G7", "A5:1 A5:1 A5:2 G5:1 F5:1 A5:2 | C6:2 A5:2 F5:4 | "
                                              "G5:1 G5:1 G5:2 F5:1 E5:1 G5:2 | C6:2 G5:2 E5:4 | "
                                              "F#5:1 A5:1 D6:2 C6:1 A5:1 F#5:2 | G5:2 B5:2 D6:2 B5:2 | "
                                              "F5:1 E5:1 D5:1 F5:1 A5:2 F5:2 | G5:2 F5:1 D5:1 B4:2 G4:2"};
const section ending = {"Dm G7 C C", "F5:1 E5:1 D5:1 F5:1 A5:2 B5:2 | C6:2 B5:1 A5:1 G5:2 F5:1 D5:1 | "
                                     "E5:1 G5:1 C6:1 E6:1 D6:1 B5:1 G5:2 | C6:2 R:6"};

int parse_note(const std::string &name)
{
    static const int steps[] = {9, 11, 0, 2, 4, 5, 7}; // A B C D E F G
    int pc = steps[name[0] - 'A'];
    size_t i = 1;
    if (name[i] == '#')
        pc++, i++;
    else if (name[i] == 'b')
        pc--, i++;
    return (std::atoi(name.c_str() + i) + 1) * 12 + pc;
}

struct chord {
    int root; // pitch class
    std::vector<int> intervals;
};

chord parse_chord(const std::string &name)
{
    chord c{parse_note(name.substr(0, 1) + "0") % 12, {0, 4, 7}};
    if (name.find('m') != std::string::npos)
        c.intervals = {0, 3, 7};
    if (name.find('7') != std::string::npos)
        c.intervals.push_back(10);
    return c;
}

// ---- the instruments ----

double envelope(double t, double length, double attack, double release)
{
    if (t < attack)
        return t / attack;
    if (t < length)
        return 1;
    return std::max(0.0, 1 - (t - length) / release);
}

// A reedy lead: a band-limited narrow pulse with a delayed vibrato.
void lead(stereo &m, double at, double length, int midi, double volume, double pan)
{
    const double f0 = note_hz(midi), held = length * 0.82;
    for (double t = 0; t < held + 0.06; t += 1.0 / rate) {
        const double vib =
            1 + 0.005 * std::sin(two_pi * 5.5 * t) * std::min(1.0, std::max(0.0, (t - 0.12) / 0.15));
        const double ph = two_pi * f0 * vib * t;
        double v = 0;
        for (int n = 1; n <= 10 && f0 * n < 9000; n++)
            v += std::sin(M_PI * n * 0.3) / n * std::sin(n * ph);
        const double env = envelope(t, held, 0.008, 0.06) * (0.75 + 0.25 * std::exp(-t / 0.08));
        add(m, at + t, volume * env * v, pan);
    }
}

// A glockenspiel: a sine with two quickly dying inharmonic overtones.
void glock(stereo &m, double at, int midi, double volume, double pan)
{
    const double f = note_hz(midi);
    for (double t = 0; t < 0.9; t += 1.0 / rate) {
        const double v = std::sin(two_pi * f * t) * std::exp(-t / 0.35) +
                         0.4 * std::sin(two_pi * f * 2.76 * t) * std::exp(-t / 0.07) +
                         0.15 * std::sin(two_pi * f * 5.4 * t) * std::exp(-t / 0.03);
        add(m, at + t, volume * std::min(1.0, t / 0.002) * v, pan);
    }
}

// A round plucked bass.
void bass(stereo &m, double at, double length, int midi, double volume)
{
    const double f = note_hz(midi);
    for (double t = 0; t < length + 0.04; t += 1.0 / rate) {
        const double v = std::sin(two_pi * f * t) + 0.3 * std::sin(2 * two_pi * f * t) * std::exp(-t / 0.1) +
                         0.15 * std::sin(3 * two_pi * f * t) * std::exp(-t / 0.05);
        add(m, at + t, volume * envelope(t, length, 0.005, 0.04) * std::exp(-t / 0.35) * v, 0.5);
    }
}

// The off-beat "pah": an accordion-like chord of two slightly detuned reeds.
void accordion(stereo &m, double at, double length, const std::vector<int> &notes, double volume)
{
    for (int midi : notes) {
        const double f = note_hz(midi);
        for (double t = 0; t < length + 0.05; t += 1.0 / rate) {
            double v = 0;
            for (double detune : {0.9983, 1.0017})
                for (int n = 1; n <= 4; n++)
                    v += std::sin(two_pi * f * detune * n * t) / (n * n * 0.5 + 0.5);
            add(m, at + t, volume * envelope(t, length, 0.006, 0.05) * v, 0.62);
        }
    }
}

void kick(stereo &m, double at, double volume)
{
    double ph = 0;
    for (double t = 0; t < 0.3; t += 1.0 / rate) {
        ph += two_pi * (48 + 100 * std::exp(-t / 0.025)) / rate;
        add(m, at + t, volume * std::sin(ph) * std::exp(-t / 0.14) * std::min(1.0, t / 0.001), 0.5);
    }
}

void snare(stereo &m, double at, double volume, uint32_t &seed)
{
    float last = 0;
    for (double t = 0; t < 0.22; t += 1.0 / rate) {
        const float n = noise(seed), bright = n - 0.6f * last;
        last = n;
        const double v =
            0.5 * std::sin(two_pi * 190 * t) * std::exp(-t / 0.04) + 0.7 * bright * std::exp(-t / 0.07);
        add(m, at + t, volume * v, 0.47);
    }
}

void hat(stereo &m, double at, double volume, double decay, uint32_t &seed)
{
    float last = 0;
    for (double t = 0; t < decay * 5; t += 1.0 / rate) {
        const float n = noise(seed), bright = n - last;
        last = n;
        add(m, at + t, volume * bright * std::exp(-t / decay), 0.58);
    }
}

void clap(stereo &m, double at, double volume, uint32_t &seed)
{
    float last = 0;
    for (double t = 0; t < 0.15; t += 1.0 / rate) {
        const float n = noise(seed), bright = n - 0.8f * last;
        last = n;
        const double tt = t < 0.02 ? std::fmod(t, 0.0066) : t - 0.02;
        add(m, at + t, volume * bright * std::exp(-tt / (t < 0.02 ? 0.002 : 0.035)), 0.4);
    }
}

// ---- playing the score ----

struct part_volumes {
    double lead, glock, clap;
};

// Plays one section from `start`; returns the time after its last bar.
double play_section(stereo &dry, stereo &wet, const section &s, double start, part_volumes v, bool last,
                    uint32_t &seed)
{
    std::istringstream chords(s.chords);
    std::string name;
    int n_bar = 0;
    std::vector<std::string> names;
    while (chords >> name)
        names.push_back(name);
    for (const std::string &cn : names) {
        const double t0 = start + n_bar * bar;
        const chord c = parse_chord(cn);
        const int root = 40 + (c.root - 4 + 12) % 12;
        const int fifth = root >= 45 ? root - 5 : root + 7;
        std::vector<int> voicing;
        for (int iv : c.intervals)
            voicing.push_back(55 + (c.root + iv - 7 + 24) % 12);
        const bool final_bar = last && n_bar + 1 == (int)names.size();
        const bool fill = n_bar + 1 == (int)names.size();
        if (final_bar) {
            bass(dry, t0, 1.2, root - 12 < 36 ? root : root - 12, 0.5);
            accordion(dry, t0, 0.9, voicing, 0.05);
            kick(dry, t0, 0.7);
            hat(dry, t0, 0.25, 0.5, seed);
            hat(wet, t0, 0.15, 0.5, seed);
        } else {
            for (int beat = 0; beat < 4; beat++) {
                const double tb = t0 + beat * 2 * eighth;
                if (beat % 2 == 0) {
                    bass(dry, tb, 1.6 * eighth, beat == 0 ? root : fifth, 0.42);
                    kick(dry, tb, 0.55);
                } else {
                    accordion(dry, tb, 0.75 * eighth, voicing, 0.045);
                    accordion(wet, tb, 0.75 * eighth, voicing, 0.02);
                    snare(dry, tb, 0.22, seed);
                    snare(wet, tb, 0.1, seed);
                    if (v.clap > 0)
                        clap(dry, tb, v.clap, seed);
                }
                hat(dry, tb, 0.05, 0.02, seed);
                hat(dry, tb + eighth, 0.09, 0.03, seed);
            }
            if (fill) {
                snare(dry, t0 + 7 * eighth, 0.18, seed);
                snare(dry, t0 + 7.5 * eighth, 0.22, seed);
            }
        }
        n_bar++;
    }

    std::istringstream melody(s.melody);
    std::string token;
    double t = start;
    while (melody >> token) {
        if (token == "|")
            continue;
        const size_t colon = token.find(':');
        const double length = std::atoi(token.c_str() + colon + 1) * eighth;
        if (token[0] != 'R') {
            const int midi = parse_note(token.substr(0, colon));
            if (v.lead > 0) {
                lead(dry, t, length, midi, v.lead, 0.42);
                lead(wet, t, length, midi, v.lead * 0.3, 0.42);
            }
            if (v.glock > 0) {
                glock(dry, t, midi + 12, v.glock, 0.65);
                glock(wet, t, midi + 12, v.glock * 0.4, 0.65);
            }
        }
        t += length;
    }
    return start + names.size() * bar;
}

// A small room: parallel damped combs and two all-passes on each side.
std::vector<float> reverb(const std::vector<float> &in, int spread)
{
    const int combs[] = {1116, 1188, 1277, 1356}, allpasses[] = {556, 441};
    std::vector<float> out(in.size(), 0.0f);
    for (int len : combs) {
        std::vector<float> line(len + spread, 0.0f);
        float low = 0;
        size_t k = 0;
        for (size_t i = 0; i < in.size(); i++) {
            const float y = line[k];
            low = y * 0.7f + low * 0.3f;
            line[k] = in[i] + low * 0.8f;
            k = (k + 1) % line.size();
            out[i] += y * 0.25f;
        }
    }
    for (int len : allpasses) {
        std::vector<float> line(len + spread / 2, 0.0f);
        size_t k = 0;
        for (float &s : out) {
            const float b = line[k];
            line[k] = s + b * 0.5f;
            s = b - s * 0.5f;
            k = (k + 1) % line.size();
        }
    }
    return out;
}

stereo compose()
{
    const double length = 38 * bar + 2.0;
    stereo dry{std::vector<float>((size_t)(length * rate)), std::vector<float>((size_t)(length * rate))};
    stereo wet = dry;
    uint32_t seed = 0x48554C41u;
    double t = 0.1;
    t = play_section(dry, wet, intro, t, {0, 0.09, 0}, false, seed);
    t = play_section(dry, wet, verse, t, {0.16, 0, 0}, false, seed);
    t = play_section(dry, wet, chorus, t, {0.13, 0.06, 0}, false, seed);
    t = play_section(dry, wet, verse, t, {0.15, 0.07, 0.12}, false, seed);
    t = play_section(dry, wet, chorus, t, {0.14, 0.08, 0.12}, false, seed);
    play_section(dry, wet, ending, t, {0.15, 0.08, 0.1}, true, seed);

    const std::vector<float> room_l = reverb(wet.l, 0), room_r = reverb(wet.r, 23);
    for (size_t i = 0; i < dry.l.size(); i++) {
        dry.l[i] = std::tanh(dry.l[i] + room_l[i]);
        dry.r[i] = std::tanh(dry.r[i] + room_r[i]);
    }
    float top = 0;
    for (size_t i = 0; i < dry.l.size(); i++)
        top = std::max({top, std::fabs(dry.l[i]), std::fabs(dry.r[i])});
    const size_t fade = (size_t)(0.5 * rate);
    for (size_t i = 0; i < dry.l.size(); i++) {
        float g = 0.9f / top;
        if (i + fade > dry.l.size())
            g *= (float)(dry.l.size() - i) / fade;
        dry.l[i] *= g;
        dry.r[i] *= g;
    }
    return dry;
}

// ---- Ogg Vorbis ----

void append_page(std::vector<uint8_t> &out, const ogg_page &page)
{
    out.insert(out.end(), page.header, page.header + page.header_len);
    out.insert(out.end(), page.body, page.body + page.body_len);
}

std::vector<uint8_t> encode_vorbis(const stereo &music)
{
    vorbis_info vi;
    vorbis_info_init(&vi);
    if (vorbis_encode_init_vbr(&vi, 2, rate, 0.3f))
        fail("the Vorbis encoder refuses 44100 Hz stereo");
    vorbis_comment vc;
    vorbis_comment_init(&vc);
    vorbis_comment_add_tag(&vc, "TITLE", "Hop Hop Hula (zamianka theme)");
    vorbis_dsp_state vd;
    vorbis_block vb;
    vorbis_analysis_init(&vd, &vi);
    vorbis_block_init(&vd, &vb);
    ogg_stream_state os;
    ogg_stream_init(&os, (int)stream_serial);

    std::vector<uint8_t> out;
    ogg_packet header, comments, codebooks;
    vorbis_analysis_headerout(&vd, &vc, &header, &comments, &codebooks);
    ogg_stream_packetin(&os, &header);
    ogg_stream_packetin(&os, &comments);
    ogg_stream_packetin(&os, &codebooks);
    ogg_page page;
    while (ogg_stream_flush(&os, &page))
        append_page(out, page);

    const size_t chunk = 1024;
    size_t done = 0;
    bool finished = false;
    while (!finished) {
        const size_t n = std::min(chunk, music.l.size() - done);
        if (n == 0) {
            vorbis_analysis_wrote(&vd, 0);
        } else {
            float **buf = vorbis_analysis_buffer(&vd, (int)n);
            std::copy(music.l.begin() + done, music.l.begin() + done + n, buf[0]);
            std::copy(music.r.begin() + done, music.r.begin() + done + n, buf[1]);
            vorbis_analysis_wrote(&vd, (int)n);
            done += n;
        }
        while (vorbis_analysis_blockout(&vd, &vb) == 1) {
            vorbis_analysis(&vb, nullptr);
            vorbis_bitrate_addblock(&vb);
            ogg_packet packet;
            while (vorbis_bitrate_flushpacket(&vd, &packet)) {
                ogg_stream_packetin(&os, &packet);
                while (ogg_stream_pageout(&os, &page)) {
                    append_page(out, page);
                    if (ogg_page_eos(&page))
                        finished = true;
                }
            }
        }
    }
    ogg_stream_clear(&os);
    vorbis_block_clear(&vb);
    vorbis_dsp_clear(&vd);
    vorbis_comment_clear(&vc);
    vorbis_info_clear(&vi);
    return out;
}

} // namespace

void write_music(const std::string &dir)
{
    write_file(dir + "/Grajkowie - Karol Dyl - Hop Hop Hula.ogg", encode_vorbis(compose()));
}
