// The course mask over a real base keeps a course's description from one construction to the
// next: after each write of a table the description reads (a child's record, a relation, a
// part's class, a father's children, a link alone) and after a change of the week sets, a mask
// built again and again, by every filter and on other weeks, answers as a mask built afresh.
#include <gtest/gtest.h>

#include <cstdint>

#include "core/services/Qo.h"
#include "engine/constraints/MasqueCours.h"
#include "engine/constraints/OutilsMasques.h"
#include "engine/constraints/SourceCoursBase.h"
#include "model/OutilsRelations.h"
#include "model/reference/classparts/RelationGroupeComposante.h"
#include "model/courses/Cours.h"
#include "model/people/RelationSalles.h"
#include "model/reference/classparts/PartiesDeClasse.h"
#include "model/timetable/RelationCours.h"
#include "model/timetable/relations/RelationPartiesDeClasse.h"
#include "model/timetable/relations/RelationCoursRessource.h"

using namespace brevanor;
using namespace brevanor::test;

namespace {

class MasqueCoursBaseEssai : public BaseRelationsEssai {
 protected:
  std::uint32_t CoursDe(std::uint32_t place, std::uint32_t duree, std::uint8_t parente, std::uint8_t periode) {
    TypeCours m = Modele(place, duree);
    m.Parente = parente;
    m.Periode = periode;
    return CreerCours(m);
  }
  void Modifier(std::uint32_t cours, std::uint32_t place, std::uint8_t periode) {
    TypeCours lu = Lire(cours);
    lu.Place = place;
    lu.Periode = periode;
    ASSERT_TRUE(TypeQo::Modifier(TableCours()->Curseur(), cours, &lu));
  }
};

TEST_F(MasqueCoursBaseEssai, DescriptionGardeeSuitChaqueTableLueEtLesFrequences) {
  TSourceCoursBase source(base);
  const std::uint32_t p = AjouterRessource(GenreProfesseur), q = AjouterRessource(GenreProfesseur),
                      classe = AjouterRessource(GenreClasse), autreClasse = AjouterRessource(GenreClasse),
                      salle = AjouterRessource(GenreSalle);
  const std::uint32_t partie = AjouterPartieDeClasse(classe);
  // A father of 2 steps every week with the teacher, the class and the room; a child on the
  // first step on fortnight A with the other teacher and a part of the class (the father's
  // class held by it); a child on the second step on fortnight B with the teacher (the
  // father's teacher held by it); a course of 2 steps with the teacher and the class.
  const std::uint32_t pere = CoursDe(3, 2, PC_CoursPere, PS_SemaineAB);
  const std::uint32_t filsA = CreerFils(pere, 0), filsB = CreerFils(pere, 1);
  Modifier(filsA, 0, PS_SemaineA);
  Modifier(filsB, 1, PS_SemaineB);
  const std::uint32_t simple = CoursDe(5, 2, PC_CoursSimple, PS_SemaineAB);
  AjouterRelation(pere, GenreProfesseur, p);
  AjouterRelation(pere, GenreClasse, classe, Semaines(1, 30));
  AjouterRelation(pere, GenreSalle, salle);
  const std::uint32_t relationA = AjouterRelation(filsA, GenreProfesseur, q);
  AjouterRelation(filsA, GenrePartieDeClasse, partie);
  AjouterRelation(filsB, GenreProfesseur, p);
  AjouterRelation(simple, GenreProfesseur, p);
  AjouterRelation(simple, GenreClasse, classe, Semaines(10, 40));
  // A course of one step with the room, made a child of the father later by its link alone.
  const std::uint32_t lie = CoursDe(0, 1, PC_CoursSimple, PS_SemaineAB);
  AjouterRelation(lie, GenreSalle, salle);
  ASSERT_EQ(source.CoursFils(pere).size(), 2u);

  struct TFiltre {
    std::uint8_t Genre;
    std::uint32_t Ressource;
  };
  const TFiltre filtres[] = {{0, 0}, {GenreProfesseur, p}, {GenreProfesseur, q}, {GenreClasse, classe},
                             {GenrePartieDeClasse, partie}, {GenreSalle, salle}};
  const TMotSemaines impaires = [] {
    TMotSemaines w = 0;
    for (std::int32_t s = 1; s <= 52; s += 2) w |= MotSemaine(s);
    return w;
  }();
  const std::array<TMotSemaines, 3> quinzaines{MotAnnee, impaires, MotAnnee & ~impaires};
  std::array<TMotSemaines, 3> frequences = quinzaines;
  TMasqueCours m;
  m.Frequences = frequences;
  // One construction of the course against a fresh mask's.
  auto verifierCas = [&](std::uint32_t cours, const TFiltre& f, TMotSemaines semaines, std::uint32_t filtre1) {
    SCOPED_TRACE(testing::Message() << "course " << cours << " filter " << int{f.Genre} << " " << f.Ressource
                                    << " odd weeks " << (semaines != MotAnnee) << " filter 1 " << filtre1);
    const std::uint8_t genre1 = filtre1 != 0 ? GenreClasse : 0;
    m.Construire(source, cours, f.Genre, f.Ressource, genre1, filtre1, false, semaines);
    TMasqueCours neuf;
    neuf.Frequences = frequences;
    neuf.Construire(source, cours, f.Genre, f.Ressource, genre1, filtre1, false, semaines);
    essai::MasquesMemesReponses(m, neuf);
  };
  // The father by each filter on every week first and last (the construction after a write
  // asks what the one before it asked), and between them each course by each filter, every
  // week and the odd ones, with filter 1 on the class or none, twice in a row.
  auto verifier = [&] {
    for (const TFiltre& f : filtres) verifierCas(pere, f, MotAnnee, 0);
    for (const std::uint32_t cours : {pere, filsA, simple})
      for (const TMotSemaines semaines : {MotAnnee, impaires})
        for (const std::uint32_t filtre1 : {0u, classe})
          for (int fois = 0; fois < 2; ++fois)
            for (const TFiltre& f : filtres) verifierCas(cours, f, semaines, filtre1);
    for (const TFiltre& f : filtres) verifierCas(pere, f, MotAnnee, 0);
  };
  verifier();
  // The writes, one after another, each followed by the same constructions.
  {
    SCOPED_TRACE("a child's record: the first child on the second step, on every week");
    Modifier(filsA, 1, PS_SemaineAB);
    verifier();
  }
  {
    SCOPED_TRACE("a relation: the child's teacher on weeks 5 to 9 only");
    TypeRelationCoursRessource r = Relation(relationA);
    r.DomaineRelation = Semaines(5, 9);
    ASSERT_TRUE(TypeQo::Modifier(TRelationCoursRessource::Table(base)->Curseur(), relationA, &r));
    verifier();
  }
  {
    SCOPED_TRACE("a part's class: the child's part moved to the other class");
    TypePartieDeClasse article;
    ASSERT_TRUE(TAccesPartiesDeClasse::LireArticle(base, partie, article));
    article.Classe = autreClasse;
    ASSERT_TRUE(TypeQo::Modifier(Table(GenreTablePartieDeClasse)->Curseur(), partie, &article));
    verifier();
  }
  {
    SCOPED_TRACE("a father's children: the second child taken from the father");
    ASSERT_EQ(SupprimerRelationDuFils(base, filsB), nullptr);
    ASSERT_EQ(source.CoursFils(pere).size(), 1u);
    verifier();
  }
  {
    SCOPED_TRACE("a father's children: a course linked to the father, its record unwritten");
    ASSERT_EQ(CreerArticleRelationCours(base, pere, lie), nullptr);
    ASSERT_EQ(source.CoursFils(pere).size(), 2u);
    verifier();
  }
  {
    SCOPED_TRACE("the week sets: the fortnights swapped");
    Modifier(filsA, 0, PS_SemaineA);
    verifier();
    frequences = {MotAnnee, quinzaines[2], quinzaines[1]};
    m.Frequences = frequences;
    verifier();
  }
}

}  // namespace

