/*
 * Draws the councils print in three layouts and runs each one from the chosen councils to the
 * printed pages. A run sets Genre and the number of title rows, works out how many rows a page
 * holds at a line height factor, builds a vector of rows for that page length, lends it to the
 * printable and calls ImprimerLignes. DefinirColonnes registers the drawing callbacks that suit
 * Genre, AllerALigne sets Courante, and the cell methods read that row through LignePage. The rows
 * are locals of the run, so a guard clears the printable's pointers when the run ends. The list
 * run also changes the display's sort, which TEtatAffichageConseils keeps and gives back.
 */
#include "print/lists/councils/ImprimableConseilsImp.h"

#include <algorithm>
#include <cmath>

#include "kernel/Traduire.h"
#include "print/framework/ImpressionBloc.h"
#include "print/lists/councils/ColonnesConseilsImp.h"
#include "print/lists/PagesListe.h"
#include "ui/kit/models/StylesPolice.h"
#include "ui/resources/courses/models/ColonnesCours.h"
#include "ui/resources/models/ColonnesImprimees.h"

namespace brevanor {

namespace {

constexpr std::uint8_t icsQuatre = BordureHaut | BordureDroite | BordureBas | BordureGauche;

// The catalogue positions of the list's columns.
enum : std::int32_t {
  // The order must match the catalogue's: these values are compared with Catalogue.Position and
  // index Catalogue.Colonnes(), from 0 for icsCouleur to 9 for icsProfPrincipal.
  icsCouleur, icsClasse, icsEtat, icsDate, icsHeure, icsDuree, icsCloture, icsPresident, icsSalle, icsProfPrincipal
};

// The result is a reference into the row, so the default case needs a static empty string to refer
// to. The colour and state columns end there, being drawn as a fill and a picture instead of text.
const std::string& icsTexteListe(const TLigneListeConseil& l, std::int32_t position) {
  static const std::string vide;
  switch (position) {
    case icsClasse: return l.Classe;
    case icsDate: return l.Date;
    case icsHeure: return l.Heure;
    case icsDuree: return l.Duree;
    case icsCloture: return l.Cloture;
    case icsPresident: return l.President;
    case icsSalle: return l.Salle;
    case icsProfPrincipal: return l.ProfPrincipal;
    default: return vide;
  }
}

std::uint32_t icsAlignementListe(std::int32_t position) {
  switch (position) {
    case icsDate: case icsHeure: case icsDuree: case icsCloture: return DT_RIGHT;
    case icsCouleur: case icsEtat: return DT_CENTER;
    default: return 0;
  }
}

// A pair of rows shares one frame: the first row leaves out the bottom line and the second the top
// line, so no rule separates them. Any other value closes the cell on its four sides.
std::uint8_t icsBorduresListe(std::uint8_t paire) {
  if (paire == 1) return BordureHaut | BordureDroite | BordureGauche;
  if (paire == 2) return BordureDroite | BordureBas | BordureGauche;
  return icsQuatre;
}

// Works on its own copy, so the row's text is left as it was. Only spaces are removed, and a text
// made of spaces becomes empty.
std::string icsRognerDroite(std::string t) {
  while (!t.empty() && t.back() == ' ') t.pop_back();
  return t;
}

// Adds the width of one letter on each side of a measured text, as a margin in the cell: "99h99"
// is measured as "X99h99X".
std::string icsEncadre(std::string_view t) { return "X" + std::string(t) + "X"; }

// The longest text in characters.
std::string icsPlusLong(const std::vector<std::string>& textes) {
  // On equal sizes the first text is kept. An empty list gives an empty text, which is then
  // measured as "XX".
  std::string r;
  for (const std::string& t : textes)
    if (t.size() > r.size()) r = t;
  return r;
}

}  // namespace

// The state is the index into both tables, so they must keep five entries in the same order. A
// state above 4 gives null, on which CelluleListe draws no picture.
const char* ImageEtatConseil(std::uint8_t etat, bool noirEtBlanc) {
  static constexpr const char* couleur[] = {"EtatEnEchec", "VerrouRouge", "VerrouVert", "EtatPlace", "EtatNonPlace"};
  static constexpr const char* nb[] = {"EtatEnEchecN&B", "VerrouRougeN&B", "EtatPlaceN&B", "EtatPlaceN&B",
                                       "EtatNonPlaceN&Bpng"};
  if (etat > 4) return nullptr;
  return noirEtBlanc ? nb[etat] : couleur[etat];
}

// With c = 3, total 1900, long date 500, short date 200, time 150 and president 450, the long date
// leaves (1900 - 500 - 150) / 3 = 416, under 450. The short date is taken, and each president gets
// 1550 / 3 = 516. With c = 1, president 400 and the long date, the room is 1250 and the column
// gets 833, which is more than 400.
bool CalculerLargeursTableauConseils(std::int32_t c, std::int32_t dateLongue, std::int32_t dateCourte,
                                     std::int32_t heure, std::int32_t president, std::int32_t total,
                                     TLargeursTableauConseils& largeurs) {
  if (c <= 0) return false;
  largeurs.Date = c < 4 ? dateLongue : dateCourte;
  largeurs.Heure = heure;
  if (c <= 3 && (total - largeurs.Date - heure) / c < president) largeurs.Date = dateCourte;
  // Worked out again here because the test above may have replaced the long date with the short
  // one.
  const std::int32_t place = total - largeurs.Date - heure;
  if (c == 1)
    largeurs.President = place < president ? place : std::max(place * 2 / 3, president);
  else
    largeurs.President = place / c;
  return true;
}

// ---- Printable

BV_DEFINIR_CLASSE(TImprimableConseilsSession, TImprimableOldListe)

void TImprimableConseilsSession::OublierLignes() {
  // The rows belong to the run that built them, so these pointers would dangle after it returns.
  // Courante goes back to 0, which LignePage treats as no row.
  LignesListe = nullptr;
  LignesTableau = nullptr;
  LignesConvoc = nullptr;
  Courante = 0;
}

// The cell methods take their data from the row set here last, so this call has to come before
// that row's cells are drawn.
void TImprimableConseilsSession::AllerALigne(std::int32_t n) { Courante = n; }

template <class L>
const L* TImprimableConseilsSession::LignePage(const std::vector<L>* lignes, std::int32_t) const {
  // Courante counts from 1, so 1 reads index 0 and a value equal to the size reads the last row. A
  // missing vector, 0 or a value past the end gives null, and the callers then draw no row data.
  if (lignes == nullptr || Courante < 1 || static_cast<std::size_t>(Courante) > lignes->size()) return nullptr;
  return &(*lignes)[static_cast<std::size_t>(Courante) - 1];
}

void TImprimableConseilsSession::DefinirColonnes() {
  switch (Genre) {
    case GenreListeConseil: {
      // Without an organiser no column is added to the list layout.
      if (Liste == nullptr) return;
      const std::int32_t n = Liste->NombreColonnesDansZone();
      for (std::int32_t p = 0; p < n; ++p) {
        const std::string id = Liste->NomColonneALaPosition(p);
        // Columns keep the organiser's order, and one that the catalogue does not know is left
        // out.
        if (Catalogue.Trouver(id) == nullptr) continue;
        const std::int32_t position = Catalogue.Position(id);
        // The colour column is dropped in black and white, where its fill would tell nothing.
        if (position == icsCouleur && EstNoirEtBlanc()) continue;
        // The callback captures the catalogue position, not the printed one, so a column moved in
        // the organiser still draws its own content.
        AjouterColonneDessin(
            [this, position](TImprimableOldListe&, std::int32_t ligne, bool titre, bool, const TRect& r,
                             TCanevasImp& c) { CelluleListe(position, ligne, titre, r, c); },
            Liste->LargeurZoneColonne(id));
      }
      break;
    }
    case GenreTableauConseil: {
      const auto ajouter = [this](std::int32_t colonne, std::int32_t largeur) {
        AjouterColonneDessin(
            [this, colonne](TImprimableOldListe&, std::int32_t ligne, bool titre, bool, const TRect& r,
                            TCanevasImp& c) { CelluleTableau(colonne, ligne, titre, r, c); },
            largeur);
      };
      ajouter(1, Largeurs.Date);
      ajouter(2, Largeurs.Heure);
      // The clamp keeps the column numbers within the row's arrays: three presidents give columns
      // 3, 4 and 5, which CelluleTableau turns back into indexes 0, 1 and 2.
      const std::int32_t n = std::clamp(Options.PresidentsParPage, 1, MaxPresidentsConseil);
      for (std::int32_t i = 0; i < n; ++i) ajouter(3 + i, Largeurs.President);
      break;
    }
    default:
      // The convocations use a single column over the whole usable width, given in tenths of a
      // millimetre: 190 becomes 1900.
      AjouterColonneDessin(
          [this](TImprimableOldListe&, std::int32_t, bool titre, bool, const TRect& r, TCanevasImp& c) {
            CelluleConvocation(titre, r, c);
          },
          static_cast<std::int32_t>(std::lround(LargeurImprimable() * 10)));
      break;
  }
}

void TImprimableConseilsSession::CelluleListe(std::int32_t position, std::int32_t ligne, bool titre, const TRect& cellule,
                                              TCanevasImp& c) {
  const std::int32_t titres = GetOptionsOldListe().NombreLignesEnTete;
  if (titre) {
    if (Options.UneListeParProf && ligne < 2) {
      // The teacher of the page's first row, across every column of the two first rows.
      if (ligne != 0) return;
      const TLigneListeConseil* l = LignePage(LignesListe, ligne);
      TRect r = cellule;
      EtendueColonnes(r, 1, NombreColonnesListe());
      EtendueLignes(r, 0, 1);
      if (cellule.Left != r.Left) return;  // drawn once, by the first column
      AppliquerPolice(c, clBlack, 0);
      if (l != nullptr && Session != nullptr && l->Professeur != 0)
        DessinerTexte(c, r, ".", true, DT_VCENTER, Session->NomProfesseur(l->Professeur, 9));
      return;
    }
    // With one list per teacher there are three title rows: 0 and 1 hold the teacher's name and
    // row 2 the column titles. Otherwise row 0 alone holds the titles.
    if (ligne != titres - 1) return;
    DessinerFond(c, cellule, false, clSilver);
    if (position == icsCouleur) {
      TRect carre = cellule;
      CentrerCarre(carre, 0.875);
      DessinerImage(c, carre, clSilver, false, ImageNommee("PaletteDesCouleurs"));
    } else {
      const TColonneCatalogueImp* colonne = Catalogue.Trouver(Catalogue.Colonnes()[static_cast<std::size_t>(position)].Nom);
      std::string t = colonne != nullptr ? colonne->Titre : std::string();
      AppliquerPolice(c, clBlack, StyleGras);
      if (position == icsProfPrincipal) {
        // Tries the catalogue title, then the labels in this order, until one fits the cell. The
        // test shortens a copy, so t holds a whole label throughout; the last label is taken
        // without being tested.
        for (const char* cle : {"FicImpConseilsListeSessionEtConseilProfPrinc", "FicImpConseilsListeSessionEtConseilProfP",
                                "FicImpConseilsListeSessionEtConseilPP"}) {
          std::string essai = t;
          if (!Raccourcir(essai, c, 0, ".", cellule)) break;
          t = TraduireOuCle(cle);
        }
      }
      DessinerTexte(c, cellule, ".", true, DT_CENTER | DT_VCENTER, t);
    }
    DessinerBordures(c, cellule, clBlack, icsQuatre);
    return;
  }
  const TLigneListeConseil* l = LignePage(LignesListe, ligne);
  // Rows that only fill up a page carry no data and are left blank.
  if (l == nullptr || !l->Donnee) return;
  // The state of a second row is its council's, on the row above.
  std::uint8_t etat = l->Etat;
  // Courante counts from 1, so the row above is at Courante - 2: on row 5, at index 4, the state
  // comes from index 3. It only matters for the main teacher's text colour, since the other
  // columns of a second row return below.
  if (l->Paire == 2 && Courante >= 2) etat = (*LignesListe)[static_cast<std::size_t>(Courante) - 2].Etat;
  TRect r = cellule;
  // The first row of a pair draws its cells two rows high, except in the main teacher column,
  // where each row of the pair has its own text.
  if (l->Paire == 1 && position != icsProfPrincipal) EtendueLignes(r, ligne, ligne + 1);
  if (l->Paire == 2 && position != icsProfPrincipal) {
    // Spanned by the first row of the pair: only its frame's lower part.
    DessinerBordures(c, r, clBlack, icsBorduresListe(2));
    return;
  }
  if (l->Paire != 2) DessinerFond(c, r, true, clWhite);
  AppliquerPolice(c, CouleurEtatCours(etat), 0);
  if (position == icsCouleur) {
    DessinerFond(c, r, true, l->Couleur);
  } else if (position == icsEtat) {
    if (const char* nom = ImageEtatConseil(etat, EstNoirEtBlanc())) {
      TRect carre = r;
      CentrerCarre(carre, 0.5);
      DessinerImage(c, carre, clWhite, false, ImageNommee(nom));
    }
  } else {
    DessinerTexte(c, r, ".", true, icsAlignementListe(position) | DT_VCENTER, icsTexteListe(*l, position));
  }
  DessinerBordures(c, r, clBlack, icsBorduresListe(l->Paire));
}

void TImprimableConseilsSession::CelluleTableau(std::int32_t colonne, std::int32_t ligne, bool titre,
                                                const TRect& cellule, TCanevasImp& c) {
  const TLigneTableauConseil* l = LignePage(LignesTableau, ligne);
  const auto entete = [&](TRect r, const std::string& texte) {
    DessinerCellule(c, r, true, clBlack, StyleGras, clSilver, icsQuatre, DT_CENTER | DT_VCENTER, texte);
  };
  if (titre) {
    if (colonne == 1 || colonne == 2) {
      TRect r = cellule;
      // The heading also covers the row below, where columns 1 and 2 draw nothing if that row is a
      // SorteTableauEntete holding the presidents' names.
      EtendueLignes(r, ligne, ligne + 1);
      entete(r, TraduireOuCle(colonne == 1 ? "FicImpConseilsListeSessionEtConseilDate"
                                           : "FicImpConseilsListeSessionEtConseilHeure"));
      return;
    }
    // Column 3 alone draws this heading, so that it appears once.
    if (colonne != 3 || l == nullptr) return;
    // Across the columns of the page's real presidents.
    std::int32_t k = 0;
    for (std::size_t i = 0; i < MaxPresidentsConseil; ++i)
      if (!l->HorsTableau[i] && !l->Cellules[i].empty()) ++k;
    if (k == 0) return;
    TRect r = cellule;
    // Four presidents give columns 3 to 6. The range starts at the first president column, so it
    // relies on the real presidents filling the leftmost ones.
    EtendueColonnes(r, 3, 2 + k);
    entete(r, TraduireOuCle("FicImpConseilsListeSessionEtConseilPresident"));
    return;
  }
  if (l == nullptr || l->Sorte == SorteTableauVide) return;
  if (colonne <= 2) {
    if (l->Sorte != SorteTableauCreneau) return;
    TRect r = cellule;
    // For a slot on page row 6 with EtendueJour 3 and LignesSuite 1, the date frame covers rows 3
    // to 7 and the time frame rows 6 to 7. The white fill hides what the day's earlier slots drew
    // in the date column, which is why the date is written again at the top of the frame.
    EtendueLignes(r, ligne - (colonne == 1 ? l->EtendueJour : 0), ligne + l->LignesSuite);
    DessinerFond(c, r, false, clWhite);
    DessinerBordures(c, r, clBlack, icsQuatre);
    TRect haut = cellule;
    if (colonne == 1) {
      EtendueLignes(haut, ligne - l->EtendueJour, ligne - l->EtendueJour);
      AppliquerPolice(c, clBlack, 0);
      std::string t = l->DateLongue;
      // A long date that would have to be cut is replaced by the short one. The font is applied
      // first, so that the fit is tested with the font that draws the text.
      if (Raccourcir(t, c, 0, ".", haut)) t = l->DateCourte;
      DessinerTexte(c, haut, ".", true, DT_VCENTER, t);
    } else {
      AppliquerPolice(c, clBlack, 0);
      DessinerTexte(c, haut, ".", true, DT_CENTER | DT_VCENTER, l->Heure);
    }
    return;
  }
  const auto i = static_cast<std::size_t>(colonne - 3);
  // Columns outside the table get neither text nor frame.
  if (i >= MaxPresidentsConseil || l->HorsTableau[i]) return;
  if (l->Sorte == SorteTableauEntete) {
    entete(cellule, l->Cellules[i].empty() ? std::string() : l->Cellules[i].front());
    return;
  }
  TRect r = cellule;
  EtendueLignes(r, ligne, ligne + l->LignesSuite);
  DessinerBordures(c, r, clBlack, icsQuatre);
  AppliquerPolice(c, clBlack, 0);
  // The slot's row draws all the lines of the cell, each one row height lower than the last: with
  // h = 50, line k = 2 is drawn 100 below the first.
  const std::int32_t h = cellule.Bottom - cellule.Top;
  for (std::size_t k = 0; k < l->Cellules[i].size(); ++k) {
    TRect rl = cellule;
    rl.Top += static_cast<std::int32_t>(k) * h;
    rl.Bottom += static_cast<std::int32_t>(k) * h;
    DessinerTexte(c, rl, ".", true, DT_VCENTER, icsRognerDroite(l->Cellules[i][k]));
  }
}

void TImprimableConseilsSession::CelluleConvocation(bool titre, const TRect& cellule, TCanevasImp& c) {
  if (titre) return;
  const TLigneConvocation* l = LignePage(LignesConvoc, 0);
  if (l == nullptr || l->Sorte == SorteConvocVide) return;
  const std::string entier = l->Libelle.empty() ? l->Valeur : l->Libelle + " " + l->Valeur;
  if (l->Sorte == SorteConvocTitre || l->Sorte == SorteConvocSousTitre) {
    TRect r = cellule;
    // A title takes the height of two rows, to make room for its larger letters.
    if (l->Sorte == SorteConvocTitre) r.Bottom += cellule.Bottom - cellule.Top;
    // The canvas is shared with the cells drawn later, so the size is put back after the text: a
    // size of 10 becomes 12 for a title or 11 for a subtitle, then 10 again.
    const std::int32_t taille = c.Police.Taille();
    AppliquerPolice(c, clBlack, StyleGras);
    c.Police.SetTaille(taille + (l->Sorte == SorteConvocTitre ? 2 : 1));
    DessinerTexte(c, r, ".", true, DT_CENTER, entier);
    c.Police.SetTaille(taille);
    return;
  }
  AppliquerPolice(c, clBlack, StyleGras);
  if (l->Sorte == SorteConvocSectionLibelle) DessinerTexte(c, cellule, ".", true, 0, l->Libelle);
  // The values of a section line up after the label, printed or not.
  const std::int32_t decalage = c.LargeurTexte(l->Libelle + "    ");
  TRect r = cellule;
  // A label wider than the cell leaves an empty rectangle instead of one whose left side passes
  // its right.
  r.Left = std::min(r.Right, r.Left + decalage);
  AppliquerPolice(c, clBlack, 0);
  DessinerTexte(c, r, ".", true, 0, l->Valeur + l->Complement);
}

// ---- Runs

namespace {

// The display's current council, sort and selection, kept by a print and given back when it
// ends.
class TEtatAffichageConseils {
 public:
  explicit TEtatAffichageConseils(IAffichageConseilsImp& affichage) : Affichage(affichage) {}
  // Must run before Rendre, which would otherwise set council 0 and an empty sort column on the
  // display.
  void Garder() {
    Courant = Affichage.ConseilCourant();
    Tri = Affichage.ColonneTri();
    Affichage.MemoriserSelectionConseils();
  }
  void Rendre() {
    Affichage.SetConseilCourant(Courant);
    // The column goes back before the sort, or the councils would be sorted again by the print's
    // column.
    Affichage.DefinirColonneTri(Tri);
    Affichage.TrierConseilsSession();
    Affichage.RestaurerSelectionConseils();
  }

