/*
 * Lays the cost table out as one flat list of printed lines, then draws that list cell by cell.
 * The builder cuts the levels into blocks of as many columns as the page setting allows; each
 * block runs through all the subjects on pages of its own. Page breaks are worked out while the
 * lines are built, from the length of the list, so blank lines and repeated headers are real
 * entries of it. For drawing, AllerALigne selects the current line, and the column callbacks set
 * by DefinirColonnes draw it: columns 0 to 2 hold the label, the following ones the values in the
 * order they were pushed.
 */
#include "forecast/windows/models/ImpressionCout.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "forecast/windows/models/CoutStructures.h"
#include "kernel/Traduire.h"
#include "ui/kit/models/StylesPolice.h"

namespace brevanor {

BV_DEFINIR_CLASSE(TImprimableCout, TImprimableOldListe)

namespace {

constexpr std::uint8_t icTous = BordureHaut | BordureDroite | BordureBas | BordureGauche;

// Builds the lines in one pass and serves once, since Construire moves the list out. Bloc, Total,
// Premier, Nombre and NumeroPage describe the block under way, and the line helpers read them
// instead of taking parameters, so they must be set before EnTetes is called.
class TConstructionCout {
 public:
  TConstructionCout(TNetBase* base, const TCoutStructures& cout, const TMiseEnPageCout& page)
      : Base(base), Cout(cout), Page(page), Entete(page.NoirEtBlanc ? TColor(0x808080) : page.Titre) {}

  std::vector<TLigneCoutImp> Construire() {
    const std::size_t niveaux = Cout.NiveauxCout().size();
    if (niveaux == 0 || Cout.MatieresCout().empty()) return {};
    const auto n = static_cast<std::size_t>(std::clamp(Page.ColonnesParPage, 1, MaximumColonnesCout));
    std::size_t premier = 0;
    // With 10 levels and n = 4, block 1 shows the total and levels 0 to 2, block 2 levels 3 to 6,
    // block 3 levels 7 to 9.
    for (std::uint32_t bloc = 1; premier < niveaux || bloc == 1; ++bloc) {
      Bloc = bloc;
      Total = bloc == 1;
      // The first block's total column takes one of its places (a page of one column shows the
      // total alone).
      const std::size_t place = Total ? n - 1 : n;
      Premier = premier;
      Nombre = std::min(place, niveaux - premier);
      NumeroPage = 1;
      EnTetes();
      Heures();
      for (std::size_t m = 0; m < Cout.MatieresCout().size(); ++m) Matiere(m);
      // The page arithmetic takes the list's whole length modulo the page length, so a block has
      // to end on a full page for the next one to start at the top of a page.
      RemplirPage();
      premier += Nombre;
      if (Nombre == 0 && !Total) break;
    }
    return std::move(Lignes);
  }

