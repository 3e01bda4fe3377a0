// The conversion's own steps on small hand-built bases one build below their threshold: the old
// precisions of a version-13 base turned into the precisions of its complex course, the neutral
// weighting of relations cleared, the availabilities of child courses deleted, the children's
// identifiers made distinct, the levels of groups and the links of class parts corrected; the
// identifiers of courses reset, and the steps nothing installed does left as they are, named in
// the run's report and, when verbose, on the debugger output.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "core/services/Qo.h"
#include "kernel/Traduire.h"
#include "model/FauxPrecisions.h"
#include "model/OutilsCalendriers.h"
#include "model/OutilsClasses.h"
#include "model/OutilsConversion.h"
#include "model/OutilsGroupes.h"
#include "model/OutilsPartiesDeClasse.h"
#include "model/conversion/ConversionBasesAnciennes.h"
#include "model/conversion/ServicesConversion.h"
#include "model/establishment/LieuxPrecisions.h"
#include "model/timetable/Disponibilite.h"
#include "model/timetable/precisions/PrecisionsCoursComplexe.h"
#include "model/timetable/relations/RelationCoursRessource.h"
#include "model/timetable/relations/RelationPartiesDeClasse.h"
#include "model/timetable/relations/ServicesRemplacement.h"
#include "netbase/DeclarationsTables.h"

namespace brevanor::test {
namespace {

// The distributions the conversion asks for, recorded.
class TEtapesRepartitionEssai : public IEtapesConversion {
 public:
  std::vector<std::pair<std::uint32_t, std::uint8_t>> Reparties;
  std::vector<TEtapeConversion> Faites;
  bool Executer(TEtapeConversion etape, const TOptionsEtapeConversion&) override {
    Faites.push_back(etape);
    return false;
  }
  void RepartirCoursComplexe(std::uint32_t cours, std::uint8_t genre) override { Reparties.emplace_back(cours, genre); }
  std::uint32_t AlternanceDuChoixSemaine(std::uint8_t choix) override { return 100 + choix; }
};

class ConversionEtapes : public BaseClassesEssai {
 protected:
  void SetUp() override {
    BaseClassesEssai::SetUp();
    ServicesPrecisions(contexte, 0).References = &precisionsRefs;
    InstallerEtapesConversion(contexte, 0, &etapes);
  }
  void TearDown() override {
    InstallerEtapesConversion(contexte, 0, nullptr);
    ServicesPrecisions(contexte, 0) = {};
    BaseClassesEssai::TearDown();
  }
  // The base read from a file of that version, with the old precision table such a base holds.
  void Version(std::uint32_t a, std::uint32_t b, std::uint32_t r, std::uint32_t v) {
    InitialiserLieuxPrecisions();
    base->PrendreEnteteFichier(TVersionLogiciel::Nouvelle("ZOK", a, b, r, v));
    if (TablePrecisionsAnciennes(base) != nullptr) return;
    for (const TDeclarationGenreTable& d : RegistreGenresTables().Declarations())
      if (d.Nom == GenrePrecisionAncienne.Nom)
        (void)base->DeclarerTable(d.Fabrique, nullptr, d.Nom, d.Extension, d.IdentsAutomatiques);
  }
  std::uint32_t Lien(std::uint32_t c, std::uint8_t genre, std::uint32_t ressource, const std::string& nom = {}) {
    return AjouterRelation(c, genre, ressource, TypeDomaineHebdomadaire::AnneeEntiere(), nom);
  }
  std::uint32_t Ancienne(std::uint32_t c, std::uint8_t genre, std::uint32_t ressource, std::uint32_t relation,
                         std::uint32_t professeur, std::uint32_t nombre = 1) {
    TypePrecisionAncienne p;
    p.Cours = c;
    p.Genre = genre;
    p.Ressource = ressource;
    p.Relation = relation;
    p.Professeur = professeur;
    p.Nombre = nombre;
    return Ajouter(GenrePrecisionAncienne, &p);
  }
  std::unique_ptr<TPrecisionsCoursComplexe> Lues(std::uint32_t c) {
    auto p = std::make_unique<TPrecisionsCoursComplexe>(contexte, 0, c, nullptr, TypeDomaineHebdomadaire::AnneeEntiere());
    p->Charger();
    return p;
  }

