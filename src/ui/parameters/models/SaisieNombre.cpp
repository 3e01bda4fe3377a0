#include "ui/parameters/models/SaisieNombre.h"

#include <array>
#include <charconv>

#include "kernel/Traduire.h"
#include "model/reference/OutilDuree.h"

namespace brevanor {

namespace {

using snoAffichage = TAffichageSaisieNombre;
constexpr std::int32_t snoMaxApport = 5940;  // 99h00

// One row a mode, in the modes' order.
constexpr std::array<TDescriptionSaisieNombre, 8> snoModes{{
    {"FicSaisieNumeriqueSaisieApport", "FicSaisieNumeriqueApport", snoAffichage::HeuresMinutes, true, 0, true, 0, snoMaxApport,
     true},
    {"FicSaisieNumeriqueDureeSaisieEffectif", "FicSaisieNumeriqueSaisieEffectif", snoAffichage::Nombre, false, 3, false, 0, 0,
     false},
    {"FicSaisieNumeriqueDureeSaisieEchelon", "FicSaisieNumeriqueSaisieEchelon", snoAffichage::NombrePositif, false, 2, true, 1,
     11, false},
    {"FicSaisieNumeriqueSaisieDecharge", "FicSaisieNumeriqueDecharge", snoAffichage::HeuresMinutes, true, 0, true, 0,
     snoMaxApport, true},
    {"FicSaisieNumeriqueSaisieDureeRencontre", "FicSaisieNumeriqueDuree", snoAffichage::Nombre, false, 2, true, 3, 30, false},
    {"FicSaisieNumeriqueSaisieDuree", "FicSaisieNumeriqueDuree", snoAffichage::HeuresMinutesSecondes, true, 0, true, 10, 480,
     false},
    {"FicSaisieNumeriqueDureeSaisieEffectifParGroupe", "FicSaisieNumeriqueSaisieEffectifParGroupe", snoAffichage::Nombre, false,
     3, false, 0, 0, false},
    {"FicSaisieNumeriqueDureeSaisieEffectifParClasse", "FicSaisieNumeriqueSaisieEffectifParClasse", snoAffichage::Nombre, false,
     3, false, 0, 0, false},
}};

}  // namespace

const TDescriptionSaisieNombre& DescriptionSaisieNombre(std::uint8_t mode) {
  return mode < snoModes.size() ? snoModes[mode] : snoModes[static_cast<std::size_t>(TModeSaisieNombre::Effectif)];
}

void TSaisieNombre::Ouvrir(std::uint8_t mode, std::int32_t valeur) {
  Mode = mode;
  Valeur = valeur;
  PremiereActivation = true;
  ValidationPermise = false;
}

std::string TSaisieNombre::TexteValeur() const {
  std::string texte;
  switch (Description().Affichage) {
    case snoAffichage::HeuresMinutes: TOutilDuree::FormaterMinutesEnHeuresEtMinutes(Valeur, texte); break;
    case snoAffichage::HeuresMinutesSecondes:
      TOutilDuree::FormaterEnHeuresMinutesEtSecondes(TOutilDuree::UnitesParHeureVersDuree(60, Valeur), texte);
      break;
    case snoAffichage::Nombre: texte = std::to_string(Valeur); break;
    case snoAffichage::NombrePositif:
      if (Valeur > 0) texte = std::to_string(Valeur);
      break;
  }
  return texte;
}

std::string TSaisieNombre::TexteInitialNombre() const {
  if (static_cast<TModeSaisieNombre>(Mode) == TModeSaisieNombre::Echelon) {
    if (Valeur == 0) return "1";
    if (Valeur < 0) return {};
  }
  return std::to_string(Valeur);
}

bool TSaisieNombre::LireEntier(std::string_view texte, std::int32_t& valeur) {
  const auto blanc = [](char c) { return c == ' ' || c == '\t'; };
  while (!texte.empty() && blanc(texte.front())) texte.remove_prefix(1);
  while (!texte.empty() && blanc(texte.back())) texte.remove_suffix(1);
  if (texte.empty()) return false;
  std::int32_t v = 0;
  const auto [fin, erreur] = std::from_chars(texte.data(), texte.data() + texte.size(), v);
  if (erreur != std::errc() || fin != texte.data() + texte.size()) return false;
  valeur = v;
  return true;
}

std::string TSaisieNombre::NombreSaisi(std::string_view texte) {
  const TDescriptionSaisieNombre& d = Description();
  const bool echelon = static_cast<TModeSaisieNombre>(Mode) == TModeSaisieNombre::Echelon;
  if (echelon && texte.find_first_not_of(" \t") == std::string_view::npos) {
    Valeur = -1;  // no step
    return {};
  }
  std::int32_t v = 0;
  if (!LireEntier(texte, v)) return TraduireOuCle(CleFormatNonValide);
  if (d.Borne && (v < d.Minimum || v > d.Maximum)) {
    if (echelon) {
      Valeur = 1;
      return MessageEchelons;
    }
    return TraduireOuCle(CleRencontreHorsValeurs);
  }
  Valeur = v;
  return {};
}

bool TSaisieNombre::DureeSaisie(std::int32_t minutes) {
  const TDescriptionSaisieNombre& d = Description();
  if (d.Borne && (minutes < d.Minimum || minutes > d.Maximum)) return false;
  Valeur = minutes;
  return true;
}

}  // namespace brevanor
