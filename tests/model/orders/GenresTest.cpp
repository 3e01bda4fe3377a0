// Kinds declared as data: the records' conversions both ways (references as idents, texts
// held to their width), the record table's indexes, the declarations that do not hold
// together, and the precision-entry table.
#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "core/services/Qo.h"
#include "model/GenresEssai.h"
#include "model/timetable/precisions/SaisiePrecision.h"
#include "netbase/DeclarationsTables.h"

namespace brevanor::test {

class GenresTable : public BaseGenresEssai {
 protected:
  void SetUp() override {
    BaseGenresEssai::SetUp();
    AjouterNombre(GenreRelationEssai, 5);   // ident 1
    relation = AjouterNombre(GenreRelationEssai, 6);  // ident 2
    matiere = AjouterMatiere("Histoire");
    alternance = AjouterNombre(GenreAlternanceEssai, 1);
    TypePonderationEssai p;
    p.Coefficient = 2.5;
    ponderation = Ajouter(GenrePonderationEssai, &p);
  }
  TypeSaisiePrecision Saisie(std::uint32_t rel, std::uint32_t indice) const {
    TypeSaisiePrecision s;
    s.NumeroRelationCoursRessource = rel;
    s.IndiceGroupePrecision = indice;
    s.Matiere = matiere;
    s.Alternance = alternance;
    s.Ponderation = ponderation;
    s.DomainePrecise.Inclure(3);
    s.FormePrecision = 2;
    EcrireTexteCourt(&s.NomGroupePrecise, 255, "Groupe é");
    return s;
  }
  std::uint32_t relation = 0, matiere = 0, alternance = 0, ponderation = 0;
};

namespace {

std::uint32_t genresTestU32(const std::uint8_t* p) {
  std::uint32_t v = 0;
  std::memcpy(&v, p, 4);
  return v;
}

}  // namespace

TEST_F(GenresTable, UnRecordTravelsWithIdentsAndComesBackWhole) {
  TNetGenre* t = Table(GenreSaisiePrecision);
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(t->GetTailleArticle(), 300u);
  const TypeSaisiePrecision s = Saisie(relation, 4);
  std::array<std::uint8_t, 300> reseau{};
  Liberer(t->SerialiserArticle(&s, reseau.data(), 1));
  std::uint32_t identRelation = 0;
  ASSERT_TRUE(Table(GenreRelationEssai)->IdentDeNumero(relation, identRelation));
  EXPECT_EQ(genresTestU32(&reseau[4]), identRelation);
  EXPECT_EQ(reseau[12], 2);
  EXPECT_EQ(reseau[43], 8);  // "Groupe é" in 8 bytes of Windows-1252
  EXPECT_EQ(reseau[51], 0xE9);

  TypeSaisiePrecision retour;
  std::memset(static_cast<void*>(&retour), 0x5A, sizeof retour);  // whatever was there goes
  Liberer(t->DeserialiserArticle(reseau.data(), &retour, 0));
  EXPECT_EQ(std::memcmp(&retour, &s, sizeof s), 0);
}

TEST_F(GenresTable, AReferenceThatCannotBeConvertedFailsWithTheKindsText) {
  TNetGenre* t = Table(GenreSaisiePrecision);
  TypeSaisiePrecision s = Saisie(relation, 0);
  std::array<std::uint8_t, 300> reseau{};
  ASSERT_EQ(t->SerialiserArticle(&s, reseau.data(), 1), nullptr);
  std::uint32_t inconnu = 77;
  std::memcpy(&reseau[24], &inconnu, 4);  // a subject ident no record has
  TypeSaisiePrecision retour;
  TErreur* e = t->DeserialiserArticle(reseau.data(), &retour, 0);
  ASSERT_NE(e, nullptr);
  Liberer(e);
  EXPECT_EQ(t->DernierEchec(), "Matière inexistante");
  EXPECT_EQ(retour.Matiere, 0u);
  EXPECT_EQ(retour.Alternance, alternance);  // the other fields still converted

  // Zero is never converted; a number with no record fails the other way.
  s.Partition = 0;
  s.Ponderation = 999;
  EXPECT_NE(t->SerialiserArticle(&s, reseau.data(), 1), nullptr);
  EXPECT_EQ(t->DernierEchec(), "Pondération inexistante");
}

// A record's references lead to tables of several classes (relations, subjects, alternations,
// weightings), asked by turns record after record and in both directions: each is translated
// every time, and a subject ident that no record has still fails between good ones.
TEST_F(GenresTable, ReferencesToTablesOfSeveralClassesByTurns) {
  TNetGenre* t = Table(GenreSaisiePrecision);
  const std::uint32_t autreRelation = AjouterNombre(GenreRelationEssai, 7);
  const std::uint32_t autreMatiere = AjouterMatiere("Géographie");
  for (int tour = 0; tour < 3; ++tour) {
    for (const std::uint32_t rel : {relation, autreRelation}) {
      for (const std::uint32_t mat : {matiere, autreMatiere, 0u}) {
        TypeSaisiePrecision s = Saisie(rel, 1);
        s.Matiere = mat;
        std::array<std::uint8_t, 300> reseau{};
        if (mat == 0u) {
          // A subject number with no record fails the way out; a subject ident with none
          // the way back.
          s.Matiere = 999;
          EXPECT_NE(t->SerialiserArticle(&s, reseau.data(), 1), nullptr);
          EXPECT_EQ(t->DernierEchec(), "Matière inexistante");
          s.Matiere = matiere;
          ASSERT_EQ(t->SerialiserArticle(&s, reseau.data(), 1), nullptr);
          std::uint32_t inconnu = 77;
          std::memcpy(&reseau[24], &inconnu, 4);
          TypeSaisiePrecision retour;
          TErreur* e = t->DeserialiserArticle(reseau.data(), &retour, 0);
          EXPECT_NE(e, nullptr);
          Liberer(e);
          EXPECT_EQ(retour.Alternance, alternance);
          EXPECT_EQ(retour.NumeroRelationCoursRessource, rel);
          continue;
        }
        ASSERT_EQ(t->SerialiserArticle(&s, reseau.data(), 1), nullptr) << tour;
        std::uint32_t identRelation = 0, identMatiere = 0;
        ASSERT_TRUE(Table(GenreRelationEssai)->IdentDeNumero(rel, identRelation));
        ASSERT_TRUE(Table(GenreMatiereEssai)->IdentDeNumero(mat, identMatiere));
        EXPECT_EQ(genresTestU32(&reseau[4]), identRelation);
        EXPECT_EQ(genresTestU32(&reseau[24]), identMatiere);
        TypeSaisiePrecision retour;
        std::memset(static_cast<void*>(&retour), 0x5A, sizeof retour);
        ASSERT_EQ(t->DeserialiserArticle(reseau.data(), &retour, 0), nullptr) << tour;
        EXPECT_EQ(std::memcmp(&retour, &s, sizeof s), 0) << tour << " " << rel << " " << mat;
      }
    }
  }
}

TEST_F(GenresTable, AShortTextLongerThanItsWidthIsAConversionError) {
  TNetGenre* t = Table(GenreLibelleEssai);
  std::array<std::uint8_t, 25> reseau{};
  reseau[0] = 9;                          // ident
  reseau[4] = 21;                         // one more than the width
  TypeLibelleEssai m;
  TErreur* e = t->DeserialiserArticle(reseau.data(), &m, 0);
  EXPECT_NE(e, nullptr);
  Liberer(e);
  reseau[4] = 20;
  EXPECT_EQ(t->DeserialiserArticle(reseau.data(), &m, 0), nullptr);
  EXPECT_EQ(m.Ident, 9u);

  m.Libelle.Longueur = 200;  // a memory record that passes its width does not go out
  e = t->SerialiserArticle(&m, reseau.data(), 1);
  EXPECT_NE(e, nullptr);
  Liberer(e);

  TypeLibelleEssai n;
  EcrireTexteCourt(&n.Libelle, 20, "Éducation physique et sportive");  // cut to its width
  EXPECT_EQ(LireTexteCourt(&n.Libelle), "Éducation physique e");
}

TEST_F(GenresTable, IndexesFollowTheDeclaration) {
  // The subjects' label index compares by the locale, case ignored.
  AjouterLibelle("Histoire");
  AjouterLibelle("biologie");
  AjouterLibelle("Anglais");
  TNetGenre* m = Table(GenreLibelleEssai);
  std::vector<std::string> ordre;
  TypeLibelleEssai a;
  for (std::uint32_t p = 1; p <= m->NombreArticles(); ++p) {
    TypeQo::LireALaPosition(m->Curseur(), 3, p, &a);
    ordre.push_back(LireTexteCourt(&a.Libelle));
  }
  EXPECT_EQ(ordre, (std::vector<std::string>{"Anglais", "biologie", "Histoire"}));

  // The precision entries' (relation, group index) is unique.
  TNetGenre* t = Table(GenreSaisiePrecision);
  for (std::uint32_t indice : {3u, 1u}) {
    TypeSaisiePrecision s = Saisie(relation, indice);
    Ajouter(GenreSaisiePrecision, &s);
  }
  TypeSaisiePrecision autre = Saisie(1, 7);
  const std::uint32_t septieme = Ajouter(GenreSaisiePrecision, &autre);
  TypeSaisiePrecision doublon = Saisie(relation, 3);
  std::uint32_t numero = 0;
  TErreur* e = t->Creer(&doublon, numero);
  EXPECT_NE(e, nullptr);
  Liberer(e);
  EXPECT_EQ(t->NombreArticles(), 3u);

  EXPECT_EQ(IndicesGroupesDeRelation(t, relation), (std::vector<std::uint32_t>{1, 3}));
  EXPECT_TRUE(IndicesGroupesDeRelation(t, 9).empty());
  ASSERT_TRUE(ExisteSaisiePrecision(t, 1, 7));
  EXPECT_EQ(TypeQo::ArticleCourant(t->Curseur()), septieme);
  EXPECT_FALSE(ExisteSaisiePrecision(t, 1, 6));
}

TEST_F(GenresTable, EveryKindKeepsItsRecordsThroughTheBaseFile) {
  TypeSaisiePrecision s = Saisie(relation, 2);
  Ajouter(GenreSaisiePrecision, &s);
  std::uint32_t identEntree = 0;
  ASSERT_TRUE(Table(GenreSaisiePrecision)->IdentDeNumero(1, identEntree));
  Rouvrir();
  TNetGenre* t = Table(GenreSaisiePrecision);
  ASSERT_EQ(t->NombreArticles(), 1u);
  std::uint32_t numero = 0;
  ASSERT_TRUE(t->NumeroDIdent(identEntree, numero));
  TypeSaisiePrecision lu;
  TypeQo::LireArticle(t->Curseur(), numero, &lu);
  lu.Position = s.Position = 0;
  lu.Ident = s.Ident = 0;
  EXPECT_EQ(std::memcmp(&lu, &s, sizeof s), 0);
  TypePonderationEssai p;
  TypeQo::LireArticle(Table(GenrePonderationEssai)->Curseur(), ponderation, &p);
  EXPECT_EQ(p.Coefficient, 2.5);
}

TEST(Genres, ADeclarationThatDoesNotHoldTogetherIsRefused) {
  struct TCas {
    TChampGenre Champ;
    const char* Attendu;
  };
  static constexpr std::array<std::uint8_t, 1> cle{1};
  const std::array<TCas, 5> cas{{
      {ChampEntier("Hors", 8, 10), "Hors : hors de l'article"},
      {ChampEntier("Trois", 8, 4, 3), "Trois : taille d'entier"},
      {ChampTexte("Vide", 8, 4, 0), "Vide : largeur"},
      {ChampReference("SansGenre", 8, 4, nullptr, "x", 11), "SansGenre : genre référencé"},
      {ChampEntier("Court", 8, 4, 2), "index 3"},  // a 2-byte integer has no index order
  }};
  for (const TCas& c : cas) {
    const std::array champs{ChampEntier("Ident", 4, 0), c.Champ};
    const std::array index{TIndexGenre{3, cle, false}};
    TGenreTable g{.Nom = "DEFAUT", .TailleMemoire = 12, .TailleReseau = 12, .Champs = champs};
    if (std::string(c.Attendu) == "index 3") g.Index = index;
    EXPECT_EQ(DefautDeclaration(g), c.Attendu);
    EXPECT_FALSE(EnregistrerGenre(g));
  }
  const std::array champs{ChampEntier("Ident", 4, 0)};
  const std::array index{TIndexGenre{4, cle, false}};  // an index number skipped
  TGenreTable g{.Nom = "DEFAUT", .TailleMemoire = 12, .TailleReseau = 12, .Champs = champs, .Index = index};
  EXPECT_EQ(DefautDeclaration(g), "index 4");
  EXPECT_FALSE(EnregistrerGenre(GenreSaisiePrecision));  // registered once, when its module started
  EXPECT_EQ(GenreParNom("WinSaisiePrecision"), &GenreSaisiePrecision);
}

// The registry reads every kind after the kinds it refers to, kinds that refer to each other
// aside (a cycle keeps its order): checked on every kind the program registers.
TEST(Genres, EveryKindIsReadAfterTheKindsItRefersTo) {
  const std::vector<TDeclarationGenreTable>& liste = RegistreGenresTables().Declarations();
  std::map<std::string, std::size_t> position;
  for (std::size_t i = 0; i < liste.size(); ++i) position.emplace(liste[i].Nom, i);
  std::vector<std::vector<std::size_t>> nommes(liste.size());
  for (std::size_t i = 0; i < liste.size(); ++i) {
    const TGenreTable* g = GenreParNom(liste[i].Nom);
    if (g == nullptr) continue;
    for (const TChampGenre& c : g->Champs) {
      if (c.Forme != FormeChamp::Reference || c.Reseau == SansReseau) continue;
      std::vector<const char*> noms(c.GenresSelon.begin(), c.GenresSelon.end());
      noms.push_back(c.Genre);
      for (const char* n : noms)
        if (n != nullptr && position.count(n) != 0 && position[n] != i) nommes[i].push_back(position[n]);
    }
  }
  auto atteint = [&](std::size_t de, std::size_t vers) {
    std::vector<bool> vu(liste.size());
    std::vector<std::size_t> pile{de};
    while (!pile.empty()) {
      const std::size_t k = pile.back();
      pile.pop_back();
      if (k == vers) return true;
      if (vu[k]) continue;
      vu[k] = true;
      for (std::size_t j : nommes[k]) pile.push_back(j);
    }
    return false;
  };
  std::size_t references = 0;
  for (std::size_t i = 0; i < liste.size(); ++i)
    for (std::size_t j : nommes[i]) {
      ++references;
      EXPECT_TRUE(j < i || atteint(j, i)) << liste[i].Nom << " is read before " << liste[j].Nom;
    }
  EXPECT_GT(references, 50u);  // the program's kinds do refer to one another
}

}  // namespace brevanor::test
