// The background music: a bouncy polka-style tune in C major that opens with its
// chorus, composed here as note lists, played by small additive instruments with
// drums, and encoded as Ogg Vorbis.
#include "assets.h"
#include "synth.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <sstream>

namespace {

// Turns a score held as text into an Ogg Vorbis file, entirely in memory. compose strings the
// sections together, and play_section renders each note into a buffer and mixes it into a dry
// track and, for some parts, a quieter wet track. The wet track goes through reverb and is added
// back, and the sum is softly limited, scaled and faded before encode_vorbis packs it. Times are
// in seconds until place converts them to samples. A single noise seed is handed from drum to
// drum, so the order in which drums are rendered is part of the result.
const int rate = 44100;
const double bpm = 152;
// At 152 quarter notes a minute an eighth lasts 60 / 152 / 2, about 0.197 s, and a bar of eight
// about 1.58 s.
const double eighth = 60.0 / bpm / 2;
const double bar = 8 * eighth;
const uint32_t stream_serial = 0x5A4D4E4Bu; // fixed, so the file is the same on every run

// Both sides must have the same length: place checks only the left one before it writes to both.
struct stereo {
    std::vector<float> l, r;
};

// ---- the score ----

struct section {
    const char *chords;            // one chord a bar
    const char *melody;            // note:eighths, R for a rest; bars split by |
    const char *counter = nullptr; // a second line for the flute, in the same notation
};

// The chorus opens the tune: the game restarts it at every solved picture and fades it
// out within a few bars, so its hook is what players hear. It rises from C to F and
// turns through D7 back home.
const section chorus = {"C C F F D7 G Dm G7", "G5:1 G5:1 G5:2 F5:1 E5:1 G5:2 | C6:2 G5:2 E5:4 | "
                                              "A5:1 A5:1 A5:2 G5:1 F5:1 A5:2 | C6:2 A5:2 F5:4 | "
                                              "F#5:1 A5:1 D6:2 C6:1 A5:1 F#5:2 | G5:2 B5:2 D6:2 B5:2 | "
                                              "F5:1 E5:1 D5:1 F5:1 A5:2 F5:2 | G5:2 F5:1 D5:1 B4:2 G4:2"};
// The chorus as it first opens the tune, heard at every solved picture: its
// repeats are varied. The flute answers the lead where it holds its long
// notes in bars 2 and 4, the glockenspiel joins for the second half, a drum
// fill turns the middle, and the flute climbs while the lead falls at the end.
const section first_chorus = {chorus.chords, chorus.melody,
                              "R:8 | R:4 C5:1 D5:1 E5:1 G5:1 | R:8 | R:4 A4:1 C5:1 F5:1 A5:1 | "
                              "R:8 | R:4 D5:2 B4:2 | R:8 | R:2 G4:1 B4:1 D5:1 F5:1 G5:2"};
// The verse ends on G7, running up to the hook's first note.
const section verse = {"C C F C G G7 C G7", "C5:2 E5:1 G5:1 E5:2 C5:2 | D5:1 E5:1 F5:1 E5:1 D5:2 G4:2 | "
                                            "A5:2 F5:1 A5:1 C6:2 A5:2 | G5:1 F5:1 E5:1 D5:1 C5:4 | "
                                            "D5:2 B4:1 D5:1 G5:2 F5:2 | E5:1 F5:1 E5:1 D5:1 B4:2 G4:2 | "
                                            "C5:1 E5:1 G5:1 C6:1 B5:1 G5:1 E5:2 | B4:1 C5:1 D5:1 E5:1 F5:2 D5:2"};
const section ending = {"Dm G7 C C", "F5:1 E5:1 D5:1 F5:1 A5:2 B5:2 | C6:2 B5:1 A5:1 G5:2 F5:1 D5:1 | "
                                     "E5:1 G5:1 C6:1 E6:1 D6:1 B5:1 G5:2 | C6:2 R:6"};

// Gives the MIDI number: C4 is (4 + 1) * 12 + 0 = 60, and F#5 is 72 + 5 + 1 = 78. The name must
// start with a capital A to G, because the letter indexes the table unchecked.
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

// Only the first letter is read as the root; the added "0" merely makes it a complete note name.
// "Dm" gives root 2 with {0, 3, 7}, and "G7" gives root 7 with {0, 4, 7, 10}.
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
// Each renders one note into its own buffer; `place` mixes it in, so a note heard both
// dry and through the room is made once.

using note = std::vector<float>;

// Adds the note to what is already there, starting at `at` seconds. Pan runs from 0 (left) to 1
// (right), and in the middle each side gets about 0.707 of the gain. Samples past the end of the
// track are dropped.
void place(stereo &m, double at, const note &n, double gain, double pan)
{
    const size_t first = (size_t)std::lround(at * rate);
    const float l = (float)(gain * (1 - pan) * 1.4142), r = (float)(gain * pan * 1.4142);
    for (size_t i = 0; i < n.size() && first + i < m.l.size(); i++) {
        m.l[first + i] += n[i] * l;
        m.r[first + i] += n[i] * r;
    }
}

// Rises from 0 to 1 over the attack, holds until `length`, then falls to 0 over the release. The
// release comes on top of the length, so callers make their buffers that much longer to avoid
// cutting it off.
double envelope(double t, double length, double attack, double release)
{
    if (t < attack)
        return t / attack;
    if (t < length)
        return 1;
    return std::max(0.0, 1 - (t - length) / release);
}

// The sum of w[n-1] sin(n ph) for n = 1..count, by the Chebyshev recurrence.
double harmonics(double ph, const double *w, int count)
{
    // Uses sin((n+1)ph) = 2 cos(ph) sin(n ph) - sin((n-1)ph), so each sample costs one sine and
    // one cosine however many harmonics are summed. `prev` starts as sin(0) = 0.
    const double c2 = 2 * std::cos(ph);
    double prev = 0, cur = std::sin(ph), sum = 0;
    for (int n = 1; n <= count; n++) {
        sum += w[n - 1] * cur;
        const double next = c2 * cur - prev;
        prev = cur;
        cur = next;
    }
    return sum;
}

// The lead: a warm, clarinet-like voice, its odd harmonics strong and its even
// ones soft, falling away above the fifth so it sings rather than buzzes; it
// breathes in over 25 ms and takes a delayed vibrato on long notes.
note lead(double length, int midi)
{
    const double f0 = note_hz(midi), held = length * 0.86;
    double w[10];
    int count = 0;
    for (int n = 1; n <= 10 && f0 * n < 7000; n++)
        w[count++] = (n % 2 ? 1.0 : 0.28) / n * std::exp(-0.18 * (n - 1));
    note out((size_t)((held + 0.08) * rate));
    double ph = 0, bloom = 0;
    const double bloom_step = 1 - std::exp(-1.0 / (0.06 * rate));
    for (size_t i = 0; i < out.size(); i++) {
        const double t = (double)i / rate;
        const double depth = std::min(1.0, std::max(0.0, (t - 0.16) / 0.2));
        ph += two_pi * f0 * (1 + 0.0045 * std::sin(two_pi * 5.2 * t) * depth) / rate;
        bloom += (1 - bloom) * bloom_step; // the tone opens a little as the note is held
        out[i] = (float)(envelope(t, held, 0.025, 0.08) * (0.85 + 0.15 * bloom) * harmonics(ph, w, count));
    }
    return out;
}

// The counter-voice: a soft flute, nearly a sine with a breath of second and
// third harmonic, for the line that answers the lead.
note flute(double length, int midi)
{
    static const double w[3] = {1, 0.18, 0.06};
    const double f0 = note_hz(midi), held = length * 0.9;
    note out((size_t)((held + 0.1) * rate));
    double ph = 0;
    for (size_t i = 0; i < out.size(); i++) {
        const double t = (double)i / rate;
        const double depth = std::min(1.0, std::max(0.0, (t - 0.1) / 0.2));
        ph += two_pi * f0 * (1 + 0.004 * std::sin(two_pi * 4.8 * t) * depth) / rate;
        out[i] = (float)(envelope(t, held, 0.04, 0.1) * harmonics(ph, w, 3));
    }
    return out;
}

// A sine turned by a fixed step each sample, with its own exponential decay.
struct partial {
    // (c, s) is a point on the unit circle, and (dc, ds) is the cosine and sine of the angle it
    // turns by each sample.
    double c, s, dc, ds, gain, decay;
};

// Starts at angle 0, so the first sample is silent and there is no click. `tau` is the time in
// seconds for the gain to fall to 1/e.
partial make_partial(double hz, double gain, double tau)
{
    return {1,
            0,
            std::cos(two_pi * hz / rate),
            std::sin(two_pi * hz / rate),
            gain,
            std::exp(-1.0 / (tau * rate))};
}

// Returns the current sample and then advances, so it must be called exactly once per sample for
// each partial.
double next(partial &p)
{
    const double v = p.s * p.gain;
    // Kept in a temporary because the line below still needs the old cosine.
    const double c = p.c * p.dc - p.s * p.ds;
    p.s = p.s * p.dc + p.c * p.ds;
    p.c = c;
    p.gain *= p.decay;
    return v;
}

// A glockenspiel: a sine with two quickly dying inharmonic overtones.
note glock(int midi)
{
    const double f = note_hz(midi);
    partial p[3] = {make_partial(f, 1, 0.35), make_partial(f * 2.76, 0.4, 0.07),
                    make_partial(f * 5.4, 0.15, 0.03)};
    // The ring has a fixed length whatever the note's written duration, as for a struck bar that
    // nobody damps.
    note out((size_t)(0.9 * rate));
    for (size_t i = 0; i < out.size(); i++)
        out[i] = (float)(std::min(1.0, i / (0.002 * rate)) * (next(p[0]) + next(p[1]) + next(p[2])));
    return out;
}

// A round plucked bass.
note bass(double length, int midi)
{
    const double f = note_hz(midi);
    // The second and third harmonics die much sooner than the fundamental, which makes the start
    // plucky and the rest round.
    partial p[3] = {make_partial(f, 1, 0.35), make_partial(2 * f, 0.3, 0.08),
                    make_partial(3 * f, 0.15, 0.045)};
    note out((size_t)((length + 0.04) * rate));
    for (size_t i = 0; i < out.size(); i++)
        out[i] =
            (float)(envelope((double)i / rate, length, 0.005, 0.04) * (next(p[0]) + next(p[1]) + next(p[2])));
    return out;
}

// The off-beat "pah": an accordion-like chord of two slightly detuned reeds.
note accordion(double length, const std::vector<int> &notes)
{
    static const double w[4] = {1, 0.4, 0.2, 0.12};
    note out((size_t)((length + 0.05) * rate));
    for (int midi : notes)
        for (double detune : {0.9983, 1.0017}) {
            // The two reeds differ by 0.34% in pitch and so beat slowly; at 220 Hz that is about
            // 0.75 beats a second. The pitch is constant, so the phase is simply step * i.
            const double step = two_pi * note_hz(midi) * detune / rate;
            for (size_t i = 0; i < out.size(); i++)
                out[i] +=
                    (float)(envelope((double)i / rate, length, 0.006, 0.05) * harmonics(step * i, w, 4));
        }
    return out;
}

note kick()
{
    note out((size_t)(0.3 * rate));
    double ph = 0;
    for (size_t i = 0; i < out.size(); i++) {
        const double t = (double)i / rate;
        // The pitch drops from 148 Hz towards 48 Hz with a 25 ms time constant, which gives the
        // thump its attack.
        ph += two_pi * (48 + 100 * std::exp(-t / 0.025)) / rate;
        out[i] = (float)(std::sin(ph) * std::exp(-t / 0.14) * std::min(1.0, t / 0.001));
    }
    return out;
}

// Noise through a one-zero filter (`edge` 0 dull .. 1 bright) with an exponential decay;
// `tone_hz` adds a dying drum-skin tone under it.
note noisy(double seconds, double edge, double tau, double tone_hz, uint32_t &seed)
{
    note out((size_t)(seconds * rate));
    partial tone = make_partial(tone_hz, 0.5, 0.04);
    const double decay = std::exp(-1.0 / (tau * rate));
    double gain = 1;
    float last = 0;
    for (float &s : out) {
        const float n = noise(seed);
        // Subtracting part of the previous sample weakens low frequencies, and more so as `edge`
        // nears 1. The tone is added only for a positive tone_hz, so hats pass 0 to get noise
        // alone.
        s = (float)(gain * (n - edge * last) + (tone_hz > 0 ? next(tone) : 0.0));
        last = n;
        gain *= decay;
    }
    return out;
}

note snare(uint32_t &seed) { return noisy(0.22, 0.6, 0.07, 190, seed); }
// Five time constants long, so the noise has decayed to about 0.7% when the buffer ends. With a
// tau of 0.5 the same code gives the 2.5 s cymbal crash.
note hat(double tau, uint32_t &seed) { return noisy(tau * 5, 1.0, tau, 0, seed); }

note clap(uint32_t &seed)
{
    note out((size_t)(0.15 * rate));
    float last = 0;
    for (size_t i = 0; i < out.size(); i++) {
        const double t = (double)i / rate;
        const float n = noise(seed), bright = n - 0.8f * last;
        last = n;
        // For the first 20 ms the decay clock restarts every 6.6 ms, giving a quick burst of
        // separate slaps; after that one longer tail follows.
        const double tt = t < 0.02 ? std::fmod(t, 0.0066) : t - 0.02;
        out[i] = (float)(bright * std::exp(-tt / (t < 0.02 ? 0.002 : 0.035)));
    }
    return out;
}

// ---- playing the score ----

struct part_volumes {
    double lead, glock, clap;
    double counter = 0;         // the flute's line, when the section has one
    unsigned glock_bars = 0xff; // the bars (bit 0 the first) in which the glockenspiel doubles the lead
    unsigned fill_bars = 0x80;  // the bars that end in a snare fill
};

// Small deterministic pushes and pulls in time (seconds) and loudness, so the
// band sounds played rather than sequenced: the same on every run.
double humanise(uint32_t &state, double spread) { return spread * noise(state); }

// Plays one section from `start`; returns the time after its last bar.
double play_section(stereo &dry, stereo &wet, const section &s, double start, part_volumes v, bool last,
                    uint32_t &seed)
{
    uint32_t feel = 0x4645454Cu ^ (uint32_t)(start * 1000);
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
        const bool fill = (v.fill_bars >> n_bar) & 1;
        if (final_bar) {
            place(dry, t0, bass(1.2, root - 12 < 36 ? root : root - 12), 0.45, 0.5);
            place(dry, t0, accordion(0.9, voicing), 0.05, 0.62);
            place(dry, t0, kick(), 0.7, 0.5);
            const note crash = hat(0.5, seed);
            place(dry, t0, crash, 0.25, 0.58);
            place(wet, t0, crash, 0.15, 0.58);
        } else {
            for (int beat = 0; beat < 4; beat++) {
                // The first beat of the bar leans in, the third a little; each
                // hit lands a few milliseconds either side of the grid.
                const double tb = t0 + beat * 2 * eighth + humanise(feel, 0.004);
                const double accent = (beat == 0 ? 1.08 : beat == 2 ? 1.0 : 0.94) * (1 + humanise(feel, 0.06));
                if (beat % 2 == 0) {
                    place(dry, tb, bass(1.6 * eighth, beat == 0 ? root : fifth), 0.36 * accent, 0.5);
                    place(dry, tb, kick(), 0.55 * accent, 0.5);
                } else {
                    const note pah = accordion(0.75 * eighth, voicing), skin = snare(seed);
                    place(dry, tb + 0.006, pah, 0.045 * accent, 0.62);
                    place(wet, tb + 0.006, pah, 0.02 * accent, 0.62);
                    place(dry, tb, skin, 0.22 * accent, 0.47);
                    place(wet, tb, skin, 0.1 * accent, 0.47);
                    if (v.clap > 0)
                        place(dry, tb, clap(seed), v.clap * accent, 0.4);
                }
                place(dry, tb, hat(0.02, seed), 0.05 * (1 + humanise(feel, 0.15)), 0.58);
                place(dry, tb + eighth * 1.04, hat(0.03, seed), 0.09 * (1 + humanise(feel, 0.15)), 0.58);
            }
            if (fill) {
                // A fill of three snare strokes, growing louder into the next bar.
                place(dry, t0 + 6.5 * eighth, snare(seed), 0.13, 0.45);
                place(dry, t0 + 7 * eighth, snare(seed), 0.18, 0.47);
                place(dry, t0 + 7.5 * eighth, snare(seed), 0.23, 0.5);
            }
        }
        n_bar++;
    }

