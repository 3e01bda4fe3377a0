#pragma once
// The passwords of the two consultation modes of a base (text settings 5 and 6 of its settings
// record): held as salted hashes (platform/MotsDePasse.h), never as the password nor as the
// scrambled form older programs kept; an empty one means the mode takes no password. Nothing
// traces, dumps or shows one.
#include <cstdint>
#include <string>
#include <string_view>

#include "model/settings/Reglages.h"

namespace brevanor {

class TNetBaseZoK;

// Whether the text is the password of consultation mode 1 or 2 of the base, in a time that does
// not depend on where they differ; false for a mode without password, another mode or no base.
// The only reader of the consultation passwords.
[[nodiscard]] bool VerifierMotDePasseConsultation(TNetBaseZoK* base, std::int32_t mode, std::string_view texte);

// The value that the text setting order of a consultation password (settings 5 and 6) carries
// and writes: the hash of the password, made before the request is written; a hash is kept as it
// is, and the scrambled text of an older program's journal request is unscrambled and hashed on
// replay; an empty text stays empty (no password).
[[nodiscard]] std::string HachageReglageMotDePasse(std::string_view texte);
// Whether the text setting of that genre is a consultation password.
[[nodiscard]] constexpr bool EstReglageMotDePasseConsultation(std::uint32_t genre) { return genre == 5 || genre == 6; }

// The setters of the two passwords (mode 1 or 2; another mode does nothing): the same password
// (checked against the hash; an empty one against no password) changes nothing; otherwise the
// setting order carries the new hash, made here (an empty password: none).
[[nodiscard]] TResultatReglage SetMotDePasseConsultation(TContexteApplication& contexte, TypeInfosBase& infos,
                                                         std::int32_t mode, std::string_view motDePasse);
[[nodiscard]] inline TResultatReglage SetMotDePasseConsultation1(TContexteApplication& contexte, TypeInfosBase& infos,
                                                                 std::string_view motDePasse) {
  return SetMotDePasseConsultation(contexte, infos, 1, motDePasse);
}
[[nodiscard]] inline TResultatReglage SetMotDePasseConsultation2(TContexteApplication& contexte, TypeInfosBase& infos,
                                                                 std::string_view motDePasse) {
  return SetMotDePasseConsultation(contexte, infos, 2, motDePasse);
}

// The stored password of mode `vers` becomes that of mode `source` (1 or 2; another mode does
// nothing): the hash is carried as it is, never the password; the same hash changes nothing.
[[nodiscard]] TResultatReglage CopierMotDePasseConsultation(TContexteApplication& contexte, TypeInfosBase& infos,
                                                            std::int32_t source, std::int32_t vers);

// Gives the reading and writing of the base file's settings record the model's services: the
// hash of an older record's password and the program's country code.
void InitialiserMotsDePasseConsultation();
void FinaliserMotsDePasseConsultation();

}  // namespace brevanor
