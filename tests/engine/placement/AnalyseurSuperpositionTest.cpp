// The collision analysis of a course on an occupation over a base: substitution courses met
// only with the week-by-week statuses, a father's family never in its own way, a child
// analysed through its father unless that father is the one being placed, a father's own
// resources in the way like any course's, the end of the day, and the courses met through
// linked resources, fortnights and a room group whether the walk hands their records or not.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/OutilsSourceRelais.h"
#include "engine/constraints/OccupationRessources.h"
#include "engine/placement/AnalyseurSuperposition.h"
#include "engine/placement/OutilsPlacement.h"
#include "engine/placement/PrimitivesPlacement.h"
#include "model/OutilsParSemaine.h"
#include "model/people/RelationSalles.h"
#include "model/reference/classparts/RelationGroupeComposante.h"
#include "model/timetable/OrdresRessourcesCours.h"
#include "model/timetable/relations/RelationCoursRessource.h"
#include "model/timetable/relations/RelationPartiesDeClasse.h"
#include "model/timetable/weeks/EmploiDuTempsParSemaine.h"

using namespace brevanor;
using namespace brevanor::test;

namespace {

class AnalyseurEssai : public PlacementEssai {
 protected:
  TypeGenes Analyser(std::uint32_t cours, std::uint32_t place, std::uint32_t duree, std::uint8_t options,
                     std::uint32_t pereIgnore = 0, TypeGenes arret = 0) {
    TAnalyseurSuperposition analyseur(moteurBase->Source(), base, moteurBase->Parametres(), options);
    analyseur.CoursPereIgnore = pereIgnore;
    const TypeGenes g = analyseur.Analyser(
        cours, TypeOccupation{place, duree, PS_SemaineAB, TypeDomaineHebdomadaire::AnneeEntiere()}, arret);
    rencontres = analyseur.CoursEnCollision();
    return g;
  }
  // A father of three steps with a child of each teacher at offsets 0 and 2.
  void Famille() {
    TypeCours m = Modele(NonPlace(), 3);
    m.Etat = EC_NonPlace;
    m.DomaineCours = {};
    m.Parente = PC_CoursPere;
    pere = CreerCours(m);
    TypeCours f = Modele(0, 1);
    f.Etat = EC_NonPlace;
    f.DomaineCours = {};
    f.Parente = PC_CoursFils;
    f.CoursPere = pere;
    fils1 = CreerCours(f);
    f.Place = 2;
    fils2 = CreerCours(f);
    AjouterRelation(fils1, GenreProfesseur, prof);
    AjouterRelation(fils2, GenreProfesseur, prof2);
  }
  // A group of two rooms holding the room.
  std::uint32_t GroupeDeDeuxSalles(std::uint32_t salle) {
    const std::uint32_t groupe = AjouterNombre(GenresRessourcesEssai[GenreSalle], 2);
    TypeRelationSalles membre;
    membre.NumeroGroupe = groupe;
    membre.NumeroSalle = salle;
    membre.Priorite = 1;
    Ajouter(GenreRelationSalles, &membre);
    return groupe;
  }
  std::vector<std::uint32_t> rencontres;
  std::uint32_t pere = 0, fils1 = 0, fils2 = 0;
};

}  // namespace

TEST_F(AnalyseurEssai, LesSubstitutsNeSontRencontresQuAvecLesStatutsParSemaine) {
  const std::uint32_t annule = Cours(2, {{GenreProfesseur, prof}}, SC_Annule);
  const std::uint32_t normal = Cours(1, {{GenreProfesseur, prof}});
  ASSERT_FALSE(TEmploiDuTemps::EstRefuse(Placer(normal, 6)));
  TypeCours a = Lire(annule);
  a.Etat = EC_Pose;
  a.Place = 3;
  a.DomaineCours = TypeDomaineHebdomadaire::AnneeEntiere();
  ASSERT_TRUE(TypeQo::Modifier(TableCours()->Curseur(), annule, &a));
  const std::uint32_t c = Cours(4, {{GenreProfesseur, prof}});
  EXPECT_EQ(Analyser(c, 3, 4, 29), GS_Collision | GS_Substitut | GS_PlaceNormalement);
  EXPECT_EQ(rencontres, (std::vector<std::uint32_t>{annule, normal}));
  EXPECT_EQ(Analyser(c, 3, 4, 1), GS_Collision | GS_PlaceNormalement);
  EXPECT_EQ(rencontres, std::vector<std::uint32_t>{normal});
  // Stopped at the first kind of the stop set.
  EXPECT_EQ(Analyser(c, 3, 4, 29, 0, GS_Substitut), GS_Collision | GS_Substitut);
  EXPECT_EQ(rencontres, std::vector<std::uint32_t>{annule});
}

TEST_F(AnalyseurEssai, LaFamilleDUnPereNeLeGenePas) {
  Famille();
  ASSERT_FALSE(TEmploiDuTemps::EstRefuse(Placer(pere, 3)));
  // Moving the father over its own place: its children are its family.
  EXPECT_EQ(Analyser(pere, 4, 3, 1), 0u);
  EXPECT_TRUE(rencontres.empty());
  // A course of the second child's teacher two steps after the father's new place.
  const std::uint32_t autre = Cours(1, {{GenreProfesseur, prof2}});
  ASSERT_FALSE(TEmploiDuTemps::EstRefuse(Placer(autre, 12)));
  EXPECT_EQ(Analyser(pere, 10, 3, 1), GS_Collision | GS_PlaceNormalement);
  EXPECT_EQ(rencontres, std::vector<std::uint32_t>{autre});
  // The first child moved to 10 through its father meets it; analysed alone (its father
  // being placed) it does not.
  EXPECT_EQ(Analyser(fils1, 10, 1, 1), GS_Collision | GS_PlaceNormalement);
  EXPECT_EQ(Analyser(fils1, 10, 1, 1, pere), 0u);
}

