// Measures the tile tick and the tune as the game plays them: the tick at the shuffle's
// 1.6x speed alone and as a model of the level-5 shuffle (300 ticks 6 ms apart at that
// level's volume; shuffle_sound.sh records the shuffle as the mixer really plays it), and
// the tune's level, cleanliness and melody line bar by bar, so changes to the sounds can
// be judged by figures. Optionally writes what it rendered as WAV files for other tools.
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "facts/facts.h"

namespace {

const double shuffle_speed = shuffle_tick_speed / 1000.0, shuffle_gap_s = 0.006,
             shuffle_volume = shuffle_tick_volume_at(level_count) / 255.0;
const int shuffle_ticks = 300, mix_rate = 44100;

// Mono samples scaled to -1..1, with their rate in Hz.
struct sound {
    std::vector<float> s;
    int rate = 0;
};

// Decibels of an amplitude ratio: 0.5 gives -6.0. The floor turns silence into -240 dB instead of
// minus infinity. Ratios of power are not passed here; they take 10 * log10 where they arise.
double db(double ratio) { return 20 * std::log10(std::max(ratio, 1e-12)); }

// Reads a little-endian number from its highest byte down: the bytes 44 AC (hex) give 0xAC44 =
// 44100. The cast to unsigned char keeps bytes from 0x80 up from being sign-extended over the
// rest. The caller keeps at + bytes within d.
unsigned le(const std::string &d, size_t at, int bytes)
{
    unsigned v = 0;
    for (int i = bytes - 1; i >= 0; i--)
        v = v << 8 | (unsigned char)d[at + i];
    return v;
}

// A 16-bit PCM mono WAV file, as the game's tick is written.
sound read_wav(const std::string &path)
{
    std::ifstream in(path, std::ios::binary);
    const std::string d((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The size is tested first, so the reads at 22 (channels) and 34 (bits per sample) stay inside
    // the string. A file that cannot be opened reads as empty and ends here too.
    if (d.size() < 44 || d.compare(0, 4, "RIFF") || le(d, 22, 2) != 1 || le(d, 34, 2) != 16) {
        std::fprintf(stderr, "sound_bench: %s is not a 16-bit mono WAV\n", path.c_str());
        std::exit(1);
    }
    sound out;
    out.rate = (int)le(d, 24, 4);
    // The tag is searched for, so other chunks may stand between the format and the samples.
    const size_t data = d.find("data");
    // The smaller of the size the chunk declares and the bytes left after its 8-byte header, so a
    // file cut short gives the samples it has. Halving drops an odd last byte.
    const size_t n = std::min<size_t>(le(d, data + 4, 4), d.size() - data - 8) / 2;
    // The cast to int16_t brings the sign back: 0xFFFF becomes -1, not 65535.
    for (size_t i = 0; i < n; i++)
        out.s.push_back((int16_t)le(d, data + 8 + 2 * i, 2) / 32768.0f);
    return out;
}

// Writes 16-bit mono PCM with the plain 44-byte header, which read_wav can read back.
void write_wav(const std::string &path, const std::vector<float> &s, int rate)
{
    std::string b = "RIFF";
    // Appends the lowest byte first, the reverse of le.
    auto put = [&](unsigned v, int bytes) {
        for (int i = 0; i < bytes; i++)
            b += (char)(v >> (8 * i) & 0xFF);
    };
    // The RIFF size leaves out its own first 8 bytes: 36 more of header, then 2 per sample.
    put(36 + 2 * (unsigned)s.size(), 4);
    b += "WAVEfmt ";
    // In order: chunk length, PCM, one channel, samples per second, bytes per second, bytes per
    // sample, bits per sample.
    put(16, 4), put(1, 2), put(1, 2), put(rate, 4), put(rate * 2, 4), put(2, 2), put(16, 2);
    b += "data";
    put(2 * (unsigned)s.size(), 4);
    // Clamped before the conversion, so a mix louder than full scale flattens at the limit instead
    // of wrapping round to the opposite sign.
    for (float v : s)
        put((unsigned)(int16_t)std::lround(std::clamp(v, -1.0f, 1.0f) * 32767), 2);
    std::ofstream(path, std::ios::binary) << b;
}

// `s` played `speed` times faster and resampled to `rate`, by linear interpolation.
std::vector<float> play_at(const sound &in, double speed, int rate)
{
    // Input samples passed per output sample: 1.6 when both rates are equal, 0.8 when the input
    // has half the output's rate.
    const double step = speed * in.rate / rate;
    std::vector<float> out;
    // Subtracting 1.0 makes the bound a double, so an empty sound gives -1 and no output, where an
    // unsigned size would wrap.
    for (double x = 0; x <= in.s.size() - 1.0; x += step) {
        const size_t i = (size_t)x;
        const double f = x - i;
        out.push_back((float)(in.s[i] * (1 - f) + (i + 1 < in.s.size() ? in.s[i + 1] : 0) * f));
    }
    return out;
}

// RMS of each 1 ms window.
std::vector<double> envelope(const std::vector<float> &s, int rate)
{
    // Whole samples only: 44 at 44100 Hz. A remainder too short for a window is left out. The rate
    // must be at least 1000, or the loop below would not advance.
    const size_t w = rate / 1000;
    std::vector<double> e;
    for (size_t i = 0; i + w <= s.size(); i += w) {
        double sum = 0;
        for (size_t k = i; k < i + w; k++)
            sum += (double)s[k] * s[k];
        e.push_back(std::sqrt(sum / w));
    }
    return e;
}

// Milliseconds from the first to the last 1 ms window within `drop_db` of the loudest.
double span_ms(const std::vector<double> &e, double drop_db)
{
    // A drop of 20 dB puts the floor at a tenth of the loudest window, 60 dB at a thousandth. The
    // envelope must not be empty.
    const double top = *std::max_element(e.begin(), e.end()), floor = top * std::pow(10, -drop_db / 20);
    int first = -1, last = -1;
    for (size_t i = 0; i < e.size(); i++)
        if (e[i] >= floor) {
            if (first < 0)
                first = (int)i;
            last = (int)i;
        }
    // Quiet windows in between count as well: loud windows 2 and 9 give 8 ms.
    return last - first + 1;
}

// The divisor is at least 1, so an empty sound gives 0 rather than 0/0.
double rms(const std::vector<float> &s)
{
    double sum = 0;
    for (float v : s)
        sum += (double)v * v;
    return std::sqrt(sum / std::max<size_t>(1, s.size()));
}

double peak(const std::vector<float> &s)
{
    double top = 0;
    for (float v : s)
        top = std::max(top, (double)std::fabs(v));
    return top;
}

// The sign is kept, so this is the constant (DC) offset of the sound.
double mean(const std::vector<float> &s)
{
    double sum = 0;
    for (float v : s)
        sum += v;
    return sum / std::max<size_t>(1, s.size());
}

// Forward transform in place, without scaling. The size must be a power of 2, as both the
// reordering and the doubling of len rely on it.
void fft(std::vector<std::complex<double>> &a)
{
    const size_t n = a.size();
    // Puts the elements in bit-reversed order. j counts up with its bits mirrored: for n = 8, i =
    // 1, 2, 3 meet j = 4, 2, 6. Swapping only when i < j keeps a pair from being swapped back.
    for (size_t i = 1, j = 0; i < n; i++) {
        size_t bit = n >> 1;
        for (; j & bit; bit >>= 1)
            j ^= bit;
        j ^= bit;
        if (i < j)
            std::swap(a[i], a[j]);
    }
    // Joins neighbouring transforms of len / 2 into one of len until a single one of n is left. z
    // steps round the unit circle by w, one step per k.
    for (size_t len = 2; len <= n; len <<= 1) {
        const std::complex<double> w = std::polar(1.0, -2 * M_PI / len);
        for (size_t i = 0; i < n; i += len) {
            std::complex<double> z = 1;
            for (size_t k = 0; k < len / 2; k++, z *= w) {
                const std::complex<double> u = a[i + k], v = a[i + k + len / 2] * z;
                a[i + k] = u + v;
                a[i + k + len / 2] = u - v;
            }
        }
    }
}

// Power spectrum of `n` samples of `s` from `at` under a Hann window (n a power of 2).
std::vector<double> spectrum(const std::vector<float> &s, size_t at, size_t n)
{
    // Starts as zeros, so where the sound ends before n samples the rest is silence.
    std::vector<std::complex<double>> a(n);
    for (size_t i = 0; i < n && at + i < s.size(); i++)
        a[i] = s[at + i] * (0.5 - 0.5 * std::cos(2 * M_PI * i / n));
    fft(a);
    // For real input the upper half mirrors the lower, so n / 2 bins are enough. Bin i lies at i *
    // rate / n Hz.
    std::vector<double> p(n / 2);
    for (size_t i = 0; i < n / 2; i++)
        p[i] = std::norm(a[i]);
    return p;
}

// Share of the energy of `s` above `hz`, in dB.
double energy_above_db(const std::vector<float> &s, int rate, double hz)
{
    // Rounded up to the power of 2 that fft needs, so one transform holds the whole sound: 5000
    // samples take 8192.
    size_t n = 1;
    while (n < s.size())
        n <<= 1;
    const std::vector<double> p = spectrum(s, 0, n);
    double all = 0, high = 0;
    // Bin 0 is skipped, so a constant offset does not count as energy.
    for (size_t i = 1; i < p.size(); i++) {
        all += p[i];
        if (i * (double)rate / n > hz)
            high += p[i];
    }
    return 10 * std::log10(std::max(high, 1e-30) / all);
}

// Spectral centroid of `s`, in Hz.
double centroid_hz(const std::vector<float> &s, int rate)
{
    size_t n = 1;
    while (n < s.size())
        n <<= 1;
    const std::vector<double> p = spectrum(s, 0, n);
    // The mean frequency weighted by power: equal power at 1000 and 3000 Hz gives 2000. Bin 0 is
    // left out here too.
    double all = 0, moment = 0;
    for (size_t i = 1; i < p.size(); i++)
        all += p[i], moment += p[i] * i * (double)rate / n;
    return moment / all;
}

void report_tick(const std::string &folder, const std::string &out)
{
    const sound raw = read_wav(folder + "/muz/snd1.wav");
    const std::vector<float> fast = play_at(raw, shuffle_speed, mix_rate);
    const std::vector<double> env = envelope(fast, mix_rate);
    const double top = peak(raw.s), audible = span_ms(env, 60);
    std::printf("tick (muz/snd1.wav, %d Hz, %.1f ms as written)\n", raw.rate, 1000.0 * raw.s.size() / raw.rate);
    std::printf("  at 1.6x: %.1f ms long, body (within 20 dB of its loudest ms) %.0f ms, audible (60 dB) %.0f ms\n",
                1000.0 * fast.size() / mix_rate, span_ms(env, 20), audible);
    std::printf("  peak %.1f dBFS, RMS of its body %.1f dBFS, DC %.5f of the peak\n", db(top),
                db(rms(std::vector<float>(fast.begin(), fast.begin() + (size_t)(span_ms(env, 20) * mix_rate / 1000)))),
                mean(raw.s) / top);
    // Short sounds are heard by their energy over about a tenth of a second.
    std::printf("  loudness as RMS over 100 ms: %.1f dBFS at 1x, %.1f dBFS at 1.6x\n",
                db(rms(raw.s) * std::sqrt(raw.s.size() / (0.1 * raw.rate))),
                db(rms(fast) * std::sqrt(fast.size() / (0.1 * mix_rate))));
    std::printf("  ends: first sample %.3f, last sample %.4f of the peak\n", std::fabs(raw.s.front()) / top,
                std::fabs(raw.s.back()) / top);
    std::printf("  at 1.6x: energy above 8 kHz %.1f dB, above 4 kHz %.1f dB, centroid %.0f Hz\n",
                energy_above_db(raw.s, raw.rate, 8000 / shuffle_speed),
                energy_above_db(raw.s, raw.rate, 4000 / shuffle_speed), centroid_hz(raw.s, raw.rate) * shuffle_speed);
    std::printf("  alone at 1x (level 1): body %.0f ms, audible %.0f ms\n",
                span_ms(envelope(raw.s, raw.rate), 20), span_ms(envelope(raw.s, raw.rate), 60));

    // The level-5 shuffle: each tick a voice of its own, summed.
    const size_t gap = (size_t)std::lround(shuffle_gap_s * mix_rate);
    std::vector<float> mix(gap * (shuffle_ticks - 1) + fast.size());
    for (int k = 0; k < shuffle_ticks; k++)
        for (size_t i = 0; i < fast.size(); i++)
            mix[k * gap + i] += (float)(fast[i] * shuffle_volume);
    const int overlap = (int)((fast.size() + gap - 1) / gap), heard = (int)std::ceil(audible * 0.001 / shuffle_gap_s);
    // The rattle: how deep the loudness dips between ticks in the middle of the shuffle.
    const size_t mid = gap * shuffle_ticks / 2, w = mix_rate / 2000;
    double hi = 0, lo = 1e9;
    for (size_t i = mid; i + w < mid + 10 * gap; i += w) {
        const double r = rms(std::vector<float>(mix.begin() + i, mix.begin() + i + w));
        hi = std::max(hi, r), lo = std::min(lo, r);
    }
    std::printf("level-5 shuffle, a model (300 ticks %.0f ms apart at 1.6x, volume %.0f):\n", shuffle_gap_s * 1000,
                shuffle_volume * 255);
    std::printf("  up to %d at once (%d audible), %.2f s long, RMS %.1f dBFS, peak %.1f dBFS, "
                "dips between ticks %.1f dB deep\n",
                overlap, heard, (double)mix.size() / mix_rate, db(rms(mix)), db(peak(mix)), db(hi / lo));
    // The game's ticks drift by a millisecond or so, so their tones add by power rather than in step.
    std::printf("  RMS with the ticks adding by power: %.1f dBFS\n",
                db(shuffle_volume * rms(fast) * std::sqrt((double)fast.size() / gap)));
    if (!out.empty()) {
        write_wav(out + "/tick_1.6x.wav", fast, mix_rate);
        write_wav(out + "/shuffle_level5.wav", mix, mix_rate);
    }
}

// Indexed by MIDI number modulo 12, where 0 is C.
const char *const note_names[] = {"C", "C#", "D", "D#", "E", "F", "F#", "G", "G#", "A", "A#", "B"};

void report_tune(const std::string &folder, const std::string &out, double bpm, double offset_s)
{
    const std::string path = folder + "/muz/Grajkowie - Karol Dyl - Hop Hop Hula.ogg";
    OggVorbis_File vf;
    if (ov_fopen(path.c_str(), &vf)) {
        std::fprintf(stderr, "sound_bench: cannot open %s\n", path.c_str());
        std::exit(1);
    }
    const int rate = (int)ov_info(&vf, -1)->rate;
    std::vector<float> l, r;
    float **pcm;
    int section;
    for (long n; (n = ov_read_float(&vf, &pcm, 4096, &section)) > 0;) {
        l.insert(l.end(), pcm[0], pcm[0] + n);
        r.insert(r.end(), pcm[1], pcm[1] + n);
    }
    ov_clear(&vf);
    std::vector<float> mono(l.size());
    for (size_t i = 0; i < l.size(); i++)
        mono[i] = 0.5f * (l[i] + r[i]);
    size_t clipped = 0;
    for (size_t i = 0; i < l.size(); i++)
        clipped += std::fabs(l[i]) >= 0.999f || std::fabs(r[i]) >= 0.999f;
    const std::vector<float> first11(mono.begin(), mono.begin() + std::min(mono.size(), (size_t)(11.0 * rate)));
    std::printf("tune (%s)\n", path.c_str());
    std::printf("  %.1f s, peak %.1f dBFS, RMS %.1f dBFS (first 11 s %.1f), DC %.5f / %.5f, %zu clipped samples\n",
                (double)l.size() / rate, db(std::max(peak(l), peak(r))), db(rms(mono)), db(rms(first11)), mean(l),
                mean(r), clipped);
    std::printf("  ends: first sample %.4f, last sample %.4f\n", std::fabs(mono.front()), std::fabs(mono.back()));
    // As the game plays it after a solved picture, at half volume: the level the
    // shuffle (bench/shuffle_sound.sh) is held against, measured the same way.
    const double played = 0.5;
    const size_t w = (size_t)rate / 10;
    double window = 0, loudest = 0, all = 0;
    for (size_t i = 0; i < l.size(); i++) {
        const double p = 0.5 * ((double)l[i] * l[i] + (double)r[i] * r[i]);
        window += p, all += p;
        if (i >= w)
            window -= 0.5 * ((double)l[i - w] * l[i - w] + (double)r[i - w] * r[i - w]);
        if (i + 1 >= w)
            loudest = std::max(loudest, window / w);
    }
    std::printf("  as the game plays it (volume %.1f): peak %.1f dBFS, RMS %.1f dBFS, loudest 100 ms %.1f dBFS\n",
                played, db(played * std::max(peak(l), peak(r))), db(played * std::sqrt(all / l.size())),
                db(played * std::sqrt(loudest)));

    // The melody line: the strongest tone between 480 and 1400 Hz in each eighth, printed
    // when it stands well above its band; "-" where no clear tone sounds. The lead sings
    // at -26..-18 dB here, the glockenspiel and the accompaniment's overtones below that.
    const double eighth = 60.0 / bpm / 2;
    const size_t n = 4096;
    double first_note = -1;
    std::printf("  melody line, one bar a row (%.0f bpm, first bar at %.2f s):\n", bpm, offset_s);
    for (int bar = 0; offset_s + (bar + 1) * 8 * eighth < (double)mono.size() / rate; bar++) {
        std::printf("  %5.1f s |", offset_s + bar * 8 * eighth);
        for (int k = 0; k < 8; k++) {
            const double t = offset_s + (bar * 8 + k) * eighth;
            const size_t at = (size_t)((t + eighth / 2) * rate) - n / 2;
            const std::vector<double> p = spectrum(mono, at, n);
            const size_t lo = (size_t)(480.0 * n / rate), hi = (size_t)(1400.0 * n / rate);
            std::vector<double> band(p.begin() + lo, p.begin() + hi);
            const size_t best = std::max_element(band.begin(), band.end()) - band.begin();
            std::vector<double> sorted = band;
            std::nth_element(sorted.begin(), sorted.begin() + sorted.size() / 2, sorted.end());
            const double prominence = 10 * std::log10(band[best] / sorted[sorted.size() / 2]);
            const double level = 10 * std::log10(band[best] / (n * n / 16.0));
            if (prominence > 30 && level > -30) {
                const int midi = (int)std::lround(69 + 12 * std::log2((lo + best) * (double)rate / n / 440));
                std::printf(" %2s%d", note_names[midi % 12], midi / 12 - 1);
                if (first_note < 0 && level > -24)
                    first_note = t;
            } else {
                std::printf("   -");
            }
        }
        std::printf("\n");
    }
    std::printf("  first lead-loud melody tone (above -24 dB) in the eighth from %.2f s\n", first_note);
    if (!out.empty()) {
        write_wav(out + "/tune_left.wav", l, rate);
        write_wav(out + "/tune_right.wav", r, rate);
    }
}

} // namespace

int main(int argc, char **argv)
{
    if (argc < 2 || argc > 5) {
        std::fprintf(stderr, "usage: sound_bench FOLDER [OUT FOLDER or \"\"] [BPM] [FIRST BAR S]\n"
                             "  FOLDER holds muz/snd1.wav and the tune; OUT receives the renders as WAV\n");
        return 2;
    }
    // An empty OUT holds its place, so the tempo and first bar can be given without writing files.
    const std::string folder = argv[1], out = argc > 2 ? argv[2] : "";
    report_tick(folder, out);
    report_tune(folder, out, argc > 3 ? std::atof(argv[3]) : 152, argc > 4 ? std::atof(argv[4]) : 0.1);
    return 0;
}
