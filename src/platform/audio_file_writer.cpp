/*
 * Encodes a PcmSound into a WMA or WAV file through FFmpeg, and makes sine tones to encode.
 * WriteAudioFile checks the sound, then an Encoding opens the encoder and container, feeds the
 * samples in codec-sized frames, flushes the encoder and writes the trailer. Each step reports an
 * FFmpeg code up to Run, which turns it into text through DescribeAvError. The Encoding destructor
 * frees every FFmpeg object, whichever step stopped the run.
 */
#include "platform/audio_file_writer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
}

#include "platform/audio_decoder.h"

namespace quibbo {
namespace {

struct KindInfo {
    AVCodecID codec;
    const char* container;
};

// Wav, and any value outside the two WMA kinds, falls through to little-endian 16-bit PCM in a WAV
// container.
KindInfo InfoFor(AudioFileKind kind) {
    switch (kind) {
        case AudioFileKind::WmaV1:
            return {AV_CODEC_ID_WMAV1, "asf"};
        case AudioFileKind::WmaV2:
            return {AV_CODEC_ID_WMAV2, "asf"};
        case AudioFileKind::Wav:
            break;
    }
    return {AV_CODEC_ID_PCM_S16LE, "wav"};
}

// Owns everything one encoding needs, so every way out frees it.
class Encoding {
public:
    // Runs after a failure at any step, so some pointers may still be null; the output file is
    // closed before the context that holds it is freed.
    ~Encoding() {
        if (m_format && m_format->pb) {
            avio_closep(&m_format->pb);
        }
        avformat_free_context(m_format);
        avcodec_free_context(&m_codec);
        av_frame_free(&m_frame);
        av_packet_free(&m_packet);
    }

    bool Run(const std::string& path, const PcmSound& sound, AudioFileKind kind,
             std::string& error);

private:
    bool Fail(int code, std::string& error) {
        error = DescribeAvError(code);
        return false;
    }
    bool Open(const std::string& path, const PcmSound& sound, AudioFileKind kind, int& code);
    bool Send(const AVFrame* frame, int& code);
    void FillFrame(const PcmSound& sound, std::int64_t first, int count);