  TFaussesReferencesPrecisions precisionsRefs;
  TEtapesRepartitionEssai etapes;
};

using EnsConv = TEnsembleRelations;

TEST(ConversionEtapesGenres, DistributionKindOfEachMode) {
  const struct {
    std::uint8_t Mode;
    std::int32_t Professeurs, Genre;
  } cas[] = {{0, 2, 1}, {0, 1, -1}, {1, 1, 1}, {2, 2, 3}, {7, 2, 3}, {3, 2, 2},
             {6, 1, 2}, {4, 3, 4}, {5, 2, 0}, {8, 2, 0}, {255, 2, 0}};
  for (const auto& c : cas)
    EXPECT_EQ(GenreRepartitionPrecisionsConverties(c.Mode, c.Professeurs), c.Genre) << int(c.Mode) << " " << c.Professeurs;
}

// A version-13 course of two teachers: its group goes whole to the first teacher, its class is
// split with the first teacher's share, two of its three relations of a room go to the second
// teacher from the one named; the first teacher's group name stays the group's. A record of a
// teacher the course does not have is skipped. The course is handed to the distributor with
// kind 1 (mode 0, two teachers).
TEST_F(ConversionEtapes, OldPrecisionsBecomeTheCoursesPrecisions) {
  Version(13, 0, 3, 0);
  ASSERT_NE(TablePrecisionsAnciennes(base), nullptr);
  const std::uint32_t c = CreerCours(Modele());
  const std::uint32_t prof1 = AjouterRessource(GenreProfesseur), prof2 = AjouterRessource(GenreProfesseur);
  const std::uint32_t groupe = NouveauGroupe(), classe = NouvelleClasse(), salle = AjouterRessource(GenreSalle);
  const std::uint32_t rp1 = Lien(c, GenreProfesseur, prof1, "Latin"), rp2 = Lien(c, GenreProfesseur, prof2);
  const std::uint32_t rg = Lien(c, GenreGroupe, groupe), rc = Lien(c, GenreClasse, classe);
  const std::uint32_t s1 = Lien(c, GenreSalle, salle), s2 = Lien(c, GenreSalle, salle), s3 = Lien(c, GenreSalle, salle);
  (void)Ancienne(c, GenreGroupe, groupe, rg, prof1);
  (void)Ancienne(c, GenreClasse, classe, rc, prof1);
  (void)Ancienne(c, GenreSalle, salle, s2, prof2, 5);
  (void)Ancienne(c, GenreSalle, salle, s1, AjouterRessource(GenreProfesseur), 1);

  EXPECT_TRUE(ConvertirPrecisionsDuCours(contexte, 0, c));
  auto p = Lues(c);
  ASSERT_EQ(p->NombreGroupes(), 2);
  const std::int32_t g1 = p->IndiceGroupeDeProfesseur(rp1), g2 = p->IndiceGroupeDeProfesseur(rp2);
  ASSERT_GE(g1, 0);
  ASSERT_GE(g2, 0);
  EXPECT_EQ(p->Groupe(g1).RessourcesExclusives, (EnsConv{rg}));
  EXPECT_TRUE(p->Groupe(g2).RessourcesExclusives.empty());
  EXPECT_TRUE(p->Groupe(g1).RessourcesReparties.contains(rc));
  EXPECT_EQ(p->Primaires.at(s2), rp2);
  EXPECT_EQ(p->Primaires.at(s3), rp2);
  EXPECT_FALSE(p->Primaires.contains(s1) && p->Primaires.at(s1) != 0);
  EXPECT_EQ(p->Groupe(g1).NomGroupe, "Latin");
  EXPECT_EQ(etapes.Reparties, (std::vector<std::pair<std::uint32_t, std::uint8_t>>{{c, 1}}));
}

// The second teacher's room record from the second relation: over a room taking two courses
// at once it passes over the relation the first teacher has and takes the third; over a room
// of one it takes the second.
TEST_F(ConversionEtapes, ARoomOfTwoPassesOverRelationsAlreadyGiven) {
  Version(13, 0, 3, 0);
  for (const std::uint32_t simultane : {2u, 1u}) {
    SCOPED_TRACE(simultane);
    const std::uint32_t c = CreerCours(Modele());
    const std::uint32_t prof1 = AjouterRessource(GenreProfesseur), prof2 = AjouterRessource(GenreProfesseur);
    const std::uint32_t salle = AjouterRessource(GenreSalle);
    ressources.Simultanes[{GenreSalle, salle}] = simultane;
    const std::uint32_t rp1 = Lien(c, GenreProfesseur, prof1), rp2 = Lien(c, GenreProfesseur, prof2);
    (void)Lien(c, GenreClasse, NouvelleClasse());
    const std::uint32_t s1 = Lien(c, GenreSalle, salle), s2 = Lien(c, GenreSalle, salle),
                        s3 = Lien(c, GenreSalle, salle);
    (void)Ancienne(c, GenreSalle, salle, s1, prof1, 2);
    (void)Ancienne(c, GenreSalle, salle, s2, prof2, 1);
    EXPECT_TRUE(ConvertirPrecisionsDuCours(contexte, 0, c));
    auto p = Lues(c);
    EXPECT_EQ(p->Primaires.at(s1), rp1);
    if (simultane == 2) {
      EXPECT_EQ(p->Primaires.at(s2), rp1);
      EXPECT_EQ(p->Primaires.at(s3), rp2);
    } else {
      EXPECT_EQ(p->Primaires.at(s2), rp2);
      EXPECT_FALSE(p->Primaires.contains(s3) && p->Primaires.at(s3) != 0);
    }
  }
}

// What is left alone: a child course, a simple course without old records nor a
// distribution mode, and a course of mode 0 with a single teacher. A course with a mode but no
// records is converted from its default groups with its own kind.
TEST_F(ConversionEtapes, CoursesThatAreLeftAndACourseOfAModeAlone) {
  Version(13, 0, 3, 0);
  const std::uint32_t seul = CreerCours(Modele());
  const std::uint32_t prof = AjouterRessource(GenreProfesseur);
  const std::uint32_t rs = Lien(seul, GenreProfesseur, prof);
  (void)Lien(seul, GenreClasse, NouvelleClasse());
  (void)Lien(seul, GenreClasse, NouvelleClasse());
  EXPECT_FALSE(ConvertirPrecisionsDuCours(contexte, 0, seul));  // no record, mode 0
  (void)Ancienne(seul, GenreClasse, 1, 0, prof);
  EXPECT_FALSE(ConvertirPrecisionsDuCours(contexte, 0, seul));  // mode 0, one teacher
  EXPECT_FALSE(TUtilPrecisions::ExistePrecisions(base, seul, TypeDomaineHebdomadaire::AnneeEntiere()));

  TypeCours m = Modele();
  m.ModeRepartition = 2;
  const std::uint32_t alterne = CreerCours(m);
  (void)Lien(alterne, GenreProfesseur, prof);
  (void)Lien(alterne, GenreProfesseur, AjouterRessource(GenreProfesseur));
  (void)Lien(alterne, GenreClasse, NouvelleClasse());
  EXPECT_TRUE(ConvertirPrecisionsDuCours(contexte, 0, alterne));
  EXPECT_TRUE(TUtilPrecisions::ExistePrecisions(base, alterne, TypeDomaineHebdomadaire::AnneeEntiere()));

  const std::uint32_t fils = CreerFils(alterne);
  ASSERT_NE(fils, 0u);
  EXPECT_FALSE(ConvertirPrecisionsDuCours(contexte, 0, fils));
  EXPECT_EQ(etapes.Reparties, (std::vector<std::pair<std::uint32_t, std::uint8_t>>{{alterne, 3}}));
  (void)rs;
}

// The after-read run of a version-13 base: a relation naming the course's own subject loses it
// before the precisions are converted; the opening option keeps both as they are.
TEST_F(ConversionEtapes, TheAfterReadRunClearsTheCoursesOwnSubjectOnRelations) {
  Version(13, 0, 3, 0);
  const std::uint32_t c = CreerCours(Modele());
  const std::uint32_t autre = AjouterMatiere("Autre");
  const std::uint32_t propre = Lien(c, GenreClasse, NouvelleClasse());
  const std::uint32_t differente = Lien(c, GenreClasse, NouvelleClasse());
  for (const auto& [r, m] : {std::pair{propre, matiere}, std::pair{differente, autre}}) {
    TypeRelationCoursRessource rel = Relation(r);
    rel.Matiere = m;
    ASSERT_TRUE(TypeQo::Modifier(TRelationCoursRessource::Table(base)->Curseur(), r, &rel));
  }
  const TVersionLogiciel v13 = TVersionLogiciel::Nouvelle("ZOK", 13, 0, 3, 0);
  (void)TraiterApresLectureBase(contexte, 0, v13, 0, TOptionsOuvertureBase{.SansConversionPrecisions = true});
  EXPECT_EQ(Relation(propre).Matiere, matiere);
  (void)TraiterApresLectureBase(contexte, 0, v13, 0);
  EXPECT_EQ(Relation(propre).Matiere, 0u);
  EXPECT_EQ(Relation(differente).Matiere, autre);
}

// A 10.0.0.x base: the relations of the neutral weighting get weighting 0, others keep theirs.
TEST_F(ConversionEtapes, NeutralWeightingOfRelationsBecomesZero) {
  Version(10, 0, 0, 9);
  const std::uint32_t c = CreerCours(Modele());
  const std::uint32_t neutre = Lien(c, GenreClasse, NouvelleClasse());
  const std::uint32_t autre = Lien(c, GenreClasse, NouvelleClasse());
  const std::uint32_t propre = references.PonderationNeutre() + 6;
  for (const auto& [r, v] : {std::pair{neutre, references.PonderationNeutre()}, std::pair{autre, propre}}) {
    TypeRelationCoursRessource rel = Relation(r);
    rel.Ponderation = v;
    ASSERT_TRUE(TypeQo::Modifier(TRelationCoursRessource::Table(base)->Curseur(), r, &rel));
  }
  ConvertirBaseAncienne(contexte, 0);
  EXPECT_EQ(Relation(neutre).Ponderation, 0u);
  EXPECT_EQ(Relation(autre).Ponderation, propre);
  EXPECT_EQ(PonderationNeutreRelations(contexte, 0), 0u);
}

// A base before 10.0.5.2: the availabilities of a child course go, those of its father and of a
// teacher stay.
TEST_F(ConversionEtapes, AvailabilitiesOfChildCoursesAreDeleted) {
  Version(10, 0, 5, 1);
  const std::uint32_t pere = CreerCours(Modele());
  const std::uint32_t fils = CreerFils(pere);
  ASSERT_NE(fils, 0u);
  const auto dispo = [&](std::uint8_t genre, std::uint32_t article) {
    TypeDisponibilite d = InitialiserDisponibilite();
    d.GenreArticle = genre;
    d.NumeroArticle = article;
    d.GenreDisponibilite = GD_IndisponibiliteDure;
    d.DomaineDisponibilite = TypeDomaineHebdomadaire::AnneeEntiere();
    return Ajouter(GenreDisponibilite, &d);
  };
  const std::uint32_t duFils = dispo(GA_Cours, fils), duPere = dispo(GA_Cours, pere);
  const std::uint32_t duProf = dispo(GA_Professeur, AjouterRessource(GenreProfesseur));
  ConvertirBaseAncienne(contexte, 0);
  TNetGenre* t = TableDisponibilite(base);
  EXPECT_FALSE(t->AllerA(duFils));
  EXPECT_TRUE(t->AllerA(duPere));
  EXPECT_TRUE(t->AllerA(duProf));
}

// A father whose two children share an identifier: they take two new ones, and the children of
// the father sharing its identifier take the same, in order; a father whose children differ is
// left.
TEST_F(ConversionEtapes, ChildIdentifiersAreMadeDistinctAcrossFathersOfOneIdentifier) {
  Version(13, 0, 4, 9);
  const auto identifiant = [&](std::uint32_t c, std::uint32_t v) {
    TypeCours a = Lire(c);
    a.IdentifiantCours = v;
    ASSERT_TRUE(TypeQo::Modifier(TableCours()->Curseur(), c, &a));
  };
  const std::uint32_t pere1 = CreerCours(Modele()), pere2 = CreerCours(Modele()), pere3 = CreerCours(Modele());
  const std::uint32_t a1 = CreerFils(pere1), a2 = CreerFils(pere1), b1 = CreerFils(pere2), b2 = CreerFils(pere2);
  const std::uint32_t c1 = CreerFils(pere3), c2 = CreerFils(pere3);
  ASSERT_NE(c2, 0u);
  identifiant(pere1, 50);
  identifiant(pere2, 50);
  identifiant(pere3, 60);
  for (std::uint32_t f : {a1, a2, b1, b2}) identifiant(f, 51);
  identifiant(c1, 61);
  identifiant(c2, 62);
  ConvertirBaseAncienne(contexte, 0);
  const std::uint32_t i1 = Lire(a1).IdentifiantCours, i2 = Lire(a2).IdentifiantCours;
  EXPECT_NE(i1, i2);
  EXPECT_NE(i1, 51u);
  EXPECT_EQ(Lire(b1).IdentifiantCours, i1);
  EXPECT_EQ(Lire(b2).IdentifiantCours, i2);
  EXPECT_EQ(Lire(c1).IdentifiantCours, 61u);
  EXPECT_EQ(Lire(c2).IdentifiantCours, 62u);
}

// A 13.0.1.0 base: the weighting and alternation kept on a child's relation over all weeks move
// to the child (the weighting only when the child has its father's; the alternation when the
// child has its father's or another week choice, else the child takes its week choice's), and
// the relation keeps neither; a relation on some weeks only is left.
TEST_F(ConversionEtapes, WeightingsAndAlternationsMoveFromChildRelationsToChildren) {
  Version(13, 0, 1, 0);
  const auto ecrire = [&](std::uint32_t c, std::uint32_t pond, std::uint32_t alt, std::uint8_t choix) {
    TypeCours a = Lire(c);
    a.Ponderation = pond;
    a.Alternance = alt;
    a.ChoixSemaine = choix;
    ASSERT_TRUE(TypeQo::Modifier(TableCours()->Curseur(), c, &a));
  };
  const auto relation = [&](std::uint32_t c, const TypeDomaineHebdomadaire& semaines) {
    const std::uint32_t r = AjouterRelation(c, GenreClasse, NouvelleClasse(), semaines);
    TypeRelationCoursRessource rel = Relation(r);
    rel.Ponderation = 7;
    rel.Alternance = 9;
    EXPECT_TRUE(TypeQo::Modifier(TRelationCoursRessource::Table(base)->Curseur(), r, &rel));
    return r;
  };
  const std::uint32_t pere = CreerCours(Modele());
  const std::uint32_t commun = CreerFils(pere), autreChoix = CreerFils(pere), propre = CreerFils(pere),
                      partiel = CreerFils(pere);
  ASSERT_NE(partiel, 0u);
  ecrire(pere, 3, 4, PS_SemaineA);
  ecrire(commun, 3, 4, PS_SemaineA);
  ecrire(autreChoix, 5, 6, PS_SemaineB);
  ecrire(propre, 5, 6, PS_SemaineA);
  ecrire(partiel, 3, 4, PS_SemaineA);
  const std::uint32_t r1 = relation(commun, TypeDomaineHebdomadaire::AnneeEntiere());
  const std::uint32_t r2 = relation(autreChoix, TypeDomaineHebdomadaire::AnneeEntiere());
  const std::uint32_t r3 = relation(propre, TypeDomaineHebdomadaire::AnneeEntiere());
  const std::uint32_t r4 = relation(partiel, Semaines(1, 20));
  ConvertirBaseAncienne(contexte, 0);
  const auto valeurs = [&](std::uint32_t c) { return std::pair{Lire(c).Ponderation, Lire(c).Alternance}; };
  EXPECT_EQ(valeurs(commun), (std::pair{7u, 9u}));
  EXPECT_EQ(valeurs(autreChoix), (std::pair{5u, 9u}));
  EXPECT_EQ(valeurs(propre), (std::pair{5u, 100u + PS_SemaineA}));
  EXPECT_EQ(valeurs(partiel), (std::pair{3u, 4u}));
  for (std::uint32_t r : {r1, r2, r3}) {
    EXPECT_EQ(Relation(r).Ponderation, 0u) << r;
    EXPECT_EQ(Relation(r).Alternance, 0u) << r;
  }
  EXPECT_EQ(Relation(r4).Ponderation, 7u);
}

class ConversionNiveaux : public BaseGroupesEssai {};

// Groups of the first level: one made by a distribution takes its classes' shared level, not a
// level they do not share; one without component takes the level of its name; others stay.
TEST_F(ConversionNiveaux, GroupsOfTheFirstLevelAreRelevelled) {
  base->PrendreEnteteFichier(TVersionLogiciel::Nouvelle("ZOK", 13, 0, 2, 2));
  std::string premier;
  TraduireCle("WinRessoLibelleNiveau1", premier);
  groupes.NiveauxDeNoms[premier] = 1;
  groupes.NiveauxDeNoms["3e"] = 3;
  const auto classe = [&](const char* nom, std::uint32_t niveau) {
    const std::uint32_t c = Classe(nom);
    TypeClasse a;
    EXPECT_TRUE(TAccesClasses::LireArticle(base, c, a));
    a.Niveau = niveau;
    EXPECT_TRUE(TypeQo::Modifier(TAccesClasses::Table(base)->Curseur(), c, &a));
    return c;
  };
  const auto groupe = [&](const char* nom, bool reparti, std::uint32_t niveau) {
    const std::uint32_t g = Groupe(nom);
    TypeGroupe a = LireGroupe(g);
    a.CreeParRepartition = reparti ? 1 : 0;
    a.Niveau = niveau;
    EXPECT_TRUE(TypeQo::Modifier(TAccesGroupes::Table(base)->Curseur(), g, &a));
    return g;
  };
  const std::uint32_t c4a = classe("4A", 4), c4b = classe("4B", 4), c5a = classe("5A", 5);
  const std::uint32_t partage = groupe("G1", true, 1), melange = groupe("G2", true, 1);
  const std::uint32_t nomme = groupe("3e", false, 1), autreNiveau = groupe("3e ", false, 2);
  const std::uint32_t inconnu = groupe("X", false, 1);
  Composante(partage, GenreClasse, c4a);
  Composante(partage, GenreClasse, c4b);
  Composante(melange, GenreClasse, c4a);
  Composante(melange, GenreClasse, c5a);
  ConvertirBaseAncienne(contexte, 0);
  EXPECT_EQ(LireGroupe(partage).Niveau, 4u);
  EXPECT_EQ(LireGroupe(melange).Niveau, 1u);
  EXPECT_EQ(LireGroupe(nomme).Niveau, 3u);
  EXPECT_EQ(LireGroupe(autreNiveau).Niveau, 2u);
  EXPECT_EQ(LireGroupe(inconnu).Niveau, 1u);
  // A base of the threshold build is left.
  TypeGroupe a = LireGroupe(partage);
  a.Niveau = 1;
  ASSERT_TRUE(TypeQo::Modifier(TAccesGroupes::Table(base)->Curseur(), partage, &a));
  base->PrendreEnteteFichier(TVersionLogiciel::Nouvelle("ZOK", 13, 0, 2, 3));
  ConvertirBaseAncienne(contexte, 0);
  EXPECT_EQ(LireGroupe(partage).Niveau, 1u);
}

class ConversionPartiesLiees : public BasePartiesEssai {
 protected:
  void Lier(std::uint32_t p1, std::uint32_t p2) {
    for (const auto& [a, b] : {std::pair{p1, p2}, std::pair{p2, p1}}) {
      if (TRelationPartiesDeClasse::Numero(base, a, b) != 0) continue;  // linked by the part's creation
      TypeRelationPartiesDeClasse l;
      l.Partie1 = a;
      l.Partie2 = b;
      ASSERT_NE(Ajouter(GenreRelationPartiesDeClasse, &l), 0u);
    }
  }
  // The made-by-hand flags of the link and of its reverse.
  std::pair<int, int> Manuels(std::uint32_t p1, std::uint32_t p2) {
    TypeRelationPartiesDeClasse l, r;
    EXPECT_TRUE(TRelationPartiesDeClasse::Lire(base, TRelationPartiesDeClasse::Numero(base, p1, p2), l));
    EXPECT_TRUE(TRelationPartiesDeClasse::Lire(base, TRelationPartiesDeClasse::Numero(base, p2, p1), r));
    return {l.CreationManuelle, r.CreationManuelle};
  }
};

// A base of 12.x: linked parts of one class in different partitions that may share students are
// marked as made by hand both ways; parts set against each other by a group are marked even in
// one partition; parts of one partition that may share, and parts of two classes, are left.
TEST_F(ConversionPartiesLiees, LinksOfPartsOfOneClassAreMarkedAsMadeByHand) {
  base->PrendreEnteteFichier(TVersionLogiciel::Nouvelle("ZOK", 12, 9, 9, 9));
  const std::uint32_t a = NouvelleClasse("A"), b = NouvelleClasse("B");
  const std::uint32_t p1 = NouvellePartition(a), p2 = NouvellePartition(a), pb = NouvellePartition(b);
  const std::uint32_t a1 = NouvellePartie("a1", a, p1), a2 = NouvellePartie("a2", a, p2);
  const std::uint32_t a3 = NouvellePartie("a3", a, p1), a4 = NouvellePartie("a4", a, p1);
  const std::uint32_t bx = NouvellePartie("bx", b, pb);
  Lier(a1, a2);
  Lier(a3, a4);
  Lier(a1, a3);
  Lier(a1, bx);
  const std::uint32_t g = NouveauGroupe();
  for (std::uint32_t c : {a3, a4}) {
    TypeRelationGroupeComposante r;
    r.Groupe = g;
    r.GenreComposante = GenrePartieDeClasse;
    r.Composante = c;
    ASSERT_NE(Ajouter(GenreRelationGroupeComposante, &r), 0u);
  }
  ASSERT_TRUE(TRelationPartiesDeClasse::PartiesIncompatibles(base, a3, a4));
  ConvertirTablesAnciennes(contexte, 0);
  EXPECT_EQ(Manuels(a1, a2), (std::pair{1, 1}));
  EXPECT_EQ(Manuels(a3, a4), (std::pair{1, 1}));
  EXPECT_EQ(Manuels(a1, a3), (std::pair{0, 0}));
  EXPECT_EQ(Manuels(a1, bx), (std::pair{0, 0}));
}

}  // namespace
}  // namespace brevanor::test

