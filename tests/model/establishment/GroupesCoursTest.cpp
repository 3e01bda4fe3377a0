// Groups and courses: identifying two groups of the same classes, a course covered by its one
// group, and the groups given to courses in place of their classes and parts.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "core/services/Qo.h"
#include "kernel/Traduire.h"
#include "model/OutilsGroupes.h"
#include "model/establishment/GroupesCours.h"
#include "model/orders/ResultatParCode.h"
#include "model/reference/classparts/Groupes.h"
#include "model/reference/classparts/GroupesRessources.h"
#include "model/reference/classparts/RelationGroupeComposante.h"
#include "model/timetable/relations/RelationCoursRessource.h"
#include "model/timetable/relations/ServicesRemplacement.h"

using namespace brevanor;

namespace brevanor::test {
namespace {

using TDH = TypeDomaineHebdomadaire;

// The returned text is what the tests compare messages with. An empty translation fails here, so a
// missing key can't pass by matching a message that is empty too. The check isn't fatal: the text
// is returned and the test goes on.
std::string groupesCoursTraduit(const char* cle) {
  std::string texte;
  TraduireCle(cle, texte);
  EXPECT_FALSE(texte.empty()) << cle;
  return texte;
}

// Stands in for the user, the grid, the sheet and the group generator. The public fields script
// the answers and record the calls, so a test sets the fields, calls the function under test and
// then reads them back. Nothing here touches the base: what changes there comes from the functions
// being tested.
class TFauxServicesGroupesCours : public IServicesGroupesCours {
 public:
  bool Confirmer = true, Inverser = false, Accepter = false, DansEtablissement = true, ParSemaine = true;
  std::map<std::uint32_t, std::uint32_t> GroupesDesCours;  // course -> group of the generator
  std::vector<std::uint32_t> Confirmations, Generes, ParSemaineDemandes;
  std::uint32_t Actualisations = 0;
  // The first group is recorded as it was passed, before a swap. Both numbers are references, so
  // the swap reaches the caller's variables, and it takes place whatever Confirmer answers.
  bool ConfirmerIdentificationGroupes(std::uint32_t& a, std::uint32_t& b) override {
    Confirmations.push_back(a);
    if (Inverser) std::swap(a, b);
    return Confirmer;
  }
  void ActualiserSelections() override { ++Actualisations; }
  // The request is recorded before the lookup, so Generes also lists the courses without an entry,
  // which get 0. An empty Generes therefore proves that the generator was never asked, not just
  // that it found nothing.
  std::uint32_t GroupeDeCoursComplexe(std::uint32_t cours, const TDH&) override {
    Generes.push_back(cours);
    const auto it = GroupesDesCours.find(cours);
    return it != GroupesDesCours.end() ? it->second : 0;
  }
  bool AccepterCoEnseignement(std::uint32_t, bool) override { return Accepter; }
  bool DansEtablissementCourant(std::uint32_t) override { return DansEtablissement; }
  // Adding and removing by week share one record and one scripted answer. An accepted request
  // writes no relation, so a test can't expect to find the resource in the course afterwards.
  bool AjouterRessourceParSemaine(std::uint32_t cours, std::uint8_t, std::uint32_t, const TDH&) override {
    ParSemaineDemandes.push_back(cours);
    return ParSemaine;
  }
  bool RetirerRessourceParSemaine(std::uint32_t cours, std::uint8_t, std::uint32_t, const TDH&) override {
    ParSemaineDemandes.push_back(cours);
    return ParSemaine;
  }
  std::string Nom;
  std::vector<std::string> Proposes;
  // Keeps the name proposed and answers with Nom. Left empty, Nom plays the user who gives no
  // name. The size of Proposes tells whether the question was reached at all.
  std::string SaisirNomGroupe(const std::string& propose) override {
    Proposes.push_back(propose);
    return Nom;
  }
  std::uint32_t Bips = 0, FichesActualisees = 0, Liberations = 0;
  bool Marquer = true;
  std::vector<std::uint32_t> Fiche, Selectionnes, Affiches;
  void Bip() override { ++Bips; }
  void LibererSelectionGrille() override { ++Liberations; }
  // Replaces the previous list, as AfficherCoursDansFiches does, so the tests see the last call
  // only. The counters beside them add up over a whole test.
  void SelectionnerCoursGrille(const std::vector<std::uint32_t>& cours) override { Selectionnes = cours; }
  std::vector<std::uint32_t> CoursDeLaFiche() override { return Fiche; }
  void AfficherCoursDansFiches(const std::vector<std::uint32_t>& cours) override { Affiches = cours; }
  void ActualiserFicheCours() override { ++FichesActualisees; }
  bool MarquerGroupe(std::uint32_t, std::uint8_t) override { return Marquer; }
  void VerifierLienGEP(std::uint32_t, bool) override {}
};

// Gives the tests two classes, c1 and c2, and p1, a part of c1, together with the scripted
// services. Messages are caught with their kind in the order shown; a test clears them between
// steps when it counts them.
class GroupesCoursEssai : public BaseGroupesEssai {
 protected:
  // The inherited set-up comes first because the calls after it work on base and contexte. The
  // services and the message handler are in place before a test body runs.
  void SetUp() override {
    BaseGroupesEssai::SetUp();
    (void)InstallerGroupesDuGenre(base);  // a group made by naming is known to the component orders
    InstallerServicesGroupesCours(contexte, 0, &services);
    // The handler captures this fixture and answers 1 to whatever is shown. It keeps the text and
    // the kind and drops the other two arguments.
    DialoguesDonnees(contexte).AfficherMessage = [this](const std::string& texte, std::uint8_t genre, std::uint8_t,
                                                        const std::string&) {
      messages.emplace_back(texte, genre);
      return 1;
    };
    c1 = Classe("3A");
    c2 = Classe("3B");
    p1 = NouvellePartie(c1);
  }
  // The handler and the installed services point into this fixture, so both are cleared before the
  // inherited tear-down and before the fixture itself goes. Otherwise the context would keep
  // pointers to a destroyed object.
  void TearDown() override {
    DialoguesDonnees(contexte).AfficherMessage = nullptr;
    InstallerServicesGroupesCours(contexte, 0, nullptr);
    RetirerGroupesDuGenre(base);
    BaseGroupesEssai::TearDown();
  }
  TFauxServicesGroupesCours services;
  std::vector<std::pair<std::string, std::uint8_t>> messages;
  std::uint32_t c1 = 0, c2 = 0, p1 = 0;
};

TEST_F(GroupesCoursEssai, GroupsStandForTheSameClassesThroughPartsAndInnerGroupsAndACycleEnds) {
  const std::uint32_t a = Groupe("A"), b = Groupe("B"), c = Groupe("C"), d = Groupe("D");
  Composante(a, GenreClasse, c1);
  Composante(a, GenreClasse, c2);
  Composante(b, GenrePartieDeClasse, p1);
  Composante(b, GenreClasse, c2);
  // The part p1 counts for its class c1, so {c1, c2} and {p1, c2} stand for the same two classes
  // although their components differ.
  EXPECT_TRUE(ComposantesDeMemesClasses(base, a, b));
  Composante(c, GenreClasse, c1);
  EXPECT_FALSE(ComposantesDeMemesClasses(base, a, c));
  // A group inside a group (a corrupt base), looping back on itself: the walk ends.
  Composante(c, GenreGroupe, d);
  Composante(d, GenreGroupe, c);
  Composante(d, GenreClasse, c2);
  // C holds c1 and D, D holds c2 and C. Starting from either one, the walk collects c1 and c2, so
  // C now equals A, and the starting point makes no difference.
  EXPECT_TRUE(ComposantesDeMemesClasses(base, a, c));
  EXPECT_TRUE(ComposantesDeMemesClasses(base, d, c));
}

TEST_F(GroupesCoursEssai, IdentifyingGroupsOfOtherClassesWarnsAndChangesNothingAndTheConfirmationMayKeepTheOther) {
  std::uint32_t a = Groupe("A"), b = Groupe("B");
  Composante(a, GenreClasse, c1);
  Composante(b, GenreClasse, c2);
  const std::uint32_t cours = CreerCours(Modele(3));
  const std::uint32_t relation = AjouterRelation(cours, GenreGroupe, b);
  // A stands for c1 and B for c2. The empty Confirmations below shows that the classes are
  // compared before the user is asked.
  EXPECT_FALSE(IdentifierDeuxGroupes(base, a, b, TDH::AnneeEntiere()));
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].first, groupesCoursTraduit("WinGroupCompIssuesMemeClasse"));
  EXPECT_TRUE(services.Confirmations.empty());
  EXPECT_TRUE(TAccesGroupes::Existe(base, b));
  EXPECT_EQ(Relation(relation).Ressource, b);