    std::istringstream melody(s.melody);
    std::string token;
    double t = start;
    int note_in_bar = 0;
    while (melody >> token) {
        if (token == "|") {
            note_in_bar = 0;
            continue;
        }
        const size_t colon = token.find(':');
        const double length = std::atoi(token.c_str() + colon + 1) * eighth;
        const int in_bar = (int)((t - start) / bar + 1e-6);
        if (token[0] != 'R') {
            const int midi = parse_note(token.substr(0, colon));
            // Phrased as a player would: the first note of a bar and long notes a
            // touch louder, the run between them lighter; the very first note of
            // the tune right on the beat.
            const bool first = t == start && start < 0.2;
            const double when = t + (first ? 0 : humanise(feel, 0.007));
            const double shape = (note_in_bar == 0 ? 1.06 : 0.95) * (length >= 2 * eighth ? 1.04 : 0.97) *
                                 (1 + humanise(feel, 0.05));
            if (v.lead > 0) {
                const note n = lead(length, midi);
                place(dry, when, n, v.lead * shape, 0.42);
                place(wet, when, n, v.lead * 0.3 * shape, 0.42);
            }
            if (v.glock > 0 && ((v.glock_bars >> in_bar) & 1)) {
                const note n = glock(midi + 12);
                place(dry, when + 0.003, n, v.glock * shape, 0.65);
                place(wet, when + 0.003, n, v.glock * 0.4 * shape, 0.65);
            }
        }
        note_in_bar++;
        t += length;
    }
    if (s.counter && v.counter > 0) {
        std::istringstream line(s.counter);
        double tc = start;
        while (line >> token) {
            if (token == "|")
                continue;
            const size_t colon = token.find(':');
            const double length = std::atoi(token.c_str() + colon + 1) * eighth;
            if (token[0] != 'R') {
                const note n = flute(length, parse_note(token.substr(0, colon)));
                const double when = tc + humanise(feel, 0.008), loud = v.counter * (1 + humanise(feel, 0.06));
                place(dry, when, n, loud, 0.66);
                place(wet, when, n, loud * 0.45, 0.66);
            }
            tc += length;
        }
    }
    return start + names.size() * bar;
}

