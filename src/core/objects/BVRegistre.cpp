#include "core/objects/BVRegistre.h"

#include <limits>

#include "platform/Texte.h"

namespace brevanor {

namespace {
constexpr TProprieteDeclaree proprietesRegistre[] = {{"Racine", "TypeNomCle", tkString, nullptr, true, -1}};

TypeNomCle NomCle(std::string_view v) { return platform::PremiersCaracteres(v, LongueurMaxNomCle); }

// The hive's root itself is always there.
bool CleExiste(platform::TRuche ruche, const std::string& chemin) {
  if (chemin.find_first_not_of('\\') == std::string::npos) return true;
  return platform::TReglages::CleExiste(ruche, chemin);
}
}  // namespace

BV_DEFINIR_CLASSE_COMPLETE(TRegistre, TObject, ::brevanor::TClasse, proprietesRegistre)

void TRegistre::SetRacine(std::string_view racine) { Racine = NomCle(racine); }

std::int32_t TRegistre::LireEntierMachine(std::string_view nom, std::int32_t defaut) {
  std::int32_t valeur = defaut;
  LireEntier(platform::TRuche::Machine, Racine, valeur, nom);
  return valeur;
}

void TRegistre::EcrireChaineUtilisateur(std::string_view chemin, std::string_view nom, std::string_view texte) {
  EcrireChaine(platform::TRuche::Utilisateur, chemin, texte, nom);
}

void TRegistre::LireEntier(platform::TRuche ruche, std::string_view chemin, std::int32_t& valeur, std::string_view nom) {
  Erreur = false;
  const TypeNomCle c = NomCle(chemin);
  const TypeNomCle n = NomCle(nom);
  if (!CleExiste(ruche, c)) {
    MessageErreur = "OpenKey failed for path \"" + c + "\"";
    Erreur = true;
    return;
  }
  // A 32-bit value: signed, or unsigned as the registry stores it.
  const auto v = platform::TReglages::LireEntier(ruche, c, n);
  if (!v || *v < std::numeric_limits<std::int32_t>::min() || *v > std::numeric_limits<std::uint32_t>::max()) {
    MessageErreur = "Key \"" + n + "\" not found in path \"" + c + "\"";
    Erreur = true;
    return;
  }
  valeur = static_cast<std::int32_t>(static_cast<std::uint32_t>(*v));
}

void TRegistre::EcrireChaine(platform::TRuche ruche, std::string_view chemin, std::string_view texte, std::string_view nom) {
  Erreur = false;
  const TypeNomCle c = NomCle(chemin);
  const TypeNomCle n = NomCle(nom);
  if (ruche == platform::TRuche::Machine) {
    MessageErreur = "CreateKey failed for path \"" + c + "\"";
    Erreur = true;
    return;
  }
  if (!platform::TReglages::Ecrire(ruche, c, n, std::string(texte))) {
    MessageErreur = "RegSetValueEx failed for path \"" + c + "\" key \"" + n + "\"";
    Erreur = true;
  }
}

}  // namespace brevanor
