// Potential violations: the registry of families, the overlap with the violation span, and the
// contribution of a course to each family of violation.
#include <gtest/gtest.h>

#include "engine/OutilsAssouplissements.h"
#include "engine/constraints/JeuDeContraintesCours.h"
#include "engine/constraints/softenings/ViolationsPotentielles.h"
#include "engine/constraints/subjects/PoidsMatieres.h"

using namespace brevanor;
using namespace brevanor::essai;

namespace {

// A school of two teachers, a class with a part, a group and a room; places of 10 steps a day,
// mornings 0 to 4.
struct TPotentiellesEssai : TEcoleAssouplie {
  std::uint32_t Prof = Ecole.AjouterRessource(GenreMoteurProfesseur);
  std::uint32_t Prof2 = Ecole.AjouterRessource(GenreMoteurProfesseur);
  std::uint32_t Classe = Ecole.AjouterRessource(GenreMoteurClasse);
  // Members are initialised in declaration order and this call reads Classe, so it has to stay
  // below that field.
  std::uint32_t Partie = Ecole.AjouterPartie(Classe);
  std::uint32_t Groupe = Ecole.AjouterRessource(GenreMoteurGroupe);
  std::uint32_t Salle = Ecole.AjouterRessource(GenreMoteurSalle);

  // The course number comes from AjouterCours first, because Lier attaches the resource to an
  // existing course. Weeks default to the whole year and the subject to 0.
  std::uint32_t Cours(std::uint32_t place, std::uint32_t duree, std::uint8_t genre, std::uint32_t ressource,
                      TMotSemaines semaines = MotAnnee, std::uint32_t matiere = 0) {
    TCoursMoteur c = CoursRegle(place, duree, EtatPose, semaines);
    // The potential domain stays the whole year even for a course laid on a few weeks. Weeks
    // expected below, such as 3 and 4, can therefore come from the laid weeks and not from this
    // field.
    c.DomainePotentiel = MotAnnee;
    c.Matiere = matiere;
    const std::uint32_t n = Ecole.AjouterCours(c);
    Ecole.Lier(n, genre, ressource);
    return n;
  }
  // Builds a full record and hands it to CreerViolationPotentielle, as a stored violation would
  // be. The span is a first place and a count: 10 and 4 cover places 10 to 13.
  static TViolationPotentielle Violation(std::uint8_t diagnostic, std::uint8_t genre, std::uint32_t ressource,
                                         std::uint32_t premiere, std::uint32_t longueur, std::uint8_t plage = PlageJournee,
                                         std::uint32_t situee = 50, std::uint32_t excedent = 0) {
    TEnregistrementViolation e;
    e.Diagnostic = diagnostic;
    e.GenreRessource = genre;
    e.NumeroRessource = ressource;
    e.GenreViolation = plage;
    e.Semaines = MotAnnee;
    e.PremierePlace = premiere;
    e.NombrePlaces = longueur;
    e.PlaceSituee = situee;
    e.Excedent = excedent;
    return CreerViolationPotentielle(e);
  }
  // Each call starts from a fresh context and a fresh result, so nothing carries over between two
  // courses of one test. The accomplice is handed back only when a pointer is given.
  TypeContributionViolation Contribution(const TViolationPotentielle& v, std::uint32_t cours,
                                         std::uint32_t* complice = nullptr) {
    TypeContexteContribution ctx;
    TypeContributionViolation c;
    std::uint32_t k = 0;
    v.Contribuer(Source(), cours, ctx, k, c);
    if (complice != nullptr) *complice = k;
    return c;
  }
};

}  // namespace

