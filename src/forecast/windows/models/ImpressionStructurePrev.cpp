// The forecast structure print's lines, printable and run.
#include "forecast/windows/models/ImpressionStructurePrev.h"

#include <cmath>
#include <numeric>

#include "forecast/windows/models/FenetreStructurePrev.h"
#include "forecast/windows/models/SessionPrevision.h"
#include "kernel/Traduire.h"
#include "model/forecast/NiveauxPrevision.h"
#include "platform/Texte.h"
#include "ui/kit/models/StylesPolice.h"

namespace brevanor {

namespace {

constexpr std::uint8_t ispQuatre = BordureHaut | BordureDroite | BordureBas | BordureGauche;
// These are relative weights, not page units. The first ten add up to 1010 and all eleven to 1100,
// and the weighted needs come last so that they can be dropped by cutting the end.
constexpr std::array<std::int32_t, NombreColonnesImpStructure> ispLargeurs{200, 150, 150, 70, 70, 70, 70, 70, 70, 90, 90};
constexpr TColor ispGris = 8421504, ispRouge = 255;

std::string ispCouper(std::string_view t, std::size_t n) { return platform::PremiersCaracteres(t, n); }

}  // namespace

// Walks the visible rows once, in order, because two values carry over from row to row: the last
// subject text met and whether a discipline subtotal is still open. Every text is cut to a fixed
// number of characters. The arrays Fond, Police and Gras are indexed from 0, so index k belongs to
// printed column k + 1.
std::vector<TLignePrevisionImp> LignesImpressionStructure(TInfosAffichageStructurePrev& rows, const TJeuxCouleurs& jeu) {
  std::vector<TLignePrevisionImp> lignes;
  const bool parClasse = rows.ParClasse();
  std::string dernier;
  bool sousDiscipline = false;
  for (std::size_t n = 1; n <= rows.NombreLignesVisibles(); ++n) {
    const TLigneStructurePrev& l = *rows.Ligne(n);
    TLignePrevisionImp p;
    p.Numero = static_cast<std::int32_t>(n);
    p.Genre = l.Genre;
    const bool total = l.Genre == SousTotalSousMatiere || l.Genre == TotalMatiere;
    // The subject text is renewed before it is copied, so a total row prints its own title while
    // the rows after it inherit it. Rows met before the first total get an empty text.
    if (total) dernier = ispCouper(rows.TexteMatiere(l), 50);
    p.TexteMatiere = dernier;
    p.DansSousGroupe = rows.EstDansSousGroupe(n);
    p.Modalite = ispCouper(rows.TexteModalite(l), 5);
    p.Discipline = ispCouper(rows.TexteDiscipline(l), 50);
    // Column 3 holds the classes only on detail rows in class mode; the other rows show the MEF
    // text there.
    p.Mef = ispCouper(parClasse && l.Genre == LigneStructureDetail ? rows.TexteClasses(l) : rows.TexteMef(l), 50);
    // Attendu is filled only on these rows, and a non-empty text is what makes Cellule split
    // column 3. The mark compares expected with actual: 30 expected against 28 gives ">", 28
    // against 30 gives "<", and equal numbers leave it empty.
    if (parClasse && l.Genre == TotalMatiere) {
      p.Attendu = std::to_string(l.Attendu);
      if (l.Attendu != l.Effectif) p.Marque = l.Attendu < l.Effectif ? "<" : ">";
    }
    p.Effectif = ispCouper(rows.TexteEffectif(l), 10);
    p.HeuresClasse = ispCouper(rows.TexteDureeClasse(l), 10);
    p.Classes = ispCouper(rows.TexteNombreClasses(l), 10);
    p.HeuresDedoublees = ispCouper(rows.TexteDureeDedoublee(l), 10);
    p.HeuresReduites = ispCouper(rows.TexteDureeReduite(l), 10);
    p.Groupes = ispCouper(rows.TexteNombreGroupes(l), 10);
    p.Besoins = ispCouper(rows.TexteBesoins(l), 10);
    p.BesoinsPonderes = ispCouper(rows.TexteBesoinsPonderes(l), 10);
    p.Fond.fill(clWhite);
    p.Police.fill(clBlack);
    // In MEF mode rows that are not details take the light colour over their whole width, and this
    // test comes first, so a total row reaches the next branch only if EstDetail accepts it.
    if (!parClasse) {
      if (!rows.EstDetail(l)) {
        p.Fond.fill(jeu.Legere);
      } else if (total) {
        p.Fond.fill(jeu.Claire);
        p.Fond[1] = clWhite;
        // Index 8 is the number of groups (column 9) and index 5 the number of classes (column 6).
        // One of the two goes white, depending on whether the row has exactly one group.
        p.Fond[l.Groupes == 1 ? 8 : 5] = clWhite;
      }
    } else if (l.Genre == SousTotalDiscipline) {
      // Starts at 1 so that the subject column stays white beside a discipline subtotal.
      for (std::size_t k = 1; k < NombreColonnesImpStructure; ++k) p.Fond[k] = jeu.Legere;
    } else if (total) {
      p.Fond.fill(jeu.Claire);
    }
    // In class mode the whole total row is bold. In MEF mode only indexes 0 to 2 and 9 to 10 are,
    // that is the subject, discipline, MEF and the two needs columns.
    if (total)
      for (std::size_t k = 0; k < NombreColonnesImpStructure; ++k) p.Gras[k] = parClasse || k < 3 || k > 8;
    if (parClasse && l.Genre == LigneStructureDetail && l.Attribue < 0) p.Police[3] = ispGris;
    // Set after the default black so that red wins: number of classes, number of groups, needs and
    // weighted needs.
    if (rows.EstNombreExcessif(l))
      for (const std::size_t k : {5, 8, 9, 10}) p.Police[k] = ispRouge;
    // A detail row takes the flag left by the row before it, and the next line passes it on. For
    // subtotal, detail, detail, subject total, detail, the rows get false, true, true, false,
    // false. The subtotal itself stays false, so Cellule still prints its discipline.
    if (parClasse && l.Genre == LigneStructureDetail) p.SousTotalDiscipline = sousDiscipline;
    sousDiscipline = parClasse && (l.Genre == SousTotalDiscipline || (l.Genre == LigneStructureDetail && p.SousTotalDiscipline));
    lignes.push_back(std::move(p));
  }
  // The total of needs is added even when there are no rows, and it must stay last: Cellule finds
  // the last ordinary row by counting back one from the end.
  TLignePrevisionImp t;
  t.Numero = static_cast<std::int32_t>(lignes.size()) + 1;
  t.TypeLigne = 2;
  t.TexteMatiere = TraduireOuCle("WinAffStructurePrevTotalBesoins");
  t.Besoins = rows.TexteDuree(rows.TotalBesoins());
  t.BesoinsPonderes = rows.TexteDuree(rows.TotalBesoinsPonderes());
  t.Fond.fill(jeu.Foncee);
  t.Police.fill(clWhite);
  t.Gras.fill(true);
  lignes.push_back(std::move(t));
  return lignes;
}

std::string TitreImpressionStructure(TNetBase* base, std::uint32_t niveau, bool parClasse) {
  // The level as the window's combo writes it.
  return TraduireOuCle("FicImpStructurePRVNiveau") + " " + " " + TNiveau::Libelle(base, niveau) + "  " +
         TraduireOuCle(parClasse ? "FicImpStructurePRVSelonClasse" : "FicImpStructurePRVSelonMEF");
}

// ---- Printable

BV_DEFINIR_CLASSE(TImprimableStructurePRV, TImprimableOldListe)

std::vector<std::int32_t> TImprimableStructurePRV::LargeursRelatives() const {
  return {ispLargeurs.begin(), ispLargeurs.begin() + (AvecPonderation ? 11 : 10)};
}

// AvecPonderation decides here how many columns exist, so it has to be set beforehand. Weights are
// scaled to ten times the printable width: with ten columns and a width of 202, the factor is 2020
// / 1010 = 2 and the first column gets 400. The drawing functions keep a pointer to this object,
// which must therefore outlive the columns.
void TImprimableStructurePRV::DefinirColonnes() {
  const std::vector<std::int32_t> relatives = LargeursRelatives();
  const std::int32_t somme = std::accumulate(relatives.begin(), relatives.end(), 0);
  const double facteur = somme == 0 ? 1.0 : LargeurImprimable() * 10 / somme;
  for (std::size_t i = 0; i < relatives.size(); ++i)
    AjouterColonneDessin(
        [this, i](TImprimableOldListe&, std::int32_t ligne, bool titre, bool, const TRect& r, TCanevasImp& c) {
          Cellule(static_cast<std::int32_t>(i) + 1, ligne, titre, r, c);
        },
        static_cast<std::int32_t>(std::lround(relatives[i] * facteur)));
}

// Rows 0 and 1 hold the title, rows 2 and 3 the column titles. A title spanning several cells is
// drawn by its top left cell, and the cells it covers return without drawing, otherwise they would
// paint over it.
void TImprimableStructurePRV::EnTete(std::int32_t colonne, std::int32_t ligne, const TRect& cellule, TCanevasImp& c) {
  TRect r = cellule;
  if (ligne < 2) {
    // The level and the mode across the first ten columns of the first two rows, drawn once.
    if (ligne != 0 || colonne != 1) return;
    EtendueColonnes(r, 1, 10);
    EtendueLignes(r, 0, 1);
    // The continuation mark depends on the page being drawn, so it is added here and not stored in
    // Titre.
    const std::string suite = NumeroPage() > 1 ? "  " + TraduireOuCle("FicImpStructurePRVSuite") : std::string();
    DessinerCellule(c, r, true, clBlack, StyleGras, clWhite, 0, DT_VCENTER, Titre + suite);
    return;
  }
  const char* texte = nullptr;
  if (colonne <= 4 || colonne >= 10) {
    if (ligne != 2) return;
    // The third entry is null because the title of column 3 depends on the mode. It is chosen
    // before the table is consulted, so the null is not read.
    static constexpr const char* deuxLignes[] = {"WinAffStructurePrevTitreColMatiere", "WinAffStructurePrevTitreColDiscipline",
                                                 nullptr, "WinAffStructurePrevTitreColEffectif"};
    texte = colonne == 3    ? (ParClasse ? "WinAffStructurePrevTitreColMefClasse" : "WinAffStructurePrevTitreColMef")
            : colonne <= 4  ? deuxLignes[colonne - 1]
            : colonne == 10 ? "WinAffStructurePrevTitreColBesoins"
                            : "WinAffStructurePrevTitreColBesPond";
    EtendueLignes(r, 2, 3);
  } else if (ligne == 2) {
    // Column 5 draws the classes heading over 5 and 6, column 7 the groups heading over 7 to 9;
    // columns 6, 8 and 9 are covered by them.
    if (colonne != 5 && colonne != 7) return;
    EtendueColonnes(r, colonne, colonne == 5 ? 6 : 9);
    texte = colonne == 5 ? "WinAffStructurePrevTitreColClasses" : "WinAffStructurePrevTitreColGroupes";
  } else {
    static constexpr const char* sousTitres[] = {"WinAffStructurePrevTitreColHeures", "WinAffStructurePrevTitreColNbClasses",
                                                 "WinAffStructurePrevTitreColHDdb", "WinAffStructurePrevTitreColHRed",
                                                 "WinAffStructurePrevTitreColNbGroupes"};
    texte = sousTitres[colonne - 5];
  }
  DessinerCellule(c, r, true, clBlack, StyleGras, clSilver, ispQuatre, DT_CENTER | DT_VCENTER, TraduireOuCle(texte));
}

// The content comes from the line chosen by AllerALigne, counted from 1; the row number received
// serves only the header. Within a cell the order is background, text, borders, since a later fill
// would cover what is already drawn.
void TImprimableStructurePRV::Cellule(std::int32_t colonne, std::int32_t ligne, bool titre, const TRect& cellule,
                                      TCanevasImp& c) {
  if (titre) {
    EnTete(colonne, ligne, cellule, c);
    return;
  }
  // Lignes is null outside a run, and a current line out of range draws nothing.
  if (Lignes == nullptr || Courante < 1 || static_cast<std::size_t>(Courante) > Lignes->size()) return;
  const TLignePrevisionImp& l = (*Lignes)[static_cast<std::size_t>(Courante) - 1];
  const std::size_t k = static_cast<std::size_t>(colonne - 1);
  const std::uint8_t style = l.Gras[k] ? StyleGras : 0;
  if (l.TypeLigne == 2) {
    // The label cell stretches over columns 1 to 9, so the cells under it must leave it alone.
    if (colonne >= 2 && colonne <= 9) return;
    TRect r = cellule;
    if (colonne == 1) EtendueColonnes(r, 1, 9);
    DessinerCellule(c, r, true, clWhite, StyleGras, l.Fond[k], ispQuatre, colonne == 1 ? DT_VCENTER : DT_RIGHT | DT_VCENTER,
                    colonne == 1 ? l.TexteMatiere : colonne == 10 ? l.Besoins : l.BesoinsPonderes);
    return;
  }
  const std::int32_t parPage = GetOptionsOldListe().NombreLignesParPage;
  const bool premiere = parPage > 0 && (Courante - 1) % parPage == 0;
  const bool derniere = (parPage > 0 && Courante % parPage == 0) || static_cast<std::size_t>(Courante) + 1 == Lignes->size();
  const std::uint8_t bas = derniere ? BordureBas : 0;
  switch (colonne) {
    case 1: {
      if (l.Genre == TotalMatiere) {
        // The right fifth of the cell is kept for the modality: a cell 400 wide gives 320 to the
        // subject and 80 to the modality.
        const std::int32_t part = static_cast<std::int32_t>((cellule.Right - cellule.Left) * 0.2);
        DessinerFond(c, cellule, true, l.Fond[k]);
        const TRect gauche{cellule.Left, cellule.Top, cellule.Right - part, cellule.Bottom};
        const TRect droite{cellule.Right - part, cellule.Top, cellule.Right, cellule.Bottom};
        AppliquerPolice(c, l.Police[k], style);
        DessinerTexte(c, gauche, ".", true, DT_VCENTER, l.TexteMatiere);
        DessinerTexte(c, droite, "", false, DT_RIGHT | DT_VCENTER, l.Modalite);
        DessinerBordures(c, cellule, clBlack, ispQuatre);
        return;
      }
      TRect texte = cellule;
      // Rows inside a subgroup keep a coloured band one tenth of the cell wide on the left, and
      // their text starts after it.
      if (l.DansSousGroupe) {
        const std::int32_t largeur = static_cast<std::int32_t>((cellule.Right - cellule.Left) * 0.1);
        const TRect bande{cellule.Left, cellule.Top, cellule.Left + largeur, cellule.Bottom};
        texte.Left += largeur;
        if (l.Genre == SousTotalSousMatiere) {
          DessinerFond(c, cellule, true, l.Fond[k]);
          AppliquerPolice(c, l.Police[k], style);
          DessinerTexte(c, texte, ".", true, DT_VCENTER, l.TexteMatiere);
          // The band has no right border here, so it runs into the title cell and the subgroup
          // appears to hang from it.
          DessinerBordures(c, bande, clBlack, BordureHaut | BordureGauche | bas);
          DessinerBordures(c, texte, clBlack, BordureHaut | BordureDroite | BordureBas);
          return;
        }
        DessinerFond(c, cellule, true, l.Fond[k]);
        // Couleurs is also the set ImprimerStructurePRV gives to LignesImpressionStructure, so the
        // band and the row backgrounds stay in the same palette.
        DessinerFond(c, bande, true, ParClasse ? Couleurs.Claire : Couleurs.Legere);
        if (premiere) {
          AppliquerPolice(c, clSilver, StyleItalique);
          DessinerTexte(c, texte, ".", true, DT_VCENTER, l.TexteMatiere);
          DessinerBordures(c, bande, clBlack, BordureHaut | BordureDroite | BordureGauche | bas);
        } else {
          DessinerBordures(c, bande, clBlack, BordureDroite | BordureGauche | bas);
        }
        // No top border is drawn, which makes the successive rows of a subject look like one tall
        // cell; the bottom is closed only on the last row.
        DessinerBordures(c, cellule, clBlack, BordureDroite | bas);
        return;
      }
      DessinerFond(c, cellule, true, l.Fond[k]);
      if (premiere) {
        AppliquerPolice(c, clSilver, StyleItalique);
        DessinerTexte(c, texte, ".", true, DT_VCENTER, l.TexteMatiere);
      }
      DessinerBordures(c, cellule, clBlack, BordureGauche | BordureDroite | bas);
      return;
    }
    case 2:
      // In black and white the details below a discipline subtotal lose their discipline text and
      // their horizontal borders, so they read as a continuation of the subtotal's cell.
      if (EstNoirEtBlanc() && l.SousTotalDiscipline) {
        DessinerFond(c, cellule, true, l.Fond[k]);
        DessinerBordures(c, cellule, clBlack, BordureGauche | BordureDroite | bas);
        return;
      }
      DessinerCellule(c, cellule, true, l.Police[k], style, l.Fond[k], ispQuatre, DT_VCENTER, l.Discipline);
      return;
    case 3:
      if (!l.Attendu.empty()) {
        // The expected headcount takes the right third: in a cell 300 wide the MEF text has 200
        // and the number 100.
        const std::int32_t tiers = (cellule.Right - cellule.Left) / 3;
        DessinerFond(c, cellule, true, l.Fond[k]);
        AppliquerPolice(c, l.Police[k], style);
        DessinerTexte(c, TRect{cellule.Left, cellule.Top, cellule.Right - tiers, cellule.Bottom}, ".", true, DT_VCENTER,
                      l.Mef);
        DessinerTexte(c, TRect{cellule.Right - tiers, cellule.Top, cellule.Right, cellule.Bottom}, "", false,
                      DT_RIGHT | DT_VCENTER, l.Attendu);
        DessinerBordures(c, cellule, clBlack, ispQuatre);
        return;
      }
      DessinerCellule(c, cellule, true, l.Police[k], style, l.Fond[k], ispQuatre, DT_VCENTER, l.Mef);
      return;
    case 4:
      DessinerFond(c, cellule, true, l.Fond[k]);
      AppliquerPolice(c, l.Police[k], style);
      // The mark and the headcount share the cell, one aligned left and the other right.
      if (!l.Marque.empty()) DessinerTexte(c, cellule, "", false, DT_VCENTER, l.Marque);
      DessinerTexte(c, cellule, "", false, DT_RIGHT | DT_VCENTER, l.Effectif);
      DessinerBordures(c, cellule, clBlack, ispQuatre);
      return;
    default: {
      // Columns 5 to 11 map to indexes 0 to 6, so the order of this table must follow the order of
      // the printed columns.
      const std::string* textes[] = {&l.HeuresClasse, &l.Classes, &l.HeuresDedoublees, &l.HeuresReduites,
                                     &l.Groupes,      &l.Besoins, &l.BesoinsPonderes};
      DessinerCellule(c, cellule, true, l.Police[k], style, l.Fond[k], ispQuatre, DT_RIGHT | DT_VCENTER,
                      *textes[colonne - 5]);
      return;
    }
  }
}

bool ImprimerStructurePRV(TNetBase* base, TRapportOldListeZOK& rapport, TImprimableStructurePRV& imprimable, bool apercu) {
  // Lignes will point to a vector local to this function, so the destructor clears it on every way
  // out, the early return and exceptions included.
  struct TOubli {
    TImprimableStructurePRV& Imprimable;
    ~TOubli() { Imprimable.Lignes = nullptr; }
  } oubli{imprimable};
  // The shared current level, in the deployment state the window remembers.
  TModeleStructurePrev modele(base, nullptr);
  modele.ChargerNiveaux();
  modele.Actualiser({});
  TInfosAffichageStructurePrev& rows = modele.Lignes();
  // Leaves before the title, the mode and the lines of the printable are changed.
  if (rows.NombreLignesVisibles() == 0) return false;
  const std::vector<TLignePrevisionImp> lignes = LignesImpressionStructure(rows, imprimable.Couleurs);
  imprimable.ParClasse = rows.ParClasse();
  imprimable.AvecPonderation = rows.AvecPonderation();
  imprimable.Titre = TitreImpressionStructure(base, modele.NiveauCourant(), rows.ParClasse());
  // Must agree with EnTete, which lays out rows 0 to 3.
  imprimable.GetOptionsOldListe().NombreLignesEnTete = 4;
  imprimable.Lignes = &lignes;
  // Called once the mode and the weighting option are set, since the option settles the number and
  // widths of the columns.
  rapport.CalculerEspaceColonnes();
  return rapport.ImprimerLignes(static_cast<std::int32_t>(lignes.size()), apercu);
}

}  // namespace brevanor