// A resource of the father that none of its children holds is the father's own, held over its
// whole length: a course of it over the father meets the father, and the father moved over such
// a course meets it; a course of a child's teacher meets the father only where that child lies.
TEST_F(AnalyseurEssai, LesRessourcesPropresDuPereGenentCommeCellesDUnCours) {
  Famille();
  AjouterRelation(pere, GenreClasse, classe2);
  ASSERT_FALSE(TEmploiDuTemps::EstRefuse(Placer(pere, 3)));
  const std::uint32_t deLaClasse = Cours(1, {{GenreClasse, classe2}});
  EXPECT_EQ(Analyser(deLaClasse, 4, 1, 1), GS_Collision | GS_PlaceNormalement);
  EXPECT_EQ(rencontres, std::vector<std::uint32_t>{pere});
  const std::uint32_t duProfesseur = Cours(1, {{GenreProfesseur, prof2}});
  EXPECT_EQ(Analyser(duProfesseur, 4, 1, 1), 0u);
  EXPECT_EQ(Analyser(duProfesseur, 5, 1, 1), GS_Collision | GS_PlaceNormalement);
  EXPECT_EQ(rencontres, std::vector<std::uint32_t>{fils2});

  ASSERT_FALSE(TEmploiDuTemps::EstRefuse(Placer(deLaClasse, 13)));
  EXPECT_EQ(Analyser(pere, 12, 3, 1), GS_Collision | GS_PlaceNormalement);
  EXPECT_EQ(rencontres, std::vector<std::uint32_t>{deLaClasse});
}

TEST_F(AnalyseurEssai, LaFinDuJourEtDeLaGrille) {
  const std::uint32_t c = Cours(2, {{GenreProfesseur, prof}});
  struct {
    std::uint32_t Place, Duree;
    TypeGenes Attendu;
  } const cas[] = {{9, 1, 0}, {9, 2, GS_FinDeJour}, {8, 2, 0}, {19, 1, 0}, {19, 2, GS_FinDeJour}, {20, 1, GS_FinDeJour}};
  for (const auto& k : cas) EXPECT_EQ(Analyser(c, k.Place, k.Duree, 1, 0, GS_FinDeJour), k.Attendu) << k.Place;
}

// Values read from the base are checked before use: a place past the grid or a state above
// 4 counts as not placed, a week kind above 3 as every week.
TEST_F(AnalyseurEssai, LesValeursHorsBornesDUnArticleSontBornees) {
  struct {
    const char* Nom;
    std::uint32_t Place;
    std::uint8_t Etat, Periode;
    TypeGenes Attendu;
  } const cas[] = {{"valable", 3, EC_Pose, PS_SemaineAB, GS_Collision | GS_PlaceNormalement},
                   {"place hors grille", 500, EC_Pose, PS_SemaineAB, 0},
                   {"etat inconnu", 3, 7, PS_SemaineAB, 0},
                   {"quinzaine inconnue", 3, EC_Pose, 9, GS_Collision | GS_PlaceNormalement}};
  const std::uint32_t c = Cours(2, {{GenreProfesseur, prof}});
  for (const auto& k : cas) {
    SCOPED_TRACE(k.Nom);
    const std::uint32_t autre = Cours(2, {{GenreProfesseur, prof}});
    TypeCours a = Lire(autre);
    a.Place = k.Place;
    a.Etat = k.Etat;
    a.Periode = k.Periode;
    a.DomaineCours = TypeDomaineHebdomadaire::AnneeEntiere();
    ASSERT_TRUE(TypeQo::Modifier(TableCours()->Curseur(), autre, &a));
    EXPECT_EQ(Analyser(c, 3, 2, 1), k.Attendu);
    a.Etat = EC_NonPlace;
    a.DomaineCours = {};
    ASSERT_TRUE(TypeQo::Modifier(TableCours()->Curseur(), autre, &a));
  }
}