TEST(ViolationsPotentiellesRegistre, FamillesParDiagnostic) {
  using FV = FamilleViolation;
  // The first element names std::pair so that the type of the list can be deduced; the others
  // follow it. Diagnostic 39, next to the two site ones, falls back to Simple, and so does 255.
  for (auto [d, f] : {std::pair{21u, FV::CumulMatiere}, {28u, FV::CumulMatiere}, {33u, FV::PoidsPedagogiques},
                      {36u, FV::PoidsPedagogiques}, {14u, FV::SuccessionMatiere}, {15u, FV::IncompatibiliteMatiere},
                      {19u, FV::IncompatibiliteMatiere}, {37u, FV::Site}, {38u, FV::Site}, {39u, FV::Simple},
                      {12u, FV::RepartitionDemiJournees}, {13u, FV::RepartitionDemiJournees},
                      {54u, FV::JoursEcourtesGarantis}, {40u, FV::DemiPension}, {45u, FV::PicOccurrences},
                      {4u, FV::Simple}, {11u, FV::Simple}, {61u, FV::Simple}, {62u, FV::Simple}, {255u, FV::Simple}})
    EXPECT_EQ(ClasseDeViolation(d), f) << d;
  EXPECT_EQ(NomClasseViolation(FV::Site), "TViolationSite");
}

TEST(ViolationsPotentiellesContribution, RecouvrementEtJoker) {
  TPotentiellesEssai e;
  const TViolationPotentielle v = TPotentiellesEssai::Violation(4, 0, e.Prof, 10, 4);
  // The violation covers 10 to 13. A course at 9 for 7 steps covers 9 to 15 and overlaps by 4; one
  // at 8 for 2 stops at 9, and one at 14 starts just past the end, so both give 0.
  for (auto [place, duree, n] : {std::tuple{8u, 2u, 0u}, {8u, 3u, 1u}, {9u, 7u, 4u}, {11u, 2u, 2u}, {13u, 3u, 1u},
                                 {14u, 2u, 0u}})
    EXPECT_EQ(v.RecouvrementAvecCours(place, duree), n) << place << " " << duree;
  // A joker span 10 to 19, its excess located at 14 for 2 steps.
  const TViolationPotentielle joker = TPotentiellesEssai::Violation(7, 0, e.Prof, 10, 10, PlageJoker, 14, 2);
  // Covers 13 and 14: two steps inside the span, and step 14 also falls on the excess at 14 and
  // 15. The expected 3 matches 2 + 1.
  const std::uint32_t dedans = e.Cours(13, 2, GenreMoteurProfesseur, e.Prof, MotSemaine(3) | MotSemaine(4));
  // Covers 17 and 18, in the span but clear of the excess, hence the plain overlap of 2.
  const std::uint32_t dehors = e.Cours(17, 2, GenreMoteurProfesseur, e.Prof);
  // Place 20 is the first one after the span, whose last place is 19.
  const std::uint32_t loin = e.Cours(20, 2, GenreMoteurProfesseur, e.Prof);
  // Same place and length as the first course, so the other teacher is the only reason for it to
  // give nothing.
  const std::uint32_t autre = e.Cours(13, 2, GenreMoteurProfesseur, e.Prof2);
  TypeContributionViolation c = e.Contribution(joker, dedans);
  EXPECT_EQ(c.Contribution[0], 3);
  EXPECT_EQ(c.Semaines, MotSemaine(3) | MotSemaine(4));
  EXPECT_EQ(e.Contribution(joker, dehors).Contribution[0], 2);
  // Outside the span, or another resource: not even weeks.
  EXPECT_EQ(e.Contribution(joker, loin).Semaines, 0u);
  EXPECT_EQ(e.Contribution(joker, autre).Semaines, 0u);
  // A class's violation is met through the part's relation.
  const TViolationPotentielle classe = TPotentiellesEssai::Violation(4, 2, e.Classe, 10, 10);
  // The course is linked to the part alone, while the violation names the class. Week 9 coming
  // back shows that the relation between the two was followed.
  const std::uint32_t partie = e.Cours(11, 3, GenreMoteurPartie, e.Partie, MotSemaine(9));
  EXPECT_EQ(e.Contribution(classe, partie).Semaines, MotSemaine(9));
  EXPECT_TRUE(EstMemeRessourceEtDiagnostic(e.Ecole, TPotentiellesEssai::Violation(4, 3, e.Partie, 0, 1),
                                           IdentiteEssai(2, e.Classe, 4)));
  // Same resources as above with diagnostic 5 against 4: being related is not enough, the
  // diagnostic must match too.
  EXPECT_FALSE(EstMemeRessourceEtDiagnostic(e.Ecole, TPotentiellesEssai::Violation(5, 3, e.Partie, 0, 1),
                                            IdentiteEssai(2, e.Classe, 4)));
}

