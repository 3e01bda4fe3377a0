/*
 * Builds and draws three printed lists about the distribution of teaching: the team of each class,
 * the hours of each discipline, and the teaching needs with their wished and proposed teachers.
 * For each list, one function turns a model into rows already placed on pages, tagged with a kind
 * and holding their texts at fixed indexes, and a printable reads the current row back by the same
 * kinds and indexes, so the two sides must change together. The dialog contents drive this: they
 * refuse the print when there is nothing to read, copy colours and, where needed, the hour column
 * width into the printable, then build the rows.
 */
#include "print/lists/RepartitionServicesImp.h"

#include <algorithm>
#include <cmath>

#include "kernel/Traduire.h"
#include "model/courses/Classes.h"
#include "model/courses/Professeurs.h"
#include "print/framework/ListeRessourcesImpression.h"
#include "print/lists/PagesListe.h"
#include "ui/kit/models/FormatsTexte.h"
#include "ui/kit/models/Proprietes.h"
#include "ui/kit/models/StylesPolice.h"

namespace brevanor {

BV_DEFINIR_CLASSE(TImprimableEquipeRepartition, TImprimableListeRessources)
BV_DEFINIR_CLASSE(TImprimableRepartitionDiscipline, TImprimableListeRessources)
BV_DEFINIR_CLASSE(TImprimableRepartitionParProfesseur, TImprimableListeRessources)

TAffichagesRepartition& AffichagesRepartition() {
  // One shared instance, created on the first call; the reference is mutable, so what one caller
  // stores there is seen by the others.
  static TAffichagesRepartition affichages;
  return affichages;
}

namespace {

constexpr std::uint8_t tousCotesRep = BordureHaut | BordureDroite | BordureBas | BordureGauche;

// Out of range gives an empty text, so a row may carry fewer texts than the painter asks for. The
// view points into the row and must not outlive it.
std::string_view texteDe(const TLigneListeRessource& l, std::size_t i) {
  return i < l.Textes.size() ? std::string_view(l.Textes[i]) : std::string_view();
}

// The sample of the hour columns' width, measured bold: its width plus one tenth of a millimetre.
std::int32_t largeurHeures(TRapportOldListeZOK* rapport) {
  if (rapport == nullptr) return 0;
  TMesureListe mesure(*rapport);
  return mesure.Largeur("9999H99", true) + 1;
}

}  // namespace

// ---- Teaching team

std::vector<TLigneListeRessource> LignesEquipeRepartition(IEquipePedagogiqueRepartition& equipe,
                                                          const std::vector<std::uint32_t>& classes,
                                                          bool uneClasseParPage, std::int32_t lignesParPage) {
  // The display's table is the print's while it builds: given back its own class on every exit.
  TPorteeEmprunt<IEquipePedagogiqueRepartition> portee(equipe);
  TPagesListe pages(lignesParPage, SorteBlancheEquipeRep);
  const std::int32_t r = pages.LignesParPage();
  for (std::uint32_t classe : classes) {
    const TEquipeRepartition e = equipe.Remplir(classe);
    // The four extra rows are the title, the blank row, the column titles and the total.
    // Deborde(n) is used here as "n rows or fewer are left": with 40 rows per page and a team of
    // 10, the block moves to a new page once 14 rows or fewer remain. A team too long for a page
    // starts where it is and is split.
    const auto t = static_cast<std::int32_t>(e.Lignes.size());
    // A block of the team and its four lines that a page holds is not split.
    if (t + 4 < r && pages.Deborde(t + 4)) pages.CompleterPage();
    // A class without a team prints no heading and no total.
    if (t == 0) continue;
    // The heading takes three rows, so with three or fewer left it would stand at the bottom of
    // the page without a single team line.
    if (pages.Deborde(3)) pages.CompleterPage();
    const std::string titre = e.NomClasse + " (" + e.Effectif + " élèves) " + e.Niveau;
    // Adds the three heading rows, for the start of a class and again for each page it continues
    // on. Each row is filled before the next one is added, because growing the list may invalidate
    // the reference to the previous row.
    const auto entete = [&](bool suite) {
      TLigneListeRessource& l = pages.Ajouter();
      l.Sorte = SorteTitreEquipeRep;
      l.Ressource = classe;
      l.Textes = {suite ? TPagesListe::TitreSuite(titre, 50) : CouperTexteListe(titre, 50)};
      // This blank row is needed: the painter extends the title over it.
      TLigneListeRessource& b = pages.Ajouter();
      b.Sorte = SorteBlancheEquipeRep;
      b.Etendue = 0;
      TLigneListeRessource& c = pages.Ajouter();
      c.Sorte = SorteTitresEquipeRep;
      // Index 0 is left empty so that the titles and the team lines share indexes 1 to 5: subject,
      // teacher, discipline, hours, election mode. The printed order differs and is set in
      // DessinerCase.
      c.Textes = {std::string(),
                  CouperTexteListe(TraduireOuCle("FicAffRepartitionEquipePedagogiqueMatiere"), 50),
                  CouperTexteListe(TraduireOuCle("FicAffRepartitionEquipePedagogiqueEnseignant"), 50),
                  CouperTexteListe(TraduireOuCle("FicAffRepartitionEquipePedagogiqueDiscipline"), 50),
                  CouperTexteListe(TraduireOuCle("FicAffRepartitionEquipePedagogiqueHeures"), 6),
                  CouperTexteListe(TraduireOuCle("FicAffRepartitionEquipePedagogiqueME"), 6)};
    };
    entete(false);
    for (const TLigneEquipeRepartition& m : e.Lignes) {
      TLigneListeRessource& l = pages.Ajouter();
      l.Sorte = SorteLigneEquipeRep;
      l.Ressource = classe;
      l.Textes = {std::string(),           CouperTexteListe(m.Matiere, 50), CouperTexteListe(m.Enseignant, 50),
                  CouperTexteListe(m.Discipline, 50), CouperTexteListe(m.Heures, 6),
                  CouperTexteListe(m.ModeElection, 6)};
      l.Marque = m.PlusieursEnseignants;
      l.Valeur = m.SansService ? 1 : 0;
      // The row filled its page: the next one opens with the class header, continued.
      if (pages.Deborde(0)) entete(true);
    }
    TLigneListeRessource& total = pages.Ajouter();
    total.Sorte = SorteTotalEquipeRep;
    total.Ressource = classe;
    // The total has its own index, 6, after the five fields of the team lines.
    total.Textes = {std::string(), {}, {}, {}, {}, {}, CouperTexteListe(e.Total, 6)};
    if (uneClasseParPage) {
      pages.CompleterPage();
    } else {
      TLigneListeRessource& b = pages.Ajouter();
      b.Sorte = SorteBlancheEquipeRep;
      b.Etendue = 0;
    }
  }
  return std::move(pages.Lignes);
}

void TImprimableEquipeRepartition::DefinirColonnes() {
  // The hour column is served first and the four others share the rest in the proportions 200, 30,
  // 200, 200. With 1900 to fill and 130 for the hours, 1770 remain, which gives 561, 84, 561 and
  // 561. Clamping at zero avoids negative widths on a very narrow page. LargeurHeures must
  // therefore be set before the columns are defined.
  const double reste = std::max(LargeurImprimable() * 10 - LargeurHeures, 0.0);
  const std::int32_t poids[] = {200, 30, 200, 200};
  for (std::int32_t k = 1; k <= 5; ++k)
    AjouterColonneDessin(
        [this, k](TImprimableOldListe&, std::int32_t, bool titre, bool donnee, const TRect& r, TCanevasImp& c) {
          // Only data rows are drawn: this list carries its column titles as ordinary rows, so
          // that each class gets its own.
          if (donnee && LigneCourante() != nullptr) DessinerCase(k, titre, r, c);
        },
        k <= 4 ? static_cast<std::int32_t>(poids[k - 1] * reste / 630) : LargeurHeures);
}

void TImprimableEquipeRepartition::DessinerCase(std::int32_t k, bool, const TRect& cellule, TCanevasImp& c) {
  const TLigneListeRessource& l = *LigneCourante();
  TRect r = cellule;
  const bool nb = EstNoirEtBlanc();
  switch (l.Sorte) {
    case SorteTitreEquipeRep:
      if (k != 1) return;
      EtendueColonnes(r, 1, 5);
      // Doubles the height to centre the title over its own row and the blank one below, for which
      // nothing is drawn.
      r.Bottom += r.Hauteur();
      AppliquerPolice(c, clBlack, StyleGras);
      DessinerTexte(c, r, ".", true, DT_VCENTER, texteDe(l, 0));
      return;
    case SorteTitresEquipeRep: {
      // Maps printed columns to text indexes: column 2 shows the election mode, stored at 5,
      // between the subject and the teacher.
      static constexpr std::size_t champs[] = {1, 5, 2, 3, 4};
      DessinerCellule(c, r, true, clBlack, StyleGras, clSilver, tousCotesRep, DT_CENTER | DT_VCENTER,
                      texteDe(l, champs[k - 1]));
      return;
    }
    case SorteLigneEquipeRep: {
      const bool plusieurs = l.Marque;
      // A subject with several teachers is told apart by a white background instead of the light
      // colour; in black and white, where that contrast is weak, italics are added.
      const std::uint8_t leger = plusieurs && nb ? StyleItalique : 0;
      const TColor fondMatiere = plusieurs ? clWhite : Couleurs.Claire;
      switch (k) {
        case 1:
          DessinerCellule(c, r, true, clBlack, plusieurs && nb ? StyleItalique : StyleGras, fondMatiere, tousCotesRep,
                          DT_VCENTER, texteDe(l, 1));
          return;
        case 2:
          DessinerCellule(c, r, true, clBlack, plusieurs ? leger : StyleGras, fondMatiere, tousCotesRep,
                          DT_CENTER | DT_VCENTER, texteDe(l, 5));
          return;
        case 3:
        case 4:
          DessinerCellule(c, r, true, clBlack, leger, clWhite, tousCotesRep, DT_VCENTER, texteDe(l, k == 3 ? 2 : 3));
          return;
        default:
          // Hours stand out in bold on a line flagged as without service.
          DessinerCellule(c, r, true, clBlack, l.Valeur == 1 ? StyleGras : leger, clWhite, tousCotesRep,
                          DT_RIGHT | DT_VCENTER, texteDe(l, 4));
          return;
      }
    }
    case SorteTotalEquipeRep:
      // The label and the amount are two cells, in columns 4 and 5; the other columns of the total
      // row stay empty.
      if (k == 4) {
        AppliquerPolice(c, clBlack, StyleGras);
        DessinerTexte(c, r, ".", true, DT_RIGHT | DT_VCENTER, TraduireOuCle("FicImpServiceProfesseurTotal") + " : ");
      } else if (k == 5) {
        DessinerCellule(c, r, true, clWhite, StyleGras, Couleurs.Sombre, tousCotesRep, DT_RIGHT | DT_VCENTER,
                        texteDe(l, 6));
      }
      return;
    default:
      return;
  }
}

// ---- Discipline consumption

std::vector<TLigneListeRessource> LignesRepartitionDiscipline(IRepartitionDiscipline& repartition,
                                                              std::int32_t lignesParPage) {
  TPagesListe pages(lignesParPage, -1);
  const std::vector<TLigneRepartitionDisciplineImp> modele = repartition.Lignes();
  std::string discipline;
  const auto valeurs = [](TLigneListeRessource& l, const std::array<std::string, 6>& v) {
    for (const std::string& t : v) l.Textes.push_back(CouperTexteListe(t, 10));
  };
  for (std::size_t i = 0; i < modele.size(); ++i) {
    const TLigneRepartitionDisciplineImp& m = modele[i];
    // The first row of each run of equal disciplines becomes the heading and shows the
    // discipline's own values; its teacher is not printed. The model must therefore deliver its
    // rows grouped by discipline, with the summary row first: a discipline that came back later
    // would open a second heading.
    const bool nouvelle = i == 0 || m.Discipline != modele[i - 1].Discipline;
    // The previous row filled its page: this one opens the next.
    const bool pageOuverte = pages.Deborde(0);
    TLigneListeRessource& l = pages.Ajouter();
    if (nouvelle) {
      discipline = CouperTexteListe(m.NomDiscipline + " " + m.LibelleDiscipline, 50);
      l.Sorte = SorteDisciplineRep;
      l.Textes = {discipline, std::string()};
    } else {
      l.Sorte = SorteProfesseurRep;
      // The discipline's name is repeated only on a teacher row that opens a page, where the
      // heading is no longer in sight.
      l.Textes = {pageOuverte ? discipline : std::string(), CouperTexteListe(m.Professeur, 50)};
      l.Valeur = m.SansProfesseur ? 1 : 0;
    }
    // Appends the six values after the two texts set above, at indexes 2 to 7, so Textes must be
    // assigned first. Column k then reads index k - 1.
    valeurs(l, m.Valeurs);
  }
  TLigneListeRessource& sans = pages.Ajouter();
  sans.Sorte = SorteSansProfesseurRep;
  sans.Textes = {std::string(), CouperTexteListe(TraduireOuCle("FicAffRepartitionParDisciplineTotalNonAffecte"), 50)};
  // Only the third value is filled: it lands at index 4, hence in column 5.
  valeurs(sans, {std::string(), std::string(), repartition.TotalSansProfesseur(), std::string(), std::string(),
                 std::string()});
  TLigneListeRessource& totaux = pages.Ajouter();
  totaux.Sorte = SorteTotauxRep;
  totaux.Textes = {std::string(), CouperTexteListe(TraduireOuCle("FicAffRepartitionPardisciplineTotaux"), 50)};
  // The two closing rows are added whatever the model holds, even when it has no rows.
  valeurs(totaux, repartition.Totaux());
  return std::move(pages.Lignes);
}

void TImprimableRepartitionDiscipline::DefinirColonnes() {
  // Two title rows are required by DessinerEnTete, which splits some titles over rows 0 and 1.
  GetOptionsOldListe().NombreLignesEnTete = 2;
  // The weights are 300, 500 and six hour columns, scaled to fill the width exactly but for
  // rounding down. With 130 per hour column the sum is 1580, so a width of 1900 gives 360, 601 and
  // 156.
  const double somme = 6.0 * LargeurHeures + 800;
  const double x = LargeurImprimable() * 10 / somme;
  for (std::int32_t k = 1; k <= 8; ++k) {
    const double poids = k == 1 ? 300 : k == 2 ? 500 : LargeurHeures;
    AjouterColonneDessin(
        [this, k](TImprimableOldListe&, std::int32_t ligne, bool titre, bool donnee, const TRect& r, TCanevasImp& c) {
          if (titre)
            DessinerEnTete(k, ligne, r, c);
          else if (donnee && LigneCourante() != nullptr)
            DessinerCase(k, r, c);
        },
        static_cast<std::int32_t>(poids * x));
  }
}

void TImprimableRepartitionDiscipline::DessinerEnTete(std::int32_t k, std::int32_t ligne, const TRect& cellule,
                                                      TCanevasImp& c) {
  TRect r = cellule;
  const auto titre = [&](const char* cle, std::uint8_t cotes) {
    DessinerCellule(c, r, true, clBlack, StyleGras, clSilver, cotes, DT_CENTER | DT_VCENTER, TraduireOuCle(cle));
  };
  // Columns with a key here have one title merged over both rows, drawn from row 0; a null entry
  // marks a column whose two rows differ.
  static constexpr const char* deuxLignes[] = {"FicAffRepartitionParDisciplineDiscipline",
                                               "FicImpRepartitionConsommationDisciplineProfesseur",
                                               "FicAffRepartitionParDisciplineApport",
                                               nullptr,
                                               nullptr,
                                               "FicAffRepartitionParDisciplineInutilisee",
                                               nullptr,
                                               "FicAffRepartitionParDisciplineEcart"};
  if (const char* cle = deuxLignes[k - 1]) {
    if (ligne != 0) return;
    EtendueLignes(r, 0, 1);
    titre(cle, tousCotesRep);
    return;
  }
  // On row 0 the title of column 4 also covers column 5, so column 5 draws nothing there; on row 1
  // each has its own title.
  if (k == 4 && ligne == 0) {
    EtendueColonnes(r, 4, 5);
    titre("FicAffRepartitionParDisciplineHeuresAffectees", tousCotesRep);
  } else if (k == 4) {
    titre("FicAffRepartitionParDisciplineDisc", tousCotesRep);
  } else if (k == 5 && ligne == 1) {
    titre("FicAffRepartitionParDisciplineHorsDisc", tousCotesRep);
  } else if (k == 7) {
    // One title in two halves: the border between them is left out on both sides so that they read
    // as a single cell.
    titre(ligne == 0 ? "FicpparmHeure" : "FicImpRepartitionConsommationDisciplineSup",
          ligne == 0 ? BordureHaut | BordureGauche | BordureDroite : BordureGauche | BordureBas | BordureDroite);
  }
}

void TImprimableRepartitionDiscipline::DessinerCase(std::int32_t k, const TRect& r, TCanevasImp& c) {
  const TLigneListeRessource& l = *LigneCourante();
  // At least 1, because it is the divisor of the end-of-page test below.
  const std::int32_t lignesParPage = std::max(GetOptionsOldListe().NombreLignesParPage, 1);
  if (k == 1) {
    switch (l.Sorte) {
      case SorteDisciplineRep:
        DessinerCellule(c, r, true, clBlack, StyleGras, Couleurs.Claire, tousCotesRep, DT_VCENTER, texteDe(l, 0));
        return;
      case SorteProfesseurRep: {
        DessinerFond(c, r, true, clWhite);
        AppliquerPolice(c, clGray, StyleItalique);
        DessinerTexte(c, r, ".", true, DT_VCENTER, texteDe(l, 0));
        // The last row of a page closes the discipline's cell.
        const bool derniere = l.Numero % lignesParPage == 0;
        // Without horizontal lines the teacher rows of a discipline look like one tall cell. With
        // 40 rows per page, row 80 gets the bottom border, row 79 does not.
        DessinerBordures(c, r, clBlack, BordureGauche | BordureDroite | (derniere ? BordureBas : 0));
        return;
      }
      case SorteSansProfesseurRep:
        // The top border closes the discipline column above; the rest of the cell stays blank, as
        // does the first cell of the totals row.
        DessinerBordures(c, r, clBlack, BordureHaut);
        return;
      default:
        return;
    }
  }
  const bool total = l.Sorte == SorteSansProfesseurRep || l.Sorte == SorteTotauxRep;
  const bool discipline = l.Sorte == SorteDisciplineRep;
  const TColor fond = total ? Couleurs.Foncee : discipline ? Couleurs.Claire : clWhite;
  const TColor encre = total ? clWhite : clBlack;
  if (k == 2) {
    // Italics mark a row flagged as without a teacher.
    const std::uint8_t style = total ? StyleGras : (l.Valeur == 1 ? StyleItalique : 0);
    DessinerCellule(c, r, true, encre, style, fond, tousCotesRep, (total ? DT_CENTER : 0) | DT_VCENTER, texteDe(l, 1));
    return;
  }
  DessinerCellule(c, r, false, encre, total || discipline ? StyleGras : 0, fond, tousCotesRep, DT_RIGHT | DT_VCENTER,
                  texteDe(l, static_cast<std::size_t>(k - 1)));
}

// ---- Per-teacher distribution

std::vector<TLigneListeRessource> LignesRepartitionParProfesseur(IRepartitionParProfesseur& repartition,
                                                                 std::int32_t lignesParPage) {
  TPagesListe pages(lignesParPage, -1);
  std::string entete;  // the heading text of the current group
  // Every row starts with eight empty texts and neutral values, so the painter can read any index
  // whatever the kind. The default 1 in the first value means no tick, since the tick is drawn on
  // 0.
  const auto ajouter = [&](std::int32_t sorte) -> TLigneListeRessource& {
    TLigneListeRessource& l = pages.Ajouter();
    l.Sorte = sorte;
    l.Textes.assign(8, std::string());
    l.Valeurs = {1, 0};
    return l;
  };
  for (const TLigneRepartitionProfesseur& m : repartition.Lignes()) {
    if (m.Regroupement) {
      // One line left: it closes the page, the heading opens the next.
      if (!pages.Deborde(0) && pages.Deborde(1)) ajouter(SorteFermetureParProfRep);
      TLigneListeRessource& l = ajouter(SorteTitreParProfRep);
      l.Textes[6] = CouperTexteListe(m.NomGroupe, 50);
      l.Textes[7] = CouperTexteListe(m.TexteRegroupement, 100);
      // Kept already cut, for the continued headings of the following pages.
      entete = l.Textes[7];
      continue;
    }
    // A detail row is about to open a page, so a heading is repeated above it. The continuation
    // mark goes on the group's name when there is one, with the grouping text unchanged beside it,
    // otherwise on the grouping text itself.
    if (pages.Deborde(0)) {
      TLigneListeRessource& s = ajouter(SorteTitreParProfRep);
      if (!m.NomGroupe.empty()) {
        s.Textes[6] = TPagesListe::TitreSuite(m.NomGroupe, 50);
        s.Textes[7] = entete;
      } else {
        s.Textes[7] = TPagesListe::TitreSuite(entete, 100);
      }
    }
    TLigneListeRessource& l = ajouter(SorteLigneParProfRep);
    l.Textes[0] = CouperTexteListe(m.Discipline, 15);
    l.Textes[1] = CouperTexteListe(m.Matiere, 30);
    l.Textes[2] = CouperTexteListe(m.Classes, 16);
    // The wished teacher is withheld in state 2, the state the painter shows with the red lock.
    if (m.AvecProfSouhaite && m.EtatAffectation != 2) l.Textes[3] = CouperTexteListe(m.ProfSouhaite, 50);
    if (m.AvecProfPropose) l.Textes[4] = CouperTexteListe(m.ProfPropose, 50);
    l.Textes[5] = CouperTexteListe(m.Besoins, 10);
    l.Valeurs = {m.MarqueFacultative, m.EtatAffectation};
  }
  // Closes the last group with a line, since the first column draws a bottom border only at the
  // end of a page.
  ajouter(SorteFermetureParProfRep);
  return std::move(pages.Lignes);
}

std::array<std::int32_t, 8> LargeursRepartitionParProfesseur(double u, double h) {
  static constexpr std::array<double, 6> poids = {100, 50, 100, 100, 100, 100};
  double somme = 0;
  for (double p : poids) somme += p;
  // The two image columns take 1.2 row heights each and the six text columns share the rest by
  // weight. With u = 1900 and h = 50, the images get 60 each and 1780 is divided by 550: 323 for a
  // weight of 100 and 161 for 50. If the images alone exceed the width, the text columns fall to
  // zero.
  const double x = somme > 0 ? std::max(u - 2.4 * h, 0.0) / somme : 1;
  const auto image = static_cast<std::int32_t>(1.2 * h);
  const auto texte = [&](std::size_t i) { return static_cast<std::int32_t>(poids[i] * x); };
  // The order must match the column numbers in DessinerCase: the images are columns 2 and 8.
  return {texte(0), image, texte(1), texte(2), texte(3), texte(4), texte(5), image};
}

void TImprimableRepartitionParProfesseur::DefinirColonnes() {
  const std::int32_t lignesParPage = std::max(GetOptionsOldListe().NombreLignesParPage, 1);
  // The height of a row, in the same tenfold unit as the width; the divisor is kept at 1 or more.
  const double h = HauteurImprimable() / lignesParPage * 10;
  const std::array<std::int32_t, 8> largeurs = LargeursRepartitionParProfesseur(LargeurImprimable() * 10, h);
  for (std::int32_t k = 1; k <= 8; ++k)
    AjouterColonneDessin(
        [this, k](TImprimableOldListe&, std::int32_t, bool titre, bool donnee, const TRect& r, TCanevasImp& c) {
          if (titre || (donnee && LigneCourante() != nullptr)) DessinerCase(k, titre, r, c);
        },
        largeurs[static_cast<std::size_t>(k - 1)]);
}

void TImprimableRepartitionParProfesseur::DessinerCase(std::int32_t k, bool titre, const TRect& cellule,
                                                          TCanevasImp& c) {
  TRect r = cellule;
  // Draws the named image in a centred square of the cell. An image that cannot be obtained is
  // left out and the cell stays otherwise complete.
  const auto image = [&](std::string_view nom) {
    TRect carre = r;
    CentrerCarre(carre, 0.9);
    if (const IImageImp* i = Image ? Image(nom) : nullptr) DessinerImage(c, carre, clNone, false, i);
  };
  if (titre) {
    static constexpr const char* cles[] = {"FicAffRepartitionParProfesseurDiscipline",
                                           "FicAffRepartitionParProfesseurFacultative",
                                           "FicAffRepartitionParProfesseurBesoins",
                                           "FicAffRepartitionParProfesseurTitreMatieres",
                                           "FicAffRepartitionParProfesseurClasse",
                                           "FicAffRepartitionParProfesseurProfSouhaite",
                                           "FicAffRepartitionParProfesseurProfPropose",
                                           nullptr};
    // Returns before the key table is read, whose entry for column 8 is null.
    if (k == 8) {
      DessinerFond(c, r, true, clSilver);
      image("VerrouRouge");
      DessinerBordures(c, r, clBlack, tousCotesRep);
      return;
    }
    DessinerCellule(c, r, k != 2, clBlack, StyleGras, clSilver, tousCotesRep, DT_CENTER | DT_VCENTER,
                    TraduireOuCle(cles[k - 1]));
    return;
  }
  const TLigneListeRessource& l = *LigneCourante();
  const std::int32_t lignesParPage = std::max(GetOptionsOldListe().NombreLignesParPage, 1);
  switch (l.Sorte) {
    case SorteTitreParProfRep:
      // Two columns are enough to draw the whole heading: 1 for the background and the first text,
      // 3 for the second text.
      if (k != 1 && k != 3) return;
      if (texteDe(l, 6).empty()) {
        if (k != 1) return;
        EtendueColonnes(r, 1, 8);
        DessinerCellule(c, r, true, clBlack, StyleGras, Couleurs.Moyen2, tousCotesRep, DT_VCENTER, texteDe(l, 7));
      } else if (k == 1) {
        // The background covers the full row, so column 1 has to be drawn before column 3 or it
        // would paint over the grouping text.
        TRect tout = r;
        EtendueColonnes(tout, 1, 8);
        DessinerFond(c, tout, true, Couleurs.Moyen2);
        DessinerBordures(c, tout, clBlack, tousCotesRep);
        EtendueColonnes(r, 1, 2);
        AppliquerPolice(c, clBlack, StyleGras);
        DessinerTexte(c, r, ".", true, DT_VCENTER, texteDe(l, 6));
      } else {
        EtendueColonnes(r, 3, 8);
        AppliquerPolice(c, clBlack, StyleGras);
        DessinerTexte(c, r, ".", true, DT_VCENTER, texteDe(l, 7));
      }
      return;
    case SorteFermetureParProfRep:
      if (k == 1) DessinerBordures(c, r, clBlack, BordureHaut);
      return;
    default:
      break;
  }
  switch (k) {
    case 1: {
      DessinerFond(c, r, true, clWhite);
      const bool derniere = l.Numero % lignesParPage == 0;
      DessinerBordures(c, r, clBlack, BordureGauche | BordureDroite | (derniere ? BordureBas : 0));
      // The discipline sits in a box inset by a tenth of the width; the strip left of it stays
      // open from row to row, tying the lines of a group together.
      TRect boite = r;
      boite.Left += r.Largeur() / 10;
      DessinerCellule(c, boite, true, clBlack, 0, clWhite, tousCotesRep, DT_VCENTER, texteDe(l, 0));
      return;
    }
    case 2:
      DessinerFond(c, r, true, clWhite);
      // 0 is the value that gets the tick.
      if (!l.Valeurs.empty() && l.Valeurs[0] == 0) image("CocheVerte");
      DessinerBordures(c, r, clBlack, tousCotesRep);
      return;
    case 8: {
      DessinerFond(c, r, true, clWhite);
      // States other than 2 and 3 show an empty cell, as does a row without a second value.
      const std::uint32_t etat = l.Valeurs.size() > 1 ? l.Valeurs[1] : 0;
      if (etat == 2) image("VerrouRouge");
      if (etat == 3) image("VerrouVert");
      DessinerBordures(c, r, clBlack, tousCotesRep);
      return;
    }
    default: {
      // Columns 3 to 7: needs, subject, classes, wished and proposed teachers.
      static constexpr std::size_t champs[] = {5, 1, 2, 3, 4};
      DessinerCellule(c, r, true, clBlack, 0, clWhite, tousCotesRep, (k == 3 ? DT_RIGHT : 0) | DT_VCENTER,
                      texteDe(l, champs[k - 3]));
      return;
    }
  }
}

// ---- Dialogs

namespace {

using TGMr = IContenuListeRessource::TGroupeMembre;
using TOMr = IContenuListeRessource::TOptionMembre;

constexpr TGMr groupesEquipe[] = {{"GroupBoxDisposition", "WinImpressionDisposition", 8, 8, 520}};
constexpr TOMr optionsEquipe[] = {
    {IContenuListeRessource::TGenreControleMembre::Case, "CheckBoxClasseParPage",
     "FicImpAbsencesClassesCoursNonAssuresUneClasseParPage", 0, 12, 20, 480, 0},
};

// Shared by reading and writing: changing it would make choices already stored fall back to the
// default.
constexpr const char* cleUneClasseParPageEquipe = "BUneClasseParPage";

// These two tests are passed by address in the declarations below, so their signature has to stay
// the one the declaration expects.
bool sansClasse(TNetBase* base) { return TAccesClasses::Nombre(base) == 0; }
bool sansProfesseur(TNetBase* base) { return TAccesProfesseurs::Nombre(base) == 0; }

// The refusal of a distribution print: nothing entered in the base, or no display to read.
std::string refusRepartition(const TDeclarationListeRessource& d, TNetBase* base, bool affichage) {
  // The declaration's own refusal comes first, so an empty base is reported as such even when the
  // display is absent too. An empty text means the print may go on.
  if (std::string t = TexteRefusListe(d, base); !t.empty()) return t;
  return affichage ? std::string() : TraduireOuCle("WinImpressionAucuneDonneeAImprimer");
}

}  // namespace

const TDeclarationListeRessource DeclarationEquipeRepartition{
    "TFicheImpRepartitionEquipePedagogique",
    0,
    0,
    "FicImpRepartitionEquipePedagogique",
    "FicImpRepartitionEquipePedagogiqueImpression",
    553,
    487,
    false,
    false,
    "WinImpressionAucuneDonneeNaEteSaisie",
    &sansClasse,
};

const TDeclarationListeRessource DeclarationRepartitionDiscipline{
    "TFicheImpRepartitionConsommationDiscipline",
    0,
    0,
    "WinPrAffectationParDiscipline",
    "FicImpRepartitionConsommationDisciplineImpression",
    553,
    393,
    false,
    false,
    "WinImpressionAucuneDonneeNaEteSaisie",
    &sansProfesseur,
};

const TDeclarationListeRessource DeclarationRepartitionParProfesseur{
    "TFicheImpRepartitionParProfesseur",
    0,
    0,
    "FicImpRepartitionParProfesseur",
    "FicImpRepartitionParProfesseurImpression",
    553,
    393,
    false,
    false,
    "WinImpressionAucuneDonneeNaEteSaisie",
    &sansProfesseur,
};

// The sources are held by reference and must outlive this content. The team may be null:
// TexteRefus then refuses the print and LignesListe returns no rows.
TContenuEquipeRepartitionImp::TContenuEquipeRepartitionImp(TNetBase* base, ISourcesRessourcesImp& sources,
                                                           IEquipePedagogiqueRepartition* equipe)
    : TContenuMembreListe(base, groupesEquipe, optionsEquipe), Sources(sources), Equipe(equipe) {}

namespace {

std::vector<std::uint32_t> classesDuChoix(ISourcesRessourcesImp& sources, std::int32_t choix) {
  std::vector<std::uint32_t> classes;
  // A choice can also bring parts of classes; they are dropped, because the team is filled per
  // class.
  for (const TRessourceImp& r : RessourcesClassesEtParties(sources, choix))
    if (r.second == GenreImpClasse) classes.push_back(r.first);
  return classes;
}

}  // namespace

// The classes of the selection and the extraction; all classes are not offered.
std::array<std::uint32_t, 3> TContenuEquipeRepartitionImp::Comptes() {
  return {static_cast<std::uint32_t>(classesDuChoix(Sources, ChoixSelection).size()),
          static_cast<std::uint32_t>(classesDuChoix(Sources, ChoixExtraction).size()), 0};
}

std::string TContenuEquipeRepartitionImp::TexteRefus(const TDeclarationListeRessource& d, TNetBase* base) {
  return refusRepartition(d, base, Equipe != nullptr);
}

std::vector<TLigneListeRessource> TContenuEquipeRepartitionImp::LignesListe(std::int32_t choix) {
  if (Imprimable == nullptr || Equipe == nullptr) return {};
  Imprimable->Couleurs = Couleurs;
  // Measured on the current report, since the width depends on its font; the column layout reads
  // it later.
  Imprimable->LargeurHeures = largeurHeures(Rapport);
  // All classes are not offered: that choice prints the extraction, or the selection when
  // nothing is extracted.
  std::vector<std::uint32_t> classes = classesDuChoix(Sources, choix == ChoixTous ? ChoixExtraction : choix);
  // The fallback applies only to the choice of all classes: an explicit choice of an empty
  // extraction prints nothing.
  if (choix == ChoixTous && classes.empty()) classes = classesDuChoix(Sources, ChoixSelection);
  return LignesEquipeRepartition(*Equipe, classes, UneClasseParPage, Imprimable->LignesParPage);
}

void TContenuEquipeRepartitionImp::LireOptions(const TProprietes* sac) {
  // Without a property bag the option goes back to false rather than keeping its previous value.
  UneClasseParPage = sac != nullptr && sac->LireBooleen(cleUneClasseParPageEquipe, false);
}

void TContenuEquipeRepartitionImp::EcrireOptions(TProprietes& sac) {
  // The call takes a variable it can exchange with, so it gets a copy and the option itself stays
  // untouched.
  bool v = UneClasseParPage;
  sac.EchangerBooleen(cleUneClasseParPageEquipe, v, seEcrire);
}

TContenuRepartitionDisciplineImp::TContenuRepartitionDisciplineImp(TNetBase* base, IRepartitionDiscipline* repartition)
    : TContenuMembreListe(base, {}, {}), Repartition(repartition) {}

std::string TContenuRepartitionDisciplineImp::TexteRefus(const TDeclarationListeRessource& d, TNetBase* base) {
  return refusRepartition(d, base, Repartition != nullptr);
}

std::vector<TLigneListeRessource> TContenuRepartitionDisciplineImp::LignesListe(std::int32_t) {
  if (Imprimable == nullptr || Repartition == nullptr) return {};
  Imprimable->Couleurs = Couleurs;
  // Both the column weights and their sum depend on this width, so it has to be known before
  // DefinirColonnes runs.
  Imprimable->LargeurHeures = largeurHeures(Rapport);
  return LignesRepartitionDiscipline(*Repartition, Imprimable->LignesParPage);
}

TContenuRepartitionParProfesseurImp::TContenuRepartitionParProfesseurImp(TNetBase* base,
                                                                         IRepartitionParProfesseur* repartition)
    : TContenuMembreListe(base, {}, {}), Repartition(repartition) {}

std::string TContenuRepartitionParProfesseurImp::TexteRefus(const TDeclarationListeRessource& d, TNetBase* base) {
  return refusRepartition(d, base, Repartition != nullptr);
}

std::vector<TLigneListeRessource> TContenuRepartitionParProfesseurImp::LignesListe(std::int32_t) {
  if (Imprimable == nullptr || Repartition == nullptr) return {};
  // No hour width is needed here: the columns of this list derive from the page width and the row
  // height.
  Imprimable->Couleurs = Couleurs;
  return LignesRepartitionParProfesseur(*Repartition, Imprimable->LignesParPage);
}

}  // namespace brevanor