namespace brevanor::test {
namespace {

// Steps installed for the run: one of them (none: all) done; a hook run at a step of the run.
class TEtapesSuiteEssai : public IEtapesConversion {
 public:
  std::vector<TEtapeConversion> Faites;
  std::vector<TEtapeConversion> Realisees;  // empty: every step
  TEtapeConversion Moment = TEtapeConversion::DeplacerRencontresHorsSeance;
  std::function<void()> AuMoment;
  bool Realise(TEtapeConversion etape) const override {
    return Realisees.empty() || std::find(Realisees.begin(), Realisees.end(), etape) != Realisees.end();
  }
  bool Executer(TEtapeConversion etape, const TOptionsEtapeConversion&) override {
    Faites.push_back(etape);
    if (etape == Moment && AuMoment) AuMoment();
    return false;
  }
};

bool suiteContient(const std::vector<TEtapeConversion>& v, TEtapeConversion e) {
  return std::find(v.begin(), v.end(), e) != v.end();
}

class ConversionSuite : public BaseRelationsEssai {
 protected:
  void SetUp() override {
    BaseRelationsEssai::SetUp();
    InstallerEtapesConversion(contexte, 0, &etapes);
  }
  void TearDown() override {
    InstallerEtapesConversion(contexte, 0, nullptr);
    DefinirConversionBavarde(contexte, 0, false);
    BaseRelationsEssai::TearDown();
  }
  void Version(std::uint32_t a, std::uint32_t b, std::uint32_t r, std::uint32_t v) {
    base->PrendreEnteteFichier(TVersionLogiciel::Nouvelle("ZOK", a, b, r, v));
  }
  // A course of that identifier, written straight into the record.
  std::uint32_t CoursIdentifie(std::uint32_t identifiant) {
    const std::uint32_t c = CreerCours(Modele());
    TypeCours a = Lire(c);
    a.IdentifiantCours = identifiant;
    EXPECT_TRUE(TypeQo::Modifier(TableCours()->Curseur(), c, &a));
    return c;
  }
  TBilanConversion Charger() {
    TBilanConversion bilan;
    ConvertirBaseAncienne(contexte, 0, &bilan);
    return bilan;
  }