// Filter 2 on a part over a base takes the course's other parts linked to it as the base links
// them at each construction: one mask built again and again over one source answers, after
// each link made or deleted, as a mask built over a new source.
TEST_F(MasqueCoursBaseEssai, LeFiltre2DUnePartieSuitLesLiensDesParties) {
  TSourceCoursBase source(base);
  const std::uint32_t classe = AjouterRessource(GenreClasse);
  const std::uint32_t a = AjouterPartieDeClasse(classe), b = AjouterPartieDeClasse(classe),
                      c = AjouterPartieDeClasse(classe);
  // Each part on weeks of its own, so that each one's fill shows in the mask.
  const std::uint32_t cours = CoursDe(3, 2, PC_CoursSimple, PS_SemaineAB);
  AjouterRelation(cours, GenrePartieDeClasse, a, Semaines(1, 20));
  AjouterRelation(cours, GenrePartieDeClasse, b, Semaines(15, 40));
  AjouterRelation(cours, GenrePartieDeClasse, c, Semaines(35, 52));
  TMasqueCours m;
  const auto verifier = [&] {
    for (int fois = 0; fois < 2; ++fois)
      for (const std::uint32_t partie : {a, b, c}) {
        SCOPED_TRACE(testing::Message() << "part " << partie << " time " << fois);
        m.Construire(source, cours, GenrePartieDeClasse, partie, 0, 0, false, MotAnnee);
        TSourceCoursBase neuve(base);
        TMasqueCours neuf;
        neuf.Construire(neuve, cours, GenrePartieDeClasse, partie, 0, 0, false, MotAnnee);
        essai::MasquesMemesReponses(m, neuf);
      }
  };
  verifier();
  TypeRelationPartiesDeClasse lien;
  lien.Partie1 = a;
  lien.Partie2 = b;
  const std::uint32_t ab = Ajouter(GenreRelationPartiesDeClasse, &lien);
  {
    SCOPED_TRACE("a linked to b");
    verifier();
  }
  lien.Partie1 = c;
  lien.Partie2 = b;
  Ajouter(GenreRelationPartiesDeClasse, &lien);
  {
    SCOPED_TRACE("c linked to b too");
    verifier();
  }
  ASSERT_TRUE(TypeQo::Supprimer(Table(GenreRelationPartiesDeClasse)->Curseur(), ab));
  {
    SCOPED_TRACE("the link of a and b deleted");
    verifier();
  }
}

