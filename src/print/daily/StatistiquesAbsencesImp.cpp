/*
 * Turns the results of an absence statistics display into a flat list of rows, then draws those
 * rows as a column list. ConstruireStatistiques runs a builder that appends title, totals, reasons
 * and days in paper order, with texts already formatted and cut. The printable then works from
 * Lignes alone: DefinirColonnes lays out the chosen columns and records their positions,
 * AllerALigne selects the current row, and the two drawing methods render it according to its
 * Genre. Headers are ordinary rows here, so the list's own title pass draws nothing.
 */
#include "print/daily/StatistiquesAbsencesImp.h"

#include <cmath>

#include "kernel/Traduire.h"
#include "platform/Nombres.h"
#include "platform/Texte.h"

namespace brevanor {

BV_DEFINIR_CLASSE(TImprimableStatistiquesAbsences, TImprimableOldListe)

const std::array<const char*, NombreColonnesStatistiques> CasesColonnesStatistiques = {
    "ColonneCoursPrevus", "ColonneNonAssures", "ColonneTaux",   "ColonneRemplaces",
    "ColonneRempl",       "ColonnePercu",      "ColonneHeures", "ColonneReel"};
// The index is shared with Colonnes, Positions and the cells: entry i is the title of cell i + 2.
// Reordering one without the others would put titles over the wrong figures.
const std::array<const char*, NombreColonnesStatistiques> TitresColonnesStatistiques = {
    "FicStAbsCrsPrevu",     "FicStAbsNonAssures", "FicStAbsTauxAbsence", "FicStAbsRemplace",
    "FicStAbsTauxRemplace", "FicStAbsTauxPercu",  "FicStAbsAbsences",    "FicStAbsTauxReel"};

namespace {

using TGenre = TGenreLigneStatistique;

constexpr std::uint8_t saTous = BordureHaut | BordureDroite | BordureBas | BordureGauche;

// The statistics drawn bold on the light colour: absence, perceived and real rates.
bool saTauxColore(std::size_t s) { return s == 2 || s == 5 || s == 7; }

// Accumulates the rows of one run. The number of rows already in Lignes gives both the next row's
// number and the place of the page breaks, so rows must be appended in their final order.
class TConstructeurStatistiques {
 public:
  TConstructeurStatistiques(const TFormatsStatistiques& formats, std::int32_t lignesParPage)
      : Formats(formats), LignesParPage(lignesParPage) {}

  TLigneStatistique Debuter(TGenre genre) const {
    TLigneStatistique l;
    // The number is taken before the row is stored, so a row has to be added before the next one
    // is started, or both would carry the same number.
    l.Numero = static_cast<std::int32_t>(Lignes.size()) + 1;
    l.Genre = genre;
    return l;
  }
  void Ajouter(TLigneStatistique l) {
    // Every row passes through here, which is what guarantees the length limit on cells.
    for (std::string& c : l.Cellules) c = platform::PremiersCaracteres(c, LongueurCelluleStatistique);
    Lignes.push_back(std::move(l));
  }
  void AjouterVide() { Ajouter(Debuter(TGenre::Vide)); }
  std::string Duree(std::int64_t pas) const { return Formats.Duree ? Formats.Duree(pas) : std::to_string(pas); }
  std::string DureeOuTiret(std::int64_t pas) const { return pas == 0 ? std::string("-") : Duree(pas); }
  std::string Date(double d) const {
    return platform::FormaterDate(Formats.Regionaux.FormatDateCourte, d, Formats.Regionaux);
  }

