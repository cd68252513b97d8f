// libFuzzer target: a message file as any of the seven tables, then every status translated and
// both status lines composed with the loaded texts. A loaded text is one non-blank line without
// its line end; nothing crashes whatever the file holds.
#include <fuzzer/FuzzedDataProvider.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>

#include "fuzz_support.h"
#include "messages.h"

namespace {

// The tables the input can load into, picked by its first value in the range 0 to 6; they are
// globals, so a loaded table would carry over to later runs unless restored at the end.
MessageTable* const kTables[] = {&CommonTexts,    &SnmpTexts,   &SnmpV3Texts,    &UsmTexts,
                                 &SnmpClassTexts, &NmSnmpTexts, &StatusTemplates};

const std::string& filePath() {
    // Built once per process; the process id in the directory name keeps fuzz workers running side
    // by side from writing the same file.
    static const std::string path = [] {
        const std::string dir = "/dev/shm/corvane-fuzz-messages-" + std::to_string(::getpid());
        std::filesystem::create_directories(dir);
        return dir + "/texts.err";
    }();
    return path;
}

// Occurrences replaceAll replaces: left to right, not overlapping.
std::size_t occurrences(const std::string& text, const std::string& what) {
    std::size_t n = 0;
    // Each search starts past the previous match, so matches never overlap: "aaaa" holds "aa"
    // twice, not three times.
    for (std::size_t at = text.find(what); at != std::string::npos;
         at = text.find(what, at + what.size()))
        ++n;
    return n;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider in(data, size);
    // The fixed fields are taken first and the file gets every remaining byte, so a short input
    // still yields a file, possibly empty.
    MessageTable& table = *kTables[in.ConsumeIntegralInRange<std::size_t>(0, 6)];
    const int status = in.ConsumeIntegral<int>();
    const std::string listName = in.ConsumeRandomLengthString(64);
    const std::string errorText = in.ConsumeRandomLengthString(64);
    const std::string file = in.ConsumeRemainingBytesAsString();
    {
        std::FILE* f = std::fopen(filePath().c_str(), "wb");
        fuzz::check(f != nullptr, "temporary file");
        std::fwrite(file.data(), 1, file.size(), f);
        std::fclose(f);
    }
    const MessageTable before = table;
    LoadLines(table, filePath());
    // Only a table the load changed is held to the one-line, non-blank rule; an unchanged table
    // may still hold built-in texts.
    if (table != before) {
        for (const std::string& text : table) {
            fuzz::check(text.find('\n') == std::string::npos, "a text is one line");
            bool blank = true;
            // Every byte up to and including the space character, control bytes too, counts as
            // blank.
            for (unsigned char c : text)
                blank = blank && c <= ' ';
            fuzz::check(!blank, "no blank text");
        }
    }
    for (int s : {status, status % 2000, -(status % 30), status % 20}) {
        int code = 0;
        std::string text;
        TranslateStatus(s, code, text);
    }
    for (int k : {0, 1}) {
        ComposeStatusLine(k, listName, errorText);
        const std::string line = messageText(StatusTemplates, static_cast<std::size_t>(k));
        const std::string replaced = replaceAll(line, "[ERROR]", errorText);
        // Each replacement swaps the seven characters of "[ERROR]" for errorText: "a[ERROR]" (8)
        // with "xy" becomes "axy" (3), and 3 + 7 = 8 + 2.
        fuzz::check(replaced.size() + occurrences(line, "[ERROR]") * 7 ==
                        line.size() + occurrences(line, "[ERROR]") * errorText.size(),
                    "replaceAll replaces each occurrence once");
    }
    fuzz::check(replaceAll(listName, "", errorText) == listName, "nothing to replace");
    // Restores the built-in texts so the next input starts from the same table.
    table = builtInTexts(table);
    return 0;
}
