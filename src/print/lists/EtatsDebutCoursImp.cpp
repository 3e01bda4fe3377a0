/*
 * Turns a range of dates into the printed statement of the courses that start on each day, for
 * classes or for teachers. The dialog's contents hold the dates, the range of time steps and the
 * options. LignesListe sets the printable's columns and colours, then has the rows built day by
 * day through the display interface. The display computes one day at a time into a state it
 * reuses, and a day builder adds titles, headers and page breaks. The printable then draws each
 * row by its kind, so row order and spans must agree between builder and drawing.
 */
#include "print/lists/EtatsDebutCoursImp.h"

#include <algorithm>
#include <cmath>

#include "kernel/Traduire.h"
#include "engine/models/SourcesModelesBase.h"
#include "model/reference/JoursOuvres.h"
#include "model/settings/HeuresPlaces.h"
#include "model/timetable/relations/GrilleOuvree.h"
#include "model/reference/year/JoursFeriesAnnee.h"
#include "netbase/ContexteApplication.h"
#include "netbase/NetBase.h"
#include "print/framework/ImpressionBloc.h"
#include "print/lists/PagesListe.h"
#include "ui/kit/models/ChoixPeriodes.h"
#include "ui/kit/models/Proprietes.h"
#include "ui/kit/models/StylesPolice.h"

namespace brevanor {

BV_DEFINIR_CLASSE(TImprimableEtatsDebutCours, TImprimableListeRessources)

// ---- The display on a base

TAffichageEtatDebutCoursBase::~TAffichageEtatDebutCoursBase() { LibererEtatDebutCours(Etat); }

// Without a base or its context no day is printed, so the whole run comes out with no rows. A
// worked day that is also a public holiday is skipped.
bool TAffichageEtatDebutCoursBase::JourImprime(double date) {
  return Base != nullptr && Base->Contexte() != nullptr && TJoursOuvres::EstJourOuvre(*Base->Contexte(), date) &&
         !EstJourFerie(Base, date);
}

std::string TAffichageEtatDebutCoursBase::TitreJour(double date) {
  std::string nom;
  if (Base != nullptr && Base->Contexte() != nullptr)
    nom = TJoursOuvres::NomJour(*Base->Contexte(), TJoursOuvres::IndiceJourDeDate(*Base->Contexte(), date), true);
  return nom + " " + periodes::TexteDateCourte(date);
}

// The day's calculation replaces the content of Etat, which is then walked with a cursor:
// AllerALigne must succeed before the current line is read. Ranks run from 1 to n, not from 0, and
// a line that cannot be reached or is not valid is left out.
std::vector<TLigneJourEdc> TAffichageEtatDebutCoursBase::Lignes(double date, std::uint8_t sorte, std::uint32_t premier,
                                                                std::uint32_t dernier, bool triParSalle) {
  std::vector<TLigneJourEdc> r;
  CalculerEtatDebutCours(Base, Etat, sorte, premier, sorte == SorteClassesEdc ? FiltreClassesEdc : FiltreProfesseursEdc,
                         AvecSites(), triParSalle, dernier, date);
  const std::uint32_t n = NombreLignesEtatDebutCours(Etat);
  for (std::uint32_t rang = 1; rang <= n; ++rang) {
    if (!AllerALigne(Etat, rang) || !LigneValide(Etat)) continue;
    const TLigneEtatDebutCours* l = LigneCouranteEtatDebutCours(Etat);
    if (l == nullptr) continue;
    TLigneJourEdc j;
    // Two natures are recognised, the time step and the site summary; whatever else the state
    // holds is treated as a course.
    j.Sorte = l->Nature == NatureHeureEdc ? LignePasEdc : l->Nature == NatureSiteEdc ? LigneResumeEdc : LigneCoursEdc;
    for (std::uint32_t c = 0; c < 4; ++c) j.Textes[c] = TexteCelluleEtatDebutCours(Etat, c, true);
    r.push_back(std::move(j));
  }
  return r;
}

// The same answer feeds the calculation in Lignes and the choice of columns in LignesListe, so the
// site column appears only when the lines were computed with sites.
bool TAffichageEtatDebutCoursBase::AvecSites() {
  return Base != nullptr && Base->Contexte() != nullptr && SitesGeresBase(*Base->Contexte(), Base->GetNumero());
}

// ---- The rows

namespace {

// Only spaces and tabs are removed, at both ends; a text made of nothing else comes back empty.
std::string sansBlancsEdc(std::string_view t) {
  const auto blanc = [](char c) { return c == ' ' || c == '\t'; };
  while (!t.empty() && blanc(t.front())) t.remove_prefix(1);
  while (!t.empty() && blanc(t.back())) t.remove_suffix(1);
  return std::string(t);
}

// Builds the rows of one day. Heure remembers the current time step so that a title repeated on a
// following page still names it; a new object per day keeps it from leaking into the next day.
// Pages and Demande are references and must outlive the object.
class TJourEdc {
 public:
  TJourEdc(TPagesListe& pages, const TDemandeEtatsDebutCours& d, std::string titre)
      : Pages(pages), Demande(d), Titre(std::move(titre)) {}