  void AjouterTitre(const IStatistiquesAbsences& s) {
    TLigneStatistique l = Debuter(TGenre::Titre);
    l.Cellules[0] = TraduireOuCle("FicImpAbsenceStatistiqueTauxDAbsenteisme") + " " + TraduireOuCle("FicStAbsLabelDu") +
                    " " + Date(s.PremiereDate()) + " " + TraduireOuCle("FicStAbsLabelAu") + " " + Date(s.DerniereDate());
    Ajouter(std::move(l));
    // DessinerLibelle stretches the title over its own row and the next, so the first blank row is
    // room the title needs; the second is spacing.
    AjouterVide();
    AjouterVide();
  }
  void AjouterSection(const char* cle) {
    TLigneStatistique l = Debuter(TGenre::TitreSection);
    l.Cellules[0] = TraduireOuCle(cle);
    Ajouter(std::move(l));
  }
  void AjouterEnTete(TGenre genre, const char* libelle) {
    TLigneStatistique l = Debuter(genre);
    if (libelle != nullptr) l.Cellules[0] = TraduireOuCle(libelle);
    // Titles are filled in for all eight statistics, chosen or not; the choice only decides later
    // which columns exist to draw them.
    for (std::size_t i = 0; i < NombreColonnesStatistiques; ++i) l.Cellules[i + 2] = TraduireOuCle(TitresColonnesStatistiques[i]);
    Ajouter(std::move(l));
  }
  // Cells 3 to 9 of a total or reason line over the period's planned courses.
  void RemplirComptes(TLigneStatistique& l, const TComptesStatistiqueAbsence& c, std::int64_t prevus) const {
    // With 200 steps planned, 30 not held, 10 replaced, 5 administrative and 5 accompanying, the
    // rates are 15% absence (30/200), 33.33% replacement (10/30), 10% perceived (20/200) and 10%
    // real (20/200). The replacement rate is the one measured against the courses not held instead
    // of the planned ones.
    l.Cellules[3] = Duree(c.NonAssures);
    l.Cellules[4] = TexteTauxStatistique(c.NonAssures, prevus);
    l.Cellules[5] = Duree(c.Remplaces);
    l.Cellules[6] = TexteTauxStatistique(c.Remplaces, c.NonAssures);
    l.Cellules[7] = TexteTauxStatistique(c.NonAssures - c.Remplaces, prevus);
    // A zero is left blank here, whereas the day rows show a dash.
    l.Cellules[8] = c.Administratifs == 0 ? std::string() : Duree(c.Administratifs);
    l.Cellules[9] = TexteTauxStatistique(c.NonAssures - c.Administratifs - c.Accompagnements, prevus);
  }
  void AjouterTotaux(const IStatistiquesAbsences& s) {
    // Without the right to see the reasons, no reason line and the plain total's label.
    const bool parMotif = s.DetailParMotif() && Formats.VoirMotifs;
    const std::int64_t prevus = s.TotalPrevus();
    TLigneStatistique l = Debuter(TGenre::Total);
    l.Cellules[0] = TraduireOuCle(parMotif ? "FicStAbsDetailParMotif" : "WinConstTotal");
    l.Cellules[2] = Duree(prevus);
    RemplirComptes(l, s.Totaux(), prevus);
    Ajouter(std::move(l));
    if (parMotif)
      for (const TMotifStatistiqueAbsence& m : s.Motifs()) {
        TLigneStatistique r = Debuter(TGenre::Motif);
        r.Cellules[0] = m.Libelle;
        r.GenreMotif = m.Genre;
        // Reasons are measured against the planned courses of the whole period, like the total, so
        // their rates can be compared with it. Cell 2 stays empty, since the label is drawn over
        // that column.
        RemplirComptes(r, m.Comptes, prevus);
        Ajouter(std::move(r));
      }
    AjouterVide();
    AjouterVide();
  }
  void AjouterJours(const IStatistiquesAbsences& s) {
    for (const TJourStatistiqueAbsence& j : s.Jours()) {
      // A multiple of the page size means the next row opens a page. With 40 rows per page and 40
      // rows stored, the header becomes row 41 and the day row 42. This relies on each row taking
      // one line of the page; testing LignesParPage first also avoids a modulo by zero.
      if (LignesParPage > 0 && static_cast<std::int64_t>(Lignes.size()) % LignesParPage == 0)
        AjouterEnTete(TGenre::EnTeteJours, "FicStAbsJour");
      TLigneStatistique l = Debuter(TGenre::Jour);
      // The weekday counts from 1 and the names from 0. A date of 0, as in a group of days, has no
      // weekday and leaves the label empty.
      if (j.Date != 0) l.Cellules[0] = Formats.Regionaux.JoursLongs[static_cast<std::size_t>(platform::JourDeLaSemaine(j.Date) - 1)];
      l.Cellules[1] = j.SansAbsence ? std::to_string(j.NombreJours) + " " + TraduireOuCle("FicStAbsJours") : Date(j.Date);
      l.Cellules[2] = Duree(j.Prevus);
      const TComptesStatistiqueAbsence& c = j.Comptes;
      if (j.SansAbsence) {
        l.Surligne = true;
        // The same text goes into cells 4 to 9 because DessinerStatistique merges them from the
        // first chosen column, whichever it is. Cell 3 stays empty.
        for (std::size_t i = 4; i < NombreCellulesStatistique; ++i) l.Cellules[i] = TraduireOuCle("FicStAbsJoursSansAbsence");
      } else {
        l.Cellules[3] = DureeOuTiret(c.NonAssures);
        l.Cellules[4] = TexteTauxStatistique(c.NonAssures, j.Prevus);
        l.Cellules[5] = DureeOuTiret(c.Remplaces);
        l.Cellules[6] = TexteTauxStatistique(c.Remplaces, c.NonAssures);
        l.Cellules[7] = TexteTauxStatistique(c.NonAssures - c.Remplaces, j.Prevus);
        l.Cellules[8] = DureeOuTiret(c.Administratifs);
        l.Cellules[9] = TexteTauxStatistique(c.NonAssures - c.Administratifs - c.Accompagnements, j.Prevus);
      }
      Ajouter(std::move(l));
    }
  }