// The place of a course met, as the base reads it: a child's offset after its father's place
// (its offset alone when the father has no record), a normal teaching course's held to the
// grid's end (20), a substitution course's not. The occupation analysed runs past the grid (19
// and 20), so that a course held to the end meets it where its own place would not; each course
// met written straight in the table.
TEST_F(AnalyseurEssai, LesPlacesDesCoursRencontresSontCellesQueLaBaseLit) {
  const std::uint32_t pereEnPlace = Cours(3, {});
  TypeCours p = Lire(pereEnPlace);
  p.Etat = EC_Pose;
  p.Place = 15;
  p.Parente = PC_CoursPere;
  p.DomaineCours = TypeDomaineHebdomadaire::AnneeEntiere();
  ASSERT_TRUE(TypeQo::Modifier(TableCours()->Curseur(), pereEnPlace, &p));
  const TypeGenes fin = GS_FinDeJour, normal = GS_FinDeJour | GS_Collision | GS_PlaceNormalement;
  struct {
    const char* Nom;
    std::uint32_t Place;
    std::uint8_t Statut;
    bool Fils;
    TypeGenes Attendu;
    std::uint32_t Pere = 0;  // a father's number without a record, else the father placed
  } const cas[] = {
      {"au bout de la grille", 19, SC_EnseignementNormal, false, normal},
      {"avant", 17, SC_EnseignementNormal, false, fin},
      {"hors de la grille, tenu a sa fin", 25, SC_EnseignementNormal, false, normal},
      {"un substitut hors de la grille", 25, SC_Annule, false, fin},
      {"un substitut a la fin de la grille", 20, SC_Annule, false, GS_FinDeJour | GS_Collision | GS_Substitut},
      {"un fils sur la place par son pere", 4, SC_EnseignementNormal, true, normal},
      {"un fils avant par son pere", 2, SC_EnseignementNormal, true, fin},
      {"un fils hors de la grille par son pere, tenu a sa fin", 12, SC_EnseignementNormal, true, normal},
      {"un fils sans article de pere, a sa propre place", 19, SC_EnseignementNormal, true, normal, 9999},
      {"un fils sans article de pere, avant", 17, SC_EnseignementNormal, true, fin, 9999},
  };
  const std::uint32_t c = Cours(2, {{GenreProfesseur, prof}});
  for (const auto& k : cas) {
    SCOPED_TRACE(k.Nom);
    const std::uint32_t autre = Cours(1, {{GenreProfesseur, prof}}, k.Statut);
    TypeCours a = Lire(autre);
    a.Place = k.Place;
    a.Etat = EC_Pose;
    a.DomaineCours = TypeDomaineHebdomadaire::AnneeEntiere();
    if (k.Fils) {
      a.Parente = PC_CoursFils;
      a.CoursPere = k.Pere != 0 ? k.Pere : pereEnPlace;
    }
    ASSERT_TRUE(TypeQo::Modifier(TableCours()->Curseur(), autre, &a));
    EXPECT_EQ(Analyser(c, 19, 2, 29), k.Attendu);
    EXPECT_EQ(rencontres, (k.Attendu & GS_Collision) != 0 ? std::vector<std::uint32_t>{autre}
                                                           : std::vector<std::uint32_t>{});
    a.Etat = EC_NonPlace;
    a.DomaineCours = {};
    ASSERT_TRUE(TypeQo::Modifier(TableCours()->Curseur(), autre, &a));
  }
}

// A group of two rooms holding the course's room: over-full with the course, the last course
// that no longer finds a room is to be moved; fixed courses that fill it refuse the place.
TEST_F(AnalyseurEssai, UnGroupeDeSallesPleinDeplaceOuRefuse) {
  const std::uint32_t salle = AjouterRessource(GenreSalle);
  const std::uint32_t groupe = GroupeDeDeuxSalles(salle);
  const std::uint32_t a = Cours(1, {{GenreSalle, groupe}}), b = Cours(1, {{GenreSalle, groupe}});
  ASSERT_FALSE(TEmploiDuTemps::EstRefuse(Placer(a, 3)));
  ASSERT_FALSE(TEmploiDuTemps::EstRefuse(Placer(b, 3)));
  ASSERT_EQ(Lire(a).Etat, EC_Pose);
  const std::uint32_t c = Cours(1, {{GenreSalle, salle}});
  EXPECT_EQ(Analyser(c, 4, 1, 1, 0, 812), 0u);
  EXPECT_EQ(Analyser(c, 3, 1, 1, 0, 812), GS_PlaceNormalement);
  EXPECT_EQ(rencontres, std::vector<std::uint32_t>{b});
  Etat(a, EC_Impose);
  Etat(b, EC_Impose);
  EXPECT_EQ(Analyser(c, 3, 1, 1, 0, 815), GS_Impose | GS_Bloquant | GS_PlaceNormalement);
  EXPECT_TRUE(rencontres.empty());
}

// A course counts in a room group of two only on the weeks of its relation to the group: two
// courses that hold it on the two halves of the year leave a room to the analysed course on
// every week, while a course of the whole year with one of the first half fills it there.
TEST_F(AnalyseurEssai, UnGroupeDeSallesCompteChaqueCoursSurLesSemainesDeSaRelation) {
  const std::uint32_t salle = AjouterRessource(GenreSalle);
  const std::uint32_t groupe = GroupeDeDeuxSalles(salle);
  const auto dansLeGroupe = [&](std::uint32_t place, const TypeDomaineHebdomadaire& semaines) {
    const std::uint32_t c = Cours(1, {});
    AjouterRelation(c, GenreSalle, groupe, semaines);
    EXPECT_FALSE(TEmploiDuTemps::EstRefuse(Placer(c, place)));
    EXPECT_EQ(Lire(c).Etat, EC_Pose);
    return c;
  };
  dansLeGroupe(3, Semaines(1, 26));
  dansLeGroupe(3, Semaines(27, 52));
  dansLeGroupe(5, TypeDomaineHebdomadaire::AnneeEntiere());
  const std::uint32_t premiereMoitie = dansLeGroupe(5, Semaines(1, 26));
  const std::uint32_t c = Cours(1, {{GenreSalle, salle}});
  struct {
    const char* Nom;
    std::uint32_t Place;
    TypeDomaineHebdomadaire Semaines;
    TypeGenes Attendu;
    std::vector<std::uint32_t> Rencontres;
  } const cas[] = {
      {"les deux moities, toute l'annee", 3, TypeDomaineHebdomadaire::AnneeEntiere(), 0, {}},
      {"les deux moities, deux semaines", 3, Semaines(26, 27), 0, {}},
      {"l'annee et la premiere moitie, toute l'annee", 5, TypeDomaineHebdomadaire::AnneeEntiere(),
       GS_PlaceNormalement, {premiereMoitie}},
      {"l'annee et la premiere moitie, sa derniere semaine", 5, Semaines(26, 26), GS_PlaceNormalement,
       {premiereMoitie}},
      {"l'annee et la premiere moitie, la seconde moitie", 5, Semaines(27, 52), 0, {}},
  };
  for (const auto& k : cas) {
    SCOPED_TRACE(k.Nom);
    TAnalyseurSuperposition analyseur(moteurBase->Source(), base, moteurBase->Parametres(), 1);
    EXPECT_EQ(analyseur.Analyser(c, TypeOccupation{k.Place, 1, PS_SemaineAB, k.Semaines}, 812), k.Attendu);
    EXPECT_EQ(analyseur.Collision(), k.Rencontres);
  }
}

