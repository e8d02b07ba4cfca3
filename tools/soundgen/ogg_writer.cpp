/*
 * Encodes mono float samples with libvorbis and stores them in an Ogg file. Samples go in by
 * chunks, come out as blocks, become packets and then pages, and Put writes each page to a
 * temporary file. That file takes the target's name only if every write and the close succeeded.
 */
#include "ogg_writer.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>

namespace snd {

namespace {

bool Put(std::FILE* f, const ogg_page& page) {
    return std::fwrite(page.header, 1, static_cast<size_t>(page.header_len), f) ==
               static_cast<size_t>(page.header_len) &&
           std::fwrite(page.body, 1, static_cast<size_t>(page.body_len), f) == static_cast<size_t>(page.body_len);
}

}  // namespace

bool WriteOgg(const std::string& path, const Samples& pcm, float quality, uint32_t serial, const std::string& title,
              std::string& error) {
    vorbis_info vi;
    vorbis_info_init(&vi);
    // Done before the file is opened, so refused settings leave nothing on disk.
    if (vorbis_encode_init_vbr(&vi, 1, kRate, quality) != 0) {
        vorbis_info_clear(&vi);
        error = "the encoder refused its settings";
        return false;
    }
    // Written beside the target and moved over it once whole: a failed run
    // never leaves half a file where the game looks.
    const std::string tmp = path + ".part";
    std::FILE* f = std::fopen(tmp.c_str(), "wb");
    if (!f) {
        vorbis_info_clear(&vi);
        error = "cannot write " + tmp;
        return false;
    }
    vorbis_comment vc;
    vorbis_comment_init(&vc);
    vorbis_comment_add_tag(&vc, "TITLE", title.c_str());
    vorbis_dsp_state vd;
    vorbis_block vb;
    vorbis_analysis_init(&vd, &vi);
    vorbis_block_init(&vd, &vb);
    ogg_stream_state os;
    ogg_stream_init(&os, static_cast<int>(serial));
    ogg_packet header, comments, codebooks;
    // Vorbis needs these three header packets first and in this order; flushing them below makes
    // the audio start on a fresh page.
    vorbis_analysis_headerout(&vd, &vc, &header, &comments, &codebooks);
    ogg_stream_packetin(&os, &header);
    ogg_stream_packetin(&os, &comments);
    ogg_stream_packetin(&os, &codebooks);
    // Put stands before && in the updates of ok, so a failed write is remembered while the encoder
    // still runs to its end.
    bool ok = true;
    ogg_page page;
    while (ogg_stream_flush(&os, &page)) ok = Put(f, page) && ok;

    constexpr size_t kChunk = 4096;
    size_t at = 0;
    bool eos = false;
    while (!eos) {
        // 10000 samples go in as 4096, 4096 and 1808; the next n is 0, which ends the stream.
        // Empty input goes straight there.
        const size_t n = std::min(kChunk, pcm.size() - at);
        if (n == 0) {
            vorbis_analysis_wrote(&vd, 0);  // the end of the stream
        } else {
            float** buffer = vorbis_analysis_buffer(&vd, static_cast<int>(n));
            for (size_t i = 0; i < n; ++i) buffer[0][i] = std::clamp(pcm[at + i], -1.0f, 1.0f);
            vorbis_analysis_wrote(&vd, static_cast<int>(n));
            at += n;
        }
        while (vorbis_analysis_blockout(&vd, &vb) == 1) {
            vorbis_analysis(&vb, nullptr);
            vorbis_bitrate_addblock(&vb);
            ogg_packet packet;
            while (vorbis_bitrate_flushpacket(&vd, &packet)) {
                ogg_stream_packetin(&os, &packet);
                while (ogg_stream_pageout(&os, &page)) {
                    ok = Put(f, page) && ok;
                    // Only the page marked as last ends the outer loop, after the encoder has
                    // given up all it held back.
                    if (ogg_page_eos(&page)) eos = true;
                }
            }
        }
    }
    // Cleared in reverse order of setup: the block refers to the dsp state, and that to vi.
    ogg_stream_clear(&os);
    vorbis_block_clear(&vb);
    vorbis_dsp_clear(&vd);
    vorbis_comment_clear(&vc);
    vorbis_info_clear(&vi);
    // fclose writes out what is still buffered, so its result counts, and it must come before the
    // rename.
    ok = std::fclose(f) == 0 && ok;
    std::error_code ec;
    if (ok) std::filesystem::rename(tmp, path, ec);
    if (!ok || ec) {
        std::filesystem::remove(tmp, ec);
        error = "cannot write " + path;
        return false;
    }
    return true;
}

}  // namespace snd
