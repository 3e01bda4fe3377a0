/*
 * Turns the school's courses into printed rows and draws the cells that plain text cannot render.
 * LignesListe drives the run: CoursAImprimerListe gathers and orders the course numbers,
 * TrierCoursImpression reorders them when sort services are given, and LignesListeCours fills one
 * row per course, then spreads the rows over page lines. The row's Valeurs and Complements are the
 * shared state: completer writes them by position and the cell functions read the same positions,
 * so both sides have to change together. CreerImprimable has to run before LignesListe, which
 * returns no rows without the printable and the column list it records.
 */
#include "print/lists/ListeCoursImp.h"

#include <algorithm>
#include <map>

#include "engine/verifier/PausesGrille.h"
#include "kernel/Traduire.h"
#include "model/courses/Calendriers.h"
#include "model/reference/Etablissements.h"
#include "model/reference/JoursOuvres.h"
#include "model/reference/Sites.h"
#include "model/reference/year/Periodes.h"
#include "model/settings/HeuresPlaces.h"
#include "model/settings/Reglages.h"
#include "model/settings/ReglagesBase.h"
#include "model/timetable/relations/DomaineAffiche.h"
#include "model/timetable/relations/GrilleOuvree.h"
#include "netbase/NetBase.h"
#include "ui/kit/models/Proprietes.h"
#include "ui/kit/models/StylesPolice.h"
#include "ui/resources/courses/models/ColonnesCours.h"
#include "model/orders/TableGenre.h"
#include "ui/resources/models/TriListes.h"