// A small school met through linked resources and fortnights: a course of a class's part meets
// the class's course, a course of the teacher and the part meets both, a course reached through
// two of its resources is met once, a fortnight's course only on its fortnight, and a course
// that takes two rooms of a group of two counts twice there. The base's source hands each
// course's record with its status (a source reading the whole course hands none), and the
// analyses through both give the courses and kinds written here.
TEST_F(AnalyseurEssai, LesCoursRencontresParLesRessourcesLieesEtLesQuinzaines) {
  const std::uint32_t deLaClasse = Cours(2, {{GenreClasse, classe}}), duProf = Cours(1, {{GenreProfesseur, prof}});
  const std::uint32_t deuxFois = Cours(1, {{GenreProfesseur, prof2}, {GenreClasse, classe2}});
  const std::uint32_t semaineA = Cours(1, {{GenreProfesseur, prof2}}), semaineB = Cours(1, {{GenreProfesseur, prof2}});
  ASSERT_FALSE(TEmploiDuTemps::EstRefuse(Placer(deLaClasse, 3)));
  ASSERT_FALSE(TEmploiDuTemps::EstRefuse(Placer(duProf, 4)));
  ASSERT_FALSE(TEmploiDuTemps::EstRefuse(Placer(deuxFois, 7)));
  ASSERT_FALSE(TEmploiDuTemps::EstRefuse(Placer(semaineA, 12, PS_SemaineA)));
  ASSERT_FALSE(TEmploiDuTemps::EstRefuse(Placer(semaineB, 12, PS_SemaineB)));
  const std::uint32_t dePartie = Cours(2, {{GenrePartieDeClasse, partie}});
  const std::uint32_t profEtPartie = Cours(2, {{GenreProfesseur, prof}, {GenrePartieDeClasse, partie}});
  const std::uint32_t memes = Cours(1, {{GenreProfesseur, prof2}, {GenreClasse, classe2}});
  const std::uint32_t quinzaine = Cours(1, {{GenreProfesseur, prof2}});
  const std::uint32_t salle = AjouterRessource(GenreSalle);
  const std::uint32_t groupe = GroupeDeDeuxSalles(salle);
  const std::uint32_t deuxSalles = Cours(1, {{GenreSalle, groupe}, {GenreSalle, groupe}});
  ASSERT_FALSE(TEmploiDuTemps::EstRefuse(Placer(deuxSalles, 15)));
  const std::uint32_t uneSalle = Cours(1, {{GenreSalle, salle}});

  ISourceCours& directe = moteurBase->Source();
  essai::TSourceRelaisEssai entier(directe, false);
  for (const std::uint32_t c : {deLaClasse, duProf, semaineB}) {
    ISourceCours::TStatutCoursLu lu, luEntier;
    ASSERT_TRUE(directe.LireStatutCours(c, lu));
    EXPECT_EQ(lu.Article, CoursEnPlace(TableCours(), c));
    EXPECT_EQ(lu.Table, TableCours()->Curseur());
    ASSERT_TRUE(entier.LireStatutCours(c, luEntier));
    EXPECT_EQ(luEntier.Article, nullptr);
    EXPECT_EQ(luEntier.StatutCours, lu.StatutCours);
  }
  const TypeGenes place = GS_Collision | GS_PlaceNormalement;
  struct {
    const char* Nom;
    std::uint32_t Cours, Place, Duree;
    std::uint8_t Periode;
    TypeGenes Attendu;
    std::vector<std::uint32_t> Rencontres;
    TypeGenes Arret = 0;
  } const cas[] = {
      {"la partie sur la classe", dePartie, 3, 2, PS_SemaineAB, place, {deLaClasse}},
      {"le professeur et la partie sur deux cours", profEtPartie, 3, 2, PS_SemaineAB, place, {deLaClasse, duProf}},
      {"le professeur et la partie a cote", profEtPartie, 5, 1, PS_SemaineAB, 0, {}},
      {"par deux ressources", memes, 7, 1, PS_SemaineAB, place, {deuxFois}},
      {"chaque semaine sur les deux quinzaines", quinzaine, 12, 1, PS_SemaineAB, place, {semaineA, semaineB}},
      {"la semaine A", quinzaine, 12, 1, PS_SemaineA, place, {semaineA}},
      {"la semaine B", quinzaine, 12, 1, PS_SemaineB, place, {semaineB}},
      {"deux salles du groupe", uneSalle, 15, 1, PS_SemaineAB, GS_PlaceNormalement, {deuxSalles}, 812},
      {"a cote des deux salles", uneSalle, 16, 1, PS_SemaineAB, 0, {}, 812},
  };
  for (ISourceCours* source : {&directe, static_cast<ISourceCours*>(&entier)})
    for (const auto& k : cas) {
      SCOPED_TRACE(std::string(k.Nom) + (source == &directe ? ", records handed" : ", records looked up"));
      TAnalyseurSuperposition analyseur(*source, base, moteurBase->Parametres(), 1);
      EXPECT_EQ(analyseur.Analyser(k.Cours,
                                   TypeOccupation{k.Place, k.Duree, k.Periode, TypeDomaineHebdomadaire::AnneeEntiere()},
                                   k.Arret),
                k.Attendu);
      EXPECT_EQ(analyseur.Collision(), k.Rencontres);
    }
}

