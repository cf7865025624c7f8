// Small sound-making helpers shared by the sound effects and the music.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

const double two_pi = 6.283185307179586;

// Frequency of a MIDI note number (69 = A4 = 440 Hz).
double note_hz(int midi);
// Deterministic white noise in -1..1 from a 32-bit state.
float noise(uint32_t &state);
// Scales `samples` so that their largest magnitude is `peak`.
void normalise(std::vector<float> &samples, float peak);
// 16-bit PCM mono WAV bytes of `samples` (-1..1) at `rate` Hz.
std::vector<uint8_t> wav_bytes(const std::vector<float> &samples, int rate);