// A group and the classes and parts that are its components are linked as the base makes them
// at each construction: one mask built again and again over one source, its filter 2 on a part,
// on the group and on a class in turn (each the others' candidate), answers after each
// component added or deleted as a mask built over a new source.
TEST_F(MasqueCoursBaseEssai, LeFiltre2SuitLesComposantesDesGroupes) {
  TSourceCoursBase source(base);
  const std::uint32_t classe = AjouterRessource(GenreClasse), autre = AjouterRessource(GenreClasse);
  const std::uint32_t a = AjouterPartieDeClasse(classe), b = AjouterPartieDeClasse(classe);
  const std::uint32_t groupe = AjouterRessource(GenreGroupe);
  // Each resource on weeks of its own, so that each one's fill shows in the mask.
  const std::uint32_t cours = CoursDe(3, 2, PC_CoursSimple, PS_SemaineAB);
  AjouterRelation(cours, GenrePartieDeClasse, a, Semaines(1, 20));
  AjouterRelation(cours, GenrePartieDeClasse, b, Semaines(15, 40));
  AjouterRelation(cours, GenreClasse, autre, Semaines(35, 52));
  AjouterRelation(cours, GenreGroupe, groupe, Semaines(10, 30));
  TMasqueCours m;
  const auto verifier = [&] {
    for (int fois = 0; fois < 2; ++fois)
      for (const auto& [genre, ressource] : {std::pair{GenrePartieDeClasse, a}, std::pair{GenreGroupe, groupe},
                                             std::pair{GenreClasse, autre}, std::pair{GenrePartieDeClasse, b}}) {
        SCOPED_TRACE(testing::Message() << "filter 2 " << int{genre} << "/" << ressource << " time " << fois);
        m.Construire(source, cours, genre, ressource, 0, 0, false, MotAnnee);
        TSourceCoursBase neuve(base);
        TMasqueCours neuf;
        neuf.Construire(neuve, cours, genre, ressource, 0, 0, false, MotAnnee);
        essai::MasquesMemesReponses(m, neuf);
      }
  };
  verifier();
  const auto composante = [&](std::uint32_t numero, std::uint8_t genre) {
    TypeRelationGroupeComposante r;
    r.Groupe = groupe;
    r.Composante = numero;
    r.GenreComposante = genre;
    return Ajouter(GenreRelationGroupeComposante, &r);
  };
  const std::uint32_t deA = composante(a, GenrePartieDeClasse);
  {
    SCOPED_TRACE("part a a component");
    verifier();
  }
  composante(autre, GenreClasse);
  {
    SCOPED_TRACE("the other class a component too");
    verifier();
  }
  ASSERT_TRUE(TypeQo::Supprimer(Table(GenreRelationGroupeComposante)->Curseur(), deA));
  {
    SCOPED_TRACE("part a no more");
    verifier();
  }
}