  TEtapesSuiteEssai etapes;
};

// Without calendars every identifier of a base before 10.0.5.1 becomes 0; at 10.0.5.1 they stay.
TEST_F(ConversionSuite, WithoutCalendarsEveryIdentifierOfAnOlderBaseBecomesZero) {
  const struct {
    std::uint32_t Release, Build;
    bool Remis;
  } cas[] = {{5, 0, true}, {5, 1, false}};
  for (const auto& k : cas) {
    const std::uint32_t a = CoursIdentifie(40), b = CoursIdentifie(40), c = CoursIdentifie(41);
    Version(10, 0, k.Release, k.Build);
    const TBilanConversion bilan = Charger();
    EXPECT_EQ(suiteContient(bilan.Etapes, TEtapeConversion::ReinitialiserIdentifiantsCours), k.Remis);
    EXPECT_EQ(Lire(a).IdentifiantCours, k.Remis ? 0u : 40u) << k.Build;
    EXPECT_EQ(Lire(b).IdentifiantCours, k.Remis ? 0u : 40u) << k.Build;
    EXPECT_EQ(Lire(c).IdentifiantCours, k.Remis ? 0u : 41u) << k.Build;
  }
}

// With calendars only the identifiers whose members changed since the run began are treated: a
// course that joined a group during the run (a copy an earlier step made) gets 0 and the
// group's members keep it; a group that lost a member and the groups left as read keep theirs.
TEST_F(ConversionSuite, WithCalendarsACourseThatJoinedItsIdentifierDuringTheRunGetsZero) {
  ASSERT_NE(CalendrierEssai(base, 1), 0u);
  const std::uint32_t a = CoursIdentifie(70), b = CoursIdentifie(70);
  const std::uint32_t d = CoursIdentifie(80), e = CoursIdentifie(80);
  const std::uint32_t f = CoursIdentifie(90);
  std::uint32_t copie = 0;
  etapes.AuMoment = [&] {
    copie = CoursIdentifie(70);
    ASSERT_TRUE(TypeQo::Supprimer(TableCours()->Curseur(), e));
  };
  Version(10, 0, 5, 0);
  (void)Charger();
  ASSERT_NE(copie, 0u);
  EXPECT_EQ(Lire(copie).IdentifiantCours, 0u);
  EXPECT_EQ(Lire(a).IdentifiantCours, 70u);
  EXPECT_EQ(Lire(b).IdentifiantCours, 70u);
  EXPECT_EQ(Lire(d).IdentifiantCours, 80u);
  EXPECT_EQ(Lire(f).IdentifiantCours, 90u);
}

// A step that the installed steps do not do is not handed to them: the base stays as it is
// and the report names it; with the verbose flag the debugger output says so. A step they do
// is handed to them and not named; with none installed every such step is named.
TEST_F(ConversionSuite, AStepNothingInstalledDoesIsNamedAndLeftAsItIs) {
  Version(10, 0, 5, 1);
  etapes.Realisees = {TEtapeConversion::SupprimerResponsablesInutilises};
  DefinirConversionBavarde(contexte, 0, true);
  testing::internal::CaptureStderr();
  const TBilanConversion bilan = Charger();
  const std::string trace = testing::internal::GetCapturedStderr();
  EXPECT_EQ(etapes.Faites, std::vector<TEtapeConversion>{TEtapeConversion::SupprimerResponsablesInutilises});
  EXPECT_TRUE(suiteContient(bilan.NonFaites, TEtapeConversion::RecreerContraintesMatiereClasse));
  EXPECT_FALSE(suiteContient(bilan.NonFaites, TEtapeConversion::SupprimerResponsablesInutilises));
  // The steps this module builds are never named.
  EXPECT_FALSE(suiteContient(bilan.NonFaites, TEtapeConversion::SupprimerDisponibilitesCoursFils));
  EXPECT_NE(trace.find("Conversion : étape RecreerContraintesMatiereClasse non faite"), std::string::npos) << trace;
  EXPECT_EQ(trace.find("SupprimerResponsablesInutilises"), std::string::npos) << trace;

  InstallerEtapesConversion(contexte, 0, nullptr);
  DefinirConversionBavarde(contexte, 0, false);
  testing::internal::CaptureStderr();
  const TBilanConversion seule = Charger();
  EXPECT_EQ(testing::internal::GetCapturedStderr().find("non faite"), std::string::npos);
  EXPECT_TRUE(suiteContient(seule.NonFaites, TEtapeConversion::SupprimerResponsablesInutilises));
  EXPECT_TRUE(suiteContient(seule.NonFaites, TEtapeConversion::RecreerContraintesMatiereClasse));
}

// The services of subsystems the conversion reaches: grid settings, print layouts, course
// corrections and the extraction, as the fakes hold them.
class TServicesConversionEssai : public IParametresGrilleConversion,
                                 public IMisesEnPageCoursConversion,
                                 public IExtractionCoursConversion,
                                 public ICorrectionsCoursConversion {
 public:
  bool Verrouillee = false;
  std::uint8_t Option = 0;
  int Reinitialisations = 0;
  std::map<std::uint8_t, std::vector<TColonneImpressionCours>> MisesEnPage;
  std::uint32_t Verifiees = 25;
  std::set<std::uint32_t> Corriges, Extraits;

  bool OptionGrilleVerrouillee() override { return Verrouillee; }
  std::uint8_t OptionAffichageGrille() override { return Option; }
  void ReinitialiserOptionsGrille() override { ++Reinitialisations; }
  bool Colonnes(std::uint8_t genre, std::vector<TColonneImpressionCours>& colonnes) override {
    const auto it = MisesEnPage.find(genre);
    if (it == MisesEnPage.end()) return false;
    colonnes = it->second;
    return true;
  }
  void ModifierColonnes(std::uint8_t genre, const std::vector<TColonneImpressionCours>& colonnes) override {
    MisesEnPage[genre] = colonnes;
  }
  std::uint32_t NombreColonnesVerifiees(std::uint8_t) override { return Verifiees; }
  void RecalculerDrapeauxColonnes() override {}
  void ExtraireCours(const std::set<std::uint32_t>& cours) override { Extraits = cours; }
  std::set<std::uint32_t> CorrigerNomsGroupesPrecision() override { return Corriges; }
};

std::vector<std::string> servicesNoms(const std::vector<TColonneImpressionCours>& colonnes) {
  std::vector<std::string> noms;
  for (const TColonneImpressionCours& c : colonnes) noms.push_back(c.Nom);
  return noms;
}

class ConversionServices : public ConversionSuite {
 protected:
  void SetUp() override {
    ConversionSuite::SetUp();
    InstallerEtapesConversion(contexte, 0, nullptr);
  }
  void TearDown() override {
    ServicesConversion(contexte, 0) = {};
    DialoguesDonnees(contexte).AfficherMessage = {};
    ConversionSuite::TearDown();
  }
  void Installer() {
    TServicesConversion& s = ServicesConversion(contexte, 0);
    s.Grille = &services;
    s.MisesEnPage = &services;
    s.Extraction = &services;
    s.Corrections = &services;
  }
  TBilanConversion ApresLecture(std::uint32_t a, std::uint32_t b, std::uint32_t r, std::uint32_t v) {
    return ApresLectureDepuisVersion(contexte, a, b, r, v);
  }
  TServicesConversionEssai services;
};

}  // namespace

// Unless the edition locks it, a display option of 3 is reset, after every read; without the
// grid settings the step is named as not done.
TEST_F(ConversionServices, TheGridDisplayOptionThreeIsResetUnlessLocked) {
  ServicesConversion(contexte, 0).Grille = nullptr;  // the base's own, taken out
  EXPECT_TRUE(suiteContient(ApresLecture(14, 0, 3, 1).NonFaites, TEtapeConversion::CorrigerOptionGrille));
  Installer();
  const struct {
    bool Verrouillee;
    std::uint8_t Option;
    int Reinitialisations;
  } cas[] = {{false, 3, 1}, {true, 3, 0}, {false, 2, 0}};
  for (const auto& k : cas) {
    services.Verrouillee = k.Verrouillee;
    services.Option = k.Option;
    services.Reinitialisations = 0;
    const TBilanConversion bilan = ApresLecture(14, 0, 3, 1);
    EXPECT_EQ(services.Reinitialisations, k.Reinitialisations) << int(k.Option) << k.Verrouillee;
    EXPECT_FALSE(suiteContient(bilan.NonFaites, TEtapeConversion::CorrigerOptionGrille));
  }
}

// Below 10.0.3.2 column 10 of both course layouts gets its flag value 2; in a base of 10.0.3.2
// the layouts are left.
TEST_F(ConversionServices, ColumnTenOfBothLayoutsGetsItsFlagAtMost10031) {
  Installer();
  const std::vector<TColonneImpressionCours> lues{{9, "X", true, 1}, {10, "Y", false, 1}};
  for (const std::uint32_t build : {2u, 1u}) {
    services.MisesEnPage = {{4, lues}, {5, lues}};
    Version(10, 0, 3, build);
    const TBilanConversion bilan = Charger();
    EXPECT_FALSE(suiteContient(bilan.NonFaites, TEtapeConversion::ColonneCoursImpression));
    for (std::uint8_t genre : {4, 5}) {
      EXPECT_EQ(services.MisesEnPage[genre][0].Drapeaux, 1u);
      EXPECT_EQ(services.MisesEnPage[genre][1].Drapeaux, build == 1 ? 3u : 1u) << int(genre);
    }
  }
}

// Below 13.0.3 the two columns go right after the last shown column among those checked and
// the columns after it move by two; a column beyond those checked stays where it is; a layout
// without them is left.
TEST_F(ConversionServices, TheTwoCourseColumnsFollowTheLastShownColumnBelow1303) {
  Installer();
  services.Verifiees = 6;
  const std::vector<TColonneImpressionCours> lues{{1, "A", true},
                                                  {2, "ColCoursImpressionSeancesprofs", false},
                                                  {3, "B", true},
                                                  {4, "C", false},
                                                  {5, "ColCoursImpressionMonoBloc", true},
                                                  {6, "D", false},
                                                  {7, "E", true}};
  const std::vector<TColonneImpressionCours> sans{{1, "A", true}, {2, "B", false}};
  for (const std::uint32_t release : {3u, 2u}) {
    services.MisesEnPage = {{4, lues}, {5, sans}};
    const TBilanConversion bilan = ApresLecture(13, 0, release, 9);
    EXPECT_EQ(suiteContient(bilan.Etapes, TEtapeConversion::CorrigerOrdreColonnesImpression), release == 2);
    if (release == 3) {
      EXPECT_EQ(services.MisesEnPage[4], lues);
      continue;
    }
    EXPECT_EQ(servicesNoms(services.MisesEnPage[4]),
              (std::vector<std::string>{"A", "B", "ColCoursImpressionMonoBloc", "ColCoursImpressionSeancesprofs", "C",
                                        "D", "E"}));
    EXPECT_EQ(services.MisesEnPage[5], sans);
  }
}

// In a 13.0.x base before 13.0.3.0 the courses whose group names no longer fit are corrected;
// the question offers to extract them, Yes extracts them and No leaves the extraction.
TEST_F(ConversionServices, CoursesOfGroupNamesThatNoLongerFitAreOfferedForExtraction) {
  Installer();
  services.Corriges = {4, 9};
  std::vector<std::string> questions;
  std::int32_t reponse = 6;
  DialoguesDonnees(contexte).AfficherMessage = [&](const std::string& texte, std::uint8_t, std::uint8_t) {
    questions.push_back(texte);
    return reponse;
  };
  (void)ApresLecture(13, 0, 3, 0);
  EXPECT_TRUE(questions.empty());
  (void)ApresLecture(13, 0, 2, 9);
  EXPECT_EQ(questions, std::vector<std::string>{TraduireOuCle("VazUroVoCorrectionPreciNomDeGroupe")});
  EXPECT_EQ(services.Extraits, (std::set<std::uint32_t>{4, 9}));
  services.Extraits.clear();
  reponse = 7;
  (void)ApresLecture(13, 0, 2, 9);
  EXPECT_TRUE(services.Extraits.empty());
  services.Corriges.clear();
  questions.clear();
  (void)ApresLecture(13, 0, 2, 9);
  EXPECT_TRUE(questions.empty());
}

}  // namespace brevanor::test
