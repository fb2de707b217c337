// The tone on ALSA, which also reaches a sound server that the desktop runs in front of it.
#include <alsa/asoundlib.h>

#include <cmath>
#include <cstdint>
#include <numbers>
#include <vector>

#include "platform/qt/tone.h"

namespace platform::qt {

namespace {

constexpr unsigned kRate = 22050;
constexpr double kAmplitude = 0.25 * INT16_MAX;
constexpr unsigned kLatencyUs = 50000;

std::vector<int16_t> Samples(int frequencyHz, int durationMs) {
    std::vector<int16_t> samples(size_t(kRate) * size_t(durationMs) / 1000);
    double step = 2 * std::numbers::pi * frequencyHz / kRate;
    for (size_t i = 0; i < samples.size(); ++i) {
        samples[i] = int16_t(kAmplitude * std::sin(step * double(i)));
    }
    return samples;
}

bool Play(snd_pcm_t* pcm, const std::vector<int16_t>& samples) {
    if (snd_pcm_set_params(pcm, SND_PCM_FORMAT_S16, SND_PCM_ACCESS_RW_INTERLEAVED, 1, kRate, 1,
                           kLatencyUs) < 0) {
        return false;
    }
    size_t done = 0;
    while (done < samples.size()) {
        snd_pcm_sframes_t n = snd_pcm_writei(pcm, samples.data() + done, samples.size() - done);
        if (n < 0) n = snd_pcm_recover(pcm, int(n), 1);
        if (n < 0) return false;
        done += size_t(n);
    }
    snd_pcm_drain(pcm);
    return true;
}

// A machine without a sound device is no error worth a word on the terminal.
void Quiet(const char*, int, const char*, int, const char*, ...) {}

}  // namespace

bool PlayTone(int frequencyHz, int durationMs) {
    snd_lib_error_set_handler(Quiet);
    snd_pcm_t* pcm = nullptr;
    if (snd_pcm_open(&pcm, "default", SND_PCM_STREAM_PLAYBACK, 0) < 0) return false;
    bool played = Play(pcm, Samples(frequencyHz, durationMs));
    snd_pcm_close(pcm);
    return played;
}

}  // namespace platform::qt
