#include "ui/displays/models/CoursDeRessource.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "model/courses/Cours.h"
#include "model/reference/year/JoursFeriesAnnee.h"
#include "model/reference/year/Periodes.h"
#include "model/timetable/EmploiDuTemps.h"
#include "ui/displays/models/EcoleCoursDeRessource.h"

namespace brevanor {

namespace {

using TRessources = std::vector<TRessourceCoursDeRessource>;

std::string cdrtCle(std::string_view cle) { return std::string(cle); }

class CoursDeRessourceTest : public ::testing::Test, public essai::EcoleCoursDeRessource {
 protected:
  void SetUp() override { Construire(); }
  void TearDown() override { essai::EcoleCoursDeRessource::Liberer(); }

  // The class (0-based) with its parts, deployment off, on the class tab at level 3.
  void RemplirClasse(std::size_t classe, TParametresCoursDeRessource p = Classes(3)) {
    const TRessources selection{{GenreClasse, ecole.Classes[classe]}};
    contenu.Remplir(base, CollecterRessourcesSelection(base, selection, false, false, false), p);
  }
  static TParametresCoursDeRessource Classes(std::uint8_t niveau) {
    TParametresCoursDeRessource p;
    p.Onglet = TOngletCoursDeRessource::Classes;
    p.Niveaux.Classes = niveau;
    return p;
  }
  // The kinds of the shown rows: C class header, R resource header, S service header, c course.
  std::string Forme() const {
    std::string s;
    for (std::uint32_t i = 0; i < contenu.NombreLignesAffichees(); ++i) {
      const TLigneCoursDeRessource& l = *contenu.LigneAffichee(i);
      s += l.EstEnTeteClasse() ? 'C' : l.EstEnTeteRessource() ? 'R' : l.EstEnTeteService() ? 'S' : 'c';
    }
    return s;
  }
  std::vector<const TLigneCoursDeRessource*> Lignes(bool (TLigneCoursDeRessource::*genre)() const) const {
    std::vector<const TLigneCoursDeRessource*> v;
    for (const TLigneCoursDeRessource& l : contenu.Lignes())
      if ((l.*genre)()) v.push_back(&l);
    return v;
  }
  static double Somme(const std::vector<const TLigneCoursDeRessource*>& v, TDuree TLigneCoursDeRessource::*d) {
    double s = 0;
    for (const auto* l : v) s += (l->*d).Valeur();
    return s;
  }

