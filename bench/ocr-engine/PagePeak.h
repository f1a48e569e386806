// Shared by the one-page peak programs: each segments one page file in a
// process of its own that links only what its segmenter needs, so that the
// process's peak is that segmenter's. The page is read first and the peak
// reset, so that reading the file does not count: rss_before_MB is the process
// with the page in memory (and, for Tesseract, initialised), peak_rss_MB its
// peak while the page is segmented.
#pragma once

#include <malloc.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include <leptonica/allheaders.h>

namespace page_peak {

// A field of /proc/self/status in MB: VmRSS now, VmHWM the peak since the last reset.
inline double status_mb(const char *field)
{
    std::ifstream status("/proc/self/status");
    std::string line;
    const std::string key = std::string(field) + ":";
    while (std::getline(status, line))
        if (line.rfind(key, 0) == 0)
            return std::strtod(line.c_str() + key.size(), nullptr) / 1024.0;
    return 0.0;
}

// What reading the file freed goes back to the system first, as it would in a
// long-running program; then the peak starts afresh. Returns the resident size.
inline double start_measuring()
{
    ::malloc_trim(0);
    std::ofstream("/proc/self/clear_refs") << "5";
    return status_mb("VmRSS");
}

inline void report(const char *what, int lines, double before)
{
    std::printf("%s lines=%d rss_before_MB=%.1f peak_rss_MB=%.1f\n", what, lines, before, status_mb("VmHWM"));
}

inline PIX *read_grey(const char *path)
{
    PIX *pix = pixRead(path);
    PIX *grey = pix ? pixConvertTo8(pix, 0) : nullptr;
    pixDestroy(&pix);
    if (!grey) {
        std::fprintf(stderr, "cannot read %s\n", path);
        std::exit(1);
    }
    return grey;
}

} // namespace page_peak