  // Adds two rows, the title and a blank one that the printable covers when it draws the title
  // over both. Heure is filled only when each time step has its own page, so otherwise the title
  // is the day alone.
  void AjouterTitre(bool suite) {
    std::string t = Titre;
    if (!Heure.empty()) t += " " + TraduireOuCle("WinConstA") + " " + Heure;
    if (suite) t += " " + TraduireOuCle("FicImpEtatDebutCoursSuite") + " ";
    TLigneListeRessource& l = Pages.Ajouter();
    l.Sorte = SorteTitreJourEdc;
    l.Style = StyleGras;
    l.Textes = {CouperTexteListe(t, 100)};
    TLigneListeRessource& b = Pages.Ajouter();
    b.Sorte = SorteBlancheEdc;
    b.Etendue = 0;
  }
  // Takes one row in both cases: the column captions, or the message that replaces them on a day
  // without courses. The captions are stored in cell order 0 to 4, not in the order of the printed
  // columns.
  void AjouterEnTete(bool vide) {
    TLigneListeRessource& l = Pages.Ajouter();
    if (vide) {
      l.Sorte = SorteAucunCoursEdc;
      l.Style = StyleGras;
      l.Textes = {TraduireOuCle("FicImpEtatDebutCoursAucunCoursPlace")};
      return;
    }
    l.Sorte = SorteEnTeteEdc;
    l.Style = StyleGras;
    l.Fond = clSilver;
    l.Textes = {TraduireOuCle("FicImpEtatDebutCoursHeure"), TraduireOuCle("FicImpEtatDebutCoursSite"),
                TraduireOuCle("FicImpEtatDebutCoursSalle"),
                TraduireOuCle(Demande.Sorte == SorteClassesEdc ? "FicImpEtatDebutCoursClassesParties"
                                                               : "FicImpEtatDebutCoursProfesseur"),
                CouperTexteListe(Demande.Options.TitreRubrique, LongueurTitreRubriqueEdc)};
  }
  void Ajouter(const std::vector<TLigneJourEdc>& lignes) {
    const bool parPas = Demande.Options.UnPasHoraireParPage;
    // With one time step per page the opening title waits for the first step row, which supplies
    // the hour. An empty day has no such row, so its title and message are added here.
    if (!parPas || lignes.empty()) {
      AjouterTitre(false);
      AjouterEnTete(lignes.empty());
    }
    for (std::size_t i = 0; i < lignes.size(); ++i) {
      const TLigneJourEdc& j = lignes[i];
      // Rows to keep together from here, so that a heading is not left alone at the foot of a
      // page: a course takes 2, a summary 1 + 2 = 3, a step 1 + 1 + 2 = 4.
      std::int32_t a = j.Sorte == LignePasEdc ? 4 : j.Sorte == LigneResumeEdc ? 3 : 2;
      const bool pasEnTete = parPas && j.Sorte == LignePasEdc;
      if (pasEnTete) {
        // The first step needs no break, as the previous day has already completed its page.
        if (i != 0) Pages.CompleterPage();
        // The step's cells 0 and 3 form the hour of the title: "8h00 " and " 9h00" give "8h00 -
        // 9h00". It must be set before the title is added.
        Heure = sansBlancsEdc(j.Textes[0]) + " - " + sansBlancsEdc(j.Textes[3]);
        AjouterTitre(false);
        AjouterEnTete(false);
        // The page has just been opened, so the room check below is switched off for this row.
        a = 0;
      }
      // The preceding row filled its page exactly, so the continuation title and the captions come
      // before anything else.
      if (Pages.EnHautDePage()) {
        AjouterTitre(true);
        AjouterEnTete(false);
      }
      // The break also happens when exactly a rows are left: a step row moves on when Restantes()
      // gives 4 and stays when it gives 5.
      if (a > 0 && Pages.Restantes() <= a) {
        Pages.CompleterPage();
        AjouterTitre(true);
        AjouterEnTete(false);
      }
      // The step is already in the page's title, so it gets no row of its own.
      if (pasEnTete) continue;
      TLigneListeRessource& l = Pages.Ajouter();
      l.Sorte = j.Sorte == LignePasEdc ? SortePasEdc : j.Sorte == LigneResumeEdc ? SorteResumeEdc : SorteCoursEdcImp;
      l.Textes.assign(j.Textes.begin(), j.Textes.end());
      for (std::string& t : l.Textes) t = CouperTexteListe(t, 100);
      if (j.Sorte == LigneCoursEdc) {
        // Second row of the course, which the printable covers by drawing the course cells two
        // rows high.
        TLigneListeRessource& b = Pages.Ajouter();
        b.Sorte = SorteBlancheEdc;
        b.Etendue = 0;
      }
    }
  }