 private:
  IAffichageConseilsImp& Affichage;
  std::uint32_t Courant = 0;
  std::string Tri;
};

// Clears the rows from its destructor, so early returns and exceptions are covered as well as the
// normal end of a run.
struct TOubliLignes {
  TImprimableConseilsSession& Imprimable;
  ~TOubliLignes() { Imprimable.OublierLignes(); }
};

// Keeps the report's text measuring open for the life of the object, so that LibererMesure is
// called even when building the rows throws.
struct TMesureOuverte {
  TRapportOldListeZOK& Rapport;
  explicit TMesureOuverte(TRapportOldListeZOK& r) : Rapport(r) { Rapport.PreparerMesure(); }
  ~TMesureOuverte() { Rapport.LibererMesure(); }
  std::int32_t operator()(std::string_view t) const { return Rapport.LargeurTexteCible(t); }
};

// The factor stays in the printable's options after the call, so the pages are printed with the
// same line height that the rows were counted for.
std::int32_t icsLignesParPage(TRapportOldListeZOK& rapport, TImprimableConseilsSession& imprimable, double facteur) {
  TOptionsImprimableOldListe& o = imprimable.GetOptionsOldListe();
  o.CoefficientHauteurLigne = facteur;
  rapport.CalculerEspaceColonnes();
  return o.NombreLignesParPage;
}

}  // namespace

bool ImprimerListeConseils(TRapportOldListeZOK& rapport, TImprimableConseilsSession& imprimable,
                           const TDonneesImpressionConseils& donnees, bool apercu) {
  if (donnees.Session == nullptr || donnees.Affichage == nullptr) return false;
  IAffichageConseilsImp& affichage = *donnees.Affichage;
  TEtatAffichageConseils etat(affichage);
  const TPorteeEmprunt<TEtatAffichageConseils> emprunt(etat);
  const TOubliLignes oubli{imprimable};
  imprimable.Genre = GenreListeConseil;
  // Set before the page is calculated, since the title rows take room from the rows below them.
  imprimable.GetOptionsOldListe().NombreLignesEnTete = imprimable.Options.UneListeParProf ? 3 : 1;
  const std::int32_t parPage = icsLignesParPage(rapport, imprimable, 1.2);
  // Options 0 to 8 become the display's columns "1" to "9", so 2 sorts by "3". Any other value
  // keeps the display's own sort column.
  if (imprimable.Options.ChampTri >= 0 && imprimable.Options.ChampTri <= 8)
    affichage.DefinirColonneTri(std::to_string(imprimable.Options.ChampTri + 1));
  // The sort comes before ConseilsChoisis reads the display, so that the choice is made on the
  // councils in their print order.
  affichage.TrierConseilsSession();
  const std::vector<TConseilSessionImp> conseils =
      ConseilsChoisis(*donnees.Session, affichage, donnees.ChoixDonnees);
  std::vector<TLigneListeConseil> lignes;
  {
    // The block ends the measuring before the print starts. The function in m refers to this
    // object, so m must not be used after the block.
    const TMesureOuverte mesure(rapport);
    TMesureDatesListeConseil m;
    m.Mesure = [&mesure](std::string_view t) { return mesure(t); };
    if (IListeParametrable* liste = imprimable.Liste) {
      for (std::int32_t p = 0; p < liste->NombreColonnesDansZone(); ++p) {
        const std::string id = liste->NomColonneALaPosition(p);
        // Only these two columns have their widths passed on, for fitting the dates. A column
        // absent from the printed zone keeps the defaults of m.
        if (id == ColListeConseilDate) {
          m.DateImprimee = true;
          m.LargeurDate = liste->LargeurZoneColonne(id);
        } else if (id == ColListeConseilCloture) {
          m.ClotureImprimee = true;
          m.LargeurCloture = liste->LargeurZoneColonne(id);
        }
      }
    }
    lignes = LignesListeConseils(*donnees.Session, conseils, imprimable.Options, parPage, m, donnees.Regional);
  }
  imprimable.LignesListe = &lignes;
  return rapport.ImprimerLignes(static_cast<std::int32_t>(lignes.size()), apercu);
}

// Replaces the content of lignes at each call, so it can be run again with another factor. Genre,
// the factor and the rows stay as the last call left them.
std::int32_t ConstruireTableauConseils(TRapportOldListeZOK& rapport, TImprimableConseilsSession& imprimable,
                                       const std::vector<TConseilSessionImp>& conseils,
                                       const TDonneesImpressionConseils& donnees, double facteur,
                                       std::vector<TLigneTableauConseil>& lignes) {
  imprimable.Genre = GenreTableauConseil;
  const std::int32_t parPage = icsLignesParPage(rapport, imprimable, facteur);
  lignes = LignesTableauConseils(*donnees.Session, conseils, imprimable.Options, parPage, donnees.Regional);
  return static_cast<std::int32_t>(lignes.size());
}

bool ImprimerTableauConseils(TRapportOldListeZOK& rapport, TImprimableConseilsSession& imprimable,
                             const TDonneesImpressionConseils& donnees, bool apercu, TResultatTableauConseils* resultat) {
  if (donnees.Session == nullptr || donnees.Affichage == nullptr) return false;
  const TOubliLignes oubli{imprimable};
  imprimable.GetOptionsOldListe().NombreLignesEnTete = 1;
  const std::vector<TConseilSessionImp> conseils =
      ConseilsChoisis(*donnees.Session, *donnees.Affichage, donnees.ChoixDonnees);
  std::vector<TLigneTableauConseil> lignes;
  const double facteur = AjusterFacteurTableauConseils(1.8, [&](double f) {
    const std::int32_t n = ConstruireTableauConseils(rapport, imprimable, conseils, donnees, f, lignes);
    // At least 1, so that the division below cannot be by zero. The page count is rounded up: 45
    // rows at 20 a page give (45 + 19) / 20 = 3.
    const std::int32_t parPage = std::max(1, imprimable.GetOptionsOldListe().NombreLignesParPage);
    return (n + parPage - 1) / parPage;
  });
  (void)ConstruireTableauConseils(rapport, imprimable, conseils, donnees, facteur, lignes);
  // Filled before the widths are tested, so the caller gets the factor even when nothing is
  // printed.
  if (resultat != nullptr) *resultat = {facteur, false};
  // The widths, measured on the target's page in the list font.
  const std::int32_t c = NombreColonnesPresidents(conseils, std::clamp(imprimable.Options.PresidentsParPage, 1,
                                                                       MaxPresidentsConseil));
  // The list of presidents starts with the heading, so the column is wide enough for it even when
  // the names are shorter.
  std::vector<std::string> longues, courtes, presidents{TraduireOuCle("FicImpConseilsListeSessionEtConseilPresident")};
  for (const TLigneTableauConseil& l : lignes) {
    if (l.Sorte == SorteTableauCreneau) {
      longues.push_back(l.DateLongue);
      courtes.push_back(l.DateCourte);
    } else if (l.Sorte == SorteTableauEntete) {
      for (std::size_t i = 0; i < MaxPresidentsConseil; ++i)
        if (!l.HorsTableau[i] && !l.Cellules[i].empty()) presidents.push_back(l.Cellules[i].front());
    }
  }
  {
    const TMesureOuverte mesure(rapport);
    const std::int32_t total = static_cast<std::int32_t>(std::lround(imprimable.LargeurImprimable() * 10));
    // The widths go straight into the printable, where DefinirColonnes reads them, so this has to
    // come before ImprimerLignes. It fails when there is no president column, and the run then
    // stops without printing.
    if (!CalculerLargeursTableauConseils(c, mesure(icsEncadre(icsPlusLong(longues))),
                                         mesure(icsEncadre(icsPlusLong(courtes))), mesure(icsEncadre("99h99")),
                                         mesure(icsEncadre(icsPlusLong(presidents))), total, imprimable.Largeurs)) {
      if (resultat != nullptr) resultat->AucunPlace = true;
      return false;
    }
  }
  imprimable.LignesTableau = &lignes;
  return rapport.ImprimerLignes(static_cast<std::int32_t>(lignes.size()), apercu);
}

bool ImprimerConvocationsConseils(TRapportOldListeZOK& rapport, TImprimableConseilsSession& imprimable,
                                  const TDonneesImpressionConseils& donnees, bool apercu) {
  if (donnees.Session == nullptr || donnees.Affichage == nullptr) return false;
  const TOubliLignes oubli{imprimable};
  imprimable.Genre = GenreImpressionConvocationsConseil;
  // The single title row is left blank, as CelluleConvocation draws nothing in it.
  imprimable.GetOptionsOldListe().NombreLignesEnTete = 1;
  const std::int32_t parPage = icsLignesParPage(rapport, imprimable, 1.2);
  const std::vector<TLigneConvocation> lignes =
      LignesConvocations(*donnees.Session, ConseilsChoisis(*donnees.Session, *donnees.Affichage, donnees.ChoixDonnees),
                         imprimable.Options, parPage, donnees.Regional);
  imprimable.LignesConvoc = &lignes;
  return rapport.ImprimerLignes(static_cast<std::int32_t>(lignes.size()), apercu);
}

}  // namespace brevanor