  // Same classes, the user says No: nothing either.
  std::uint32_t e = Groupe("E");
  // E isn't used until the refusal at the end, where its part p1 matches the class c1 of G. The
  // next two components make A and B equal: {c1, c2} against {c2, c1}, added in opposite orders.
  Composante(e, GenrePartieDeClasse, p1);
  Composante(a, GenreClasse, c2);
  Composante(b, GenreClasse, c1);
  messages.clear();
  services.Confirmer = false;
  EXPECT_FALSE(IdentifierDeuxGroupes(base, a, b, TDH::AnneeEntiere()));
  EXPECT_TRUE(messages.empty());
  EXPECT_TRUE(TAccesGroupes::Existe(base, b));

  // Yes after swapping: B is kept, A goes and its course holds B.
  const std::uint32_t autre = CreerCours(Modele(9));
  const std::uint32_t relationA = AjouterRelation(autre, GenreGroupe, a);
  services.Confirmer = true;
  services.Inverser = true;
  // The numbers are copied first because the call swaps a and b through its references. Afterwards
  // a holds the old B, and only the copy still names the group that was absorbed.
  const std::uint32_t gardeAttendu = b, absorbeAttendu = a;
  EXPECT_TRUE(IdentifierDeuxGroupes(base, a, b, TDH::AnneeEntiere()));
  EXPECT_EQ(a, gardeAttendu);
  EXPECT_FALSE(TAccesGroupes::Existe(base, absorbeAttendu));
  EXPECT_EQ(Relation(relationA).Ressource, gardeAttendu);
  // The count covers the three calls made so far, so the warning and the user's No refreshed
  // nothing.
  EXPECT_EQ(services.Actualisations, 1u);
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].first, groupesCoursTraduit("WinGroupIdentificationterminee"));
  EXPECT_EQ(messages[0].second, GenreMessageInformation);

  // A refusal of the facade: the failure message, both groups kept.
  std::uint32_t f = e, g = Groupe("G");
  Composante(g, GenreClasse, c1);
  const std::uint32_t troisieme = CreerCours(Modele(12));
  AjouterRelation(troisieme, GenreGroupe, g);
  // G must be in a course for this refusal to matter: replacing G by F means changing that course,
  // which the facade is told to refuse.
  facade.CoursRefuses = {troisieme};
  services.Inverser = false;
  messages.clear();
  EXPECT_FALSE(IdentifierDeuxGroupes(base, f, g, TDH::AnneeEntiere()));
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].first, groupesCoursTraduit("WinGroupIdentificationimpossible") + " " +
                                   groupesCoursTraduit("WinGroupIncompatibles"));
  EXPECT_EQ(messages[0].second, 0u);
  EXPECT_TRUE(TAccesGroupes::Existe(base, g));
}

