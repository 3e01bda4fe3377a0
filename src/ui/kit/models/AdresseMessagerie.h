#pragma once
// The address that opens the user's mail program on a new message: "mailto:", the e-mail
// address percent-encoded, then "?subject= &body=". An address holding a control character
// opens nothing.
#include <optional>
#include <string>
#include <string_view>

namespace brevanor::identite {

// Letters, digits and "-._~@+" stay; every other byte of the UTF-8 text becomes %XX (so "?",
// "&", "#", "%" and spaces cannot change what the address does).
std::string EncoderAdresseMessagerie(std::string_view adresse);
// Whether the text holds a control character (below 32, 127, or U+0080 to U+009F).
bool ContientCaractereDeControle(std::string_view texte);
// "mailto:" + the encoded address + "?subject= &body="; none for an empty address or one
// holding a control character.
std::optional<std::string> AdresseMessagerie(std::string_view adresse);

}  // namespace brevanor::identite
