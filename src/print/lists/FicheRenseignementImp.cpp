/*
 * Prints one information sheet a page for a teacher, a student or a guardian, each sheet laid out
 * in two equal columns. Commencer makes one list per chosen resource, then DessinerBloc draws the
 * current one through DessinerFiche, which picks the layout by resource kind. The drawing methods
 * share the block's used height and row height: a cell is placed from the rows already advanced,
 * so the font and row height must be set before a cell is asked for. A sheet that does not fit is
 * redrawn from the top with smaller inner margins until it fits or no margin is left.
 */
#include "print/lists/FicheRenseignementImp.h"

#include <algorithm>
#include <cmath>

#include "core/objects/Traduction.h"
#include "kernel/Traduire.h"
#include "model/administration/Civilites.h"
#include "model/administration/ListesLibellees.h"
#include "model/administration/Regimes.h"
#include "model/administration/ResponsablesEleve.h"
#include "model/administration/Villes.h"
#include "model/courses/Classes.h"
#include "model/courses/Eleves.h"
#include "model/courses/ElevesRecherche.h"
#include "model/courses/Professeurs.h"
#include "model/people/InfosProfesseurs.h"
#include "model/people/Pays.h"
#include "model/people/RelationsRessourceEleve.h"
#include "model/people/Responsables.h"
#include "model/orders/Genres.h"
#include "model/reference/classparts/PartiesDeClasse.h"
#include "netbase/NetBaseZoK.h"
#include "platform/Dates.h"
#include "print/framework/ImpressionDessin.h"
#include "print/framework/ListeRessourcesImpression.h"
#include "print/timetables/OptionsEmploi.h"
#include "ui/kit/models/ChoixPeriodes.h"