// The course borrowed from (DefinirCoursEmprunteur) is never in the way, whether the walk hands
// the records of the analyser's own table, or the records are looked up; the others still are.
TEST_F(AnalyseurEssai, LeCoursEmprunteNeGenePasQuelleQueSoitLaLecture) {
  const std::uint32_t emprunte = Cours(1, {{GenreProfesseur, prof}}), autre = Cours(1, {{GenreProfesseur, prof}});
  const std::uint32_t deLaClasse = Cours(1, {{GenreClasse, classe}});
  ASSERT_FALSE(TEmploiDuTemps::EstRefuse(Placer(emprunte, 3)));
  ASSERT_FALSE(TEmploiDuTemps::EstRefuse(Placer(autre, 4)));
  ASSERT_FALSE(TEmploiDuTemps::EstRefuse(Placer(deLaClasse, 4)));
  const std::uint32_t c = Cours(2, {{GenreProfesseur, prof}, {GenreClasse, classe}});
  ISourceCours& directe = moteurBase->Source();
  essai::TSourceRelaisEssai entier(directe, false);
  struct {
    const char* Nom;
    std::uint32_t Ignore;
    std::vector<std::uint32_t> Rencontres;
  } const cas[] = {
      {"aucun cours emprunte", 0, {emprunte, autre, deLaClasse}},
      {"le cours emprunte du professeur", emprunte, {autre, deLaClasse}},
      {"le cours emprunte de la classe", deLaClasse, {emprunte, autre}},
  };
  for (ISourceCours* source : {&directe, static_cast<ISourceCours*>(&entier)})
    for (const auto& k : cas) {
      SCOPED_TRACE(std::string(k.Nom) + (source == &directe ? ", records handed" : ", records looked up"));
      TAnalyseurSuperposition analyseur(*source, base, moteurBase->Parametres(), 29);
      analyseur.DefinirCoursEmprunteur(k.Ignore);
      const TypeGenes g = analyseur.Analyser(
          c, TypeOccupation{3, 2, PS_SemaineAB, TypeDomaineHebdomadaire::AnneeEntiere()}, 0);
      EXPECT_EQ(g, GS_Collision | GS_PlaceNormalement);
      std::vector<std::uint32_t> attendus = k.Rencontres;
      std::sort(attendus.begin(), attendus.end());
      EXPECT_EQ(analyseur.CoursEnCollision(), attendus);
    }
}

// Where the walk reads the statuses from a cell holding another table than the analyser's own
// (a copy of the course table, its courses moved), each course met is still read where the
// analyser's table holds it: the course on the place in the base is met, the one on the place in
// the copy only is not, as with the base's own source.
TEST_F(AnalyseurEssai, LesCoursRencontresSontLusDansLaTableDeLAnalyseur) {
  const std::uint32_t ici = Cours(1, {{GenreProfesseur, prof}}), ailleurs = Cours(1, {{GenreProfesseur, prof}});
  ASSERT_FALSE(TEmploiDuTemps::EstRefuse(Placer(ici, 3)));
  ASSERT_FALSE(TEmploiDuTemps::EstRefuse(Placer(ailleurs, 6)));
  const std::uint32_t c = Cours(1, {{GenreProfesseur, prof}});
  ISourceCours& directe = moteurBase->Source();
  ASSERT_NE(directe.StatutsEnPlace().Cellule, nullptr);
  void* copie = nullptr;
  TypeQo::CopierTable(TableCours()->Curseur(), copie);
  TypeCours a = Lire(ici), b = Lire(ailleurs);
  a.Place = 6;
  b.Place = 3;
  ASSERT_TRUE(TypeQo::Modifier(copie, ici, &a));
  ASSERT_TRUE(TypeQo::Modifier(copie, ailleurs, &b));
  essai::TSourceRelaisEssai relais(directe);
  relais.EnPlace = {&copie, directe.StatutsEnPlace().DecalageStatut};
  for (ISourceCours* source : {&directe, static_cast<ISourceCours*>(&relais)}) {
    SCOPED_TRACE(source == &directe ? "the base's source" : "statuses read in the copy");
    TAnalyseurSuperposition analyseur(*source, base, moteurBase->Parametres(), 1);
    EXPECT_EQ(analyseur.Analyser(c, TypeOccupation{3, 1, PS_SemaineAB, TypeDomaineHebdomadaire::AnneeEntiere()}, 0),
              GS_Collision | GS_PlaceNormalement);
    EXPECT_EQ(analyseur.Collision(), std::vector<std::uint32_t>{ici});
  }
  TypeQo::DetruireTable(copie);
}

