// Generates the game's sound effects and background music as WAV files.
// Usage: synth OUT_DIR
// Output: 16-bit mono 44100 Hz PCM. Everything is deterministic (fixed seeds).

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <numbers>
#include <string>
#include <vector>

namespace {

constexpr int kRate = 44100;
constexpr double kPi = std::numbers::pi;
constexpr double kTwoPi = 2.0 * std::numbers::pi;
constexpr double kPeak = 0.7079;  // -3 dBFS

using Buffer = std::vector<double>;

int samples(double seconds) { return static_cast<int>(std::lround(seconds * kRate)); }

// Small deterministic generator (xorshift64*), independent of library distributions.
class Rng {
public:
    explicit Rng(std::uint64_t seed) : state_(seed ? seed : 0x9E3779B97F4A7C15ull) {}
    std::uint64_t next() {
        state_ ^= state_ >> 12;
        state_ ^= state_ << 25;
        state_ ^= state_ >> 27;
        return state_ * 0x2545F4914F6CDD1Dull;
    }
    double uniform() { return static_cast<double>(next() >> 11) * (1.0 / 9007199254740992.0); }
    double range(double lo, double hi) { return lo + (hi - lo) * uniform(); }
    double noise() { return 2.0 * uniform() - 1.0; }

private:
    std::uint64_t state_;
};

// RBJ biquad filter.
class Biquad {
public:
    static Biquad lowpass(double freq, double q) { return make(freq, q, Kind::Low); }
    static Biquad highpass(double freq, double q) { return make(freq, q, Kind::High); }
    static Biquad bandpass(double freq, double q) { return make(freq, q, Kind::Band); }

    // Retunes a band-pass filter while keeping its state (for sweeps).
    void setBandpass(double freq, double q) { *this = withState(make(freq, q, Kind::Band)); }

    double process(double x) {
        const double y = b0_ * x + b1_ * x1_ + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
        x2_ = x1_;
        x1_ = x;
        y2_ = y1_;
        y1_ = y;
        return y;
    }

private:
    enum class Kind { Low, High, Band };

    static Biquad make(double freq, double q, Kind kind) {
        const double w = kTwoPi * freq / kRate;
        const double cw = std::cos(w);
        const double alpha = std::sin(w) / (2.0 * q);
        const double a0 = 1.0 + alpha;
        Biquad f;
        switch (kind) {
            case Kind::Low:
                f.b0_ = (1.0 - cw) / 2.0;
                f.b1_ = 1.0 - cw;
                f.b2_ = (1.0 - cw) / 2.0;
                break;
            case Kind::High:
                f.b0_ = (1.0 + cw) / 2.0;
                f.b1_ = -(1.0 + cw);
                f.b2_ = (1.0 + cw) / 2.0;
                break;
            case Kind::Band:
                f.b0_ = alpha;
                f.b1_ = 0.0;
                f.b2_ = -alpha;
                break;
        }
        f.b0_ /= a0;
        f.b1_ /= a0;
        f.b2_ /= a0;
        f.a1_ = -2.0 * cw / a0;
        f.a2_ = (1.0 - alpha) / a0;
        return f;
    }

    Biquad withState(Biquad f) const {
        f.x1_ = x1_;
        f.x2_ = x2_;
        f.y1_ = y1_;
        f.y2_ = y2_;
        return f;
    }

