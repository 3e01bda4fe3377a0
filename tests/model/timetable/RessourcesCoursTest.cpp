// Resource orders of courses through the facade: putting resources on and taking them off
// (one course refused, the other changed), the weeks of a relation, the subject of a teacher
// in a course, the substitution of rooms, and the request readers' bounds.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "model/OutilsClasses.h"
#include "model/OutilsFusion.h"
#include "model/OutilsParSemaine.h"
#include "model/orders/FormatterOrdres.h"
#include "model/reference/classparts/RelationGroupeComposante.h"
#include "model/timetable/EmploiDuTemps.h"
#include "model/timetable/OrdresRessourcesCours.h"
#include "model/timetable/relations/RelationCoursRessource.h"
#include "model/timetable/relations/ServicesRemplacement.h"
#include "platform/Flux.h"

namespace brevanor::test {
namespace {

// Records the substitutions it is given; answers Reussit.
class TApplicateurEssaiRessources : public IApplicateurSubstitutionRessources {
 public:
  bool Reussit = true;
  std::vector<TSubstitutionRessources> Appliquees;
  bool Appliquer(const TSubstitutionRessources& s) override {
    Appliquees.push_back(s);
    return Reussit;
  }
};

class RessourcesCours : public BaseClassesEssai {
 protected:
  void SetUp() override {
    BaseClassesEssai::SetUp();
    InstallerApplicateurSubstitutionRessources(contexte, 0, &applicateur);
  }
  void TearDown() override {
    InstallerApplicateurSubstitutionRessources(contexte, 0, nullptr);
    TEmploiDuTempsParSemaine::Instance(contexte, 0).Services().Absences = nullptr;
    BaseClassesEssai::TearDown();
  }
  TEmploiDuTemps& Edt() { return *TEmploiDuTemps::Instance(contexte, 0); }
  std::uint32_t Ressource(std::uint8_t genre, std::uint32_t occurences = 1) {
    const std::uint32_t r = AjouterRessource(genre);
    classes.Ressources.insert({genre, r});
    if (occurences != 1) classes.Occurences[{genre, r}] = occurences;
    return r;
  }
  // A course placed at the place (not placed with place 0).
  std::uint32_t Cours(std::uint32_t place = 3, bool coEnseignement = false) {
    TypeCours m = Modele(place, 2);
    if (place == 0) {
      m.Etat = EC_NonPlace;
      m.Place = TCours::NonPlace(base);
      m.DomaineCours = {};
    }
    m.CoEnseignement = coEnseignement ? 1 : 0;
    return CreerCours(m);
  }
  // A father course off the grid (its children made with CreerFils).
  std::uint32_t Pere() {
    TypeCours m = Modele(3, 2);
    m.Parente = PC_CoursPere;
    m.Etat = EC_NonPlace;
    m.Place = TCours::NonPlace(base);
    m.DomaineCours = {};
    return CreerCours(m);
  }
  void Composante(std::uint32_t groupe, std::uint8_t genre, std::uint32_t composante) {
    TypeRelationGroupeComposante r;
    r.Groupe = groupe;
    r.GenreComposante = genre;
    r.Composante = composante;
    Ajouter(GenreRelationGroupeComposante, &r);
  }
  std::vector<TypeDomaineHebdomadaire> SemainesDe(std::uint32_t cours, std::uint8_t genre, std::uint32_t r) {
    std::vector<TypeDomaineHebdomadaire> v;
    for (const std::uint32_t rel : TRelationCoursRessource::RelationsDuCoursPourRessource(base, cours, genre, r))
      v.push_back(TRelationCoursRessource::GetDomaine(base, rel));
    return v;
  }
  static TypeDomaineHebdomadaire Annee() { return TypeDomaineHebdomadaire::AnneeEntiere(); }

