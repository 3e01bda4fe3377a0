/*
 * Decides whether the parameters window may change page or close, and runs the updates the rest of
 * the program needs at each stage of the window's life. The model keeps no state of its own: its
 * flags live in the shared parameters context, and the rest is read or changed through the
 * services.
 */
#include "ui/parameters/models/FenetreParametres.h"

namespace brevanor {

// One object for the whole process, built at the first call. Both functions are empty until
// assigned, and calling an empty one throws, so test them first.
TCrochetsQuotidiensParametres& CrochetsQuotidiensParametres() {
  static TCrochetsQuotidiensParametres crochets;
  return crochets;
}

namespace {
// The interruption flag of an in-place entry ended by a refused change of page.
constexpr std::uint8_t fenetreParametresInterruption = 2;
}  // namespace

// The context outlives the window, so a flag left true by an earlier opening has to be cleared
// here.
void TModeleFenetreParametres::Creation() { Contexte.DemiPensionPrete = false; }

void TModeleFenetreParametres::Tic() {
  if (Services.FicheCoursVisible()) Services.MasquerFicheCours();
}

bool TModeleFenetreParametres::AutoriserChangementPage(bool fenetreVisible) {
  // This refusal comes first and leaves the interruption flags untouched, even if an entry is open
  // too.
  if (fenetreVisible && Services.FenetreSelectionVisible()) return false;
  if (Services.SaisieEnPlaceOuverte()) {
    Services.AjouterInterruptionSaisie(fenetreParametresInterruption);
    return false;
  }
  return true;
}

void TModeleFenetreParametres::Affichage() {
  Services.MasquerFicheCours();
  Services.MasquerFicheCoursRafraichie();
  Services.EffacerInterruptionsSaisie();
  Contexte.EditeursListesEnAttente = false;
}

void TModeleFenetreParametres::BoutonFermer() {
  const std::uint8_t genre = Services.GenreAffichageCourant();
  if (Services.TypeAffichageCourant() != TypeAffichageSansListe &&
      (genre == GenreAffichageProfesseurs || genre == GenreAffichageCours))
    Services.ReconstruireListeGenre(genre);
  if (Services.ModificationEnAttenteListeGenre(genre))
    Services.ActualiserAffichages(1, 0, 0, 0);
  else
    Services.ActualiserAffichages(0, 0, 0, 1);
}

bool TModeleFenetreParametres::PeutFermer() { return !Services.SaisieEnPlaceOuverte(); }

void TModeleFenetreParametres::Fermeture() {
  Services.CalculerSemainesAppariees();
  Services.CalculerOccupationDemiPension();
  if (const TFenetreQuotidienne f = Services.FenetreQuotidienneAffichee(); f != TFenetreQuotidienne::Aucune) {
    Services.PreparerGrilleSemaine();
    Services.ActualiserGrilleQuotidienne(f);
  }
  Services.DiffuserSelectionCours();
  if (Services.PoidsMatieresCourant())
    Services.ActualiserLimiteSemainePoids();
  else
    Services.ActualiserAffichages(1, 1, 1, 1);
}

void TModeleFenetreParametres::Masquage() {
  if (Contexte.CalendrierModifie != 0) {
    Services.ActualiserRessourcesApresCalendrier();
    // Cleared only after the update returns: if it throws, the flag stays set and the next hiding
    // runs it again.
    Contexte.CalendrierModifie = 0;
  }
  const std::uint8_t genre = Services.GenreAffichageCourant();
  if (Services.ListeCoursZOKAffichee()) {
    Services.TrierListeCours();
  } else {
    const std::uint8_t type = Services.TypeAffichageCourant();
    if (Services.TriListeEnAttente() || type == TypeAffichageTriListe1 || type == TypeAffichageTriListe2) {
      // Only these four genres can be re-sorted, but the list is refreshed for any genre: kind 8
      // with the courses genre gives a refresh without a sort.
      const bool trie = genre == GenreAffichageProfesseurs || genre == GenreAffichageClasses ||
                        genre == GenreAffichageGroupes || genre == GenreAffichageSalles;
      if (trie && Services.TriDemandeListe(genre)) Services.TrierListe(genre);
      Services.ActualiserListeGenre(genre);
    }
  }
  if (genre == GenreAffichageCours || Services.PlanningOuvert() || Services.OngletRessourceAvecGrilleOuverte())
    Services.ActualiserFicheCours();
}

void TModeleFenetreParametres::Destruction(std::uint8_t modifications, const TJeuxCouleurs& jeuFenetres) {
  // The flags combine as bits: 5 (1 + 4) rebuilds the main window once, and 7 applies the window
  // colours before that rebuild.
  if (modifications & ModificationCouleursFenetres) Services.AppliquerCouleursFenetres(jeuFenetres);
  if (modifications & (ModificationCouleursGroupes | ModificationAdaptationCouleurs)) {
    Services.MemoriserCouleursGroupes();
    Services.ReconstruireFenetrePrincipale();
  }
}

}  // namespace brevanor
