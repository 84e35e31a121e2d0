/*
 * Decodes the best audio stream of a file with FFmpeg into the engine's interleaved 16-bit stereo
 * at kAudioSampleRate. Open sets up the container and decoder. Read takes frames from a pending
 * buffer and calls Step for one unit of demuxing or decoding whenever the buffer runs dry. Step
 * passes each decoded frame to Convert, which resamples it, and Append, which drops frames before
 * a seek target and copies mono to both channels. outFrame and dropUntil track media frame
 * positions so that SeekToFrame can skip within the buffer, decode on, or seek the container.
 */
#include "platform/audio_decoder.h"

#include <algorithm>
#include <cstring>
#include <mutex>

#include "platform/audio_format.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
#include <libswresample/swresample.h>
}

namespace quibbo {
namespace {

// One tick per engine frame, so av_rescale_q into this base gives frame counts directly.
constexpr AVRational kEngineTimeBase{1, kAudioSampleRate};
// A decoder that keeps refusing without taking input would spin for ever.
constexpr int kMaxErrorsInARow = 64;
// Nearer than this, a forward seek decodes on rather than asking the container.
constexpr std::int64_t kDecodeOnFrames = kAudioSampleRate / 4;

// The log level is process-wide, so it is set once, on the first Open.
void QuietenFfmpeg() {
    // Damaged files are the engine's to report, once, in its own words.
    static std::once_flag once;
    std::call_once(once, [] { av_log_set_level(AV_LOG_FATAL); });
}

}  // namespace

// Turns an FFmpeg error code into its text, for messages built by callers.
std::string DescribeAvError(int code) {
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(code, text, sizeof text);
    return text;
}

struct AudioDecoder::Impl {
    // Each free call takes the member's address and accepts a member still null, so a decoder
    // whose Open failed part-way is torn down by this same destructor.
    ~Impl() {
        swr_free(&resampler);
        av_frame_free(&frame);
        av_packet_free(&packet);
        avcodec_free_context(&codec);
        avformat_close_input(&format);
    }

    bool Step();
    void Convert();
    bool SetUpResampler();
    void DrainResampler();
    void Append(const std::int16_t* samples, int frames);
    void SeekInContainer(std::int64_t target);
    // Frames in `pending` not yet handed to Read.
    std::size_t Available() const { return pending.size() / kAudioChannels - pendingStart; }
    // The media frame the next Read starts at. For example, with outFrame 1000 and 200 frames
    // unread, it is 800.
    std::int64_t ReadFrame() const { return outFrame - static_cast<std::int64_t>(Available()); }

    AVFormatContext* format = nullptr;
    AVCodecContext* codec = nullptr;
    SwrContext* resampler = nullptr;
    AVPacket* packet = nullptr;
    AVFrame* frame = nullptr;
    int stream = -1;

    // What the resampler was set up for; a change mid-stream sets it up again.
    int inRate = 0;
    // -1 matches no real format, so the next frame sets the resampler up again.
    int inFormat = -1;
    int inChannels = 0;
    int outChannels = 0;  // 1 for mono sources, widened to stereo on the way out

    bool inputDone = false;    // no more packets; the decoder was told to drain
    bool decoderDone = false;  // the decoder has given its last frame
    bool finished = false;     // the resampler is drained too
    int errorsInARow = 0;
    // Packets or frames the decoder or resampler refused, counted for the caller to report.
    int damaged = 0;

