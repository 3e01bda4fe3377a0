/*
 * Prints a table of planned hours, held hours and their difference, one row for each visible row
 * of the display and a totals row at the end. Commencer sizes the list, PreparerColonnes lays out
 * the columns for the display's mode, and DessinerElements fills one block at a time with titles
 * and as many rows as fit. The list's current line carries the position from one block to the
 * next. Row contents are read from Infos while drawing, so its visible rows must not change during
 * a print.
 */
#include "print/daily/BilanImp.h"

#include "kernel/Traduire.h"
#include "model/reference/OutilDuree.h"
#include "print/framework/ImpressionDessin.h"

namespace brevanor {

// Built on the first call and shared by all callers; assigning through the returned reference
// installs the source.
TSourceBilanZOK& SourceBilanZOK() {
  static TSourceBilanZOK source;
  return source;
}

BV_DEFINIR_CLASSE(TImprimableBilan, TImprimableSourcesListes)

namespace {

constexpr TColor bilGris = 0x808080;

std::string bilHeures(TDuree d) {
  std::string t;
  TOutilDuree::FormaterEnHeuresEtMinutes(d, t);
  return t;
}

}  // namespace

// Identifiers are 0 subject, 1 level, 2 class or teacher, 3 planned, 4 held, 5 difference. The
// order matters to DessinerLigne, whose group headings span the columns to their right: in mode 1
// a level heading covers 1, 2 and 0. Mode 2 has no level column.
std::vector<std::int32_t> ColonnesBilan(std::uint8_t mode) {
  switch (mode) {
    case 1: return {1, 2, 0, 3, 4, 5};
    case 2: return {2, 0, 3, 4, 5};
    default: return {0, 1, 2, 3, 4, 5};
  }
}

void TImprimableBilan::AppliquerPolices() {
  if (Rapport.Contexte.Convertisseur) TImprimableListe::AppliquerPolices();
}

void TImprimableBilan::Commencer() {
  // The visible rows, then the totals row.
  Sources.Vider();
  // With 12 visible rows the list has 13, and index 12 is the totals row. Without Infos it is
  // empty. The list must be in Sources before the base class starts.
  Sources.Ajouter(CreerPossede<TListeSimple>(Infos != nullptr ? Infos->NombreLignesVisibles() + 1 : 0));
  TImprimableListe::Commencer();
}

void TImprimableBilan::PreparerColonnes(TBlocImpression& bloc) {
  TListe* l = ListeCourante();
  if (l == nullptr || bloc.Canevas == nullptr || Infos == nullptr) return;
  TCanevasImp& c = *bloc.Canevas;
  AppliquerPoliceListe(c);
  c.Police.Gras = true;
  // Measured in bold because group rows and totals print their hours in bold, which usually takes
  // more room.
  const std::int32_t w = c.LargeurTexte(" 999 999h99 ");
  AppliquerPoliceListe(c);
  const std::uint8_t mode = Infos->Mode();
  // The three hour columns take w each and the text columns share the rest. For a width of 1000
  // and w of 100, that is 233 for each of three columns, or 350 for each of two in mode 2.
  const std::int32_t texte = (bloc.Rect.Right - bloc.Rect.Left - 3 * w) / (mode == 2 ? 2 : 3);
  l->Colonnes->ViderColonnes();
  for (std::int32_t id : ColonnesBilan(mode)) l->Colonnes->AjouterColonne(id, id <= 2 ? texte : w, 0);
}

void TImprimableBilan::DessinerEnTeteListe(TBlocImpression& bloc) {
  if (Infos != nullptr) DessinerPeriode(bloc, Infos->PremiereDate(), Infos->DerniereDate(), 2);
}

// Titles take two lines. Text columns fill both, while the hour columns put their own title on the
// second line under a common heading. Infos is read unchecked here, so the caller must have tested
// it.
void TImprimableBilan::DessinerTitres(TBlocImpression& bloc, TListe& l) {
  TCanevasImp& c = *bloc.Canevas;
  const auto titre = [this](std::int32_t id) {
    switch (id) {
      case 0: return TraduireOuCle("WinConstMatiere");
      case 1: return TraduireOuCle("WinAffBilanZOKNiveau");
      case 2: return TraduireOuCle(Infos->Mode() == 2 ? "WinAffBilanZOKProfesseur" : "WinAffBilanZOKClasse");
      case 3: return TraduireOuCle("WinAffBilanZOKHPrevues");
      case 4: return TraduireOuCle("WinAffBilanZOKHAssurees");
      default: return TraduireOuCle("WinAffBilanZOKEcart");
    }
  };
  const auto cellule = [&](const TRect& r, const std::string& texte) {
    AppliquerPoliceListe(c);
    c.Police.Gras = true;
    TDessinImp::Remplir(c, r, clSilver);
    DessinerTexte(c, r, ".", true, AlignCentreV, AlignCentreH, texte);
    TImprimableOldListe::DessinerBordures(c, r, clBlack, CotesTous);
  };
  for (std::int32_t i = 0; i < l.Colonnes->NombreColonnes(); ++i) {
    const std::int32_t id = l.Colonnes->Colonne(i).Identifiant;
    if (id <= 2) {
      cellule(Cellule(bloc, l, i, 1, 2), titre(id));
      continue;
    }
    TRect r = Cellule(bloc, l, i, 1);
    r.Top += bloc.HauteurLigne;
    r.Bottom += bloc.HauteurLigne;
    // Drawn once, from the planned column, over three columns; this needs 3, 4 and 5 to stay side
    // by side.
    if (id == 3) cellule(Cellule(bloc, l, i, 3), TraduireOuCle("WinAffBilanZOKHeureCours"));
    cellule(r, titre(id));
  }
  // Moves past both title lines, otherwise the first rows would be drawn over them.
  bloc.AvancerLignes(2, true);
  AppliquerPoliceListe(c);
}

bool TImprimableBilan::DessinerElements(TBlocImpression& bloc) {
  TListe* l = ListeCourante();
  if (l == nullptr || bloc.Canevas == nullptr || Infos == nullptr) return false;
  // Taken before the loop moves the position, so the call that draws the last rows still returns
  // true.
  const bool restait = !l->LignesFinies();
  DessinerTitres(bloc, *l);
  const std::int32_t n = Infos->NombreLignesVisibles();
  while (!l->LignesFinies() && LignesTiennent(bloc, 1)) {
    // The list counts from 0 and Infos from 1, so index n is the totals row and index 0 asks for
    // row 1.
    if (l->LigneCourante == n) {
      DessinerTotaux(bloc, *l);
    } else {
      TLigneBilan ligne;
      if (Infos->Ligne(l->LigneCourante + 1, ligne)) DessinerLigne(bloc, *l, ligne);
    }
    // Advances even when Infos gave no row, which leaves a blank line but lets the loop end.
    bloc.AvancerLignes(1, true);
    l->LigneSuivante();
  }
  // Continuation cells have side borders only, so a table cut by the page end has to be closed
  // here.
  if (!l->LignesFinies()) FermerTableau(bloc, *l);
  AppliquerPoliceListe(*bloc.Canevas);
  return restait;
}

void TImprimableBilan::DessinerDuree(TCanevasImp& c, const TRect& r, TDuree d, const TCouleursGenre& couleurs,
                                     bool gras, bool italique) {
  AppliquerPoliceListe(c);
  c.Police.Gras = gras;
  c.Police.Italique = italique;
  c.Police.Couleur = couleurs.Texte;
  TDessinImp::Remplir(c, r, couleurs.Fond);
  DessinerTexte(c, r, ".", true, AlignCentreV, AlignDroite, bilHeures(d));
  TImprimableOldListe::DessinerBordures(c, r, clBlack, CotesTous);
}

// Each row is drawn by column according to the mode and the row's kind. A group heading spans
// several columns, and the branches for the columns it covers draw nothing, so a change to a span
// must be matched there.
void TImprimableBilan::DessinerLigne(TBlocImpression& bloc, TListe& l, const TLigneBilan& ligne) {
  TCanevasImp& c = *bloc.Canevas;
  const std::uint8_t mode = Infos->Mode();
  // Kinds above 3 are handled as kind 0.
  const std::uint8_t k = ligne.Genre <= 3 ? ligne.Genre : 0;
  // Levels above the deepest one: with a depth of 3, a row of level 1 gives 2. It selects the
  // colours, and above 0 it makes the hours bold.
  const std::int32_t d = Infos->Profondeur() - ligne.Niveau;
  const TCouleursGenre couleurs = CouleursGenre(d);
  const bool sousLigne = !ligne.Textes[6].empty();
  const auto texteColonne = [&](std::int32_t id) -> std::string {
    switch (id) {
      case 0: return ligne.Textes[0];
      case 1:
        return ligne.Textes[1].empty() ? TraduireOuCle("WinAffBilanZOKSansNiveau")
                                       : TraduireOuCle("WinAffBilanZOKNiveau") + " " + ligne.Textes[1];
      default: return mode == 1 && k == 2 ? ligne.Textes[2] : ligne.Textes[4];
    }
  };
  const auto ecrire = [&](const TRect& r, const std::string& texte, TColor couleur, bool gras, bool italique) {
    AppliquerPoliceListe(c);
    c.Police.Gras = gras;
    c.Police.Italique = italique;
    c.Police.Couleur = couleur;
    DessinerTexte(c, r, ".", true, AlignCentreV, AlignGauche, texte);
  };
  for (std::int32_t i = 0; i < l.Colonnes->NombreColonnes(); ++i) {
    const std::int32_t id = l.Colonnes->Colonne(i).Identifiant;
    if (id >= 3) {
      const TDuree duree = id == 3 ? ligne.Prevue : id == 4 ? ligne.Assuree : ligne.Ecart;
      DessinerDuree(c, Cellule(bloc, l, i, 1), duree, couleurs, d > 0, d <= 0 && sousLigne);
      continue;
    }
    const auto entete = [&](std::int32_t nombre) {
      const TRect r = Cellule(bloc, l, i, nombre);
      TDessinImp::Remplir(c, r, couleurs.Fond);
      ecrire(r, texteColonne(id), couleurs.Texte, true, false);
      TImprimableOldListe::DessinerBordures(c, r, clBlack, CotesTous);
    };
    // A cell continuing the group above: white and without top or bottom border, so that
    // successive rows merge into one block. Its text, when asked for, repeats the group's in grey.
    const auto suite = [&](bool avecTexte) {
      const TRect r = Cellule(bloc, l, i, 1);
      TDessinImp::Remplir(c, r, clWhite);
      if (avecTexte) ecrire(r, texteColonne(id), bilGris, false, false);
      TImprimableOldListe::DessinerBordures(c, r, clBlack, CotesGaucheDroite);
    };
    const auto simple = [&](const TCouleursGenre& cg, bool italique) {
      const TRect r = Cellule(bloc, l, i, 1);
      TDessinImp::Remplir(c, r, cg.Fond);
      ecrire(r, texteColonne(id), cg.Texte, false, italique);
      TImprimableOldListe::DessinerBordures(c, r, clBlack, CotesTous);
    };
    switch (mode) {
      // Kind 1 heads a level over three columns, and kinds 2 and 3 head a class over two. Kind 0
      // is a subject row, whose level cell stays empty.
      case 1:
        if (id == 1) {
          if (k == 1) entete(3);
          else suite(k >= 2);
        } else if (id == 2) {
          if (k >= 2) {
            entete(2);
          } else if (k == 0) {
            // A sub-line puts its seventh text in the class column, indented in grey italics.
            const TRect r = Cellule(bloc, l, i, 1);
            TDessinImp::Remplir(c, r, clWhite);
            if (sousLigne) ecrire(r, "    " + ligne.Textes[6], bilGris, false, true);
            TImprimableOldListe::DessinerBordures(c, r, clBlack, CotesGaucheDroite);
          }
        } else if (k == 0) {
          simple(couleurs, sousLigne);
        }
        break;
      // Kinds 2 and 3 head a teacher over two columns; the other rows repeat the teacher in grey
      // beside their subject.
      case 2:
        if (id == 2) {
          if (k >= 2) entete(2);
          else suite(true);
        } else if (k == 0) {
          simple(couleurs, false);
        }
        break;
      // Here kind 0 is the outermost heading, a subject over three columns. Kind 1 heads a level
      // over two, and kinds 2 and 3 fill only the class column, in default colours instead of
      // those of their depth.
      default:
        if (id == 0) {
          if (k == 0) entete(3);
          else suite(k == 1);
        } else if (id == 1) {
          if (k == 1) entete(2);
          else if (k >= 2) suite(false);
        } else if (k >= 2) {
          simple(TCouleursGenre{}, false);
        }
        break;
    }
  }
  AppliquerPoliceListe(c);
}

void TImprimableBilan::DessinerTotaux(TBlocImpression& bloc, TListe& l) {
  TCanevasImp& c = *bloc.Canevas;
  // This line closes the rows above, whose continuation cells have no bottom border.
  c.Stylo.Couleur = clBlack;
  const std::int32_t y = bloc.BasUtilise();
  TDessinImp::Ligne(c, bloc.Rect.Left, y, bloc.Rect.Left + l.Colonnes->LargeurTotale(), y);
  const TCouleursGenre couleurs = CouleursGenre(3);
  const TDuree prevu = Infos->TotalPrevu(), assure = Infos->TotalAssure();
  for (std::int32_t i = 0; i < l.Colonnes->NombreColonnes(); ++i) {
    const std::int32_t id = l.Colonnes->Colonne(i).Identifiant;
    // Text columns stay undrawn on the totals row.
    if (id < 3) continue;
    // The difference is worked out from the two totals, whereas ordinary rows bring their own.
    DessinerDuree(c, Cellule(bloc, l, i, 1), id == 3 ? prevu : id == 4 ? assure : TDuree::Soustraire(assure, prevu),
                  couleurs, true, false);
  }
}

}  // namespace brevanor
