// The precision entries of complex courses: their 300-byte stored form, the references kept at
// none when read from the base file, the reference checks in their order with their
// corrections, the text dump, and the walks by relation and by referenced record.
#include <gtest/gtest.h>

#include <array>
#include <cstring>

#include "core/services/Qo.h"
#include "core/services/Verification.h"
#include "model/GenresEssai.h"
#include "model/orders/OrdresGenres.h"
#include "model/orders/ResultatParCode.h"
#include "model/orders/TableGenre.h"
#include "model/timetable/precisions/SaisiePrecision.h"
#include "model/timetable/relations/RelationCoursRessource.h"
#include "netbase/NetQo.h"

namespace brevanor::test {
namespace {

// The copy avoids reading an unaligned address through a pointer. The value comes out in the byte
// order of the machine.
std::uint32_t saisieEssaiU32(const std::uint8_t* p) {
  std::uint32_t v = 0;
  std::memcpy(&v, p, 4);
  return v;
}

// Each test starts with one relation, one subject, one alternation and two weightings, so that
// every reference of the model entry points to a record that exists.
class SaisiesPrecision : public BaseGenresEssai {
 protected:
  void SetUp() override {
    BaseGenresEssai::SetUp();
    TypePonderationEssai p;
    neutre = Ajouter(GenrePonderationEssai, &p);  // number 1: the neutral weighting
    // The second weighting must differ from the neutral one. An entry using it shows whether a
    // correction really replaced the reference.
    p.Coefficient = 2;
    ponderation = Ajouter(GenrePonderationEssai, &p);
    relation = AjouterNombre(GenreRelationEssai, 6);
    matiere = AjouterMatiere("Histoire");
    alternance = AjouterNombre(GenreAlternanceEssai, 1);
    saisies = Table(GenreSaisiePrecision);
    ASSERT_NE(saisies, nullptr);
  }
  // Gives a valid entry in memory only, nothing is stored. Tests change one field or more before
  // they add it. Partition is not set here, so it keeps its default, which is stored as 0.
  TypeSaisiePrecision Modele(std::uint32_t indice = 0) const {
    TypeSaisiePrecision s;
    s.NumeroRelationCoursRessource = relation;
    s.IndiceGroupePrecision = indice;
    s.FormePrecision = 2;
    s.PartitionPredefinie = 7;
    s.Matiere = matiere;
    s.Alternance = alternance;
    s.Ponderation = ponderation;
    s.DomainePrecise = TypeDomaineHebdomadaire::Intervalle(3, 9);
    EcrireTexteCourt(&s.NomGroupePrecise, 255, "Latinistes é");
    return s;
  }
  // Returns the number found under the cursor, so it relies on the creation leaving the cursor on
  // the new record. The result object is released here whatever it says.
  std::uint32_t Creer(const TypeSaisiePrecision& s) {
    TResultatParCode* r = nullptr;
    EXPECT_TRUE(CreerSaisiePrecisionSurModele(saisies, s, &r));
    Liberer(r);
    return TypeQo::ArticleCourant(saisies->Curseur());
  }
  // Gives a copy taken at the time of the call. After a correction the record has to be read again
  // to see the change.
  TypeSaisiePrecision Lue(std::uint32_t numero) const {
    TypeSaisiePrecision s;
    TypeQo::LireArticle(saisies->Curseur(), numero, &s);
    return s;
  }
  // An empty text means the check had nothing to report. Otherwise it is the whole message, which
  // the tests search for pieces. The error object belongs to the caller of the check and is
  // released once its text is copied.
  std::string Verifier(bool corriger) {
    TypeOptionsVerification options = OptionVerification(OV_AvecMessage);
    if (corriger) options = options | OptionVerification(OV_AvecCorrection);
    auto o = CreerPossede<TOptionsVerification>(OV_Globale, options, false);
    TErreur* e = saisies->Verifier(o.get());
    const std::string texte = e != nullptr ? e->Message() : "";
    Liberer(e);
    return texte;
  }
  static bool Contient(const std::string& texte, const std::string& morceau) {
    return texte.find(morceau) != std::string::npos;
  }