 private:
  TLigneCoutImp Nouvelle(TGenreLigneCoutImp genre) {
    TLigneCoutImp l;
    l.Bloc = Bloc;
    l.Genre = genre;
    return l;
  }
  TValeurCoutImp SurEntete(std::string texte) const { return {std::move(texte), Entete, clWhite, true}; }
  // A line of the level columns: the total's value, then each level's.
  void LigneChiffres(TGenreLigneCoutImp genre, const char* cle, const std::function<std::string()>& total,
                     const std::function<std::string(std::size_t)>& niveau) {
    TLigneCoutImp l = Nouvelle(genre);
    l.Libelle = TraduireOuCle(cle);
    if (Total) l.Valeurs.push_back(SurEntete(total()));
    for (std::size_t c = Premier; c < Premier + Nombre; ++c) l.Valeurs.push_back(SurEntete(niveau(c)));
    Lignes.push_back(std::move(l));
  }
  // The level names come back on each page of a block, the headcount and class figures only on its
  // first. Later pages therefore open with a single header line.
  void EnTetes() {
    TLigneCoutImp noms = Nouvelle(TGenreLigneCoutImp::Niveaux);
    noms.Libelle = TraduireOuCle("FicCoutStructurePRVNiveau");
    if (Total) noms.Valeurs.push_back(SurEntete(TraduireOuCle("FicCoutStructurePRVTotal")));
    for (std::size_t c = Premier; c < Premier + Nombre; ++c)
      noms.Valeurs.push_back({Cout.TexteLibelleNiveau(Base, c), clSilver, clBlack, true});
    Lignes.push_back(std::move(noms));
    if (NumeroPage != 1) return;
    LigneChiffres(TGenreLigneCoutImp::Chiffres, "FicCoutStructurePRVNbEleves", [&] { return Cout.TexteEffectifTotal(); },
                  [&](std::size_t c) { return Cout.TexteEffectifNiveau(c); });
    LigneChiffres(TGenreLigneCoutImp::Chiffres, "FicCoutStructurePRVNbClasses",
                  [&] { return Cout.TexteNombreClassesTotal(); }, [&](std::size_t c) { return Cout.TexteNombreClassesNiveau(c); });
    LigneChiffres(TGenreLigneCoutImp::Chiffres, "FicCoutStructurePRVEffMoy", [&] { return Cout.TexteEffectifMoyenTotal(); },
                  [&](std::size_t c) { return Cout.TexteEffectifMoyenNiveau(c); });
  }
  void Heures() {
    LigneChiffres(TGenreLigneCoutImp::Heures, "FicCoutStructurePRVTotalHeures", [&] { return Cout.TexteHeuresTotales(Base); },
                  [&](std::size_t c) { return Cout.TexteHeuresNiveau(Base, c); });
    LigneChiffres(TGenreLigneCoutImp::Heures, "FicCoutStructurePRVHPE", [&] { return Cout.TexteHeuresParEleveTotal(); },
                  [&](std::size_t c) { return Cout.TexteHeuresParEleveNiveau(c); });
  }
  // The lines left on the current page, from 1 to the page length: 38 lines at 40 per page leave
  // 2, but 40 lines leave 40, because a full page counts as a new empty one. The lower bound of 1
  // on the page length avoids a modulo by zero.
  std::int32_t Reste() const {
    const auto lpp = std::max(1, Page.LignesParPage);
    return lpp - static_cast<std::int32_t>(Lignes.size()) % lpp;
  }
  void RemplirPage() {
    const auto lpp = std::max(1, Page.LignesParPage);
    // On a full page Reste gives a whole page, so without this exit an entirely blank page would
    // be added.
    if (Lignes.size() % static_cast<std::size_t>(lpp) == 0) return;
    for (std::int32_t k = Reste(); k > 0; --k) Lignes.push_back(Nouvelle(TGenreLigneCoutImp::Vide));
  }
  void Matiere(std::size_t m) {
    const TMatiereCout& mc = Cout.MatieresCout()[m];
    // A sub-family heading asks for two lines so that it does not end a page cut off from its
    // first subject. At 40 lines per page with 39 used, one blank line is added and the heading
    // goes to the next page.
    const std::int32_t besoin = mc.EstEntete() ? 2 : 1;
    const auto lpp = std::max(1, Page.LignesParPage);
    bool repete = false;
    // The exactly full page is handled apart: Reste then reports a whole free page, so the test
    // below would not see that a header is due.
    if (Lignes.size() % static_cast<std::size_t>(lpp) == 0) {
      ++NumeroPage;
      EnTetes();
      repete = true;
    }
    if (besoin > Reste()) {
      RemplirPage();
      ++NumeroPage;
      EnTetes();
      repete = true;
    }
    TLigneCoutImp l = Nouvelle(TGenreLigneCoutImp::Matiere);
    l.Entete = mc.EstEntete();
    l.DansFamille = mc.SousFamille >= 0;
    // Set only on the first subject line under a repeated header, where the family stripe needs a
    // top border of its own.
    l.ApresEntete = repete;
    if (l.Entete) {
      l.Libelle = Cout.TexteSousFamille(Base, m);
    } else {
      l.Matiere = Cout.TexteMatiere(Base, m);
      l.Modalite = Cout.TexteModaliteMatiere(m);
    }
    const bool gras = l.Entete || !l.DansFamille;
    if (Total) l.Valeurs.push_back({Cout.TexteHeuresMatiere(Base, m), Entete, clWhite, gras});
    for (std::size_t c = Premier; c < Premier + Nombre; ++c)
      l.Valeurs.push_back({Cout.TexteHeuresCellule(Base, m, c), clWhite, clBlack, gras});
    Lignes.push_back(std::move(l));
  }