 private:
  TPagesListe& Pages;
  const TDemandeEtatsDebutCours& Demande;
  std::string Titre, Heure;
};

}  // namespace

std::vector<TLigneListeRessource> LignesEtatsDebutCours(IAffichageEtatDebutCoursImp& affichage,
                                                        const TDemandeEtatsDebutCours& demande,
                                                        std::int32_t lignesParPage) {
  // A page holds at least a day title, its header and one course.
  if (lignesParPage < 5) {
    // The minimum of 5 is 2 rows for the title, 1 for the captions and 2 for a course; below it
    // the run ends with an exception.
    std::string t;
    TraduireCle("ImprimableListeTransEspaceInsuffisant", t);
    throw EExceptionImpressionAnnoncee(t);
  }
  TPagesListe pages(lignesParPage, SorteBlancheEdc);
  // Times of day are dropped so that both ends are included. From 100.75 to 102.25 the loop visits
  // 100, 101 and 102; unrounded it would visit 100.75 and 101.75 and lose the last day. An end
  // before the start gives no rows.
  const double debut = std::floor(demande.Debut), fin = std::floor(demande.Fin);
  for (double d = debut; d <= fin; d += 1) {
    if (!affichage.JourImprime(d)) continue;
    const std::vector<TLigneJourEdc> lignes =
        affichage.Lignes(d, demande.Sorte, demande.Premier, demande.Dernier, demande.Options.TriParSalle);
    TJourEdc jour(pages, demande, affichage.TitreJour(d));
    jour.Ajouter(lignes);
    // Each printed day ends its page, so the next one starts at the top of a new page.
    pages.CompleterPage();
  }
  // The rows are a member of a local object, which a plain return would copy; the explicit move
  // avoids that.
  return std::move(pages.Lignes);
}

std::vector<TColonneEdc> ColonnesEtatsDebutCours(const TOptionsEtatsDebutCours& o, bool avecSites) {
  // The time column is kept at width 0 when the hour stands in the title, because the first column
  // is the one that draws the titles and the message.
  std::vector<TColonneEdc> c{{0, o.UnPasHoraireParPage ? 0 : 100}};
  const TColonneEdc site{1, 150}, salle{2, 200}, prof{3, 300};
  if (o.TriParSalle) {
    if (avecSites) c.push_back(site);
    c.push_back(salle);
    c.push_back(prof);
  } else {
    c.push_back(prof);
    c.push_back(salle);
    if (avecSites) c.push_back(site);
  }
  // The signature column must stay last: the drawing of titles recognises it by looking at the
  // last column only.
  if (o.ColonneEmargement) c.push_back({4, 350});
  return c;
}

// ---- The printable

void TImprimableEtatsDebutCours::DefinirColonnes() {
  std::int32_t t = 0;
  for (const TColonneEdc& c : Colonnes) t += c.Unites;
  if (t <= 0) return;
  // Shares the width by weight. With weights 100, 300, 200 and 150 the total is 750; a usable
  // width of 19 gives 190 / 750 per unit, and the time column gets 25 after truncation. Colonnes
  // must therefore be set before this runs.
  const double unite = LargeurImprimable() * 10.0 / t;
  for (std::size_t k = 0; k < Colonnes.size(); ++k)
    AjouterColonneDessin(
        [this, k](TImprimableOldListe&, std::int32_t ligne, bool titre, bool donnee, const TRect& r, TCanevasImp& cv) {
          if (!titre && donnee && LigneCourante() != nullptr) DessinerCellule(k, ligne, r, cv);
        },
        static_cast<std::int32_t>(Colonnes[k].Unites * unite));
}

void TImprimableEtatsDebutCours::DessinerCellule(std::size_t k, std::int32_t ligne, const TRect& cellule,
                                                 TCanevasImp& c) {
  const TLigneListeRessource& l = *LigneCourante();
  if (l.Sorte == SorteBlancheEdc) return;
  // The column's own cell number selects the text, not its position k, since the sort order swaps
  // the columns.
  const std::int32_t texte = Colonnes[k].Texte;
  const TOptionsImprimableOldListe& o = GetOptionsOldListe();
  // Last row index of the page, header included: 2 header rows and 40 rows per page give 41.
  // Two-row spans are cut there so that they do not run below the page.
  const std::int32_t derniere = o.NombreLignesEnTete + o.NombreLignesParPage - 1;
  // Rows may carry fewer cells than there are columns, a title having just one; an absent cell
  // reads as empty text.
  const auto chaine = [&](std::size_t i) { return i < l.Textes.size() ? std::string_view(l.Textes[i]) : std::string_view(); };
  constexpr std::uint8_t tous = BordureHaut | BordureDroite | BordureBas | BordureGauche;
  const auto cellulePleine = [&](const TRect& r, TColor fond, TColor encre, std::uint8_t style, std::string_view t,
                                 std::uint32_t format, bool cadre) {
    DessinerFond(c, r, true, fond);
    AppliquerPolice(c, encre, style);
    DessinerTexte(c, r, ".", true, format, t);
    if (cadre) DessinerBordures(c, r, clBlack, tous);
  };
  TRect r = cellule;
  switch (l.Sorte) {
    case SorteEnTeteEdc:
      cellulePleine(r, clSilver, clBlack, StyleGras, chaine(static_cast<std::size_t>(texte)), DT_CENTER | DT_VCENTER,
                    true);
      return;
    case SorteTitreJourEdc:
    case SorteAucunCoursEdc: {
      // Drawn by the first column over the first three and the signature column.
      if (k != 0) return;
      const bool signature = Colonnes.back().Texte == 4;
      const std::int32_t n = static_cast<std::int32_t>(Colonnes.size());
      const std::int32_t fin = signature ? n : std::min<std::int32_t>(3, n);
      EtendueColonnes(r, 1, std::min<std::int32_t>(3, n));
      if (signature) {
        TRect s = cellule;
        // Only the right edge of the signature column is taken: with five columns the title runs
        // from the left of the first to the right of the fifth.
        EtendueColonnes(s, fin, fin);
        r.Right = s.Right;
      }
      if (l.Sorte == SorteTitreJourEdc) {
        EtendueLignes(r, ligne, std::min(ligne + 1, derniere));
        DessinerFond(c, r, true, clWhite);
        AppliquerPolice(c, clBlack, StyleGras);
        c.Police.SetTaille(c.Police.Taille() + 2);
        DessinerTexte(c, r, ".", true, DT_VCENTER, chaine(0));
      } else {
        cellulePleine(r, clWhite, clRed, StyleGras, chaine(0), DT_VCENTER, false);
      }
      return;
    }
    case SorteCoursEdcImp:
      EtendueLignes(r, ligne, std::min(ligne + 1, derniere));
      cellulePleine(r, clWhite, clBlack, texte == 0 ? StyleGras : 0,
                    texte == 4 ? std::string_view() : chaine(static_cast<std::size_t>(texte)), DT_VCENTER, true);
      return;
    case SortePasEdc:
      cellulePleine(r, CouleurPas, clBlack, StyleGras, texte == 4 ? std::string_view() : chaine(static_cast<std::size_t>(texte)),
                    DT_VCENTER, true);
      return;
    case SorteResumeEdc:
      // The summary leaves the time column white and empty, and its signature column shows cell 3
      // in plain type.
      if (texte == 0)
        cellulePleine(r, clWhite, clBlack, 0, {}, DT_VCENTER, true);
      else if (texte == 4)
        cellulePleine(r, CouleurResume, clBlack, 0, chaine(3), DT_VCENTER, true);
      else
        cellulePleine(r, CouleurResume, clBlack, StyleGras, chaine(static_cast<std::size_t>(texte)), DT_VCENTER, true);
      return;
    default: return;
  }
}

// ---- The dialog

namespace {

using TGMe = IContenuListeRessource::TGroupeMembre;
using TOMe = IContenuListeRessource::TOptionMembre;
// The sort and the dates side by side, the signature title's box without caption, the layout.
constexpr TGMe groupesEdc[] = {{"GroupBoxTri", "FicImpEtatDebutCoursTrier", 8, 8, 130},
                               {"GroupBoxDate", "FicImpEtatDebutCoursChoixDesDatesAImprimer", 146, 8, 382, true},
                               {"GroupBoxRubrique", nullptr, 8, 8, 520},
                               {"GroupBoxDisposition", "WinImpressionDisposition", 8, 8, 520}};
using TGCM = IContenuListeRessource::TGenreControleMembre;
// The controls, the second sort button captioned after the variant.
constexpr std::array<TOMe, 13> optionsEdcDe(const char* parProf) {
  // The sort buttons carry value 0 and the two check boxes 1 and 2, the numbers ValeurOption
  // answers to; they must change together.
  return {{{TGCM::Radios, "TriParSalle", "FicImpEtatDebutCoursParSalle", 0, 12, 20, 110, 0, -1, "TriParProf", parProf,
            false, 18, 0, true},
           {TGCM::Libelle, "LabelDU", "FicImpEtatDebutCoursDU", 1, 8, 22, 26},
           {TGCM::Date, "DateDebut", nullptr, 1, 35, 20, 100, OptionDateDebutEdc, -1, nullptr, nullptr, false, 20},
           {TGCM::Libelle, "LabelAU", "FicImpEtatDebutCoursAU", 1, 8, 42, 26},
           {TGCM::Date, "DateFin", nullptr, 1, 35, 40, 100, OptionDateFinEdc, -1, nullptr, nullptr, false, 20},
           {TGCM::Libelle, "LabelEntre", "FicImpEtatDebutCoursEntre", 1, 150, 22, 50},
           {TGCM::Liste, "ComboDebut", nullptr, 1, 205, 20, 100, OptionPasDebutEdc, -1, nullptr, nullptr, false, 20},
           {TGCM::Libelle, "LabelEt", "FicImpEtatDebutCoursEt", 1, 150, 42, 50},
           {TGCM::Liste, "ComboFin", nullptr, 1, 205, 40, 100, OptionPasFinEdc, -1, nullptr, nullptr, false, 20},
           {TGCM::Libelle, "LabelRubrique", "FicImpEtatDebutCoursChoisirSonTitre", 2, 8, 12, 90, -1, -1, nullptr,
            nullptr, false, 28},
           {TGCM::Texte, "MemoRubrique", nullptr, 2, 100, 17, 350, OptionTitreRubriqueEdc, -1, nullptr, nullptr, false, 18,
            static_cast<std::int32_t>(LongueurTitreRubriqueEdc)},
           {TGCM::Case, "CheckBoxUnPasHoraireParPage", "FicImpEtatDebutCoursSautDePagePasHoraire", 3, 12, 20, 480, 1},
           {TGCM::Case, "CheckBoxColonneEmargement", "FicImpEtatDebutCoursAjouterColonneEmargement", 3, 12, 40, 480, 2}}};
}
// Both variants are kept as static arrays because the contents object receives only a span over
// them.
constexpr std::array<TOMe, 13> optionsEdcProfesseurs = optionsEdcDe("FicImpEtatDebutCoursParProf");
constexpr std::array<TOMe, 13> optionsEdcClasses = optionsEdcDe("FicImpEtatDebutCoursParClasse");

}  // namespace

namespace {

// Both variants' dialog but for the page title.
constexpr TDeclarationListeRessource declarationEdc(const char* cleTitre) {
  return {"TFicheImpEtatDebutCours", 0, 0, cleTitre, "FicImpEtatDebutCoursBarTitreFenetre", 553, 560, false, false,
          nullptr, nullptr};
}

}  // namespace

const TDeclarationListeRessource DeclarationEtatsDebutCours = declarationEdc("FicImpEtatDebutCoursTitre");
const TDeclarationListeRessource DeclarationEtatsDebutCoursClasses = declarationEdc("FicImpEtatDebutCoursTitreClasse");

const TDeclarationListeRessource& DeclarationEtatsDebutCoursDe(std::uint8_t sorte) {
  return sorte == SorteClassesEdc ? DeclarationEtatsDebutCoursClasses : DeclarationEtatsDebutCours;
}

TContenuEtatsDebutCoursImp::TContenuEtatsDebutCoursImp(TNetBase* base, IAffichageEtatDebutCoursImp& affichage,
                                                       TPlagePasEdc& plage, std::uint8_t sorte, double date)
    : TContenuMembreListe(base, groupesEdc, sorte == SorteClassesEdc ? std::span<const TOMe>(optionsEdcClasses)
                                                                     : std::span<const TOMe>(optionsEdcProfesseurs)),
      Debut(date), Fin(date), Sorte(sorte), Plage(plage),
      Affichage(affichage) {
  if (base == nullptr) return;
  const TGrilleSemaine g = GrilleDeBase(base);
  // Steps count from 0, so 10 steps a day give 9. The test for zero prevents the unsigned
  // subtraction from wrapping round.
  DernierPasDuJour = g.PasParJour == 0 ? 0 : static_cast<std::int32_t>(g.PasParJour - 1);
  AnneeDebut = std::floor(g.DebutAnnee);
  AnneeFin = std::floor(g.FinAnnee);
  Debut = Fin = std::floor(date);
  if (base->Contexte() != nullptr)
    for (std::uint32_t p = 0; p < g.PasParJour; ++p)
      HeuresPas.push_back(TexteHeurePlace(*base->Contexte(), base->GetNumero(), 0, p));
}

std::string TContenuEtatsDebutCoursImp::HeurePas(std::int32_t pas) const {
  return pas >= 0 && static_cast<std::size_t>(pas) < HeuresPas.size() ? HeuresPas[static_cast<std::size_t>(pas)]
                                                                        : std::string();
}

IContenuListeRessource::TDateMembre TContenuEtatsDebutCoursImp::DateMembre(std::int32_t valeur) {
  return {valeur == OptionDateFinEdc ? Fin : Debut, AnneeDebut, std::max(AnneeDebut, AnneeFin)};
}

// Whole days; the other end follows when the range would turn over.
void TContenuEtatsDebutCoursImp::ChoisirDateMembre(std::int32_t valeur, double date) {
  date = std::floor(date);
  if (valeur == OptionDateDebutEdc) {
    Debut = date;
    // With a range of 10 to 12, choosing 15 as start gives 15 to 15; choosing 8 as end gives 8 to
    // 8.
    Fin = std::max(Fin, Debut);
  } else if (valeur == OptionDateFinEdc) {
    Fin = date;
    Debut = std::min(Debut, Fin);
  }
}

// The first list: steps 0 to the last of the range; the second: the first of the range to the
// day's last step.
IContenuListeRessource::TListeMembre TContenuEtatsDebutCoursImp::ListeMembre(std::int32_t valeur) {
  // The range is brought within the day's steps before either list is built. For a range of 2 to 5
  // and a last step of 9, the first list holds steps 0 to 5 at index 2, the second steps 2 to 9 at
  // index 3.
  Plage.Borner(DernierPasDuJour);
  TListeMembre l;
  if (valeur == OptionPasDebutEdc) {
    for (std::int32_t p = 0; p < Plage.NombrePasDebut(); ++p) l.Elements.push_back(HeurePas(p));
    l.Index = Plage.Premier;
  } else if (valeur == OptionPasFinEdc) {
    for (std::int32_t i = 0; i < Plage.NombrePasFin(DernierPasDuJour); ++i) l.Elements.push_back(HeurePas(Plage.Premier + i));
    l.Index = Plage.Dernier - Plage.Premier;
  }
  return l;
}

void TContenuEtatsDebutCoursImp::ChoisirListeMembre(std::int32_t valeur, std::int32_t index) {
  // A negative index, such as no selection, changes nothing. An index in the end list counts from
  // the first step of the range, not from step 0, and choosing one end changes what the other list
  // contains.
  if (index < 0) return;
  if (valeur == OptionPasDebutEdc && index < Plage.NombrePasDebut()) Plage.ChoisirDebut(index);
  if (valeur == OptionPasFinEdc && index < Plage.NombrePasFin(DernierPasDuJour)) Plage.ChoisirFin(index);
}

// Gives a pointer into Options, so writing through it changes the option directly; other values
// have none.
bool* TContenuEtatsDebutCoursImp::ValeurOption(std::int32_t valeur) {
  switch (valeur) {
    case 0: return &Options.TriParSalle;
    case 1: return &Options.UnPasHoraireParPage;
    case 2: return &Options.ColonneEmargement;
    default: return nullptr;
  }
}

std::vector<TLigneListeRessource> TContenuEtatsDebutCoursImp::LignesListe(std::int32_t) {
  if (Imprimable == nullptr) return {};
  // The range is bounded again here, since Premier and Dernier are converted to unsigned below and
  // a negative step would become a huge one.
  Plage.Borner(DernierPasDuJour);
  TDemandeEtatsDebutCours d;
  d.Debut = Debut;
  d.Fin = Fin;
  d.Sorte = Sorte;
  d.Premier = static_cast<std::uint32_t>(Plage.Premier);
  d.Dernier = static_cast<std::uint32_t>(Plage.Dernier);
  d.Options = Options;
  Imprimable->Colonnes = ColonnesEtatsDebutCours(Options, Affichage.AvecSites());
  // The time steps on the set's third colour, the summaries on its first.
  Imprimable->CouleurPas = Couleurs.Claire;
  Imprimable->CouleurResume = Couleurs.Light;
  return LignesEtatsDebutCours(Affichage, d, Imprimable->LignesParPage);
}

}  // namespace brevanor
