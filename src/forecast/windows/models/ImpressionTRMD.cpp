/*
 * Turns a TRMD table into print lines and draws them cell by cell. ConstruireLignesTRMD produces
 * one line per discipline, then the totals, the allotment and the gaps, with blank lines between
 * these last three. While printing, AllerALigne selects the current line and the functions
 * registered by DefinirColonnes hand each cell to DessinerCelluleTRMD, which draws according to
 * the line's kind. Texts are stored from index 0 while columns are numbered from 1, so column c
 * reads slot c - 1 throughout.
 */
#include "forecast/windows/models/ImpressionTRMD.h"

#include "forecast/windows/models/BesoinsMoyens.h"
#include "kernel/Traduire.h"
#include "ui/kit/models/StylesPolice.h"

namespace brevanor {

BV_DEFINIR_CLASSE(TImprimableTRMD, TImprimableOldListe)

namespace {

constexpr std::uint8_t itTous = BordureHaut | BordureDroite | BordureBas | BordureGauche;

// A title of the three header rows: its row, its first and last columns (from 1), its last row.
struct TTitreTRMDImp {
  // Rows count from 0, unlike the columns.
  std::int32_t Ligne, Premiere, Derniere, DerniereLigne;
  const char* Cle;
};
// Together the entries cover each cell of the 3 by 12 header exactly once. A changed span needs
// its neighbours changed too, or cells would overlap or stay unpainted.
constexpr TTitreTRMDImp itTitres[] = {
    {0, 1, 1, 2, "FicTRMDDisciplines"},
    {0, 2, 4, 0, "FicTRMDBesoinEtablissement"},
    {0, 5, 6, 0, "FicTRMDMoyensDefinitifs"},
    {0, 7, 7, 0, "FicTRMDEcartD"},
    {0, 8, 10, 0, "FicTRMDMoyensProvisoires"},
    {0, 11, 11, 0, "FicAffPrevisionTRMDTotalMoyens"},
    {0, 12, 12, 0, "FicTRMDEcartP"},
    {1, 2, 3, 1, "FicTRMDDetailDesHeures"},
    {1, 4, 4, 1, "FicTRMDTotalB"},
    {1, 5, 5, 1, ""},
    {1, 6, 6, 1, "FicTRMDTotalD"},
    {1, 7, 7, 1, "FicTRMDDMoinsB"},
    {1, 8, 8, 1, "FicTRMDColonneH"},
    {1, 9, 9, 1, ""},
    {1, 10, 10, 1, "FicTRMDColonneP"},
    {1, 11, 11, 1, "FicTRMDTDPH"},
    {1, 12, 12, 1, "FicTRMDTMoinsB"},
    {2, 2, 2, 2, "FicAffPrevisionTRMDPonderees"},
    {2, 3, 3, 2, "FicTRMDAHE"},
    {2, 4, 4, 2, "FicTRMDBesoinsEts"},
    {2, 5, 5, 2, "FicTRMDPostes"},
    {2, 6, 6, 2, "FicTRMDHeures"},
    {2, 7, 7, 2, ""},
    {2, 8, 8, 2, "FicTRMDHSA"},
    {2, 9, 9, 2, "FicTRMDPostes"},
    {2, 10, 10, 2, "FicTRMDHeures"},
    {2, 11, 11, 2, "FicTRMDPrevisions"},
    {2, 12, 12, 2, ""},
};

// The labels of the allotment and gaps lines: over columns 2-3, 5-7 (both shortened to fit)
// and 9-11 (drawn whole).
struct TLibelleTRMDImp {
  std::int32_t Premiere, Derniere;
  bool Raccourcir;
  const char* Dotation;
  const char* Ecarts;
};
// Each label ends just before the column of its figure: 4, 8 and 12.
constexpr TLibelleTRMDImp itLibelles[] = {
    {2, 3, true, "FicAffPrevisionTRMDLabelTotalDGH", "FicTRMDLabelHS"},
    {5, 7, true, "FicAffPrevisionTRMDLabelHSDGH", "FicTRMDLabelEcartHS"},
    {9, 11, false, "FicTRMDLabelHPoste", "FicTRMDLabelecartHPoste"},
};

// Formats the value only; callers copy the Rouge flag themselves.
std::string itDuree(TNetBase* base, const TFigureDotation& f) { return TexteDureeTRMD(base, f.Valeur); }

}  // namespace

// The result has five lines more than the table has disciplines: 12 disciplines give 17 lines, and
// an empty table still gives the five.
std::vector<TLigneTRMDImp> ConstruireLignesTRMD(TNetBase* base, const TTableTRMD& table, std::uint32_t classeLargeur) {
  std::vector<TLigneTRMDImp> lignes;
  for (std::size_t i = 0; i < table.Nombre(); ++i) {
    TLigneTRMDImp l;
    l.Textes[0] = table.TexteDiscipline(base, i, classeLargeur);
    for (std::uint8_t c = ColTRMDPonderes; c <= ColTRMDTMoinsB; ++c) l.Textes[c - 1] = table.TexteCellule(base, i, c);
    lignes.push_back(l);
  }
  TLigneTRMDImp totaux;
  totaux.Genre = TGenreLigneTRMDImp::Totaux;
  // A column neither listed here nor set just below keeps an empty text, and its cell is still
  // painted on the totals line. The label of the first column is supplied when drawing.
  for (const std::uint8_t c : {ColTRMDPonderes, ColTRMDAHE, ColTRMDB, ColTRMDD, ColTRMDHSA, ColTRMDPostesProvisoires,
                               ColTRMDP, ColTRMDT, ColTRMDTMoinsB})
    totaux.Textes[c - 1] = table.TexteTotal(base, c);
  // The D - B total is printed even when it is 0.
  totaux.Textes[ColTRMDDMoinsB - 1] = TexteDureeTRMD(base, table.Totaux().D - table.Totaux().B);
  lignes.push_back(totaux);
  const TDotationTRMD d = table.Dotation(base);
  TLigneTRMDImp vide;
  vide.Genre = TGenreLigneTRMDImp::Vide;
  lignes.push_back(vide);
  TLigneTRMDImp dotation;
  dotation.Genre = TGenreLigneTRMDImp::Dotation;
  // Slots 3, 7 and 11 are columns 4, 8 and 12, the only ones drawn as framed figures on the
  // allotment and gaps lines. A text put in another slot would not appear.
  dotation.Textes[3] = TexteDureeTRMD(base, d.TotalDGH);
  dotation.Textes[7] = TexteDureeTRMD(base, d.HSDGH);
  dotation.Textes[11] = itDuree(base, d.HeuresPoste);
  dotation.Rouge[11] = d.HeuresPoste.Rouge;
  lignes.push_back(dotation);
  lignes.push_back(vide);
  TLigneTRMDImp ecarts;
  ecarts.Genre = TGenreLigneTRMDImp::Ecarts;
  ecarts.Textes[3] = itDuree(base, d.EcartTotal);
  ecarts.Rouge[3] = d.EcartTotal.Rouge;
  ecarts.Textes[7] = itDuree(base, d.EcartHS);
  ecarts.Rouge[7] = d.EcartHS.Rouge;
  // The post-hours gap with its sign: "-" then the opposite value when it is negative.
  ecarts.Textes[11] = d.EcartHPoste.Rouge ? "-" + TexteDureeTRMD(base, -d.EcartHPoste.Valeur)
                                          : TexteDureeTRMD(base, d.EcartHPoste.Valeur);
  ecarts.Rouge[11] = d.EcartHPoste.Rouge;
  lignes.push_back(ecarts);
  return lignes;
}

void TImprimableTRMD::DefinirColonnes() {
  std::int32_t somme = 0;
  for (const std::int32_t p : PoidsColonnesTRMD) somme += p;
  for (std::size_t i = 0; i < PoidsColonnesTRMD.size(); ++i) {
    // The division comes last so that no fraction is lost before scaling. A weight of 10 out of
    // 100 on a printable width of 190 gives 10 * 10 * 190 / 100 = 190. The cast drops the
    // remainder, so the columns may fall slightly short of the full width but do not exceed it.
    const auto largeur = static_cast<std::int32_t>(PoidsColonnesTRMD[i] * 10 * LargeurImprimable() / somme);
    AjouterColonneDessin([this, i](TImprimableOldListe&, std::int32_t l, bool t, bool, const TRect& r,
                                   TCanevasImp& c) { DessinerCelluleTRMD(l, t, i, r, c); },
                         largeur);
  }
}

// Lines count from 1, and a number out of range leaves no current line, so the cells stay blank.
// Courante points into Lignes, which must not change between this call and the drawing of the
// line.
void TImprimableTRMD::AllerALigne(std::int32_t n) {
  Courante = n >= 1 && n <= static_cast<std::int32_t>(Lignes.size()) ? &Lignes[static_cast<std::size_t>(n - 1)] : nullptr;
}

void TImprimableTRMD::DessinerCelluleTRMD(std::int32_t ligne, bool titre, std::size_t colonne, const TRect& r,
                                          TCanevasImp& c) {
  const auto numero = static_cast<std::int32_t>(colonne) + 1;
  if (titre) {
    // A title over several columns or rows is painted by its first cell.
    for (const TTitreTRMDImp& t : itTitres) {
      // A cell covered by a wider title matches no entry and paints nothing: on row 0, column 3
      // lies under the title that starts at column 2 and ends at column 4.
      if (t.Ligne != ligne || t.Premiere != numero) continue;
      TRect zone = r;
      EtendueColonnes(zone, t.Premiere, t.Derniere);
      EtendueLignes(zone, t.Ligne, t.DerniereLigne);
      // The first header row is bold, except the disciplines title, which spans all three rows.
      const std::uint8_t style = ligne == 0 && numero != 1 ? StyleGras : 0;
      DessinerCellule(c, zone, true, clBlack, style, clSilver, itTous, DT_CENTER | DT_VCENTER,
                      *t.Cle != '\0' ? TraduireOuCle(t.Cle) : std::string());
    }
    return;
  }
  if (Courante == nullptr || Courante->Genre == TGenreLigneTRMDImp::Vide) return;
  const TLigneTRMDImp& l = *Courante;
  const std::string& texte = l.Textes[colonne];
  switch (l.Genre) {
    case TGenreLigneTRMDImp::Discipline:
      if (numero == 1)
        DessinerCellule(c, r, true, clBlack, 0, clSilver, itTous, DT_VCENTER | DT_SINGLELINE, texte);
      else
        DessinerCellule(c, r, true, clBlack, 0, clWhite, itTous, DT_RIGHT | DT_VCENTER | DT_SINGLELINE, texte);
      // The detail image marks three of the hours columns, only where the cell has a text and an
      // image list was supplied. It is drawn after the cell, whose background would otherwise hide
      // it.
      if ((numero == ColTRMDPonderes || numero == ColTRMDD || numero == ColTRMDP) && !texte.empty() &&
          ImageDetail != nullptr) {
        // A square a third of the row high, 2 pixels in from the cell's left edge.
        const std::int32_t cote = (r.Bottom - r.Top) / 3;
        // Centres the square vertically: a row 30 high gives a side of 10, placed 10 below the
        // top.
        const std::int32_t haut = r.Top + (r.Bottom - r.Top - cote) / 2;
        DessinerImageListe(c, TRect{r.Left + 2, haut, r.Left + 2 + cote, haut + cote}, clWhite, ImageDetail);
      }
      return;
    case TGenreLigneTRMDImp::Totaux:
      if (numero == 1) {
        DessinerCellule(c, r, true, clBlack, StyleGras, clWhite, itTous, DT_RIGHT | DT_VCENTER | DT_SINGLELINE,
                        TraduireOuCle("FicTRMDTotaux"));
        return;
      }
      // The text is white, so a dark background is required; the first predefined set supplies it
      // when no colours were chosen.
      DessinerCellule(c, r, true, clWhite, 0, Couleurs.EstVide() ? JeuCouleursPredefini(0).Sombre : Couleurs.Sombre,
                      itTous, DT_RIGHT | DT_VCENTER | DT_SINGLELINE, texte);
      return;
    case TGenreLigneTRMDImp::Dotation:
    case TGenreLigneTRMDImp::Ecarts: {
      const bool dotation = l.Genre == TGenreLigneTRMDImp::Dotation;
      if (numero == 1) {
        AppliquerPolice(c, clBlack, StyleGras);
        DessinerTexte(c, r, "", true, DT_VCENTER | DT_SINGLELINE, TraduireOuCle(dotation ? "FicTRMDDotation" : "FicTRMDEcarts"));
        return;
      }
      if (numero == 4 || numero == 8 || numero == 12) {
        DessinerCellule(c, r, true, l.Rouge[colonne] ? clRed : clBlack, StyleGras, clWhite, itTous,
                        DT_RIGHT | DT_VCENTER | DT_SINGLELINE, texte);
        return;
      }
      // Only the first column of a label draws it. The other columns it runs over find no entry
      // and leave the text intact.
      for (const TLibelleTRMDImp& e : itLibelles) {
        if (e.Premiere != numero) continue;
        TRect zone = r;
        EtendueColonnes(zone, e.Premiere, e.Derniere);
        AppliquerPolice(c, clBlack, 0);
        DessinerTexte(c, zone, "", e.Raccourcir, DT_RIGHT | DT_VCENTER | DT_SINGLELINE,
                      TraduireOuCle(dotation ? e.Dotation : e.Ecarts));
      }
      return;
    }
    // Blank lines have already returned before the switch; the case is kept so that the kind is
    // handled explicitly.
    case TGenreLigneTRMDImp::Vide: return;
  }
}

}  // namespace brevanor