  std::uint32_t neutre = 0, ponderation = 0, relation = 0, matiere = 0, alternance = 0;
  TNetGenre* saisies = nullptr;
};

TEST_F(SaisiesPrecision, TheStoredFormIs300BytesWithTheGroupNameAt43AndRoundTrips) {
  const TypeSaisiePrecision s = Lue(Creer(Modele(3)));
  // Starts at zero. The array is sized to the stored form, which the next assertion confirms
  // before anything is written into it.
  std::array<std::uint8_t, 300> octets{};
  ASSERT_EQ(GenreSaisiePrecision.TailleReseau, 300u);
  ASSERT_TRUE(ConvertirVersReseau(GenreSaisiePrecision, base, &s, octets.data()));
  // Every record keeps its ident at offset 4 of its memory form.
  auto ident = [&](const TGenreTable& g, std::uint32_t n) {
    std::vector<std::uint8_t> tampon(g.TailleMemoire);
    EXPECT_TRUE(TypeQo::LireArticle(Table(g)->Curseur(), n, tampon.data()));
    return saisieEssaiU32(tampon.data() + 4);
  };
  EXPECT_EQ(saisieEssaiU32(&octets[0]), s.Ident);
  // In memory a reference is a record number, while the stored form holds the ident of the record
  // referred to. The expected value is therefore looked up in the referenced table.
  EXPECT_EQ(saisieEssaiU32(&octets[4]), ident(GenreRelationEssai, relation));
  EXPECT_EQ(saisieEssaiU32(&octets[8]), 3u);
  EXPECT_EQ(octets[12], 2);
  // The form takes one byte at 12. Three zero bytes follow, so the next 32-bit value starts at 16.
  EXPECT_EQ(octets[13] | octets[14] | octets[15], 0);
  EXPECT_EQ(saisieEssaiU32(&octets[16]), 0u);  // no partition
  EXPECT_EQ(saisieEssaiU32(&octets[20]), 7u);
  EXPECT_EQ(saisieEssaiU32(&octets[24]), ident(GenreMatiereEssai, matiere));
  EXPECT_EQ(saisieEssaiU32(&octets[28]), ident(GenreAlternanceEssai, alternance));
  EXPECT_EQ(saisieEssaiU32(&octets[32]), ident(GenrePonderationEssai, ponderation));
  // The weeks take bytes 36 to 42, so the name starts at 43 with its length byte. With room for
  // 255 characters it ends at 298, and byte 299 is left at zero to reach 300.
  EXPECT_EQ(0, std::memcmp(&octets[36], &s.DomainePrecise, 7));
  EXPECT_EQ(octets[43], 12);  // "Latinistes é" in Windows-1252
  EXPECT_EQ(0, std::memcmp(&octets[44], "Latinistes \xE9", 12));
  EXPECT_EQ(octets[299], 0);

  TypeSaisiePrecision relue;
  ASSERT_TRUE(ConvertirVersMemoire(GenreSaisiePrecision, base, octets.data(), &relue));
  // The position is not restored from the stored bytes, so it is copied over before the two
  // records are compared byte for byte.
  relue.Position = s.Position;
  EXPECT_EQ(0, std::memcmp(&relue, &s, sizeof s));
}

// Read from the base file, an unknown weighting ident is kept as 0 with its failure; the
// check then gives the neutral weighting. From a request the record is refused.
TEST_F(SaisiesPrecision, AnUnknownWeightingLoadsAsZeroAndTheCheckSetsTheNeutralOne) {
  const TypeSaisiePrecision s = Modele(1);
  std::array<std::uint8_t, 300> octets{};
  ASSERT_TRUE(ConvertirVersReseau(GenreSaisiePrecision, base, &s, octets.data()));
  const std::uint32_t inconnu = 0x7777;
  // Offset 32 holds the weighting ident. Replacing these four bytes leaves all the other
  // references valid.
  std::memcpy(&octets[32], &inconnu, 4);
  TypeSaisiePrecision lue;
  EXPECT_FALSE(ConvertirVersMemoire(GenreSaisiePrecision, base, octets.data(), &lue));
  // Emptied so that the list compared below holds only what the read with the file flag adds.
  saisies->ReferencesInvalidesLues().clear();
  // The same bytes are refused by the plain conversion above and accepted with this flag. The bad
  // reference becomes 0, the others are resolved as usual, and the failure is noted in the table's
  // list.
  TErreur* e = saisies->DeserialiserArticle(octets.data(), &lue, TNetQo::DrapeauLectureFichier);
  ASSERT_EQ(e, nullptr) << e->Message();
  EXPECT_EQ(lue.Ponderation, 0u);
  EXPECT_EQ(lue.Matiere, matiere);
  EXPECT_EQ(saisies->ReferencesInvalidesLues(), std::vector<std::string>{"Pondération inexistante"});

  lue.Position = 0;
  lue.Ident = 0;
  const std::uint32_t n = TypeQo::AjouterDepuisTampon(saisies->Curseur(), &lue);
  ASSERT_NE(n, 0u);
  const std::string signale = Verifier(false);
  EXPECT_TRUE(Contient(signale, "Pondération inexistante SaisiePrecision")) << signale;
  EXPECT_EQ(Lue(n).Ponderation, 0u);  // a check alone changes nothing
  const std::string corrige = Verifier(true);
  EXPECT_TRUE(Contient(corrige, "Affectation pondération par défaut pour la saisie précision ")) << corrige;
  EXPECT_EQ(Lue(n).Ponderation, neutre);
  // A second check finds nothing, so the correction was saved in the record and not only reported.
  EXPECT_EQ(Verifier(false), "");
}

TEST_F(SaisiesPrecision, APrecisionWhoseRelationWasDeletedIsDeletedByTheCheck) {
  const std::uint32_t gardee = Creer(Modele(0));
  // A second relation, so that deleting it leaves the entry on the fixture's relation untouched. A
  // lost relation has no default to fall back on, unlike the other references, and the entry
  // itself goes.
  const std::uint32_t autre = AjouterNombre(GenreRelationEssai, 8);
  TypeSaisiePrecision m = Modele(0);
  m.NumeroRelationCoursRessource = autre;
  const std::uint32_t perdue = Creer(m);
  ASSERT_TRUE(TypeQo::Supprimer(Table(GenreRelationEssai)->Curseur(), autre));  // straight, nothing follows
  EXPECT_TRUE(Contient(Verifier(false), "RelationCoursRessource inexistante SaisiePrecision"));
  const std::string corrige = Verifier(true);
  EXPECT_TRUE(Contient(corrige, "Suppression de la saisie précision SaisiePrecision")) << corrige;
  EXPECT_FALSE(saisies->Existe(perdue));
  EXPECT_TRUE(saisies->Existe(gardee));
}

// The five checks run in their order: relation, partition, subject, weighting, alternation.
TEST_F(SaisiesPrecision, TheChecksRunInTheirOrder) {
  // The relation stays valid on purpose, because an entry without its relation is deleted and the
  // other corrections could not be seen.
  TypeSaisiePrecision m = Modele(0);
  m.Partition = 77;
  m.Matiere = 78;
  // A weighting of 0 counts as missing, just like the numbers 77 to 79 that match no record.
  m.Ponderation = 0;
  m.Alternance = 79;
  ASSERT_NE(TypeQo::AjouterDepuisTampon(saisies->Curseur(), &m), 0u);
  const std::string signale = Verifier(false);
  const std::size_t p = signale.find("Partition inexistante"), ma = signale.find("Matière inexistante"),
                    po = signale.find("Pondération inexistante"), a = signale.find("Alternance inexistante");
  // Checking the last position is enough. If an earlier message were absent, its position would be
  // npos, the largest value, and one of the comparisons below would fail.
  ASSERT_NE(a, std::string::npos) << signale;
  EXPECT_LT(p, ma);
  EXPECT_LT(ma, po);
  EXPECT_LT(po, a);
  // One correcting pass repairs all four references, as the empty report at the end shows.
  const std::string corrige = Verifier(true);
  for (const char* t : {"Affectation partition par défaut", "Affectation matiere par défaut",
                        "Affectation pondération par défaut", "Affectation alternance par défaut"})
    EXPECT_TRUE(Contient(corrige, t)) << t << "\n" << corrige;
  EXPECT_EQ(Verifier(false), "");
}

TEST_F(SaisiesPrecision, TheDumpShowsItsItemsAndTheForm) {
  const std::uint32_t n = Creer(Modele(0));
  const TypeSaisiePrecision s = Lue(n);
  const std::string attendu = "SaisiePrecision : N°" + std::to_string(n) + "; RelationCoursRessource = " +
                              std::to_string(relation) + "; FormePrecision = 'fpRessourceExclusive'; Partition = 0; " +
                              "PartitionPredefinie = '7'; DomainePrecise = '" +
                              TMethodesDomaine::EnTexte(s.DomainePrecise, 52) + "'; Matiere = " +
                              std::to_string(matiere) + "; Alternance = " + std::to_string(alternance) +
                              "; Ponderation = " + std::to_string(ponderation) + ";";
  // The mask turns on every option except bits 1 and 2. The form is written by its name, while the
  // predefined partition keeps its number.
  EXPECT_EQ(DecrireArticle(saisies, n, ~0u & ~6u), attendu);
}

TEST_F(SaisiesPrecision, WalksByRelationAndByRecordAndTheDeletionReport) {
  // Created with group indexes 2, 0, 1, so that the order of creation (b, a, c) differs from the
  // order of the indexes (a, c, b).
  const std::uint32_t b = Creer(Modele(2));
  const std::uint32_t a = Creer(Modele(0));
  TypeSaisiePrecision m = Modele(1);
  m.Matiere = AjouterMatiere("Latin");
  const std::uint32_t c = Creer(m);
  // The walk by relation follows the group index, not the order of creation.
  EXPECT_EQ(SaisiesPrecisionDeRelation(base, relation), (std::vector<std::uint32_t>{a, c, b}));
  // The 99 must be gone afterwards: the function replaces the list it is given and returns how
  // many it found.
  std::vector<std::uint32_t> liste{99};
  EXPECT_EQ(SaisiesPrecisionDeMatiere(base, liste, matiere), 2u);
  // By subject the entries come in order of creation, b before a. The third one has another
  // subject and is left out.
  EXPECT_EQ(liste, (std::vector<std::uint32_t>{b, a}));
  std::vector<std::uint32_t> vus;
  // Returning true from the callback ends the walk and becomes its result. It stops at c, so b is
  // never visited.
  EXPECT_TRUE(PourChaqueSaisiePrecisionDeRelation(base, relation, [&](std::uint32_t n) {
    vus.push_back(n);
    return TypeQo::ArticleCourant(saisies->Curseur()) == c;  // current in turn; stops here
  }));
  EXPECT_EQ(vus, (std::vector<std::uint32_t>{a, c}));
  // The deletion acts on the current record, so the cursor has to be placed first.
  ASSERT_TRUE(saisies->AllerA(c));
  TErreur* e = SupprimerSaisiePrecisionCourante(base);
  ASSERT_NE(e, nullptr);
  // The returned object is a report, not a failure: the record is gone all the same. Searching
  // backwards from position 0 tests that the message starts with this text.
  EXPECT_EQ(e->Message().rfind("Suppression de la saisie précision SaisiePrecision : N°", 0), 0u) << e->Message();
  Liberer(e);
  EXPECT_FALSE(saisies->Existe(c));
}

}  // namespace
}  // namespace brevanor::test
