// libFuzzer target: any bytes decoded as a sound file give a clip or one
// error, never a crash, a huge allocation or a hang. libsndfile reads a path,
// so the bytes go to an in-memory file.
#include <sys/mman.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/audio/clip_decoder.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    int fd = memfd_create("fuzz_sound", MFD_CLOEXEC);
    if (fd < 0) return 0;
    for (size_t done = 0; done < size;) {
        ssize_t n = write(fd, data + done, size - done);
        if (n <= 0) break;
        done += size_t(n);
    }
    std::string error;
    (void)engine::audio::decode_clip_file("/proc/self/fd/" + std::to_string(fd), "fuzz", &error);
    close(fd);
    return 0;
}