// A course met that is not placed stands in the way only as the family of the father being
// placed: the analysed course's brother not placed is met on its own place with the child's
// kind (unless it is the course borrowed from), while a course not placed that is no child, or a
// child of a father not being placed, is never met; a placed course is met whatever the case.
TEST_F(AnalyseurEssai, UnCoursNonPlaceNeGeneQueCommeFrere) {
  Famille();
  const std::uint32_t seul = Cours(1, {{GenreProfesseur, prof}});
  TypeCours a = Lire(seul);
  a.Place = 0;
  ASSERT_TRUE(TypeQo::Modifier(TableCours()->Curseur(), seul, &a));
  const std::uint32_t pose = Cours(1, {{GenreProfesseur, prof}});
  const std::uint32_t c = Cours(2, {{GenreProfesseur, prof}});
  struct {
    const char* Nom;
    std::uint32_t Place, PereIgnore, Emprunte;
    bool AvecPose;
    TypeGenes Attendu;
    std::vector<std::uint32_t> Rencontres;
  } const cas[] = {
      {"le frere sur sa place", 0, pere, 0, false, GS_Collision | GS_Fils, {fils1}},
      {"le frere a cote", 1, pere, 0, false, 0, {}},
      {"le frere emprunte", 0, pere, fils1, false, 0, {}},
      {"le fils d'un pere qui n'est pas place", 0, 0, 0, false, 0, {}},
      {"un cours pose et le frere", 0, pere, 0, true, GS_Collision | GS_Fils | GS_PlaceNormalement, {fils1, pose}},
      {"un cours pose seul", 0, 0, 0, true, GS_Collision | GS_PlaceNormalement, {pose}},
  };
  for (const auto& k : cas) {
    SCOPED_TRACE(k.Nom);
    TypeCours p = Lire(pose);
    p.Etat = k.AvecPose ? EC_Pose : EC_NonPlace;
    p.Place = 0;
    p.DomaineCours = k.AvecPose ? TypeDomaineHebdomadaire::AnneeEntiere() : TypeDomaineHebdomadaire{};
    ASSERT_TRUE(TypeQo::Modifier(TableCours()->Curseur(), pose, &p));
    TAnalyseurSuperposition analyseur(moteurBase->Source(), base, moteurBase->Parametres(), 1);
    analyseur.CoursPereIgnore = k.PereIgnore;
    analyseur.DefinirCoursEmprunteur(k.Emprunte);
    EXPECT_EQ(analyseur.Analyser(c, TypeOccupation{k.Place, 1, PS_SemaineAB, TypeDomaineHebdomadaire::AnneeEntiere()}, 0),
              k.Attendu);
    std::vector<std::uint32_t> attendus = k.Rencontres;
    std::sort(attendus.begin(), attendus.end());
    EXPECT_EQ(analyseur.Collision(), attendus);
  }
}

// A single room shared with a course gives a direct collision even inside a group of rooms;
// the group's free rooms at a course's place count every placed course holding the group or
// one of its rooms, and a father takes the smallest or the largest of its children's.
TEST_F(AnalyseurEssai, UneSalleSeulePartageeGeneMemeDansUnGroupe) {
  const std::uint32_t salle = AjouterRessource(GenreSalle);
  const std::uint32_t groupe = GroupeDeDeuxSalles(salle);
  const std::uint32_t a = Cours(1, {{GenreSalle, salle}});
  ASSERT_FALSE(TEmploiDuTemps::EstRefuse(Placer(a, 3)));
  const std::uint32_t c = Cours(1, {{GenreSalle, salle}});
  EXPECT_EQ(Analyser(c, 3, 1, 1), GS_Collision | GS_PlaceNormalement);
  EXPECT_EQ(rencontres, std::vector<std::uint32_t>{a});

  TAnalyseurSuperposition analyseur(moteurBase->Source(), base, moteurBase->Parametres(), 1);
  EXPECT_EQ(analyseur.NombreSallesLibres(a, groupe, MotAnnee, false), 1);
  const std::uint32_t b = Cours(1, {{GenreSalle, groupe}});
  ASSERT_FALSE(TEmploiDuTemps::EstRefuse(Placer(b, 3, PS_SemaineAB, Semaines(1, 20))));
  EXPECT_EQ(analyseur.NombreSallesLibres(a, groupe, MotAnnee, false), 0);
  EXPECT_EQ(analyseur.NombreSallesLibres(a, groupe, MotDe(Semaines(21, 52)), false), 1);

  Famille();
  ASSERT_FALSE(TEmploiDuTemps::EstRefuse(Placer(pere, 2)));
  AjouterRelation(fils1, GenreSalle, salle);  // at 2, alone there
  AjouterRelation(fils2, GenreSalle, salle);  // at 4
  const std::uint32_t d = Cours(1, {{GenreSalle, groupe}});
  ASSERT_FALSE(TEmploiDuTemps::EstRefuse(Placer(d, 4)));
  EXPECT_EQ(analyseur.NombreSallesLibres(pere, groupe, MotAnnee, false), 0);
  EXPECT_EQ(analyseur.NombreSallesLibres(pere, groupe, MotAnnee, true), 1);
}