  TApplicateurEssaiRessources applicateur;
};

TEST_F(RessourcesCours, PutsOnAndTakesOffAndPublishesBothLists) {
  const std::uint32_t p1 = Ressource(GenreProfesseur), p2 = Ressource(GenreProfesseur);
  const std::uint32_t c = Cours(0);
  EXPECT_EQ(ModifierRessourcesUnCours(Edt(), c, GenreProfesseur, {}, {p1}, Annee()), 0u);
  EXPECT_EQ(SemainesDe(c, GenreProfesseur, p1), std::vector{Annee()});
  // Replacing p1 by p2 on weeks 1 to 10: p1 keeps the rest, p2 takes those weeks.
  EXPECT_EQ(ModifierRessourcesUnCours(Edt(), c, GenreProfesseur, {p1}, {p2}, Semaines(1, 10)), 0u);
  EXPECT_EQ(SemainesDe(c, GenreProfesseur, p1), std::vector{Semaines(11, 52)});
  EXPECT_EQ(SemainesDe(c, GenreProfesseur, p2), std::vector{Semaines(1, 10)});
  // Taken off on every week: the relation goes.
  EXPECT_EQ(ModifierRessourcesUnCours(Edt(), c, GenreProfesseur, {p1}, {p2}, Semaines(11, 52)), 0u);
  EXPECT_TRUE(SemainesDe(c, GenreProfesseur, p1).empty());
  EXPECT_EQ(SemainesDe(c, GenreProfesseur, p2), std::vector{Annee()});
}

TEST_F(RessourcesCours, TwoCoursesOneRefusedChangesOnlyTheOther) {
  // A teacher who may hold one course at a time, already in course A on every week: 19 for
  // A, which stays as it was; B gets the teacher.
  const std::uint32_t p = Ressource(GenreProfesseur);
  const std::uint32_t a = Cours(0), b = Cours(0);
  AjouterRelation(a, GenreProfesseur, p);
  const TypeRefusMultiple refus = ModifierRessourcesCours(Edt(), std::vector{a, b}, GenreProfesseur, {}, {p}, Annee());
  EXPECT_EQ(refus, (TypeRefusMultiple{{RRC_Occupee, 1}}));
  EXPECT_EQ(SemainesDe(a, GenreProfesseur, p), std::vector{Annee()});
  EXPECT_EQ(SemainesDe(b, GenreProfesseur, p), std::vector{Annee()});
  // The interface the record orders call answers the same refusals.
  TypeRefusMultiple parInterface;
  EXPECT_TRUE(Edt().ModifierRessourcesCours({a}, GenreProfesseur, {}, {p}, Annee(), parInterface));
  EXPECT_EQ(parInterface, (TypeRefusMultiple{{RRC_Occupee, 1}}));
}

TEST_F(RessourcesCours, ARoomThatMayHoldSeveralCoursesGetsASecondRelation) {
  const std::uint32_t s = Ressource(GenreSalle, 3);
  const std::uint32_t c = Cours(0);
  AjouterRelation(c, GenreSalle, s, Semaines(1, 20));
  EXPECT_EQ(ModifierRessourcesUnCours(Edt(), c, GenreSalle, {}, {s}, Semaines(1, 20)), 0u);
  EXPECT_EQ(SemainesDe(c, GenreSalle, s), (std::vector{Semaines(1, 20), Semaines(1, 20)}));
  // Option 64 refuses when a relation of the resource exists.
  EXPECT_EQ(ModifierRessourcesUnCours(Edt(), c, GenreSalle, {}, {s}, Semaines(1, 20), ORC_RefuserSiRelation),
            BitRefus(RRC_RelationExistante));
}

TEST_F(RessourcesCours, ACollisionAtTheCoursePlaceIsRefusedAndLeavesNoTrace) {
  TFaussesAbsencesParSemaine absences;
  absences.Base = base;
  std::vector<std::uint32_t> tous;
  absences.TousLesCours = &tous;
  TEmploiDuTempsParSemaine::Instance(contexte, 0).Services().Absences = &absences;
  const std::uint32_t p = Ressource(GenreProfesseur);
  const std::uint32_t c = Cours(3), autre = Cours(3);
  tous = {c, autre};
  const std::vector<std::uint8_t> avant = InstantaneGenres(base);
  EXPECT_EQ(ModifierRessourcesUnCours(Edt(), c, GenreProfesseur, {}, {p}, Annee()), BitRefus(RRC_Collision));
  EXPECT_EQ(InstantaneGenres(base), avant);  // neither the relation nor the trial course stays
  // Elsewhere on the grid the teacher goes on (the fake analyser looks at the courses listed,
  // whatever their resources: the course itself is not listed).
  const std::uint32_t ailleurs = Cours(25);
  EXPECT_EQ(ModifierRessourcesUnCours(Edt(), ailleurs, GenreProfesseur, {}, {p}, Annee()), 0u);
  EXPECT_EQ(SemainesDe(ailleurs, GenreProfesseur, p), std::vector{Annee()});
}

TEST_F(RessourcesCours, RefusalsOfTheWeeksOfARelation) {
  const std::uint32_t p1 = Ressource(GenreProfesseur), p2 = Ressource(GenreProfesseur);
  // Taking one of two teachers off a co-taught course: 15.
  const std::uint32_t co = Cours(0, true);
  AjouterRelation(co, GenreProfesseur, p1);
  AjouterRelation(co, GenreProfesseur, p2);
  EXPECT_EQ(ModifierRessourcesUnCours(Edt(), co, GenreProfesseur, {p1}, {}, Annee()), BitRefus(RRC_CoEnseignement));
  EXPECT_EQ(SemainesDe(co, GenreProfesseur, p1), std::vector{Annee()});
  // The last resource of a course taken off on some weeks: 16.
  const std::uint32_t seul = Cours(0);
  const std::uint32_t r = AjouterRelation(seul, GenreProfesseur, p1);
  EXPECT_EQ(SetDomaineRelationCoursRessource(Edt(), r, Semaines(1, 30), {}), BitRefus(RRC_SansRessource));
  EXPECT_EQ(Relation(r).DomaineRelation, Annee());
  // A child's relation given weeks other than its possible weeks: 10, unchanged.
  const std::uint32_t pere = Cours(0);
  const std::uint32_t fils = CreerFils(pere);
  const std::uint32_t rf = AjouterRelation(fils, GenreProfesseur, p2);
  std::vector<std::uint32_t> touches{99};
  EXPECT_EQ(SetDomaineRelationCoursRessource(Edt(), rf, Semaines(1, 30), {p1}, 0, &touches),
            BitRefus(RRC_SemainesPotentielles));
  EXPECT_EQ(Relation(rf).DomaineRelation, Annee());
  // A missing relation is an error of the order.
  EXPECT_EQ(SetDomaineRelationCoursRessource(Edt(), 9999, Annee(), {}), BitRefus(RaisonEchecOrdre));
}

TEST_F(RessourcesCours, AGroupBringsItsComponentsAndNeedsSome) {
  const std::uint32_t classe = NouvelleClasse(), partie = NouvellePartie(NouvelleClasse());
  const std::uint32_t groupe = NouveauGroupe(), vide = NouveauGroupe();
  Composante(groupe, GenreClasse, classe);
  Composante(groupe, GenrePartieDeClasse, partie);
  const std::uint32_t c = Cours(0);
  EXPECT_EQ(ModifierRessourcesUnCours(Edt(), c, GenreGroupe, {}, {vide}, Annee()), BitRefus(RRC_GroupeSansComposante));
  // With option 8 the components must already be in the course.
  EXPECT_EQ(ModifierRessourcesUnCours(Edt(), c, GenreGroupe, {}, {groupe}, Semaines(1, 10), ORC_SansComposantes),
            BitRefus(RRC_Composantes));
  EXPECT_TRUE(TRelationCoursRessource::RelationsDuCours(base, c).empty());
  EXPECT_EQ(ModifierRessourcesUnCours(Edt(), c, GenreGroupe, {}, {groupe}, Semaines(1, 10)), 0u);
  EXPECT_EQ(SemainesDe(c, GenreGroupe, groupe), std::vector{Semaines(1, 10)});
  EXPECT_EQ(SemainesDe(c, GenreClasse, classe), std::vector{Semaines(1, 10)});
  EXPECT_EQ(SemainesDe(c, GenrePartieDeClasse, partie), std::vector{Semaines(1, 10)});
  // The group's weeks changed: its components follow; the group gone: they go too.
  const std::uint32_t rg = TRelationCoursRessource::RelationsDuCoursPourRessource(base, c, GenreGroupe, groupe).front();
  EXPECT_EQ(SetDomaineRelationCoursRessource(Edt(), rg, Semaines(1, 5), {}), 0u);
  EXPECT_EQ(SemainesDe(c, GenreClasse, classe), std::vector{Semaines(1, 5)});
  EXPECT_EQ(SetDomaineRelationCoursRessource(Edt(), rg, {}, {}), 0u);
  EXPECT_TRUE(TRelationCoursRessource::RelationsDuCours(base, c).empty());
}

TEST_F(RessourcesCours, FathersAndChildren) {
  const std::uint32_t p = Ressource(GenreProfesseur), salle = Ressource(GenreSalle);
  // A teacher put on a father gets a child of its own holding the teacher.
  const std::uint32_t pere = Pere();
  EXPECT_EQ(ModifierRessourcesUnCours(Edt(), pere, GenreProfesseur, {}, {p}, Annee()), 0u);
  EXPECT_EQ(SemainesDe(pere, GenreProfesseur, p), std::vector{Annee()});
  const std::vector<std::uint32_t> fils = TCours::GetCoursFils(base, pere);
  ASSERT_EQ(fils.size(), 1u);
  EXPECT_EQ(SemainesDe(fils[0], GenreProfesseur, p), std::vector{Annee()});
  // A room put on a child goes on the father too; taken off the child with option 4, it
  // leaves the father once no child holds it.
  EXPECT_EQ(ModifierRessourcesUnCours(Edt(), fils[0], GenreSalle, {}, {salle}, Annee()), 0u);
  EXPECT_EQ(SemainesDe(pere, GenreSalle, salle), std::vector{Annee()});
  const std::uint32_t rs = TRelationCoursRessource::RelationsDuCoursPourRessource(base, fils[0], GenreSalle, salle).front();
  EXPECT_EQ(SetDomaineRelationCoursRessource(Edt(), rs, {}, {}, ORC_SupprimerRelationPere), 0u);
  EXPECT_TRUE(SemainesDe(fils[0], GenreSalle, salle).empty());
  EXPECT_TRUE(SemainesDe(pere, GenreSalle, salle).empty());
  // A shared room goes on the father when the children hold it more often than the father.
  const std::uint32_t partagee = Ressource(GenreSalle, 3);
  EXPECT_EQ(ModifierRessourcesUnCours(Edt(), fils[0], GenreSalle, {}, {partagee}, Annee()), 0u);
  EXPECT_EQ(SemainesDe(pere, GenreSalle, partagee), std::vector{Annee()});
  // The father's teacher taken away with no replacement: the child that has it goes with it.
  const std::uint32_t rp = TRelationCoursRessource::RelationsDuCoursPourRessource(base, pere, GenreProfesseur, p).front();
  EXPECT_EQ(SetDomaineRelationCoursRessource(Edt(), rp, {}, {}), 0u);
  EXPECT_FALSE(TCours::Existe(base, fils[0]));
  EXPECT_TRUE(SemainesDe(pere, GenreProfesseur, p).empty());
  EXPECT_TRUE(TCours::GetCoursFils(base, pere).empty());
}

TEST_F(RessourcesCours, AFatherLeftWithOneTeacherBecomesASimpleCourse) {
  const std::uint32_t p = Ressource(GenreProfesseur), q = Ressource(GenreProfesseur);
  const std::uint32_t pere = Pere();
  ASSERT_EQ(ModifierRessourcesUnCours(Edt(), pere, GenreProfesseur, {}, {p}, Annee()), 0u);
  ASSERT_EQ(ModifierRessourcesUnCours(Edt(), pere, GenreProfesseur, {}, {q}, Annee()), 0u);
  ASSERT_EQ(TCours::GetCoursFils(base, pere).size(), 2u);
  const std::uint32_t rp = TRelationCoursRessource::RelationsDuCoursPourRessource(base, pere, GenreProfesseur, p).front();
  EXPECT_EQ(SetDomaineRelationCoursRessource(Edt(), rp, {}, {}), 0u);
  // Both children are gone: p's with its teacher, q's when the father became simple.
  EXPECT_TRUE(TCours::GetCoursFils(base, pere).empty());
  EXPECT_NE(TCours::GetParente(base, pere), PC_CoursPere);
  EXPECT_EQ(SemainesDe(pere, GenreProfesseur, q), std::vector{Annee()});
  EXPECT_TRUE(SemainesDe(pere, GenreProfesseur, p).empty());
}

TEST_F(RessourcesCours, AFatherChangedWithResourcesTakenOffCarriesTheNewOneToItsChildren) {
  // A placed father with two children one after the other: room s1 in the father and in the
  // first child.
  const std::uint32_t s1 = Ressource(GenreSalle), s2 = Ressource(GenreSalle);
  TypeCours m = Modele(3, 2);
  m.Parente = PC_CoursPere;
  const std::uint32_t pere = CreerCours(m);
  const std::uint32_t f1 = CreerFils(pere, 0), f2 = CreerFils(pere, 1);
  AjouterRelation(pere, GenreSalle, s1);
  AjouterRelation(f1, GenreSalle, s1);
  EXPECT_EQ(ModifierRessourcesUnCours(Edt(), pere, GenreSalle, {s1}, {s2}, Annee()), 0u);
  EXPECT_EQ(SemainesDe(pere, GenreSalle, s2), std::vector{Annee()});
  EXPECT_TRUE(SemainesDe(pere, GenreSalle, s1).empty());
  EXPECT_TRUE(SemainesDe(f1, GenreSalle, s1).empty());
  EXPECT_EQ(SemainesDe(f1, GenreSalle, s2), std::vector{Annee()});
  EXPECT_EQ(SemainesDe(f2, GenreSalle, s2), std::vector{Annee()});

  // A child that cannot take the new room (a course in the way at its place): 22, and the
  // father with its children is left exactly as it was.
  TFaussesAbsencesParSemaine absences;
  absences.Base = base;
  std::vector<std::uint32_t> tous;
  absences.TousLesCours = &tous;
  TEmploiDuTempsParSemaine::Instance(contexte, 0).Services().Absences = &absences;
  const std::uint32_t s3 = Ressource(GenreSalle);
  tous = {Cours(3)};
  const std::vector<std::uint8_t> avant = InstantaneGenres(base);
  EXPECT_EQ(ModifierRessourcesUnCours(Edt(), pere, GenreSalle, {s2}, {s3}, Annee()), BitRefus(RRC_Fils));
  EXPECT_EQ(InstantaneGenres(base), avant);
}

TEST_F(RessourcesCours, ATrialChildForEachRelationAlreadyTouchedOfAFatherWithResourcesTakenOff) {
  // Order on (child, father): the child's new relation is already touched when the father,
  // placed and already holding the shared room, gets it; the trial course is given a child
  // for that relation at the child's relative place, which must fit the father (else 17).
  TFaussesAbsencesParSemaine absences;
  absences.Base = base;
  std::vector<std::uint32_t> tous;
  absences.TousLesCours = &tous;
  TEmploiDuTempsParSemaine::Instance(contexte, 0).Services().Absences = &absences;
  struct Cas {
    std::uint32_t placeFils;
    TypeRefusMultiple refus;
    std::size_t sallesDuPere;
  };
  for (const Cas& cas : {Cas{0, {}, 2}, Cas{5, {{RRC_CoursEssai, 1}}, 1}}) {
    SCOPED_TRACE(cas.placeFils);
    const std::uint32_t s1 = Ressource(GenreSalle), s2 = Ressource(GenreSalle, 3);
    TypeCours m = Modele(3, 2);
    m.Parente = PC_CoursPere;
    const std::uint32_t pere = CreerCours(m);
    const std::uint32_t fils = CreerFils(pere, cas.placeFils);
    AjouterRelation(pere, GenreSalle, s1);
    AjouterRelation(pere, GenreSalle, s2);
    AjouterRelation(fils, GenreSalle, s1);
    const std::uint32_t coursAvant = TCours::NombreCoursHorsFils(base);
    EXPECT_EQ(ModifierRessourcesCours(Edt(), std::vector{fils, pere}, GenreSalle, {s1}, {s2}, Annee()), cas.refus);
    EXPECT_EQ(SemainesDe(pere, GenreSalle, s2).size(), cas.sallesDuPere);
    EXPECT_EQ(SemainesDe(pere, GenreSalle, s1).size(), cas.refus.empty() ? 0u : 1u);
    EXPECT_EQ(SemainesDe(fils, GenreSalle, s2), std::vector{Annee()});  // the child's own change stays
    // Neither the trial course nor its trial children stay.
    EXPECT_EQ(TCours::NombreCoursHorsFils(base), coursAvant);
    EXPECT_EQ(TCours::GetCoursFils(base, pere), std::vector{fils});
  }
}

TEST_F(RessourcesCours, TheReplacementLayerChangesResourcesThroughTheFacade) {
  const std::uint32_t p = Ressource(GenreProfesseur), salle = Ressource(GenreSalle);
  const std::uint32_t c = Cours(0);
  AjouterRelation(c, GenreSalle, salle);
  (void)Edt();  // the facade installs the replacement layer's resource changes
  IFacadeRessourcesCours* facade = ServicesRemplacement(contexte, 0).Facade;
  ASSERT_NE(facade, nullptr);
  EXPECT_EQ(facade->ModifierRessourcesDuCours(c, GenreProfesseur, Annee(), {}, {p}, 0), 0u);
  const std::uint32_t r = TRelationCoursRessource::RelationsDuCoursPourRessource(base, c, GenreProfesseur, p).front();
  EXPECT_EQ(facade->ModifierDomaineRelation(r, {}, ORC_SansComposantes), 0u);
  EXPECT_TRUE(SemainesDe(c, GenreProfesseur, p).empty());
  ServicesRemplacement(contexte, 0) = {};
}

TEST_F(RessourcesCours, SubjectOfATeacherInACourse) {
  const std::uint32_t p = Ressource(GenreProfesseur), absent = Ressource(GenreProfesseur);
  const std::uint32_t c = Cours(0);
  const std::uint32_t r = AjouterRelation(c, GenreProfesseur, p);
  const std::uint32_t autreMatiere = AjouterMatiere("Géographie");
  EXPECT_EQ(ModifierMatiereProfDansCours(Edt(), c, absent, autreMatiere), BitRefus(RRC_ProfesseurAbsent));
  EXPECT_EQ(ModifierMatiereProfDansCours(Edt(), c, p, autreMatiere), 0u);
  EXPECT_EQ(Relation(r).Matiere, autreMatiere);
  EXPECT_EQ(ModifierMatiereProfDansCours(Edt(), c, p, 9999), BitRefus(RaisonEchecOrdre));
}

TEST_F(RessourcesCours, ASubstitutionNamingAMissingRoomIsRefusedWhole) {
  const std::uint32_t salle = Ressource(GenreSalle);
  const std::uint32_t c = Cours(0);
  const std::uint32_t r = AjouterRelation(c, GenreSalle, salle);
  TSubstitutionRessources s;
  s.Domaine = Semaines(1, 4);
  s.ParRelation[r] = {};
  s.ParRelation[r][0] = salle;
  EXPECT_TRUE(AppliquerSubstitutionRessources(Edt(), s));
  ASSERT_EQ(applicateur.Appliquees.size(), 1u);
  s.ParRelation[r][1] = 9999;
  EXPECT_FALSE(AppliquerSubstitutionRessources(Edt(), s));
  EXPECT_EQ(applicateur.Appliquees.size(), 1u);
  applicateur.Reussit = false;  // an application that fails is the order's failure
  s.ParRelation[r][1] = 0;
  EXPECT_FALSE(AppliquerSubstitutionRessources(Edt(), s));
}

// Writes the order's request and reads it back into a blank order of the same class.
template <class T>
TPossede<T> ressCoursRelire(TContexteApplication& contexte, const std::vector<std::uint8_t>& octets) {
  auto lecteur = CreerPossede<TFormatterOrdres>(new platform::TFluxMemoire(octets), &contexte, true);
  TPossede<T> lu(new T());
  lu->DeserialiserModeRequete(lecteur.get());
  return lu;
}
template <class T>
std::vector<std::uint8_t> ressCoursEcrire(TContexteApplication& contexte, T& ordre) {
  auto f = CreerPossede<TFormatterOrdres>(nullptr, &contexte);
  ordre.SerialiserModeRequete(f.get());
  return static_cast<platform::TFluxMemoire*>(f->GetFlux())->Octets();
}

TEST_F(RessourcesCours, RequestsTravelAsIdentsAndCountsAreBoundedByTheBytesLeft) {
  const std::uint32_t p = Ressource(GenreProfesseur), salle = Ressource(GenreSalle);
  const std::uint32_t c = Cours(0);
  const std::uint32_t r = AjouterRelation(c, GenreSalle, salle);
  {
    TOrdreModifierRessourcesCours ordre(&contexte, 0, {c}, GenreProfesseur, {}, {p}, Semaines(3, 9), ORC_SansComposantes);
    std::vector<std::uint8_t> octets = ressCoursEcrire(contexte, ordre);
    auto lu = ressCoursRelire<TOrdreModifierRessourcesCours>(contexte, octets);
    EXPECT_EQ(lu->ListeCours, std::vector{c});
    EXPECT_EQ(lu->RessourcesAAjouter, std::vector{p});
    EXPECT_EQ(lu->Domaine, Semaines(3, 9));
    EXPECT_EQ(lu->Options, ORC_SansComposantes);
    // The last count (resources put on) claiming more than the bytes left is a read error.
    // After it: its one ident, the weeks (count + 2 bytes), the options (count + 1 byte).
    const std::size_t k = octets.size() - 4 - 4 - 2 - 4 - 1 - 4;
    ASSERT_EQ(octets[k], 1);
    octets[k] = 200;
    EXPECT_THROW(ressCoursRelire<TOrdreModifierRessourcesCours>(contexte, octets), platform::EErreurFlux);
  }
  {
    TSubstitutionRessources s;
    s.Domaine = Semaines(1, 2);
    s.ParRelation[r] = {};
    s.ParRelation[r][51] = salle;
    TOrdreAppliquerSubstitutionRessources ordre(&contexte, 0, s);
    std::vector<std::uint8_t> octets = ressCoursEcrire(contexte, ordre);
    auto lu = ressCoursRelire<TOrdreAppliquerSubstitutionRessources>(contexte, octets);
    ASSERT_EQ(lu->Substitutions.ParRelation.size(), 1u);
    EXPECT_EQ(lu->Substitutions.ParRelation.at(r)[51], salle);
    // Each entry is a fixed block of 212 bytes: one entry cut short is a read error.
    octets.pop_back();
    EXPECT_THROW(ressCoursRelire<TOrdreAppliquerSubstitutionRessources>(contexte, octets), platform::EErreurFlux);
  }
}

TEST_F(RessourcesCours, ATeacherOfAFatherReplacedOnlyInTheChildrenThatHadIt) {
  // Fathers of two and of three teachers, each teacher with its own child: replacing one
  // teacher keeps the father a father, and only the child of the teacher taken off changes.
  for (const int nombre : {2, 3}) {
    SCOPED_TRACE(nombre);
    const std::uint32_t pere = Pere();
    std::vector<std::uint32_t> professeurs;
    for (int i = 0; i < nombre; ++i) {
      professeurs.push_back(Ressource(GenreProfesseur));
      ASSERT_EQ(ModifierRessourcesUnCours(Edt(), pere, GenreProfesseur, {}, {professeurs.back()}, Annee()), 0u);
    }
    const std::uint32_t nouveau = Ressource(GenreProfesseur);
    const std::uint32_t p = professeurs.front();
    const std::vector<std::uint32_t> fils = TCours::GetCoursFils(base, pere);
    ASSERT_EQ(fils.size(), professeurs.size());
    EXPECT_EQ(ModifierRessourcesUnCours(Edt(), pere, GenreProfesseur, {p}, {nouveau}, Annee()), 0u);
    EXPECT_EQ(TCours::GetParente(base, pere), PC_CoursPere);
    EXPECT_EQ(TCours::GetCoursFils(base, pere), fils);
    EXPECT_TRUE(SemainesDe(pere, GenreProfesseur, p).empty());
    EXPECT_EQ(SemainesDe(pere, GenreProfesseur, nouveau), std::vector{Annee()});
    for (const std::uint32_t f : fils) {
      const bool avaitP = f == fils.front();
      EXPECT_TRUE(SemainesDe(f, GenreProfesseur, p).empty());
      EXPECT_EQ(SemainesDe(f, GenreProfesseur, nouveau).empty(), !avaitP) << f;
    }
  }
}

}  // namespace
}  // namespace brevanor::test