// Rooms of one room group are linked as the base groups them at each construction: one mask
// built again and again over one source, its filter 2 on each room and on the group in turn,
// answers after a room joined the group, after the other joined it too and after the first
// left, as a mask built over a new source.
TEST_F(MasqueCoursBaseEssai, LeFiltre2SuitLesGroupesDeSalles) {
  TSourceCoursBase source(base);
  const std::uint32_t s1 = AjouterRessource(GenreSalle), s2 = AjouterRessource(GenreSalle);
  const std::uint32_t groupe = AjouterNombre(GenresRessourcesEssai[GenreSalle], 2);
  // Each room on weeks of its own, so that each one's fill shows in the mask.
  const std::uint32_t cours = CoursDe(3, 2, PC_CoursSimple, PS_SemaineAB);
  AjouterRelation(cours, GenreSalle, s1, Semaines(1, 20));
  AjouterRelation(cours, GenreSalle, s2, Semaines(15, 40));
  AjouterRelation(cours, GenreSalle, groupe, Semaines(35, 52));
  TMasqueCours m;
  const auto verifier = [&] {
    for (int fois = 0; fois < 2; ++fois)
      for (const std::uint32_t salle : {s1, s2, groupe}) {
        SCOPED_TRACE(testing::Message() << "room " << salle << " time " << fois);
        m.Construire(source, cours, GenreSalle, salle, 0, 0, false, MotAnnee);
        TSourceCoursBase neuve(base);
        TMasqueCours neuf;
        neuf.Construire(neuve, cours, GenreSalle, salle, 0, 0, false, MotAnnee);
        essai::MasquesMemesReponses(m, neuf);
      }
  };
  verifier();
  const auto membre = [&](std::uint32_t s) {
    TypeRelationSalles r;
    r.NumeroGroupe = groupe;
    r.NumeroSalle = s;
    r.Priorite = 1;
    return Ajouter(GenreRelationSalles, &r);
  };
  const std::uint32_t de1 = membre(s1);
  {
    SCOPED_TRACE("the first room in the group");
    verifier();
  }
  membre(s2);
  {
    SCOPED_TRACE("the second room in the group too");
    verifier();
  }
  ASSERT_TRUE(TypeQo::Supprimer(Table(GenreRelationSalles)->Curseur(), de1));
  {
    SCOPED_TRACE("the first room out of the group");
    verifier();
  }
}