// A substitute laid on a normal course already cancelled on those weeks meets nothing there
// and names that course among those it covers; on a week the course still holds, it meets it.
TEST_F(AnalyseurEssai, UnSubstitutSurUnCoursAnnuleNeLeRencontrePas) {
  TFaussesAbsencesParSemaine absences;
  absences.Base = base;
  TEmploiDuTempsParSemaine::Instance(contexte, 0).Services().Absences = &absences;
  const std::uint32_t normal = Cours(1, {{GenreProfesseur, prof}});
  ASSERT_FALSE(TEmploiDuTemps::EstRefuse(Placer(normal, 6)));
  (void)absences.AnnulerCours(normal, 1, Semaines(5, 6));
  const std::uint32_t substitut = Cours(1, {{GenreProfesseur, prof}}, SC_Remplacement);
  TAnalyseurSuperposition analyseur(moteurBase->Source(), base, moteurBase->Parametres(), 29);
  EXPECT_EQ(analyseur.Analyser(substitut, TypeOccupation{6, 1, PS_SemaineAB, Semaines(5, 6)}, 0), 0u);
  EXPECT_TRUE(analyseur.CoursEnCollision().empty());
  using TCouverts = std::vector<std::pair<std::uint32_t, TypeDomaineHebdomadaire>>;
  EXPECT_EQ(analyseur.CoursNormauxCouverts(), (TCouverts{{normal, Semaines(5, 6)}}));
  EXPECT_EQ(analyseur.Analyser(substitut, TypeOccupation{6, 1, PS_SemaineAB, Semaines(5, 7)}, 0),
            GS_Collision | GS_PlaceNormalement);
  EXPECT_EQ(analyseur.CoursEnCollision(), std::vector<std::uint32_t>{normal});
  EXPECT_EQ(analyseur.CoursNormauxCouverts(), (TCouverts{{normal, Semaines(5, 6)}}));
  TEmploiDuTempsParSemaine::Instance(contexte, 0).Services().Absences = nullptr;
}

// With a substitution attached, the analysed course's resources are those it gives on its
// weeks: its room replaced by a room another course holds meets that course there only.
TEST_F(AnalyseurEssai, UneSubstitutionAttacheeDonneLesRessourcesDuCours) {
  const std::uint32_t salle1 = AjouterRessource(GenreSalle), salle2 = AjouterRessource(GenreSalle);
  const std::uint32_t a = Cours(1, {{GenreSalle, salle2}});
  ASSERT_FALSE(TEmploiDuTemps::EstRefuse(Placer(a, 3)));
  const std::uint32_t c = Cours(1, {{GenreSalle, salle1}, {GenreProfesseur, prof}});
  const std::uint32_t relation = TRelationCoursRessource::NumeroRelation(base, c, GenreSalle, salle1);
  TSubstitutionRessources s;
  s.Domaine = Semaines(1, 10);
  s.ParRelation[relation] = {};
  for (std::size_t w = 0; w < 52; ++w) s.ParRelation[relation][w] = salle2;
  struct TCas {
    const char* Nom;
    bool Attachee;
    TypeDomaineHebdomadaire Semaines;
    TypeGenes Attendu;
  };
  for (const TCas& k : {TCas{"sans", false, Semaines(1, 10), 0},
                        TCas{"sur ses semaines", true, Semaines(1, 10), GS_Collision | GS_PlaceNormalement},
                        TCas{"hors de ses semaines", true, Semaines(11, 20), 0}}) {
    SCOPED_TRACE(k.Nom);
    TAnalyseurSuperposition analyseur(moteurBase->Source(), base, moteurBase->Parametres(), 1);
    analyseur.Substitution = k.Attachee ? &s : nullptr;
    EXPECT_EQ(analyseur.Analyser(c, TypeOccupation{3, 1, PS_SemaineAB, k.Semaines}, 0), k.Attendu);
  }
  // The reading routines: the room it takes, on which weeks, and the teacher kept.
  ISourceCours& source = moteurBase->Source();
  EXPECT_EQ(DomaineRessourceDansCours(source, s, GenreMoteurSalle, salle2, c), MotDe(Semaines(1, 10)));
  EXPECT_EQ(DomaineRessourceDansCours(source, s, GenreMoteurSalle, salle1, c), 0u);
  const std::vector<TRelationMoteur> lues = RelationsSubstituees(source, s, c, GenresSubstitues, MotAnnee);
  ASSERT_EQ(lues.size(), 3u);  // salle1 outside the weeks, salle2 on them, the teacher
  std::vector<std::pair<std::uint32_t, TMotSemaines>> salles;
  for (const TRelationMoteur& r : lues)
    if (r.Genre == GenreMoteurSalle) salles.emplace_back(r.Ressource, r.Domaine);
  std::ranges::sort(salles);
  EXPECT_EQ(salles, (std::vector<std::pair<std::uint32_t, TMotSemaines>>{{salle1, MotDe(Semaines(11, 52))},
                                                                         {salle2, MotDe(Semaines(1, 10))}}));
  // The courses of a room once substituted: its own course, and the course it replaces in.
  const auto coursDe = [&](std::uint32_t salle, std::uint32_t statuts) {
    std::vector<std::pair<std::uint32_t, TMotSemaines>> v;
    (void)PourChaqueCoursDeRessourceSubstituee(source, s, GenreMoteurSalle, salle, statuts, MotAnnee,
                                               [&](const TRelationMoteur& r, TMotSemaines w) {
                                                 v.emplace_back(r.Cours, w);
                                                 return false;
                                               });
    std::ranges::sort(v);
    return v;
  };
  const std::uint32_t normaux = 1u << SC_EnseignementNormal;
  EXPECT_EQ(coursDe(salle2, normaux),
            (std::vector<std::pair<std::uint32_t, TMotSemaines>>{{a, MotAnnee}, {c, MotDe(Semaines(1, 10))}}));
  EXPECT_EQ(coursDe(salle1, normaux), (std::vector<std::pair<std::uint32_t, TMotSemaines>>{{c, MotDe(Semaines(11, 52))}}));
  EXPECT_TRUE(coursDe(salle2, 1u << SC_Remplacement).empty());
}