TEST_F(GroupesCoursEssai, ACourseIsCoveredByItsOneGroupHoldingAllItsClassesAndParts) {
  const std::uint32_t a = Groupe("A"), b = Groupe("B");
  Composante(a, GenreClasse, c2);
  Composante(a, GenrePartieDeClasse, p1);
  const std::uint32_t cours = CreerCours(Modele(3));
  EXPECT_FALSE(CoursCouvertParUnGroupe(base, cours, TDH::AnneeEntiere()));  // no group
  AjouterRelation(cours, GenreGroupe, a);
  AjouterRelation(cours, GenreClasse, c2);
  AjouterRelation(cours, GenrePartieDeClasse, p1);
  EXPECT_TRUE(CoursCouvertParUnGroupe(base, cours, TDH::AnneeEntiere()));
  // The group has only the part p1 of c1, not the whole class. c1 is there in weeks 30 to 40, so
  // weeks 1 to 20 stay covered while the whole year doesn't.
  AjouterRelation(cours, GenreClasse, c1, Semaines(30, 40));
  EXPECT_TRUE(CoursCouvertParUnGroupe(base, cours, Semaines(1, 20)));
  EXPECT_FALSE(CoursCouvertParUnGroupe(base, cours, TDH::AnneeEntiere()));
  // One week is enough: B in week 5 gives the course two groups within weeks 1 to 20, and it no
  // longer counts as covered, although A still holds the classes and parts of those weeks.
  AjouterRelation(cours, GenreGroupe, b, Semaines(5, 5));
  EXPECT_FALSE(CoursCouvertParUnGroupe(base, cours, Semaines(1, 20)));
}

