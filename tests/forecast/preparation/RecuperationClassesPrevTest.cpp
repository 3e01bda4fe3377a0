// The transfer of the forecast into the timetable base, on product bases built through the
// orders: classes, services, structures as alignments, the whole transfer undone on a failure,
// the report of what was skipped, and the class list's button through its window model.
#include "forecast/preparation/RecuperationClassesPrev.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "forecast/windows/models/EssaiStructures.h"
#include "forecast/windows/models/PreparationListeClasses.h"
#include "forecast/windows/models/RecuperationPreparation.h"
#include "kernel/Traduire.h"
#include "model/OutilsFusion.h"
#include "model/courses/ProceduresClasse.h"
#include "model/forecast/AlignementsPrevisionnels.h"
#include "model/forecast/CouleursAlignements.h"
#include "model/forecast/CoursPrevisionnels.h"
#include "model/forecast/RelationsServiceMatiereMEF.h"
#include "model/forecast/RelationsServicesPrevisionnels.h"

namespace brevanor::test {
namespace {

// Each test starts from a level's MEF and its MATHS relation of 3 hours. The helpers read the base
// afresh at each call and keep nothing, so they can be used before and after a transfer. Classes
// and their services are looked up again after each run, because the transfer replaces them.
class RecuperationClassesPrev : public EssaiStructures {
 protected:
  // The parent's SetUp has to come first, as the records below are made in the base it prepares. A
  // forecast class given RelMaths gets a MATHS service, which the tests then find with
  // ServiceClasse.
  void SetUp() override {
    EssaiStructures::SetUp();
    Mef1 = MefNiveau("M1");
    Maths = Matiere("MATHS");
    RelMaths = RelationDe(Mef1, Maths, 3 * Heure);
  }
  // The text callback answers true to whatever it is asked, so the transfer runs. The step
  // callback is called with a step's name and may change the base or throw; by default it is an
  // empty function.
  TRapportRecuperationClasses Recuperer(const TEtapeRecuperation& etape = {}) {
    return RecupererClassesEtServicesPrevisionnels(Base, [](const std::string&) { return true; }, etape);
  }
  // The classes of the base by name.
  std::map<std::string, std::uint32_t> Classes() {
    // Keyed by name, so the map's size counts distinct names. Records that cannot be read and
    // those with an empty name are left out.
    std::map<std::string, std::uint32_t> c;
    for (const std::uint32_t n : NumerosSelonIndex(TableClasse(Base), 0)) {
      TypeClasse l;
      if (TAccesClasses::LireArticle(Base, n, l) && !LireTexteCourt(&l.Nom).empty()) c[LireTexteCourt(&l.Nom)] = n;
    }
    return c;
  }
  // The services come in the order of the table's index 0. Callers that take front() and back()
  // depend on this order.
  std::vector<std::uint32_t> ServicesDeClasse(std::uint32_t classe) {
    std::vector<std::uint32_t> s;
    for (const std::uint32_t n : NumerosSelonIndex(TableServicesPrevisionnels(Base), 0))
      if (Lu(n).Classe == classe) s.push_back(n);
    return s;
  }
  // EXPECT is used because a gtest ASSERT cannot leave a function that returns a value. A failed
  // read marks the test as failed, with the service number, and the record is still returned.
  TypeServicePrevisionnel Lu(std::uint32_t service) {
    TypeServicePrevisionnel s;
    EXPECT_TRUE(LireServicePrevisionnel(Base, service, s)) << service;
    return s;
  }
  // A service does not hold its alignment directly: it points to a subject alignment, which
  // belongs to the alignment. The result is 0 when the service has no subject alignment.
  std::uint32_t Alignement(std::uint32_t service) {
    const std::uint32_t am = Lu(service).AlignementMatierePrevisionnel;
    return am != 0 ? AlignementDeAlignementMatiere(Base, am) : 0;
  }