namespace brevanor {

BV_DEFINIR_CLASSE(TFicheRenseignement, TListe)
BV_DEFINIR_CLASSE(TImprimableFicheRenseignement, TImprimableListe)

namespace {

// The fixed texts of the sheet, each a key with its French text; the other labels are looked up by
// key through texte.
constexpr TChaineDeRessource RS_TitreSectionClasse{"WinImprimableFicheRenseignement_RS_TitreSectionClasse",
                                                   "La classe dont il est le principal"};
constexpr TChaineDeRessource RS_SortieEtablissement{"WinImprimableFicheRenseignement_RS_SortieEtablissement",
                                                    "Sortie de l'établissement le"};
constexpr TChaineDeRessource RS_MotifSortie{"WinImprimableFicheRenseignement_RS_MotifSortie", "Motif :"};
constexpr TChaineDeRessource RS_Redoublant{"WinImprimableFicheRenseignement_RS_Redoublant", "redoublant"};
// This text ends with its own space while RS_ScolariseAu has none: AnneeEleve adds spaces around
// the second only, giving "Scolarisé du 02/09/2024 au 04/07/2025".
constexpr TChaineDeRessource RS_ScolariseDu{"WinImprimableFicheRenseignement_RS_ScolariseDu", "Scolarisé du "};
constexpr TChaineDeRessource RS_ScolariseAu{"WinImprimableFicheRenseignement_RS_ScolariseAu", "au"};
constexpr TChaineDeRessource RS_Statut{"WinImprimableFicheRenseignement_RS_Statut", "Statut"};

// The resource kinds a sheet can be made for. They are compared with the GenreRessource of the
// table's entries, so they must keep the same values as there.
constexpr std::uint8_t ProfesseurImpFiche = 0, EleveImpFiche = 5, ResponsableImpFiche = 7;
// The smallest height a value is shrunk to.
constexpr std::int32_t HauteurValeurMin = 10;

std::string trim(std::string_view t) { return RognerImp(t); }
std::string texte(std::string_view cle) { return TraduireOuCle(cle); }
// A date of zero or less means no date and gives an empty text, which callers test to leave out
// the words around it.
std::string dateCourte(double d) { return d > 0 ? periodes::TexteDateCourte(d) : std::string(); }

// The canvas font and the inner margins put back on leaving, also on an exception.
struct ficheGarde {
  TCanevasImp& c;
  TPoliceImp police;
  // A reference to the margins in the print options themselves, which DessinerBloc lowers while it
  // looks for a fit. Without the copy below, the next sheet would start from the reduced margins
  // instead of the user's.
  TMarges& marges;
  TMarges sauvees;
  ficheGarde(TCanevasImp& canevas, TMarges& m) : c(canevas), police(canevas.Police), marges(m), sauvees(m) {}
  ~ficheGarde() {
    c.Police = police;
    marges = sauvees;
  }
};

}  // namespace

// ---- Data

std::string TDonneesFicheRenseignementBase::LibelleVille(std::uint32_t ville) {
  // Number 0 stands for "not filled in" in this lookup and those below: it gives an empty text
  // without reading the base, and the drawing code then skips the value.
  return ville != 0 ? TVille::GetLibelle(Base, ville) : std::string();
}
std::string TDonneesFicheRenseignementBase::NomPays(std::uint32_t pays) {
  return pays != 0 ? TPays::GetNom(Base, pays) : std::string();
}
std::string TDonneesFicheRenseignementBase::LibelleCivilite(std::uint32_t civilite) {
  return civilite != 0 ? TListeLibellee::GetLibelle(GenreCivilite, Base, civilite) : std::string();
}
std::string TDonneesFicheRenseignementBase::LibelleRegime(std::uint32_t regime) {
  return regime != 0 ? TListeLibellee::GetLibelle(GenreRegime, Base, regime) : std::string();
}
std::string TDonneesFicheRenseignementBase::LibelleRegimeSortie(std::uint32_t regime) {
  return regime != 0 ? TRegimeSortie::GetLibelle(Base, regime) : std::string();
}
// The school-year dates are read only from a base of type TNetBaseZoK. With another base, or a
// null one, the cast gives null and both dates keep their initial values; AnneeEleve then prints
// its title without a year number when the first day is not above 0.
TDonneesFicheRenseignementBase::TDonneesFicheRenseignementBase(TNetBase* base) : Base(base) {
  if (const auto* zok = dynamic_cast<const TNetBaseZoK*>(base)) {
    PremierJourAnnee = zok->InfosLues().DebutAnnee();
    DernierJourAnnee = zok->InfosLues().FinAnnee();
  }
}

double TDonneesFicheRenseignementBase::Aujourdhui() { return eleve::Aujourdhui(); }

// Groups the characters in pairs counted from the right, so an odd length leaves the single one in
// front: "0123456789" becomes "01 23 45 67 89" and "12345" becomes "1 23 45". An empty number
// stays empty.
std::string FormaterTelephone(std::string_view numero) {
  std::string r;
  const std::size_t n = numero.size();
  for (std::size_t i = 0; i < n; ++i) {
    // n - i is the number of characters still to write, this one included; a space goes in front
    // when that count is even, except before the first character.
    if (i > 0 && (n - i) % 2 == 0) r += ' ';
    r += numero[i];
  }
  return trim(r);
}

// Compares calendar dates instead of dividing a number of days, so leap years do not shift the
// result. Someone born on 15/09/2006 is of age from 15/09/2024, not on the 14th; someone born on
// 29/02/2004 is so on 01/03/2022, not on 28/02/2022. An unknown birth date counts as not of age.
bool EstMajeurImp(double naissance, double aujourdhui) {
  if (naissance <= 0) return false;
  const platform::TDateJMA n = platform::DecoderDate(naissance), j = platform::DecoderDate(aujourdhui);
  const int ecart = j.Annee - n.Annee;
  return ecart > 18 || (ecart == 18 && (j.Mois > n.Mois || (j.Mois == n.Mois && j.Jour >= n.Jour)));
}

// ---- Printable

void TImprimableFicheRenseignement::DefinirRessources(const TTableRessourcesImp& table) {
  Ressources.Vider();
  Ressources.AjouterTable(table);
}

// Rebuilds the list of sheets at the start of a run. DessinerBloc marks a sheet Termine once it is
// drawn or left out, so new objects are needed for a second run to print them again, and the count
// of omitted sheets restarts with them.
void TImprimableFicheRenseignement::Commencer() {
  Omises = 0;
  Sources.Vider();
  for (std::int32_t i = 0; i < Ressources.Nombre(); ++i)
    Sources.Ajouter(CreerPossede<TFicheRenseignement>(Ressources.GetNumero(i), Ressources.GetGenre(i)));
  TImprimableListe::Commencer();
}

void TImprimableFicheRenseignement::AppliquerPolices() {
  // The inner margins are the user's here: only the title fonts follow the list font.
  if (!Rapport.Contexte.Convertisseur) return;
  TOptionsImprimable& o = Options();
  const TMarges marges = o.MargesInternes;
  TImprimableListe::AppliquerPolices();
  o.MargesInternes = marges;
}

// Without a title the base method is not called, so origine and zone stay as received and the
// sheets get the whole page.
void TImprimableFicheRenseignement::DessinerEnTetePage(TBlocImpression& bloc, TPointImp& origine, TTailleImp& zone) {
  const TOptionsImprimableListe& o = GetOptionsListe();
  if (o.AvecTitre && !o.Titre.empty()) TImprimableListe::DessinerEnTetePage(bloc, origine, zone);
}

// Column 0 is the left half and column 1 the right half; the rest of the code relies on these two
// indexes. The integer division can leave one pixel unused at the right: a width of 1001 gives two
// columns of 500.
void TImprimableFicheRenseignement::PreparerColonnes(TBlocImpression& bloc) {
  TListe* l = ListeCourante();
  if (l == nullptr) return;
  l->Colonnes->ViderColonnes();
  const std::int32_t moitie = bloc.Largeur / 2;
  l->Colonnes->AjouterColonne(0, moitie, 0);
  l->Colonnes->AjouterColonne(1, moitie, 0);
}

// Row height for the font now on the canvas: its height plus inner margins 1 and 3. The absolute
// value is needed because a font height can be negative; a height of -12 with margins of 2 and 2
// gives 16. As the margins count in every row, lowering them is what lets a long sheet fit.
std::int32_t TImprimableFicheRenseignement::HauteurLignePolice(const TCanevasImp& c) const {
  const auto& conv = Rapport.Convertisseur();
  return std::abs(c.Police.Hauteur) + Options().MargesInternes.MargeEnPixels(1, conv) +
         Options().MargesInternes.MargeEnPixels(3, conv);
}

// Sets the body font and the matching row height together. To be called again after a title or a
// gap has changed bloc.HauteurLigne, otherwise the next rows would be spaced with that other
// height.
void TImprimableFicheRenseignement::PoliceCorps(TBlocImpression& bloc) {
  AppliquerPoliceListe(*bloc.Canevas);
  bloc.HauteurLigne = HauteurLignePolice(*bloc.Canevas);
}

// Changes the font only, two sizes above the list's. The row height is left to the caller:
// DessinerTitreSection adapts it, while the year title in AnneeEleve stays on a body row.
void TImprimableFicheRenseignement::PoliceSection(TCanevasImp& c) {
  const TPoliceImpression& p = Options().Police;
  TDessinImp::AppliquerPolice(c.Police, p.Nom, p.TailleSouhaitee + 2, Rapport.Convertisseur());
  c.Police.Gras = true;
  c.Police.Italique = c.Police.Souligne = false;
  c.Police.Couleur = clBlack;
}

void TImprimableFicheRenseignement::PoliceLibelle(TCanevasImp& c) {
  const TPoliceImpression& p = Options().Police;
  // One size below the list font, but not below 1, so a list size of 1 still gives a valid label
  // size.
  TDessinImp::AppliquerPolice(c.Police, p.Nom, std::max(p.TailleSouhaitee - 1, 1), Rapport.Convertisseur());
  c.Police.Gras = true;
  c.Police.Italique = c.Police.Souligne = false;
  c.Police.Couleur = clBlack;
}

void TImprimableFicheRenseignement::Ecrire(TCanevasImp& c, const TRect& r, std::string_view t) {
  TDessinImp::DessinerTexte(c, r, ".", true, AlignCentreV, AlignGauche, t);
}

// Wraps a text at spaces to the given width, measured with the canvas font of the moment, so the
// font must already be the one used to draw. There is at least one line in the result, even for an
// empty text: IdentiteEleve takes the last line and its index without testing.
std::vector<std::string> TImprimableFicheRenseignement::Couper(const TCanevasImp& c, std::string_view t,
                                                               std::int32_t largeur) const {
  std::vector<std::string> lignes;
  (void)TDessinImp::DecouperTexte(c, t, &lignes, " ", largeur);
  if (lignes.empty()) lignes.emplace_back();
  return lignes;
}

// The row is counted from the rows already advanced; then come the number of columns and rows
// covered, and the first column. So (0, 2, 1, 0) is the next row over the full width and (0, 1, 1,
// 1) is its right half.
TRect TImprimableFicheRenseignement::RectangleCellule(const TBlocImpression& bloc, std::int32_t ligne,
                                                      std::int32_t colonnes, std::int32_t lignes,
                                                      std::int32_t premiere) const {
  const TRect r = bloc.RectangleCellules(bloc.NombreLignes + ligne, premiere, colonnes, lignes);
  // This is how a sheet that is too long is noticed in the middle of drawing: DessinerBloc catches
  // the exception and starts the sheet again with smaller margins. It must therefore be thrown
  // before anything is written in the cell.
  if (r.Bottom > bloc.Rect.Bottom) throw EAbortImpression("Rect non valide");
  return r;
}

bool TImprimableFicheRenseignement::ResteDeLaPlace(const TBlocImpression& bloc) const {
  // The comparison is strict, so a sheet that ends exactly on the bottom edge counts as too long.
  // The test is needed besides the one in RectangleCellule because the used height is also moved
  // on without asking for a cell.
  return bloc.Rect.Top + bloc.HauteurUtilisee < bloc.Rect.Bottom;
}

// Writes the person's name over both columns with the title's own font, style bits and alignment.
// The row height is set before the cell is computed, since the cell takes its height from it.
void TImprimableFicheRenseignement::DessinerTitreFiche(TBlocImpression& bloc, const TFicheRenseignement& fiche) {
  TCanevasImp& c = *bloc.Canevas;
  const auto& conv = Rapport.Convertisseur();
  const TRenduTitre& rendu = Options().RenduTitre;
  bloc.HauteurLigne = rendu.Police.GetTaillePixels(conv) + Options().MargesInternes.MargeEnPixels(1, conv) +
                      Options().MargesInternes.MargeEnPixels(3, conv);
  TDessinImp::AppliquerPolice(c.Police, rendu.Police.Nom, rendu.Police.TailleSouhaitee, conv);
  c.Police.Couleur = clBlack;
  c.Police.Gras = (rendu.StylePolice & StyleGras) != 0;
  c.Police.Italique = (rendu.StylePolice & StyleItalique) != 0;
  c.Police.Souligne = (rendu.StylePolice & StyleSouligne) != 0;
  const TRect r = RectangleCellule(bloc, 0, 2, 1, 0);
  TDessinImp::DessinerTexte(c, r, ".", true, AlignCentreV, static_cast<std::uint8_t>(rendu.Alignement),
                            GetTexteRessource(fiche.NumeroRessource, fiche.GenreRessource, false));
  Avancer(bloc, 1);
  // The gap under the title is an advance of one row whose height is the title margin. The row
  // height stays at that small value afterwards, so DessinerBloc calls PoliceCorps before drawing
  // the sheet.
  bloc.HauteurLigne = rendu.MargeTitre.MargeEnPixels(1, conv);
  Avancer(bloc, 1);
}

// Draws the current sheet on the page and returns true, or false when there is no sheet, it is
// already done or there is no canvas. A sheet is not split over pages: it is drawn, and if it runs
// over the bottom it is wiped and drawn again with tighter rows.
bool TImprimableFicheRenseignement::DessinerBloc(TBlocImpression& bloc, bool) {
  TFicheRenseignement* fiche = GetFiche();
  if (fiche == nullptr || fiche->Termine || bloc.Canevas == nullptr) return false;
  TCanevasImp& c = *bloc.Canevas;
  TMarges& marges = Options().MargesInternes;
  // Declared before the loop so that the font and margins come back on each way out: success, an
  // omitted person or the error for lack of room.
  ficheGarde garde(c, marges);
  bloc.SetColonnes(fiche->Colonnes.get());
  PreparerColonnes(bloc);
  for (;;) {
    bloc.Vider();
    // Covers what the previous try has drawn, with 10 units more at the right and bottom. Without
    // it, the rows of two tries, placed at different heights, would overlap.
    TDessinImp::Remplir(c, {bloc.Rect.Left, bloc.Rect.Top, bloc.Rect.Right + 10, bloc.Rect.Bottom + 10}, clWhite);
    if (Rapport.Options().TraceDebug) TTraceDebug::CadreLibelle(c, bloc.Rect, "debug page complete", clRed);
    bool ok = false;
    try {
      PoliceCorps(bloc);
      DessinerTitreFiche(bloc, *fiche);
      PoliceCorps(bloc);
      ok = DessinerFiche(bloc, fiche->NumeroRessource, fiche->GenreRessource);
    } catch (const EAbortImpression&) {
      ok = false;
    } catch (const EExceptionImpressionErreur&) {
      // A person that cannot be printed: its sheet is left out, counted, and the run goes on.
      fiche->Termine = true;
      ++Omises;
      throw;
    }
    if (ok) break;
    // With both margins at zero there is nothing more to gain, since the fonts are not reduced to
    // save height. The last try has been made without margins, so the error is final for this
    // sheet.
    if (marges.Haut() <= 0 && marges.Bas() <= 0)
      throw EExceptionImpressionImpossibleEspace(texte("WinImprimableFicheRenseignementReductionPoliceOuMarges"));
    // A hundredth less at the top and the bottom for each try, down to zero. Margins of 0.05 give
    // up to six tries: 0.05, 0.04, 0.03, 0.02, 0.01 and 0.
    marges.Haut() = std::max(marges.Haut() - 0.01, 0.0);
    marges.Bas() = std::max(marges.Bas() - 0.01, 0.0);
    // Below a hundredth of a unit is no margin (the steps leave rounding dust).
    if (marges.Haut() < 1e-9) marges.Haut() = 0;
    if (marges.Bas() < 1e-9) marges.Bas() = 0;
  }
  // Reached only by a sheet that was fully drawn: one that raised an error is neither recorded as
  // a page nor counted in the progress here.
  Sources.NoterPage(Rapport.NombrePages());
  Rapport.AvancerProgression();
  fiche->Termine = true;
  return true;
}

// Gives the message with the number of people left out during the run, or an empty text when there
// are none.
std::string TImprimableFicheRenseignement::TexteFichesOmises() const {
  if (Omises <= 0) return {};
  std::string t;
  TraduireFormat("WinImprimableFicheRenseignementFichesOmises", {Omises}, t);
  return t;
}

// Names the document that a page belongs to and tells through nouveau whether it starts there.
// Pages count from 1 and lists from 0, so page 3 is list 2 and is compared with list 1. A page
// outside the lists, or a sheet without a resource, gives an empty name and nouveau false.
std::string TImprimableFicheRenseignement::GetNomDocument(std::int32_t page, bool& nouveau) {
  nouveau = false;
  if (page <= 0 || page > Sources.Nombre()) return {};
  const auto* f = dynamic_cast<const TFicheRenseignement*>(&Sources.Liste(page - 1));
  if (f == nullptr || f->NumeroRessource == 0) return {};
  std::string nom;
  switch (f->GenreRessource) {
    case ProfesseurImpFiche: nom = NomProfesseurImp(Base, f->NumeroRessource, 2); break;
    case EleveImpFiche: {
      TypeEleve e;
      (void)TEleve::LireArticle(Base, f->NumeroRessource, e);
      // The birth date is added to the name, so two students of the same name born on different
      // days get different document names.
      nom = trim(trim(LireTexteCourt(&e.Nom) + " " + LireTexteCourt(&e.Prenom)) + " " + dateCourte(e.Date));
      break;
    }
    default: nom = GetTexteRessource(f->NumeroRessource, f->GenreRessource, false); break;
  }
  if (page == 1) {
    nouveau = true;
  } else {
    const auto* p = dynamic_cast<const TFicheRenseignement*>(&Sources.Liste(page - 2));
    // The kind is compared as well as the number, because numbers can be the same across kinds:
    // teacher 12 followed by student 12 starts a new document.
    nouveau = p == nullptr || p->NumeroRessource != f->NumeroRessource || p->GenreRessource != f->GenreRessource;
  }
  return nom;
}

// The short form serves the sheet title and document names, the long form the identity section.
// For a student the long form adds the second and third first names; for a guardian it puts the
// title and the first names before the name, where the short form starts with the name. A student
// or guardian that cannot be read, or another kind, gives an empty text.
std::string TImprimableFicheRenseignement::GetTexteRessource(std::uint32_t numero, std::uint8_t genre, bool longue) {
  switch (genre) {
    case ProfesseurImpFiche: return NomProfesseurImp(Base, numero, longue ? 5 : 2);
    case EleveImpFiche: {
      TypeEleve e;
      if (!TEleve::LireArticle(Base, numero, e)) return {};
      std::string t = trim(LireTexteCourt(&e.Nom) + " " + LireTexteCourt(&e.Prenom));
      if (longue) t = trim(t + " " + LireTexteCourt(&e.Prenom2) + " " + LireTexteCourt(&e.Prenom3));
      return t;
    }
    case ResponsableImpFiche: {
      TypeResponsable r;
      if (!TAccesResponsables::LireArticle(Base, numero, r)) return {};
      if (!longue) return trim(LireTexteCourt(&r.Nom) + " " + LireTexteCourt(&r.Prenoms));
      return trim(Donnees.LibelleCivilite(r.Civilite) + " " + trim(LireTexteCourt(&r.Prenoms) + " " + LireTexteCourt(&r.Nom)));
    }
    default: return {};
  }
}

// The result tells whether the sheet fitted. A kind not listed here also returns false, which
// DessinerBloc handles as a lack of room.
bool TImprimableFicheRenseignement::DessinerFiche(TBlocImpression& bloc, std::uint32_t numero, std::uint8_t genre) {
  switch (genre) {
    case ProfesseurImpFiche: return FicheProfesseur(bloc, numero);
    case EleveImpFiche: return FicheEleve(bloc, numero);
    case ResponsableImpFiche: return FicheResponsable(bloc, numero);
    default: return false;
  }
}

// ---- Drawing operations

void TImprimableFicheRenseignement::DessinerTitreSection(TBlocImpression& bloc, const TRect& r, std::string_view t) {
  TCanevasImp& c = *bloc.Canevas;
  PoliceSection(c);
  bloc.HauteurLigne = HauteurLignePolice(c);
  TRect zone = r;
  // The rectangle received was computed with the caller's row height, often that of a gap or a
  // body row. Only its top and sides are kept; the height is taken again from the section font, so
  // the bottom of the page has to be tested a second time.
  zone.Bottom = zone.Top + bloc.HauteurLigne;
  if (zone.Bottom > bloc.Rect.Bottom) throw EAbortImpression("Rect non valide");
  Ecrire(c, zone, t);
  TDessinImp::Ligne(c, zone.Left, zone.Bottom - 1, zone.Right, zone.Bottom - 1);
  Avancer(bloc, 1);
  // Back to the body font before the second advance, so that the blank row under the heading has
  // the height of a body row and the caller can go on with body text.
  PoliceCorps(bloc);
  Avancer(bloc, 1);
}

// Writes a label and its value on one row and returns whether it did: a blank value draws nothing,
// not even the label, so the caller can skip the row. The width is the distance from the cell's
// left edge to the value; 0 takes the label's own width, while a common width lines up the values
// of several rows. The canvas font is the same on return as on entry.
bool TImprimableFicheRenseignement::DessinerLibelleValeur(TCanevasImp& c, const TRect& r, std::int32_t largeur,
                                                          std::string_view valeur, std::string_view libelle) {
  const std::string v = trim(valeur);
  if (v.empty()) return false;
  const TPoliceImp corps = c.Police;
  PoliceLibelle(c);
  Ecrire(c, r, libelle);
  // Measured while the label font is still selected; after the switch back to the body font the
  // width would not match the label as drawn.
  const std::int32_t decalage = largeur != 0 ? largeur : c.LargeurTexte(std::string(libelle) + " ");
  c.Police = corps;
  c.Police.Gras = c.Police.Italique = c.Police.Souligne = false;
  TRect reste = r;
  // Limited to the right edge, so a label wider than its cell leaves an empty zone instead of an
  // inverted one: with a cell from 100 to 300 and an offset of 250, the value starts at 300.
  reste.Left = std::min(r.Left + decalage, r.Right);
  TDessinImp::DessinerTexteAjuste(c, reste, ".", true, AlignCentreV, AlignGauche, HauteurValeurMin, v);
  c.Police = corps;
  return true;
}

void TImprimableFicheRenseignement::DessinerAdresse(TBlocImpression& bloc, std::int32_t colonne,
                                                    std::int32_t& hauteur, std::string_view pays,
                                                    std::string_view ville, std::string_view codePostal,
                                                    std::string_view adresse4, std::string_view adresse3,
                                                    std::string_view adresse2, std::string_view adresse1) {
  TCanevasImp& c = *bloc.Canevas;
  PoliceCorps(bloc);
  std::vector<std::string> parties;
  for (std::string_view a : {adresse1, adresse2, adresse3, adresse4})
    if (std::string t = trim(a); !t.empty()) parties.push_back(t);
  // Postcode and town share a line, and blank parts take no row. With only a first line, "75001"
  // and "Paris", the address has two rows: the first line and "75001 Paris".
  if (std::string t = trim(std::string(codePostal) + " " + std::string(ville)); !t.empty()) parties.push_back(t);
  if (std::string t = trim(pays); !t.empty()) parties.push_back(t);
  // With no part filled in, one row says that there is no address, so the list of rows is never
  // empty.
  if (parties.empty()) parties.push_back(texte("BVSkinPanelAdresse_RS_AucuneAdresse"));
  const std::int32_t largeur = bloc.Colonnes != nullptr ? bloc.Colonnes->LargeurColonne(colonne) : bloc.Largeur / 2;
  std::vector<std::string> lignes;
  // Each part is wrapped on its own, so a long line goes on below itself without mixing with the
  // next part.
  for (const std::string& p : parties)
    for (std::string& l : Couper(c, p, largeur)) lignes.push_back(std::move(l));
  for (std::size_t i = 0; i < lignes.size(); ++i)
    Ecrire(c, RectangleCellule(bloc, static_cast<std::int32_t>(i), 1, 1, colonne), lignes[i]);
  hauteur = bloc.HauteurUtilisee + static_cast<std::int32_t>(lignes.size()) * bloc.HauteurLigne;
}

// The numbers too are passed in reverse: office, mobile, then fixed line, and printed as fixed,
// mobile, office. As in DessinerAdresse, the block is not advanced and hauteur receives the used
// height after the last row.
void TImprimableFicheRenseignement::DessinerTelephones(TBlocImpression& bloc, std::int32_t colonne,
                                                       std::int32_t& hauteur, std::string_view email, bool sms,
                                                       std::string_view bureau, std::string_view portable,
                                                       std::string_view fixe) {
  TCanevasImp& c = *bloc.Canevas;
  PoliceCorps(bloc);
  struct Numero {
    std::string Valeur;
    const char* Cle;
  };
  const Numero numeros[] = {{trim(fixe), "BVSkinPanelTelephones_RS_Fixe"},
                            {trim(portable), "BVSkinPanelTelephones_RS_Portable"},
                            {trim(bureau), "BVSkinPanelTelephones_RS_Bureau"}};
  // The widest label among the numbers that are filled in, so that the numbers start at the same
  // place. It stays 0 when the three numbers are blank, and this is what leads to the "no
  // telephone" text below.
  std::int32_t largeur = 0;
  {
    const TPoliceImp corps = c.Police;
    PoliceLibelle(c);
    for (const Numero& n : numeros)
      if (!n.Valeur.empty()) largeur = std::max(largeur, c.LargeurTexte(texte(n.Cle) + " "));
    c.Police = corps;
  }
  std::int32_t r = 0;
  if (largeur > 0) {
    for (const Numero& n : numeros) {
      if (n.Valeur.empty()) continue;
      std::string v = FormaterTelephone(n.Valeur);
      // The keys are compared as pointers, which works because both come from the same array. The
      // SMS mention goes on the mobile number only, and so does not appear when that number is
      // blank.
      if (sms && n.Cle == numeros[1].Cle) v += "  -  " + texte("BVSkinPanelTelephones_RS_SMS");
      (void)DessinerLibelleValeur(c, RectangleCellule(bloc, r, 1, 1, colonne), largeur, v, texte(n.Cle));
      ++r;
    }
  } else {
    Ecrire(c, RectangleCellule(bloc, r, 1, 1, colonne), texte("BVSkinPanelTelephones_RS_AucunTelephone"));
    ++r;
  }
  if (const std::string e = trim(email); !e.empty()) {
    c.Police.Souligne = true;
    c.Police.Couleur = EstNoirEtBlanc() ? clBlack : clBlue;
    // The e-mail leaves one blank row after the numbers and is shrunk to the column's width
    // instead of wrapped. With two numbers it is on row 3 and the column takes 4 rows.
    TDessinImp::DessinerTexteAjuste(c, RectangleCellule(bloc, r + 1, 1, 1, colonne), ".", true, AlignCentreV,
                                    AlignGauche, HauteurValeurMin, e);
    r += 2;
  }
  // Removes the underline and the colour of the e-mail, which would otherwise stay on the canvas
  // for the next texts.
  PoliceCorps(bloc);
  hauteur = bloc.HauteurUtilisee + r * bloc.HauteurLigne;
}

// ---- Teacher

bool TImprimableFicheRenseignement::FicheProfesseur(TBlocImpression& bloc, std::uint32_t professeur) {
  TypeProfesseur p;
  if (!TAccesProfesseurs::LireArticle(Base, professeur, p))
    throw EExceptionImpressionErreur("mauvaise ressource professeur !!");
  // The administrative record is made when the teacher's own sheet first opens: a teacher who
  // has none yet prints with its fields blank (a print writes nothing into the base).
  TypeInfosProfesseur infos{};
  // Number 0 is a teacher without a record and leaves infos zeroed; a number that is found but
  // cannot be read is an error, and the sheet is then left out.
  if (const std::uint32_t n = TInfosProfesseur::ChercherParProfesseur(Base, professeur);
      n != 0 && !TInfosProfesseur::LireArticle(Base, n, infos))
    throw EExceptionImpressionErreur("mauvaise ressource professeur !!");
  TCanevasImp& c = *bloc.Canevas;
  PoliceCorps(bloc);
  DessinerTitreSection(bloc, RectangleCellule(bloc, 0, 2, 1, 0), texte("FicAffInfosEleveIdentiteEleve"));
  const std::string insee = trim(LireTexteCourt(&p.NumeroInsee));
  const bool avecInsee = !insee.empty();
  if (avecInsee)
    (void)DessinerLibelleValeur(c, RectangleCellule(bloc, 0, 1, 1, 1), 0, insee,
                                texte("FicImpInfosEleveIdentNoNational"));
  // The name takes both columns unless the right one holds the national number. The same choice is
  // used for wrapping and for drawing, otherwise lines cut for one width would be drawn in
  // another.
  const TRect premier = RectangleCellule(bloc, 0, avecInsee ? 1 : 2, 1, 0);
  const std::vector<std::string> nom = Couper(c, GetTexteRessource(professeur, ProfesseurImpFiche, true),
                                              premier.Largeur());
  for (std::size_t i = 0; i < nom.size(); ++i)
    Ecrire(c, RectangleCellule(bloc, static_cast<std::int32_t>(i), avecInsee ? 1 : 2, 1, 0), nom[i]);
  Avancer(bloc, static_cast<std::int32_t>(nom.size()) + 1);

  // Each part that is present adds its own leading space, and the trim removes the one in front
  // when the maiden name is missing. With no part at all, no row is used.
  std::string naissance;
  if (const std::string jf = trim(LireTexteCourt(&infos.NomJeuneFille)); !jf.empty())
    naissance = texte("FicAffInfosProfesseurIdent_RS_Nee") + " " + jf;
  if (const std::string d = dateCourte(p.DateNaissance); !d.empty()) naissance += " " + texte("WinConstle") + " " + d;
  if (const std::string l = trim(LireTexteCourt(&p.LieuNaissance)); !l.empty()) naissance += " " + texte("WinConstA") + " " + l;
  if (!trim(naissance).empty()) {
    Ecrire(c, RectangleCellule(bloc, 0, 2, 1, 0), trim(naissance));
    Avancer(bloc, 2);
  }
  // Telephones and address start at the same row, as neither call advances the block. The used
  // height is then set to the taller column, so the order of the two calls does not matter.
  std::int32_t ht = 0, ha = 0;
  DessinerTelephones(bloc, 1, ht, LireTexteCourt(&p.EMail), p.AccepteSMS != 0, "", LireTexteCourt(&infos.NumeroTel2),
                     LireTexteCourt(&infos.NumeroTel1));
  DessinerAdresse(bloc, 0, ha, Donnees.NomPays(infos.Pays), Donnees.LibelleVille(infos.Ville),
                  LireTexteCourt(&infos.CodePostal), LireTexteCourt(&infos.Adresse4), LireTexteCourt(&infos.Adresse3), LireTexteCourt(&infos.Adresse2),
                  LireTexteCourt(&infos.Adresse1));
  bloc.HauteurUtilisee = std::max(ht, ha);

  std::vector<std::string> classes;
  TAccesClasses::PourChaque(Base, [&](std::uint32_t classe) {
    TypeClasse k;
    // One test covers both posts of principal teacher, so a class in which the same teacher holds
    // both is listed once.
    if (TAccesClasses::LireArticle(Base, classe, k) && (k.ProfPrincipal == professeur || k.ProfPrincipal2 == professeur))
      classes.push_back(LireTexteCourt(&k.Nom));
    return false;
  });
  std::string noms;
  for (const std::string& k : classes) noms += (noms.empty() ? "" : ", ") + k;
  // The whole section, heading and gap included, is left out for a teacher who is principal of no
  // class.
  if (!noms.empty()) {
    bloc.HauteurLigne = Options().RenduTitre.MargeTitre.MargeEnPixels(1, Rapport.Convertisseur());
    Avancer(bloc, 1);
    DessinerTitreSection(bloc, RectangleCellule(bloc, 0, 2, 1, 0), TexteRessource(RS_TitreSectionClasse));
    PoliceCorps(bloc);
    Ecrire(c, RectangleCellule(bloc, 0, 1, 1, 0), noms);
    Avancer(bloc, 1);
  }
  return ResteDeLaPlace(bloc);
}

// ---- Student

bool TImprimableFicheRenseignement::FicheEleve(TBlocImpression& bloc, std::uint32_t eleve) {
  // Tested once here, before anything is drawn: the sections below read the student again without
  // testing the result.
  if (!TEleve::Existe(Base, eleve)) throw EExceptionImpressionErreur("mauvaise ressource eleve !!");
  // Adds a gap of the title margin between sections. It leaves the row height at that small value,
  // which DessinerTitreSection corrects for its own heading.
  const auto ecart = [&] {
    bloc.HauteurLigne = Options().RenduTitre.MargeTitre.MargeEnPixels(1, Rapport.Convertisseur());
    Avancer(bloc, 1);
  };
  // A section that fills the page stops the sheet at once; false makes DessinerBloc start again
  // with smaller margins.
  if (!IdentiteEleve(bloc, eleve)) return false;
  ecart();
  if (!ScolariteEleve(bloc, eleve)) return false;
  ecart();
  return ResponsablesEleve(bloc, eleve);
}

bool TImprimableFicheRenseignement::IdentiteEleve(TBlocImpression& bloc, std::uint32_t eleve) {
  TCanevasImp& c = *bloc.Canevas;
  DessinerTitreSection(bloc, RectangleCellule(bloc, 0, 2, 1, 0), texte("FicAffInfosEleveIdentiteEleve"));
  TypeEleve e;
  (void)TEleve::LireArticle(Base, eleve, e);
  const std::string national = trim(LireTexteCourt(&e.NumeroNational));
  if (!national.empty())
    (void)DessinerLibelleValeur(c, RectangleCellule(bloc, 0, 1, 1, 1), 0, national,
                                texte("FicImpInfosEleveIdentNoNational"));
  const auto rectangleNom = [&](std::int32_t i) {
    TRect r = RectangleCellule(bloc, i, national.empty() ? 2 : 1, 1, 0);
    // Keeps a square of one row height free at the right for the sex symbol. In a cell from 0 to
    // 400 with rows of 20, the name is wrapped to 380, and the symbol at most goes from 380 to
    // 400.
    r.Right -= bloc.HauteurLigne;
    return r;
  };
  const TRect premier = rectangleNom(0);
  const std::vector<std::string> nom =
      Couper(c, GetTexteRessource(eleve, EleveImpFiche, true) + "  ", premier.Largeur());
  for (std::size_t i = 0; i < nom.size(); ++i) Ecrire(c, rectangleNom(static_cast<std::int32_t>(i)), nom[i]);
  const TRect dernier = rectangleNom(static_cast<std::int32_t>(nom.size()) - 1);
  // The symbol follows the last line of the name, or stands at the edge of the zone kept free for
  // it when that line is full.
  const std::int32_t x = std::min(dernier.Left + c.LargeurTexte(nom.back() + "  "), dernier.Right);
  const TRect carre{x, dernier.Top, x + bloc.HauteurLigne, dernier.Top + bloc.HauteurLigne};
  if (Image) DessinerImageListe(c, carre, clWhite, Image(e.Sexe == 1 ? "SexeVenus" : "SexeMars"));
  Avancer(bloc, static_cast<std::int32_t>(nom.size()) + 1);

  std::string naissance = texte("FicAffInfosEleveIdent_RS_Nee");
  if (e.Date > 0) naissance += " " + texte("WinConstle") + " " + dateCourte(e.Date);
  // A missing birth date gives false here, so the mention of full age does not appear without a
  // date.
  if (EstMajeurImp(e.Date, Donnees.Aujourdhui())) naissance += " " + texte("FicAffInfosEleveIdent_RS_Majeur");
  if (const std::string v = Donnees.LibelleVille(e.VilleNaissance); !v.empty()) naissance += " " + texte("WinConstA") + " " + v;
  if (const std::string p = Donnees.NomPays(e.PaysNaissance); !p.empty()) naissance += " - " + p;
  Ecrire(c, RectangleCellule(bloc, 0, 2, 1, 0), naissance);
  Avancer(bloc, 2);

  std::int32_t ha = 0, ht = 0;
  DessinerAdresse(bloc, 0, ha, Donnees.NomPays(e.Pays), Donnees.LibelleVille(e.Ville), LireTexteCourt(&e.CodePostal),
                  LireTexteCourt(&e.Adresse4), LireTexteCourt(&e.Adresse3), LireTexteCourt(&e.Adresse2), LireTexteCourt(&e.Adresse1));
  // The student's telephone is passed as the mobile number, the only one that can carry the SMS
  // mention.
  DessinerTelephones(bloc, 1, ht, LireTexteCourt(&e.Email), e.AvecSMS != 0, "", LireTexteCourt(&e.Telephone), "");
  bloc.HauteurUtilisee = std::max(ha, ht);
  return ResteDeLaPlace(bloc);
}

bool TImprimableFicheRenseignement::ScolariteEleve(TBlocImpression& bloc, std::uint32_t eleve) {
  TCanevasImp& c = *bloc.Canevas;
  DessinerTitreSection(bloc, RectangleCellule(bloc, 0, 2, 1, 0), texte("FicAffInfosEleveIdent_RS_TitreScolarite"));
  TypeEleve e;
  (void)TEleve::LireArticle(Base, eleve, e);
  // The leaving date and its reason are independent: either can be printed alone, and with neither
  // the row is not used.
  std::string sortie;
  if (e.DateSortieEtablissement > 0)
    sortie = TexteRessource(RS_SortieEtablissement) + " " + dateCourte(e.DateSortieEtablissement) + " ";
  if (e.MotifSortie != 0)
    sortie += " (" + TexteRessource(RS_MotifSortie) + " " + Donnees.LibelleMotifSortie(e.MotifSortie) + ")";
  if (!trim(sortie).empty()) {
    Ecrire(c, RectangleCellule(bloc, 0, 2, 1, 0), trim(sortie));
    Avancer(bloc, 1);
  }
  if (e.Provenance != 0) {
    Ecrire(c, RectangleCellule(bloc, 0, 2, 1, 0), Donnees.LibelleProvenance(e.Provenance));
    Avancer(bloc, 1);
  }
  Avancer(bloc, 1);
  // Year 0 is the current one and year 1 the previous one, each an entry of the student's
  // InfosScolarite.
  if (!AnneeEleve(bloc, eleve, 0)) return false;
  Avancer(bloc, 1);
  return AnneeEleve(bloc, eleve, 1);
}

// Draws one school year: class, groups, regimes and status at the left, course and options at the
// right. The two sides count their rows in L and R from the same start, and the block is advanced
// once, at the end, by the greater count.
bool TImprimableFicheRenseignement::AnneeEleve(TBlocImpression& bloc, std::uint32_t eleve, std::uint8_t annee) {
  TCanevasImp& c = *bloc.Canevas;
  TypeEleve e;
  (void)TEleve::LireArticle(Base, eleve, e);
  const TypeInfosScolarite& s = e.InfosScolarite[annee];
  // No year number for a base without school-year dates.
  std::string titre = texte("FicAffInfosEleveIdentAnneeEnCours");
  if (Donnees.PremierJourAnnee > 0) {
    const int debut = platform::DecoderDate(Donnees.PremierJourAnnee).Annee;
    const int fin = Donnees.DernierJourAnnee > 0 ? platform::DecoderDate(Donnees.DernierJourAnnee).Annee : debut;
    // Both years move back by the index. For a school year from 2024 to 2025, index 0 gives
    // "2024/2025" and index 1 gives "2023/2024"; a year within one calendar year prints a single
    // number.
    titre += " " + std::to_string(debut - annee);
    if (debut != fin) titre += "/" + std::to_string(fin - annee);
  }
  if (s.Redoublant != 0) titre += " - " + TexteRessource(RS_Redoublant);
  PoliceSection(c);
  Ecrire(c, RectangleCellule(bloc, 0, 2, 1, 0), titre);
  Avancer(bloc, 1);
  PoliceCorps(bloc);
  if (s.DateDebutScolarite > 0 && s.DateFinScolarite > 0) {
    Ecrire(c, RectangleCellule(bloc, 0, 2, 1, 0),
           TexteRessource(RS_ScolariseDu) + dateCourte(s.DateDebutScolarite) + " " + TexteRessource(RS_ScolariseAu) +
               " " + dateCourte(s.DateFinScolarite));
    Avancer(bloc, 1);
  }
  std::int32_t L = 0;
  // The current class comes from the student's present links in the base, but the previous year
  // has only the class name kept in the student's record. For the same reason the groups are
  // listed for the current year only.
  const std::string classe =
      annee == 0 ? TAccesClasses::GetNom(Base, TRelationRessourceEleve::ClasseDEleve(Base, eleve)) : trim(LireTexteCourt(&s.NomClasse));
  if (!classe.empty()) Ecrire(c, RectangleCellule(bloc, L++, 1, 1, 0), classe);
  if (annee == 0)
    for (std::uint32_t partie : TRelationRessourceEleve::PartiesDEleve(Base, eleve))
      if (TAccesPartiesDeClasse::Existe(Base, partie))
        Ecrire(c, RectangleCellule(bloc, L++, 1, 1, 0), TAccesPartiesDeClasse::GetNomPourListe(Base, partie, 1, true, false));
  // A blank row between the class with its groups and the regimes. With a class and two groups,
  // rows 0 to 2 are used and the first regime is on row 4.
  if (L > 0 && annee == 0) ++L;
  const std::string regime = Donnees.LibelleRegime(s.Regime), regimeSortie = Donnees.LibelleRegimeSortie(s.RegimeSortie);
  const std::string lr = texte("FicAffInfosEleveIdentRegime") + " : ", ls = texte("FicAffInfosEleveIdentRegimeSortie") + " : ";
  // Common offset for the two regimes, measured on the labels that will be printed, so a missing
  // one does not push the other's value to the right.
  std::int32_t largeur = 0;
  {
    const TPoliceImp corps = c.Police;
    PoliceLibelle(c);
    if (!trim(regime).empty()) largeur = std::max(largeur, c.LargeurTexte(lr));
    if (!trim(regimeSortie).empty()) largeur = std::max(largeur, c.LargeurTexte(ls));
    c.Police = corps;
  }
  if (!trim(regime).empty()) (void)DessinerLibelleValeur(c, RectangleCellule(bloc, L++, 1, 1, 0), largeur, regime, lr);
  if (!trim(regimeSortie).empty())
    (void)DessinerLibelleValeur(c, RectangleCellule(bloc, L++, 1, 1, 0), largeur, regimeSortie, ls);
  // The row is counted only if something was written, because a status number can still give a
  // blank label.
  if (s.StatutEleve != 0)
    if (DessinerLibelleValeur(c, RectangleCellule(bloc, L, 1, 1, 0), 0, Donnees.LibelleStatut(s.StatutEleve),
                              TexteRessource(RS_Statut) + " : "))
      ++L;
  std::int32_t R = 0;
  if (const std::string mef = Donnees.LibelleMEF(s.MEF); !trim(mef).empty()) {
    (void)DessinerLibelleValeur(c, RectangleCellule(bloc, 0, 1, 1, 1), 0, mef, texte("FicImpInfosEleveIdentFormation"));
    // The course takes row 0 and row 1 stays blank, so the options start on row 2; without a
    // course they start on row 0.
    R = 2;
  }
  const std::vector<std::string> options = Donnees.OptionsEleve(eleve, annee);
  if (!options.empty()) {
    const std::string lo = texte("FicImpInfosEleveIdentOptions");
    const TPoliceImp corps = c.Police;
    PoliceLibelle(c);
    const std::int32_t lw = c.LargeurTexte(lo + " ");
    c.Police = corps;
    // Only the first option has the label. The next ones pass an empty label with the same width,
    // so they line up under the first value. With a course and three options, rows 2 to 4 are used
    // and R ends at 5.
    for (std::size_t i = 0; i < options.size(); ++i)
      (void)DessinerLibelleValeur(c, RectangleCellule(bloc, R + static_cast<std::int32_t>(i), 1, 1, 1), lw, options[i],
                                  i == 0 ? lo : std::string());
    R += static_cast<std::int32_t>(options.size());
  }
  Avancer(bloc, std::max(L, R));
  return ResteDeLaPlace(bloc);
}

// Draws one half of a guardian's contact details in a column, the address or the telephones, and
// sets only the height that goes with it. When the guardian cannot be read, neither height
// changes, so callers must give them a starting value.
void TImprimableFicheRenseignement::ContactResponsable(TBlocImpression& bloc, std::uint32_t responsable,
                                                       std::int32_t colonne, std::int32_t& hauteurAdresse,
                                                       std::int32_t& hauteurTelephones, bool adresse) {
  TypeResponsable r;
  if (!TAccesResponsables::LireArticle(Base, responsable, r)) return;
  if (adresse)
    DessinerAdresse(bloc, colonne, hauteurAdresse, Donnees.NomPays(r.Pays), Donnees.LibelleVille(r.Ville),
                    LireTexteCourt(&r.CodePostal), LireTexteCourt(&r.Adresse4), LireTexteCourt(&r.Adresse3), LireTexteCourt(&r.Adresse2),
                    LireTexteCourt(&r.Adresse1));
  else
    DessinerTelephones(bloc, colonne, hauteurTelephones, LireTexteCourt(&r.EMail), r.AvecSMS != 0, LireTexteCourt(&r.AutreTelephone),
                       LireTexteCourt(&r.TelephonePortable), LireTexteCourt(&r.Telephone));
}

bool TImprimableFicheRenseignement::ResponsablesEleve(TBlocImpression& bloc, std::uint32_t eleve) {
  TCanevasImp& c = *bloc.Canevas;
  DessinerTitreSection(bloc, RectangleCellule(bloc, 0, 2, 1, 0), texte("WinConstResponsables"));
  TypeResponsablesEleve lien;
  const bool aLien = TResponsablesEleve::PourEleve(Base, eleve, &lien) != 0;
  // A guardian counts only if the link exists and its record is still in the base; otherwise its
  // number becomes 0, which means "none" in the rest of the method.
  const std::uint32_t resp[2] = {aLien && TAccesResponsables::Existe(Base, lien.Responsable1) ? lien.Responsable1 : 0,
                                 aLien && TAccesResponsables::Existe(Base, lien.Responsable2) ? lien.Responsable2 : 0};
  for (std::int32_t k = 0; k < 2; ++k)
    Ecrire(c, RectangleCellule(bloc, 0, 1, 1, k),
           resp[k] != 0 ? GetTexteRessource(resp[k], ResponsableImpFiche, true)
                        : texte("WinImprimableFicheRenseignementPasDeResponsable"));
  if (resp[0] == 0 && resp[1] == 0) {
    Avancer(bloc, 1);
    return ResteDeLaPlace(bloc);
  }
  Avancer(bloc, 2);
  // Two passes, the addresses of both guardians and then their telephones, so the telephones start
  // on the same row in both columns even when one address is longer.
  for (bool adresse : {true, false}) {
    // Both start from the present height, so a column without a guardian does not count, and the
    // greater value cannot move back up the page.
    std::int32_t h[2] = {bloc.HauteurUtilisee, bloc.HauteurUtilisee};
    for (std::int32_t k = 0; k < 2; ++k)
      if (resp[k] != 0) ContactResponsable(bloc, resp[k], k, h[k], h[k], adresse);
    bloc.HauteurUtilisee = std::max(h[0], h[1]);
    if (adresse) Avancer(bloc, 1);
  }
  // Prints one labelled field for both guardians on the same row, after a blank row. The pointer
  // to member chooses the field to read and the flag chooses the matching label table. If both
  // values are blank, no row is used; if one is, its column stays empty without its label.
  const auto ligneLibelle = [&](const char* cle, std::uint32_t TypeResponsable::*champ, bool profession) {
    std::string v[2];
    for (std::int32_t k = 0; k < 2; ++k) {
      TypeResponsable r;
      if (resp[k] != 0 && TAccesResponsables::LireArticle(Base, resp[k], r) && r.*champ != 0)
        v[k] = profession ? Donnees.LibelleProfession(r.*champ) : Donnees.LibelleSituation(r.*champ);
    }
    if (trim(v[0]).empty() && trim(v[1]).empty()) return;
    Avancer(bloc, 1);
    for (std::int32_t k = 0; k < 2; ++k)
      (void)DessinerLibelleValeur(c, RectangleCellule(bloc, 0, 1, 1, k), 0, v[k], texte(cle));
    Avancer(bloc, 1);
  };
  ligneLibelle("FicheZOZ_EditionIdentiteResponsable_RS_SaisieProfession", &TypeResponsable::Profession, true);
  ligneLibelle("FicheZOZ_EditionIdentiteResponsable_RS_SaisieSituation", &TypeResponsable::Situation, false);
  return ResteDeLaPlace(bloc);
}

// ---- Guardian

bool TImprimableFicheRenseignement::FicheResponsable(TBlocImpression& bloc, std::uint32_t responsable) {
  TypeResponsable r;
  if (!TAccesResponsables::LireArticle(Base, responsable, r))
    throw EExceptionImpressionErreur("mauvaise ressource responsable !!");
  TCanevasImp& c = *bloc.Canevas;
  PoliceCorps(bloc);
  DessinerTitreSection(bloc, RectangleCellule(bloc, 0, 2, 1, 0), texte("FicAffInfosEleveIdentiteEleve"));
  const std::vector<std::string> nom =
      Couper(c, GetTexteRessource(responsable, ResponsableImpFiche, true), RectangleCellule(bloc, 0, 2, 1, 0).Largeur());
  for (std::size_t i = 0; i < nom.size(); ++i) Ecrire(c, RectangleCellule(bloc, static_cast<std::int32_t>(i), 2, 1, 0), nom[i]);
  Avancer(bloc, static_cast<std::int32_t>(nom.size()) + 1);
  std::int32_t ha = 0, ht = 0;
  // The two calls fill different columns from the same row, and each sets only its own height; the
  // block then goes on below the taller one.
  ContactResponsable(bloc, responsable, 0, ha, ht, true);
  ContactResponsable(bloc, responsable, 1, ha, ht, false);
  bloc.HauteurUtilisee = std::max(ha, ht);
  const std::string profession = r.Profession != 0 ? Donnees.LibelleProfession(r.Profession) : std::string();
  const std::string situation = r.Situation != 0 ? Donnees.LibelleSituation(r.Situation) : std::string();
  // The blank row is added only if at least one of the two lines will follow.
  if (!trim(profession).empty() || !trim(situation).empty()) Avancer(bloc, 1);
  // The row is advanced only when the value was written, so without an occupation the situation
  // takes its place.
  if (DessinerLibelleValeur(c, RectangleCellule(bloc, 0, 2, 1, 0), 0, profession,
                            texte("FicheZOZ_EditionIdentiteResponsable_RS_SaisieProfession")))
    Avancer(bloc, 1);
  if (DessinerLibelleValeur(c, RectangleCellule(bloc, 0, 2, 1, 0), 0, situation,
                            texte("FicheZOZ_EditionIdentiteResponsable_RS_SaisieSituation")))
    Avancer(bloc, 1);
  return ResteDeLaPlace(bloc);
}

}  // namespace brevanor
