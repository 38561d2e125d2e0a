#include "publisher/zq/Sound.h"

#include "engine/audio/AudioSystem.h"
#include "publisher/zq/Log.h"

namespace posegame::zq {

namespace {

constexpr std::string_view kTag = "Sound";

}  // namespace

bool Sound::SoundMute() {
    engine::AudioSystem& audio = world_.service<engine::AudioSystem>();
    if (holds_ > 0) {
        ++holds_;
        return true;
    }
    if (audio.isPaused()) {
        return false;
    }
    Log::Debug(kTag, "Sound 保存打开广告前，音效状态");
    audioListennerPause = audio.isPaused();
    audio.setPaused(true);
    holds_ = 1;
    return true;
}

void Sound::SoundOpen() {
    if (holds_ == 0) {
        return;
    }
    if (--holds_ == 0) {
        Log::Debug(kTag, "Sound 恢复打开广告前，音效状态");
        world_.service<engine::AudioSystem>().setPaused(audioListennerPause);
    }
}

void Sound::SoundStatus() {
    Log::Debug(kTag, "Sound 保存当前，音效状态");
    audioListennerPause = world_.service<engine::AudioSystem>().isPaused();
}

}  // namespace posegame::zq
