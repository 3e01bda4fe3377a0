// The places and precisions of bases older than version 14: declared only for such a base, their
// 40- and 28-byte records built by hand from their offsets, the places turned into cities of
// birth (one city per place, an existing city of the name reused), the precisions of a course
// walked in order and a room precision's count bounded by the course's relations.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "core/objects/Version.h"
#include "core/services/Qo.h"
#include "model/OutilsEleves.h"
#include "model/administration/Villes.h"
#include "model/conversion/ConversionBasesAnciennes.h"
#include "model/courses/Eleves.h"
#include "model/establishment/LieuxPrecisions.h"
#include "model/orders/ProceduresGenres.h"
#include "model/orders/TableGenre.h"
#include "model/timetable/relations/RelationCoursRessource.h"
#include "netbase/DeclarationsTables.h"
#include "netbase/NetBaseZoK.h"

namespace brevanor::test {
namespace {

TVersionLogiciel lieuxVersion(std::uint32_t majeure, std::uint32_t mineure) {
  return TVersionLogiciel::Nouvelle("ZOK", majeure, mineure, 0, 0);
}

void lieuxPoser32(std::vector<std::uint8_t>& o, std::size_t decalage, std::uint32_t v) {
  std::memcpy(o.data() + decalage, &v, 4);
}

class LieuxPrecisions : public BaseElevesEssai {
 protected:
  // A fresh base whose header says that version, its tables declared for it.
  void OuvrirVersion(const TVersionLogiciel& version) {
    InstallerServicesEleves(contexte, 0, nullptr);
    Liberer(base);
    base = Creer<TNetBaseZoK>(&contexte, 0, Chemin(), ".ZOK", nullptr, nullptr);
    base->DefinirEntete(version);
    base->DeclarerTablesDe(RegistreGenresTables());
    services.Base = base;
    InstallerServicesEleves(contexte, 0, &services);
    services.Regime = Reference("REGIME", 0);
    services.RegimeSortie = Reference("REGIMESORTIE", 0);
  }
  std::uint32_t Lieu(const char* nom, std::uint32_t pays = 0) {
    TypeLieu l;
    EcrireTexteCourt(&l.Nom, LongueurNomLieu, nom);
    l.Pays = pays;
    return Ajouter(GenreLieu, &l);
  }
  std::uint32_t IdentDe(TNetGenre* t, std::uint32_t n) const { return TNetQo::IdentDeNumeroDe(t, n); }
  std::uint32_t VilleNaissance(std::uint32_t eleve) const {
    TypeEleve e;
    EXPECT_TRUE(TypeQo::LireArticle(TEleve::Table(base)->Curseur(), eleve, &e));
    return e.VilleNaissance;
  }
};

TEST_F(LieuxPrecisions, OnlyABaseOlderThanVersion14DeclaresBothTables) {
  const struct {
    TVersionLogiciel Version;
    bool Declarees;
  } cas[] = {{lieuxVersion(13, 5), true}, {lieuxVersion(12, 0), true}, {lieuxVersion(14, 0), false},
             {lieuxVersion(15, 2), false}};
  for (const auto& c : cas) {
    OuvrirVersion(c.Version);
    EXPECT_EQ(TableLieux(base) != nullptr, c.Declarees) << c.Version.Majeure;
    EXPECT_EQ(TablePrecisionsAnciennes(base) != nullptr, c.Declarees) << c.Version.Majeure;
    EXPECT_EQ(ClassePourEntete(GenreLieu, c.Version), c.Declarees ? "TNetLieu" : "");
    EXPECT_EQ(ClassePourEntete(GenrePrecisionAncienne, c.Version), c.Declarees ? "TNetPrecision" : "");
  }
}

// The 40-byte place: ident, name, country ident; an unknown country is refused with its text.
TEST_F(LieuxPrecisions, APlaceIsReadFromItsOlderRecord) {
  OuvrirVersion(lieuxVersion(13, 0));
  const std::uint32_t pays = Reference("PAYS", 1);
  std::vector<std::uint8_t> o(40, 0);
  lieuxPoser32(o, 0, 77);
  o[4] = 4;
  std::memcpy(o.data() + 5, "Lyon", 4);
  lieuxPoser32(o, 36, IdentDe(Table(*GenreParNom("PAYS")), pays));
  TypeLieu l;
  ASSERT_TRUE(ConvertirVersMemoireDepuis(GenreLieu, GenreLieu.Anciennes[0], base, o.data(), &l));
  EXPECT_EQ(l.Ident, 77u);
  EXPECT_EQ(LireTexteCourt(&l.Nom), "Lyon");
  EXPECT_EQ(l.Pays, pays);
  lieuxPoser32(o, 36, 99999);
  std::string echec;
  EXPECT_FALSE(ConvertirVersMemoireDepuis(GenreLieu, GenreLieu.Anciennes[0], base, o.data(), &l, &echec));
  EXPECT_EQ(echec, "Pays inexistant");
}

// Two students of one place get one city, an existing city of the name is reused, a student
// whose place is not in the table keeps no city, a student gone is left out; a new declaration
// of the table empties the mappings.
TEST_F(LieuxPrecisions, PlacesBecomeTheStudentsCitiesOfBirth) {
  OuvrirVersion(lieuxVersion(13, 0));
  const std::uint32_t lyon = Lieu("Lyon"), brest = Lieu("Brest");
  ASSERT_TRUE(ChercherOuCreerVille(base, "Brest", {}));
  const std::uint32_t brestVille = NumeroCourantTable(TVille::Table(base));
  const std::uint32_t villesAvant = TVille::Table(base)->NombreArticles();
  const std::uint32_t a = Eleve("A"), b = Eleve("B"), c = Eleve("C"), d = Eleve("D");
  TNetGenre* eleves = TEleve::Table(base);
  TNetGenre* lieux = TableLieux(base);
  EXPECT_EQ(NumeroDeLieu(base, IdentDe(lieux, lyon)), lyon);
  EXPECT_TRUE(ChercherLieuParIdent(base, IdentDe(lieux, brest)));
  EXPECT_FALSE(ChercherLieuParIdent(base, 4242));
  AjouterNaissanceLieu(base, IdentDe(lieux, lyon), IdentDe(eleves, a));
  AjouterNaissanceLieu(base, IdentDe(lieux, lyon), IdentDe(eleves, b));
  AjouterNaissanceLieu(base, IdentDe(lieux, brest), IdentDe(eleves, c));
  AjouterNaissanceLieu(base, 4242, IdentDe(eleves, d));  // no such place
  AjouterNaissanceLieu(base, IdentDe(lieux, brest), 98765);  // no such student
  ConvertirLieuxEnVilles(base);
  EXPECT_NE(VilleNaissance(a), 0u);
  EXPECT_EQ(VilleNaissance(a), VilleNaissance(b));
  EXPECT_EQ(VilleNaissance(c), brestVille);
  EXPECT_EQ(VilleNaissance(d), 0u);
  EXPECT_EQ(TVille::Table(base)->NombreArticles(), villesAvant + 1);
  EXPECT_EQ(VilleDeLieu(base, IdentDe(lieux, lyon)), VilleNaissance(a));
  EXPECT_EQ(VilleDeLieu(base, 4242), 0u);

  // A base declaring the table again starts with nothing noted: the same idents there give
  // the student no city.
  const std::uint32_t identLyon = IdentDe(lieux, lyon), identA = IdentDe(eleves, a);
  AjouterNaissanceLieu(base, identLyon, identA);
  OuvrirVersion(lieuxVersion(13, 0));
  const std::uint32_t lyon2 = Lieu("Lyon"), a2 = Eleve("A");
  ASSERT_EQ(IdentDe(TableLieux(base), lyon2), identLyon);
  ASSERT_EQ(IdentDe(TEleve::Table(base), a2), identA);
  ConvertirLieuxEnVilles(base);
  EXPECT_EQ(VilleNaissance(a2), 0u);
}

// With no other place conversion installed, the older tables' run of a base before 14 turns the
// base's own places into the students' cities of birth.
TEST_F(LieuxPrecisions, TheOlderTablesRunConvertsTheBasesOwnPlaces) {
  OuvrirVersion(lieuxVersion(13, 0));
  const std::uint32_t lyon = Lieu("Lyon");
  const std::uint32_t a = Eleve("A");
  AjouterNaissanceLieu(base, IdentDe(TableLieux(base), lyon), IdentDe(TEleve::Table(base), a));
  ASSERT_EQ(VilleNaissance(a), 0u);
  ConvertirTablesAnciennes(contexte, 0);
  EXPECT_NE(VilleNaissance(a), 0u);
  EXPECT_EQ(VilleDeLieu(base, IdentDe(TableLieux(base), lyon)), VilleNaissance(a));
}

// The precisions of a course in index 4 order (genre, resource, teacher), the walk stopped by
// the routine; a room precision covers its count of the room's relations from the one it names,
// never past the last.
TEST_F(LieuxPrecisions, APrecisionsCourseWalkAndItsRoomCountBounded) {
  OuvrirVersion(lieuxVersion(13, 0));
  const auto relation = [&](std::uint32_t cours, std::uint8_t genre, std::uint32_t ressource) {
    TypeRelationCoursRessource r = TRelationCoursRessource::Initialiser(base);
    r.Cours = cours;
    r.GenreRessource = genre;
    r.Ressource = ressource;
    return Ajouter(GenreRelationCoursRessource, &r);
  };
  const std::uint32_t r1 = relation(5, 4, 9), r2 = relation(5, 4, 9), r3 = relation(5, 4, 9);
  (void)relation(6, 4, 9);
  const auto precision = [&](std::uint32_t cours, std::uint8_t genre, std::uint32_t ressource, std::uint32_t rel,
                             std::uint32_t nombre, std::uint32_t prof) {
    TypePrecisionAncienne p;
    p.Cours = cours;
    p.Genre = genre;
    p.Ressource = ressource;
    p.Relation = rel;
    p.Nombre = nombre;
    p.Professeur = prof;
    return Ajouter(GenrePrecisionAncienne, &p);
  };
  const std::uint32_t salle = precision(5, 4, 9, r2, 5, 1);
  const std::uint32_t groupe = precision(5, 1, 3, r1, 1, 2);
  const std::uint32_t classe = precision(5, 2, 3, r3, 1, 1);
  (void)precision(6, 1, 1, r1 + 100, 1, 1);
  std::vector<std::uint32_t> vues;
  EXPECT_FALSE(PourChaquePrecisionDuCours(base, 5, [&](std::uint32_t p) {
    vues.push_back(p);
    return false;
  }));
  EXPECT_EQ(vues, (std::vector<std::uint32_t>{groupe, classe, salle}));
  vues.clear();
  EXPECT_TRUE(PourChaquePrecisionDuCours(base, 5, [&](std::uint32_t p) {
    vues.push_back(p);
    return p == classe;
  }));
  EXPECT_EQ(vues, (std::vector<std::uint32_t>{groupe, classe}));
  // Count 5 from the second of three relations: two.
  EXPECT_EQ(RelationsCouvertesParPrecision(base, salle), (std::vector<std::uint32_t>{r2, r3}));
  EXPECT_TRUE(RelationsCouvertesParPrecision(base, precision(5, 4, 9, r3, 0, 3)).empty());
  EXPECT_EQ(RelationsCouvertesParPrecision(base, precision(5, 4, 9, r1, 2, 4)), (std::vector<std::uint32_t>{r1, r2}));
  EXPECT_TRUE(RelationsCouvertesParPrecision(base, precision(5, 4, 8, r1, 2, 4)).empty());
}

}  // namespace
}  // namespace brevanor::test
