// The course records of bases written by older versions: each older layout read from a
// record built by hand from its offsets, and a base of an older version saved again in the
// current layout.
#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <string>
#include <vector>

#include "core/objects/Version.h"
#include "core/services/Qo.h"
#include "model/OutilsCours.h"
#include "model/orders/TableGenre.h"
#include "netbase/DeclarationsTables.h"
#include "netbase/NetBaseZoK.h"

namespace brevanor::test {

namespace {

TVersionLogiciel coursAnciensVersion(std::uint32_t majeure, std::uint32_t mineure, std::uint32_t release) {
  return TVersionLogiciel::Nouvelle("ZOK", majeure, mineure, release, 0);
}

// A base that writes the header of version 10.5.
class CoursAnciensBase10 : public TNetBaseZoK {
 public:
  using TNetBaseZoK::TNetBaseZoK;
  TVersionLogiciel EnteteCourante() override { return coursAnciensVersion(10, 5, 0); }
};

template <class T>
void coursAnciensPoser(std::vector<std::uint8_t>& octets, std::size_t decalage, T valeur) {
  if (decalage + sizeof valeur <= octets.size()) std::memcpy(octets.data() + decalage, &valeur, sizeof valeur);
}

class CoursAnciens : public BaseCoursEssai {
 protected:
  std::uint32_t IdentDe(const char* genre, std::uint32_t numero) {
    std::uint32_t ident = 0;
    EXPECT_TRUE(TableDuGenre(base, genre)->IdentDeNumero(numero, ident)) << genre;
    return ident;
  }
  // A stored father course of `taille` bytes at the offsets every layout shares (references
  // as idents), and each late byte set: 38 = 2, 96 = 2, 97 = 1, 98 = 1, 99 = 6, 100 = 3.
  std::vector<std::uint8_t> Stocke(std::uint32_t taille) {
    std::vector<std::uint8_t> o(taille, 0);
    coursAnciensPoser<std::uint32_t>(o, 0, 77);  // Ident
    o[4] = SC_EnseignementNormal;
    coursAnciensPoser<std::uint32_t>(o, 20, 9);   // Place
    coursAnciensPoser<std::uint32_t>(o, 24, 3);   // Duree
    o[34] = EC_Pose;
    o[35] = PS_SemaineB;
    o[38] = 2;                                    // ModeRepartitionReel
    o[39] = PC_CoursPere;
    coursAnciensPoser<std::uint32_t>(o, 40, 12);  // IdentifiantCours
    coursAnciensPoser<std::uint16_t>(o, 46, 1);   // InfosCours
    coursAnciensPoser<std::uint32_t>(o, 60, IdentDe("MATIERE", matiere));
    coursAnciensPoser<std::uint32_t>(o, 64, IdentDe("DISCIPLINE", discipline));
    coursAnciensPoser<std::uint32_t>(o, 72, IdentDe("PONDERATION", ponderation));
    coursAnciensPoser<std::uint32_t>(o, 76, IdentDe("ALTERNANCE", alternance));
    coursAnciensPoser<std::uint32_t>(o, 80, IdentDe("MODALITE", modalite));
    o[88] = 1;  // CoursFilsVolatiles
    if (taille > 100) {
      o[96] = 2;
      o[97] = 1;
      o[98] = 1;
      o[99] = 6;
      o[100] = 3;
    }
    return o;
  }
};

// Each version is read by its layout; what a layout lacks reads as the course of that time
// had it (a father's distribution in force "Personnalisé", the one-block printing a flag).
TEST_F(CoursAnciens, EachLayoutReadsItsRecordBuiltFromItsOffsets) {
  struct Cas {
    TVersionLogiciel Version;
    const char* Lecteur;
    std::uint32_t Taille;
    std::array<std::uint8_t, 6> Tardifs;  // ModeReel, Export, CoEnseignement, Personnalise, MonoBloc, TypeImpression
  };
  const Cas cas[] = {
      {coursAnciensVersion(10, 5, 0), "TNetCoursAvant1100", 96, {5, 0, 0, 0, 0, 0}},
      {coursAnciensVersion(11, 9, 9), "TNetCoursAvant1200", 104, {5, 2, 0, 0, 0, 0}},
      {coursAnciensVersion(12, 0, 5), "TNetCoursAvant1206", 104, {5, 2, 1, 0, 0, 0}},
      {coursAnciensVersion(12, 0, 6), "TNetCoursAvant1300", 104, {5, 2, 1, 1, 0, 0}},
      {coursAnciensVersion(13, 0, 2), "TNetCoursAvant1303", 104, {2, 2, 1, 1, 0, 0}},
      {coursAnciensVersion(13, 0, 3), "TNetCoursAvant1304", 104, {2, 2, 1, 1, 1, 3}},
      {coursAnciensVersion(13, 0, 4), "TNetCours", 104, {2, 2, 1, 1, 6, 3}},
  };
  for (const Cas& k : cas) {
    ASSERT_EQ(ClassePourEntete(GenreCours, k.Version), k.Lecteur);
    const TFormeAncienne* forme = FormePourEntete(GenreCours, k.Version);
    EXPECT_EQ(forme != nullptr ? forme->TailleReseau : TailleReseauCours, k.Taille) << k.Lecteur;
    const std::vector<std::uint8_t> o = Stocke(k.Taille);
    TypeCours c;
    std::string echec;
    const bool lu = forme != nullptr ? ConvertirVersMemoireDepuis(GenreCours, *forme, base, o.data(), &c, &echec)
                                     : ConvertirVersMemoire(GenreCours, base, o.data(), &c, &echec);
    ASSERT_TRUE(lu) << k.Lecteur << " " << echec;
    EXPECT_EQ((std::array<std::uint8_t, 6>{c.ModeRepartitionReel, c.StatusExportMorVane, c.CoEnseignement,
                                           c.PersonnaliseForce, c.ImpressionMonoBloc, c.TypeImpressionSeances}),
              k.Tardifs)
        << k.Lecteur;
    // The shared offsets, the references back to numbers.
    EXPECT_EQ(c.Ident, 77u);
    EXPECT_EQ(c.Place, 9u);
    EXPECT_EQ(c.Duree, 3u);
    EXPECT_EQ(c.Etat, EC_Pose);
    EXPECT_EQ(c.Periode, PS_SemaineB);
    EXPECT_EQ(c.IdentifiantCours, 12u);
    EXPECT_EQ(c.InfosCours, 1u);
    EXPECT_EQ(c.CoursFilsVolatiles, 1u);
    EXPECT_EQ(c.Matiere, matiere);
    EXPECT_EQ(c.Modalite, modalite);
  }
  // A flag of 1 read from 13.0.3 is the set with bit 0, as any non-zero value.
  std::vector<std::uint8_t> o = Stocke(104);
  o[99] = 1;
  TypeCours c;
  ASSERT_TRUE(ConvertirVersMemoireDepuis(GenreCours, *FormePourEntete(GenreCours, coursAnciensVersion(13, 0, 3)),
                                         base, o.data(), &c));
  EXPECT_EQ(c.ImpressionMonoBloc, 1u);
  // A simple course read before 13.0.3 has no distribution in force.
  o[39] = PC_CoursSimple;
  ASSERT_TRUE(ConvertirVersMemoireDepuis(GenreCours, *FormePourEntete(GenreCours, coursAnciensVersion(12, 0, 6)),
                                         base, o.data(), &c));
  EXPECT_EQ(c.ModeRepartitionReel, 0u);
}

// A base of version 10 opens through its 96-byte layout; saved again it is written in the
// current layout, so that a field only the current layout holds survives the next opening.
TEST_F(CoursAnciens, ABaseSavedAgainIsWrittenInTheCurrentLayout) {
  // The version-10 file: its reference records, then a father course.
  Liberer(base);
  base = Creer<CoursAnciensBase10>(&contexte, 0, Chemin(), ".ZOK", nullptr, nullptr);
  base->DefinirEntete(base->EnteteCourante());
  base->DeclarerTablesDe(RegistreGenresTables());
  ASSERT_EQ(TableCours()->NomLecteur(), "TNetCoursAvant1100");
  matiere = AjouterMatiere("Histoire");
  discipline = AjouterNombre(GenreDisciplineEssai, 1);
  TypePonderationEssai p;
  ponderation = Ajouter(GenrePonderationEssai, &p);
  alternance = AjouterNombre(GenreAlternanceEssai, 1);
  modalite = AjouterNombre(GenreModaliteEssai, 1);
  TypeCours m = Modele(4, 2);
  m.Parente = PC_CoursPere;
  m.ModeRepartitionReel = 3;
  m.CoEnseignement = 1;
  std::uint32_t pere = 0;
  ASSERT_EQ(TableCours()->Creer(&m, pere), nullptr);
  ASSERT_EQ(base->EcrireFichiers(nullptr), nullptr);

  // Opened from version 10: the late fields as that version knew them.
  Liberer(base);
  base = Creer<TNetBaseZoK>(&contexte, 0, Chemin(), ".ZOK", nullptr, nullptr);
  base->DefinirEntete(coursAnciensVersion(10, 5, 0));
  base->DeclarerTablesDe(RegistreGenresTables());
  TResultat* r = base->LireFichiers(nullptr);
  ASSERT_EQ(r, nullptr) << TexteResultat(r);
  ASSERT_EQ(TableCours()->NomLecteur(), "TNetCoursAvant1100");
  TypeCours lu = Lire(pere);
  EXPECT_EQ(lu.ModeRepartitionReel, 5u);
  EXPECT_EQ(lu.CoEnseignement, 0u);
  EXPECT_EQ(lu.Duree, 2u);
  // A field only the current layout stores, set before saving again.
  lu.CoEnseignement = 1;
  ASSERT_TRUE(TypeQo::Modifier(TableCours()->Curseur(), pere, &lu));
  ASSERT_EQ(base->EcrireFichiers(nullptr), nullptr);

  r = Relire();
  ASSERT_EQ(r, nullptr) << TexteResultat(r);
  EXPECT_EQ(TableCours()->NomLecteur(), "TNetCours");
  lu = Lire(pere);
  EXPECT_EQ(lu.CoEnseignement, 1u);
  EXPECT_EQ(lu.ModeRepartitionReel, 5u);
  EXPECT_EQ(lu.Matiere, matiere);
}

}  // namespace

}  // namespace brevanor::test
