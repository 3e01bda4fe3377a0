// Substitution courses made from adjusted working copies, the resources in the way of a place,
// the replacements of a normal course and what a course that absorbs another takes over, on a
// base whose week-by-week timetable has in-memory absences and a collision analyser reading
// the course table.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

#include "core/services/Qo.h"
#include "model/OutilsParSemaine.h"
#include "model/OutilsSubstituts.h"
#include "model/orders/TableGenre.h"
#include "model/timetable/weeks/CompactageCours.h"
#include "model/timetable/weeks/OrdreVerrouCompactage.h"
#include "model/timetable/weeks/OrdresSubstitut.h"
#include "model/timetable/weeks/Substituts.h"
#include "model/timetable/weeks/VerrouCompactage.h"
#include "netbase/ContexteApplication.h"

namespace brevanor::test {

// The tests drive the creation and merging code through real tables, while links, absences and
// references come from in-memory fakes that SetUp hangs on the context's services. A test builds
// its courses with Normal and Substitut, calls one operation, then reads the outcome back through
// Ressources, LienDe and Lire. Temporaires is the leak check: operations work on records with
// negative idents, and a finished or undone operation must leave none. The services hold bare
// pointers into the fixture, so SetUp and TearDown have to stay in step.
class SubstitutsCreationTest : public BaseParSemaineEssai {
 protected:
  // The base class must set up first, because base, contexte, matiere and the other reference
  // records used below come from it.
  void SetUp() override {
    BaseParSemaineEssai::SetUp();
    liens = std::make_unique<TFauxLiensSubstitut>(base);
    // s is a reference, so the assignments change the context's own services. They receive a bare
    // pointer, and the fixture's unique_ptr keeps ownership of the fake.
    TServicesSubstituts& s = ServicesSubstituts(contexte, 0);
    s.Liens = liens.get();
    s.NombrePlacesGrille = 70;
    references.Matiere = matiere;
    references.Alternance = alternance;
    references.Ponderation = ponderation;
    // The same references object stays registered for the whole test, so a test may still change
    // its fields after SetUp.
    ServicesEmploiDuTemps(contexte, 0).References = &references;
    ServicesCours(contexte, 0).DisciplineVide = discipline;
    ServicesCours(contexte, 0).ModaliteParDefaut = modalite;
    // The week-by-week timetable places and calls its own substitution courses.
    InstallerSubstitutsParSemaine(Edt());
    // This one teacher and one class are what Normal attaches, so two normal courses of a test
    // share both resources.
    professeur = AjouterRessource(GenreProfesseur);
    classe = AjouterRessource(GenreClasse);
  }
  // The services point at liens and references, which die with the fixture, so they are cleared
  // before the base class tears the rest down.
  void TearDown() override {
    ServicesSubstituts(contexte, 0) = {};
    ServicesEmploiDuTemps(contexte, 0).References = nullptr;
    BaseParSemaineEssai::TearDown();
  }
  // A normal course on every week with the teacher and the class.
  std::uint32_t Normal(std::uint32_t place, std::uint32_t duree) {
    // Covering the whole year lets a test pick any week for a substitute without first checking
    // that the normal course takes place then.
    const std::uint32_t n = CoursA(place, duree, TypeDomaineHebdomadaire::AnneeEntiere());
    AjouterRelation(n, GenreProfesseur, professeur);
    AjouterRelation(n, GenreClasse, classe);
    return n;
  }
  // A replacement course linked to the normal course on its weeks.
  std::uint32_t Substitut(std::uint32_t normal, std::uint32_t place, std::uint32_t duree,
                          const TypeDomaineHebdomadaire& semaines) {
    // The course starts without any resource, so a test adds the relations it needs. The potential
    // weeks are narrowed to the same weeks as the course, which takes a second write because
    // CoursA is not given them.
    const std::uint32_t s = CoursA(place, duree, semaines, SC_Remplacement);
    TypeCours c = Lire(s);
    c.DomainePotentiel = semaines;
    EXPECT_EQ(TCours::Table(base)->Modifier(s, &c), nullptr);
    // The link goes straight into the fake's list, not through a linking call. With normal at 0
    // the course stays unlinked, which is how a test gets a model course that replaces nobody.
    if (normal != 0) liens->Liens.push_back({normal, s, semaines});
    return s;
  }
  // Returning a set makes comparisons independent of relation order. It also merges duplicates, so
  // a resource attached twice looks the same as one attached once.
  std::set<std::pair<std::uint8_t, std::uint32_t>> Ressources(std::uint32_t cours) {
    std::set<std::pair<std::uint8_t, std::uint32_t>> r;
    for (std::uint32_t x : TRelationCoursRessource::RelationsDuCours(base, cours))
      r.emplace(TRelationCoursRessource::GetGenreRessource(base, x), TRelationCoursRessource::GetNumeroRessource(base, x));
    return r;
  }
  // Courses and relations with a negative ident (working records) left in the tables.
  std::uint32_t Temporaires() {
    // Idents are stored unsigned, so a working record shows up only after the cast to a signed
    // value: 0xFFFFFFFF reads as -1 and is counted. Courses and relations are added together, so a
    // 0 clears both tables at once.
    std::uint32_t n = 0;
    TNetGenre* cours = TCours::Table(base);
    // The walk moves the table's own cursor, so this must not be called in the middle of another
    // walk of the same table.
    for (bool ok = TypeQo::Premier(cours->Curseur(), 1); ok; ok = TypeQo::Suivant(cours->Curseur(), 1))
      if (static_cast<std::int32_t>(TCours::GetIdent(base, TypeQo::ArticleCourant(cours->Curseur()))) < 0) ++n;
    TNetGenre* relations = TRelationCoursRessource::Table(base);
    for (bool ok = TypeQo::Premier(relations->Curseur(), 1); ok; ok = TypeQo::Suivant(relations->Curseur(), 1))
      if (static_cast<std::int32_t>(TRelationCoursRessource::GetIdent(base, TypeQo::ArticleCourant(relations->Curseur()))) < 0)
        ++n;
    return n;
  }
  // Call this again after each operation rather than keeping the pointer, since operations change
  // the links that the fake holds.
  const TFauxLiensSubstitut::TLien* LienDe(std::uint32_t s) { return liens->Trouver(s); }

