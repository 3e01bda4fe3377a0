// Resources by genre: the class operations answered through the metaclasses, the dispatch
// routines and their "other genre" answers, the simultaneous counts, the overlap and
// containment of resources of different genres (walks that end on a corrupt base's cycles),
// the classes a course concerns and the growable table of entries.
#include <gtest/gtest.h>

#include <set>
#include <stdexcept>

#include "containers/TypesIndex.h"
#include "core/services/Qo.h"
#include "model/FauxMoteur.h"
#include "model/OutilsClasses.h"
#include "model/courses/Ressources.h"
#include "model/people/RelationSalles.h"
#include "model/people/RelationSalles.h"
#include "model/people/Salles.h"
#include "model/reference/classparts/RelationGroupeComposante.h"
#include "model/timetable/CompteursDiagnostic.h"
#include "model/timetable/ServicesMoteur.h"
#include "model/timetable/relations/RelationPartiesDeClasse.h"

namespace brevanor::test {

class RessourcesParGenre : public BaseClassesEssai {
 protected:
  std::uint32_t Professeur(std::uint32_t occurences = 1) {
    const std::uint32_t n = AjouterRessource(GenreProfesseur);
    classes.Ressources.insert({GenreProfesseur, n});
    classes.Occurences[{GenreProfesseur, n}] = occurences;
    return n;
  }
  std::uint32_t Salle(std::uint32_t occurences = 1) {
    const std::uint32_t n = AjouterRessource(GenreSalle);
    classes.Ressources.insert({GenreSalle, n});
    classes.Occurences[{GenreSalle, n}] = occurences;
    return n;
  }
  // Records written straight into their tables, as a corrupt base may hold them.
  void Composante(std::uint32_t groupe, std::uint8_t genre, std::uint32_t composante) {
    TypeRelationGroupeComposante r;
    r.Groupe = groupe;
    r.GenreComposante = genre;
    r.Composante = composante;
    Ajouter(GenreRelationGroupeComposante, &r);
  }
  void DansGroupeDeSalles(std::uint32_t groupe, std::uint32_t salle) {
    TypeRelationSalles r;
    r.NumeroGroupe = groupe;
    r.NumeroSalle = salle;
    r.Priorite = 1;
    Ajouter(GenreRelationSalles, &r);
  }
  void Lier(std::uint32_t p1, std::uint32_t p2) {
    for (const auto& [x, y] : {std::pair{p1, p2}, std::pair{p2, p1}}) {
      TypeRelationPartiesDeClasse l;
      l.Partie1 = x;
      l.Partie2 = y;
      Ajouter(GenreRelationPartiesDeClasse, &l);
    }
  }
  static std::vector<std::uint32_t> Liste(const TypeTableauIndices& t) { return t.VersTableauDynamique(); }
};

TEST_F(RessourcesParGenre, MetaclassesAnswerEachKindsOperationsAndTheOthersAreAbstract) {
  struct Cas {
    std::uint8_t Genre;
    const char* Classe;
  };
  for (const Cas& c : {Cas{0, "TProfesseur"}, Cas{1, "TGroupe"}, Cas{2, "TClasse"}, Cas{3, "TPartieDeClasse"},
                       Cas{4, "TSalle"}}) {
    const TRessourceMeta& m = ClasseDeGenreRessource(c.Genre);
    EXPECT_EQ(m.Nom(), c.Classe);
    EXPECT_EQ(m.GetGenre(), c.Genre);
    EXPECT_EQ(m.GetGenreEtendu(), c.Genre);
    EXPECT_EQ(m.Parent(), &TRessource::ClasseStatique());
    EXPECT_EQ(&ClasseDeGenreGrille(c.Genre + 1), &m) << int(c.Genre);
  }
  // Outside the genres, and a grid genre 0 or 6: the abstract class, whose operations are
  // programming errors; so are those a kind does not give.
  for (const TRessourceMeta* m : {&ClasseDeGenreRessource(5), &ClasseDeGenreRessource(0x80), &ClasseDeGenreGrille(0),
                                  &ClasseDeGenreGrille(6)}) {
    EXPECT_EQ(m, &TRessource::ClasseStatique());
    EXPECT_THROW((void)m->Existe(base, 1), std::logic_error);
    EXPECT_THROW((void)m->GetGenre(), std::logic_error);
  }
  const TRessourceMeta& responsables = TResponsable::ClasseStatique();
  EXPECT_FALSE(responsables.Existe(base, 1));  // the base has no guardian table
  EXPECT_THROW((void)responsables.NombreSimultane(base, 1), std::logic_error);
}

// An engine holding the cliques of a set.
class TMoteurAvecCliques : public TFauxMoteur {
 public:
  std::set<std::uint32_t> Cliques;
  bool CliqueExiste(std::uint32_t clique) override { return Cliques.count(clique) != 0; }
};

TEST_F(RessourcesParGenre, CliquesAreRoomsOfExtendedGenreFiveHeldByTheEngine) {
  const TRessourceMeta& clique = TClique::ClasseStatique();
  EXPECT_EQ(clique.GetGenre(), GenreSalle);
  EXPECT_EQ(clique.GetGenreEtendu(), 5);
  EXPECT_FALSE(clique.Existe(base, 2));  // no engine
  TMoteurAvecCliques moteur;
  moteur.Base = base;
  moteur.Cliques = {2};
  InstallerServicesMoteur(contexte, 0, &moteur);
  EXPECT_TRUE(clique.Existe(base, 2));
  EXPECT_FALSE(clique.Existe(base, 3));
  EXPECT_FALSE(clique.EstVide(base, 2));
  EXPECT_THROW((void)clique.NombreSimultane(base, 2), std::logic_error);
  InstallerServicesMoteur(contexte, 0, nullptr);
}

TEST_F(RessourcesParGenre, ExistenceIdentsAndEmptyArticlesByGenre) {
  const std::uint32_t p = Professeur(), vide = Salle();
  classes.Vides.insert({GenreSalle, vide});
  const std::uint32_t salle = Salle();
  EXPECT_TRUE(ExisteRessource(base, GenreProfesseur, p));
  EXPECT_FALSE(ExisteRessource(base, GenreProfesseur, p + 100));
  EXPECT_FALSE(ExisteRessource(base, GenreProfesseur, 0));
  // The empty room is a record: it exists and is the empty article.
  EXPECT_TRUE(ExisteRessource(base, GenreSalle, vide));
  EXPECT_EQ(NumeroRessourceVide(base, GenreSalle), vide);
  EXPECT_TRUE(TSalle::ClasseStatique().EstVide(base, vide));
  EXPECT_FALSE(TSalle::ClasseStatique().EstVide(base, salle));
  const std::uint32_t ident = IdentRessource(base, GenreSalle, salle);
  EXPECT_NE(ident, 0u);
  EXPECT_EQ(NumeroRessourceDIdent(base, GenreSalle, ident), salle);
  // Genres outside 0..4, the high bit included, answer the other-genre values.
  for (std::uint8_t g : {std::uint8_t{5}, std::uint8_t{0x84}}) {
    EXPECT_EQ(TableRessources(base, g), nullptr) << int(g);
    EXPECT_FALSE(ExisteRessource(base, g, salle));
    EXPECT_EQ(IdentRessource(base, g, salle), 0u);
    EXPECT_EQ(NumeroRessourceDIdent(base, g, ident), 0u);
    EXPECT_EQ(NumeroRessourceVide(base, g), 0u);
    EXPECT_EQ(IndexNomDuGenre(g), 0);
  }
  EXPECT_EQ(IndexNomDuGenre(GenreSalle), 3);
  EXPECT_NE(TableRessourcesEtendue(base, GenreSalle), nullptr);
  EXPECT_EQ(TableRessourcesEtendue(base, 7), nullptr);
}

TEST_F(RessourcesParGenre, SimultaneousCountsByGenreKeepTheCurrentRecord) {
  const std::uint32_t p = Professeur(3), s = Salle(2), classe = NouvelleClasse(), groupe = NouveauGroupe(),
                      partie = NouvellePartie(classe);
  struct Cas {
    std::uint8_t Genre;
    std::uint32_t Numero;
    std::uint32_t Attendu;
  };
  for (const Cas& c : {Cas{GenreProfesseur, p, 3}, Cas{GenreProfesseur, p + 100, 0}, Cas{GenreSalle, s, 2},
                       Cas{GenreSalle, s + 100, 0}, Cas{GenreClasse, classe, 1}, Cas{GenreGroupe, groupe, 1},
                       Cas{GenrePartieDeClasse, partie, 1}, Cas{GenreClasse, 0, 0}, Cas{5, 1, 0}}) {
    EXPECT_EQ(NombreSimultaneRessource(base, c.Genre, c.Numero), c.Attendu) << int(c.Genre) << " " << c.Numero;
    if (c.Genre < 5) {
      EXPECT_EQ(ClasseDeGenreRessource(c.Genre).NombreSimultane(base, c.Numero), c.Attendu) << int(c.Genre);
    }
  }
  // A second teacher made current; asking for the first leaves the second current.
  const std::uint32_t autre = Professeur(5);
  ASSERT_TRUE(TableRessources(base, GenreProfesseur)->AllerA(autre));
  EXPECT_EQ(NombreSimultaneRessource(base, GenreProfesseur, p), 3u);
  EXPECT_EQ(NumeroRessourceCourante(base, GenreProfesseur), autre);
  EXPECT_EQ(NombreSimultaneRessourceCourante(base, GenreProfesseur), 5u);
  EXPECT_EQ(NombreSimultaneRessourceCourante(base, 9), 1u);
  EXPECT_TRUE(RessourcePartageable(base, GenreProfesseur, autre));
  EXPECT_FALSE(RessourcePartageable(base, GenreProfesseur, p + 100));
  EXPECT_FALSE(SallePartageable(base, GenreSalle, Salle(1)));
  EXPECT_TRUE(SallePartageable(base, GenreSalle, s));
}

TEST_F(RessourcesParGenre, RanksFollowTheNameIndex) {
  const auto salle = [&](const char* nom) {
    TypeSalle s = TAccesSalles::InitialiserArticle(base);
    EcrireTexteCourt(&s.Nom, LongueurNomSalle, nom);
    return Ajouter(GenreTableSalle, &s);
  };
  const std::uint32_t c = salle("C"), a = salle("a"), b = salle("B");
  struct Cas {
    std::uint32_t Salle, Rang;
  };
  for (const Cas& k : {Cas{a, 1}, Cas{b, 2}, Cas{c, 3}}) {
    EXPECT_EQ(RessourceAuRang(base, GenreSalle, k.Rang), k.Salle);
    EXPECT_EQ(RangRessource(base, GenreSalle, k.Salle), k.Rang);
  }
  for (std::uint32_t rang : {0u, 4u}) EXPECT_EQ(RessourceAuRang(base, GenreSalle, rang), 0u);
  EXPECT_EQ(RangRessource(base, GenreSalle, c + 100), 0u);
  EXPECT_EQ(RessourceAuRang(base, 5, 1), 0u);
  ASSERT_TRUE(TableRessources(base, GenreSalle)->AllerA(b));
  EXPECT_EQ(NumeroRessourceCourante(base, GenreSalle), b);
  EXPECT_EQ(RangRessourceCourante(base, GenreSalle), 2u);
}

TEST_F(RessourcesParGenre, GenreNamesAndCaptions) {
  EXPECT_EQ(NomGenreRessource(GenrePartieDeClasse), "PartieDivision");
  EXPECT_EQ(LibelleGenreRessource(GenreSalle), "Salle");
  EXPECT_EQ(NomGenreRessource(5), "???");
  EXPECT_EQ(LibelleGenreRessource(5), "???");
}

TEST_F(RessourcesParGenre, ComparableGenres) {
  // Rows: genre A 0..5; columns: genre B 0..5; 1 when incomparable.
  constexpr int attendu[6][6] = {{0, 1, 1, 1, 1, 1}, {1, 0, 0, 0, 1, 1}, {1, 0, 0, 0, 1, 1},
                                 {1, 0, 0, 0, 1, 1}, {1, 1, 1, 1, 0, 1}, {1, 1, 1, 1, 1, 1}};
  for (std::uint8_t a = 0; a < 6; ++a)
    for (std::uint8_t b = 0; b < 6; ++b)
      EXPECT_EQ(GenresIncomparables(a, b), attendu[a][b] == 1) << int(a) << "," << int(b);
}

TEST_F(RessourcesParGenre, OverlapAndContainmentOfGroupsClassesAndParts) {
  const std::uint32_t classe = NouvelleClasse(), autreClasse = NouvelleClasse(), partie = NouvellePartie(classe),
                      soeur = NouvellePartie(classe), etrangere = NouvellePartie(autreClasse),
                      groupe = NouveauGroupe(), p1 = Professeur(), p2 = Professeur();
  Composante(groupe, GenreClasse, classe);
  Composante(groupe, GenrePartieDeClasse, etrangere);
  Lier(partie, soeur);
  struct Cas {
    std::uint8_t GenreA;
    std::uint32_t A;
    std::uint8_t GenreB;
    std::uint32_t B;
    bool Recoupe, Contient, ContientInverse;
  };
  const Cas cas[] = {
      {GenrePartieDeClasse, partie, GenreClasse, classe, true, true, true},
      {GenrePartieDeClasse, etrangere, GenreClasse, classe, false, false, false},
      {GenreGroupe, groupe, GenreClasse, classe, true, true, false},
      {GenreGroupe, groupe, GenrePartieDeClasse, etrangere, true, true, false},
      // Components of components are not followed: a part of a component class.
      {GenreGroupe, groupe, GenrePartieDeClasse, partie, false, false, false},
      {GenrePartieDeClasse, partie, GenrePartieDeClasse, soeur, true, true, true},
      {GenrePartieDeClasse, partie, GenrePartieDeClasse, etrangere, false, false, false},
      {GenreClasse, classe, GenreClasse, autreClasse, false, false, false},
      {GenreClasse, classe, GenreClasse, classe, true, true, true},
      {GenreProfesseur, p1, GenreProfesseur, p2, false, false, false},
      {GenreProfesseur, p1, GenreProfesseur, p1, true, true, true},
      {GenreProfesseur, p1, GenreClasse, p1, false, false, false},
      {5, 1, 5, 1, false, false, false},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(testing::Message() << int(c.GenreA) << ":" << c.A << " " << int(c.GenreB) << ":" << c.B);
    EXPECT_EQ(RessourcesSeRecoupent(base, c.GenreA, c.A, c.GenreB, c.B), c.Recoupe);
    EXPECT_EQ(RessourcesSeRecoupent(base, c.GenreB, c.B, c.GenreA, c.A), c.Recoupe);
    EXPECT_EQ(RessourceContient(base, c.GenreA, c.A, c.GenreB, c.B), c.Contient);
    EXPECT_EQ(RessourceContient(base, c.GenreB, c.B, c.GenreA, c.A), c.ContientInverse);
  }
}

TEST_F(RessourcesParGenre, RoomGroupsAtAnyDepthAndCyclesAreRefused) {
  const std::uint32_t exterieur = Salle(), interieur = Salle(), salle = Salle(), autre = Salle();
  DansGroupeDeSalles(exterieur, interieur);
  DansGroupeDeSalles(interieur, salle);
  EXPECT_TRUE(RessourcesSeRecoupent(base, GenreSalle, exterieur, GenreSalle, salle));
  EXPECT_TRUE(RessourcesSeRecoupent(base, GenreSalle, salle, GenreSalle, exterieur));
  EXPECT_TRUE(RessourceContient(base, GenreSalle, exterieur, GenreSalle, salle));
  EXPECT_FALSE(RessourceContient(base, GenreSalle, salle, GenreSalle, exterieur));
  EXPECT_FALSE(RessourcesSeRecoupent(base, GenreSalle, autre, GenreSalle, salle));

  // A corrupt base: the outer group lies in the room it holds at depth 2; the walk up refuses it.
  DansGroupeDeSalles(salle, exterieur);
  EXPECT_THROW((void)RessourcesSeRecoupent(base, GenreSalle, autre, GenreSalle, salle), ECycleGroupesSalles);
  EXPECT_THROW((void)RessourceContient(base, GenreSalle, salle, GenreSalle, interieur), ECycleGroupesSalles);
  // A room outside the cycle is no part of it.
  EXPECT_FALSE(RessourceContient(base, GenreSalle, salle, GenreSalle, autre));
}

TEST_F(RessourcesParGenre, ClassesOfCoursesEachOnceThroughPartsAndGroups) {
  const std::uint32_t c1 = NouvelleClasse(), c2 = NouvelleClasse(), c3 = NouvelleClasse(), c4 = NouvelleClasse(),
                      c5 = NouvelleClasse(), partieC2 = NouvellePartie(c2), partieC1 = NouvellePartie(c1),
                      groupe = NouveauGroupe(), sousGroupe = NouveauGroupe(), prof = Professeur(), salle = Salle();
  Composante(groupe, GenreClasse, c3);
  Composante(groupe, GenrePartieDeClasse, partieC1);
  // A corrupt base: the group holds a sub-group that holds it again.
  Composante(groupe, GenreGroupe, sousGroupe);
  Composante(sousGroupe, GenreClasse, c4);
  Composante(sousGroupe, GenreGroupe, groupe);

  const std::uint32_t a = CreerCours(Modele()), b = CreerCours(Modele()), seul = CreerCours(Modele());
  AjouterRelation(a, GenreClasse, c1);
  AjouterRelation(a, GenrePartieDeClasse, partieC2);
  AjouterRelation(a, GenreProfesseur, prof);
  AjouterRelation(b, GenreClasse, c1);
  AjouterRelation(b, GenreGroupe, groupe);
  AjouterRelation(b, GenreSalle, salle);
  AjouterRelation(seul, GenreClasse, c5);

  ASSERT_TRUE(TableCours()->AllerA(seul));
  TypeTableauIndices classes;
  AjouterClassesDesCours(base, {a, b, a, 999}, classes);
  EXPECT_EQ(Liste(classes), (std::vector<std::uint32_t>{c1, c2, c3, c4}));
  EXPECT_EQ(TypeQo::ArticleCourant(TableCours()->Curseur()), seul);

  AjouterClassesDuCours(base, seul, classes);
  EXPECT_EQ(classes.Nombre(), 5u);
}

TEST(TableRessources, GrowsByItsStepAndEmpties) {
  TTableRessources t(16);
  EXPECT_EQ(t.Nombre(), 0u);
  EXPECT_EQ(t.Capacite(), 0u);
  for (std::uint32_t i = 1; i <= 17; ++i) t.Ajouter(static_cast<std::uint8_t>(i % 5), i);
  EXPECT_EQ(t.Nombre(), 17u);
  EXPECT_EQ(t.Capacite(), 32u);
  EXPECT_EQ(t[16], (TEntreeRessource{2, 17}));
  t.Vider();
  EXPECT_EQ(t.Nombre(), 0u);
  EXPECT_EQ(t.Capacite(), 0u);
  EXPECT_EQ(TTableRessources(0).PasCroissance(), 1u);
}

}  // namespace brevanor::test
