/*
 * Prints the summary of courses not held as a five-column table: status, reason, resource,
 * duration and weighted duration. Commencer makes one list with as many rows as the display's
 * model has visible lines, and PreparerColonnes sets the columns on the block's canvas.
 * DessinerElements then fills a block from the list's current row, which stays in the list between
 * calls, so the next block resumes where the last one stopped. DessinerLigne lays out each row
 * from its Genre combined with the Genre of the whole summary.
 */
#include "print/daily/RecapCoursNonAssuresImp.h"

#include "core/objects/Traduction.h"
#include "model/reference/OutilDuree.h"
#include "print/framework/ImpressionDessin.h"
#include "print/framework/ImpressionUnites.h"

namespace brevanor {

BV_DEFINIR_CLASSE(TImprimableRecapCoursNonAssures, TImprimableSourcesListes)

namespace {

constexpr TChaineDeRessource RS_RecapStatut{"impZOK_RecapitulatifCoursNonAssures_RS_Statut", "Statut"};
constexpr TChaineDeRessource RS_RecapMotif{"impZOK_RecapitulatifCoursNonAssures_RS_Motif", "Motif"};
constexpr TChaineDeRessource RS_RecapProfesseur{"impZOK_RecapitulatifCoursNonAssures_RS_Professeur", "Professeur"};
constexpr TChaineDeRessource RS_RecapClasse{"impZOK_RecapitulatifCoursNonAssures_RS_Classe", "Classe"};
constexpr TChaineDeRessource RS_RecapProfClasse{"impZOK_RecapitulatifCoursNonAssures_RS_ProfClasse", "Prof./Classe"};
constexpr TChaineDeRessource RS_RecapDuree{"impZOK_RecapitulatifCoursNonAssures_RS_Duree", "Durée"};
constexpr TChaineDeRessource RS_RecapDureePonderee{"impZOK_RecapitulatifCoursNonAssures_RS_DureePonderee", "Pond."};
constexpr TChaineDeRessource RS_RecapTitreProf{
    "FicheImpZOK_RecapitulatifCoursNonAssures_RS_TitreProf",
    "Récapitulatif par motif des cours non assurés liés aux absences des professeurs"};
constexpr TChaineDeRessource RS_RecapTitreClasse{
    "FicheImpZOK_RecapitulatifCoursNonAssures_RS_TitreClasse",
    "Récapitulatif par motif des cours non assurés liés aux absences des classes"};
constexpr TChaineDeRessource RS_RecapTitreCours{
    "FicheImpZOK_RecapitulatifCoursNonAssures_RS_TitreCours",
    "Récapitulatif par motif des cours non assurés liés aux absences et annulations"};

constexpr TColor recapGris = 0x808080;

std::string recapHeures(std::int32_t minutes) {
  std::string t;
  TOutilDuree::FormaterMinutesEnHeuresEtMinutes(minutes, t);
  return t;
}

}  // namespace

// Line kinds 0 to 3 become colour kinds 3 to 0, and anything above 3 becomes 0. Summary kind 0
// shifts the result down by one, so line kind 1 gives 2 in the other summaries but 1 there, and
// line kind 3 gives -1. DessinerLigne prints in bold when the result is above 0.
std::int32_t GenreCouleurRecap(std::uint8_t genreLigne, std::uint8_t genreRecap) {
  const std::int32_t genre = genreLigne <= 3 ? 3 - genreLigne : 0;
  return genreRecap == 0 ? genre - 1 : genre;
}

const char* ImageStatutRecap(std::uint8_t statut) {
  switch (statut) {
    case 1: return "AbsProfMotifAdministratif";
    case 2: return "AbsProfMotifPersonnel";
    case 3: return "AbsProfAccompagnement";
    case 4: return "AbsClasse";
    // Status 0 and any value above 4 also take the cancellation picture.
    default: return "AbsAnnulation";
  }
}

std::string TitreRecapCoursNonAssures(std::uint8_t genre) {
  return TexteRessource(genre == 0 ? RS_RecapTitreProf : genre == 1 ? RS_RecapTitreClasse : RS_RecapTitreCours);
}

void TImprimableRecapCoursNonAssures::AppliquerPolices() {
  // Called before the report has a converter, this does nothing.
  if (Rapport.Contexte.Convertisseur) TImprimableListe::AppliquerPolices();
}

void TImprimableRecapCoursNonAssures::Commencer() {
  // Emptying the sources first keeps a repeated run from adding a second list. The new list is in
  // place before the base class starts, and without a model it has no rows.
  Sources.Vider();
  Sources.Ajouter(CreerPossede<TListeSimple>(Affichage != nullptr ? Affichage->NombreLignesVisibles() : 0));
  TImprimableListe::Commencer();
}

void TImprimableRecapCoursNonAssures::PreparerColonnes(TBlocImpression& bloc) {
  TListe* l = ListeCourante();
  if (l == nullptr || bloc.Canevas == nullptr) return;
  TCanevasImp& c = *bloc.Canevas;
  // The font must be set before the text is measured, as the width in pixels depends on it.
  AppliquerPoliceListe(c);
  const auto& conv = Rapport.Convertisseur();
  const std::int32_t w = c.LargeurTexte("99999h99") + Options().MargesInternes.MargeEnPixels(0, conv) +
                         Options().MargesInternes.MargeEnPixels(2, conv);
  // Cleared first, so that preparing the same list again does not add five more columns.
  l->Colonnes->ViderColonnes();
  // The identifiers 0 to 4 given here are the ones the switches in DessinerEnTeteListe and
  // DessinerLigne select by; a change must be made in all three places.
  for (std::int32_t id = 0; id < 3; ++id) l->Colonnes->AjouterColonne(id, 100, ColonneExtensible);
  l->Colonnes->AjouterColonne(3, w, 0);
  l->Colonnes->AjouterColonne(4, w, 0);
  (void)l->Colonnes->Etirer();
}

void TImprimableRecapCoursNonAssures::DessinerEnTeteListe(TBlocImpression& bloc) {
  TListe* l = ListeCourante();
  if (l == nullptr || Affichage == nullptr) return;
  DessinerPeriode(bloc, Affichage->PremiereDate(), Affichage->DerniereDate(), 2);
  const std::uint8_t genre = Affichage->Genre();
  DessinerTitresTextes(bloc, *l, [genre](std::int32_t id) {
    switch (id) {
      case 0: return TexteRessource(RS_RecapStatut);
      case 1: return TexteRessource(RS_RecapMotif);
      case 2: return TexteRessource(genre == 0 ? RS_RecapProfesseur : genre == 1 ? RS_RecapClasse : RS_RecapProfClasse);
      case 3: return TexteRessource(RS_RecapDuree);
      default: return TexteRessource(RS_RecapDureePonderee);
    }
  });
}

bool TImprimableRecapCoursNonAssures::DessinerElements(TBlocImpression& bloc) {
  TListe* l = ListeCourante();
  if (l == nullptr || bloc.Canevas == nullptr || Affichage == nullptr) return false;
  bool dessine = false;
  // Stops at the end of the list or when one more row no longer fits; in the second case the
  // current row is left for the next block.
  while (!l->LignesFinies() && LignesTiennent(bloc, 1)) {
    TLigneRecapCoursNonAssures ligne;
    // The list counts rows from 0 and the model from 1. When the model returns no line, the row
    // stays blank but both positions still advance, so the loop ends.
    if (Affichage->Ligne(l->LigneCourante + 1, ligne)) DessinerLigne(bloc, *l, ligne);
    bloc.AvancerLignes(1, true);
    l->LigneSuivante();
    dessine = true;
  }
  FermerTableau(bloc, *l);
  AppliquerPoliceListe(*bloc.Canevas);
  return dessine;
}

// Genre 0 rows carry the status picture and text, Genre 1 rows repeat the status in grey and add
// the reason, and higher ones leave the status empty. Rows of Genre 0 to 2 have filled resource
// and duration cells.
void TImprimableRecapCoursNonAssures::DessinerLigne(TBlocImpression& bloc, TListe& l,
                                                    const TLigneRecapCoursNonAssures& ligne) {
  TCanevasImp& c = *bloc.Canevas;
  const std::uint8_t k = ligne.Genre;
  const std::int32_t genre = GenreCouleurRecap(k, Affichage->Genre());
  const TCouleursGenre couleurs = CouleursGenre(genre);
  const bool remplie = k <= 2;
  for (std::int32_t i = 0; i < l.Colonnes->NombreColonnes(); ++i) {
    const std::int32_t id = l.Colonnes->Colonne(i).Identifiant;
    const TRect r = Cellule(bloc, l, i, 1);
    const std::int32_t h = r.Bottom - r.Top;
    TRect texte{r.Left + h, r.Top, r.Right, r.Bottom};  // the square at the left kept for a picture
    // Each cell starts again from the list's font, so the grey set for a repeated text does not
    // carry into the next column.
    AppliquerPoliceListe(c);
    c.Police.Gras = genre > 0;
    c.Police.Couleur = couleurs.Texte;
    std::uint8_t cotes = CotesTous;
    switch (id) {
      case 0:
        if (k == 0) {
          TDessinImp::Remplir(c, r, couleurs.Fond);
          DessinerImageCarree(c, TRect{r.Left, r.Top, r.Left + h, r.Bottom}, 0.8, ImageStatutRecap(ligne.Statut),
                              couleurs.Fond);
        } else {
          // With no top or bottom border, the status cells below a Genre 0 row read as one tall
          // cell.
          cotes = CotesGaucheDroite;
          if (k == 1) c.Police.Couleur = recapGris;
        }
        if (k <= 1) DessinerTexte(c, texte, ".", true, AlignCentreV, AlignGauche, ligne.TexteStatut);
        break;
      case 1:
        if (k <= 1) TDessinImp::Remplir(c, r, couleurs.Fond);
        if (k == 1) {
          // The reason's colour square needs colour printing and a status other than 0; the name
          // beside it depends on VoirMotifs alone.
          if (VoirMotifs && !EstNoirEtBlanc() && ligne.Statut != 0) {
            TRect carre{r.Left, r.Top, r.Left + h, r.Bottom};
            TImprimableOldListe::CentrerCarre(carre, 0.7);
            TDessinImp::Remplir(c, carre, ligne.CouleurMotif);
          }
          if (VoirMotifs) DessinerTexte(c, texte, ".", true, AlignCentreV, AlignGauche, ligne.NomMotif);
        } else if (k == 2 && Affichage->Genre() != 0) {
          c.Police.Couleur = recapGris;
          if (VoirMotifs) DessinerTexte(c, texte, ".", true, AlignCentreV, AlignGauche, ligne.NomMotif);
          cotes = CotesGaucheDroite;
        } else if (k != 0) {
          cotes = CotesGaucheDroite;
        }
        break;
      case 2:
        if (remplie) TDessinImp::Remplir(c, r, couleurs.Fond);
        DessinerTexte(c, r, ".", true, AlignCentreV, AlignGauche, ligne.TexteRessource);
        break;
      default:
        if (remplie) TDessinImp::Remplir(c, r, couleurs.Fond);
        // Column 3 shows the plain minutes and column 4 the weighted ones, both formatted as hours
        // and minutes.
        DessinerTexte(c, r, ".", true, AlignCentreV, AlignDroite,
                      recapHeures(id == 3 ? ligne.Minutes : ligne.MinutesPonderees));
        break;
    }
    // Drawn after the fill, which covers the same rectangle and would otherwise hide the lines.
    TImprimableOldListe::DessinerBordures(c, r, clBlack, cotes);
  }
  // Puts the list's font back, so this row's bold and colour do not reach what is drawn or
  // measured next on the canvas.
  AppliquerPoliceListe(c);
}

}  // namespace brevanor