// A small room: parallel damped combs and two all-passes on each side.
std::vector<float> reverb(const std::vector<float> &in, int spread)
{
    // Delay lengths in samples, about 25 to 31 ms for the combs. Their unequal lengths keep the
    // echoes from piling up at one pitch, and `spread` lengthens the right side's lines so that
    // the two sides differ.
    const int combs[] = {1116, 1188, 1277, 1356}, allpasses[] = {556, 441};
    std::vector<float> out(in.size(), 0.0f);
    for (int len : combs) {
        std::vector<float> line(len + spread, 0.0f);
        float low = 0;
        size_t k = 0;
        for (size_t i = 0; i < in.size(); i++) {
            const float y = line[k];
            // The echo is smoothed before it is fed back, so highs fade faster than lows on each
            // pass. The 0.8 feedback stays below 1, which makes the loop die out.
            low = y * 0.7f + low * 0.3f;
            line[k] = in[i] + low * 0.8f;
            k = (k + 1) % line.size();
            // Only the delayed signal goes to the output, at a quarter from each of the four
            // combs; compose adds the dry sound itself.
            out[i] += y * 0.25f;
        }
    }
    for (int len : allpasses) {
        std::vector<float> line(len + spread / 2, 0.0f);
        size_t k = 0;
        for (float &s : out) {
            const float b = line[k];
            // Feeds half of the delayed sample back into the line, so each echo is spread into a
            // fading train of closer ones.
            line[k] = s + b * 0.5f;
            s = b - s * 0.5f;
            k = (k + 1) % line.size();
        }
    }
    return out;
}