TEST_F(GroupesCoursEssai, GroupsAreGivenOnlyToCoursesThatQualify) {
  const std::uint32_t g = Groupe("3AB");
  Composante(g, GenreClasse, c1);
  Composante(g, GenreClasse, c2);
  // Gives a course both classes and makes the generator ready to answer g for it. A course left
  // without the group is then refused for its status, its parentage or its existing group, not for
  // lack of an answer.
  const auto coursDeClasses = [&](TypeCours m) {
    const std::uint32_t n = CreerCours(m);
    AjouterRelation(n, GenreClasse, c1);
    AjouterRelation(n, GenreClasse, c2);
    services.GroupesDesCours[n] = g;
    return n;
  };
  const std::uint32_t normal = coursDeClasses(Modele(3));
  TypeCours m = Modele(6);
  m.StatutCours = 1;  // class council
  const std::uint32_t conseil = coursDeClasses(m);
  m = Modele(9);
  m.Parente = PC_CoursPere;
  const std::uint32_t pere = coursDeClasses(m);
  m = Modele(12);
  m.StatutCours = 2;  // replacement
  const std::uint32_t remplacement = coursDeClasses(m);
  const std::uint32_t couvert = coursDeClasses(Modele(15));
  AjouterRelation(couvert, GenreGroupe, g);
  // The generator would answer for this course too, so having no class or part is what keeps it
  // out.
  const std::uint32_t sansClasse = CreerCours(Modele(18));
  services.GroupesDesCours[sansClasse] = g;

  const TDH annee = TDH::AnneeEntiere();
  // With no list given, the courses are taken from the base itself. Only the normal one comes
  // back, and Generes shows that the others were dropped before the generator was asked.
  EXPECT_EQ(CreerGroupesDesCours(base, nullptr, 0, annee, false), (std::vector<std::uint32_t>{normal}));
  EXPECT_EQ(services.Generes, (std::vector<std::uint32_t>{normal}));
  EXPECT_TRUE(CoursCouvertParUnGroupe(base, normal, annee));
  for (std::uint32_t c : {conseil, pere, remplacement, sansClasse})
    EXPECT_TRUE(TRelationCoursRessource::RessourcesDuCoursDeGenreSurDomaine(base, c, GenreGroupe, annee).empty()) << c;
  // With other statuses the replacement goes through the week-by-week layer; a refusal there
  // leaves it as it was.
  services.Generes.clear();
  services.ParSemaine = false;
  EXPECT_TRUE(CreerGroupesDesCours(base, nullptr, GroupesAvecAutresStatuts, annee, false).empty());
  // This record wasn't cleared after the first call, so it also proves that the normal course
  // didn't go through the weekly layer. The normal course isn't asked for again because its group
  // now covers it.
  EXPECT_EQ(services.ParSemaineDemandes, (std::vector<std::uint32_t>{remplacement}));
  EXPECT_EQ(services.Generes, (std::vector<std::uint32_t>{remplacement}));
}

TEST_F(GroupesCoursEssai, ACourseOfSeveralTeachersNeedsTheExchangeRulesAndTheEstablishmentFilterApplies) {
  const std::uint32_t g = Groupe("3AB");
  Composante(g, GenreClasse, c1);
  const std::uint32_t cours = CreerCours(Modele(3));
  AjouterRelation(cours, GenreClasse, c1);
  AjouterRelation(cours, GenreProfesseur, AjouterRessource(GenreProfesseur));
  AjouterRelation(cours, GenreProfesseur, AjouterRessource(GenreProfesseur));
  services.GroupesDesCours[cours] = g;
  const TDH annee = TDH::AnneeEntiere();
  const std::vector<std::uint32_t> liste{cours};
  services.DansEtablissement = false;
  // The three calls build on each other: the first two must leave the course without a group, or
  // the last would find it already covered. The first is stopped by the establishment, the second
  // by the refusal of AccepterCoEnseignement for two teachers.
  EXPECT_TRUE(CreerGroupesDesCours(base, &liste, GroupesEtablissementCourant, annee, false).empty());
  services.DansEtablissement = true;
  EXPECT_TRUE(CreerGroupesDesCours(base, &liste, 0, annee, true).empty());
  services.Accepter = true;
  EXPECT_EQ(CreerGroupesDeCours(base, liste, true, false), liste);
}

