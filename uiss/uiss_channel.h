#pragma once
// The keys and value names of the registry channel to UISS, all under
// HKEY_CURRENT_USER; shared by discovery, the transmit sequence and the
// UISS stand-in so that both sides spell them alike.

#include <string_view>

namespace cirrolink::uiss {

inline constexpr std::string_view kCommandKey = "Software\\UISS\\Command";
inline constexpr std::string_view kTxDataKey = "Software\\UISS\\TXData";
inline constexpr std::string_view kMyCallKey = "Software\\UISS\\MyCall";
inline constexpr std::string_view kSetKey = "Software\\UISS\\Set";
inline constexpr std::string_view kPathKey = "Software\\UISS\\Path";

inline constexpr std::string_view kApplicationValue = "Application";
inline constexpr std::string_view kToValue = "To";
inline constexpr std::string_view kViaValue = "Via";
inline constexpr std::string_view kCommandValue = "Command";
inline constexpr std::string_view kStringValue = "String";
inline constexpr std::string_view kVersionValue = "Version";

inline constexpr std::string_view kApplicationName = "MyProgram";
inline constexpr std::string_view kSetTvfCommand = "/SETTVF/";
inline constexpr std::string_view kTxDataCommand = "/TXDATA/";

// UISS.ini, in the folder that "Path" names.
inline constexpr std::string_view kIniFileSuffix = "\\UISS.ini";
inline constexpr std::string_view kAprsSection = "[APRS]";

}  // namespace cirrolink::uiss