TEST(ViolationsPotentiellesContribution, MaitreEtEsclave) {
  TPotentiellesEssai e;
  const std::uint32_t maitre = e.Cours(10, 2, GenreMoteurProfesseur, e.Prof);
  const std::uint32_t esclave = e.Cours(13, 2, GenreMoteurProfesseur, e.Prof, MotSemaine(2));
  // Same teacher, and inside the span, yet it belongs to neither side of the pair. Time and
  // resource alone do not make a course contribute here.
  const std::uint32_t tiers = e.Cours(11, 2, GenreMoteurProfesseur, e.Prof);
  TEnregistrementViolation d;
  d.Diagnostic = 37;
  d.GenreRessource = 0;
  d.NumeroRessource = e.Prof;
  d.Semaines = MotAnnee;
  d.PremierePlace = 10;
  d.NombrePlaces = 10;
  // For this diagnostic the two words of the record name the pair: the master first, the slave
  // second.
  d.Mots[0] = maitre;
  d.Mots[1] = esclave;
  const TViolationPotentielle v = CreerViolationPotentielle(d);
  std::uint32_t complice = 99;
  // The master carries the count of 1 and names the slave in the result itself. The separate
  // accomplice output ends at 0, which also shows that the initial 99 was overwritten.
  TypeContributionViolation c = e.Contribution(v, maitre, &complice);
  EXPECT_EQ(c.Contribution[0], 1);
  EXPECT_EQ(c.Complice, esclave);
  EXPECT_EQ(c.PereComplice, esclave);
  EXPECT_EQ(complice, 0u);
  // The slave side counts 0 but still returns its own week 2, with the master in the separate
  // output. The pair thus weighs 1 in all, not 2.
  c = e.Contribution(v, esclave, &complice);
  EXPECT_EQ(c.Contribution[0], 0);
  EXPECT_EQ(c.Semaines, MotSemaine(2));
  EXPECT_EQ(c.Complice, 0u);
  EXPECT_EQ(complice, maitre);
  EXPECT_EQ(e.Contribution(v, tiers, &complice).Semaines, 0u);
  EXPECT_EQ(complice, 0u);
  // Two pairs of the same identity are two violations.
  TViolationPotentielle w = v;
  EXPECT_TRUE(v.EstEgale(w));
  // Changing the slave alone is enough to break equality, although the identity is untouched.
  w.CoursEsclave = tiers;
  EXPECT_FALSE(v.EstEgale(w));
}

TEST(ViolationsPotentiellesContribution, MatieresEtPoids) {
  TPotentiellesEssai e;
  const std::uint32_t cm = e.Regles.AjouterContrainteMatiere(e.Classe, 5, 6, 1);
  // Incompatible subjects on the day: one per course whatever the overlap.
  TViolationPotentielle incompatibles = TPotentiellesEssai::Violation(15, 2, e.Classe, 0, 10);
  // The helper has no parameter for the subject constraint, so it is set afterwards. It ties the
  // violation to subjects 5 and 6.
  incompatibles.Identite.ContrainteMatiere = cm;
  const std::uint32_t avec5 = e.Cours(2, 3, GenreMoteurClasse, e.Classe, MotAnnee, 5);
  const std::uint32_t avec7 = e.Cours(6, 2, GenreMoteurClasse, e.Classe, MotAnnee, 7);
  TypeContributionViolation c = e.Contribution(incompatibles, avec5);
  EXPECT_EQ(c.Contribution[0], 1);
  EXPECT_EQ(c.Semaines, MotAnnee);
  EXPECT_EQ(e.Contribution(incompatibles, avec7).Semaines, 0u);  // neither subject
  // Pedagogical weights: the steps times the course's weight for the class.
  TPoidsMatieres poids(e.Ecole, e.Parametres, e.Regles, &e.Regles);
  // The weight is entered after poids was built, so the test relies on it being looked up at the
  // time of the contribution.
  e.Regles.Poids[{e.Classe, 5}] = 3;
  // The fixture's helper calls Source() itself and has no weights to pass, so this part fills its
  // own copy and calls Contribuer directly.
  TSourceAssouplissements s = e.Source();
  s.Poids = &poids;
  const TViolationPotentielle lourd = TPotentiellesEssai::Violation(33, 2, e.Classe, 0, 10);
  TypeContexteContribution ctx;
  std::uint32_t k = 0;
  lourd.Contribuer(s, avec5, ctx, k, c);
  // Three steps, places 2 to 4, times weight 3 gives 9. The result object is reused from the
  // subject test, so its former 1 must be replaced, not added to.
  EXPECT_EQ(c.Contribution[0], 9);
}

