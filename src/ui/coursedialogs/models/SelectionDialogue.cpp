#include "ui/coursedialogs/models/SelectionDialogue.h"

#include <algorithm>

namespace brevanor {

std::uint8_t GenreSelectionDeGenre(std::uint8_t genre) {
  const std::uint8_t g = genre & 0x7F;
  return g <= 4 ? static_cast<std::uint8_t>(g + 2) : 0;
}

std::uint8_t GenreRessourceDeSelection(std::uint8_t genreSelection) {
  switch (genreSelection) {
    case SelectionMatieres:
    case SelectionProfesseurs:
    case SelectionProfesseursRequete:
    case SelectionProfesseursRencontres:
    case SelectionRemplacants: return 0;
    case SelectionGroupes: return 1;
    case SelectionParties: return 3;
    case SelectionSalles: return 4;
    default: return 2;
  }
}

std::string_view CleCaseExtraits(std::uint8_t genreSelection) {
  switch (genreSelection) {
    case SelectionMatieres:
    case SelectionClasses:
    case SelectionParties:
    case SelectionSalles: return "FicSelecUniquementExtraites";
    default: return "FicSelecUniquementExtraits";
  }
}

std::uint64_t& TEtatSelection::ContraintesAdmisesDe(std::uint8_t genre) {
  return ContraintesAdmises[genre >= 2 && genre <= 7 ? genre - 2 : 0];
}

void ReinitialiserOptionsSelection(TEtatSelection& etat) {
  for (std::uint8_t g = 0; g < NombreGenresSelection; ++g) {
    TOptionsSelection& o = etat.Options[g];
    o.fill(0);
    const auto parmi = [g](std::initializer_list<std::uint8_t> genres) {
      return static_cast<std::uint8_t>(std::find(genres.begin(), genres.end(), g) != genres.end());
    };
    o[OptionCaseExtraitVisible] = parmi({1, 2, 3, 4, 6, 7, 8});
    o[OptionPonderationsNonConformes] = parmi({14});
    o[OptionModalitesNonConformes] = parmi({15});
    o[OptionLibrePourTous] = parmi({2, 3, 4, 5, 6});
    o[OptionUniquementExtraits] = parmi({2, 3, 4, 6, 7});
    o[OptionRemplacement] = parmi({10});
    o[OptionCorrespondance] = parmi({11});
    o[OptionAffecterSelection] = parmi({0});
  }
}

void ReinitialiserContraintesAdmises(TEtatSelection& etat) { etat.ContraintesAdmises.fill(ContraintesSeulementLibres); }

TPlaceSelection PlacerPresDuRectangle(const TRect& r, TPlaceSelection p, int largeur, int hauteur, int largeurEcran,
                                      int hauteurEcran) {
  const TPlaceSelection centre{(largeurEcran - largeur) / 2, (hauteurEcran - hauteur) / 2};
  if (r.Top > 0) p.Haut = r.Top - 12;
  if (p.Haut + hauteur > hauteurEcran) p = centre;
  if (r.Left != 0) {
    if (r.Right + largeur <= largeurEcran)
      p.Gauche = r.Right;
    else if (r.Left - largeur > 0)
      p.Gauche = r.Left - largeur;
    else
      p = centre;
  }
  return p;
}

TTailleSelection CalculerTailleSelection(const TEntreeTailleSelection& e) {
  TTailleSelection t;
  t.Hauteur = std::max(e.HauteurListe, 9 * e.HauteurLigne + 9) + e.HauteursPanneaux + e.HauteurBoutons + 4;
  const int h = e.HauteurMoniteur - 40;
  if (2 * h / 3 < t.Hauteur && e.HautFenetre + t.Hauteur > h) {
    if (e.HautFenetre + 2 * h / 3 <= h)
      t.Hauteur = 2 * h / 3;
    else if (e.HauteurMoniteur - e.HautFenetre - 50 > 150)
      t.Hauteur = e.HauteurMoniteur - e.HautFenetre - 50;
    else
      t.Hauteur = 90;
  }
  t.Largeur = e.LargeurForcee != 0 ? e.LargeurForcee : std::max(e.LargeurBoutons, 100);
  t.Largeur = std::max(t.Largeur, e.LargeurListe);
  if (e.ContraintesDetaillees) t.Largeur = std::max({t.Largeur, 280, e.LargeurContraintes});
  if (e.CaseExtrait) t.Largeur = std::max(t.Largeur, 130);
  if (e.PanneauMEF) t.Largeur = std::max(t.Largeur, 255);
  if (e.BoutonsPeriode) t.Largeur = std::max(t.Largeur, 200);
  if (e.PanneauAffectation) t.Largeur = std::max(t.Largeur, 170);
  t.EcartColonne = t.Largeur - e.LargeurListe;
  return t;
}

bool AnnuleSurPerteActivation(TFenetreActivee activee) { return activee == TFenetreActivee::Autre; }

bool DiagnosticSelection(const TEntreeDiagnosticSelection& e) {
  if (e.AvecCours && !e.GroupeConseils && e.NombreCoursEdites == 1)
    return e.ContexteCreation != 1 && e.ContexteCreation != 3 && e.StatutCours == 0 && e.EtatCours >= 1 &&
           e.EtatCours <= 3;
  return e.Genre == SelectionClassesDuGroupe;
}

bool CaptionNouveauVisible(std::uint32_t nombreLignes, bool forcer, std::uint8_t genre, bool listeVide) {
  return nombreLignes != 0 || forcer || (genre == SelectionLibre && listeVide);
}

bool ListeGardeSesOptions(bool consultation, std::uint8_t contexteCreation, bool planningOuvert, std::uint8_t masque) {
  if (!consultation || contexteCreation == 3) return true;
  return planningOuvert && masque != 0;
}

int ResultatBoucleSelection(int resultat, bool applicationFinie, bool visible) {
  if (applicationFinie) return 2;
  if (resultat == 0 && !visible) return 2;
  return resultat;
}

}  // namespace brevanor
