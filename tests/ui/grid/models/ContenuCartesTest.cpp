// The card contents without a painter: the kind mappings, the content table's two orders, the
// filling of a course over a school built by orders (the strip's own kind left out, the groups
// of a teacher's course, the complex grid's components, the reductions, the class parts), the
// walk of the display choices, the names' brackets, the layout of the lines and the fitting.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/courses/Cours.h"
#include "model/courses/Ressources.h"
#include "model/reference/EtiquetteCours.h"
#include "model/reference/Matieres.h"
#include "model/reference/RelationCoursEtiquette.h"
#include "engine/constraints/MoteurBase.h"
#include "model/OutilsParSemaine.h"
#include "model/timetable/relations/RelationCoursRessource.h"
#include "model/timetable/weeks/EmploiDuTempsParSemaine.h"
#include "model/timetable/weeks/ServicesParSemaine.h"
#include "ui/grid/models/OutilsContenu.h"
#include "ui/grid/models/ContenuCartes.h"

using namespace brevanor;

namespace {

TEST(ContenuCartesRegles, LesDeuxCorrespondancesAvecLeCollecteur) {
  const std::uint8_t versListe[] = {4, 0, 2, 1, 3, 7, 5, 6, 8};
  for (std::uint8_t g = 0; g < NombreGenresContenu; ++g) {
    EXPECT_EQ(ListeCollecteurDuContenu(g), versListe[g]) << int(g);
    EXPECT_EQ(GenreContenuDeListe(versListe[g]), g) << int(g);
  }
  EXPECT_EQ(GenreContenuDeListe(9), ContenuLibelleCours);
  EXPECT_EQ(GenreContenuDeListe(200), ContenuLibelleCours);
}

TEST(ContenuCartesRegles, LaTableUniqueEtDansLOrdreDesNoms) {
  TTableContenuBloc t;
  const auto element = [](std::uint8_t genre, std::uint8_t sous, std::uint32_t n, std::uint32_t cle) {
    TElementContenu e;
    e.Genre = genre;
    e.SousGenre = sous;
    e.Element = n;
    e.Cle = cle;
    return e;
  };
  EXPECT_TRUE(t.Ajouter(element(2, 3, 7, 1)));   // a class part
  EXPECT_TRUE(t.Ajouter(element(2, 2, 5, 9)));   // a class
  EXPECT_TRUE(t.Ajouter(element(2, 1, 4, 2)));   // a group
  EXPECT_TRUE(t.Ajouter(element(2, 2, 6, 3)));   // a class named before the other
  EXPECT_FALSE(t.Ajouter(element(2, 2, 6, 8)));  // the same item again
  EXPECT_TRUE(t.Ajouter(element(4, 4, 1, 1)));
  EXPECT_EQ(t.Nombre(2), 4);
  EXPECT_EQ(t.Nombre(4), 1);
  EXPECT_EQ(t.Nombre(0), 0);
  std::vector<std::uint32_t> ordre;
  for (int i = 1; const TElementContenu* e = t.Element(2, i); ++i) ordre.push_back(e->Element);
  EXPECT_EQ(ordre, (std::vector<std::uint32_t>{4, 6, 5, 7}));  // groups, classes by name, parts
  EXPECT_TRUE(t.Aller(2, 2));
  EXPECT_EQ(t.Courant()->Element, 6u);
  EXPECT_FALSE(t.Aller(2, 5));
  EXPECT_EQ(t.Courant(), nullptr);
  EXPECT_TRUE(t.Aller(2, 1));
  EXPECT_TRUE(t.SupprimerCourant());
  EXPECT_EQ(t.Element(2, 1)->Element, 6u);
  t.Supprimer(2);
  EXPECT_EQ(t.Nombre(2), 0);
  EXPECT_EQ(t.NombreTotal(), 1);
}

TEST(ContenuCartesRegles, LesCrochetsDesNoms) {
  EXPECT_EQ(FormaterNomRessource(1, "G1", false), "[G1]");
  EXPECT_EQ(FormaterNomRessource(1, "G1", true), "[G1]");
  EXPECT_EQ(FormaterNomRessource(3, "4A1", false), "<4A1>");
  EXPECT_EQ(FormaterNomRessource(3, "4A1", true), "4A1");
  for (std::uint8_t g : {0, 2, 4}) EXPECT_EQ(FormaterNomRessource(g, "X", false), "X");
  // The item that stands for the classes gathered under a name.
  TTexteContenu c;
  c.NomRegroupement = "Latinistes";
  TElementContenu regroupement;
  regroupement.Genre = ContenuClasses;
  regroupement.SousGenre = 2;
  EXPECT_EQ(TexteElementContenu(c, regroupement), "[Latinistes]");
}

TEST(ContenuCartesRegles, LAjustementDUneLigne) {
  const TRectContenu ligne{10, 20, 60, 32};  // 50 wide
  struct Cas {
    int Texte;
    bool UneSeuleInfo;
    bool Centree;
  };
  // Width + 4 above the line's width + 1: left-aligned and inset; else centred.
  for (const Cas& c : {Cas{47, false, true}, Cas{48, false, false}, Cas{0, false, true}, Cas{200, true, false}}) {
    const TAjustementLigne a = AjusterLigne(ligne, c.Texte, c.UneSeuleInfo);
    EXPECT_TRUE(a.Dessinee);
    EXPECT_EQ(a.Centree, c.Centree) << c.Texte;
    EXPECT_EQ(a.Rectangle, (c.Centree ? ligne : TRectContenu{13, 20, 57, 32})) << c.Texte;
  }
  // In single-information mode a line narrower than 24 pixels is not drawn.
  EXPECT_FALSE(AjusterLigne({0, 0, 23, 12}, 5, true).Dessinee);
  EXPECT_TRUE(AjusterLigne({0, 0, 24, 12}, 5, true).Dessinee);
  EXPECT_TRUE(AjusterLigne({0, 0, 23, 12}, 5, false).Dessinee);
}

TEST(ContenuCartesRegles, LaDispositionDesLignes) {
  const TRectContenu cours{0, 100, 80, 200};  // 100 high
  // Three lines of 12 in 100 - 2 x 4 = 92: (92 - 36) / 2 below the margin.
  TDispositionLignes d = DisposerLignes(cours, 4, 12, 3, false, 0);
  EXPECT_TRUE(d.Bande.Vide());
  EXPECT_EQ(d.Ligne, (TRectContenu{4, 100 + 4 + 28, 76, 100 + 4 + 28 + 12}));
  EXPECT_TRUE(d.LigneDesParties.Vide());
  // More lines than the height: from the margin.
  d = DisposerLignes(cours, 4, 12, 9, false, 0);
  EXPECT_EQ(d.Ligne.Top, 104);
  // A reserved class-part line: its band from the top margin to the first line's bottom, the
  // ordinary lines one line lower.
  d = DisposerLignes(cours, 4, 12, 3, true, 0);
  EXPECT_EQ(d.LigneDesParties, (TRectContenu{4, 104, 76, 144}));
  EXPECT_EQ(d.Ligne.Top, 144);
  // A status band of two lines plus 4 at the margin; the rest of the height shrinks by it.
  d = DisposerLignes(cours, 4, 12, 2, false, 2);
  EXPECT_EQ(d.Bande, (TRectContenu{4, 104, 76, 132}));
  EXPECT_EQ(d.Ligne.Top, 100 + 28 + 4 + (92 - 28 - 24) / 2);
  EXPECT_EQ(GenreBande(50, 72), 1);
  EXPECT_EQ(GenreBande(73, 72), 2);
}

// ---- Over a school built by orders

class ContenuCartesBase : public test::BaseContenuEssai {
 protected:
  TDemandeContenu Demande(std::uint32_t cours, std::uint8_t genre, std::uint32_t ressource,
                          std::vector<TChoixContenu> choix = {}) {
    TDemandeContenu d;
    d.Base = Base;
    d.Cours = cours;
    d.GenreJournee = genre;
    d.Ressource = ressource;
    d.Semaines = TypeDomaineHebdomadaire::AnneeEntiere();
    d.Choix = std::move(choix);
    return d;
  }
  std::vector<std::string> Textes(TTableContenuBloc& t, std::uint8_t genre, const std::string& regroupement = {}) {
    TTexteContenu c;
    c.Base = Base;
    c.Largeur = 200;
    c.NomRegroupement = regroupement;
    std::vector<std::string> textes;
    for (int i = 1; const TElementContenu* e = t.Element(genre, i); ++i) textes.push_back(TexteElementContenu(c, *e));
    return textes;
  }
  static std::vector<TChoixContenu> Tous() {
    std::vector<TChoixContenu> c;
    for (std::uint8_t g = 0; g < NombreGenresContenu; ++g) c.push_back({g, true});
    return c;
  }
};

TEST_F(ContenuCartesBase, LeGenreDeLaJourneeNeSeRepetePas) {
  const std::uint32_t p1 = Ecole.Professeurs[0], p2 = Ecole.Professeurs[1];
  const std::uint32_t c1 = Ecole.Classes[0], s1 = Ecole.Salles[0];
  const std::uint32_t cours =
      CreerCoursContenu(Ecole.Matieres[1], {p1, p2}, {{GenreClasse, {c1}}, {GenreSalle, {s1}}});
  struct Cas {
    std::uint8_t Genre;
    std::uint32_t Ressource;
    std::vector<std::string> Professeurs, Classes, Salles;
  };
  for (const Cas& c : {Cas{GenreProfesseur, p1, {}, {"C1"}, {"S1"}},
                       Cas{GenreClasse, c1, {"Professeur 1", "Professeur 2"}, {}, {"S1"}},
                       Cas{GenreSalle, s1, {"Professeur 1", "Professeur 2"}, {"C1"}, {}}}) {
    TTableContenuBloc t;
    TResultatContenu r;
    const int lignes = RemplirContenuCours(t, Demande(cours, c.Genre, c.Ressource, Tous()), r);
    EXPECT_EQ(Textes(t, ContenuProfesseurs), c.Professeurs) << int(c.Genre);
    EXPECT_EQ(Textes(t, ContenuClasses), c.Classes) << int(c.Genre);
    EXPECT_EQ(Textes(t, ContenuSalles), c.Salles) << int(c.Genre);
    EXPECT_EQ(Textes(t, ContenuMatiere), (std::vector<std::string>{"Matière 2"}));
    EXPECT_EQ(r.MatiereAffichee, Ecole.Matieres[1]);
    // No weighting (the neutral one), no label, no site: the subject and the resources.
    EXPECT_EQ(t.Nombre(ContenuPonderation), 0);
    EXPECT_EQ(t.Nombre(ContenuLibelleCours), 0);
    EXPECT_EQ(lignes, t.NombreTotal());
  }
}

TEST_F(ContenuCartesBase, LesGroupesDUnCoursDeProfesseurEtLeursComposantes) {
  const std::uint32_t p1 = Ecole.Professeurs[0];
  // Two groups of one class, one half each.
  const std::uint32_t g1 = CreerGroupeContenu("G1", GenrePartieDeClasse, Ecole.Parties[0]);
  const std::uint32_t g2 = CreerGroupeContenu("G2", GenrePartieDeClasse, Ecole.Parties[1]);
  const std::uint32_t cours = CreerCoursContenu(Ecole.Matieres[0], {p1}, {{GenreGroupe, {g2, g1}}});
  TTableContenuBloc t;
  TResultatContenu r;
  (void)RemplirContenuCours(t, Demande(cours, GenreProfesseur, p1, Tous()), r);  // the lines are not asked here
  EXPECT_EQ(Textes(t, ContenuClasses), (std::vector<std::string>{"[G1]", "[G2]"}));
  for (int i = 1; const TElementContenu* e = t.Element(ContenuClasses, i); ++i) EXPECT_EQ(e->SousGenre, GenreGroupe);
  // On the complex-course grid the parts that make up each group follow.
  TTableContenuBloc complexe;
  TDemandeContenu d = Demande(cours, GenreProfesseur, p1, Tous());
  d.ContexteGrille = ContenuGrilleComplexe;
  (void)RemplirContenuCours(complexe, d, r);  // the lines are not asked here
  EXPECT_EQ(Textes(complexe, ContenuClasses), (std::vector<std::string>{"[G1]", "[G2]", "<C1a>", "<C1b>"}));
}

TEST_F(ContenuCartesBase, LaPonderationNeutreEtLOptionQuiLesMontreToutes) {
  const std::uint32_t p1 = Ecole.Professeurs[0];
  const std::uint32_t cours = CreerCoursContenu(Ecole.Matieres[0], {p1}, {{GenreClasse, {Ecole.Classes[0]}}});
  std::vector<TChoixContenu> choix{{ContenuMatiere, true}, {ContenuPonderation, true}};
  TypeCours c;
  ASSERT_TRUE(TCours::Lire(Base, cours, c));
  ASSERT_TRUE(PonderationNeutre(Base, c.Ponderation));
  for (const bool toujours : {false, true}) {
    TTableContenuBloc t;
    TResultatContenu r;
    TDemandeContenu d = Demande(cours, GenreClasse, Ecole.Classes[0], choix);
    d.ToujoursPonderations = toujours;
    const int lignes = RemplirContenuCours(t, d, r);
    EXPECT_EQ(ChoixAfficheTable(t, Base, choix, ContenuPonderation, toujours), toujours);
    EXPECT_TRUE(ChoixAfficheContenu(choix, ContenuPonderation, toujours, false));
    EXPECT_FALSE(ChoixAfficheContenu(choix, ContenuSalles, toujours, false));
    EXPECT_EQ(t.Nombre(ContenuPonderation), toujours ? 1 : 0);
    EXPECT_EQ(lignes, toujours ? 2 : 1);
  }
}

TEST_F(ContenuCartesBase, LesPartiesDeLaClasseEtLeurTexte) {
  const std::uint32_t p1 = Ecole.Professeurs[0];
  const std::uint32_t c1 = Ecole.Classes[0];
  const std::uint32_t cours =
      CreerCoursContenu(Ecole.Matieres[0], {p1}, {{GenrePartieDeClasse, {Ecole.Parties[1], Ecole.Parties[2]}}});
  TTableauIndices parties;
  PartiesDeClasseDuCours(Base, cours, c1, TypeDomaineHebdomadaire::AnneeEntiere(), parties);
  ASSERT_EQ(parties.GetNombreElements(), 1);  // C2a is not of C1
  EXPECT_EQ(parties.Element(1), RangRessource(Base, GenrePartieDeClasse, Ecole.Parties[1]));
  EXPECT_EQ(TexteParties(Base, parties), "C1b");
  TTableauIndices deux;
  (void)deux.Inserer(RangRessource(Base, GenrePartieDeClasse, Ecole.Parties[1]));
  (void)deux.Inserer(RangRessource(Base, GenrePartieDeClasse, Ecole.Parties[0]));
  EXPECT_EQ(TexteParties(Base, deux), "C1a, C1b");
  // On the class's strip the classes are no line; on a teacher's the parts in angle brackets.
  TTableContenuBloc t;
  TResultatContenu r;
  (void)RemplirContenuCours(t, Demande(cours, GenreClasse, c1, Tous()), r);  // the lines are not asked here
  EXPECT_EQ(t.Nombre(ContenuClasses), 0);
  TTableContenuBloc p;
  (void)RemplirContenuCours(p, Demande(cours, GenreProfesseur, p1, Tous()), r);  // the lines are not asked here
  EXPECT_EQ(Textes(p, ContenuClasses), (std::vector<std::string>{"<C1b>", "<C2a>"}));
}

TEST_F(ContenuCartesBase, LeParcoursDesChoixDansLeurOrdre) {
  const std::uint32_t p1 = Ecole.Professeurs[0], p2 = Ecole.Professeurs[1];
  const std::uint32_t cours = CreerCoursContenu(
      Ecole.Matieres[0], {p1, p2}, {{GenreClasse, Ecole.Classes}, {GenreSalle, Ecole.Salles}});
  TTableContenuBloc t;
  TResultatContenu r;
  // Rooms before classes, the teachers' choice not shown: the subject first.
  const std::vector<TChoixContenu> choix{
      {ContenuMatiere, true}, {ContenuSalles, true}, {ContenuProfesseurs, false}, {ContenuClasses, true}};
  const int lignes = RemplirContenuCours(t, Demande(cours, GenreSalle, Ecole.Salles[0], choix), r);
  EXPECT_EQ(lignes, 1 + 2 + 2);  // subject, teachers (counted, not shown), classes; no room line
  TParcoursChoix parcours(choix, r.MatiereAffichee);
  TTexteContenu c;
  c.Base = Base;
  c.Largeur = 200;
  std::vector<std::string> textes;
  TElementContenu e;
  std::string texte;
  while (parcours.Suivant(t, c, e, texte)) textes.push_back(texte);
  EXPECT_EQ(textes, (std::vector<std::string>{"Matière 1", "C1", "C2"}));
  EXPECT_TRUE(parcours.Epuise());
  EXPECT_EQ(t.Nombre(ContenuProfesseurs), 2);  // passed over, left in the table
}

TEST_F(ContenuCartesBase, LeConseilEtSonModeUneSeuleInfo) {
  const std::uint32_t cours = CreerCoursContenu(
      Ecole.Matieres[0], {Ecole.Professeurs[0]}, {{GenreClasse, {Ecole.Classes[0]}}, {GenreSalle, {Ecole.Salles[1]}}});
  TTableContenuBloc t;
  EXPECT_EQ(RemplirContenuConseilCours(t, Base, cours, 3, false), 3);
  EXPECT_EQ(t.Element(ContenuMatiere, 1)->Element, 3u);
  EXPECT_EQ(Textes(t, ContenuSalles), (std::vector<std::string>{"S2"}));
  TTableContenuBloc u;
  EXPECT_EQ(RemplirContenuConseilCours(u, Base, cours, 3, true), 1);
  EXPECT_EQ(Textes(u, ContenuClasses), (std::vector<std::string>{"C1"}));
  // The first kind that still has items, in the order given.
  const std::uint8_t ordre[] = {0, 1, 2, 3, 4};
  TElementContenu e;
  std::vector<std::uint8_t> genres;
  while (SuivantDansOrdre(t, ordre, 5, e)) genres.push_back(e.Genre);
  EXPECT_EQ(genres, (std::vector<std::uint8_t>{0, 2, 4}));
}

}  // namespace

