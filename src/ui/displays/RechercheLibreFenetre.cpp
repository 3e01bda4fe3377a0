#include "ui/displays/RechercheLibreFenetre.h"

#include <QString>

#include "kernel/Traduire.h"
#include "ui/kit/ApplicationKit.h"
#include "ui/kit/displays/Composition.h"
#include "ui/kit/windows/Patience.h"
#include "ui/engine/FicheAffRechercheSalleLibre.h"
#include "ui/engine/FicheAffRechercheSalleLibreProgramme.h"

namespace brevanor {

namespace {
constexpr std::uint8_t rlfGenreSalle = 4, rlfGenreCours = 7;
}  // namespace

bool TRechercheSallesLibresPatience::RechercherSallesLibres(std::uint32_t duree, std::uint8_t periode) {
  bool trouve = false;
  ExecuterAvecPatience(QString::fromStdString(TraduireOuCle("WinLibreRechercheEnCours")),
                       [&] { trouve = TRechercheSallesLibres::RechercherSallesLibres(duree, periode); });
  return trouve;
}

std::vector<std::uint32_t> SallesSelectionneesAffichage() {
  TypeTableauIndices salles;
  std::vector<std::uint32_t> r;
  if (!RessourcesSelectionnees(GenreAffichageDeRessource(rlfGenreSalle), salles)) return r;
  for (std::uint32_t i = 1; i <= salles.Nombre(); ++i) r.push_back(salles.Element(i));
  return r;
}

void RelierSourceRechercheLibre(TSourceRechercheLibreBase& source) {
  source.SallesSelectionnees = [] { return SallesSelectionneesAffichage(); };
  source.SurViderSelection = [] { ViderSelectionGenre(rlfGenreCours); };
  source.SurSelection = [](std::uint32_t cours) { (void)SelectionsParGenre()[rlfGenreCours].Selection.Ajouter(cours); };
}

TModuleRechercheLibre::TModuleRechercheLibre(TApplicationClientServeur& application, TContexteApplication& contexte,
                                             std::int32_t numeroBase)
    : Contexte(contexte),
      Programme(std::make_unique<TApplicationRechercheSalleLibreProgramme>(application, contexte, numeroBase)),
      Source(contexte, numeroBase),
      Recherche(Source) {
  RelierSourceRechercheLibre(Source);
}

TModuleRechercheLibre::~TModuleRechercheLibre() = default;

void EnregistrerFicheRechercheSalleLibre(TModuleRechercheLibre& module) {
  EnregistrerClasseFiche("TFicheAffRechercheSalleLibre", [&module] {
    return static_cast<QWidget*>(new TFicheAffRechercheSalleLibre(module.Contexte, *module.Programme, module.Recherche));
  });
}

}  // namespace brevanor
