// libFuzzer target: the engine-boots counter file. Whatever the file holds, reading never
// crashes; a counter that reads counts on by one (up to the top) and reads back so; another
// engine's line is kept as it was; a malformed file is left alone.
#include <fuzzer/FuzzedDataProvider.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "boot_counter.h"
#include "fuzz_support.h"

namespace {

// The path is built once per process; the process ID in the directory keeps parallel fuzz
// processes from sharing one file.
const std::string& filePath() {
    static const std::string path = [] {
        // Memory-backed, so that the counter's fsync costs nothing.
        const std::string dir = "/dev/shm/corvane-fuzz-boots-" + std::to_string(::getpid());
        std::filesystem::create_directories(dir);
        return dir + "/NmSNMP_PP_BootCounter";
    }();
    return path;
}

// Reads the file's exact bytes, for comparing with what was written.
std::string contents() {
    std::ifstream in(filePath(), std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Inputs over 8192 bytes are skipped and count as passing.
    if (size > 8192)
        return 0;
    FuzzedDataProvider in(data, size);
    // The engine ID may be 0 to 40 bytes long, so both empty and over-long IDs get exercised; the
    // other ID is 1 to 32 bytes.
    const std::string engine = in.ConsumeBytesAsString(in.ConsumeIntegralInRange(0, 40));
    const std::string other = in.ConsumeBytesAsString(in.ConsumeIntegralInRange(1, 32));
    const std::string file = in.ConsumeRemainingBytesAsString();
    {
        // The inner scope closes the stream, so the bytes are on disk before the first read.
        std::ofstream out(filePath(), std::ios::binary | std::ios::trunc);
        out << file;
    }
    std::uint32_t boots = 0;
    const int read = getBootCounter(filePath(), engine, boots);
    fuzz::check(read == kBootCounterOk || read == kBootCounterNoEntry ||
                    read == kBootCounterEngineIdTooLong || read == kBootCounterMalformed,
                "reading gives a known result");
    // A failed read must leave boots at 0.
    fuzz::check(read == kBootCounterOk || boots == 0, "no count without an entry");
    std::uint32_t otherBoots = 0;
    // Read before the increment, so that it can be compared after.
    const int otherRead = getBootCounter(filePath(), other, otherBoots);

    std::uint32_t counted = 0;
    const int rc = incrementBootCounter(filePath(), engine, counted);
    // A refused engine ID ends the run early; nothing further is expected.
    if (read == kBootCounterEngineIdTooLong) {
        fuzz::check(rc == kBootCounterEngineIdTooLong, "a long engine ID is refused");
        return 0;
    }
    if (read == kBootCounterMalformed) {
        fuzz::check(rc == kBootCounterMalformed, "a malformed file stops counting");
        fuzz::check(contents() == file, "a malformed file is left alone");
        return 0;
    }
    fuzz::check(rc == kBootCounterOk, "a readable file counts");
    // Worked example: a read of 5 must become 6, while a read already at kMaxEngineBoots stays
    // there.
    fuzz::check(counted == (boots >= kMaxEngineBoots ? kMaxEngineBoots : boots + 1),
                "one more boot, up to the top");
    std::uint32_t again = 0;
    fuzz::check(getBootCounter(filePath(), engine, again) == kBootCounterOk && again == counted,
                "the count reads back");
    std::uint32_t otherAgain = 0;
    const int otherReadAgain = getBootCounter(filePath(), other, otherAgain);
    // Byte-by-byte equality; when the two IDs are equal they share one entry, so its count is
    // expected to change and is not checked.
    bool same = engine.size() == other.size();
    for (std::size_t i = 0; same && i < engine.size(); ++i)
        same = engine[i] == other[i];
    if (!same)
        fuzz::check(otherReadAgain == otherRead && otherAgain == otherBoots,
                    "another engine keeps its count");
    return 0;
}
