#include "app/application/ConfigurationApplication.h"

#include <charconv>

#include "app/application/VersionProgramme.h"
#include "platform/Xml.h"

namespace brevanor {

TVersionLogiciel ChargerDocumentConfiguration(std::string_view texte, platform::TDocumentXml& document) {
  document.Charger(texte, ProfondeurMaxConfiguration);
  const platform::TElementXml racine = document.Racine();
  const std::optional<std::string> version = racine.EstNul() ? std::nullopt : racine.Attribut("VERSION");
  if (!version || version->empty()) throw EErreurConfiguration("XMLParam Erreur lecture version");
  TVersionLogiciel lue;
  InitialiserVersion(lue);
  LireVersion(*version, lue);
  return lue;
}

void LireOptionsConfiguration(const platform::TElementXml& racine, TOptionsConfiguration& options) {
  for (const platform::TElementXml& noeud : racine.Enfants()) {
    if (noeud.Nom() != "OPTIONS") continue;
    for (const platform::TElementXml& option : noeud.Enfants()) {
      const std::string valeur = option.Texte().value_or(std::string());
      if (option.Nom() == "ACCESSIBILITECOULEUR") {
        int n = 0;
        const auto [fin, erreur] = std::from_chars(valeur.data(), valeur.data() + valeur.size(), n);
        if (erreur == std::errc() && fin == valeur.data() + valeur.size()) options.AccessibiliteCouleur = n;
      } else if (option.Nom() == "MODEINFOSDYN" && !valeur.empty()) {
        options.ModeInfosDynamiques = valeur != "0";
      }
    }
  }
}

void EcrireOptionsConfiguration(platform::TElementXml& racine, const TOptionsConfiguration& options) {
  platform::TElementXml noeud = racine.AjouterEnfant("OPTIONS");
  noeud.AjouterEnfant("ACCESSIBILITECOULEUR").SetTexte(std::to_string(options.AccessibiliteCouleur));
}

}  // namespace brevanor
