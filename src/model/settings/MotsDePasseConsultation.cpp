/*
 * Checks, copies and sets the two consultation passwords of a base, which are handled as hashes,
 * and plugs the hashing functions into the reading of base settings. Modes 1 and 2 are written to
 * Textes 5 and 6 of the record. Both setters end in mdpcEcrireHachage, so a hash, never the plain
 * text, reaches the order or the record.
 */
#include "model/settings/MotsDePasseConsultation.h"

#include "model/orders/PaysLogiciel.h"
#include "model/people/HachagesMotsDePasse.h"
#include "netbase/InfosBase.h"
#include "netbase/NetBaseZoK.h"
#include "platform/MotsDePasse.h"

namespace brevanor {

bool VerifierMotDePasseConsultation(TNetBaseZoK* base, std::int32_t mode, std::string_view texte) {
  const std::string* hachage = nullptr;
  if (base != nullptr && (mode == 1 || mode == 2))
    hachage = mode == 1 ? &base->Infos().MotDePasseConsultation1() : &base->Infos().MotDePasseConsultation2();
  // Without a base, a known mode or a stored hash, the answer comes from VerificationFactice on
  // the same text. The null test must come first, as the hash is dereferenced next.
  if (hachage == nullptr || !platform::EstHachage(*hachage)) return platform::VerificationFactice(texte);
  return platform::VerifierMotDePasse(*hachage, texte);
}

std::string HachageReglageMotDePasse(std::string_view texte) { return TMotDePasseHache::HachageDeParametre(texte); }

namespace {
std::uint8_t mdpcCodePays() { return CodePaysLogiciel(); }
}  // namespace

void InitialiserMotsDePasseConsultation() {
  // The current set is read first so that the neighbours installed by others are kept.
  TVoisinsInfosBase voisins = VoisinsInfosBase();
  voisins.HachageDepuisAncien = &TMotDePasseHache::HachageDepuisAncien;
  voisins.HachageDeTexte = &TMotDePasseHache::HachageDeParametre;
  voisins.CodePaysProgramme = &mdpcCodePays;
  InstallerVoisinsInfosBase(voisins);
}

void FinaliserMotsDePasseConsultation() {
  TVoisinsInfosBase voisins = VoisinsInfosBase();
  voisins.HachageDepuisAncien = nullptr;
  voisins.HachageDeTexte = nullptr;
  voisins.CodePaysProgramme = nullptr;
  InstallerVoisinsInfosBase(voisins);
}

namespace {

// The caller decides whether the value is unchanged, because a copy compares hashes while a new
// password has to be verified.
TResultatReglage mdpcEcrireHachage(TContexteApplication& contexte, TypeInfosBase& infos, std::size_t indice,
                                   const std::string& hache, bool egal) {
  return AppliquerReglage(
      contexte, infos, egal,
      [&] {
        TOrdreParametre* ordre = CreerOrdreParametre(&contexte, "TOrdreModifierParametreString");
        if (ordre != nullptr) {
          ordre->SetChaine(1, hache);
          ordre->SetEntier(2, static_cast<std::int32_t>(indice));
        }
        return ordre;
      },
      [&] { infos.Textes[indice] = hache; });
}

}  // namespace

TResultatReglage CopierMotDePasseConsultation(TContexteApplication& contexte, TypeInfosBase& infos,
                                              std::int32_t source, std::int32_t vers) {
  if ((source != 1 && source != 2) || (vers != 1 && vers != 2)) return nullptr;
  // The hash itself is copied, so the target mode accepts the same password without it being known
  // here. Copying a mode onto itself counts as unchanged.
  const std::string hache = infos.Textes[source == 1 ? 5 : 6];
  const std::size_t indice = vers == 1 ? 5 : 6;
  return mdpcEcrireHachage(contexte, infos, indice, hache, infos.Textes[indice] == hache);
}

TResultatReglage SetMotDePasseConsultation(TContexteApplication& contexte, TypeInfosBase& infos, std::int32_t mode,
                                           std::string_view motDePasse) {
  if (mode != 1 && mode != 2) return nullptr;
  const std::size_t indice = mode == 1 ? 5 : 6;
  const std::string& stocke = infos.Textes[indice];
  // An empty password matches only an empty slot; any other is checked against the stored hash, so
  // setting the same password again writes nothing.
  const bool egal = motDePasse.empty() ? stocke.empty()
                                       : !stocke.empty() && platform::VerifierMotDePasse(stocke, motDePasse);
  // An empty password is stored as an empty text, not as the hash of one, which leaves the mode
  // without a password.
  const std::string hache = motDePasse.empty() ? std::string() : platform::HacherMotDePasse(motDePasse);
  return mdpcEcrireHachage(contexte, infos, indice, hache, egal);
}

}  // namespace brevanor