  TNetBase* Base;
  // Held by reference: the cost structures must outlive the builder.
  const TCoutStructures& Cout;
  TMiseEnPageCout Page;
  TColor Entete;
  std::vector<TLigneCoutImp> Lignes;
  std::uint32_t Bloc = 1;
  bool Total = true;
  std::size_t Premier = 0, Nombre = 0;
  std::int32_t NumeroPage = 1;
};

}  // namespace

// The width is in the unit of the 350 and 144 constants, tenths of a millimetre at scale 1. A
// width of 1900 gives (1900 - 350) / 144 = 10.76, so 10 columns before the cap; 400 gives 0,
// raised to 1. DefinirColonnes lays out the same widths, so both must change together.
std::int32_t ColonnesNiveauParPage(double largeur, double s) {
  const double fixe = 350 * s, niveau = 144 * s;
  if (niveau <= 0) return 1;
  return std::clamp(static_cast<std::int32_t>(std::floor((largeur - fixe) / niveau)), 1, MaximumColonnesCout);
}

std::vector<TLigneCoutImp> ConstruireLignesCout(TNetBase* base, const TCoutStructures& cout, const TMiseEnPageCout& page) {
  return TConstructionCout(base, cout, page).Construire();
}

void TImprimableCout::DefinirColonnes() {
  const double s = TaillePolice / 8;
  const double w = LargeurImprimable() * 10;  // tenths of a millimetre
  const double fixe = 350 * s;
  if (w <= fixe) return;
  const std::int32_t n = ColonnesNiveauParPage(w, s);
  const auto ajouter = [this](std::size_t colonne, std::int32_t largeur) {
    AjouterColonneDessin([this, colonne](TImprimableOldListe&, std::int32_t, bool titre, bool, const TRect& r,
                                         TCanevasImp& c) {
      // Nothing is drawn for a title, as the headers are ordinary lines of the list.
      if (!titre) DessinerCelluleCout(colonne, r, c);
    },
                         largeur);
  };
  // These three widths add up to the 350 of the fixed part.
  ajouter(0, static_cast<std::int32_t>(30 * s));
  ajouter(1, static_cast<std::int32_t>(260 * s));
  ajouter(2, static_cast<std::int32_t>(60 * s));
  double libre = w - fixe, precedente = 144 * s;
  for (std::int32_t k = 0; k < n; ++k) {
    // The last column may be narrower: when one column is imposed on a width of 400 at scale 1, it
    // gets the 50 that remain.
    const double largeur = std::min(precedente, libre);
    if (largeur <= 0) break;
    ajouter(3 + static_cast<std::size_t>(k), static_cast<std::int32_t>(largeur));
    libre -= largeur;
    precedente = largeur;
  }
}

// Lines count from 1; a number out of range leaves no current line, and the cells then draw
// nothing. The pointer aims into Lignes, so the line must be selected again after that list
// changes.
void TImprimableCout::AllerALigne(std::int32_t n) {
  Courante = n >= 1 && n <= static_cast<std::int32_t>(Lignes.size()) ? &Lignes[static_cast<std::size_t>(n - 1)] : nullptr;
}

void TImprimableCout::DessinerCelluleCout(std::size_t colonne, const TRect& r, TCanevasImp& c) {
  if (Courante == nullptr || Courante->Genre == TGenreLigneCoutImp::Vide) return;
  const TLigneCoutImp& l = *Courante;
  const bool matiere = l.Genre == TGenreLigneCoutImp::Matiere;
  if (colonne >= 3) {
    const std::size_t v = colonne - 3;
    // A block with fewer values than the page has columns leaves the remaining ones blank.
    if (v >= l.Valeurs.size()) return;
    const TValeurCoutImp& x = l.Valeurs[v];
    DessinerCellule(c, r, true, x.Police, x.Gras ? StyleGras : 0, x.Fond, icTous,
                    (l.Genre == TGenreLigneCoutImp::Niveaux ? DT_CENTER : DT_RIGHT) | DT_VCENTER | DT_SINGLELINE, x.Texte);
    return;
  }
  TRect zone = r;
  if (!matiere) {
    // The label is one cell across the label columns, drawn from column 0; columns 1 and 2 stay
    // silent so as not to paint over it.
    if (colonne != 0) return;
    EtendueColonnes(zone, 1, 3);
    const bool noms = l.Genre == TGenreLigneCoutImp::Niveaux;
    // The label takes the background of the line's first value, and so follows the header colour,
    // grey in black and white.
    const TColor fond = noms ? clSilver : (l.Valeurs.empty() ? clSilver : l.Valeurs.front().Fond);
    DessinerCellule(c, zone, true, noms ? clBlack : clWhite, StyleGras, fond, icTous, DT_VCENTER | DT_SINGLELINE,
                    l.Libelle);
    return;
  }
  if (l.Entete) {
    if (colonne != 0) return;
    EtendueColonnes(zone, 1, 3);
    // No bottom border: the silver stripe drawn in column 0 of the subjects below carries the
    // heading on down their left side.
    DessinerCellule(c, zone, true, clBlack, StyleGras, clSilver, BordureHaut | BordureGauche | BordureDroite,
                    DT_VCENTER | DT_SINGLELINE, l.Libelle);
    return;
  }
  switch (colonne) {
    case 0:
      if (l.DansFamille)
        DessinerCellule(c, zone, true, clBlack, 0, clSilver,
                        BordureGauche | BordureDroite | (l.ApresEntete ? BordureHaut : 0), DT_VCENTER, "");
      return;
    case 1:
      // A subject outside a family has no stripe, so its name widens over that place.
      if (!l.DansFamille) EtendueColonnes(zone, 1, 2);
      DessinerCellule(c, zone, true, clBlack, l.DansFamille ? 0 : StyleGras, clSilver,
                      BordureHaut | BordureBas | BordureGauche, DT_VCENTER | DT_SINGLELINE, l.Matiere);
      return;
    case 2:
      DessinerCellule(c, zone, true, clBlack, l.DansFamille ? 0 : StyleGras, clSilver,
                      BordureHaut | BordureDroite | BordureBas, DT_RIGHT | DT_VCENTER | DT_SINGLELINE, l.Modalite);
      return;
    default: return;
  }
}

}  // namespace brevanor
