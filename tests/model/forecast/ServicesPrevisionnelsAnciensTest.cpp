// The forecast services' older layouts and their reading: minute counts turned into days by
// layout (before 12 the whole class has what the split groups leave), the reader named by the
// major version, and a daughter that is a daughter again once the base is read.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "model/OutilsVerification.h"
#include "model/forecast/OutilsPrevision.h"
#include "model/forecast/RelationsServicesPrevisionnels.h"

namespace brevanor::test {

class ServicesPrevisionnelsAnciens : public BasePrevisionEssai {};

// Before 12: 300 total and 120 split minutes give 3 h for the whole class and 2 h split, 60
// and 60 nothing for the whole class; before 13 each duration has its minutes; before 14 the
// headcount stands at 40 and the durations are days.
TEST_F(ServicesPrevisionnelsAnciens, OlderLayoutsReadTheirMinutesByLayout) {
  const std::uint32_t classe = Classe("4B"), matiere = AjouterMatiere("SVT");
  const std::uint32_t idents[] = {TNetQo::IdentDeNumeroDe(Table(GenreTableClasse), classe),
                                  TNetQo::IdentDeNumeroDe(Table(GenreMatiere), matiere)};
  constexpr double h = 1.0 / 24;
  const struct {
    std::size_t Forme, Taille;
    std::vector<std::pair<std::size_t, std::uint32_t>> Valeurs;
    double Classe, Dedoublee, Reduite;
    std::uint32_t Effectif;
  } cas[] = {
      {0, 60, {{40, 25}, {44, 300}, {48, 120}}, 3 * h, 2 * h, 0, 25},
      {0, 60, {{44, 60}, {48, 60}}, 0, h, 0, 0},
      {1, 64, {{40, 12}, {44, 90}, {48, 30}, {52, 60}}, 0.0625, 30.0 / 1440, h, 12},
  };
  for (const auto& c : cas) {
    std::vector<std::uint8_t> octets(c.Taille, 0);
    octets[4] = 1;
    std::memcpy(octets.data() + 28, idents, sizeof idents);
    for (const auto& [decalage, valeur] : c.Valeurs) std::memcpy(octets.data() + decalage, &valeur, 4);
    TypeServicePrevisionnel s;
    std::string echec;
    ASSERT_TRUE(ConvertirVersMemoireDepuis(GenreServicePrevisionnel, GenreServicePrevisionnel.Anciennes[c.Forme], base,
                                           octets.data(), &s, &echec))
        << echec;
    EXPECT_DOUBLE_EQ(s.DureeClasse, c.Classe) << c.Forme;
    EXPECT_DOUBLE_EQ(s.DureeDedoublee, c.Dedoublee) << c.Forme;
    EXPECT_DOUBLE_EQ(s.DureeReduite, c.Reduite) << c.Forme;
    EXPECT_EQ(s.Effectif, c.Effectif);
    EXPECT_EQ(s.Classe, classe);
    EXPECT_EQ(s.Matiere, matiere);
    EXPECT_EQ(s.MinutesAnciennes[0], 0u);
  }
  std::vector<std::uint8_t> octets(80, 0);
  std::memcpy(octets.data() + 28, idents, sizeof idents);
  const std::uint32_t effectif = 18;
  const double duree = 2 * h;
  std::memcpy(octets.data() + 40, &effectif, 4);
  std::memcpy(octets.data() + 56, &duree, 8);
  TypeServicePrevisionnel s;
  ASSERT_TRUE(ConvertirVersMemoireDepuis(GenreServicePrevisionnel, GenreServicePrevisionnel.Anciennes[2], base,
                                         octets.data(), &s));
  EXPECT_EQ(s.Effectif, 18u);
  EXPECT_DOUBLE_EQ(s.DureeDedoublee, 2 * h);
  EXPECT_EQ(s.NumeroServicePere, 0u);

  const auto lecteur = [](std::uint32_t majeure) {
    TVersionLogiciel v;
    v.Majeure = majeure;
    v.Mineure = 9;
    return ClassePourEntete(GenreServicePrevisionnel, v);
  };
  EXPECT_EQ(lecteur(11), "TNetServicePrevisionnelAvant1200");
  EXPECT_EQ(lecteur(12), "TNetServicePrevisionnelAvant1300");
  EXPECT_EQ(lecteur(13), "TNetServicePrevisionnelAvant1400");
  EXPECT_EQ(lecteur(14), "TNetServicePrevisionnel");
}

// Read from the base file every service is first a mother of its own number; the links make
// the daughter a daughter of its mother again.
TEST_F(ServicesPrevisionnelsAnciens, ADaughterIsADaughterAgainOnceTheBaseIsRead) {
  const std::uint32_t classe = Classe("4C"), matiere = AjouterMatiere("EPS");
  const std::uint32_t mere = Service(ModeleService(classe, matiere, 1.0 / 12));
  TypeServicePrevisionnel f = ModeleService(classe, matiere, 1.0 / 24);
  f.EstPere = 0;
  const std::uint32_t fille = Service(f), seule = Service(ModeleService(classe, AjouterMatiere("ART")));
  ASSERT_EQ(Lier(GenreRelationServicesPrevisionnels, mere, fille), TTroisCodes{});
  ASSERT_EQ(Lu(fille).EstPere, 0);
  Rouvrir();
  EXPECT_EQ(Lu(mere).EstPere, 1);
  EXPECT_EQ(Lu(mere).NumeroServicePere, mere);
  EXPECT_EQ(Lu(seule).NumeroServicePere, seule);
  EXPECT_EQ(Lu(fille).EstPere, 0);
  EXPECT_EQ(Lu(fille).NumeroServicePere, mere);
}

// The checks: a mother with 3 links and 2 daughters counted counts 3, written straight into its
// record; a service whose class went is deleted and reported with its description.
TEST_F(ServicesPrevisionnelsAnciens, ChecksCountTheDaughtersAndDeleteAServiceWithoutClass) {
  const std::uint32_t classe = Classe("4D"), autre = Classe("4E"), matiere = AjouterMatiere("TECH");
  const std::uint32_t mere = Service(ModeleService(classe, matiere, 0.25));
  std::vector<std::uint32_t> filles;
  for (int i = 0; i < 3; ++i) {
    TypeServicePrevisionnel f = ModeleService(classe, matiere, 0.25);
    f.EstPere = 0;
    filles.push_back(Service(f));
    ASSERT_EQ(Lier(GenreRelationServicesPrevisionnels, mere, filles.back()), TTroisCodes{});
  }
  TypeServicePrevisionnel m = Lu(mere);
  m.NombreDeFils = 2;
  ASSERT_EQ(Table(GenreServicePrevisionnel)->Modifier(mere, &m), nullptr);
  const std::uint32_t orphelin = Service(ModeleService(autre, matiere));
  ASSERT_EQ(Table(GenreTableClasse)->Detruire(autre), nullptr);

  const std::string texte = VerifierTableGenre(Table(GenreServicePrevisionnel), true);
  EXPECT_NE(texte.find("Nombre de fils incohérent pour le ServicePrevisionnel ServicePrevisionnel : N°" +
                       std::to_string(mere) + ";"),
            std::string::npos)
      << texte;
  EXPECT_NE(texte.find("Correction NombreFils pour le ServicePrevisionnel "), std::string::npos) << texte;
  EXPECT_NE(texte.find("Suppression du ServicePrevisionnelServicePrevisionnel : N°" + std::to_string(orphelin) + ";"),
            std::string::npos)
      << texte;
  EXPECT_EQ(Lu(mere).NombreDeFils, 3u);
  EXPECT_FALSE(Table(GenreServicePrevisionnel)->Existe(orphelin));
  EXPECT_TRUE(base->GetModifiee());
}

}  // namespace brevanor::test