    double b0_ = 1.0, b1_ = 0.0, b2_ = 0.0, a1_ = 0.0, a2_ = 0.0;
    double x1_ = 0.0, x2_ = 0.0, y1_ = 0.0, y2_ = 0.0;
};

double midiToHz(double note) { return 440.0 * std::pow(2.0, (note - 69.0) / 12.0); }

// Linear fades at both ends to avoid clicks.
void fade(Buffer& b, double inSec, double outSec) {
    const int n = static_cast<int>(b.size());
    const int fi = std::min(n, samples(inSec));
    const int fo = std::min(n, samples(outSec));
    for (int i = 0; i < fi; ++i) b[i] *= static_cast<double>(i) / fi;
    for (int i = 0; i < fo; ++i) b[n - 1 - i] *= static_cast<double>(i) / fo;
}

void normalize(Buffer& b, double peak = kPeak) {
    double m = 0.0;
    for (double v : b) m = std::max(m, std::abs(v));
    if (m <= 0.0) return;
    const double g = peak / m;
    for (double& v : b) v *= g;
}

// Removes any DC offset so the file starts and ends near zero.
void removeDc(Buffer& b) {
    if (b.empty()) return;
    double sum = 0.0;
    for (double v : b) sum += v;
    const double mean = sum / static_cast<double>(b.size());
    for (double& v : b) v -= mean;
}

void put16(std::ofstream& f, std::uint16_t v) {
    const char c[2] = {static_cast<char>(v & 0xFF), static_cast<char>((v >> 8) & 0xFF)};
    f.write(c, 2);
}

void put32(std::ofstream& f, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) {
        const char c = static_cast<char>((v >> (8 * i)) & 0xFF);
        f.write(&c, 1);
    }
}

bool writeWav(const std::filesystem::path& path, const Buffer& b) {
    std::ofstream f(path, std::ios::binary);
    if (!f) return false;
    const auto dataBytes = static_cast<std::uint32_t>(b.size() * 2);
    f.write("RIFF", 4);
    put32(f, 36 + dataBytes);
    f.write("WAVE", 4);
    f.write("fmt ", 4);
    put32(f, 16);
    put16(f, 1);  // PCM
    put16(f, 1);  // mono
    put32(f, kRate);
    put32(f, kRate * 2);
    put16(f, 2);
    put16(f, 16);
    f.write("data", 4);
    put32(f, dataBytes);
    for (double v : b) {
        const double c = std::clamp(v, -1.0, 1.0);
        const auto s = static_cast<std::int16_t>(std::lround(c * 32767.0));
        put16(f, static_cast<std::uint16_t>(s));
    }
    return static_cast<bool>(f);
}

// A bell-like tone: a few partials, each with its own decay.
void addBell(Buffer& b, double start, double freq, double amp, double decay) {
    struct Partial {
        double ratio, gain, decayMul;
    };
    static constexpr Partial partials[] = {{1.0, 1.0, 1.0}, {2.0, 0.35, 1.6}, {2.76, 0.18, 2.4}, {4.07, 0.08, 3.5}};
    const int s0 = samples(start);
    const int len = samples(decay * 6.0);
    for (int i = 0; i < len && s0 + i < static_cast<int>(b.size()); ++i) {
        const double t = static_cast<double>(i) / kRate;
        const double attack = std::min(1.0, t / 0.003);
        double v = 0.0;
        for (const auto& p : partials)
            v += p.gain * std::sin(kTwoPi * freq * p.ratio * t) * std::exp(-t * p.decayMul / decay);
        b[s0 + i] += amp * attack * v;
    }
}

// A soft plucked tone: harmonics that fade faster the higher they are.
void addPluck(Buffer& b, double start, double freq, double amp, double decay, bool wrap) {
    const int n = static_cast<int>(b.size());
    const int s0 = samples(start);
    const int len = samples(decay * 7.0);
    for (int i = 0; i < len; ++i) {
        int idx = s0 + i;
        if (idx >= n) {
            if (!wrap) break;
            idx %= n;
        }
        const double t = static_cast<double>(i) / kRate;
        const double attack = std::min(1.0, t / 0.004);
        double v = 0.0;
        for (int k = 1; k <= 6; ++k) {
            const double g = 1.0 / std::pow(static_cast<double>(k), 1.6);
            v += g * std::sin(kTwoPi * freq * k * t) * std::exp(-t * (1.0 + 0.9 * (k - 1)) / decay);
        }
        b[idx] += amp * attack * v;
    }
}

