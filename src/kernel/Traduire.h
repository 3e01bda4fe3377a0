#pragma once
// The lookups of the translation dictionary, for callers that need only a translated text:
// this header names no class of the data kernel (the dictionary itself is in Traduction.h).
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

#include "core/objects/Format.h"
#include "kernel/ModuleDeRessources.h"
#include "platform/ModulesDeDonnees.h"

namespace brevanor {

using THandleModule = platform::THandleModule;

// --- Lookups, from any thread ---------------------------------------------------------------
// The translation of a text key in the code page (0: the system's 8-bit code page,
// Windows-1252; CP_UTF8: UTF-8); empty when the key is unknown.
void Traduire(std::string_view cle, std::int32_t pageDeCode, std::string& texte);
// The translation as the program's text (UTF-8).
void TraduireCle(std::string_view cle, std::string& texte);
// The translation as the program's text; the key itself when the dictionary has none.
std::string TraduireOuCle(std::string_view cle);
// The translation used as a pattern of Formater with the arguments (UTF-8). A translation
// whose directives do not fit the arguments raises EErreurFormat.
void TraduireFormat(std::string_view cle, std::initializer_list<TArgFormat> arguments, std::string& texte);
// The translation escaped for SGML and fit for the code page: "&", "<" and ">" as entities,
// characters the code page lacks as HTML entities; empty when the key is unknown.
void TraduireSgml(std::string_view cle, std::int32_t pageDeCode, std::string& texte);
// The translation of the resource string of that number in that module; empty when unknown.
void TraduireRessource(std::int32_t numero, THandleModule module, std::int32_t pageDeCode, std::string& texte);
void TraduireRessourceUTF8(std::int32_t numero, THandleModule module, std::string& texte);

// The module's start and end: the core's translation entry is installed, the dictionary
// made at once; at the end the entry is removed and the dictionary ended.
void InitialiserTraduction();
void FinaliserTraduction();

}  // namespace brevanor