    std::vector<std::int16_t> pending;  // decoded stereo frames not yet read
    std::size_t pendingStart = 0;       // first unread frame in `pending`
    std::vector<std::int16_t> converted;
    std::int64_t outFrame = 0;   // the media frame the next decoded frame stands for
    std::int64_t dropUntil = 0;  // frames before this one are decoded and thrown away (seeking)
    // Set by a container seek, whose landing point is only known from the first frame decoded
    // after it.
    bool resync = false;         // take outFrame from the next frame's time stamp
};

// Returns the decoder or a reason in words. On any failure, `impl` frees whatever was already set
// up.
AudioDecoder::OpenResult AudioDecoder::Open(const std::string& hostPath) {
    QuietenFfmpeg();
    auto impl = std::make_unique<Impl>();
    int code = avformat_open_input(&impl->format, hostPath.c_str(), nullptr, nullptr);
    if (code < 0) {
        return {nullptr, DescribeAvError(code)};
    }
    code = avformat_find_stream_info(impl->format, nullptr);
    if (code < 0) {
        return {nullptr, DescribeAvError(code)};
    }
    const AVCodec* decoder = nullptr;
    // Picks the audio stream FFmpeg ranks best and gives its decoder.
    impl->stream = av_find_best_stream(impl->format, AVMEDIA_TYPE_AUDIO, -1, -1, &decoder, 0);
    if (impl->stream == AVERROR_DECODER_NOT_FOUND) {
        return {nullptr, "there is no decoder for the kind of sound it holds"};
    }
    if (impl->stream < 0) {
        return {nullptr, "the file holds no sound"};
    }
    impl->codec = avcodec_alloc_context3(decoder);
    impl->packet = av_packet_alloc();
    impl->frame = av_frame_alloc();
    if (!impl->codec || !impl->packet || !impl->frame) {
        return {nullptr, DescribeAvError(AVERROR(ENOMEM))};
    }
    // The decoder is opened with the stream's own parameters.
    code =
        avcodec_parameters_to_context(impl->codec, impl->format->streams[impl->stream]->codecpar);
    if (code >= 0) {
        code = avcodec_open2(impl->codec, decoder, nullptr);
    }
    if (code < 0) {
        return {nullptr, DescribeAvError(code)};
    }
    // The constructor is private, so make_unique cannot be used here.
    return {std::unique_ptr<AudioDecoder>(new AudioDecoder(std::move(impl))), {}};
}

AudioDecoder::AudioDecoder(std::unique_ptr<Impl> impl) : m_impl(std::move(impl)) {}
AudioDecoder::~AudioDecoder() = default;

// Uses the container's duration (in AV_TIME_BASE units) first, then the stream's (in its own time
// base). Returns -1 when neither is known; for example, 2 seconds gives 2 × kAudioSampleRate
// frames.
std::int64_t AudioDecoder::AnnouncedFrames() const {
    const AVFormatContext* format = m_impl->format;
    if (format->duration != AV_NOPTS_VALUE && format->duration > 0) {
        return av_rescale_q(format->duration, AV_TIME_BASE_Q, kEngineTimeBase);
    }
    const AVStream* stream = format->streams[m_impl->stream];
    if (stream->duration != AV_NOPTS_VALUE && stream->duration > 0) {
        return av_rescale_q(stream->duration, stream->time_base, kEngineTimeBase);
    }
    return -1;
}

int AudioDecoder::DamagedPackets() const {
    return m_impl->damaged;
}

// Counts the capacities of the sample buffers and the I/O buffer, not memory held inside FFmpeg.
std::size_t AudioDecoder::BufferBytes() const {
    std::size_t bytes =
        (m_impl->pending.capacity() + m_impl->converted.capacity()) * sizeof(std::int16_t);
    if (m_impl->format->pb) {
        bytes += static_cast<std::size_t>(m_impl->format->pb->buffer_size);
    }
    return bytes;
}

// Returns fewer frames than asked only when Step has nothing more to give.
std::size_t AudioDecoder::Read(std::int16_t* out, std::size_t frames) {
    Impl& d = *m_impl;
    std::size_t produced = 0;
    while (produced < frames) {
        const std::size_t available = d.Available();
        if (available == 0) {
            // Emptying the buffer before each Step keeps `pending` from growing; new frames are
            // appended from the start.
            d.pending.clear();
            d.pendingStart = 0;
            if (!d.Step()) {
                break;
            }
            continue;
        }
        const std::size_t count = std::min(available, frames - produced);
        std::memcpy(out + produced * kAudioChannels,
                    d.pending.data() + d.pendingStart * kAudioChannels,
                    count * kAudioBytesPerFrame);
        d.pendingStart += count;
        produced += count;
    }
    return produced;
}

// Reads in chunks until a short read, which only happens at the end.
std::vector<std::int16_t> AudioDecoder::ReadToEnd() {
    constexpr std::size_t kChunkFrames = 8192;
    std::vector<std::int16_t> samples;
    const std::int64_t announced = AnnouncedFrames();
    if (announced > 0) {
        // A little over the announced length, so the vector grows at most once.
        samples.reserve(static_cast<std::size_t>(announced + kChunkFrames) * kAudioChannels);
    }
    for (;;) {
        const std::size_t at = samples.size();
        // The vector grows by a whole chunk for Read to write into, then shrinks to what was
        // actually read.
        samples.resize(at + kChunkFrames * kAudioChannels);
        const std::size_t got = Read(samples.data() + at, kChunkFrames);
        samples.resize(at + got * kAudioChannels);
        if (got < kChunkFrames) {
            break;
        }
    }
    samples.shrink_to_fit();
    return samples;
}

void AudioDecoder::SeekToFrame(std::int64_t frame) {
    Impl& d = *m_impl;
    // A negative frame is taken as 0.
    const std::int64_t target = std::max<std::int64_t>(frame, 0);
    const std::int64_t readFrame = d.ReadFrame();
    // The target is still in the buffer. For example, with readFrame 800, outFrame 1000 and target
    // 900, 100 frames are skipped; a target of 1000 skips everything buffered.
    if (target >= readFrame && target <= d.outFrame) {
        d.pendingStart += static_cast<std::size_t>(target - readFrame);
        return;
    }
    // A target less than a quarter second past the decoded point is reached by decoding on and
    // discarding. Once finished nothing more decodes, so the container must be asked, which clears
    // `finished`.
    if (target > d.outFrame && target - d.outFrame < kDecodeOnFrames && !d.finished) {
        d.pending.clear();
        d.pendingStart = 0;
        d.dropUntil = target;
        return;
    }
    d.SeekInContainer(target);
}

void AudioDecoder::Impl::SeekInContainer(std::int64_t target) {
    const AVStream* st = format->streams[stream];
    // Stream time stamps count from the stream's start_time, so it is added back.
    std::int64_t ts = av_rescale_q(target, kEngineTimeBase, st->time_base);
    if (st->start_time != AV_NOPTS_VALUE) {
        ts += st->start_time;
    }
    // The target is both the wanted and the latest allowed time stamp, so the seek lands at or
    // before it; av_seek_frame backward is the fallback.
    if (avformat_seek_file(format, stream, INT64_MIN, ts, ts, 0) < 0) {
        av_seek_frame(format, stream, ts, AVSEEK_FLAG_BACKWARD);
    }
    // The decoder and resampler are reset so that samples held from the old position are not mixed
    // into the new one.
    avcodec_flush_buffers(codec);
    swr_free(&resampler);
    inFormat = -1;
    pending.clear();
    pendingStart = 0;
    inputDone = decoderDone = finished = false;
    errorsInARow = 0;
    // outFrame is provisional until resync corrects it from the first frame's time stamp.
    // dropUntil makes Append discard any early landing.
    outFrame = target;
    dropUntil = target;
    resync = true;
}

// One unit of work: a frame decoded, a packet handed over, or an end reached.
// False once nothing more will come.
bool AudioDecoder::Impl::Step() {
    // Checks run in order: the end, draining the resampler once the decoder is done, a decoded
    // frame, the decoder's own end, a decoder error, and finally feeding a packet.
    if (finished) {
        return false;
    }
    if (decoderDone) {
        DrainResampler();
        finished = true;
        return true;
    }
    int code = avcodec_receive_frame(codec, frame);
    if (code == 0) {
        errorsInARow = 0;
        Convert();
        av_frame_unref(frame);
        return true;
    }
    if (code == AVERROR_EOF) {
        decoderDone = true;
        return true;
    }
    if (code != AVERROR(EAGAIN)) {
        ++damaged;
        // After kMaxErrorsInARow refusals in a row, the decoder is treated as having ended.
        if (++errorsInARow > kMaxErrorsInARow) {
            decoderDone = true;
        }
        return true;
    }
    // The decoder wants input but none is left, so nothing more can come out.
    if (inputDone) {
        decoderDone = true;
        return true;
    }
    if (av_read_frame(format, packet) < 0) {
        inputDone = true;
        // A null packet tells the decoder to give its remaining frames and then AVERROR_EOF.
        avcodec_send_packet(codec, nullptr);
        return true;
    }
    // Packets of other streams are dropped unread.
    if (packet->stream_index == stream) {
        code = avcodec_send_packet(codec, packet);
        if (code < 0 && code != AVERROR(EAGAIN)) {
            ++damaged;
        }
    }
    av_packet_unref(packet);
    return true;
}

bool AudioDecoder::Impl::SetUpResampler() {
    AVChannelLayout inLayout{};
    // The frame's layout is used when it has channels and a known order. Otherwise a default
    // layout is made for the frame's or codec's channel count, with at least one channel.
    if (frame->ch_layout.nb_channels > 0 && frame->ch_layout.order != AV_CHANNEL_ORDER_UNSPEC) {
        av_channel_layout_copy(&inLayout, &frame->ch_layout);
    } else {
        const int channels = frame->ch_layout.nb_channels > 0 ? frame->ch_layout.nb_channels
                                                              : codec->ch_layout.nb_channels;
        av_channel_layout_default(&inLayout, std::max(channels, 1));
    }
    // Mono stays mono through the resampler and is copied to both sides at full
    // level afterwards; a resampler's own up-mix would lower it by 3 dB.
    outChannels = inLayout.nb_channels == 1 ? 1 : 2;
    AVChannelLayout outLayout{};
    av_channel_layout_default(&outLayout, outChannels);
    swr_free(&resampler);
    int code = swr_alloc_set_opts2(&resampler, &outLayout, AV_SAMPLE_FMT_S16, kAudioSampleRate,
                                   &inLayout, static_cast<AVSampleFormat>(frame->format),
                                   frame->sample_rate, 0, nullptr);
    if (code >= 0) {
        code = swr_init(resampler);
    }
    // The input settings are recorded even on failure, and the freed resampler makes the next
    // frame try the set-up again.
    inChannels = inLayout.nb_channels;
    av_channel_layout_uninit(&inLayout);
    av_channel_layout_uninit(&outLayout);
    inRate = frame->sample_rate;
    inFormat = frame->format;
    if (code < 0) {
        swr_free(&resampler);
        return false;
    }
    return true;
}

void AudioDecoder::Impl::Convert() {
    // When a frame gives no channel count, the last count seen is kept, so such frames do not
    // force a new set-up.
    const int channels =
        frame->ch_layout.nb_channels > 0 ? frame->ch_layout.nb_channels : inChannels;
    // Any change of rate, sample format or channel count mid-stream rebuilds the resampler.
    if (!resampler || frame->sample_rate != inRate || frame->format != inFormat ||
        channels != inChannels) {
        if (!SetUpResampler()) {
            ++damaged;
            return;
        }
    }
    if (resync) {
        resync = false;
        const AVStream* st = format->streams[stream];
        std::int64_t pts = frame->best_effort_timestamp;
        if (pts != AV_NOPTS_VALUE) {
            if (st->start_time != AV_NOPTS_VALUE) {
                pts -= st->start_time;
            }
            // A seek that lands late is taken as landing on time: the player's
            // own count of frames must not jump.
            outFrame = std::min(av_rescale_q(pts, st->time_base, kEngineTimeBase), dropUntil);
        }
    }
    // An upper bound on output for this input, including samples the resampler still holds.
    const int room = swr_get_out_samples(resampler, frame->nb_samples);
    if (room <= 0) {
        return;
    }
    converted.resize(static_cast<std::size_t>(room) * outChannels);
    auto* out = reinterpret_cast<std::uint8_t*>(converted.data());
    // Packed S16 output has one plane, so a single output pointer is enough.
    const int got =
        swr_convert(resampler, &out, room, const_cast<const std::uint8_t**>(frame->extended_data),
                    frame->nb_samples);
    if (got < 0) {
        ++damaged;
        return;
    }
    Append(converted.data(), got);
}

void AudioDecoder::Impl::DrainResampler() {
    if (!resampler) {
        return;
    }
    // With no input, this is what the resampler still holds; converting with null input flushes
    // it.
    const int room = swr_get_out_samples(resampler, 0);
    if (room <= 0) {
        return;
    }
    converted.resize(static_cast<std::size_t>(room) * outChannels);
    auto* out = reinterpret_cast<std::uint8_t*>(converted.data());
    const int got = swr_convert(resampler, &out, room, nullptr, 0);
    if (got > 0) {
        Append(converted.data(), got);
    }
}

void AudioDecoder::Impl::Append(const std::int16_t* samples, int frames) {
    int skip = 0;
    if (outFrame < dropUntil) {
        // For example, with outFrame 850, dropUntil 900 and 1024 frames, 50 are skipped, 974 are
        // appended, and outFrame becomes 1874.
        skip = static_cast<int>(std::min<std::int64_t>(frames, dropUntil - outFrame));
    }
    // Skipped frames still advance outFrame, which counts media frames, not buffered ones.
    outFrame += frames;
    const std::size_t at = pending.size();
    pending.resize(at + static_cast<std::size_t>(frames - skip) * kAudioChannels);
    std::int16_t* to = pending.data() + at;
    for (int i = skip; i < frames; ++i) {
        // Mono output is copied to both channels at full level.
        if (outChannels == 1) {
            *to++ = samples[i];
            *to++ = samples[i];
        } else {
            *to++ = samples[2 * i];
            *to++ = samples[2 * i + 1];
        }
    }
}

}  // namespace quibbo