    AVFormatContext* m_format = nullptr;
    AVCodecContext* m_codec = nullptr;
    AVStream* m_stream = nullptr;
    AVFrame* m_frame = nullptr;
    AVPacket* m_packet = nullptr;
};

// On failure `code` holds the FFmpeg error; the order matters, since parameters are copied only
// after the codec is open and the header needs the file opened first.
bool Encoding::Open(const std::string& path, const PcmSound& sound, AudioFileKind kind, int& code) {
    const KindInfo info = InfoFor(kind);
    const AVCodec* encoder = avcodec_find_encoder(info.codec);
    if (!encoder) {
        code = AVERROR_ENCODER_NOT_FOUND;
        return false;
    }
    code = avformat_alloc_output_context2(&m_format, nullptr, info.container, path.c_str());
    if (code < 0) {
        return false;
    }
    m_stream = avformat_new_stream(m_format, nullptr);
    m_codec = avcodec_alloc_context3(encoder);
    m_frame = av_frame_alloc();
    m_packet = av_packet_alloc();
    if (!m_stream || !m_codec || !m_frame || !m_packet) {
        code = AVERROR(ENOMEM);
        return false;
    }
    // FillFrame writes planar float when this format is AV_SAMPLE_FMT_FLTP, and interleaved 16-bit
    // samples for any other.
    m_codec->sample_fmt = encoder->sample_fmts ? encoder->sample_fmts[0] : AV_SAMPLE_FMT_S16;
    m_codec->sample_rate = sound.sampleRate;
    av_channel_layout_default(&m_codec->ch_layout, sound.channels);
    // 64 kbit/s per channel, so 128000 for stereo.
    m_codec->bit_rate = 64000L * sound.channels;
    // One tick per sample, so Run can use the first frame's index as the pts.
    m_codec->time_base = AVRational{1, sound.sampleRate};
    // Containers that want global headers need the codec to put its setup data there rather than
    // in each packet.
    if (m_format->oformat->flags & AVFMT_GLOBALHEADER) {
        m_codec->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    }
    if ((code = avcodec_open2(m_codec, encoder, nullptr)) < 0 ||
        (code = avcodec_parameters_from_context(m_stream->codecpar, m_codec)) < 0 ||
        (code = avio_open(&m_format->pb, path.c_str(), AVIO_FLAG_WRITE)) < 0 ||
        (code = avformat_write_header(m_format, nullptr)) < 0) {
        return false;
    }
    m_frame->format = m_codec->sample_fmt;
    m_frame->sample_rate = m_codec->sample_rate;
    av_channel_layout_copy(&m_frame->ch_layout, &m_codec->ch_layout);
    // An encoder that reports no fixed frame size (0) gets chunks of 1024 frames.
    m_frame->nb_samples = m_codec->frame_size > 0 ? m_codec->frame_size : 1024;
    code = av_frame_get_buffer(m_frame, 0);
    return code >= 0;
}

// Copies `count` frames from `first` on into the codec frame, silence after them.
void Encoding::FillFrame(const PcmSound& sound, std::int64_t first, int count) {
    const int channels = sound.channels;
    // Planar float keeps one plane per channel, scaled by 32768 into -1..1: 16384 becomes 0.5 and
    // -32768 becomes -1.0.
    const bool planarFloat = m_codec->sample_fmt == AV_SAMPLE_FMT_FLTP;
    for (int i = 0; i < m_frame->nb_samples; ++i) {
        for (int c = 0; c < channels; ++c) {
            // Frame i, channel c sits at (first + i) * channels + c; with first 1024, i 3, stereo,
            // c 1 that is index 2055. Past `count`, zeros pad the frame.
            const std::int16_t sample =
                i < count ? sound.samples[static_cast<std::size_t>((first + i) * channels + c)] : 0;
            if (planarFloat) {
                reinterpret_cast<float*>(m_frame->data[c])[i] = sample / 32768.0f;
            } else {
                reinterpret_cast<std::int16_t*>(m_frame->data[0])[i * channels + c] = sample;
            }
        }
    }
}

// Sends a frame, or null to flush, then drains every packet the encoder has ready, rescaling each
// from sample ticks to the stream's time base before writing it. EAGAIN (wants more input) and EOF
// (flush done) both end the drain as success with code reset to 0.
bool Encoding::Send(const AVFrame* frame, int& code) {
    code = avcodec_send_frame(m_codec, frame);
    if (code < 0) {
        return false;
    }
    for (;;) {
        code = avcodec_receive_packet(m_codec, m_packet);
        if (code == AVERROR(EAGAIN) || code == AVERROR_EOF) {
            code = 0;
            return true;
        }
        if (code < 0) {
            return false;
        }
        av_packet_rescale_ts(m_packet, m_codec->time_base, m_stream->time_base);
        m_packet->stream_index = m_stream->index;
        code = av_interleaved_write_frame(m_format, m_packet);
        if (code < 0) {
            return false;
        }
    }
}

bool Encoding::Run(const std::string& path, const PcmSound& sound, AudioFileKind kind,
                   std::string& error) {
    int code = 0;
    if (!Open(path, sound, kind, code)) {
        return Fail(code, error);
    }
    const std::int64_t total = sound.Frames();
    const int frameSize = m_frame->nb_samples;
    // Codecs with either capability accept a short last frame, so they get exactly the samples
    // left.
    const bool shortLastFrame =
        (m_codec->codec->capabilities &
         (AV_CODEC_CAP_VARIABLE_FRAME_SIZE | AV_CODEC_CAP_SMALL_LAST_FRAME)) != 0;
    // The codecs of whole frames lose their last frame to the overlap of the
    // next one: a frame of silence after the sound keeps all of it.
    const std::int64_t end = shortLastFrame ? total : total + frameSize;
    // With total 2500 and frameSize 1024, a whole-frame codec runs to 3524: four frames holding
    // 1024, 1024, 452 and 0 real frames; a short-last-frame codec sends three, the last with 452.
    for (std::int64_t first = 0; first < end; first += frameSize) {
        // The encoder may still hold the previous chunk's buffer, so the frame is made writable
        // before it is refilled.
        if ((code = av_frame_make_writable(m_frame)) < 0) {
            return Fail(code, error);
        }
        // Count is 0 for the extra frame of silence past the end.
        const int count = static_cast<int>(std::clamp<std::int64_t>(total - first, 0, frameSize));
        // Codecs of whole frames get the last one padded with silence.
        m_frame->nb_samples = shortLastFrame ? count : frameSize;
        FillFrame(sound, first, count);
        m_frame->pts = first;
        if (!Send(m_frame, code)) {
            return Fail(code, error);
        }
    }
    // The null frame flushes the packets the encoder still holds; the trailer goes only after
    // them.
    if (!Send(nullptr, code) || (code = av_write_trailer(m_format)) < 0) {
        return Fail(code, error);
    }
    return true;
}

}  // namespace

// Rejected before any FFmpeg object exists, since a zero rate would make the time base 1/0.
bool WriteAudioFile(const std::string& hostPath, const PcmSound& sound, AudioFileKind kind,
                    std::string& error) {
    if (sound.channels < 1 || sound.sampleRate < 1) {
        error = "a sound needs at least one channel and a sample rate";
        return false;
    }
    Encoding encoding;
    return encoding.Run(hostPath, sound, kind, error);
}

// Frames are seconds times rate rounded, e.g. 0.5 s at 44100 gives 22050, and each frame's one
// value is copied to every channel.
PcmSound MakeTone(double seconds, double frequency, int sampleRate, int channels,
                  double amplitude) {
    PcmSound sound;
    sound.sampleRate = sampleRate;
    sound.channels = channels;
    const auto frames = static_cast<std::size_t>(std::llround(seconds * sampleRate));
    sound.samples.resize(frames * static_cast<std::size_t>(channels));
    // Radians per frame; 440 Hz at 44100 gives about 0.0627.
    const double step = 2.0 * std::numbers::pi * frequency / sampleRate;
    for (std::size_t i = 0; i < frames; ++i) {
        // At amplitude 0.5 the peak is lround(16383.5), i.e. 16384.
        const auto value = static_cast<std::int16_t>(
            std::lround(std::sin(step * static_cast<double>(i)) * amplitude * 32767.0));
        std::fill_n(sound.samples.begin() + static_cast<std::ptrdiff_t>(i * channels), channels,
                    value);
    }
    return sound;
}

}  // namespace quibbo
