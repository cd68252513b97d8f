// Helpers of the export tests: the program run as a command, and CSV read back.
#pragma once

#include <QString>
#include <QStringList>
#include <chrono>
#include <string>
#include <vector>

#include "sim_process.h"

namespace corvane::test {

inline CommandResult corvane(std::vector<std::string> args,
                             std::chrono::milliseconds timeout = std::chrono::seconds(30)) {
    args.insert(args.begin(), CORVANE_PATH);
    return runCommand(args, timeout);
}

// The switches that reach an agent on a loopback port with SNMPv2c: the port switch is taken
// while the version is 3, and the version set afterwards keeps it.
inline std::vector<std::string> v2cSwitches(std::uint16_t port) {
    return {"/I127.0.0.1", "/v3", "/t" + std::to_string(port), "/v1"};
}

// Reads RFC 4180 text (CR LF line ends, quoted fields); false when it is not well formed.
inline bool parseCsv(const std::string& text, std::vector<QStringList>& rows) {
    rows.clear();
    const QString in = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    QStringList record;
    QString field;
    bool quoted = false, wasQuoted = false;
    for (qsizetype i = 0; i < in.size(); ++i) {
        const QChar c = in[i];
        if (quoted) {
            if (c == '"' && i + 1 < in.size() && in[i + 1] == '"') {
                field += '"';
                ++i;
            } else if (c == '"') {
                quoted = false;
            } else {
                field += c;
            }
        } else if (c == '"') {
            if (!field.isEmpty() || wasQuoted)
                return false;
            quoted = wasQuoted = true;
        } else if (c == ',') {
            record << field;
            field.clear();
            wasQuoted = false;
        } else if (c == '\r') {
            if (i + 1 >= in.size() || in[i + 1] != '\n')
                return false;
            record << field;
            rows.push_back(record);
            record.clear();
            field.clear();
            wasQuoted = false;
            ++i;
        } else if (c == '\n') {
            return false;
        } else {
            if (wasQuoted)
                return false;
            field += c;
        }
    }
    return !quoted && field.isEmpty() && record.isEmpty();
}

}  // namespace corvane::test