// ~0.6 s of pencil scratching on paper.
Buffer makeDraw() {
    Buffer b(samples(0.6));
    Rng rng(1001);
    Biquad bp1 = Biquad::bandpass(3200.0, 0.9);
    Biquad bp2 = Biquad::bandpass(1400.0, 1.2);
    Biquad lp = Biquad::lowpass(6500.0, 0.7);
    double grain = 1.0;
    for (std::size_t i = 0; i < b.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        if (i % 220 == 0) grain = rng.range(0.55, 1.0);
        const double n = rng.noise();
        const double stroke = std::pow(0.5 + 0.5 * std::sin(kTwoPi * 7.0 * t - kPi / 2.0), 1.5);
        const double env = (0.25 + 0.75 * stroke) * grain;
        b[i] = env * lp.process(0.8 * bp1.process(n) + 0.5 * bp2.process(n));
    }
    normalize(b);
    fade(b, 0.02, 0.08);
    return b;
}

// ~1.6 s of water pouring with bubbles.
Buffer makeWater() {
    Buffer b(samples(1.6));
    Rng rng(2002);
    Biquad lp = Biquad::lowpass(900.0, 0.7);
    Biquad bp = Biquad::bandpass(450.0, 0.8);
    for (std::size_t i = 0; i < b.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        const double n = rng.noise();
        const double swell = 0.75 + 0.25 * std::sin(kTwoPi * 2.3 * t) * std::sin(kTwoPi * 0.7 * t + 1.0);
        b[i] = 0.35 * swell * (lp.process(n) + 0.6 * bp.process(n));
    }
    // Bubbles: short sines whose pitch rises as they decay.
    const int bubbles = 38;
    for (int k = 0; k < bubbles; ++k) {
        const double start = rng.range(0.02, 1.45);
        const double f0 = rng.range(380.0, 1100.0);
        const double dur = rng.range(0.03, 0.07);
        const double amp = rng.range(0.10, 0.24);
        const int s0 = samples(start);
        const int len = samples(dur * 3.0);
        double phase = 0.0;
        for (int i = 0; i < len && s0 + i < static_cast<int>(b.size()); ++i) {
            const double t = static_cast<double>(i) / kRate;
            const double f = f0 * (1.0 + 1.2 * t / dur);
            phase += kTwoPi * f / kRate;
            const double env = std::min(1.0, t / 0.002) * std::exp(-t / dur);
            b[s0 + i] += amp * env * std::sin(phase);
        }
    }
    removeDc(b);
    normalize(b);
    fade(b, 0.08, 0.25);
    return b;
}

// ~0.8 s bright two-note chime.
Buffer makeCupFull() {
    Buffer b(samples(0.8));
    addBell(b, 0.0, midiToHz(84), 0.5, 0.22);   // C6
    addBell(b, 0.11, midiToHz(91), 0.6, 0.26);  // G6
    normalize(b);
    fade(b, 0.002, 0.06);
    return b;
}

// A short knock: a decaying tone over a band-passed noise burst. The click and the tick are two of them.
struct Knock {
    double seconds;
    std::uint64_t seed;
    double bandHz, bandQ;
    double toneHz, toneDecay, toneGain;
    double noiseDecay, noiseGain;
    double peak, fadeOut;
};

Buffer makeKnock(const Knock& k) {
    Buffer b(samples(k.seconds));
    Rng rng(k.seed);
    Biquad bp = Biquad::bandpass(k.bandHz, k.bandQ);
    for (std::size_t i = 0; i < b.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        const double tone = std::sin(kTwoPi * k.toneHz * t) * std::exp(-t / k.toneDecay);
        const double noise = bp.process(rng.noise()) * std::exp(-t / k.noiseDecay);
        b[i] = k.toneGain * tone + k.noiseGain * noise;
    }
    normalize(b, k.peak);
    fade(b, 0.001, k.fadeOut);
    return b;
}

// ~0.06 s soft UI click.
Buffer makeClick() { return makeKnock({0.06, 3003, 2500.0, 1.5, 1500.0, 0.009, 0.8, 0.003, 0.5, kPeak, 0.015}); }

// ~0.09 s soft wooden tick for each second of a level's last count-down, well under the other sounds.
Buffer makeTick() { return makeKnock({0.09, 4004, 1800.0, 2.0, 880.0, 0.018, 0.7, 0.004, 0.3, kPeak * 0.45, 0.03}); }