  std::vector<TLigneStatistique> Lignes;

 private:
  // Held by reference: the formats must outlive the builder, which holds here because it lives
  // only within ConstruireStatistiques.
  const TFormatsStatistiques& Formats;
  const std::int32_t LignesParPage;
};

}  // namespace

std::string TexteTauxStatistique(std::int64_t x, std::int64_t y) {
  // This also guards the division below, and shows a negative difference, such as more replaced
  // than not held, as zero.
  if (x <= 0 || y <= 0) return "0,00%";
  // In 64 bits: a large count of grid steps times 10000 does not wrap.
  const std::int64_t centiemes = x * 10000 / y;
  return platform::FormaterReelGeneral(static_cast<long double>(centiemes) / 100) + "%";
}

std::vector<TLigneStatistique> ConstruireStatistiques(const IStatistiquesAbsences& statistiques,
                                                      const TFormatsStatistiques& formats,
                                                      std::int32_t lignesParPage) {
  TConstructeurStatistiques c(formats, lignesParPage);
  c.AjouterTitre(statistiques);
  c.AjouterSection("FicStAbsTitreTotalStat");
  c.AjouterEnTete(TGenre::EnTeteTotaux, nullptr);
  c.AjouterTotaux(statistiques);
  c.AjouterSection("FicStAbsTitreBas");
  // This first header is unconditional. If it lands on the last row of a page, AjouterJours
  // repeats it at the top of the next one before the first day.
  c.AjouterEnTete(TGenre::EnTeteJours, "FicStAbsJour");
  c.AjouterJours(statistiques);
  // The explicit move is needed because a member of a local object is not moved implicitly on
  // return; without it all the rows would be copied.
  return std::move(c.Lignes);
}

const char* ImageGenreMotifStatistique(std::uint8_t genre) {
  switch (genre) {
    case 1: return "AbsProfMotifAdministratif";
    case 2: return "AbsProfMotifPersonnel";
    case 3: return "AbsProfAccompagnement";
    // Null makes DessinerImageCarree draw nothing, so an unknown kind leaves its square empty.
    default: return nullptr;
  }
}

// ---- The printable

void TImprimableStatistiquesAbsences::DefinirColonnes() {
  std::int32_t n = 0;
  for (bool c : Colonnes) n += c ? 1 : 0;
  // The label weighs 280 and each chosen statistic 200, so the columns share the same width
  // whatever the choice. With three statistics the weights total 880 and the label takes 280/880,
  // about 32%; with none it takes everything.
  const double w = LargeurImprimable() * 10 / (280 + 200 * n);
  AjouterColonneDessin([this](TImprimableOldListe&, std::int32_t ligne, bool titre, bool, const TRect& r,
                              TCanevasImp& c) { if (!titre) DessinerLibelle(ligne, r, c); },
                       static_cast<std::int32_t>(std::lround(280 * w)));
  // Cleared first so that a new layout keeps no position from an earlier choice of columns.
  Positions.fill(0);
  DerniereColonne = 1;
  for (std::size_t s = 0; s < NombreColonnesStatistiques; ++s) {
    if (!Colonnes[s]) continue;
    // Column 1 is the label, so the first chosen statistic gets 2. With only statistics 2 and 5
    // chosen, Positions[2] is 2, Positions[5] is 3 and DerniereColonne is 3.
    Positions[s] = ++DerniereColonne;
    // s is captured by value because the function runs at drawing time, long after the loop
    // variable is gone.
    AjouterColonneDessin([this, s](TImprimableOldListe&, std::int32_t ligne, bool titre, bool, const TRect& r,
                                   TCanevasImp& c) { if (!titre) DessinerStatistique(s, ligne, r, c); },
                         static_cast<std::int32_t>(std::lround(200 * w)));
  }
}

void TImprimableStatistiquesAbsences::AllerALigne(std::int32_t n) {
  // Rows count from 1; outside the list the pointer is null and the drawing methods return at
  // once. It points into Lignes, so after any change to that vector this must be called again
  // before drawing.
  Courante = n >= 1 && n <= static_cast<std::int32_t>(Lignes.size()) ? &Lignes[static_cast<std::size_t>(n - 1)] : nullptr;
}

void TImprimableStatistiquesAbsences::DessinerImageCarree(TCanevasImp& c, const TRect& r, const char* nom) const {
  if (nom == nullptr || !Image) return;
  TRect carre = r;
  CentrerCarre(carre, 0.8);
  DessinerImageListe(c, carre, clSilver, Image(nom));
}

void TImprimableStatistiquesAbsences::DessinerLibelle(std::int32_t ligne, const TRect& r, TCanevasImp& c) {
  if (Courante == nullptr) return;
  const TLigneStatistique& l = *Courante;
  const std::string& texte = l.Cellules[0];
  switch (l.Genre) {
    case TGenre::Titre: {
      TRect t = r;
      EtendueColonnes(t, 1, DerniereColonne);
      // The enlarged text needs the height of the blank row that follows, which draws nothing
      // itself.
      EtendueLignes(t, ligne, ligne + 1);
      const std::int32_t taille = c.Police.Taille();
      c.Police.SetTaille(taille + 2);
      AppliquerPolice(c, clBlack, StyleGras);
      DessinerTexte(c, t, "", false, DT_CENTER, texte);
      // The canvas is shared with the cells drawn next, so the size has to be put back.
      c.Police.SetTaille(taille);
      break;
    }
    case TGenre::TitreSection: {
      TRect t = r;
      EtendueColonnes(t, 1, DerniereColonne);
      AppliquerPolice(c, clBlack, StyleGras);
      DessinerTexte(c, t, ".", true, 0, texte);
      break;
    }
    case TGenre::EnTeteTotaux:
    case TGenre::EnTeteJours:
      DessinerCellule(c, r, true, clBlack, StyleGras, clSilver, saTous, DT_CENTER | DT_VCENTER, texte);
      break;
    case TGenre::Total: DessinerCellule(c, r, true, clBlack, StyleGras, clWhite, saTous, DT_VCENTER, texte); break;
    case TGenre::Motif: {
      TRect t = r;
      // When the planned column is present, the label extends over it, and DessinerStatistique
      // leaves that column alone for these rows. When it is absent, the label keeps its own
      // column.
      if (Positions[0] != 0) EtendueColonnes(t, 1, Positions[0]);
      const std::int32_t cote = t.Bottom - t.Top;
      DessinerFond(c, t, true, clWhite);
      AppliquerPolice(c, clBlack, 0);
      // The text stops short of a square as wide as the row is high, reserved at the right end for
      // the picture of the reason kind.
      DessinerTexte(c, TRect{t.Left, t.Top, t.Right - cote, t.Bottom}, ".", true, DT_VCENTER, texte);
      DessinerImageCarree(c, TRect{t.Right - cote, t.Top, t.Right, t.Bottom}, ImageGenreMotifStatistique(l.GenreMotif));
      DessinerBordures(c, t, clBlack, saTous);
      break;
    }
    case TGenre::Jour:
      DessinerFond(c, r, true, l.Surligne ? Couleurs.Claire : clWhite);
      AppliquerPolice(c, clBlack, 0);
      DessinerTexte(c, r, "", false, DT_VCENTER, texte);
      // Day name and date share one cell, the first at its left and the second at its right.
      DessinerTexte(c, r, "", false, DT_RIGHT | DT_VCENTER, l.Cellules[1]);
      DessinerBordures(c, r, clBlack, saTous);
      break;
    case TGenre::Vide: break;
  }
}

void TImprimableStatistiquesAbsences::DessinerStatistique(std::size_t s, std::int32_t, const TRect& r, TCanevasImp& c) {
  if (Courante == nullptr) return;
  const TLigneStatistique& l = *Courante;
  // Cells 0 and 1 belong to the label column, hence the offset of 2.
  const std::string& texte = l.Cellules[s + 2];
  const std::uint32_t droite = DT_RIGHT | DT_VCENTER;
  switch (l.Genre) {
    case TGenre::EnTeteTotaux:
    case TGenre::EnTeteJours: {
      if (s < 6) {
        DessinerCellule(c, r, true, clBlack, StyleGras, clSilver, saTous, DT_CENTER | DT_VCENTER, texte);
        break;
      }
      // Hours and real rate: the picture of their reason kind at the right end.
      const std::int32_t cote = r.Bottom - r.Top;
      DessinerFond(c, r, true, clSilver);
      AppliquerPolice(c, clBlack, StyleGras);
      DessinerTexte(c, TRect{r.Left, r.Top, r.Right - cote, r.Bottom}, ".", true, DT_CENTER | DT_VCENTER, texte);
      DessinerImageCarree(c, TRect{r.Right - cote, r.Top, r.Right, r.Bottom}, ImageGenreMotifStatistique(s == 6 ? 1 : 2));
      DessinerBordures(c, r, clBlack, saTous);
      break;
    }
    case TGenre::Motif:
      if (s == 0) break;  // under the reason's label
      [[fallthrough]];
    case TGenre::Total:
      DessinerCellule(c, r, true, clBlack, StyleGras, saTauxColore(s) ? Couleurs.Claire : clWhite, saTous, droite, texte);
      break;
    case TGenre::Jour: {
      if (!l.Surligne) {
        const bool taux = saTauxColore(s);
        DessinerCellule(c, r, true, clBlack, taux ? StyleGras : 0, taux ? Couleurs.Claire : clWhite, saTous, droite,
                        texte);
        break;
      }
      // The planned figure and the empty courses-not-held cell keep their own boxes; the merged
      // cell starts after them.
      if (s < 2) {
        DessinerCellule(c, r, true, clBlack, 0, Couleurs.Claire, saTous, s == 0 ? droite : DT_VCENTER, texte);
        break;
      }
      // One merged cell from the first present of the last six statistics to the last column.
      std::size_t premiere = 2;
      while (premiere < NombreColonnesStatistiques && Positions[premiere] == 0) ++premiere;
      if (s != premiere) break;
      TRect t = r;
      EtendueColonnes(t, Positions[s], DerniereColonne);
      DessinerCellule(c, t, true, clBlack, 0, Couleurs.Claire, saTous, DT_VCENTER, texte);
      break;
    }
    // Titles, section titles and blank rows draw nothing here, so the label text stretched across
    // these columns is not covered.
    default: break;
  }
}

}  // namespace brevanor
