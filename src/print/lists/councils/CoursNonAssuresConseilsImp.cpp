/*
 * Prints the courses not held because of the councils of a session, as a six-column list. The
 * summary's rows are copied and shortened first, then the printable draws them cell by cell while
 * the report drives the paging. The two sides share a pointer to the copied rows and a current row
 * number, so the pointer is set only for the time of a print run and the row must be chosen before
 * its cells are drawn.
 */
#include "print/lists/councils/CoursNonAssuresConseilsImp.h"

#include <cmath>

#include "kernel/Traduire.h"
#include "platform/Dates.h"
#include "platform/Texte.h"
#include "ui/kit/models/StylesPolice.h"

namespace brevanor {

namespace {

constexpr std::uint8_t cnacQuatre = BordureHaut | BordureDroite | BordureBas | BordureGauche;
// Relative column widths; they add up to 1900, the divisor used in DefinirColonnes, so a changed
// weight needs the divisor changed too.
constexpr std::int32_t cnacPoids[] = {320, 310, 200, 310, 440, 320};
constexpr const char* cnacTitres[] = {"FicAffBilanSessionClasse",    "FicAffBilanSessionJour",
                                      "FicAffBilanSessionDuree",     "FicAffBilanSessionNonAssure",
                                      "FicAffBilanSessionProfesseur", "FicAffBilanSessionMatiere"};

std::string cnacCouper(std::string_view t, std::size_t n) { return platform::PremiersCaracteres(t, n); }

}  // namespace

// The factory is built on the first call, and every caller gets the same object.
TFabriqueBilanSessionConseilsImp& BilanSessionConseilsImpProgramme() {
  static TFabriqueBilanSessionConseilsImp fabrique;
  return fabrique;
}

std::vector<TLigneCoursNonAssuresConseil> LignesCoursNonAssuresConseils(const ISessionBilanConseilsImp& bilan) {
  std::vector<TLigneCoursNonAssuresConseil> lignes;
  const std::int32_t n = bilan.NombreLignesBilanSession();
  // Summary positions count from 1, so the row numbered p ends up at index p - 1, which Cellule
  // relies on.
  for (std::int32_t p = 1; p <= n; ++p) {
    TLigneBilanSessionImp l = bilan.LigneBilanSession(p);
    l.Classe = cnacCouper(l.Classe, 16);
    for (std::string* t : {&l.Jour, &l.Heure, &l.Duree, &l.NonAssure, &l.Professeurs, &l.Matiere})
      *t = cnacCouper(*t, 30);
    lignes.push_back({p, std::move(l)});
  }
  return lignes;
}

std::string TitreCoursNonAssuresConseils(const ISessionBilanConseilsImp& bilan) {
  const auto date = [](double d) { return platform::FormaterDate("dd/mm/yy", d); };
  return TraduireOuCle("FicImpConseilCoursNonAssuressession") + "  " + bilan.NomSession() + "  " +
         TraduireOuCle("FicImpConseilCoursNonAssuresdu") + "  " + date(bilan.PremiereDateSession()) + "  " +
         TraduireOuCle("FicImpConseilCoursNonAssuresau") + "  " + date(bilan.DerniereDateSession()) + " (" +
         bilan.LibellePeriodeSession() + ")";
}

// ---- Printable

BV_DEFINIR_CLASSE(TImprimableCoursNonAssuresConseils, TImprimableOldListe)

void TImprimableCoursNonAssuresConseils::AllerALigne(std::int32_t n) { Courante = n; }

// Shares the printable width out by weight: with a width of 190, largeur is 1900 and the columns
// get exactly 320, 310, 200, 310, 440 and 320. Each drawing callback keeps its own copy of i but
// points back to this object, which must outlive it.
void TImprimableCoursNonAssuresConseils::DefinirColonnes() {
  const double largeur = LargeurImprimable() * 10;
  for (std::int32_t i = 0; i < 6; ++i)
    AjouterColonneDessin(
        [this, i](TImprimableOldListe&, std::int32_t ligne, bool titre, bool, const TRect& r, TCanevasImp& c) {
          Cellule(i, ligne, titre, r, c);
        },
        static_cast<std::int32_t>(std::lround(largeur * cnacPoids[i] / 1900.0)));
}

void TImprimableCoursNonAssuresConseils::Cellule(std::int32_t colonne, std::int32_t ligne, bool titre,
                                                 const TRect& cellule, TCanevasImp& c) {
  if (titre) {
    if (ligne < 2) {
      // The session across the six columns of the two first rows, drawn once.
      if (ligne != 0 || colonne != 0) return;
      // The first cell is stretched over columns 1 to 6 and heading rows 0 and 1; the other cells
      // of these rows return early so they don't paint over the title.
      TRect r = cellule;
      EtendueColonnes(r, 1, 6);
      EtendueLignes(r, 0, 1);
      DessinerCellule(c, r, true, clBlack, StyleGras, clWhite, 0, DT_VCENTER, Titre);
      return;
    }
    DessinerCellule(c, cellule, true, clBlack, StyleGras, clSilver, cnacQuatre, DT_CENTER,
                    TraduireOuCle(cnacTitres[colonne]));
    return;
  }
  // Body cells follow Courante, not ligne. Without rows, or with a number outside 1 to the row
  // count, nothing is drawn: for 3 rows, 0 and 4 are both skipped.
  if (Lignes == nullptr || Courante < 1 || static_cast<std::size_t>(Courante) > Lignes->size()) return;
  const TLigneBilanSessionImp& l = (*Lignes)[static_cast<std::size_t>(Courante) - 1].Ligne;
  // A row with course 0 is a heading: light background and bold class name.
  const bool entete = l.Cours == 0;
  const TColor fond = entete ? Couleurs.Claire : clWhite;
  std::uint8_t style = 0;
  std::uint32_t format = DT_VCENTER;
  std::string texte;
  switch (colonne) {
    case 0:
      texte = l.Classe;
      format = 0;
      if (entete) style = StyleGras;
      else if (l.Ressource != l.NumeroClasse) style = StyleGras | StyleSouligne;
      break;
    case 1:
      // 62 is two texts of at most 30 characters plus the two spaces between them.
      texte = cnacCouper(l.Jour + "  " + l.Heure, 62);
      format |= DT_CENTER;
      break;
    case 2: texte = l.Duree; break;
    case 3:
      texte = l.NonAssure;
      format = 0;
      break;
    case 4: texte = l.Professeurs; break;
    default: texte = l.Matiere; break;
  }
  DessinerCellule(c, cellule, true, clBlack, style, fond, cnacQuatre, format, texte);
}

bool ImprimerCoursNonAssuresConseils(TRapportOldListeZOK& rapport, TImprimableCoursNonAssuresConseils& imprimable,
                                     const ISessionBilanConseilsImp& bilan, bool apercu) {
  // Clears the pointer on every exit, exceptions included, because it refers to a vector local to
  // this function.
  struct TOubli {
    TImprimableCoursNonAssuresConseils& Imprimable;
    ~TOubli() { Imprimable.Lignes = nullptr; }
  } oubli{imprimable};
  // Two title rows plus the row of column headings, matching the tests on ligne in Cellule.
  imprimable.GetOptionsOldListe().NombreLignesEnTete = 3;
  imprimable.Titre = TitreCoursNonAssuresConseils(bilan);
  const std::vector<TLigneCoursNonAssuresConseil> lignes = LignesCoursNonAssuresConseils(bilan);
  imprimable.Lignes = &lignes;
  rapport.CalculerEspaceColonnes();
  return rapport.ImprimerLignes(static_cast<std::int32_t>(lignes.size()), apercu);
}

}  // namespace brevanor