stereo compose()
{
    const double length = 44 * bar + 2.0;
    stereo dry{std::vector<float>((size_t)(length * rate)), std::vector<float>((size_t)(length * rate))};
    stereo wet = dry;
    uint32_t seed = 0x48554C41u;
    double t = 0.1;
    // A cymbal greets the solved picture on the tune's first beat.
    const note crash = hat(0.5, seed);
    place(dry, t, crash, 0.2, 0.58);
    place(wet, t, crash, 0.12, 0.58);
    // The first chorus: lead and glockenspiel apart at first, the flute
    // answering in bars 2 and 4, the glockenspiel joining for bars 5 to 8,
    // drum fills at the middle and the end.
    t = play_section(dry, wet, first_chorus, t, {0.19, 0.07, 0.1, 0.11, 0xf0, 0x88}, false, seed);
    t = play_section(dry, wet, verse, t, {0.22, 0, 0}, false, seed);
    t = play_section(dry, wet, chorus, t, {0.18, 0.06, 0}, false, seed);
    t = play_section(dry, wet, verse, t, {0.2, 0.07, 0.12}, false, seed);
    t = play_section(dry, wet, chorus, t, {0.19, 0.08, 0.12}, false, seed);
    play_section(dry, wet, ending, t, {0.2, 0.08, 0.1}, true, seed);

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
        float g = 0.85f / top;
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
    // The page points into the Ogg stream's own buffers, which later calls reuse, so its bytes are
    // copied out at once.
    out.insert(out.end(), page.header, page.header + page.header_len);
    out.insert(out.end(), page.body, page.body + page.body_len);
}