// ~0.12 s bubbly pop.
Buffer makeLevelPress() {
    Buffer b(samples(0.12));
    double phase = 0.0;
    for (std::size_t i = 0; i < b.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        const double f = 320.0 + 700.0 * (1.0 - std::exp(-t / 0.025));
        phase += kTwoPi * f / kRate;
        const double env = std::min(1.0, t / 0.002) * std::exp(-t / 0.03);
        b[i] = env * (std::sin(phase) + 0.2 * std::sin(2.0 * phase));
    }
    normalize(b);
    fade(b, 0.001, 0.02);
    return b;
}

// ~0.5 s sparkly ding.
Buffer makeStar() {
    Buffer b(samples(0.5));
    addBell(b, 0.0, midiToHz(88), 0.7, 0.16);  // E6
    // A quick shimmer of high notes above the ding.
    const double shimmer[] = {100, 103, 107, 112};
    for (int k = 0; k < 4; ++k) addBell(b, 0.03 + 0.035 * k, midiToHz(shimmer[k]), 0.12, 0.05);
    normalize(b);
    fade(b, 0.002, 0.05);
    return b;
}

// ~0.9 s party popper followed by a sparkle.
Buffer makeConfetti() {
    Buffer b(samples(0.9));
    Rng rng(4004);
    Biquad lp = Biquad::lowpass(2500.0, 0.7);
    for (std::size_t i = 0; i < b.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        const double burst = lp.process(rng.noise()) * std::exp(-t / 0.03);
        const double thump = std::sin(kTwoPi * (110.0 + 90.0 * std::exp(-t / 0.02)) * t) * std::exp(-t / 0.05);
        b[i] = std::min(1.0, t / 0.001) * (0.9 * burst + 0.6 * thump);
    }
    const double notes[] = {96, 100, 103, 108, 105, 100, 103, 108, 112, 107, 103, 110};
    for (int k = 0; k < 12; ++k) {
        const double start = 0.08 + 0.055 * k + rng.range(0.0, 0.02);
        const double amp = 0.16 * (1.0 - 0.05 * k);
        addBell(b, start, midiToHz(notes[k]), amp, 0.06);
    }
    normalize(b);
    fade(b, 0.001, 0.12);
    return b;
}

// ~0.5 s soft whoosh.
Buffer makeWhoosh() {
    Buffer b(samples(0.5));
    Rng rng(5005);
    Biquad bp = Biquad::bandpass(400.0, 1.1);
    Biquad lp = Biquad::lowpass(3000.0, 0.7);
    const double dur = static_cast<double>(b.size()) / kRate;
    for (std::size_t i = 0; i < b.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        const double x = t / dur;
        if (i % 32 == 0) bp.setBandpass(300.0 + 1300.0 * std::sin(kPi * std::pow(x, 0.8)), 1.1);
        const double env = std::pow(std::sin(kPi * std::pow(x, 0.7)), 2.0);
        b[i] = env * lp.process(bp.process(rng.noise()));
    }
    normalize(b);
    fade(b, 0.01, 0.04);
    return b;
}