namespace {

TEST_F(ContenuCartesBase, LEtiquetteDeLaSemaineDUnCours) {
  const std::uint32_t cours = CreerCoursContenu(Ecole.Matieres[0], {Ecole.Professeurs[0]}, {});
  if (ListeEtiquettesCours(Base).empty()) {
    ASSERT_TRUE(CreerEtiquettesCoursParDefaut(Base, nullptr));
  }
  const std::uint32_t etiquette = ListeEtiquettesCours(Base).front().second;
  ASSERT_TRUE(CreerRelationCoursEtiquette(Base, cours, etiquette, 5, nullptr));
  // The label of the first week of the set; none there: the week-by-week status, empty for
  // a normal course that nothing changed.
  const TypeDomaineHebdomadaire cinq = TypeDomaineHebdomadaire::Intervalle(5, 8);
  EXPECT_EQ(TexteEtiquetteSemaineCours(Base, cours, cinq, false), LibelleEtiquetteCours(Base, etiquette));
  EXPECT_EQ(AbreviationEtiquetteSemaineCours(Base, cours, cinq, true), CodeEtiquetteCours(Base, etiquette));
  const TypeDomaineHebdomadaire six = TypeDomaineHebdomadaire::Intervalle(6, 8);
  EXPECT_EQ(TexteEtiquetteSemaineCours(Base, cours, six, false), "");
  EXPECT_EQ(AbreviationEtiquetteSemaineCours(Base, cours, six, false), "");
  EXPECT_EQ(TexteEtiquetteSemaineCours(Base, 0, cinq, false), "");
  // A placed course absent on the weeks shows its week-by-week status.
  std::string erreur;
  ASSERT_NE(InstallerMoteurBase(Contexte, 0, &erreur), nullptr) << erreur;
  ASSERT_FALSE(TEmploiDuTemps::EstRefuse(PlacerCours(*Edt, cours, 2, 2, TypeDomaineHebdomadaire::AnneeEntiere(), 0, 3)));
  test::TFaussesAbsencesParSemaine absences;
  absences.CoursAvecAbsent.insert(cours);
  TServicesParSemaine& services = TEmploiDuTempsParSemaine::Instance(Contexte, 0).Services();
  IAbsencesParSemaine* avant = services.Absences;
  services.Absences = &absences;
  EXPECT_EQ(AbreviationEtiquetteSemaineCours(Base, cours, six, false), "AB");
  EXPECT_EQ(TexteEtiquetteSemaineCours(Base, cours, six, false), "Absence");
  services.Absences = avant;
  LibererMoteurBase(Contexte, 0);
}

}  // namespace
