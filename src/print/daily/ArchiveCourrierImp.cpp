/*
 * Turns the lines of a letters archive display into print rows and draws them cell by cell under a
 * heading and column titles. ConstruireLignesArchive makes the rows with their page marks, for a
 * given number of body lines per page. DefinirColonnes picks the columns into Gardees and
 * registers one drawing callback for each. AllerALigne then sets Courante, the row the body
 * callbacks read, so it has to run before the cells of that row are drawn.
 */
#include "print/daily/ArchiveCourrierImp.h"

#include <algorithm>

#include "kernel/Traduire.h"
#include "platform/Texte.h"
#include "print/daily/SourcesListesImp.h"
#include "ui/kit/models/ChoixPeriodes.h"

namespace brevanor {

BV_DEFINIR_CLASSE(TImprimableArchiveCourrier, TImprimableOldListe)

namespace {

// Relative widths by column identifier, shared out over the kept columns only, so a dropped column
// leaves its room to the others.
constexpr std::array<std::int32_t, 6> acPoids = {50, 200, 100, 150, 100, 50};
// The recipient's entry is empty because its title depends on the recipients' kind and comes from
// acTitresDestinataire.
constexpr std::array<const char*, 6> acTitres = {"FicAffArchiveCourrierClasse", "",
                                                 "FicAffArchiveCourrierDate", "FicAffArchiveCourrierNomModele",
                                                 "FicAffArchiveCourrierCategorie", "FicAffArchiveCourrierCumul"};
constexpr std::array<const char*, 3> acTitresDestinataire = {"WinConstProfesseurs", "FicAffArchiveCourrierResponsables",
                                                             "FicAffArchiveCourrierEleve"};
constexpr std::array<const char*, 3> acGenres = {"WinWebProfesseurs", "WinConstResponsablesMin", "WinConstElevesMin"};

}  // namespace

std::uint8_t GenreArchiveCourrier(std::int32_t element) { return element == 1 ? 0 : element == 2 ? 1 : 2; }

// Students in a grouped list get 0 to 5, teachers 1 to 4. The class stays first and the cumul
// last, since the group rows are drawn as spans that stop before the last column.
std::vector<std::size_t> ColonnesArchiveCourrier(std::uint8_t genre, std::int32_t niveau) {
  std::vector<std::size_t> c;
  if (genre == 2) c.push_back(0);
  c.insert(c.end(), {1, 2, 3, 4});
  if (genre == 2 && niveau != 0) c.push_back(5);
  return c;
}

std::vector<TLigneArchiveImp> ConstruireLignesArchive(const IArchiveCourrierImp& archive, std::int32_t lignesParPage) {
  const bool eleves = GenreArchiveCourrier(archive.ElementDestinataires()) == 2;
  // At least 1, since the page mark below takes a remainder by this value.
  const std::int32_t parPage = std::max(1, lignesParPage), n = archive.NombreLignes();
  std::vector<TLigneArchiveImp> lignes;
  for (std::int32_t p = 1; p <= n; ++p) {
    TLigneArchiveCourrier a;
    // A line the display can't give takes no number, so Numero stays continuous and page marks
    // count printed rows only.
    if (!archive.Ligne(p, a)) continue;
    TLigneArchiveImp& l = lignes.emplace_back();
    l.Numero = static_cast<std::int32_t>(lignes.size());
    l.Genre = a.Niveau;
    const bool lettre = a.Niveau == 3;
    if (eleves) {
      l.Classe = platform::PremiersCaracteres(a.Classe, 50);
      l.Cumul = platform::PremiersCaracteres(std::to_string(a.Cumul), 6);
    }
    // Both names are joined before the cut, so the 50 characters cover the pair.
    l.Destinataire = platform::PremiersCaracteres(a.SecondNom.empty() ? a.Nom : a.Nom + " " + a.SecondNom, 50);
    if (lettre) {
      l.Date = platform::PremiersCaracteres(periodes::TexteDateCourte(a.Date), 10);
      l.Categorie = platform::PremiersCaracteres(a.Categorie, 50);
    }
    l.Modele = platform::PremiersCaracteres(a.Modele, 50);
    l.ModeleAbsent = !a.ModeleExiste;
    l.FinDePage = l.Numero % parPage == 0;
  }
  // With 45 rows and 40 lines per page, rows 40 and 45 carry the mark. It gives the blank class
  // cells their bottom border.
  if (!lignes.empty()) lignes.back().FinDePage = true;
  return lignes;
}

// ---- The printable

void TImprimableArchiveCourrier::DefinirColonnes() {
  Gardees = Archive != nullptr
                ? ColonnesArchiveCourrier(GenreArchiveCourrier(Archive->ElementDestinataires()), Archive->NiveauCourant())
                : std::vector<std::size_t>{};
  std::int32_t somme = 0;
  for (std::size_t id : Gardees) somme += acPoids[id];
  for (std::size_t id : Gardees) {
    // In a flat student list the weights add up to 600, so the recipient's 200 gets a third of ten
    // times the printable width.
    const auto largeur = static_cast<std::int32_t>(acPoids[id] * 10 * LargeurImprimable() / std::max(1, somme));
    // The identifier is captured by value because the loop variable is gone when the cell is
    // drawn; the object itself must outlive its columns.
    AjouterColonneDessin([this, id](TImprimableOldListe&, std::int32_t l, bool t, bool, const TRect& r,
                                    TCanevasImp& c) { DessinerCelluleArchive(l, t, id, r, c); },
                         largeur);
  }
}

// Courante points into Lignes, so changing that vector calls for a new AllerALigne. A number
// outside 1 to the row count gives null, and body cells then draw nothing.
void TImprimableArchiveCourrier::AllerALigne(std::int32_t n) {
  Courante = n >= 1 && n <= static_cast<std::int32_t>(Lignes.size()) ? &Lignes[static_cast<std::size_t>(n - 1)] : nullptr;
}

void TImprimableArchiveCourrier::DessinerCelluleArchive(std::int32_t ligne, bool titre, std::size_t colonne,
                                                        const TRect& r, TCanevasImp& c) {
  constexpr std::uint8_t tous = BordureHaut | BordureDroite | BordureBas | BordureGauche;
  if (Archive == nullptr) return;
  const std::uint8_t genre = GenreArchiveCourrier(Archive->ElementDestinataires());
  const auto n = static_cast<std::int32_t>(Gardees.size());
  if (titre) {
    // The heading is drawn once, from the recipient column, because that column is kept for each
    // kind of recipient; it is then widened over all the columns.
    if (ligne == 0 && colonne == 1) {
      TRect t = r;
      EtendueColonnes(t, 1, n);
      EtendueLignes(t, 0, 1);
      AppliquerPolice(c, clBlack, StyleGras);
      DessinerTexte(c, t, "", false, DT_VCENTER | DT_SINGLELINE,
                    TraduireOuCle("FicImpArchiveCourrierEnTete") + " " + TraduireOuCle(acGenres[genre]));
      const std::string periode = Archive->TextePeriode();
      DessinerTexte(c, t, "", false, DT_RIGHT | DT_VCENTER | DT_SINGLELINE,
                    TraduireOuCle("WinConstPeriode") + " : " +
                        (periode.empty() ? TextePeriodeListe(Archive->DateDebut(), Archive->DateFin()) : periode));
    } else if (ligne == 2) {
      DessinerCellule(c, r, true, clBlack, StyleGras, clSilver, tous, DT_CENTER | DT_VCENTER,
                      TraduireOuCle(colonne == 1 ? acTitresDestinataire[genre] : acTitres[colonne]));
    }
    return;
  }
  if (Courante == nullptr) return;
  const TLigneArchiveImp& l = *Courante;
  const std::uint8_t k = l.Genre;
  const TColor fond = k == 1 ? Couleurs.Moyen2 : k == 2 ? Couleurs.Claire : clWhite;
  const TColor police = k == 1 ? clWhite : clBlack;
  const std::uint8_t style = k <= 2 ? StyleGras : 0;
  const std::uint32_t gauche = DT_VCENTER | DT_SINGLELINE, droite = DT_RIGHT | DT_VCENTER | DT_SINGLELINE;
  TRect t = r;
  switch (colonne) {
    case 0:
      // Under a group, a letter's class cell stays blank with side borders only, so the column
      // reads as one block down to the page end. A flat list prints the class on each letter
      // instead.
      if (k == 3 && Archive->NiveauCourant() != 0) {
        DessinerFond(c, r, true, clWhite);
        DessinerBordures(c, r, clBlack,
                         BordureGauche | BordureDroite | (l.FinDePage ? BordureBas : std::uint8_t{0}));
        return;
      }
      if (k == 1) EtendueColonnes(t, 1, n - 1);
      DessinerCellule(c, t, true, police, style, fond, tous, gauche, l.Classe);
      return;
    case 1:
      // The class row's cell, drawn from column 0, already covers this one.
      if (k == 1) return;
      if (k == 2) EtendueColonnes(t, 2, n - 1);
      DessinerCellule(c, t, true, police, style, fond, tous, gauche, l.Destinataire);
      return;
    case 2:
    case 3:
    case 4: {
      // Group rows have their own wide cell over these three columns; drawing here would overwrite
      // it.
      if (k != 3) return;
      const bool absent = colonne == 3 && l.ModeleAbsent;
      const std::string& texte = colonne == 2 ? l.Date : colonne == 3 ? l.Modele : l.Categorie;
      DessinerCellule(c, t, true, absent ? clRed : police, absent ? StyleItalique : style, fond, tous,
                      colonne == 2 ? droite : gauche, texte);
      return;
    }
    default:
      DessinerCellule(c, t, true, police, style, fond, tous, droite, l.Cumul);
      return;
  }
}

}  // namespace brevanor
