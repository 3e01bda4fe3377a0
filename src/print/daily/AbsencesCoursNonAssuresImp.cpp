/*
 * Turns the display's rows into a flat list of print rows, title rows included, and draws that
 * list cell by cell. Texts, colours and picture flags are settled while the list is built, so the
 * drawing code only reads the current row and its column's definition.
 * ImprimerAbsencesCoursNonAssures ties the two halves together: it measures the page first,
 * because the number of rows a page holds decides where the titles are repeated, then lends the
 * list to the printable for the length of the run. The printable keeps only pointers into that
 * list, which must therefore stay unchanged until they are cleared.
 */
#include "print/daily/AbsencesCoursNonAssuresImp.h"

#include <algorithm>

#include "kernel/Traduire.h"
#include "print/daily/ListeAbsencesImp.h"
#include "print/daily/SourcesListesImp.h"
#include "print/framework/ImpressionDessin.h"
#include "ui/kit/models/ChoixPeriodes.h"
#include "ui/kit/models/FormatsTexte.h"
#include "ui/kit/models/StylesPolice.h"

namespace brevanor {

namespace {

// What the print draws of each of the thirteen columns, in the catalogue's order.
struct TFormeColonneCna {
  std::int32_t Texte;
  const char* CleTitre;
  std::uint8_t Alignement;
};
// Indexed by the column's position in the catalogue, so the order here must follow the
// catalogue's. It is not the order of the text indexes: the colour column at position 5 has no
// text, so from there on each position is one more than its text index (the teacher is position 6,
// text 5).
constexpr TFormeColonneCna acnaFormes[] = {
    {TexteCnaMois, "FicrsabsMois", AlignCentreH},
    {TexteCnaJour, "FicrsabsJour", AlignCentreH},
    {TexteCnaDate, "FicrsabsDate", AlignCentreH},
    {TexteCnaDebut, "FicrsabsDebutCours", AlignDroite},
    {TexteCnaDuree, "FicrsabsDureeCours", AlignDroite},
    {-1, nullptr, AlignCentreH},
    {TexteCnaProfesseur, "WinConstProfesseur", AlignGauche},
    {TexteCnaMatiere, "WinConstMatiere", AlignGauche},
    {TexteCnaClasses, "WinConstClasse", AlignGauche},
    {TexteCnaSite, "FicrsabsSite", AlignGauche},
    {TexteCnaMotif, "FicrsabsMotif", AlignGauche},
    {TexteCnaStatut, "FicrsabsStatut", AlignCentreH},
    {TexteCnaRemplacant, "FicrsabsRemplacant", AlignGauche},
};

// The row's text a grouping column of the display names (-1: none, the subject colour, the
// reason).
constexpr std::int32_t acnaCouleurMatiere = -2;
// An empty or unknown column name gives -1. The subject colour gets -2 because it is no index into
// the texts; callers must test the sign before indexing.
std::int32_t acnaTexteRegroupement(std::string_view colonne) {
  struct TCorrespondance {
    const char* Colonne;
    std::int32_t Texte;
  };
  static constexpr TCorrespondance correspondances[] = {
      {"ColMois", TexteCnaMois},         {"ColJour", TexteCnaJour},
      {"ColDate", TexteCnaDate},         {"ColDebutCours", TexteCnaDebut},
      {"ColDureeCours", TexteCnaDuree},  {"ColNomProf", TexteCnaProfesseur},
      {"ColLibelleMatiere", TexteCnaMatiere}, {"ColNomClasse", TexteCnaClasses},
      {"ColNomSite", TexteCnaSite},      {"ColStatutMotif", TexteCnaStatut},
      {"ColRemplacant", TexteCnaRemplacant}, {"ColCouleurMatiere", acnaCouleurMatiere},
      {"ColNomMotif", TexteCnaMotif},
  };
  for (const TCorrespondance& c : correspondances)
    if (colonne == c.Colonne) return c.Texte;
  return -1;
}

std::string acnaTexteStatut(std::uint8_t genreMotif) {
  if (genreMotif == 1) return TraduireOuCle("FicImpAbsencesCoursNonAssuresStAdmin");
  if (genreMotif == 2) return TraduireOuCle("FicImpAbsencesCoursNonAssuresStPerso");
  return {};
}

TLigneImpressionCna acnaTitres() {
  TLigneImpressionCna l;
  l.Sorte = SorteCnaTitres;
  // The colour column has neither text nor key and is skipped, since -1 would index outside the
  // array.
  for (const TFormeColonneCna& f : acnaFormes)
    if (f.Texte >= 0) l.Textes[static_cast<std::size_t>(f.Texte)] = TraduireOuCle(f.CleTitre);
  l.Style = StyleGras;
  l.Fond = clSilver;
  return l;
}

// Fills a group row with the one value it is grouped by; the other texts stay empty, except the
// duration the caller has already copied. The three backgrounds first take the group's colour,
// then the grouping column may put its own colour back, so this order matters.
void acnaGroupe(TLigneImpressionCna& l, const TLigneAffichageCoursNonAssure& a, const std::string& colonne,
                TColor couleur) {
  l.Style = StyleGras;
  l.Fond = l.CouleurMatiere = l.CouleurMotif = couleur;
  const std::int32_t t = acnaTexteRegroupement(colonne);
  if (t == acnaCouleurMatiere) {
    l.CouleurMatiere = a.CouleurMatiere;
  } else if (t >= 0) {
    l.Textes[static_cast<std::size_t>(t)] = a.Textes[static_cast<std::size_t>(t)];
    if (t == TexteCnaMotif) l.CouleurMotif = a.CouleurMotif;
  }
}

}  // namespace

std::vector<TColonneAbsencesCna> ColonnesAbsencesCoursNonAssures(const TCatalogueColonnesImp& catalogue,
                                                                 bool noirEtBlanc, double largeurMm) {
  std::vector<TColonneAbsencesCna> colonnes;
  std::int32_t somme = 0;
  for (const TColonneCatalogueImp* c : catalogue.Imprimees()) {
    // Dropped before the weights are summed, so that the remaining columns share the whole width.
    if (noirEtBlanc && c->Nom == ColAbsCouleur) continue;
    // The modulo keeps the index inside the table whatever position comes back.
    const TFormeColonneCna& f = acnaFormes[static_cast<std::size_t>(catalogue.Position(c->Nom)) % std::size(acnaFormes)];
    // The width field holds the raw weight until the loop below scales it.
    colonnes.push_back({c->Nom, f.Texte, f.CleTitre, f.Alignement, c->Poids});
    somme += c->Poids;
  }
  // Millimetres times 10 give hundredths of a centimetre. For 200 mm and weights 100 and 300, the
  // factor is 2000 / 400 = 5 and the widths are 500 and 1500. The cast drops fractions, so with
  // positive weights the columns never exceed the width.
  const double facteur = somme == 0 ? 1.0 : largeurMm * 10.0 / somme;
  for (TColonneAbsencesCna& c : colonnes) c.Largeur = static_cast<std::int32_t>(facteur * c.Largeur);
  return colonnes;
}

std::vector<TLigneImpressionCna> LignesAbsencesCoursNonAssures(const IAffichageCoursNonAssuresImp& affichage,
                                                               std::int32_t k, const TJeuxCouleurs& couleurs) {
  const std::vector<TLigneAffichageCoursNonAssure> lignes = affichage.Lignes();
  const std::array<std::string, 2> regroupement = affichage.ColonnesRegroupement();
  const auto t = static_cast<std::int32_t>(
      std::count_if(lignes.begin(), lignes.end(), [](const auto& l) { return l.Visible; }));
  std::vector<TLigneImpressionCna> rows;
  // Without a visible row not even a title row is made, so the list's size tells the caller there
  // is nothing to print.
  if (t == 0) return rows;
  rows.push_back(acnaTitres());
  std::int32_t c = 0;
  for (const TLigneAffichageCoursNonAssure& a : lignes) {
    if (!a.Visible) continue;
    // Counts the visible rows handled so far, titles excluded, to compare with t below.
    ++c;
    TLigneImpressionCna l;
    l.Sorte = SorteCnaLigne;
    // The duration is shown on total and group rows too, not just on courses.
    l.Textes[TexteCnaDuree] = a.Textes[TexteCnaDuree];
    switch (a.Genre) {
      case TGenreLigneCoursNonAssure::Total:
        l.Style = StyleGras;
        l.CouleurPolice = clWhite;
        l.Fond = l.CouleurMatiere = l.CouleurMotif = couleurs.Foncee;
        break;
      case TGenreLigneCoursNonAssure::Groupe1: acnaGroupe(l, a, regroupement[0], couleurs.Moyen2); break;
      case TGenreLigneCoursNonAssure::Groupe2: acnaGroupe(l, a, regroupement[1], couleurs.Claire); break;
      case TGenreLigneCoursNonAssure::Cours: {
        l.Textes = a.Textes;
        // Replaces the status text copied from the display with the print's own, which the drawing
        // later compares to choose the picture.
        l.Textes[TexteCnaStatut] = acnaTexteStatut(a.GenreMotif);
        // A course without a reason of either kind has no status picture to show.
        l.ImageStatut = !l.Textes[TexteCnaStatut].empty();
        l.CouleurMatiere = a.CouleurMatiere;
        l.CouleurMotif = a.CouleurMotif;
        l.CarreMotif = true;
        // Three cases of co-teaching: the course's own row has the picture at the left and no
        // reason square; a teacher's row with its own duration has the picture at the right; any
        // other teacher's row has just the name in italics.
        if (a.CoEnseignement && a.LigneDuCours) {
          l.CoEnseignement = l.ImageAGauche = true;
          l.CarreMotif = false;
        } else if (a.CoEnseignement && a.DureePropre) {
          l.CoEnseignement = true;
        } else if (a.CoEnseignement) {
          l.ProfesseurItalique = true;
        }
        break;
      }
    }
    rows.push_back(std::move(l));
    // The size counts title rows, so a page of k rows holds one title and k - 1 lines. With k = 3
    // and 5 visible rows the list is title, 1, 2, title, 3, 4, title, 5. The test on c avoids a
    // last page with titles alone; k of 0 or less gives a single title row.
    if (k > 0 && static_cast<std::int32_t>(rows.size()) % k == 0 && c < t) rows.push_back(acnaTitres());
  }
  return rows;
}

std::string TextePeriodeCoursNonAssures(double premiere, double derniere) {
  if (derniere != premiere) return TextePeriodeListe(premiere, derniere);
  return TraduireOuCle("WinConstDu") + " " + periodes::TexteDateCourte(premiere);
}

// ---- Printable

BV_DEFINIR_CLASSE(TImprimableAbsencesCoursNonAssures, TImprimableOldListe)

void TImprimableAbsencesCoursNonAssures::SetLignes(const std::vector<TLigneImpressionCna>* lignes) {
  Lignes = lignes;
  // The current row points into the former list and must not outlive it.
  Courante = nullptr;
}

void TImprimableAbsencesCoursNonAssures::DefinirColonnes() {
  Definies = ColonnesAbsencesCoursNonAssures(Catalogue, EstNoirEtBlanc(), LargeurImprimable());
  // Each drawing function captures the column's index and looks the definition up when it draws.
  // Data cells are skipped while there is no current row, which is what lets DessinerCelluleCna
  // dereference it unchecked.
  for (std::size_t i = 0; i < Definies.size(); ++i)
    AjouterColonneDessin(
        [this, i](TImprimableOldListe&, std::int32_t, bool titre, bool donnee, const TRect& r, TCanevasImp& c) {
          if (titre || (donnee && Courante != nullptr)) DessinerCelluleCna(i, titre, r, c);
        },
        Definies[i].Largeur);
}

// Rows are numbered from 1; a number out of range, or no list, leaves no current row.
void TImprimableAbsencesCoursNonAssures::AllerALigne(std::int32_t n) {
  Courante = Lignes != nullptr && n >= 1 && static_cast<std::size_t>(n) <= Lignes->size()
                 ? &(*Lignes)[static_cast<std::size_t>(n) - 1]
                 : nullptr;
}

void TImprimableAbsencesCoursNonAssures::DessinerCelluleCna(std::size_t colonne, bool titre, const TRect& cellule,
                                                         TCanevasImp& c) {
  constexpr std::uint8_t quatre = BordureHaut | BordureDroite | BordureBas | BordureGauche;
  if (titre) {
    // The period across every column, drawn once by the first.
    if (colonne != 0) return;
    TRect r = cellule;
    EtendueColonnes(r, 1, static_cast<std::int32_t>(Definies.size()));
    AppliquerPolice(c, clBlack, StyleGras);
    DessinerTexte(c, r, ".", true, DT_CENTER | DT_VCENTER, TextePeriodeCoursNonAssures(PremiereDate, DerniereDate));
    return;
  }
  const TLigneImpressionCna& l = *Courante;
  if (l.Sorte == SorteCnaVide) return;
  // The rows in the list font one point below its size.
  c.Police.SetTaille(std::max(1, c.Police.Taille() - 1));
  const TColonneAbsencesCna& col = Definies[colonne];
  const bool noirEtBlanc = EstNoirEtBlanc();
  const std::uint32_t format =
      DT_VCENTER | (l.Sorte == SorteCnaTitres || col.Alignement == AlignCentreH ? DT_CENTER
                    : col.Alignement == AlignDroite                             ? DT_RIGHT
                                                                                : 0u);
  const auto image = [&](std::string_view nom) { return Image ? Image(nom) : nullptr; };
  // Must be handled before the texts are read below, as -1 is no valid index.
  if (col.Texte < 0) {
    // The colour column: the subject's colour, or the palette on the title rows.
    DessinerFond(c, cellule, true, l.Sorte == SorteCnaTitres ? l.Fond : l.CouleurMatiere);
    if (l.Sorte == SorteCnaTitres) {
      TRect carre = cellule;
      CentrerCarre(carre, 0.8);
      DessinerImage(c, carre, l.Fond, false, image("PaletteDesCouleurs"));
    }
    DessinerBordures(c, cellule, clBlack, quatre);
    return;
  }
  const std::string& texte = l.Textes[static_cast<std::size_t>(col.Texte)];
  if (l.Sorte == SorteCnaLigne && col.Texte == TexteCnaProfesseur && l.CoEnseignement) {
    DessinerFond(c, cellule, true, l.Fond);
    // A square as wide as the cell is high, placed at one end, the name taking the rest. In a cell
    // from 100 to 400 and 40 high, the left picture covers 100 to 140 and the name 140 to 400; the
    // right one covers 360 to 400.
    TRect carre{0, 0, cellule.Bottom - cellule.Top, cellule.Bottom - cellule.Top};
    carre = l.ImageAGauche ? TRect{cellule.Left, cellule.Top, cellule.Left + carre.Right, cellule.Bottom}
                           : TRect{cellule.Right - carre.Right, cellule.Top, cellule.Right, cellule.Bottom};
    TRect zone = cellule;
    (l.ImageAGauche ? zone.Left : zone.Right) = l.ImageAGauche ? carre.Right : carre.Left;
    TRect dessin = carre;
    CentrerCarre(dessin, 0.8);
    DessinerImage(c, dessin, l.Fond, false, image("CoursCoEnseignement"));
    AppliquerPolice(c, l.CouleurPolice, l.Style);
    DessinerTexte(c, zone, ".", true, DT_VCENTER, texte);
    DessinerBordures(c, cellule, clBlack, quatre);
    return;
  }
  // In black and white this is passed over and the reason is drawn as a plain text cell at the
  // end.
  if (l.Sorte == SorteCnaLigne && col.Texte == TexteCnaMotif && l.CarreMotif && !noirEtBlanc) {
    DessinerFond(c, cellule, true, l.Fond);
    const std::int32_t h = cellule.Bottom - cellule.Top;
    // Inset by 2 on each side: a cell starting at 100 and 40 high has its square from 102 to 138
    // and its text from 140.
    const TRect carre{cellule.Left + 2, cellule.Top + 2, cellule.Left + h - 2, cellule.Bottom - 2};
    c.Pinceau.Couleur = l.CouleurMotif;
    c.Remplir(carre);
    AppliquerPolice(c, l.CouleurPolice, l.Style);
    DessinerTexte(c, TRect{carre.Right + 2, cellule.Top, cellule.Right, cellule.Bottom}, ".", true, DT_VCENTER, texte);
    DessinerBordures(c, cellule, clBlack, quatre);
    return;
  }
  if (l.Sorte == SorteCnaLigne && col.Texte == TexteCnaStatut && l.ImageStatut && !noirEtBlanc) {
    DessinerFond(c, cellule, true, l.Fond);
    const std::int32_t h = cellule.Bottom - cellule.Top, x = (cellule.Left + cellule.Right - h) / 2;
    // The kind of reason is recognised by its translated text, so this key must remain the one
    // acnaTexteStatut uses. ImageStatut ensures the text is not empty here.
    const bool admin = texte == TraduireOuCle("FicImpAbsencesCoursNonAssuresStAdmin");
    DessinerImage(c, TRect{x, cellule.Top, x + h, cellule.Bottom}, l.Fond, false,
                  image(admin ? "AbsProfMotifAdministratif" : "AbsProfMotifPersonnel"));
    DessinerBordures(c, cellule, clBlack, quatre);
    return;
  }
  std::uint8_t style = l.Style;
  if (l.Sorte == SorteCnaLigne && col.Texte == TexteCnaProfesseur && l.ProfesseurItalique) style = StyleItalique;
  DessinerCellule(c, cellule, true, l.CouleurPolice, style, l.Fond, quatre, format, texte);
}

bool ImprimerAbsencesCoursNonAssures(TRapportOldListeZOK& rapport, TImprimableAbsencesCoursNonAssures& imprimable,
                                     const IAffichageCoursNonAssuresImp& affichage, const TJeuxCouleurs& couleurs,
                                     bool apercu) {
  // Declared before the guard so that it is destroyed after it: the printable's pointers are
  // cleared while the rows still exist, also when an exception leaves the function.
  std::vector<TLigneImpressionCna> lignes;
  struct TGarde {
    TRapportOldListeZOK& Rapport;
    TImprimableAbsencesCoursNonAssures& Imprimable;
    ~TGarde() {
      Imprimable.SetLignes(nullptr);
      Rapport.TerminerTraitement();
    }
  } garde{rapport, imprimable};
  rapport.DebuterTraitement();
  imprimable.PremiereDate = affichage.PremiereDate();
  imprimable.DerniereDate = affichage.DerniereDate();
  // Has to precede the building of the rows, which reads the number of lines per page from the
  // options. The dates are set earlier because the period heading is drawn from them.
  rapport.CalculerEspaceColonnes();
  lignes = LignesAbsencesCoursNonAssures(affichage, imprimable.GetOptionsOldListe().NombreLignesParPage, couleurs);
  imprimable.SetLignes(&lignes);
  return rapport.ImprimerLignes(static_cast<std::int32_t>(lignes.size()), apercu);
}

}  // namespace brevanor