TEST(ViolationsPotentiellesContribution, JoursEtDemiPension) {
  TPotentiellesEssai e;
  // Half-days: morning ends at 5, afternoon starts at 5 (days of 10 steps).
  const TViolationPotentielle demi = TPotentiellesEssai::Violation(13, 0, e.Prof, 0, 50, PlageSemaine);
  // Place 21 is step 1 of day 2, counting from 0, which is why the first two days of the expected
  // tallies are empty.
  const std::uint32_t matin = e.Cours(21, 2, GenreMoteurProfesseur, e.Prof);
  // Covers steps 4 to 6 of day 2 and so crosses the limit at 5. Both halves get 1, and so does the
  // third entry, which stayed 0 for the morning course.
  const std::uint32_t midi = e.Cours(24, 3, GenreMoteurProfesseur, e.Prof);
  TypeContributionViolation c = e.Contribution(demi, matin);
  EXPECT_EQ(c.Contribution, CumulJours({{}, {}, {1, 0, 0}}));
  EXPECT_EQ(e.Contribution(demi, midi).Contribution, CumulJours({{}, {}, {1, 1, 1}}));
  // Shortened days: a teacher starting at step 2 on 1 day, ending 3 steps early on 2 days.
  auto& r = e.Reglages(GenreMoteurProfesseur, e.Prof);
  r.JoursEcourtesMatin = {1, 2};
  r.JoursEcourtesApresMidi = {2, 3};
  const TViolationPotentielle ecourte = TPotentiellesEssai::Violation(54, 0, e.Prof, 0, 50, PlageSemaine);
  EXPECT_EQ(e.Contribution(ecourte, matin).Contribution, CumulJours({{}, {}, {1, 0}}, 2));
  // Covers steps 6 to 8. The evening band is the last 3 steps of 10, that is 7 to 9, so the course
  // touches it and only the second entry is set.
  const std::uint32_t soir = e.Cours(26, 3, GenreMoteurProfesseur, e.Prof);
  EXPECT_EQ(e.Contribution(ecourte, soir).Contribution, CumulJours({{}, {}, {0, 1}}, 2));
  // Steps 3 and 4 lie after the morning band, which ends before step 2, and before the evening
  // one, which starts at 7.
  const std::uint32_t milieu = e.Cours(33, 2, GenreMoteurProfesseur, e.Prof);
  EXPECT_EQ(e.Contribution(ecourte, milieu).Semaines, 0u);
  // A group or a room has no bands.
  const TViolationPotentielle salle = TPotentiellesEssai::Violation(54, 4, e.Salle, 0, 50, PlageSemaine);
  EXPECT_EQ(e.Contribution(salle, e.Cours(30, 2, GenreMoteurSalle, e.Salle)).Semaines, 0u);
  // Half-board: the services the course meets, none without a service met.
  e.Parametres.ServicesDemiPension[1] = {true, 5, 6, 10};
  // The index in this array is the number of the bit in the result. The course at place 15 takes
  // steps 5 and 6 and meets services 1 and 2, hence 0b0110; steps 2 and 3 meet none.
  e.Parametres.ServicesDemiPension[2] = {true, 6, 7, 10};
  const TViolationPotentielle dp = TPotentiellesEssai::Violation(40, 2, e.Classe, 10, 10);
  EXPECT_EQ(e.Contribution(dp, e.Cours(15, 2, GenreMoteurClasse, e.Classe)).Contribution[0], 0b0110);
  EXPECT_EQ(e.Contribution(dp, e.Cours(12, 2, GenreMoteurClasse, e.Classe)).Semaines, 0u);
}
