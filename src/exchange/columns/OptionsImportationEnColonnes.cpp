/*
 * Moves the dialog's settings between the struct and a property bag, and stores per class name a
 * correspondence in that same bag. Lire and Ecrire agree on five keys under one node, so a key
 * changed in one must change in the other. A null bag gives the defaults on reading and leaves the
 * writing methods without effect.
 */
#include "exchange/columns/OptionsImportationEnColonnes.h"

#include <filesystem>

#include "core/objects/Format.h"
#include "core/objects/Traduction.h"
#include "ui/kit/models/Proprietes.h"

namespace brevanor {

void TOptionsImportationEnColonnes::Lire(const TProprietes* options) {
  *this = {};
  // The reset above has run, so a null bag or a missing node leaves the defaults, not the previous
  // values.
  if (options == nullptr || !options->Existe("OPTIONS")) return;
  AvecEntete = options->LireBooleen("OPTIONS.AVECENTETE", false);
  // A stored 0 becomes 1 and a stored 9 becomes 5.
  LignesIgnorees = std::clamp(options->LireEntier("OPTIONS.LIGNESIGNOREES", 1), 1, 5);
  CheminParDefaut = options->LireChaine("OPTIONS.CHEMINPARDEFAUT", "");
  std::error_code ec;
  // With the error code, is_directory answers false instead of throwing, so an unreachable folder
  // is cleared too.
  if (!CheminParDefaut.empty() && !std::filesystem::is_directory(CheminParDefaut, ec)) CheminParDefaut.clear();
  const std::string separateur = options->LireChaine("OPTIONS.SEPARATEUR", "\t");
  Separateur = separateur.empty() ? '\t' : separateur.front();
  const std::string ressource = options->LireChaine("OPTIONS.SEPARATEURRESSOURCE", "+");
  // At most two bytes are kept: "+-*" gives "+-".
  SeparateurRessource = SeparateurRessourceAdmis(ressource) ? ressource.substr(0, 2) : "+";
}

void TOptionsImportationEnColonnes::Ecrire(TProprietes* options) const {
  if (options == nullptr) return;
  auto noeud = CreerPossede<TProprietes>();
  noeud->Ajouter("AVECENTETE", ValeurPropBooleen(AvecEntete ? 1 : 0));
  noeud->Ajouter("LIGNESIGNOREES", ValeurPropEntier(LignesIgnorees));
  noeud->Ajouter("CHEMINPARDEFAUT", ValeurPropChaine(CheminParDefaut));
  noeud->Ajouter("SEPARATEUR", ValeurPropChaine(std::string(1, Separateur)));
  noeud->Ajouter("SEPARATEURRESSOURCE", ValeurPropChaine(SeparateurRessource));
  options->Modifier("OPTIONS", ValeurPropProprietes(std::move(noeud)));
}

bool TOptionsImportationEnColonnes::SeparateurRessourceAdmis(std::string_view texte) {
  if (texte.empty()) return false;
  const char c = texte.front();
  // Without the unsigned cast, an accented byte could be negative where char is signed and pass
  // for a control character.
  if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) return false;
  return std::string_view("/<>{}").find(c) == std::string_view::npos;
}

std::string TOptionsImportationEnColonnes::MessageSeparateurInterdit() {
  return Formater(TexteTraduit("FicImportationEnColonnesCaractèresInterdits"), {" <, >, {, }, /"});
}

void TOptionsImportationEnColonnes::OublierCorrespondance(TProprietes* options, std::string_view classe) {
  if (options != nullptr) (void)options->Extraire(classe);
}

void TOptionsImportationEnColonnes::EnregistrerCorrespondance(TProprietes* options, std::string_view classe,
                                                              const TCorrespondanceImport& correspondance) {
  if (options == nullptr) return;
  // Extraire takes the node out; Modifier below puts it back once filled.
  TPossede<TProprietes> noeud = options->Extraire(classe);
  correspondance.VersProprietes(noeud);
  options->Modifier(classe, ValeurPropProprietes(std::move(noeud)));
}

}  // namespace brevanor