  std::unique_ptr<TFauxLiensSubstitut> liens;
  TReferencesSubstituts references;
  std::uint32_t professeur = 0, classe = 0;
};

// The normal course has a teacher and a class. With the teacher absent only the class is left to
// carry over, and the new course is linked on week 5 alone.
TEST_F(SubstitutsCreationTest, SansAbsentsLeSubstitutPerdLesRessourcesAbsentes) {
  const std::uint32_t n = Normal(10, 2);
  absences.Absents.insert({GenreProfesseur, professeur});
  // The 2 and the 10 are the duration and the place, the same as those of the normal course, so
  // the substitute differs from it only by its weeks and its resources.
  const std::uint32_t s =
      TSubstituts::CreerSubstitutSansAbsents(Edt(), n, substSemaines({5}), false, 2, 10, substSemaines({5}));
  ASSERT_NE(s, 0u);
  EXPECT_EQ(Ressources(s), (std::set<std::pair<std::uint8_t, std::uint32_t>>{{GenreClasse, classe}}));
  EXPECT_EQ(Lire(s).DomaineCours, substSemaines({5}));
  ASSERT_NE(LienDe(s), nullptr);
  EXPECT_EQ(LienDe(s)->Normal, n);
  EXPECT_EQ(LienDe(s)->Domaine, substSemaines({5}));
  EXPECT_EQ(Temporaires(), 0u);  // the working course is gone
}

// The source is itself a substitute on weeks 5 and 6, and only week 5 is asked for. The new course
// must therefore link to the source's normal course, not to the source, and the source must
// survive on week 6.
TEST_F(SubstitutsCreationTest, AvecRemplacantLeNouveauPrendLaRelationDeLAncienEtLaSourceCedeSesSemaines) {
  const std::uint32_t n = Normal(10, 2);
  const std::uint32_t salle = AjouterRessource(GenreSalle);
  const std::uint32_t remplacant = AjouterRessource(GenreProfesseur);
  (void)absences.AnnulerCours(n, 3, substSemaines({5, 6}));  // the substitute stands in for it
  const std::uint32_t source = Substitut(n, 10, 2, substSemaines({5, 6}));
  AjouterRelation(source, GenreProfesseur, professeur, substSemaines({5, 6}));
  AjouterRelation(source, GenreSalle, salle, substSemaines({5, 6}));
  {
    // The teacher's relation carries a subject of its own: the replacing teacher keeps it.
    TypeRelationCoursRessource r = Relation(TRelationCoursRessource::NumeroRelation(base, source, GenreProfesseur, professeur));
    // r is a copy of the stored relation, so the subject counts only once Modifier has written it
    // back. The later check on GetNumeroMatiere relies on this value.
    r.Matiere = matiere;
    ASSERT_EQ(TRelationCoursRessource::Table(base)->Modifier(
                  TRelationCoursRessource::NumeroRelation(base, source, GenreProfesseur, professeur), &r),
              nullptr);
  }
  // The last two numbers are the teacher who comes in and the one who goes out. The room attached
  // to the source is not in the set expected from this call.
  const std::uint32_t s = TSubstituts::CreerSubstitutAvecRemplacant(Edt(), source, GenreProfesseur, false, 2, 10,
                                                                    substSemaines({5}), substSemaines({5}),
                                                                    0xFFFFFFFFu, remplacant, professeur);
  ASSERT_NE(s, 0u);
  EXPECT_EQ(Ressources(s), (std::set<std::pair<std::uint8_t, std::uint32_t>>{{GenreProfesseur, remplacant}}));
  EXPECT_EQ(TRelationCoursRessource::GetNumeroMatiere(
                base, TRelationCoursRessource::NumeroRelation(base, s, GenreProfesseur, remplacant)),
            matiere);
  ASSERT_NE(LienDe(s), nullptr);
  EXPECT_EQ(LienDe(s)->Normal, n);  // the source's normal course, on the link's weeks taken
  EXPECT_EQ(LienDe(s)->Domaine, substSemaines({5}));
  // Weeks are moved, not duplicated: {5, 6} less the week taken, {5}, leaves {6}. The course and
  // its link must shrink together, or the link would claim a week on which the source no longer
  // takes place.
  EXPECT_EQ(Lire(source).DomaineCours, substSemaines({6}));
  EXPECT_EQ(LienDe(source)->Domaine, substSemaines({6}));
  EXPECT_EQ(Temporaires(), 0u);
}

// Forced over a substitute of another course that stands alone at the place on the week: that
// substitute gives the week up (it had no other and is deleted). When the new course cannot be
// linked the whole creation is undone and says so, though the deleted substitute's number came
// back with it; linked, the course made is a new one of the course, with the replacing teacher.
TEST_F(SubstitutsCreationTest, AvecRemplacantForceLeSubstitutEnTraversCedeLaPlaceAUnNouveauCours) {
  // The source here is the normal course itself. The course in the way belongs to a different
  // normal course at place 40, which makes a link to the wrong normal course detectable.
  const std::uint32_t n = Normal(10, 2);
  const std::uint32_t remplacant = AjouterRessource(GenreProfesseur);
  const std::uint32_t autreNormal = CoursA(40, 2, TypeDomaineHebdomadaire::AnneeEntiere());
  const std::uint32_t genant = Substitut(autreNormal, 10, 2, substSemaines({5}));
  const std::uint32_t autreProf = AjouterRessource(GenreProfesseur);
  AjouterRelation(genant, GenreProfesseur, autreProf, substSemaines({5}));
  // The three attempts go through one lambda so that they differ only by the forcing flag and by
  // whether the fake accepts links.
  const auto creer = [&](bool forcer) {
    return TSubstituts::CreerSubstitutAvecRemplacant(Edt(), n, GenreProfesseur, forcer, 2, 10, substSemaines({5}),
                                                     substSemaines({5}), 0, remplacant, professeur);
  };
  // Without forcing, an occupied place is reported by an exception and not by a 0, so callers have
  // two kinds of failure to handle.
  EXPECT_THROW((void)creer(false), EErreurPoseSubstitutFairePlace);

  liens->RefuserLien = true;
  EXPECT_EQ(creer(true), 0u) << "nothing was made";
  // Existence is asserted first because the next lines read the course. Its weeks, and then its
  // relations, are compared to prove that the undo restores contents and not just the record.
  ASSERT_TRUE(TCours::Existe(base, genant));
  EXPECT_EQ(Lire(genant).DomaineCours, substSemaines({5})) << "the substitute in the way is back on its week";
  EXPECT_EQ(Ressources(genant), (std::set<std::pair<std::uint8_t, std::uint32_t>>{{GenreProfesseur, autreProf}}));
  // The incoming teacher was attached only for this attempt, so a relation left here would mean
  // that the undo missed a record of the new course.
  EXPECT_TRUE(TRelationCoursRessource::RelationsDeRessource(base, GenreProfesseur, remplacant).empty());
  EXPECT_EQ(Temporaires(), 0u);

  liens->RefuserLien = false;
  // The same call can now succeed only because the failed attempt put things back as they were:
  // the course in the way again holds place 10 on week 5.
  const std::uint32_t s = creer(true);
  ASSERT_NE(s, 0u);
  EXPECT_EQ(Ressources(s), (std::set<std::pair<std::uint8_t, std::uint32_t>>{{GenreProfesseur, remplacant},
                                                                             {GenreClasse, classe}}));
  EXPECT_EQ(Lire(s).Place, 10u);
  EXPECT_EQ(Lire(s).DomaineCours, substSemaines({5}));
  ASSERT_NE(LienDe(s), nullptr);
  EXPECT_EQ(LienDe(s)->Normal, n) << "the new course stands in for the course, not for the other";
  EXPECT_EQ(LienDe(s)->Domaine, substSemaines({5}));
  // The subscriber notes a replacement as R, the old course, then the course that takes over. A 0
  // after the sign means that nobody does, which tells a removal from a real hand-over.
  EXPECT_NE(std::find(abonne.Entendus.begin(), abonne.Entendus.end(), "R" + std::to_string(genant) + ">0"),
            abonne.Entendus.end())
      << "the substitute in the way was taken off its only week";
  EXPECT_EQ(Temporaires(), 0u);
}

// The two input courses play different parts: the model supplies the place, the duration and the
// teacher, while the source supplies the pupils and the normal course to link to. The source's own
// teacher is not carried over.
TEST_F(SubstitutsCreationTest, AvecRessourcesLeModeleRecoitLesElevesDeLaSource) {
  const std::uint32_t n = Normal(10, 2);
  const std::uint32_t autreProf = AjouterRessource(GenreProfesseur);
  const std::uint32_t source = Substitut(n, 10, 2, substSemaines({5}));
  AjouterRelation(source, GenreClasse, classe, substSemaines({5}));
  AjouterRelation(source, GenreProfesseur, professeur, substSemaines({5}));
  // The model is unlinked and on week 8, so neither the link nor week 5 of the result can have
  // come from it.
  const std::uint32_t modele = Substitut(0, 40, 1, substSemaines({8}));  // another week's course
  AjouterRelation(modele, GenreProfesseur, autreProf);

  const std::uint32_t s = TSubstituts::CreerSubstitutAvecRessources(Edt(), source, modele, false, 0,
                                                                    substSemaines({5}), substSemaines({5}));
  ASSERT_NE(s, 0u);
  // Place 40 and duration 1 are the model's values; the source has 10 and 2, so a mix-up of the
  // two arguments fails here.
  EXPECT_EQ(Lire(s).Place, 40u);
  EXPECT_EQ(Lire(s).Duree, 1u);
  EXPECT_EQ(Ressources(s), (std::set<std::pair<std::uint8_t, std::uint32_t>>{{GenreProfesseur, autreProf},
                                                                             {GenreClasse, classe}}));
  EXPECT_EQ(LienDe(s)->Normal, n);
  EXPECT_FALSE(TCours::Existe(base, source));  // it had no week left
  // Unlike a plain removal, the notice names the new course after the sign, so a listener can
  // follow the source to its successor.
  EXPECT_NE(std::find(abonne.Entendus.begin(), abonne.Entendus.end(),
                      "R" + std::to_string(source) + ">" + std::to_string(s)),
            abonne.Entendus.end());
}

// The result joins two causes: the teacher and the room held by a course at place 30 on week 5,
// and the absent class with the part tied to it. The course examined sits at place 10, so its own
// position gets in nobody's way.
TEST_F(SubstitutsCreationTest, RessourcesGeneesParLesCoursEnTraversEtLesAbsents) {
  const std::uint32_t n = Normal(10, 2);
  const std::uint32_t partie = AjouterRessource(GenrePartieDeClasse);
  const std::uint32_t autreProf = AjouterRessource(GenreProfesseur);
  const std::uint32_t salle = AjouterRessource(GenreSalle);
  const std::uint32_t genant = CoursA(30, 2, substSemaines({5}));
  AjouterRelation(genant, GenreProfesseur, autreProf);
  AjouterRelation(genant, GenreSalle, salle);
  absences.Absents.insert({GenreClasse, classe});
  // Only this entry ties the part to the class; the part has no relation to either course, so it
  // can reach the result only through the absent class.
  ressources.Liees[{GenreClasse, classe}] = {{GenrePartieDeClasse, partie}};

  TListeRessources ensembles;
  TSubstituts::RessourcesGeneesPar(Edt(), substSemaines({5}), substSemaines({5}), ensembles, n, 2, 30);
  // The output parameter is a list, and turning it into a set leaves its order open. It also hides
  // repeats, so this check does not promise that a resource is listed once.
  EXPECT_EQ(std::set(ensembles.begin(), ensembles.end()),
            (std::set<std::pair<std::uint8_t, std::uint32_t>>{
                {GenreProfesseur, autreProf}, {GenreSalle, salle}, {GenreClasse, classe}, {GenrePartieDeClasse, partie}}));
  EXPECT_EQ(Temporaires(), 0u);
}

// The normal course has two relations and the class is excluded by its pair, so exactly one copy,
// the teacher's, is expected.
TEST_F(SubstitutsCreationTest, CopieDeRelationsTemporairesSurLesSemainesDonnees) {
  const std::uint32_t n = Normal(10, 2);
  // The working course belongs to the test and must be handed back with LibererCoursTemporaire,
  // otherwise the final count is not 0.
  const std::uint32_t travail = Edt().CreerCoursTemporaire(0, {}, 2, substSemaines({5}));
  const std::pair<std::uint8_t, std::uint32_t> sansClasse[] = {{GenreClasse, classe}};
  ASSERT_EQ(TSubstituts::CopierRelationsCoursSurDomaine(Edt(), n, travail, true, sansClasse, substSemaines({7}),
                                                        TypeDomaineHebdomadaire::AnneeEntiere()),
            nullptr);
  const std::vector<std::uint32_t> copies = TRelationCoursRessource::RelationsDuCours(base, travail);
  ASSERT_EQ(copies.size(), 1u);
  // The copy takes the weeks passed to the call. The working course is on week 5 and the original
  // runs all year, so {7} can come from neither.
  EXPECT_EQ(Relation(copies[0]).DomaineRelation, substSemaines({7}));
  EXPECT_LT(static_cast<std::int32_t>(Relation(copies[0]).Ident), 0);
  // A real course takes no temporary relation.
  TResultat* r = TSubstituts::CopierRelationsCours(Edt(), n, n, TypeDomaineHebdomadaire::AnneeEntiere(), {}, true);
  // A null result means success, as in the call above, so a refusal has to be asserted non-null
  // before it is asked whether it is an error.
  ASSERT_NE(r, nullptr);
  EXPECT_TRUE(r->EstErreur());
  // Freeing the working course must take its copied relation with it, since the count that follows
  // covers both tables.
  Edt().LibererCoursTemporaire(travail);
  EXPECT_EQ(Temporaires(), 0u);
}

// The calls differ by the first two flags: the first leaves out unavailable resources, the second
// makes a study hall. Each creation uses the duration and place of its own source.
TEST_F(SubstitutsCreationTest, PermanenceSansLesProfsEtSubstitutSansRessourceRefuse) {
  const std::uint32_t n = Normal(10, 2);
  const std::uint32_t p = TSubstituts::CreerSubstitutPlace(Edt(), n, substSemaines({5}), false, true, false, 2, 10,
                                                           substSemaines({5}));
  ASSERT_NE(p, 0u);
  EXPECT_EQ(Lire(p).StatutCours, SC_Permanence);
  // No absence has been recorded yet, so the teacher is missing because this is a study hall and
  // not because of the other flag.
  EXPECT_EQ(Ressources(p), (std::set<std::pair<std::uint8_t, std::uint32_t>>{{GenreClasse, classe}}));

  // Without unavailable resources: a course whose only teacher is absent makes nothing.
  const std::uint32_t seul = CoursA(30, 2, TypeDomaineHebdomadaire::AnneeEntiere());
  AjouterRelation(seul, GenreProfesseur, professeur);
  absences.Absents.insert({GenreProfesseur, professeur});
  // The count is taken just before the refused call, so that a course created and then forgotten
  // on the exception path would show.
  const std::uint32_t avant = TypeQo::NombreArticles(TCours::Table(base)->Curseur());
  EXPECT_THROW((void)TSubstituts::CreerSubstitutPlace(Edt(), seul, substSemaines({6}), true, false, false, 2, 30,
                                                      substSemaines({6})),
               EErreurPoseSubstitutSansRessource);
  EXPECT_EQ(TypeQo::NombreArticles(TCours::Table(base)->Curseur()), avant);
  // With unavailable resources left out, the class alone stands in for the normal course.
  const std::uint32_t s = TSubstituts::CreerSubstitutPlace(Edt(), n, substSemaines({6}), true, false, false, 2, 10,
                                                           substSemaines({6}));
  ASSERT_NE(s, 0u);
  // The teacher is still marked absent from the previous step, and that is what removes them here;
  // the class remains, so this call has something to create.
  EXPECT_EQ(Ressources(s), (std::set<std::pair<std::uint8_t, std::uint32_t>>{{GenreClasse, classe}}));
  EXPECT_EQ(Temporaires(), 0u);
}

// Four substitutes share place 10 and week 5 and differ only in teachers, class and status. The
// expected lists therefore show what each mode keeps, and the vectors are compared in order.
TEST_F(SubstitutsCreationTest, ListerRemplacementsSelonLeMode) {
  const std::uint32_t n = Normal(10, 2);
  const std::uint32_t q = AjouterRessource(GenreProfesseur), q2 = AjouterRessource(GenreProfesseur),
                      q3 = AjouterRessource(GenreProfesseur);
  const TypeDomaineHebdomadaire w = substSemaines({5});
  const std::uint32_t unPourUn = Substitut(n, 10, 2, w);
  AjouterRelation(unPourUn, GenreProfesseur, q, w);
  AjouterRelation(unPourUn, GenreClasse, classe, w);
  const std::uint32_t deux = Substitut(n, 10, 2, w);  // the normal teacher and a second one
  AjouterRelation(deux, GenreProfesseur, professeur, w);
  AjouterRelation(deux, GenreProfesseur, q2, w);
  AjouterRelation(deux, GenreClasse, classe, w);
  const std::uint32_t permanence = Substitut(n, 10, 2, w);
  {
    TypeCours c = Lire(permanence);
    c.StatutCours = SC_Permanence;
    ASSERT_EQ(TCours::Table(base)->Modifier(permanence, &c), nullptr);
  }
  AjouterRelation(permanence, GenreClasse, classe, w);
  const std::uint32_t autresEleves = Substitut(n, 10, 2, w);  // shares no class: never listed
  AjouterRelation(autresEleves, GenreProfesseur, q3, w);

  const TRemplacements deuxMode = TSubstituts::ListerRemplacements(Edt(), n, w, 2);
  // A pair is a teacher and a course. Mode 2 keeps the course where q alone stands in and the
  // study hall, whose teacher is 0; it drops the course that still has the normal teacher. The 0
  // does not enter the list of teachers.
  EXPECT_EQ(deuxMode.Paires, (std::vector<std::pair<std::uint32_t, std::uint32_t>>{{q, unPourUn}, {0u, permanence}}));
  EXPECT_EQ(deuxMode.Professeurs, std::vector<std::uint32_t>{q});
  const TRemplacements tous = TSubstituts::ListerRemplacements(Edt(), n, w, 0);
  // Mode 0 drops the study hall and takes in the course with two teachers. That course is listed
  // under q2, the added teacher, and not under the one who already teaches the normal course.
  EXPECT_EQ(tous.Paires, (std::vector<std::pair<std::uint32_t, std::uint32_t>>{{q, unPourUn}, {q2, deux}}));
  EXPECT_EQ(tous.Professeurs, (std::vector<std::uint32_t>{q, q2}));
  // Two courses are listed but the subject appears once, so subjects are collected without
  // repeats.
  EXPECT_EQ(tous.Matieres, std::vector<std::uint32_t>{matiere});
}

// Weeks 5 and 6 of one course pass to another. One substitute is linked on exactly those weeks and
// the other on {6, 9}, which overlaps them only in part, so both ways of handing over a link are
// exercised.
TEST_F(SubstitutsCreationTest, CoursQuiEnAbsorbeUnAutreReprendAnnulationsEtLiens) {
  TFauxPlacementSubstitut placement;  // the copies are not placed again here
  // This points at a local of the test. TearDown resets the whole structure, and this pointer with
  // it.
  ServicesSubstituts(contexte, 0).Placement = &placement;
  const std::uint32_t garde = Normal(10, 2);
  const std::uint32_t absorbe = CoursA(10, 2, substSemaines({5, 6}));
  (void)absences.AnnulerCours(absorbe, 7, substSemaines({5}));
  const std::uint32_t entier = Substitut(absorbe, 20, 1, substSemaines({5, 6}));
  const std::uint32_t partiel = Substitut(absorbe, 30, 1, substSemaines({6, 9}));

  ASSERT_TRUE(Edt().ReporterModificationsCours(absorbe, garde, substSemaines({5, 6})));
  EXPECT_EQ(absences.Domaine(garde, 7), substSemaines({5}));
  EXPECT_TRUE(absences.Domaine(absorbe, 7).EstVide());
  // Only the course that is kept is recorded, and only once; the absorbed one is not.
  EXPECT_EQ(absences.AnnulesPourAbsences, std::vector<std::uint32_t>{garde});
  EXPECT_EQ(LienDe(entier)->Normal, garde);  // the link on exactly those weeks goes over
  EXPECT_EQ(LienDe(entier)->Domaine, substSemaines({5, 6}));
  EXPECT_EQ(LienDe(partiel)->Normal, absorbe);  // narrowed, and copied for the kept course
  // Of {6, 9} only week 6 was handed over, so the old link keeps {9} and a separate course has to
  // carry week 6 for the kept course.
  EXPECT_EQ(LienDe(partiel)->Domaine, substSemaines({9}));
  std::uint32_t copie = 0;
  // The fully moved substitute also meets week 6, so it is excluded by number. Returning true
  // keeps the walk going after a match.
  liens->PourChaqueSubstitut(garde, substSemaines({6}), [&](std::uint32_t s, const TypeDomaineHebdomadaire& d) {
    if (s != entier && d == substSemaines({6})) copie = s;
    return true;
  });
  ASSERT_NE(copie, 0u);
  EXPECT_EQ(Lire(copie).Place, 30u);

  // A failed copy undoes the whole carry-over.
  const std::uint32_t autre = CoursA(10, 2, substSemaines({11, 12}));
  (void)absences.AnnulerCours(autre, 7, substSemaines({11}));
  // Weeks {12, 13} overlap {11, 12} only on 12, so this link cannot simply move: a copy is needed,
  // and with it the new link that the fake is about to refuse.
  const std::uint32_t x = Substitut(autre, 30, 1, substSemaines({12, 13}));
  liens->RefuserLien = true;
  // Failure comes back as false here, not as an exception. The cancellation on week 11 and the
  // link on {12, 13} must then read as before, whichever was handled first.
  EXPECT_FALSE(Edt().ReporterModificationsCours(autre, garde, substSemaines({11, 12})));
  EXPECT_EQ(absences.Domaine(autre, 7), substSemaines({11}));
  EXPECT_EQ(LienDe(x)->Domaine, substSemaines({12, 13}));
}

// Merging also has to carry cancellations over: the absorbed course is deleted, so its cancelled
// week 3 would otherwise come back as a held lesson on the merged course.
TEST_F(SubstitutsCreationTest, FusionDeCoursReporteLesAnnulationsParDefaut) {
  TypeCours m = Modele(10, 2);
  m.IdentifiantCours = 77;
  m.DomaineCours = m.DomainePotentiel = substSemaines({1, 2});
  const std::uint32_t p = CreerCours(m);
  // The model is reused with nothing but its weeks changed, so the two courses share the
  // identifier 77 and differ only by the weeks they cover.
  m.DomaineCours = m.DomainePotentiel = substSemaines({3, 4});
  const std::uint32_t a = CreerCours(m);
  (void)absences.AnnulerCours(a, 4, substSemaines({3}));
  // The argument order matters: p is kept and a is absorbed.
  ASSERT_TRUE(TCompactageCours::FusionnerCours(Edt(), p, a));
  EXPECT_FALSE(TCours::Existe(base, a));
  EXPECT_EQ(absences.Domaine(p, 4), substSemaines({3}));
}

TEST_F(SubstitutsCreationTest, NumeroDeBaseRepris_LesSubstitutsSontInstallesDeNouveau) {
  // The former object's address is kept for comparison only; it is not dereferenced once the base
  // has been withdrawn.
  TEmploiDuTempsParSemaine* ancien = &Edt();
  contexte.RetirerBase(base);
  TEmploiDuTempsParSemaine& sansBase = TEmploiDuTempsParSemaine::Instance(contexte, 0);
  EXPECT_NE(&sansBase, ancien);
  // SetUp installed the substitution service on the former object only, so finding one here shows
  // that a fresh object gets it without a new call.
  EXPECT_NE(sansBase.Services().Substituts, nullptr);
  contexte.InscrireBase(base);
  // The object has to be asked for again after the base is registered, because the reference
  // obtained between the two steps was for a number without a base.
  TEmploiDuTempsParSemaine& nouveau = Edt();
  ASSERT_NE(nouveau.Services().Substituts, nullptr);
  // The placement made for the former object works on the new one.
  const std::uint32_t n = Normal(10, 2);
  // The grid and the absences are services of each object and do not follow from the former one,
  // so the test supplies them before creating a substitute.
  nouveau.Services().Grille = &grille;
  nouveau.Services().Absences = &absences;
  EXPECT_NE(TSubstituts::CreerSubstitutSansAbsents(nouveau, n, substSemaines({5}), false, 2, 10, substSemaines({5})),
            0u);
}

namespace {

class TViolationsCreationEssai : public IViolationsEmploiDuTemps {
 public:
  // Calls are kept in order and with repeats; the test turns them into a set because it cares only
  // which courses were refreshed.
  std::vector<std::uint32_t> Rafraichis;
  void RafraichirViolations(std::uint32_t cours) override { Rafraichis.push_back(cours); }
};

}  // namespace

// Two separate merges wait for the release: the courses p and a, which share an identifier, and
// the two substitutes, which differ only by their weeks. The list given to the release names p
// alone, so the substitutes must be found through their links.
TEST_F(SubstitutsCreationTest, VerrouDeLaFacadePuisCompactageALaLiberation) {
  const std::uint32_t n = Normal(10, 2);
  const std::uint32_t s10 = Substitut(n, 30, 1, substSemaines({10}));
  AjouterRelation(s10, GenreProfesseur, professeur, substSemaines({10}));
  const std::uint32_t s11 = Substitut(n, 30, 1, substSemaines({11}));
  AjouterRelation(s11, GenreProfesseur, professeur, substSemaines({11}));
  TypeCours m = Modele(50, 1);
  m.IdentifiantCours = 91;
  m.DomaineCours = m.DomainePotentiel = substSemaines({1, 2});
  const std::uint32_t p = CreerCours(m);
  m.DomaineCours = m.DomainePotentiel = substSemaines({3});
  const std::uint32_t a = CreerCours(m);
  TViolationsCreationEssai violations;
  // The observer is a local and TearDown does not reset this pointer, so the test puts it back to
  // null before it ends.
  ServicesEmploiDuTemps(contexte, 0).Violations = &violations;

  // The suspension is a counter and each call returns its new value: 1, then 2. It takes as many
  // releases before compaction can run.
  EXPECT_EQ(BloquerCompactage(contexte, 0), 1);
  EXPECT_EQ(BloquerCompactage(contexte, 0), 2);
  const std::uint32_t liste[] = {p};
  EXPECT_EQ(DebloquerCompactage(contexte, 0, liste), 1);  // still suspended: nothing merged
  EXPECT_TRUE(TCours::Existe(base, a));
  EXPECT_TRUE(TCours::Existe(base, s11));
  // The counter goes from 1 to 0, and that step runs the compaction. The list is passed again with
  // this last release.
  EXPECT_EQ(DebloquerCompactage(contexte, 0, liste), 0);
  EXPECT_FALSE(TCours::Existe(base, a));
  EXPECT_EQ(Lire(p).DomaineCours, substSemaines({1, 2, 3}));
  // The kept course, placed, and the two courses merged into others, as they are deleted.
  EXPECT_EQ(std::set<std::uint32_t>(violations.Rafraichis.begin(), violations.Rafraichis.end()),
            (std::set<std::uint32_t>{p, a, s11}));
  // Every substitution course of a link was compacted: the two identical ones are one.
  EXPECT_FALSE(TCours::Existe(base, s11));
  EXPECT_EQ(Lire(s10).DomaineCours, substSemaines({10, 11}));
  // The surviving link must widen with its course: {10} and {11} give {10, 11} in both, or one of
  // the two weeks would have a substitute without a link.
  EXPECT_EQ(LienDe(s10)->Domaine, substSemaines({10, 11}));
  EXPECT_EQ(DebloquerCompactage(contexte, 0), 0);  // never below 0
  ServicesEmploiDuTemps(contexte, 0).Violations = nullptr;
}

// A change asked for part of a substitute's weeks splits it. The course passed in stays on the
// weeks asked and takes the change, while a new course keeps the old state on the remaining weeks.
TEST_F(SubstitutsCreationTest, PermanenceEtPonderationSeparentLesAutresSemaines) {
  const std::uint32_t n = Normal(10, 2);
  const std::uint32_t s = Substitut(n, 30, 1, substSemaines({10, 11}));
  AjouterRelation(s, GenreProfesseur, professeur, substSemaines({10, 11}));
  // Finds the other half of a split: a substitute of the normal course that is not x, or 0 when
  // there is none. It is run again after each change, because merges delete the number found
  // before.
  const auto copieDe = [&](std::uint32_t x) {
    std::uint32_t copie = 0;
    liens->PourChaqueSubstitut(n, TypeDomaineHebdomadaire::AnneeEntiere(), [&](std::uint32_t c, const auto&) {
      if (c != x) copie = c;
      return true;
    });
    return copie;
  };

  // From {10, 11} with week 10 asked, s keeps {10} as a study hall and the copy holds {11} as a
  // replacement.
  ASSERT_TRUE(TSubstituts::MettreEnPermanence(Edt(), s, substSemaines({10}), true));
  EXPECT_EQ(Lire(s).StatutCours, SC_Permanence);
  EXPECT_EQ(Lire(s).DomaineCours, substSemaines({10}));
  const std::uint32_t autre = copieDe(s);
  ASSERT_NE(autre, 0u);
  EXPECT_EQ(Lire(autre).StatutCours, SC_Remplacement);  // week 11 kept as it was
  EXPECT_EQ(Lire(autre).DomaineCours, substSemaines({11}));
  // Back from study hall: identical again, the two are one.
  ASSERT_TRUE(TSubstituts::MettreEnPermanence(Edt(), s, substSemaines({10}), false));
  EXPECT_EQ(Lire(s).StatutCours, SC_Remplacement);
  EXPECT_FALSE(TCours::Existe(base, autre));
  // {10} and the copy's {11} are joined again under the original number, so a caller holding s can
  // keep using it.
  EXPECT_EQ(Lire(s).DomaineCours, substSemaines({10, 11}));

  TypePonderationEssai pe;
  pe.Coefficient = 2;
  const std::uint32_t double_ = Ajouter(GenrePonderationEssai, &pe);
  // This time week 11 is asked, so s ends on {11} with the new weighting and the copy carries the
  // old one. Which half keeps the number depends on the weeks asked, not on their order.
  ASSERT_TRUE(TSubstituts::ModifierPonderationSubstitut(Edt(), s, double_, substSemaines({11})));
  EXPECT_EQ(Lire(s).Ponderation, double_);
  EXPECT_EQ(Lire(s).DomaineCours, substSemaines({11}));
  ASSERT_NE(copieDe(s), 0u);
  EXPECT_EQ(Lire(copieDe(s)).Ponderation, ponderation);
  // A weighting that does not exist, or a normal course, is refused.
  EXPECT_FALSE(TSubstituts::ModifierPonderationSubstitut(Edt(), s, 999, substSemaines({11})));
  EXPECT_FALSE(TSubstituts::ModifierPonderationSubstitut(Edt(), n, double_, substSemaines({11})));
}

namespace {

// Records the arguments instead of computing place values, so the tests can check what the
// timetable hands over.
class TValeursPlacesEssai : public IValeursPlacesParSemaine {
 public:
  struct TAppel {
    std::uint32_t Cours, Exclu;
    TypeDomaineHebdomadaire Semaines;
    std::uint64_t Options;
    // The ident is read during the call, because a working course is freed before the caller
    // returns and could not be looked up afterwards.
    std::int32_t IdentCours;
  };
  // This must be set before the first call, since the ident is read from this base.
  TNetBase* Base = nullptr;
  std::vector<TAppel> Appels;
  void RemplirValeursPlaces(std::uint32_t cours, std::uint8_t, std::uint32_t, const TypeDomaineHebdomadaire& semaines,
                            std::uint32_t exclu, std::uint64_t options) override {
    Appels.push_back({cours, exclu, semaines, options, static_cast<std::int32_t>(TCours::GetIdent(Base, cours))});
  }
};

}  // namespace

// The three calls cover a substitute without its own weeks, a normal course, and a substitute with
// a different duration. They differ in which course is evaluated and which one is left out.
TEST_F(SubstitutsCreationTest, ValeursDesPlacesDUnSubstitut) {
  TValeursPlacesEssai valeurs;
  valeurs.Base = base;
  // The recorder is a local, so the service is set back to null at the end of the test.
  Edt().Services().ValeursPlaces = &valeurs;
  const std::uint32_t n = Normal(10, 2);
  const std::uint32_t s = Substitut(n, 30, 1, substSemaines({5}));
  Edt().ValeursPlacesSubstitut(s, GenreProfesseur, professeur, {}, substSemaines({6}), 0, 1);
  Edt().ValeursPlacesSubstitut(n, GenreProfesseur, professeur, substSemaines({5}), substSemaines({6}), 0, 0);
  // The 3 is a duration unlike the substitute's own 1, so the stored course cannot be evaluated as
  // it stands.
  Edt().ValeursPlacesSubstitut(s, GenreProfesseur, professeur, substSemaines({5}), {}, 3, 0);
  ASSERT_EQ(valeurs.Appels.size(), 3u);
  // A substitution course is evaluated with itself, on the other weeks when none is given.
  EXPECT_EQ(valeurs.Appels[0].Cours, s);
  EXPECT_EQ(valeurs.Appels[0].Exclu, 0u);
  EXPECT_EQ(valeurs.Appels[0].Semaines, substSemaines({6}));
  // The option passed by the caller, 1, is kept and the fixed options for substitutes are added to
  // it.
  EXPECT_EQ(valeurs.Appels[0].Options, 1 | TEmploiDuTempsParSemaine::OptionsValeursPlacesSubstitut);
  EXPECT_EQ(valeurs.Appels[1].Exclu, n);  // a normal course leaves itself out
  // With a duration, a working copy of it is evaluated and freed.
  EXPECT_LT(valeurs.Appels[2].IdentCours, 0);
  // The working copy stands in for the substitute, so the real one is excluded; otherwise the copy
  // would collide with the course it was made from.
  EXPECT_EQ(valeurs.Appels[2].Exclu, s);
  EXPECT_EQ(Temporaires(), 0u);
  Edt().Services().ValeursPlaces = nullptr;
}

}  // namespace brevanor::test