// ~64 s calm looping tune in F major at 60 beats a minute: a slow pad, a soft arpeggio, a walking bass and a
// sparse melody over sixteen bars. Notes that ring past the end wrap to the start, so the loop is seamless.
Buffer makeMusic() {
    constexpr double beat = 1.0;  // 60 BPM
    constexpr int bars = 16;
    constexpr double barLen = 4.0 * beat;
    Buffer b(samples(bars * barLen));
    const int n = static_cast<int>(b.size());

    // One chord per bar (MIDI): bass and three pad notes.
    struct Chord {
        int bass;
        int notes[3];
    };
    const Chord F{41, {57, 60, 65}}, Dm{38, {57, 62, 65}}, Bb{46, {58, 62, 65}}, C{48, {55, 60, 64}},
        Am{45, {57, 60, 64}}, Gm{43, {58, 62, 67}}, Csus{48, {55, 60, 65}};
    const Chord chords[bars] = {F, Dm, Bb, C, F, Am, Bb, C, Dm, Am, Bb, F, Gm, Bb, Csus, C};

    for (int bar = 0; bar < bars; ++bar) {
        const Chord& c = chords[bar];
        // Pad: detuned sine pairs that swell in and overlap into the next bar.
        const int s0 = samples(bar * barLen);
        const int len = samples(barLen + 1.2);
        for (int note : c.notes) {
            const double f = midiToHz(note);
            for (int i = 0; i < len; ++i) {
                const double t = static_cast<double>(i) / kRate;
                const double attack = std::min(1.0, t / 1.1);
                const double release = t > barLen ? std::max(0.0, 1.0 - (t - barLen) / 1.2) : 1.0;
                const double v = std::sin(kTwoPi * f * t) + std::sin(kTwoPi * f * 1.002 * t + 0.7) +
                                 0.15 * std::sin(kTwoPi * f * 2.0 * t);
                b[(s0 + i) % n] += 0.035 * attack * release * v;
            }
        }
        // Bass on beats 1 and 3.
        addPluck(b, bar * barLen, midiToHz(c.bass), 0.26, 0.7, true);
        addPluck(b, bar * barLen + 2.0 * beat, midiToHz(c.bass + 7), 0.16, 0.6, true);
        // A slow arpeggio in eighths rising through the chord an octave up.
        const int arp[8] = {0, 1, 2, 1, 0, 1, 2, 1};
        for (int k = 0; k < 8; ++k) {
            const int note = c.notes[arp[k]] + (k == 2 || k == 6 ? 12 : 0);
            addPluck(b, bar * barLen + k * 0.5 * beat, midiToHz(note), 0.05, 0.35, true);
        }
    }

    // Melody: long notes a player can hum, resting every other phrase.
    struct Note {
        int bar;
        double beatPos;
        int midi;
    };
    const Note melody[] = {
        {0, 0.0, 72},  {0, 2.0, 69},  {1, 0.0, 74},  {1, 2.5, 72},  {2, 0.0, 70},  {2, 2.0, 69},
        {3, 0.0, 67},  {4, 0.0, 72},  {4, 1.5, 74},  {4, 2.0, 76},  {5, 0.0, 72},  {5, 2.0, 69},
        {6, 0.0, 70},  {6, 2.0, 74},  {7, 0.0, 72},  {8, 0.0, 74},  {8, 2.0, 77},  {9, 0.0, 76},
        {9, 2.0, 72},  {10, 0.0, 74}, {10, 2.0, 70}, {11, 0.0, 69}, {11, 2.0, 72}, {12, 0.0, 70},
        {12, 2.0, 67}, {13, 0.0, 69}, {13, 2.0, 70}, {14, 0.0, 72}, {14, 2.0, 65}, {15, 0.0, 67},
    };
    for (const Note& m : melody) {
        const double t = m.bar * barLen + m.beatPos * beat;
        const double f = midiToHz(m.midi);
        addPluck(b, t, f, 0.2, 0.6, true);
        // Two soft echoes a dotted beat apart give a little space.
        addPluck(b, t + 0.75, f, 0.06, 0.5, true);
        addPluck(b, t + 1.5, f, 0.02, 0.5, true);
    }

    removeDc(b);
    normalize(b, 0.5);  // calmer than the effects
    return b;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: synth OUT_DIR\n";
        return 2;
    }
    const std::filesystem::path out = argv[1];
    std::error_code ec;
    std::filesystem::create_directories(out, ec);
    if (ec) {
        std::cerr << "synth: cannot create " << out << ": " << ec.message() << "\n";
        return 1;
    }

    struct Job {
        const char* name;
        Buffer (*make)();
    };
    const Job jobs[] = {
        {"draw.wav", makeDraw},
        {"water.wav", makeWater},
        {"cup_full.wav", makeCupFull},
        {"click.wav", makeClick},
        {"level_press.wav", makeLevelPress},
        {"star.wav", makeStar},
        {"confetti.wav", makeConfetti},
        {"whoosh.wav", makeWhoosh},
        {"music.wav", makeMusic},
        {"tick.wav", makeTick},
    };
    for (const Job& job : jobs) {
        const Buffer b = job.make();
        if (!writeWav(out / job.name, b)) {
            std::cerr << "synth: failed to write " << (out / job.name) << "\n";
            return 1;
        }
    }
    std::cout << "synth: wrote " << std::size(jobs) << " files to " << out << "\n";
    return 0;
}
