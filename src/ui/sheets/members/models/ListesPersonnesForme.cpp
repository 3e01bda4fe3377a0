/*
 * Pure rules for two list forms, computing rectangles, combo box items and yes/no answers from
 * sizes, a base and records. The layout functions work only on the integers given and clamp where
 * space runs out. The class filter is one static object: callers change it through
 * FiltreClasseResponsables, and ClasseFiltreResponsables turns it into a class number that
 * ItemClasseResponsables can find among the items.
 */
#include "ui/sheets/members/models/ListesPersonnesForme.h"

#include <algorithm>

#include "kernel/Traduire.h"
#include "model/administration/Regimes.h"
#include "model/courses/Classes.h"
#include "model/courses/Eleves.h"
#include "model/people/RelationsRessourceEleve.h"
#include "ui/resources/models/ListeElevesRessources.h"

namespace brevanor {

std::int32_t LargeurComboRessourcesEleves(std::int32_t largeurBande, std::int32_t droiteComboGenres) {
  // A strip of 400 with the kind combo ending at 150 leaves 247, cut to 200; a strip of 100 would
  // give -53, raised to 0.
  return std::clamp(largeurBande - droiteComboGenres - 3, 0, LargeurMaxComboRessourcesEleves);
}

TDispositionListeEleves DisposerListeEleves(std::int32_t largeur, std::int32_t hauteur, std::int32_t hauteurTitre,
                                            std::int32_t hauteurBande, std::int32_t bordure) {
  TDispositionListeEleves d;
  d.Titre = {0, 0, largeur, hauteurTitre};
  d.Bande = {0, hauteurTitre + 5, largeur, hauteurTitre + 5 + hauteurBande};
  // The max keeps Bottom from passing above Top when the window is too short for title and strip.
  d.PanneauListe = {0, d.Bande.Bottom + 3, largeur, std::max(d.Bande.Bottom + 3, hauteur)};
  // Liste is relative to the panel, not the window. Height 400, title 20, strip 24, border 2: the
  // panel runs from 52 to 400, so h is 348 - 4 - 2 = 342.
  const std::int32_t h = std::max(0, d.PanneauListe.Hauteur() - 2 * bordure - 2);
  d.Liste = {bordure, bordure, std::max(bordure, largeur - bordure), bordure + h};
  return d;
}

TFiltreClasseResponsables& FiltreClasseResponsables() {
  static TFiltreClasseResponsables filtre;
  return filtre;
}

std::uint32_t ClasseFiltreResponsables(TNetBase* base) {
  const TFiltreClasseResponsables& f = FiltreClasseResponsables();
  // Until a choice is made the stored 0 is ignored and the base's own empty number is used.
  return f.Choisi ? f.Classe : TAccesClasses::NumeroVide(base);
}

std::vector<TItemClasseResponsables> ItemsClassesResponsables(TNetBase* base) {
  const std::uint32_t vide = TAccesClasses::NumeroVide(base);
  std::vector<TItemClasseResponsables> classes;
  (void)TAccesClasses::PourChaque(base, [&](std::uint32_t c) {
    if (c != vide) classes.push_back({TAccesClasses::GetNom(base, c), c});
    return false;
  });
  std::stable_sort(classes.begin(), classes.end(),
                   [](const TItemClasseResponsables& a, const TItemClasseResponsables& b) { return a.Texte < b.Texte; });
  // Added after the sort, so it stays first whatever its translated text.
  std::vector<TItemClasseResponsables> items{{TraduireOuCle("FicListeResponsableToutes"), vide}};
  items.insert(items.end(), classes.begin(), classes.end());
  return items;
}

int ItemClasseResponsables(const std::vector<TItemClasseResponsables>& items, std::uint32_t classe) {
  for (std::size_t i = 0; i < items.size(); ++i)
    if (items[i].Classe == classe) return static_cast<int>(i);
  return -1;
}

TDispositionTitreResponsables DisposerTitreResponsables(std::int32_t largeurTitre, std::int32_t hauteurTitre,
                                                        std::int32_t finLegende, std::int32_t largeurLibelle,
                                                        std::int32_t hauteurLibelle, std::int32_t hauteurCombo) {
  TDispositionTitreResponsables d;
  const std::int32_t yl = (hauteurTitre - hauteurLibelle) / 2, yc = (hauteurTitre - hauteurCombo) / 2;
  d.Libelle = {finLegende + 10, yl, finLegende + 10 + largeurLibelle, yl + hauteurLibelle};
  const std::int32_t gauche = d.Libelle.Right + 6;
  // With gauche 150 and a title 200 wide, the combo ends at 197 instead of 242; the outer max
  // makes it zero wide rather than negative.
  const std::int32_t droite = std::max(gauche, std::min(gauche + 92, largeurTitre - 3));
  d.Combo = {gauche, yc, droite, yc + hauteurCombo};
  return d;
}

bool SaisieContinueEleve(std::uint8_t code) {
  using namespace coleleves;
  return code == Nom || code == Prenom || code == Naissance || code == Classe || code == Famille || code == Regime ||
         code == RegimeSortie;
}

bool ValeurEleveManquante(TContenuListeElevesRessources& contenu, std::uint32_t eleve, std::uint8_t code) {
  TNetBase* base = contenu.GetBase();
  TypeEleve e;
  // An unreadable student counts as having nothing missing.
  if (!SaisieContinueEleve(code) || !TEleve::LireArticle(base, eleve, e)) return false;
  switch (code) {
    case coleleves::Nom: return LireTexteCourt(&e.Nom).empty();
    case coleleves::Prenom: return LireTexteCourt(&e.Prenom).empty();
    case coleleves::Naissance: return e.Date <= 0;
    case coleleves::Classe: return TRelationRessourceEleve::ClasseDEleve(base, eleve) == 0;
    case coleleves::Famille: return contenu.Servir().NomFamille(eleve).empty();
    case coleleves::Regime: return e.InfosScolarite[0].Regime == TRegime::NumeroVide(base);
    // Only RegimeSortie gets here, thanks to the test above; a code added to SaisieContinueEleve
    // needs its own case.
    default: return e.InfosScolarite[0].RegimeSortie == TRegimeSortie::NumeroVide(base);
  }
}

}  // namespace brevanor
