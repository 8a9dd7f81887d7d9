// The program's language files by name, in the order the language page lists them, each with the
// language tag (BCP 47) of the texts it holds.
#pragma once

#include <array>

namespace Local {

struct LanguageFile {
    const char* name;  // the file's name without ".lng"
    const char* tag;
};

inline constexpr std::array<LanguageFile, 28> kLanguageFiles{{
    {"English", "en"},      {"French", "fr"},       {"German", "de"},        {"Italian", "it"},
    {"Spanish", "es"},      {"Portuguese", "pt-BR"}, {"PortugueseStd", "pt-PT"}, {"Swedish", "sv"},
    {"Dutch", "nl"},        {"Danish", "da"},       {"Norwegian", "no"},     {"Polish", "pl"},
    {"Hungarian", "hu"},    {"Turkish", "tr"},      {"Chinese", "zh-Hans"},  {"ChineseT", "zh-Hant"},
    {"Japanese", "ja"},     {"Korean", "ko"},       {"Russian", "ru"},       {"Lithuanian", "lt"},
    {"Czech", "cs"},        {"Slovak", "sk"},       {"Romanian", "ro"},      {"Croatian", "hr"},
    {"Ukrainian", "uk"},    {"Serbian", "sr"},      {"Greek", "el"},         {"Hebrew", "he"},
}};

}  // namespace Local