namespace {
// The occupations of one course, kind by kind: each resource with its weeks and count.
std::vector<std::vector<std::tuple<std::uint32_t, TMotSemaines, std::uint32_t>>> OccupationsLisibles(
    const TOccupationsCousins& o) {
  std::vector<std::vector<std::tuple<std::uint32_t, TMotSemaines, std::uint32_t>>> v(o.size());
  for (std::size_t g = 0; g < o.size(); ++g)
    for (const auto& [n, x] : o[g]) v[g].emplace_back(n, x.Semaines, x.NombreSimultane);
  return v;
}
}  // namespace

// The occupations the analyses keep are those made again from the base after each change of what
// they read: courses placed and taken off through the orders, a relation added, a teacher made
// that a relation already names, a part added to a class, two parts linked, a group given the
// class, a room put in a group, a course's potential weeks cut; and nothing changed, every one is
// taken from what was kept.
TEST_F(AnalyseurEssai, LesOccupationsGardeesSontCellesRefaitesApresChaqueChangement) {
  const std::uint32_t salle = AjouterRessource(GenreSalle);
  const std::uint32_t groupe = AjouterRessource(GenreGroupe);
  // The room group made now, the room put in it later.
  const std::uint32_t groupeSalles = AjouterNombre(GenresRessourcesEssai[GenreSalle], 2);
  const std::uint32_t a = Cours(1, {{GenreProfesseur, prof}, {GenreClasse, classe}});
  // Its room on part of the year, so that the weeks outside its potential ones show.
  AjouterRelation(a, GenreSalle, salle, Semaines(1, 20));
  const std::uint32_t b = Cours(2, {{GenreProfesseur, prof2}, {GenrePartieDeClasse, partie}});
  const std::uint32_t d = Cours(1, {{GenreClasse, classe2}, {GenreGroupe, groupe}});
  // A relation to the teacher made later.
  const std::uint32_t prof3 = prof2 + 1;
  const std::uint32_t e = Cours(1, {{GenreProfesseur, prof3}, {GenreSalle, salle}});
  ISourceCours& source = moteurBase->Source();
  TOccupationsGardees gardees;
  std::uint64_t lectures = 0;
  const auto verifier = [&](const std::string& etape) {
    SCOPED_TRACE(etape);
    for (const std::uint32_t c : {a, b, d, e})
      for (const TMotSemaines w : {MotAnnee, MotDe(Semaines(1, 10))})
        for (const bool groupes : {false, true}) {
          TOccupationsCousins gardee, refaite;
          gardees.Lire(source, c, w, groupes, gardee);
          ++lectures;
          OccupationsDuCours(source, c, w, groupes, refaite);
          EXPECT_EQ(OccupationsLisibles(gardee), OccupationsLisibles(refaite)) << "course " << c << " groups " << groupes;
        }
  };
  verifier("first reading");
  const std::uint64_t avant = gardees.Reprises();
  verifier("nothing changed");
  EXPECT_EQ(gardees.Reprises() - avant, lectures / 2) << "every reading taken from what was kept";
  ASSERT_FALSE(TEmploiDuTemps::EstRefuse(Placer(a, 3)));
  ASSERT_FALSE(TEmploiDuTemps::EstRefuse(Placer(b, 12)));
  verifier("two courses placed");
  Deposer(a);
  verifier("one taken off");
  AjouterRelation(d, GenreProfesseur, prof);
  verifier("a relation added");
  ASSERT_EQ(AjouterRessource(GenreProfesseur), prof3);
  verifier("the teacher a relation names made");
  const std::uint32_t autre = Partie(classe);
  verifier("a part added to the class");
  TypeRelationPartiesDeClasse lien;
  lien.Partie1 = partie;
  lien.Partie2 = autre;
  Ajouter(GenreRelationPartiesDeClasse, &lien);
  verifier("two parts linked");
  TypeRelationGroupeComposante composante;
  composante.Groupe = groupe;
  composante.Composante = classe;
  composante.GenreComposante = GenreClasse;
  Ajouter(GenreRelationGroupeComposante, &composante);
  verifier("the group given the class");
  TypeRelationSalles membre;
  membre.NumeroGroupe = groupeSalles;
  membre.NumeroSalle = salle;
  membre.Priorite = 1;
  Ajouter(GenreRelationSalles, &membre);
  verifier("the room put in a group");
  TypeCours cours = Lire(a);
  cours.DomainePotentiel = Semaines(1, 30);
  ASSERT_TRUE(TypeQo::Modifier(TableCours()->Curseur(), a, &cours));
  verifier("a course's potential weeks cut");
}