namespace brevanor {

namespace listecoursimp {

using L = TLigneColonnesCoursImp;
using C = TColonneListeRessource<L>;
using enum TAlignementImpression;

// The places of the row's values.
enum : std::size_t {
  // completer fills the vector by position, so this order has to match its initializer list. From
  // vPremiereCase on, a period box takes three values: whether the course has weeks in it, its
  // colour, and whether the period is closed.
  vFils, vNonPlace, vVariable, vInterclasse, vCoEns, vMorvane, vIndicateurs, vSTS, vMonoBloc, vFrequenceForcee,
  vCases, vPremiereCase
};
// The texts kept besides the columns': the start time, the merged day and times, the period codes.
enum : std::size_t { cHeure, cJourEtHoraires, cPremierCode };

// A course counts as unplaced when its place lies at or past the week's number of places: with 50
// places, 0 to 49 are placed and 50 is not. A child course also counts as unplaced when its day
// text is exactly one space.
bool nonPlace(const L& l) {
  return l.Article.Place >= l.Source->PlacesSemaine() ||
         (l.Article.Parente == PC_CoursFils && l.Source->TexteJour(l.Cours) == " ");
}

// Gives the text of one column for the context's current course. preparer has to have loaded
// l.Article first, since several cases read it beside the source. A column without a case gives an
// empty text.
std::string ecran(L& l, std::int32_t colonne) {
  ISourceColonnesCours& s = *l.Source;
  const std::uint32_t n = l.Cours;
  switch (colonne) {
    case ColCoursDuree: return s.TexteDuree(n);
    case ColCoursJourHeure: return nonPlace(l) ? TraduireOuCle("FicCoursNonPlace") : s.TexteJour(n);
    case ColCoursCalendrier: return s.NomCalendrier(n);
    case ColCoursFrequence: return s.Frequence(n).Texte;
    case ColCoursNbPlacesPossibles: {
      // A child course shows no number of possible places, and a count of zero is printed as a
      // blank rather than as "0".
      const std::uint32_t p = l.Article.Parente == PC_CoursFils ? 0 : s.NombrePlacesPossibles(n);
      return p == 0 ? std::string() : std::to_string(p);
    }
    case ColCoursRepartition: return s.TexteRepartition(n);
    case ColCoursProf: return s.TexteProfesseurs(n);
    case ColCoursMatiere: return s.TexteMatiere(n);
    case ColCoursClasse: return s.TexteClasses(n);
    case ColCoursEffectif: return s.TexteEffectif(n);
    case ColCoursGroupeAGenerer: return s.TexteGroupeAGenerer(n);
    case ColCoursSalle: return s.TexteSalles(n);
    case ColCoursSite: return s.TexteSite(n);
    case ColCoursDiscipline: return s.NomDiscipline(n);
    case ColCoursAlt: {
      // The call needs this output argument; the printed text does not depend on it.
      bool numerique = false;
      return s.TexteAlternance(n, numerique);
    }
    case ColCoursMod: return s.TexteModalite(n);
    case ColCoursPond: return s.TextePonderation(n);
    case ColCoursImpressionMonoBloc: return TraduireOuCle(CleImpressionMonoBloc(l.Article.ImpressionMonoBloc));
    case ColCoursImpressionSeancesprofs: {
      const char* cle = CleImpressionSeancesProfesseurs(l.Article.TypeImpressionSeances);
      // An empty key means there is nothing to show, so it is never passed on for translation.
      return *cle != 0 ? TraduireOuCle(cle) : std::string();
    }
    case ColLibelleCours: return s.NomLibelle(n);
    case ColDateDerniereModifCours: return s.TexteDateModification(n);
    default: return {};
  }
}

// Maps a column identifier to its index in ColonnesCours, by text comparison. An identifier that
// is not found gives 0, the index of the first entry.
std::int32_t numeroColonne(const char* identifiant) {
  for (std::size_t i = 0; i < ColonnesCours.size(); ++i)
    if (std::string_view(ColonnesCours[i].Identifiant) == identifiant) return static_cast<std::int32_t>(i);
  return 0;
}

// The filler rows that LignesListeCours adds carry no values, hence the test for an empty vector
// before the read; such a row counts as no child.
bool estFils(const TLigneListeRessource& l) { return !l.Valeurs.empty() && l.Valeurs[vFils] != 0; }

// The item of the ", "-separated list on the cell's line i.
std::string element(std::string_view texte, std::int32_t i) {
  // Each turn cuts one item off the front until item i is reached. For "A, B, C" and i = 1, the
  // first turn removes "A, " and the second returns "B". The last item has no separator after it,
  // so substr takes the whole rest. An index past the end gives an empty text.
  for (std::int32_t k = 0; !texte.empty(); ++k) {
    const std::size_t p = texte.find(", ");
    if (k == i) return std::string(texte.substr(0, p));
    if (p == std::string_view::npos) break;
    texte.remove_prefix(p + 2);
  }
  return {};
}

// Counts with the same ", " separator as element, so the lines reserved for a row match the items
// it can draw: "A, B, C" gives 3 and an empty text gives 0.
std::int32_t nombreElements(std::string_view texte) {
  if (texte.empty()) return 0;
  std::int32_t n = 1;
  for (std::size_t p = texte.find(", "); p != std::string_view::npos; p = texte.find(", ", p + 2)) ++n;
  return n;
}

// A child course is indented by a tenth of the column's width, so a cell 200 wide starts 20
// further right; other rows keep their rectangle.
TRect retrait(const TRect& r, bool fils) {
  TRect d = r;
  if (fils) d.Left += r.Largeur() / 10;
  return d;
}

// A row's rectangle covers all the lines it extends over, so one line is the height divided by the
// extent: 60 over 3 lines gives 20. Without a current row, or with a filler's extent of 0, the
// full height is used, which also avoids dividing by zero.
std::int32_t hauteurLigne(const TImprimableListeRessources& i, const TRect& r) {
  return i.LigneCourante() != nullptr && i.LigneCourante()->Etendue > 0 ? r.Hauteur() / i.LigneCourante()->Etendue
                                                                         : r.Hauteur();
}

// The texts of a row stand in the order of ColonnesListeCours, so a column's index there is also
// its index in Textes. An unknown column or a row with fewer texts gives an empty text.
std::string texteForme(const TLigneListeRessource& l, std::string_view id) {
  for (std::size_t f = 0; f < ColonnesListeCours.size(); ++f)
    if (ColonnesListeCours[f].Forme.Identifiant == id) return f < l.Textes.size() ? l.Textes[f] : std::string();
  return {};
}

// Teachers, classes, rooms: one item a line, from the course's first line the row shows.
template <const char* Id>
void celluleListe(TImprimableListeRessources& i, const TLigneListeRessource& l, const TRect& r, TCanevasImp& c) {
  // PremiereLigne lets a course cut across pages carry on where it stopped. With 5 items and a
  // first part of 3 lines, the second part has PremiereLigne 3 and draws the fourth and fifth
  // items. Lines past this column's last item get an empty text, because the extent follows the
  // longest list of the row.
  const std::string texte = texteForme(l, Id);
  const std::int32_t h = hauteurLigne(i, r);
  for (std::int32_t k = 0; k < l.Etendue; ++k) {
    TRect ligne = retrait(r, estFils(l));
    ligne.Top = r.Top + h * k;
    ligne.Bottom = ligne.Top + h;
    i.DessinerTexte(c, ligne, ".", true, DT_VCENTER, element(texte, l.PremiereLigne + k));
  }
}
constexpr char idProf[] = "ColCoursProf", idClasse[] = "ColCoursClasse", idSalle[] = "ColCoursSalle",
               idMatiere[] = "ColCoursMatiere", idEffectif[] = "ColCoursEffectif";

// Subject and headcount: at the top, child courses indented, not shortened.
template <const char* Id, std::uint32_t Horizontal>
void celluleRetrait(TImprimableListeRessources& i, const TLigneListeRessource& l, const TRect& r, TCanevasImp& c) {
  TRect haut = retrait(r, estFils(l));
  // The row may be several lines high because of its lists, so the rectangle is cut down to its
  // first line.
  haut.Bottom = haut.Top + hauteurLigne(i, r);
  i.DessinerTexte(c, haut, "", false, Horizontal | DT_VCENTER, texteForme(l, Id));
}

// The day left, the start time right: at the top, or on the last line when both do not fit.
void celluleJourHeure(TImprimableListeRessources& i, const TLigneListeRessource& l, const TRect& r, TCanevasImp& c) {
  const std::string jour = texteForme(l, "ColCoursJourHeure");
  // completer leaves this time empty for an unplaced course, so only the not-placed text appears.
  const std::string& heure = l.Complements[cHeure];
  const std::int32_t h = hauteurLigne(i, r);
  TRect haut = r;
  haut.Bottom = haut.Top + h;
  i.DessinerTexte(c, haut, ".", true, DT_VCENTER, jour);
  TRect droite = haut;
  // The measured text has an "i" at each end as a margin and a space between the two parts. Only
  // when that exceeds the cell's width does the time move down to the row's last line.
  if (c.LargeurTexte("i" + jour + " " + heure + "i") > r.Largeur()) {
    droite.Bottom = r.Bottom;
    droite.Top = r.Bottom - h;
  }
  i.DessinerTexte(c, droite, ".", true, DT_RIGHT | DT_VCENTER, heure);
}

// The day with its start and end times (or the not-placed text and the duration), in black,
// over several lines.
void celluleJourEtHoraires(TImprimableListeRessources& i, const TLigneListeRessource& l, const TRect& r,
                           TCanevasImp& c) {
  // Style 0 leaves out the italic that completer sets for child courses, and the black replaces
  // the colour of the course's state.
  i.AppliquerPolice(c, clBlack, 0);
  const std::string& texte = l.Complements[cJourEtHoraires];
  // A text that fits sits on the first line as the other cells' do; a longer one wraps.
  if (c.LargeurTexte(texte) <= r.Largeur() - 2 * c.LargeurTexte("i")) {
    TRect haut = r;
    haut.Bottom = haut.Top + hauteurLigne(i, r);
    i.DessinerTexte(c, haut, ".", true, DT_VCENTER, texte);
  } else {
    i.DessinerTexte(c, r, ".", true, DT_WORDBREAK, texte);
  }
}

// One box a period of the course's calendar past the first: its colour where the course has
// weeks, hatched for a closed period; the period's code in black and white.
void cellulePeriodes(TImprimableListeRessources& i, const TLigneListeRessource& l, const TRect& r, TCanevasImp& c) {
  const std::int32_t cases = static_cast<std::int32_t>(l.Valeurs[vCases]);
  // Filling stops here for a course without boxes, which also protects the division by the number
  // of boxes just below.
  if (cases <= 0) return;
  // Boxes are one text line high even when the row covers more. They share the cell's width
  // equally: with 4 boxes in 80 and a height of 14, each takes 20, starts 2 in from its left edge
  // and leaves 2 free above and below.
  const std::int32_t hauteur = std::min(r.Hauteur(), hauteurLigne(i, r));
  const std::int32_t largeur = r.Largeur() / cases;
  for (std::int32_t k = 0; k < cases; ++k) {
    const std::size_t v = vPremiereCase + 3 * static_cast<std::size_t>(k);
    // A period in which the course has no weeks keeps its slot but stays blank, so the following
    // boxes do not shift.
    if (l.Valeurs[v] == 0) continue;
    const TRect boite{r.Left + hauteur / 7 + largeur * k, r.Top + hauteur / 6, r.Left + largeur * (k + 1),
                      r.Top + hauteur - hauteur / 6};
    // Without colours the period is told by its code in a frame. The loop then moves on, so
    // neither the fill nor the hatching of a closed period is drawn in this mode.
    if (i.EstNoirEtBlanc()) {
      i.AppliquerPolice(c, clBlack, 0);
      c.Police.SetTaille(c.Police.Taille() - 2);
      i.DessinerTexte(c, boite, "", false, DT_CENTER | DT_VCENTER, l.Complements[cPremierCode + k]);
      TImprimableListeRessources::Encadrer(c, boite);
      continue;
    }
    i.DessinerFond(c, boite, false, static_cast<TColor>(l.Valeurs[v + 1]));
    if (l.Valeurs[v + 2] != 0) TImprimableOldListe::Hachurer(c, boite, 1, std::max(1, hauteur / 2));
  }
}

// "V" for a variable course on dark red, "F" for a fixed one on red; black without fill in
// black and white.
void celluleFractionnable(TImprimableListeRessources& i, const TLigneListeRessource& l, const TRect& r,
                          TCanevasImp& c) {
  // The box is as wide as a line is high and centred in the cell. In a cell 100 wide with a line
  // of 18, it starts 41 from the left and runs from 3 to 15 below the top.
  const std::int32_t h = std::min(r.Hauteur(), hauteurLigne(i, r));
  const std::int32_t gauche = r.Left + (r.Largeur() - h) / 2;
  const TRect boite{gauche, r.Top + h / 6, gauche + h, r.Top + h - h / 6};
  const bool variable = l.Valeurs[vVariable] != 0;
  const char* cle =
      variable ? "FicImpRessourceCoursListeVAbreviationDeVariable" : "FicImpRessourceCoursListeFAbreviationDeFixe";
  if (i.EstNoirEtBlanc()) {
    i.AppliquerPolice(c, clBlack, StyleGras);
  } else {
    i.DessinerFond(c, boite, false, variable ? TColor(0x404080) : TColor(0x0909BB));
    i.AppliquerPolice(c, clWhite, StyleGras);
  }
  c.Police.SetTaille(c.Police.Taille() - 2);
  i.DessinerTexte(c, boite, "", false, DT_CENTER | DT_VCENTER, TraduireOuCle(cle));
}

// The frequency, centred, underlined and one point smaller when the fortnight is fixed.
void celluleFrequence(TImprimableListeRessources& i, const TLigneListeRessource& l, const TRect& r, TCanevasImp& c) {
  TRect haut = r;
  haut.Bottom = haut.Top + hauteurLigne(i, r);
  if (l.Valeurs[vFrequenceForcee] != 0) {
    // The underline is added to the row's own style with an OR, so the italic of a child course is
    // kept.
    i.AppliquerPolice(c, l.Couleur, static_cast<std::uint8_t>(l.Style | StyleSouligne));
    c.Police.SetTaille(c.Police.Taille() - 1);
  }
  i.DessinerTexte(c, haut, ".", true, DT_CENTER | DT_VCENTER, texteForme(l, "ColCoursFrequence"));
}

// Draws nothing when the name is null or empty, when the printable has no image lookup, or when
// the lookup finds no image. The callers can therefore pass a name without testing it.
void image(TImprimableListeRessources& i, TCanevasImp& c, TRect carre, const char* nom) {
  if (nom == nullptr || *nom == 0) return;
  if (const IImageImp* im = i.Image ? i.Image(nom) : nullptr) TImprimableOldListe::DessinerImage(c, carre, clWhite, false, im);
}

// Places a square on the row's first line only, so that an image stays level with the texts of a
// row that extends over several lines. The ratio is passed on to the squaring.
TRect carreHaut(TImprimableListeRessources& i, const TRect& r, double ratio) {
  TRect haut = r;
  haut.Bottom = haut.Top + hauteurLigne(i, r);
  TImprimableOldListe::CentrerCarre(haut, ratio);
  return haut;
}

// The inter-class mark: the red cross, "X" in black and white.
void celluleInterclasse(TImprimableListeRessources& i, const TLigneListeRessource& l, const TRect& r, TCanevasImp& c) {
  if (l.Valeurs[vInterclasse] == 0) return;
  if (i.EstNoirEtBlanc()) {
    i.AppliquerPolice(c, clBlack, StyleGras);
    i.DessinerTexte(c, carreHaut(i, r, 1.0), "", false, DT_CENTER | DT_VCENTER, "X");
    return;
  }
  image(i, c, carreHaut(i, r, 1.0), "CocheCroixRouge");
}

void celluleCoEns(TImprimableListeRessources& i, const TLigneListeRessource& l, const TRect& r, TCanevasImp& c) {
  if (l.Valeurs[vCoEns] != 0) image(i, c, carreHaut(i, r, 0.8), "CoursCoEnseignement");
}

void celluleMorvane(TImprimableListeRessources& i, const TLigneListeRessource& l, const TRect& r, TCanevasImp& c) {
  // The picture depends on both the export status and the course's indicators. Either can lead to
  // no picture, since image accepts an empty or null name.
  image(i, c, carreHaut(i, r, 0.8),
        ImagesExportMorVane(static_cast<std::uint8_t>(l.Valeurs[vMorvane]),
                            static_cast<std::uint16_t>(l.Valeurs[vIndicateurs]))
            .Principale);
}

void celluleSTSWEB(TImprimableListeRessources& i, const TLigneListeRessource& l, const TRect& r, TCanevasImp& c) {
  // The index is the value given by statutSTSWEB. Statuses 0 and 1 share one picture, and the min
  // keeps any larger value on the last entry instead of reading past the array.
  static constexpr const char* images[] = {"CoursExportSTSExportable", "CoursExportSTSExportable",
                                           "CoursExportSTSNonExportable", "CocheCroixRouge"};
  image(i, c, carreHaut(i, r, 0.8), images[std::min<std::uint32_t>(l.Valeurs[vSTS], 3)]);
}

// The green tick at the left, then the groups or parts text.
void celluleMonoBloc(TImprimableListeRessources& i, const TLigneListeRessource& l, const TRect& r, TCanevasImp& c) {
  if (l.Valeurs[vMonoBloc] == 0) return;
  // The tick gets a zone one and a half line heights wide and the text starts right after it: with
  // a line of 20, the text begins 30 from the left edge.
  const std::int32_t h = hauteurLigne(i, r);
  TRect carre{r.Left, r.Top, r.Left + h * 3 / 2, r.Top + h};
  TImprimableOldListe::CentrerCarre(carre, 0.8);
  image(i, c, carre, "CocheVerte");
  const TRect texte{r.Left + h * 3 / 2, r.Top, r.Right, r.Top + h};
  i.DessinerTexte(c, texte, ".", true, DT_VCENTER, texteForme(l, "ColCoursImpressionMonoBloc"));
}

// The STSWEB status of the check's problem flags.
std::uint32_t statutSTSWEB(std::uint32_t drapeaux) {
  // The order of the tests sets the priority: a flag of the first mask wins over 0x10. For example
  // 0x14 shares 0x04 with 0x22C and gives 2, 0x10 alone gives 3, 0x01 gives 1, and no flag gives
  // 0.
  if ((drapeaux & 0x22C) != 0) return 2;
  if ((drapeaux & 0x10) != 0) return 3;
  return drapeaux != 0 ? 1 : 0;
}

// The context is reused from one course to the next. When a course cannot be read, the article is
// reset to its defaults so that the previous course's data does not appear in this row.
void preparer(L& l, std::uint32_t cours) {
  l.Cours = cours;
  if (!TCours::Lire(l.Base, cours, l.Article)) l.Article = TypeCours{};
}

std::string jourEtHoraires(L& l) {
  // This test comes first because the day and hour computed below only make sense for a place
  // inside the week.
  if (nonPlace(l)) return TraduireOuCle("FicCoursNonPlace") + " " + l.Source->TexteDuree(l.Cours);
  const TGrilleSemaine grille = GrilleDeBase(l.Base);
  // Without steps per day the divisions below would be by zero, so the text stays empty.
  if (grille.PasParJour == 0) return {};
  TContexteApplication& ctx = *l.Base->Contexte();
  // Places are numbered through the whole week, so the quotient by the steps per day is the day
  // and the remainder the position in it. With 10 steps a day, place 23 and duration 3, the day is
  // 2, the start 3 and the last step (23 + 3 - 1) % 10 = 5. A duration of 0 is counted as 1,
  // otherwise the end would fall before the start.
  const std::uint32_t debut = l.Article.Place % grille.PasParJour;
  const std::uint32_t fin = (l.Article.Place + std::max<std::uint32_t>(l.Article.Duree, 1) - 1) % grille.PasParJour;
  return TJoursOuvres::NomJourOuvre(ctx, l.Article.Place / grille.PasParJour) + " " + TraduireOuCle("WinConstde") +
         " " + TexteHeurePlace(ctx, l.Base->GetNumero(), 0, debut) + " " + TraduireOuCle("WinConstA") + " " +
         TexteHeurePlace(ctx, l.Base->GetNumero(), 1, fin);
}

void completer(L& l, TLigneListeRessource& ligne) {
  const TypeCours& a = l.Article;
  ISourceColonnesCours& s = *l.Source;
  const bool fils = a.Parente == PC_CoursFils;
  ligne.Couleur = static_cast<TColor>(CouleurEtatCours(a.Etat));
  ligne.Style = fils ? StyleItalique : 0;
  std::uint8_t genre = 0;
  std::uint32_t drapeaux = 0;
  // ControleSTSWEB reports through both arguments; only the flags go into the row, reduced to a
  // status by statutSTSWEB.
  s.ControleSTSWEB(l.Cours, genre, drapeaux);
  // The entries follow the enumeration of the row's values one for one. The last one, vCases,
  // holds 0 until the period boxes have been counted.
  ligne.Valeurs = {fils ? 1u : 0u,
                   nonPlace(l) ? 1u : 0u,
                   a.Fractionnable != 0 ? 1u : 0u,
                   a.AvecInterClasse != 0 ? 1u : 0u,
                   s.EstCoEnseignement(l.Cours) ? 1u : 0u,
                   a.StatusExportMorVane,
                   s.Indicateurs(l.Cours),
                   statutSTSWEB(drapeaux),
                   a.ImpressionMonoBloc != 0 ? 1u : 0u,
                   s.Frequence(l.Cours).Forcee ? 1u : 0u,
                   0u};
  // These two texts take the places cHeure and cJourEtHoraires; the period codes are appended
  // after them, from cPremierCode on.
  ligne.Complements = {nonPlace(l) ? std::string() : s.TexteHeure(l.Cours), CouperTexteListe(jourEtHoraires(l), 30)};
  // The periods of the course's calendar past the first.
  const std::vector<std::uint32_t> periodes = TPeriode::PeriodesDuCalendrier(l.Base, a.Calendrier, true);
  const auto toutes = TPeriode::Periodes(l.Base);
  const TypeDomaineHebdomadaire semainesCours = TCours::GetSemainesDeLAnnee(l.Base, l.Cours);
  std::uint32_t cases = 0;
  // The boxes follow the order of all the base's periods; the calendar's own list only decides
  // which of them belong. A period covering the complete year gets no box.
  for (const auto& [numero, p] : toutes) {
    if (std::find(periodes.begin(), periodes.end(), numero) == periodes.end()) continue;
    if (TPeriode::EstAnneeComplete(p)) continue;
    ++cases;
    // The period has weeks for this course when its domain and the course's weeks of the year
    // share at least one week.
    const bool semaines = !(p.DomainePeriode & semainesCours).EstVide();
    ligne.Valeurs.push_back(semaines ? 1u : 0u);
    ligne.Valeurs.push_back(semaines ? p.Couleur : 0xFFFFFFu);
    ligne.Valeurs.push_back(p.EstCloturee);
    // A code is added even when it is empty, because cellulePeriodes finds the code of box k at
    // cPremierCode + k.
    ligne.Complements.push_back(semaines ? TPeriode::Abreviation(l.Base, numero) : std::string());
  }
  ligne.Valeurs[vCases] = cases;
}

bool rienAImprimer(TNetBase* base) {
  // Choice 2 takes every listable course and ignores the selection, so the empty selection passed
  // here has no effect on the answer.
  return CoursAImprimerListe(base, 2, {}, false).empty();
}

// The columns whose offer or print depends on the base: the condition under which the catalogue
// offers each one (none: no rule) and the one under which it prints (none: always).
struct TRegleColonneCours {
  // The two conditions are pointers to members of TEtatColonnesCours, read later on whichever
  // state is at hand. They are separate because offering a column and printing it can follow
  // different rules.
  const char* Identifiant;
  bool TEtatColonnesCours::*Offerte;
  bool TEtatColonnesCours::*Imprimee;
};
using E = TEtatColonnesCours;
// PreparerColonnesListeCours reads the first condition and ColonneCoursImprimee the second. The
// site column shows why both exist: it is offered when sites are managed but prints as soon as
// there are two sites. A column missing from this table is left as the catalogue has it and
// prints.
constexpr TRegleColonneCours reglesColonnes[] = {
    {"ColCoursPeriodes", &E::PlusieursPeriodes, &E::PlusieursPeriodes},
    {"ColCoursFractionnable", &E::PlusieursPeriodes, &E::PlusieursPeriodes},
    {"ColCoursSite", &E::SitesGeres, &E::DeuxSites},
    {"ColCoursInterclasse", &E::InterClasse, &E::InterClasse},
    {"ColCoursDiscipline", &E::OngletRepartition, &E::OngletRepartition},
    {"ColCoursCoEns", nullptr, &E::CoEnseignement},
    {"ColCoursStatusExportMorVane", nullptr, &E::Morvane},
    {"ColCoursStatusExportSTSWEB", &E::STSWEB, nullptr},
};

}  // namespace listecoursimp

namespace lci = listecoursimp;

// The order matters twice: texteForme uses an entry's index to find the row's text, and
// FusionnerColonnesDate takes the last entry as the merged day and times column, so a new column
// goes before it. An entry with a null text function is drawn by its cell function from the row's
// values or complements.
const std::array<lci::C, NombreColonnesListeCours> ColonnesListeCours{{
    {{"ColCoursDuree", 10, TAlignementImpression::Gauche}, &lci::ecran},
    {{"ColCoursJourHeure", 30, TAlignementImpression::Gauche, &lci::celluleJourHeure}, &lci::ecran},
    {{"ColCoursPeriodes", 0, TAlignementImpression::Gauche, &lci::cellulePeriodes}, nullptr},
    {{"ColCoursCalendrier", 50, TAlignementImpression::Centre}, &lci::ecran},
    {{"ColCoursFractionnable", 0, TAlignementImpression::Centre, &lci::celluleFractionnable}, nullptr},
    {{"ColCoursFrequence", 10, TAlignementImpression::Centre, &lci::celluleFrequence}, &lci::ecran},
    {{"ColCoursNbPlacesPossibles", 10, TAlignementImpression::Droite}, &lci::ecran},
    {{"ColCoursRepartition", 10, TAlignementImpression::Centre}, &lci::ecran},
    {{"ColCoursProf", 250, TAlignementImpression::Gauche, &lci::celluleListe<lci::idProf>}, &lci::ecran},
    {{"ColCoursMatiere", 250, TAlignementImpression::Gauche, &lci::celluleRetrait<lci::idMatiere, 0u>}, &lci::ecran},
    {{"ColCoursClasse", 250, TAlignementImpression::Gauche, &lci::celluleListe<lci::idClasse>}, &lci::ecran},
    {{"ColCoursEffectif", 10, TAlignementImpression::Droite, &lci::celluleRetrait<lci::idEffectif, DT_RIGHT>}, &lci::ecran},
    {{"ColCoursGroupeAGenerer", 100, TAlignementImpression::Gauche}, &lci::ecran},
    {{"ColCoursSalle", 100, TAlignementImpression::Gauche, &lci::celluleListe<lci::idSalle>}, &lci::ecran},
    {{"ColCoursSite", 100, TAlignementImpression::Gauche}, &lci::ecran},
    {{"ColCoursInterclasse", 0, TAlignementImpression::Centre, &lci::celluleInterclasse}, nullptr},
    {{"ColCoursDiscipline", 250, TAlignementImpression::Gauche}, &lci::ecran},
    {{"ColCoursAlt", 10, TAlignementImpression::Centre}, &lci::ecran},
    {{"ColCoursMod", 10, TAlignementImpression::Gauche}, &lci::ecran},
    {{"ColCoursCoEns", 0, TAlignementImpression::Centre, &lci::celluleCoEns}, nullptr},
    {{"ColCoursPond", 10, TAlignementImpression::Droite}, &lci::ecran},
    {{"ColCoursStatusExportMorVane", 0, TAlignementImpression::Centre, &lci::celluleMorvane}, nullptr},
    {{"ColCoursStatusExportSTSWEB", 0, TAlignementImpression::Centre, &lci::celluleSTSWEB}, nullptr},
    {{"ColCoursImpressionMonoBloc", 100, TAlignementImpression::Gauche, &lci::celluleMonoBloc}, &lci::ecran},
    {{"ColCoursImpressionSeancesprofs", 50, TAlignementImpression::Gauche}, &lci::ecran},
    {{"ColLibelleCours", 100, TAlignementImpression::Gauche}, &lci::ecran},
    {{"ColDateDerniereModifCours", 50, TAlignementImpression::Gauche}, &lci::ecran},
    {{IdentifiantJourEtHoraires, 0, TAlignementImpression::Gauche, &lci::celluleJourEtHoraires}, nullptr},
}};

const TDeclarationListeRessource DeclarationListeCours{
    "TFicheImpRessourceCoursListe",
    ListeImpCours,
    2,
    "FicImpRessourceCoursListeListeDesCours",
    "FicImpRessourceCoursListeTitreFenetre",
    585,
    649,
    true,
    false,
    "WinImpressionAucuneDonneeNaEteSaisie",
    &lci::rienAImprimer,
    "FicImpRessourceCoursListePeriodeDansLeTitre",
    654,
};


bool ColonnesDateAdjacentes(IListeParametrable& liste) {
  // A position of -1 means that the column is not in the printed zone, in which case the two
  // cannot be adjacent. Either order is accepted: positions 2 and 3 qualify whichever column comes
  // first, 2 and 4 do not.
  std::int32_t duree = -1, jour = -1;
  for (std::int32_t p = 0; p < liste.NombreColonnesDansZone(); ++p) {
    const std::string id = liste.NomColonneALaPosition(p);
    if (id == "ColCoursDuree") duree = p;
    if (id == "ColCoursJourHeure") jour = p;
  }
  return duree >= 0 && jour >= 0 && (duree - jour == 1 || jour - duree == 1);
}

BV_DEFINIR_CLASSE(TImprimableListeCours, TImprimableListeRessources)

TPossede<TOptionsImprimable> TImprimableListeCours::CreerOptionsImprimable() {
  return CreerPossede<TOptionsListeCours>();
}

TImprimableListeCours& CreerImprimableListeCours(TRapport& rapport, IListeParametrable& liste,
                                                 ICatalogueColonnes& catalogue, std::uint8_t mode, bool fusionDate) {
  auto* i = Creer<TImprimableListeCours>(rapport, FormesColonnes<lci::L>(ColonnesListeCours), liste, catalogue, mode,
                                         ListeImpCours);
  i->TexteEnHaut = true;
  // The choice is held in two places, the options and the printable's Fusion. Both are set here so
  // that they agree from the start, and AppliquerCaseColonnes updates both later.
  i->OptionsCours().FusionDate = fusionDate;
  FusionnerColonnesDate(*i, fusionDate);
  // Only the merged column needs a title of its own; for the others the empty result says that
  // this function supplies none.
  i->TitreColonne = [](std::string_view id, const TLigneCatalogueColonne&) -> std::optional<std::string> {
    if (id == IdentifiantJourEtHoraires) return TraduireOuCle("FicImpRessourceCoursListeJourEtHoraires");
    return std::nullopt;
  };
  return *i;
}

void FusionnerColonnesDate(TImprimableListeRessources& imprimable, bool fusion) {
  // The merge names the two columns to replace and the index of the column that stands for them,
  // the last of ColonnesListeCours. Resetting it makes the two columns separate again.
  if (fusion)
    imprimable.Fusion = TImprimableListeRessources::TFusion{"ColCoursDuree", "ColCoursJourHeure",
                                                            NombreColonnesListeCours - 1};
  else
    imprimable.Fusion.reset();
}

std::int32_t LignesReserveesPeriodes(TNetBase* base) {
  std::vector<std::uint32_t> calendriers;
  // The period currently displayed decides which calendars count; without a base or a context it
  // is taken as 0.
  const std::uint32_t periode = base != nullptr && base->Contexte() != nullptr
                                    ? DomaineAffiche(*base->Contexte(), base->GetNumero()).PeriodeCourante
                                    : 0;
  // A period shorter than the year limits the count to its own calendars. Otherwise all calendars
  // are taken, numbered from 1.
  if (TPeriode::Existe(base, periode) && !TPeriode::EstAnneeComplete(base, periode)) {
    calendriers = TPeriode::CalendriersDeLaPeriode(base, periode);
  } else {
    for (std::uint32_t cal = 1; cal <= TCalendrier::Nombre(base); ++cal) calendriers.push_back(cal);
  }
  std::int32_t k = 0;
  for (std::uint32_t cal : calendriers) {
    const auto n = static_cast<std::int32_t>(TPeriode::PeriodesDuCalendrier(base, cal, true).size());
    // The first period of a calendar is left out and the others are counted seven to a line,
    // rounded up: 8 periods give (7 + 6) / 7 = 1 line, 9 give (8 + 6) / 7 = 2. A calendar with a
    // single period needs none.
    if (n > 1) k += (n - 1 + 6) / 7;
  }
  return k;
}

TEtatColonnesCours EtatColonnesCours(TNetBase* base, const TConditionsColonnesCours& conditions) {
  TEtatColonnesCours e;
  // A feature counts as absent when no lookup function was supplied, so its column does not depend
  // on an empty function being called.
  const auto fonction = [&conditions](std::string_view cle) {
    return conditions.Fonctionnalite && conditions.Fonctionnalite(cle);
  };
  e.PlusieursPeriodes = PlusieursPeriodesListe(base);
  e.OngletRepartition = conditions.OngletRepartition;
  e.CoEnseignement = fonction("GestionCoEnseignement");
  e.Morvane = fonction("GestionMorvane");
  // What follows needs the base; without one, those conditions keep the defaults of
  // TEtatColonnesCours.
  if (base == nullptr) return e;
  e.DeuxSites = TSite::Nombre(base) >= 2;
  if (TContexteApplication* ctx = base->Contexte()) {
    const TPausesGrille p = PausesGrille(*ctx, base->GetNumero());
    e.InterClasse = p.AvecInterClasse[0] || p.AvecInterClasse[1];
    const TypeInfosBase* infos = InfosBases(*ctx, base->GetNumero());
    // Managed sites require at least two sites as well as a non-zero mode of site change, so this
    // condition is never true when DeuxSites is false.
    e.SitesGeres = e.DeuxSites && infos != nullptr && LireChamp<ChampModeChangementSite>(*infos) != 0;
  }
  e.STSWEB = fonction("ExportSTSWEB") && TEtablissement::GetOrigineConstruction(base) == OrigineSTSWEB;
  return e;
}

void PreparerColonnesListeCours(ICatalogueColonnes& catalogue, std::uint8_t mode, const TEtatColonnesCours& etat) {
  // Only the bit that lets a column be offered is changed, and only for the rules with an offer
  // condition; what is printed is decided separately by ColonneCoursImprimee.
  for (const lci::TRegleColonneCours& r : lci::reglesColonnes)
    if (r.Offerte != nullptr)
      (void)ModifierOptionColonneImprimee(catalogue, mode, ListeImpCours, r.Identifiant, BitColonnePeutEtreAffichee,
                                          etat.*r.Offerte);
}

bool ColonneCoursImprimee(const TEtatColonnesCours& etat, std::string_view identifiant) {
  for (const lci::TRegleColonneCours& r : lci::reglesColonnes)
    if (identifiant == r.Identifiant) return r.Imprimee == nullptr || etat.*r.Imprimee;
  return true;
}

TMiseEnPageListeCours MiseEnPageListeCours(TNetBase* base, IListeParametrable& liste, std::int32_t lignesParPage) {
  // Only the columns placed in the printed zone count, so a long teacher list does not lengthen
  // the rows when the teacher column is absent.
  TMiseEnPageListeCours m;
  for (std::int32_t p = 0; p < liste.NombreColonnesDansZone(); ++p) {
    const std::string id = liste.NomColonneALaPosition(p);
    m.Professeurs |= id == "ColCoursProf";
    m.Classes |= id == "ColCoursClasse";
    m.Salles |= id == "ColCoursSalle";
    m.Periodes |= id == "ColCoursPeriodes";
  }
  // The period column alone is not enough: with a single period there is nothing to explain, and
  // no lines are reserved at the foot of the pages.
  m.Periodes = m.Periodes && PlusieursPeriodesListe(base);
  m.LignesParPage = lignesParPage;
  m.LignesReservees = m.Periodes ? LignesReserveesPeriodes(base) : 0;
  return m;
}

std::vector<TLigneListeRessource> LignesListeCours(TNetBase* base, ISourceColonnesCours& source,
                                                   const std::vector<std::uint32_t>& cours,
                                                   const TMiseEnPageListeCours& page) {
  std::vector<std::uint32_t> dansDomaine;
  for (std::uint32_t n : cours) {
    TypeCours a;
    // Courses that cannot be read or that lie outside the domain are dropped before any row is
    // filled, so they take no line on the page.
    if (TCours::Lire(base, n, a) && a.DansDomaine != 0) dansDomaine.push_back(n);
  }
  lci::L contexte;
  contexte.Base = base;
  contexte.Source = &source;
  const std::vector<TLigneListeRessource> parCours =
      RemplirLignesListe<lci::L>(ColonnesListeCours, contexte, dansDomaine, &lci::numeroColonne, &lci::preparer, &lci::completer);
  const std::int32_t R = page.LignesParPage, K = page.LignesReservees;
  std::vector<TLigneListeRessource> lignes;
  // Filler rows have extent 0 and no content. They keep one entry of the vector equal to one
  // printed line, which is what rang relies on.
  auto vide = [&lignes](std::int32_t n) {
    for (std::int32_t k = 0; k < n; ++k) {
      TLigneListeRessource l;
      l.Etendue = 0;
      lignes.push_back(std::move(l));
    }
  };
  // The position on the current page, counted from 0. With 40 lines a page and 85 entries so far
  // it is 5. It stays 0 when the output is not paged.
  auto rang = [&lignes, R] { return R > 0 ? static_cast<std::int32_t>(lignes.size()) % R : 0; };
  for (const TLigneListeRessource& c : parCours) {
    // A row is as high as its longest printed list, and at least one line: 3 teachers, 1 class and
    // 2 rooms give 3 lines.
    std::int32_t n = 1;
    if (page.Professeurs) n = std::max(n, lci::nombreElements(lci::texteForme(c, "ColCoursProf")));
    if (page.Classes) n = std::max(n, lci::nombreElements(lci::texteForme(c, "ColCoursClasse")));
    if (page.Salles) n = std::max(n, lci::nombreElements(lci::texteForme(c, "ColCoursSalle")));
    // Keeps K lines free at the foot for the periods, and runs before the page-break test so that
    // this test sees the lines just added. With R = 40, K = 2 and n = 3, a course at position 35
    // gets 3 blank lines, then no longer fits and goes to the next page. A course too high to
    // share a page with the reserve is exempt.
    if (R > 0 && page.Periodes && K > 0 && R >= n + K && rang() >= R - K - n) vide(1 + K);
    // A course stays on its page; one of a page or more starts at a page top.
    if (R > 0 && rang() != 0 && (n >= R || n + rang() > R)) vide(R - rang());
    // A course longer than a page is cut into parts that restart at the top of each page. With 40
    // lines a page and n = 95, the parts are 40, 40 and 15, with PremiereLigne 0, 40 and 80.
    // Without paging there is one part holding all n lines.
    for (std::int32_t premiere = 0; premiere < n;) {
      const std::int32_t part = R > 0 ? std::min(n - premiere, R - rang()) : n - premiere;
      TLigneListeRessource l = c;
      l.Etendue = part;
      l.PremiereLigne = premiere;
      lignes.push_back(std::move(l));
      // The row itself is one entry, so part - 1 fillers complete its lines; the next call of rang
      // then gives the right position.
      vide(part - 1);
      premiere += part;
    }
  }
  // The last page needs its reserve too, as no following course will trigger it.
  if (page.Periodes && !parCours.empty()) vide(K);
  // Numbering waits until all rows are in place, because it counts the fillers as well and so
  // gives the line, not the rank of the course.
  for (std::size_t i = 0; i < lignes.size(); ++i) lignes[i].Numero = static_cast<std::int32_t>(i) + 1;
  return lignes;
}

std::vector<std::uint32_t> CoursAImprimerListe(TNetBase* base, std::int32_t choix,
                                               const std::vector<std::uint32_t>& selection, bool modeDeveloppe) {
  std::vector<std::uint32_t> cours;
  // Choice 0 takes the given selection, 1 the extracted courses and any other value all the
  // courses that the list shows. The selection and the developed mode only matter for choice 0.
  if (choix == 0) {
    for (std::uint32_t n : selection) {
      cours.push_back(n);
      TypeCours a;
      // In developed mode a selected parent course brings its child courses with it, provided that
      // it is a normal teaching course.
      if (modeDeveloppe && TCours::Lire(base, n, a) && a.Parente == PC_CoursPere && a.StatutCours == SC_EnseignementNormal)
        for (std::uint32_t f : TCours::GetCoursFils(base, n)) cours.push_back(f);
    }
  } else {
    (void)TCours::PourChaqueSelon(
        base,
        [choix](const TypeCours& a) { return EstLigneListeCours(a) && (choix != 1 || a.EstExtrait != 0); },
        [&cours](std::uint32_t n) {
          cours.push_back(n);
          return false;
        });
  }
  std::vector<std::pair<TypeCours, std::uint32_t>> tri;
  // A child can be both selected and brought in by its parent, so a number already kept is not
  // added again. Courses that cannot be read are dropped here.
  for (std::uint32_t n : cours) {
    TypeCours a;
    if (TCours::Lire(base, n, a) &&
        std::none_of(tri.begin(), tri.end(), [n](const auto& t) { return t.second == n; }))
      tri.emplace_back(a, n);
  }
  // The stable sort keeps the order of collection between courses that the comparison finds equal.
  std::stable_sort(tri.begin(), tri.end(), [](const auto& x, const auto& y) { return AvantDansListeCours(x.first, y.first); });
  std::vector<std::uint32_t> r;
  for (const auto& t : tri) r.push_back(t.second);
  return r;
}

std::vector<std::uint32_t> TrierCoursImpression(TNetBase* base, ISourceColonnesCours& source,
                                                const std::vector<std::uint32_t>& cours, std::int32_t code1,
                                                std::int32_t code2) {
  // Without any sort code the order received is kept as it is, as it is without a base or a course
  // table.
  if ((code1 <= 0 && code2 <= 0) || base == nullptr) return cours;
  TNetGenre* table = TCours::Table(base);
  if (table == nullptr) return cours;
  // The values are read on the current course: the one the user had is current again after.
  struct TCourant {
    // Moving through the table changes the current course for the whole program. The destructor
    // moves back on whichever path leaves the function; a number of 0 means that there was no
    // course to return to.
    TNetGenre& Table;
    std::uint32_t Cours;
    ~TCourant() {
      if (Cours != 0) (void)Table.AllerA(Cours);
    }
  } garde{*table, TCours::Courant(base)};
  std::map<std::uint32_t, std::pair<std::int32_t, std::int32_t>> valeurs;  // by course giving them
  const auto valeursDe = [&](std::uint32_t n, const TypeCours& a) {
    // A parent's values are asked for once for itself and once for each child, so they are kept by
    // course number and read from the table only the first time.
    auto it = valeurs.find(n);
    if (it != valeurs.end()) return it->second;
    // The values stored in the course serve as the starting point. They remain for a code that is
    // 0 or less, and for both when the table cannot move to the course.
    std::pair<std::int32_t, std::int32_t> v{a.ValeurTri1, a.ValeurTri2};
    if (table->AllerA(n)) {
      if (code1 > 0) v.first = ValeurColonneCoursCode(base, source, static_cast<std::uint8_t>(code1));
      if (code2 > 0) v.second = ValeurColonneCoursCode(base, source, static_cast<std::uint8_t>(code2));
    }
    return valeurs.emplace(n, v).first->second;
  };
  std::vector<std::pair<TypeCours, std::uint32_t>> tri;
  tri.reserve(cours.size());
  for (std::uint32_t n : cours) {
    TypeCours a;
    if (!TCours::Lire(base, n, a)) continue;
    TypeCours pere;
    // A child course takes its parent's two sort values, so that sorting by a column does not
    // separate them on those values. If the parent cannot be read, the child uses its own.
    const bool fils = a.Parente == PC_CoursFils && TCours::Lire(base, a.CoursPere, pere);
    const auto [v1, v2] = fils ? valeursDe(a.CoursPere, pere) : valeursDe(n, a);
    // The values are set on the local copy only, which is what the comparison reads; the stored
    // course is not changed.
    a.ValeurTri1 = v1;
    a.ValeurTri2 = v2;
    tri.emplace_back(a, n);
  }
  std::stable_sort(tri.begin(), tri.end(), [](const auto& x, const auto& y) { return AvantDansListeCours(x.first, y.first); });
  std::vector<std::uint32_t> r;
  r.reserve(tri.size());
  for (const auto& t : tri) r.push_back(t.second);
  return r;
}

std::array<std::uint32_t, 3> TContenuListeCoursImp::Comptes() {
  // The counts stand in the order of the choices 0, 1 and 2. The first is the raw size of the
  // selection, before child courses are added or unreadable ones dropped.
  return {static_cast<std::uint32_t>(Selection.size()), static_cast<std::uint32_t>(CoursAImprimerListe(Base, 1, {}, false).size()),
          static_cast<std::uint32_t>(CoursAImprimerListe(Base, 2, {}, false).size())};
}

void TContenuListeCoursImp::PreparerColonnes(ICatalogueColonnes& catalogue, std::uint8_t mode, bool) {
  PreparerColonnesListeCours(catalogue, mode, Etat);
}

TImprimableListeRessources& TContenuListeCoursImp::CreerImprimable(TRapport& rapport, IListeParametrable& liste,
                                                                   ICatalogueColonnes& catalogue, std::uint8_t mode) {
  // The printable and the list are kept as plain pointers for LignesListe and OptionsImprimable,
  // so both have to outlive those calls.
  Imprimable = &CreerImprimableListeCours(rapport, liste, catalogue, mode, true);
  // The state is copied into the function, which therefore stays valid independently of this
  // object.
  Imprimable->ColonneImprimee = [etat = Etat](std::string_view id) { return ColonneCoursImprimee(etat, id); };
  Liste = &liste;
  return *Imprimable;
}

const IContenuListeRessource::TCaseColonnes* TContenuListeCoursImp::CaseColonnes() const {
  // Being static, the description outlives the call that returns its address. The last member ties
  // the box to the condition that duration and day stand side by side, without which they cannot
  // be merged.
  static constexpr TCaseColonnes fusion{"CBFusionDate", "FicImpRessourceCoursListeFusionDate", CleFusionDate,
                                        &ColonnesDateAdjacentes};
  return &fusion;
}

void TContenuListeCoursImp::AppliquerCaseColonnes(TImprimableListeRessources& imprimable, bool coche) {
  // The option is only recorded once the printable exists, while the merge is applied to the
  // printable passed in.
  if (Imprimable != nullptr) Imprimable->OptionsCours().FusionDate = coche;
  FusionnerColonnesDate(imprimable, coche);
}

std::optional<IContenuListeRessource::TOptionsDansImprimable> TContenuListeCoursImp::OptionsImprimable() {
  if (Imprimable == nullptr) return std::nullopt;
  TOptionsListeCours& o = Imprimable->OptionsCours();
  // These addresses point into the printable's own options, so writing through them changes the
  // printable directly, and they are valid only as long as it lives.
  return TOptionsDansImprimable{&o.PeriodeDansLeTitre, &o.FusionDate};
}

std::vector<TLigneListeRessource> TContenuListeCoursImp::LignesListe(std::int32_t choix) {
  if (Imprimable == nullptr || Liste == nullptr) return {};
  std::vector<std::uint32_t> cours = CoursAImprimerListe(Base, choix, Selection, ModeDeveloppe);
  // Without sort services the order of CoursAImprimerListe is kept; otherwise the two sort columns
  // are asked for at this moment, so a later change needs a new call.
  if (ServicesTri != nullptr)
    cours = TrierCoursImpression(Base, Source, cours, ServicesTri->ColonneTriImpression(ListeImpCours, 1),
                                 ServicesTri->ColonneTriImpression(ListeImpCours, 2));
  // The lines per page are read from the printable now, so they have to be set before the rows are
  // requested, or the page breaks will not match.
  return LignesListeCours(Base, Source, cours, MiseEnPageListeCours(Base, *Liste, Imprimable->LignesParPage));
}

}  // namespace brevanor