  TContenuCoursDeRessource contenu;
};

}  // namespace

TEST(CollecteCoursDeRessource, PartiesPuisAutresSelonLeDeploiementEtLesBascules) {
  TCollecteCoursDeRessource lecture;
  lecture.ClasseDePartie = [](std::uint32_t partie) { return partie / 10; };
  lecture.PartiesDeClasse = [](std::uint32_t classe) { return std::vector<std::uint32_t>{classe * 10, classe * 10 + 1}; };
  const TRessourceCoursDeRessource prof{GenreProfesseur, 7}, classe{GenreClasse, 2}, partie{GenrePartieDeClasse, 31};
  struct TCas {
    const char* Nom;
    TRessources Selection;
    bool Deployees, Parties, Classes;
    TRessources Attendu;
  } cas[] = {
      {"off: a class gives its parts first", {classe}, false, false, false,
       {{GenrePartieDeClasse, 20}, {GenrePartieDeClasse, 21}, classe}},
      {"off: a part gives its class", {partie}, false, false, false, {partie, {GenreClasse, 3}}},
      {"on, toggles off: the selection alone", {prof, classe, partie}, true, false, false, {partie, prof, classe}},
      {"on, parts shown", {classe}, true, true, false, {{GenrePartieDeClasse, 20}, {GenrePartieDeClasse, 21}, classe}},
      {"on, classes shown; once each", {partie, {GenrePartieDeClasse, 30}, partie}, true, false, true,
       {partie, {GenrePartieDeClasse, 30}, {GenreClasse, 3}}},
  };
  for (const TCas& c : cas)
    EXPECT_EQ(CollecterRessourcesSelection(c.Selection, c.Deployees, c.Parties, c.Classes, lecture), c.Attendu)
        << c.Nom;
}

// One class with two parts: the class's own courses and each part's, one class header on top,
// a resource header for the class and each part; the headers sum the courses below them.
TEST_F(CoursDeRessourceTest, UneClasseEtSesPartiesDonnentUnArbreAvecSesTotaux) {
  const std::vector<std::uint32_t> parties = Parties(0);
  const std::uint32_t a = Cours({0}, {{GenreClasse, ecole.Classes[0]}}, 2);
  const std::uint32_t b = Cours({1}, {{GenreClasse, ecole.Classes[0]}}, 1, 1);
  const std::uint32_t c = Cours({2}, {{GenrePartieDeClasse, parties[0]}}, 1);
  const std::uint32_t d = Cours({3}, {{GenrePartieDeClasse, parties[1]}}, 3);
  (void)Cours({0}, {{GenreClasse, ecole.Classes[1]}});  // another class: not listed
  RemplirClasse(0);

  const auto cours = Lignes(&TLigneCoursDeRessource::EstLigneCours);
  std::vector<std::uint32_t> numeros;
  for (const auto* l : cours) numeros.push_back(l->Cours);
  EXPECT_EQ(numeros, (std::vector<std::uint32_t>{a, b, c, d}));  // the class's own, then each part's
  EXPECT_EQ(Lignes(&TLigneCoursDeRessource::EstEnTeteClasse).size(), 1u);
  const auto ressources = Lignes(&TLigneCoursDeRessource::EstEnTeteRessource);
  ASSERT_EQ(ressources.size(), 3u);
  EXPECT_EQ(ressources[0]->GenreSecondaire, GenreClasse);
  EXPECT_EQ(ressources[1]->RessourceSecondaire, parties[0]);
  EXPECT_EQ(ressources[2]->RessourceSecondaire, parties[1]);
  // The class's own courses are two services (two subjects); each part has one.
  EXPECT_EQ(Lignes(&TLigneCoursDeRessource::EstEnTeteService).size(), 4u);
  EXPECT_EQ(Forme(), "CRScScRScRSc");

  const TLigneCoursDeRessource& entete = *contenu.LigneAffichee(0);
  EXPECT_EQ(entete.RessourcePrincipale, ecole.Classes[0]);
  EXPECT_DOUBLE_EQ(entete.DureeHebdo.Valeur(), Somme(cours, &TLigneCoursDeRessource::DureeHebdo));
  EXPECT_DOUBLE_EQ(entete.DureeAnnuelle.Valeur(), Somme(cours, &TLigneCoursDeRessource::DureeAnnuelle));
  // One period: the headers sum the lesson durations too.
  EXPECT_DOUBLE_EQ(entete.DureeCours.Valeur(), Somme(cours, &TLigneCoursDeRessource::DureeCours));
  EXPECT_DOUBLE_EQ(ressources[0]->DureeHebdo.Valeur(), cours[0]->DureeHebdo.Valeur() + cours[1]->DureeHebdo.Valeur());
  EXPECT_GT(cours[0]->DureeHebdo.Valeur(), 0.0);
  EXPECT_DOUBLE_EQ(cours[0]->DureeCours.Valeur(), 2 * cours[1]->DureeCours.Valeur());
  // The annual figure: the weekly one times the weeks that are not holiday weeks.
  const std::int32_t ouvrees =
      TMethodesDomaine::NombreSemaines(TypeDomaineHebdomadaire::AnneeEntiere() - SemainesFeriees(base));
  EXPECT_GT(ouvrees, 0);
  EXPECT_DOUBLE_EQ(cours[0]->DureeAnnuelle.Valeur(), cours[0]->DureeHebdo.Valeur() * ouvrees);
  for (const auto* l : cours) {
    EXPECT_EQ(l->CoursReference, l->Cours);
    EXPECT_EQ(l->EstFils, 0);
    EXPECT_EQ(l->Ressources[GenreProfesseur].size(), 1u);  // its teacher among the other resources
  }

  const TTextesCoursDeRessource textes(base, contenu, &cdrtCle);
  EXPECT_EQ(textes.TexteClasseLigne(entete, {}), "WinAffCoursDeRessourceFormatClasseEtSesParties");
  EXPECT_EQ(textes.TexteRessourcePrincipaleLigne(*ressources[1], {}).substr(0, 2), "  ");
  EXPECT_TRUE(textes.TexteDureeCoursLigne(entete).size() > 0);
  EXPECT_FALSE(textes.TexteAlternanceLigne(*cours[0]).empty());
  EXPECT_TRUE(textes.TexteAlternanceLigne(entete).empty());
  EXPECT_TRUE(textes.TexteFantomeLigne(entete).empty());
  EXPECT_EQ(textes.TexteFantomeLigne(*cours[0]), textes.TexteMatiereLigne(*cours[0]) + " -- " +
                                                     textes.TexteRessourcesLigne(*cours[0]) + " -- " +
                                                     textes.TexteDureeCoursLigne(*cours[0]));
  EXPECT_FALSE(textes.TexteMatiereLigne(*cours[0]).empty());
}

// At least two periods with the whole year displayed: every header has no lesson duration,
// the weekly and annual totals still add up. A period that no calendar of the courses holds
// shows none of them.
TEST_F(CoursDeRessourceTest, DeuxPeriodesEtLAnneeEntiere) {
  const std::vector<std::uint32_t> parties = Parties(0);
  (void)Cours({0}, {{GenreClasse, ecole.Classes[0]}}, 2);
  (void)Cours({1}, {{GenrePartieDeClasse, parties[0]}}, 1);
  std::uint32_t periode = 0;
  ASSERT_TRUE(CreerPeriode(base, "T1", TypeDomaineHebdomadaire::Intervalle(1, 20), nullptr, 0, &periode));
  ASSERT_GE(TPeriode::Nombre(base), 2u);
  RemplirClasse(0);
  EXPECT_TRUE(contenu.AuMoinsDeuxPeriodes);
  const auto cours = Lignes(&TLigneCoursDeRessource::EstLigneCours);
  ASSERT_EQ(cours.size(), 2u);
  double hebdo = 0;
  for (const TLigneCoursDeRessource& l : contenu.Lignes())
    if (!l.EstLigneCours()) EXPECT_EQ(l.DureeCours.Valeur(), 0.0);
  for (const auto* l : cours) hebdo += l->DureeHebdo.Valeur();
  EXPECT_DOUBLE_EQ(contenu.Lignes().front().DureeHebdo.Valeur(), hebdo);
  EXPECT_GT(hebdo, 0.0);

  TParametresCoursDeRessource p = Classes(3);
  p.PeriodeActive = periode;  // tied to no calendar
  RemplirClasse(0, p);
  EXPECT_EQ(contenu.SemainesAffichees, TypeDomaineHebdomadaire::Intervalle(1, 20));
  EXPECT_TRUE(contenu.Lignes().empty());
}

// A father course is never listed; its children are, keyed to it and shown as children. On the
// teacher tab the resource header is on top.
TEST_F(CoursDeRessourceTest, FilsRattachesAuPere) {
  TEmploiDuTemps* edt = TEmploiDuTemps::Instance(contexte, 0);
  const std::uint32_t pere = Cours({0}, {{GenreClasse, ecole.Classes[0]}}, 2);
  const std::uint32_t fils = CreerCoursFils(*edt, pere, PS_SemaineA, 0, 0);
  ASSERT_NE(fils, 0u);
  const std::uint32_t cible[] = {fils};
  ASSERT_EQ(ModifierRessourcesCours(*edt, cible, GenreProfesseur, {}, {ecole.Professeurs[0]},
                                    TypeDomaineHebdomadaire::AnneeEntiere())
                .size(),
            0u);
  const TRessources selection{{GenreProfesseur, ecole.Professeurs[0]}};
  TParametresCoursDeRessource p;
  p.Onglet = TOngletCoursDeRessource::Professeurs;
  p.Niveaux.Professeurs = 3;
  contenu.Remplir(base, CollecterRessourcesSelection(base, selection, false, false, false), p);
  const auto cours = Lignes(&TLigneCoursDeRessource::EstLigneCours);
  ASSERT_FALSE(cours.empty());
  for (const auto* l : cours) {
    EXPECT_NE(l->Cours, pere);
    if (l->Cours == fils) {
      EXPECT_EQ(l->CoursReference, pere);
      EXPECT_EQ(l->EstFils, 1);
    }
  }
  EXPECT_EQ(contenu.PositionsDuCours(pere).size(), cours.size());
  // On the teacher tab no class header; the resource header on top.
  EXPECT_TRUE(contenu.LigneAffichee(0)->EstEnTeteRessource());
}

// Levels on the class tab: 0 shows the class headers alone; a click on one shows its resource
// headers, a second hides everything below it. Level 2 shows the services, 3 the courses.
TEST_F(CoursDeRessourceTest, NiveauxEtOuvertureDesEnTetes) {
  const std::vector<std::uint32_t> parties = Parties(0);
  (void)Cours({0}, {{GenreClasse, ecole.Classes[0]}});
  (void)Cours({1}, {{GenrePartieDeClasse, parties[0]}});
  (void)Cours({2}, {{GenreClasse, ecole.Classes[1]}});
  const TRessources selection{{GenreClasse, ecole.Classes[0]}, {GenreClasse, ecole.Classes[1]}};
  contenu.Remplir(base, CollecterRessourcesSelection(base, selection, false, false, false), Classes(0));
  EXPECT_EQ(Forme(), "CC");
  contenu.OuvrirFermer(0);
  EXPECT_EQ(Forme(), "CRRC");
  contenu.OuvrirFermer(1);  // a resource header opens its services
  EXPECT_EQ(Forme(), "CRSRC");
  contenu.OuvrirFermer(2);  // a service header its courses
  EXPECT_EQ(Forme(), "CRScRC");
  contenu.OuvrirFermer(3);  // a course row: nothing
  EXPECT_EQ(Forme(), "CRScRC");
  contenu.OuvrirFermer(0);
  EXPECT_EQ(Forme(), "CC");
  contenu.ChangerNiveau(2);
  EXPECT_EQ(Forme(), "CRSRSCRS");
  contenu.OuvrirFermer(1);  // open services: the resource header closes them and their courses
  EXPECT_EQ(Forme(), "CRRSCRS");
  contenu.ChangerNiveau(3);
  EXPECT_EQ(Forme(), "CRScRScCRSc");
  // The default level of a new fill on the class tab is 1.
  contenu.Remplir(base, CollecterRessourcesSelection(base, selection, false, false, false),
                  TParametresCoursDeRessource{TOngletCoursDeRessource::Classes, {}, 0});
  EXPECT_EQ(Forme(), "CRRCR");
}

TEST(QuestionPonderationCoursDeRessource, SelonLesCoursLesPeriodesClotureesEtLeDomaine) {
  struct TCas {
    const char* Nom;
    TEtatPonderationCoursDeRessource Etat;
    const char* Titre;
    const char* Texte;
    bool OuiNon, Demander, Modifier;
  };
  const auto etat = [](std::uint32_t n, std::uint32_t clotures, bool annee, bool confirmations) {
    TEtatPonderationCoursDeRessource e;
    e.NombreCours = n;
    e.CoursDansPeriodesCloturees = clotures;
    e.NombrePeriodesCloturees = clotures != 0 ? 2 : 0;
    e.NomsPeriodesCloturees = clotures != 0 ? "T1, T2" : "";
    e.AnneeEntiere = annee;
    e.NomPeriodeActive = "T3";
    e.AfficherConfirmations = confirmations;
    return e;
  };
  const TCas cas[] = {
      {"one course in closed periods", etat(1, 1, true, false), "WinAffCoursDeRessourcePeriodesCloturees T1, T2",
       "WinAffCoursDeRessourceAucunCoursNaEteModifie", false, true, false},
      {"one course, whole year", etat(1, 0, true, true), "", "", true, false, true},
      {"one course, a period", etat(1, 0, false, false), "WinAffCoursDeRessourcePeriodeActive T3",
       "WinAffCoursDeRessourceLaPonderationNePeutEtreDifferentPeriodeAAutre\r\n"
       "WinAffCoursConfirmezCetteModificationSurToutesLesPeriodesDuCours",
       true, true, true},
      {"all courses closed", etat(3, 3, true, true), "WinAffCoursDeRessourcePeriodesCloturees T1, T2",
       "WinAffCoursDeRessourceAucunCoursNaEteModifie", false, true, false},
      {"all courses closed, no confirmations", etat(3, 3, true, false), "WinAffCoursDeRessourcePeriodesCloturees T1, T2",
       "WinAffCoursDeRessourceAucunCoursNaEteModifie", false, false, false},
      {"some courses closed", etat(3, 1, true, true), "WinAffCoursDeRessourcePeriodesCloturees T1, T2",
       "WinAffCoursDeRessourceDesCoursNOntPasEteModifies (1/3).", true, true, true},
      {"several, whole year", etat(3, 0, true, false), "",
       "WinAffCoursDeRessourceConfirmezCetteModificationSurTouteSelection", true, false, true},
      {"several, a period", etat(3, 0, false, false), "WinAffCoursDeRessourcePeriodeActive T3",
       "WinAffCoursDeRessourceLaPonderationNePeutEtreDifferentPeriodeAAutre\r\n"
       "WinAffCoursConfirmezCetteModificationSurToutesLesPeriodesDesCours",
       true, true, true},
  };
  for (const TCas& c : cas) {
    const TQuestionPonderationCoursDeRessource q = QuestionPonderationCoursDeRessource(c.Etat, &cdrtCle);
    EXPECT_EQ(q.Titre, c.Titre) << c.Nom;
    EXPECT_EQ(q.Texte, c.Texte) << c.Nom;
    EXPECT_EQ(q.OuiNon, c.OuiNon) << c.Nom;
    EXPECT_EQ(q.Demander, c.Demander) << c.Nom;
    EXPECT_EQ(q.Modifier, c.Modifier) << c.Nom;
  }
  // One closed period: the singular title.
  TEtatPonderationCoursDeRessource e = etat(1, 1, true, true);
  e.NombrePeriodesCloturees = 1;
  e.NomsPeriodesCloturees = "T1";
  EXPECT_EQ(QuestionPonderationCoursDeRessource(e, &cdrtCle).Titre, "WinAffCoursDeRessourcePeriodeCloturee T1");
}

}  // namespace brevanor
