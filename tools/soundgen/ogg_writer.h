// Writes mono samples as an Ogg Vorbis file.
#pragma once

#include <cstdint>
#include <string>

#include "synth.h"

namespace snd {

// quality: the encoder's variable-rate quality, -0.1 (smallest) to 1.
// The stream's serial number comes from the caller so the bytes are the
// same on every run. False with `error` when the file cannot be written.
bool WriteOgg(const std::string& path, const Samples& pcm, float quality, uint32_t serial, const std::string& title,
              std::string& error);

}  // namespace snd