std::vector<uint8_t> encode_vorbis(const stereo &music)
{
    vorbis_info vi;
    vorbis_info_init(&vi);
    // Variable bit rate at quality 0.3; a nonzero result means the encoder has no mode for this
    // rate and channel count.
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
    // Flush, unlike pageout, forces out pages that are not full. Vorbis needs this here because
    // audio data must begin on a fresh page after the three headers.
    while (ogg_stream_flush(&os, &page))
        append_page(out, page);

    const size_t chunk = 1024;
    size_t done = 0;
    bool finished = false;
    while (!finished) {
        const size_t n = std::min(chunk, music.l.size() - done);
        if (n == 0) {
            // Submitting zero samples tells the encoder that the input has ended, so it can mark
            // the last packet.
            vorbis_analysis_wrote(&vd, 0);
        } else {
            // The encoder lends one array per channel, and vorbis_analysis_wrote then says how
            // much of it was filled.
            float **buf = vorbis_analysis_buffer(&vd, (int)n);
            std::copy(music.l.begin() + done, music.l.begin() + done + n, buf[0]);
            std::copy(music.r.begin() + done, music.r.begin() + done + n, buf[1]);
            vorbis_analysis_wrote(&vd, (int)n);
            done += n;
        }
        // One chunk may complete no block or several, so everything that is ready is drained
        // before more input is given.
        while (vorbis_analysis_blockout(&vd, &vb) == 1) {
            // No packet is asked for here, because the bitrate calls below collect and hand out
            // the packets.
            vorbis_analysis(&vb, nullptr);
            vorbis_bitrate_addblock(&vb);
            ogg_packet packet;
            while (vorbis_bitrate_flushpacket(&vd, &packet)) {
                ogg_stream_packetin(&os, &packet);
                while (ogg_stream_pageout(&os, &page)) {
                    append_page(out, page);
                    // The end-of-stream page is what ends the outer loop, so nothing is left
                    // inside the stream when it is cleared.
                    if (ogg_page_eos(&page))
                        finished = true;
                }
            }
        }
    }
    // The block and the analysis state refer to `vi`, so it is cleared last.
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
    // The tune is composed and encoded completely before the file is opened.
    write_file(dir + "/Grajkowie - Karol Dyl - Hop Hop Hula.ogg", encode_vorbis(compose()));
}