// The grade-book preparation takes only the normal son courses inside the exported weeks; the
// restriction keeps those of the current establishment.
TEST_F(GroupesCoursEssai, TheGradeBookPreparationGroupsOnlyTheExportedNormalSonCourses) {
  const std::uint32_t g = Groupe("3AB");
  Composante(g, GenreClasse, c1);
  Composante(g, GenreClasse, c2);
  TypeCours m = Modele(20, 2);
  m.Parente = PC_CoursPere;
  const std::uint32_t pere = CreerCours(m);
  // Makes a course with both classes and a generator answer, then rewrites its record with the
  // given status and week flag. The four calls below differ from the accepted course in one
  // criterion at a time.
  const auto fils = [&](std::uint32_t place, std::uint8_t statut, std::uint8_t parente, std::uint8_t dansDomaine) {
    const std::uint32_t n = parente == PC_CoursFils ? CreerFils(pere, place) : CreerCours(Modele(place, 1));
    TypeCours c = Lire(n);
    c.StatutCours = statut;
    c.DansDomaine = dansDomaine;
    EXPECT_TRUE(TypeQo::Modifier(TCours::Table(base)->Curseur(), n, &c));
    AjouterRelation(n, GenreClasse, c1);
    AjouterRelation(n, GenreClasse, c2);
    services.GroupesDesCours[n] = g;
    return n;
  };
  const std::uint32_t exporte = fils(3, 0, PC_CoursFils, 1);
  (void)fils(6, 0, PC_CoursFils, 0);     // outside the exported weeks
  (void)fils(9, 2, PC_CoursFils, 1);     // replacement
  (void)fils(12, 0, PC_CoursSimple, 1);  // not a son course
  services.DansEtablissement = false;
  // With the restriction, the establishment's refusal comes before the generator is asked. Without
  // it, the same refusal is ignored and the exported course gets its group.
  EXPECT_TRUE(PreparerCoursFilsExportNotes(base, true).empty());
  EXPECT_TRUE(services.Generes.empty());
  EXPECT_EQ(PreparerCoursFilsExportNotes(base, false), (std::vector<std::uint32_t>{exporte}));
  EXPECT_EQ(services.Generes, (std::vector<std::uint32_t>{exporte}));
  EXPECT_TRUE(CoursCouvertParUnGroupe(base, exporte, TDH::AnneeEntiere()));
}