  std::uint32_t Mef1 = 0, Maths = 0, RelMaths = 0;
};

// The second pass starts from a base that already holds the first one's classes and services, so
// equal counts show that a run replaces them and does not add to them.
TEST_F(RecuperationClassesPrev, ClassesAndServicesComeFromTheForecastAndASecondRunGivesTheSame) {
  // A timetable class with no forecast class behind it. The later count of two classes shows that
  // the transfer removes it.
  Classe("ANCIENNE");
  const std::uint32_t a = ClassePrev("6A", {RelMaths});
  // This one link gives 6A both its headcount of 25 and its relation to the MEF. 6B has no link
  // and ends with 0 and no relation.
  LierMEF(a, Mef1, 25);
  const std::uint32_t b = ClassePrev("6B", {RelMaths});
  // Split hours give one group; a switched-off service and a father with a child give none.
  DureeService(ServiceClasse(b, Maths), "TOrdreModifierDureeDedoubleeServiceClassePrev", Heure);
  const std::uint32_t francais = Matiere("FRANCAIS"), anglais = Matiere("ANGLAIS");
  ServiceDe(b, RelationDe(Mef1, francais, 4 * Heure));
  ServiceDe(b, RelationDe(Mef1, anglais, 2 * Heure));
  TResultatParCode* r = nullptr;
  ASSERT_TRUE(ExecuterSurArticleGenre(GenreServiceClassePrev, Base, "TOrdreModifierDesactiveServiceClassePrev",
                                      ServiceClasse(b, francais), &r, 0, [](TOrdreDBReseauModal* o) { o->SetBooleen(0, true); }))
      << Texte(r);
  const std::uint32_t pere = ServiceClasse(b, anglais);
  // 6B now has four forecast services: MATHS, FRANCAIS switched off, the ANGLAIS father and its
  // child. Two of them are transferred, MATHS and the ANGLAIS child.
  ASSERT_TRUE(CreerServiceClassePrev(Base, pere, b, anglais, 0, &r)) << Texte(r);

  for (int passage = 1; passage <= 2; ++passage) {
    SCOPED_TRACE(passage);
    const TRapportRecuperationClasses rapport = Recuperer();
    ASSERT_TRUE(rapport.Faite) << rapport.Erreur;
    EXPECT_TRUE(TexteRapportRecuperationClasses(rapport).empty());
    const auto classes = Classes();
    ASSERT_EQ(classes.size(), 2u);
    // Each count is 0 or 1, so a sum of 2 means both names exist. This must hold before the at()
    // calls, which throw on a missing key.
    ASSERT_EQ(classes.count("6A") + classes.count("6B"), 2u);
    TypeClasse ca, cb;
    ASSERT_TRUE(TAccesClasses::LireArticle(Base, classes.at("6A"), ca));
    ASSERT_TRUE(TAccesClasses::LireArticle(Base, classes.at("6B"), cb));
    EXPECT_EQ(ca.Effectif, 25u);
    EXPECT_EQ(cb.Effectif, 0u);  // no MEF link
    EXPECT_EQ(ca.Niveau, Niveau1);
    EXPECT_EQ(ca.EstExtraite, 1);
    EXPECT_TRUE(ExisteRelationClasseMEF(Base, classes.at("6A"), Mef1));
    EXPECT_FALSE(ExisteRelationClasseMEF(Base, classes.at("6B"), Mef1));

    const std::vector<std::uint32_t> sa = ServicesDeClasse(classes.at("6A"));
    ASSERT_EQ(sa.size(), 1u);
    const TypeServicePrevisionnel s = Lu(sa.front());
    EXPECT_EQ(s.Matiere, Maths);
    EXPECT_EQ(s.EstPere, 1);
    EXPECT_DOUBLE_EQ(s.DureeClasse, 3 * Heure);
    EXPECT_EQ(s.NombreDeGroupes, 0u);
    // Outside an alignment a course is looked up by its service with alignment 0; an alignment's
    // own course is looked up the other way round, with service 0.
    EXPECT_NE(ChercherCoursPrevisionnel(Base, sa.front(), 0), 0u);
    EXPECT_EQ(RelationsServiceMatiereMEFDuService(Base, sa.front()), std::vector<std::uint32_t>{RelMaths});

    std::map<std::uint32_t, TypeServicePrevisionnel> sb;
    for (const std::uint32_t n : ServicesDeClasse(classes.at("6B"))) sb[Lu(n).Matiere] = Lu(n);
    ASSERT_EQ(sb.size(), 2u);  // MATHS, and the child of ANGLAIS
    EXPECT_EQ(sb.at(Maths).NombreDeGroupes, 1u);
    EXPECT_EQ(sb.count(francais), 0u);
    EXPECT_EQ(sb.count(anglais), 1u);
    EXPECT_GT(DateDerniereRecuperation(Base), 0.0);
  }
}

// A name is cut to its first 16 characters, not bytes: two accented names of 16 characters
// that share their first 16 bytes both give their class. A second forecast class equal to
// another in its first 16 characters is refused by the forecast itself.
TEST_F(RecuperationClassesPrev, ClassNamesKeepTheirFirstSixteenCharacters) {
  TResultatParCode* r = nullptr;
  ASSERT_TRUE(CreerClassePrev(Base, "ABCDEFGHIJKLMNOPQRST", &r)) << Texte(r);
  EXPECT_FALSE(CreerClassePrev(Base, "ABCDEFGHIJKLMNOPXYZW", &r));
  // Sixteen characters but 17 bytes in UTF-8, since "è" takes two. The first 16 bytes stop after
  // "Europe", so a cut by bytes would give both classes the same name.
  ClassePrev("Première Europe1", {RelMaths});
  ClassePrev("Première Europe2", {RelMaths});

  const TRapportRecuperationClasses rapport = Recuperer();
  ASSERT_TRUE(rapport.Faite) << rapport.Erreur;
  EXPECT_TRUE(rapport.ClassesIgnorees.empty()) << TexteRapportRecuperationClasses(rapport);
  const auto classes = Classes();
  // The map is sorted by name, so the list can be compared in a fixed order whatever order the
  // classes were created in.
  std::vector<std::string> noms;
  for (const auto& [nom, numero] : classes) noms.push_back(nom);
  EXPECT_EQ(noms, (std::vector<std::string>{"ABCDEFGHIJKLMNOP", "Première Europe1", "Première Europe2"}));
  EXPECT_EQ(ServicesDeClasse(classes.at("Première Europe2")).size(), 1u);
}

TEST_F(RecuperationClassesPrev, AStructureOfSeveralServicesBecomesAnAlignmentOfTheirChildren) {
  const std::uint32_t a = ClassePrev("6A", {RelMaths});
  const std::uint32_t b = ClassePrev("6B", {RelMaths});
  const std::uint32_t c = ClassePrev("6C", {RelMaths});
  const std::uint32_t sa = ServiceClasse(a, Maths), sb = ServiceClasse(b, Maths);
  // A's service has reduced hours too, which no structure takes here.
  DureeService(sa, "TOrdreModifierDureeReduiteServiceClassePrev", Heure);
  const std::uint32_t ta = StructureDuService(sa, 0), tb = StructureDuService(sb, 0);
  // The two services may already share a structure, so they are grouped only when their structures
  // differ. The two size checks that follow confirm the starting point: A and B together, C alone.
  if (ta != tb) {
    TResultatParCode* r = nullptr;
    ASSERT_TRUE(RegrouperStructuresClassePrev(Base, {ta, tb}, &r, 0)) << Texte(r);
  }
  ASSERT_EQ(ServicesDeStructureClassePrev(Base, StructureDuService(sa, 0)).size(), 2u);
  ASSERT_EQ(ServicesDeStructureClassePrev(Base, StructureDuService(ServiceClasse(c, Maths), 0)).size(), 1u);

  const TRapportRecuperationClasses rapport = Recuperer();
  ASSERT_TRUE(rapport.Faite) << rapport.Erreur;
  const auto classes = Classes();
  std::uint32_t alignement = 0;
  for (const char* nom : {"6A", "6B"}) {
    SCOPED_TRACE(nom);
    std::vector<std::uint32_t> peres, fils;
    // EstPere separates the father from its children. A father in an alignment keeps no course and
    // no alignment of its own, as its children take them.
    for (const std::uint32_t n : ServicesDeClasse(classes.at(nom))) (Lu(n).EstPere != 0 ? peres : fils).push_back(n);
    ASSERT_EQ(peres.size(), 1u);
    EXPECT_EQ(ChercherCoursPrevisionnel(Base, peres.front(), 0), 0u);  // the children carry the hours
    EXPECT_EQ(Alignement(peres.front()), 0u);
    const std::uint32_t aligne = fils.front();
    // 6A comes first and sets the expected alignment; 6B must then give the same number.
    if (alignement == 0) alignement = Alignement(aligne);
    EXPECT_NE(alignement, 0u);
    EXPECT_EQ(Alignement(aligne), alignement);
    EXPECT_DOUBLE_EQ(Lu(aligne).DureeClasse, 3 * Heure);
    // The reduced hours of A become a child of their own, outside the alignment.
    ASSERT_EQ(fils.size(), std::string(nom) == "6A" ? 2u : 1u);
    if (fils.size() == 2) {
      EXPECT_EQ(Alignement(fils.back()), 0u);
      EXPECT_DOUBLE_EQ(Lu(fils.back()).DureeReduite, Heure);
      EXPECT_NE(ChercherCoursPrevisionnel(Base, fils.back(), 0), 0u);
    }
  }
  // The alignment carries one course for its services.
  EXPECT_NE(ChercherCoursPrevisionnel(Base, 0, alignement), 0u);
  TypeAlignementPrevisionnel al;
  ASSERT_TRUE(LireAlignementPrevisionnel(Base, alignement, al));
  EXPECT_EQ(al.Matiere, Maths);
  // The only alignment of this transfer takes the first colour of the palette.
  EXPECT_EQ(al.Couleur, PaletteAlignementsPrevisionnels[0]);
  EXPECT_EQ(al.Couleur, 0xFFCCFFu);  // (255, 204, 255)
  // A structure of one service makes no alignment: its course stays outside any.
  const std::vector<std::uint32_t> sc = ServicesDeClasse(classes.at("6C"));
  ASSERT_EQ(sc.size(), 1u);
  EXPECT_EQ(Alignement(sc.front()), 0u);
  EXPECT_NE(ChercherCoursPrevisionnel(Base, sc.front(), 0), 0u);
}

TEST_F(RecuperationClassesPrev, AStructureOfTwoSubjectsAlignsUnderNoSubject) {
  const std::uint32_t physique = Matiere("PHYSIQUE");
  const std::uint32_t a = ClassePrev("6A", {RelMaths});
  const std::uint32_t b = ClassePrev("6B", {RelationDe(Mef1, physique, 3 * Heure)});
  TResultatParCode* r = nullptr;
  // The physics service joins the structure of the mathematics one, as a base may hold it.
  ASSERT_TRUE(CreerLien(GenreRelationStructureServiceClassePrev, Base, StructureDuService(ServiceClasse(a, Maths), 0),
                        ServiceClasse(b, physique), 0, &r, 0))
      << Texte(r);

  const TRapportRecuperationClasses rapport = Recuperer();
  ASSERT_TRUE(rapport.Faite) << rapport.Erreur;
  const auto classes = Classes();
  // One alignment can hold several subject alignments, one for each subject. The two subjects must
  // therefore have different entries here.
  std::map<std::uint32_t, std::uint32_t> alignementsMatiere;  // subject -> subject alignment
  std::uint32_t alignement = 0;
  for (const char* nom : {"6A", "6B"})
    for (const std::uint32_t n : ServicesDeClasse(classes.at(nom)))
      if (Lu(n).EstPere == 0) {
        alignementsMatiere[Lu(n).Matiere] = Lu(n).AlignementMatierePrevisionnel;
        alignement = Alignement(n);
      }
  ASSERT_EQ(alignementsMatiere.size(), 2u);
  EXPECT_NE(alignementsMatiere.at(Maths), alignementsMatiere.at(physique));
  EXPECT_EQ(AlignementDeAlignementMatiere(Base, alignementsMatiere.at(physique)), alignement);
  TypeAlignementPrevisionnel al;
  ASSERT_TRUE(LireAlignementPrevisionnel(Base, alignement, al));
  // With two subjects neither can stand for the whole, so the alignment takes the number of the
  // base's empty subject.
  EXPECT_EQ(al.Matiere, TMatiere::NumeroVide(Base));
}

TEST_F(RecuperationClassesPrev, AFailureAtAnyStepLeavesTheBaseAsItWas) {
  Classe("ANCIENNE");
  const std::uint32_t a = ClassePrev("6A", {RelMaths});
  LierMEF(a, Mef1, 25);
  ClassePrev("6B", {RelMaths});
  // Two services in one structure give the "structure" step something to work on; without such a
  // group that step might not be reached.
  RegrouperStructuresClassePrev(Base, {StructureDuService(ServiceClasse(a, Maths), 0),
                                       StructureDuService(ServiceClasse(ClassePrev("6C", {RelMaths}), Maths), 0)},
                                nullptr, 0);
  // Taken once, before the loop. Each round is compared with this same state, so anything left by
  // an earlier failure would also show in the later rounds.
  const std::vector<std::uint8_t> avant = InstantaneGenres(Base);
  for (const std::string etape : {"substitutions", "cours", "conseils", "classes", "classe", "structure"}) {
    SCOPED_TRACE(etape);
    // Set just before the throw, it shows that the exception came from the named step and not from
    // elsewhere in the transfer.
    bool atteinte = false;
    EXPECT_THROW((void)Recuperer([&](const char* e) {
                   if (etape == e) {
                     atteinte = true;
                     throw std::runtime_error("panne");
                   }
                 }),
                 std::runtime_error);
    EXPECT_TRUE(atteinte);
    EXPECT_EQ(InstantaneGenres(Base), avant);
    // The transfer date is outside the comparison above, so it is checked separately: with no
    // transfer completed it stays at 0.
    EXPECT_EQ(DateDerniereRecuperation(Base), 0.0);
  }
}

TEST_F(RecuperationClassesPrev, AClassRefusedIsReportedWithItsServices) {
  ClassePrev("6A", {RelMaths});
  ClassePrev("6B", {RelMaths});
  // A class "6A" that the emptying did not take away: the forecast class 6A is refused.
  const TRapportRecuperationClasses rapport = Recuperer([this](const char* etape) {
    // At "classes" the old classes are gone and the forecast ones are not yet created, so this 6A
    // takes the name first. ASSERT_TRUE leaves only the lambda here, not the test.
    if (std::string(etape) == "classes") ASSERT_TRUE(CreerClasse(TableClasse(Base), "6A", nullptr, 0));
  });
  // A refused class does not undo the transfer: it is reported, its services are skipped and the
  // others go through.
  ASSERT_TRUE(rapport.Faite) << rapport.Erreur;
  EXPECT_EQ(rapport.ClassesIgnorees, std::vector<std::string>{"6A"});
  EXPECT_EQ(rapport.ServicesIgnores, std::vector<std::string>{"6A : MATHS"});
  const std::string texte = TexteRapportRecuperationClasses(rapport);
  EXPECT_NE(texte.find(TraduireOuCle("WinAffServicePrevRecuperationClassesIgnorees")), std::string::npos) << texte;
  EXPECT_NE(texte.find("6A : MATHS"), std::string::npos) << texte;
  const auto classes = Classes();
  ASSERT_EQ(classes.count("6A"), 1u);
  // The 6A found here is the one made by the callback. The forecast services are not attached to
  // it just because the name is equal.
  EXPECT_TRUE(ServicesDeClasse(classes.at("6A")).empty());
  EXPECT_EQ(ServicesDeClasse(classes.at("6B")).size(), 1u);
}

// The button's transfer: a No changes nothing, says nothing and shows no wait window; a Yes
// runs it under the wait window; an exception inside leaves the base as it was and is shown;
// without a base nothing runs.
TEST_F(RecuperationClassesPrev, TheButtonAsksRunsUnderTheWaitWindowAndShowsFailures) {
  Classe("ANCIENNE");
  ClassePrev("6A", {RelMaths});
  int oui = 0;  // 0 No, 1 Yes, 2 Yes then a failure
  std::vector<std::string> questions, messages;
  std::vector<bool> attentes;
  // The lambda below captures this pointer by reference, so setting it later gives the button a
  // base without installing the transfer again.
  TNetBase* base = nullptr;
  RecuperationClassesEtServicesPrev() = RecuperationClassesSurBase(
      [&base] { return base; }, {[&](const std::string& q) {
                                   questions.push_back(q);
                                   return oui != 0;
                                 },
                                 [&](const std::string& m) { messages.push_back(m); },
                                 [&](bool ouvrir) {
                                   // Called with true to open the wait window and false to close
                                   // it. Throwing on opening stands for a failure during the
                                   // transfer.
                                   attentes.push_back(ouvrir);
                                   if (ouvrir && oui == 2) throw std::runtime_error("panne");
                                 }});
  EXPECT_FALSE(RecupererClassesEtServicesPrev("Récupérer").Faite);
  // Without a base the button stops before even asking.
  EXPECT_TRUE(questions.empty());

  base = Base;
  const std::vector<std::uint8_t> avant = InstantaneGenres(Base);
  const TResultatRecuperationClasses non = RecupererClassesEtServicesPrev("Récupérer");
  EXPECT_FALSE(non.Faite);
  EXPECT_TRUE(non.Message.empty());
  ASSERT_EQ(questions, std::vector<std::string>{QuestionRecuperationClasses()});
  EXPECT_TRUE(messages.empty());
  EXPECT_TRUE(attentes.empty());
  EXPECT_EQ(InstantaneGenres(Base), avant);

  oui = 2;
  EXPECT_FALSE(RecupererClassesEtServicesPrev("Récupérer").Faite);
  // The closing false is recorded although the opening threw, so the wait window does not stay up
  // after a failure.
  EXPECT_EQ(attentes, (std::vector<bool>{true, false}));
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0], TraduireOuCle("WinAffServicePrevRecuperationAnnulee") + "\r\npanne");
  EXPECT_EQ(InstantaneGenres(Base), avant);

  oui = 1;
  // The lists grow from call to call, so they are emptied to hold only what the successful run
  // records.
  attentes.clear();
  messages.clear();
  EXPECT_TRUE(RecupererClassesEtServicesPrev("Récupérer").Faite);
  EXPECT_EQ(attentes, (std::vector<bool>{true, false}));
  EXPECT_TRUE(messages.empty());
  EXPECT_EQ(Classes().count("ANCIENNE"), 0u);
  EXPECT_EQ(Classes().count("6A"), 1u);
  // The installed function refers to this test's local variables. It must be removed before they
  // go out of scope, or a later call would use dead references.
  RecuperationClassesEtServicesPrev() = nullptr;
}

}  // namespace
}  // namespace brevanor::test
