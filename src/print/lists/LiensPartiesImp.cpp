/*
 * Builds and draws the table of links between one class part and the other parts of its class.
 * LignesLiensParties turns the selection into rows, a header row and then one row per other part,
 * and stores the marks and the link as 0 or 1 in Valeurs. DefinirColonnes registers three drawn
 * columns whose callbacks hand the current row to DessinerCellule, which picks text, mark or arrow
 * from those values. TContenuLiensPartiesImp feeds the same Selection to the refusal test and to
 * the rows.
 */
#include "print/lists/LiensPartiesImp.h"

#include <algorithm>

#include "kernel/Traduire.h"
#include "model/reference/classparts/PartiesDeClasse.h"
#include "ui/kit/models/StylesPolice.h"
#include "ui/sheets/members/models/LiensParties.h"

namespace brevanor {

BV_DEFINIR_CLASSE(TImprimableLiensParties, TImprimableListeRessources)

std::vector<TLigneListeRessource> LignesLiensParties(TNetBase* base, std::uint32_t nombreSelectionnes,
                                                     std::uint8_t genre, std::uint32_t numero) {
  std::vector<TLigneListeRessource> r;
  TLiensParties liens(base);
  // Without a usable selection or another part, the result is fully empty: not even the header row
  // is added.
  if (!liens.Actualiser(nombreSelectionnes, genre, numero) || liens.NombreLignes() == 0) return r;
  const std::uint32_t a = liens.PartieSelectionnee();
  // The returned reference holds only until the next call, since emplace_back may move the rows.
  // Numero is the size after the addition, so the header is 1 and the first link line is 2.
  const auto ajouter = [&]() -> TLigneListeRessource& {
    r.emplace_back();
    r.back().Numero = static_cast<std::int32_t>(r.size());
    return r.back();
  };
  TLigneListeRessource& e = ajouter();
  e.Sorte = SorteEnTeteLiens;
  e.Textes = {TraduireOuCle("FicAffLiensPartieA"), TraduireOuCle("FicAffLiensLien"), TraduireOuCle("FicAffLiensPartieB")};
  // Lines are numbered from 1, hence the inclusive bound.
  for (int n = 1; n <= liens.NombreLignes(); ++n) {
    const std::uint32_t b = liens.PartieDeLigne(n);
    TLigneListeRessource& l = ajouter();
    l.Sorte = SorteLigneLiens;
    l.Ressource = a;
    l.Textes = {CouperTexteListe(TAccesPartiesDeClasse::GetNomFormate(base, a, 2), 50), std::string(),
                CouperTexteListe(TAccesPartiesDeClasse::GetNomFormate(base, b, 2), 50)};
    // DessinerCellule reads these by position: 0 is the mark of part A, 1 the link, 2 the mark of
    // part B. The middle text stays empty because the link is drawn from value 1.
    l.Valeurs = {liens.PartitionCyan(a) ? 1u : 0u, liens.SontLiees(b) ? 1u : 0u, liens.PartitionCyan(b) ? 1u : 0u};
  }
  return r;
}

void TImprimableLiensParties::DefinirColonnes() {
  // The widths share u in the ratio 2:1:2. A printable width of 190 gives u = 1900 and columns of
  // 760, 380 and 760. Multiplying before dividing by 5 keeps the rounding loss below one unit per
  // column.
  const std::int32_t u = static_cast<std::int32_t>(LargeurImprimable() * 10);
  constexpr std::int32_t poids[] = {2, 1, 2};
  for (std::int32_t k = 0; k < 3; ++k)
    AjouterColonneDessin(
        [this, k](TImprimableOldListe&, std::int32_t, bool titre, bool donnee, const TRect& r, TCanevasImp& c) {
          // DessinerCellule dereferences the current row without a test, so the null check has to
          // stay here.
          if (!titre && donnee && LigneCourante() != nullptr) DessinerCellule(k, r, c);
        },
        u * poids[k] / 5);
}

void TImprimableLiensParties::DessinerCellule(std::int32_t k, const TRect& r, TCanevasImp& c) {
  const TLigneListeRessource& l = *LigneCourante();
  constexpr std::uint8_t tous = BordureHaut | BordureDroite | BordureBas | BordureGauche;
  // A value missing from the row counts as off, so a short Valeurs is never read past its end.
  const auto valeur = [&](std::size_t i) { return i < l.Valeurs.size() && l.Valeurs[i] != 0; };
  const std::string_view texte =
      static_cast<std::size_t>(k) < l.Textes.size() ? std::string_view(l.Textes[static_cast<std::size_t>(k)]) : "";
  // The header is an ordinary data row told apart by Sorte; it returns early so that the white
  // ground and the marks below are not drawn over it.
  if (l.Sorte == SorteEnTeteLiens) {
    DessinerFond(c, r, true, clSilver);
    AppliquerPolice(c, clBlack, StyleGras);
    DessinerTexte(c, r, ".", true, DT_CENTER | DT_VCENTER, texte);
    DessinerBordures(c, r, clBlack, tous);
    return;
  }
  DessinerFond(c, r, true, clWhite);
  const std::int32_t h = r.Hauteur();
  if (k == 1) {
    if (valeur(1)) {
      if (EstNoirEtBlanc()) {
        AppliquerPolice(c, clBlack, StyleGras);
        DessinerTexte(c, r, "", false, DT_CENTER | DT_VCENTER, "<-->");
      } else {
        // The arrow's zone is centred, twice as wide as the row is high, with an eighth of the
        // height free above and below. For a cell 100 wide and 20 high it starts 30 from the left,
        // is 40 wide and leaves 2 at top and bottom.
        const std::int32_t gauche = r.Left + (r.Largeur() - 2 * h) / 2;
        const TRect zone{gauche, r.Top + h / 8, gauche + 2 * h, r.Bottom - h / 8};
        DessinerFond(c, zone, true, clWhite);
        // With no image provider, or no image under that name, the cell just stays white.
        if (const IImageImp* i = Image ? Image("LienEntrePartie") : nullptr) DessinerImage(c, zone, clWhite, false, i);
      }
    }
  } else {
    // The partition's mark in a square of the cell's height, then the name.
    const std::int32_t cote = std::max<std::int32_t>(1, h * 2 / 5);
    // With h = 20 the square's side is 8 and its offset 6 both ways, so the name starts 24 from
    // the cell's left edge.
    const std::int32_t x = r.Left + (h - cote) / 2, y = r.Top + (h - cote) / 2;
    DessinerFond(c, TRect{x, y, x + cote, y + cote}, true, valeur(k == 0 ? 0 : 2) ? clFuchsia : clLime);
    AppliquerPolice(c, clBlack, StyleGras);
    TRect t = r;
    t.Left = x + cote + 10;
    DessinerTexte(c, t, ".", true, DT_VCENTER, texte);
  }
  // Borders come last so that the fills above cannot cover them.
  DessinerBordures(c, r, clBlack, tous);
}

const TDeclarationListeRessource DeclarationLiensParties{
    "TFicheImpRessourceClasseLien",
    0,
    0,
    "FicImpRessourceClasseLienTitre",
    "FicImpRessourceClasseLienTitreFenetre",
    553,
    391,
    false,
    false,
    "WinImpressionPourImprimerLiens",
    nullptr,
};

TContenuLiensPartiesImp::TContenuLiensPartiesImp(TNetBase* base, TSelectionLiensImp selection)
    : TContenuMembreListe(base, {}, {}), Selection(selection) {}

std::string TContenuLiensPartiesImp::TexteRefus(const TDeclarationListeRessource& d, TNetBase*) {
  // An empty text lets the dialog open. A part that passes this test can still yield no rows when
  // its class has no other part.
  return Selection.Nombre != 1 || Selection.Genre != GenreImpPartie ? TraduireOuCle(d.CleRefus) : std::string();
}

std::vector<TLigneListeRessource> TContenuLiensPartiesImp::LignesListe(std::int32_t) {
  return LignesLiensParties(Base, Selection.Nombre, Selection.Genre, Selection.Numero);
}

}  // namespace brevanor