TEST_F(GroupesCoursEssai, NamingAGroupingMakesTheGroupWithTheSheetsClassesOrUndoesItWhole) {
  const std::uint32_t cours = CreerCours(Modele(3));
  AjouterRelation(cours, GenreClasse, c1);
  AjouterRelation(cours, GenreClasse, c2);
  services.Fiche = {cours};
  TFicheGroupes fiche{cours, {c1, c2}, {}, {}};
  const TDH annee = TDH::AnneeEntiere();
  // No name given: nothing.
  EXPECT_FALSE(NommerRegroupement(base, fiche, annee));
  // The grid selection is released even though no name was given.
  EXPECT_EQ(services.Liberations, 1u);
  // A step that fails after the group and a first component were made (a class that does not
  // exist; then the grid's mark refused): no group, no component, the course as it was, a beep
  // and the message.
  services.Nom = "3AB";
  const std::uint32_t groupesAvant = TAccesGroupes::NombreArticles(base);
  // c1 comes first on purpose: the group and one component already exist when class 9999 fails, so
  // there is something to undo.
  TFicheGroupes fautive{cours, {c1, 9999}, {}, {}};
  // The flag picks the failure: true pairs the faulty sheet with an accepted mark, false pairs the
  // good sheet with a refused one.
  for (bool marque : {true, false}) {
    services.Marquer = marque;
    messages.clear();
    EXPECT_FALSE(NommerRegroupement(base, marque ? fautive : fiche, annee));
    EXPECT_EQ(TAccesGroupes::ChercherParNom(base, "3AB"), 0u);
    EXPECT_EQ(TAccesGroupes::NombreArticles(base), groupesAvant);
    EXPECT_EQ(TRelationGroupeComposante::NombreRelations(base), 0u);
    EXPECT_TRUE(TRelationCoursRessource::RessourcesDuCoursDeGenreSurDomaine(base, cours, GenreGroupe, annee).empty());
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].first, groupesCoursTraduit("WinGroupTraitementImpossible"));
  }
  EXPECT_EQ(services.Bips, 2u);
  // Named: the group holds both classes and the course holds it.
  services.Marquer = true;
  messages.clear();
  EXPECT_TRUE(NommerRegroupement(base, fiche, annee));
  // Searching for "3ab" finds "3AB": names are compared without regard to case.
  const std::uint32_t g = TAccesGroupes::ChercherParNom(base, "3ab");
  ASSERT_NE(g, 0u);
  EXPECT_TRUE(TAccesGroupes::AMemesComposantes(base, g, {c1, c2}, {}));
  EXPECT_EQ(TRelationCoursRessource::RessourcesDuCoursDeGenreSurDomaine(base, cours, GenreGroupe, annee),
            (std::vector<std::uint32_t>{g}));
  EXPECT_EQ(services.Selectionnes, (std::vector<std::uint32_t>{cours}));
  EXPECT_TRUE(messages.empty());

  // The name of a group of other components: a beep, the message, nothing changed.
  const std::uint32_t autre = CreerCours(Modele(9));
  AjouterRelation(autre, GenreClasse, c1);
  TFicheGroupes seule{autre, {c1}, {}, {}};
  // Nom is still "3AB", now the name of a group holding {c1, c2}, while this sheet has c1 alone.
  // Once c2 is added below, the sets match and the same group is reused.
  EXPECT_FALSE(NommerRegroupement(base, seule, annee));
  EXPECT_EQ(services.Bips, 3u);
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].first, groupesCoursTraduit("WinGroupNomDejaDansListe"));
  EXPECT_TRUE(TRelationCoursRessource::RessourcesDuCoursDeGenreSurDomaine(base, autre, GenreGroupe, annee).empty());
  // The same components: the existing group goes into the course.
  AjouterRelation(autre, GenreClasse, c2);
  TFicheGroupes deux{autre, {c1, c2}, {}, {}};
  EXPECT_TRUE(NommerRegroupement(base, deux, annee));
  EXPECT_EQ(TRelationCoursRessource::RessourcesDuCoursDeGenreSurDomaine(base, autre, GenreGroupe, annee),
            (std::vector<std::uint32_t>{g}));
  EXPECT_GE(services.FichesActualisees, 4u);
}

TEST_F(GroupesCoursEssai, NamingRefusesAClassPresentOnSomeWeeksOnlyWhenTheWholeYearIsSelected) {
  const std::uint32_t cours = CreerCours(Modele(3));
  AjouterRelation(cours, GenreClasse, c1);
  // c2 is missing after week 20, so naming over the whole year is refused before a name is asked
  // for, as the empty Proposes shows.
  AjouterRelation(cours, GenreClasse, c2, Semaines(1, 20));
  services.Nom = "3AB";
  TFicheGroupes fiche{cours, {c1, c2}, {}, {}};
  EXPECT_FALSE(NommerRegroupement(base, fiche, TDH::AnneeEntiere()));
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].first, groupesCoursTraduit("WinGroupPourNommerLeGroupe"));
  EXPECT_TRUE(services.Proposes.empty());
  // Another week selection skips the check: the name is asked.
  messages.clear();
  services.Nom.clear();
  EXPECT_FALSE(NommerRegroupement(base, fiche, Semaines(1, 20)));
  EXPECT_EQ(services.Proposes.size(), 1u);
  EXPECT_TRUE(messages.empty());
}

TEST_F(GroupesCoursEssai, RemovingTheLastComponentRemovesTheGroupFromItsCourses) {
  const std::uint32_t g = Groupe("3AB");
  const std::uint32_t cours = CreerCours(Modele(3));
  AjouterRelation(cours, GenreProfesseur, AjouterRessource(GenreProfesseur));  // a placed course keeps one resource
  AjouterRelation(cours, GenreClasse, c1);
  AjouterRelation(cours, GenreClasse, c2);
  AjouterRelation(cours, GenreGroupe, g);
  Composante(g, GenreClasse, c1);
  Composante(g, GenreClasse, c2);
  services.Fiche = {cours};
  const TDH annee = TDH::AnneeEntiere();
  // p1 belongs to c1 but isn't itself a component of the group, so there is nothing to remove.
  EXPECT_FALSE(EnleverComposanteDuGroupe(base, GenrePartieDeClasse, p1, g));
  // The class leaves the course along with the group. The group stays while c2 remains in it;
  // removing c2 then takes both out of the course.
  EXPECT_TRUE(EnleverComposanteDuGroupe(base, GenreClasse, c1, g));
  EXPECT_EQ(TRelationCoursRessource::RessourcesDuCoursDeGenreSurDomaine(base, cours, GenreClasse, annee),
            (std::vector<std::uint32_t>{c2}));
  EXPECT_EQ(TRelationCoursRessource::RessourcesDuCoursDeGenreSurDomaine(base, cours, GenreGroupe, annee),
            (std::vector<std::uint32_t>{g}));
  EXPECT_TRUE(EnleverComposanteDuGroupe(base, GenreClasse, c2, g));
  EXPECT_TRUE(TRelationCoursRessource::RessourcesDuCoursDeGenreSurDomaine(base, cours, GenreGroupe, annee).empty());
  EXPECT_TRUE(TRelationCoursRessource::RessourcesDuCoursDeGenreSurDomaine(base, cours, GenreClasse, annee).empty());
  EXPECT_EQ(services.Affiches, (std::vector<std::uint32_t>{cours}));
}

TEST_F(GroupesCoursEssai, RenamingTheSheetsFirstGroupProposesItsNameAndBeepsOnATakenName) {
  const std::uint32_t g = Groupe("ALL1"), h = Groupe("ALL2");
  TFicheGroupes fiche{0, {}, {}, {g, h}};
  services.Nom = "ALL2";
  // "ALL2" already belongs to the second group, so the first keeps its name. The final count of
  // two shows that this refused attempt refreshes the sheet as well.
  EXPECT_FALSE(RenommerGroupeDeLaFiche(base, fiche));
  EXPECT_EQ(services.Proposes, (std::vector<std::string>{"ALL1"}));
  EXPECT_EQ(services.Bips, 1u);
  EXPECT_EQ(TAccesGroupes::GetNom(base, g), "ALL1");
  services.Nom = "Allemand";
  EXPECT_TRUE(RenommerGroupeDeLaFiche(base, fiche));
  EXPECT_EQ(TAccesGroupes::GetNom(base, g), "Allemand");
  EXPECT_EQ(services.FichesActualisees, 2u);
}

TEST_F(GroupesCoursEssai, AGroupInAChildWithoutItsFatherAndAGroupLeavingWithItsComponent) {
  const std::uint32_t g = Groupe("3A");
  Composante(g, GenreClasse, c1);
  TypeCours m = Modele(3, 2);
  m.Parente = PC_CoursPere;
  const std::uint32_t pere = CreerCours(m);
  const std::uint32_t fils = CreerFils(pere, 0);
  AjouterRelation(fils, GenreGroupe, g);
  EXPECT_TRUE(GroupeDansCoursFilsSansPere(base, g));
  // Weeks 2 and 3 in the father are enough for the group to stop counting as missing there.
  AjouterRelation(pere, GenreGroupe, g, Semaines(2, 3));
  EXPECT_FALSE(GroupeDansCoursFilsSansPere(base, g));

  const std::uint32_t cours = CreerCours(Modele(9));
  AjouterRelation(cours, GenreProfesseur, AjouterRessource(GenreProfesseur));
  AjouterRelation(cours, GenreGroupe, g);
  AjouterRelation(cours, GenreClasse, c1);
  const TDH annee = TDH::AnneeEntiere();
  EXPECT_FALSE(CoursAvecGroupeIncompletDansUnePeriode(base, cours));
  // c2 isn't a component of the group, so the group stays. With c1, which is one, it leaves the
  // course, and the course is then reported as incomplete.
  EXPECT_FALSE(EnleverGroupeSiComposante(base, cours, g, GenreClasse, c2, annee));
  EXPECT_FALSE(TRelationCoursRessource::RessourcesDuCoursDeGenreSurDomaine(base, cours, GenreGroupe, annee).empty());
  EXPECT_TRUE(EnleverGroupeSiComposante(base, cours, g, GenreClasse, c1, annee));
  EXPECT_TRUE(TRelationCoursRessource::RessourcesDuCoursDeGenreSurDomaine(base, cours, GenreGroupe, annee).empty());
  EXPECT_TRUE(CoursAvecGroupeIncompletDansUnePeriode(base, cours));
}

}  // namespace
}  // namespace brevanor::test
