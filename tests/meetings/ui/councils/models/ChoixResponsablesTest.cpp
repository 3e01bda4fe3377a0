// Guardians matched as homonyms for councils, on a school with students and guardians built
// through the orders.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "meetings/ui/councils/models/ChoixResponsables.h"
#include "meetings/ui/councils/models/EssaiSessionsConseil.h"
#include "model/administration/ResponsablesEleve.h"
#include "model/orders/ResultatParCode.h"
#include "model/people/Responsables.h"

namespace brevanor {
namespace {

class ChoixResponsables : public test::EssaiSessionsConseil {
 protected:
  void SetUp() override {
    EssaiSessionsConseil::SetUp();
    essai::TDescriptionEcole d = essai::DescriptionPetiteEcole();
    d.Matieres = 1;
    d.ElevesParClasse = 3;
    ASSERT_TRUE(essai::ConstruireEcoleParOrdres(Base, d, Ecole)) << Ecole.Erreur;
    ASSERT_GE(Ecole.Eleves.size(), 3u);
    Vide = TAccesResponsables::CiviliteVide(Base);
  }
  std::uint32_t Responsable(const std::string& nom, const std::string& prenoms, const std::string& adresse = {}) {
    TResultatParCode* r = nullptr;
    EXPECT_TRUE(CreerResponsable(Base, nom, prenoms, adresse, Vide, &r)) << (r != nullptr ? r->Message() : "");
    delete r;
    return TypeQo::ArticleCourant(TAccesResponsables::Table(Base)->Curseur());
  }
  essai::TEcoleConstruite Ecole;
  std::uint32_t Vide = 0;
};

TEST_F(ChoixResponsables, HomonymsShareTheNameAndTheTypedFirstNamesAndCivility) {
  const std::uint32_t paul = Responsable("Martin", "Paul"), anne = Responsable("MARTIN", "Anne");
  (void)Responsable("Martinez", "Paul");
  const auto trouves = [&](const std::string& prenoms, std::uint32_t civilite) {
    std::vector<std::uint32_t> h = HomonymesResponsable(Base, "martin", prenoms, civilite);
    std::sort(h.begin(), h.end());
    return h;
  };
  std::vector<std::uint32_t> deux = {paul, anne};
  std::sort(deux.begin(), deux.end());
  // No first name typed: every same name, case ignored; the empty civility ignores civilities.
  EXPECT_EQ(trouves("", Vide), deux);
  EXPECT_EQ(trouves("Paul", Vide), std::vector<std::uint32_t>{paul});
  EXPECT_TRUE(trouves("paul", Vide).empty()) << "first names compare exactly";
  // Another civility than theirs matches neither.
  EXPECT_TRUE(trouves("", Vide + 1).empty());
  EXPECT_TRUE(HomonymesResponsable(Base, "", "", Vide).empty());
}

TEST_F(ChoixResponsables, ABoxShowsTheAddressAndTwoStudentsThenAnEllipsis) {
  const std::uint32_t g = Responsable("Durand", "Luc", "3 rue des Lilas");
  for (std::size_t i = 0; i < 3; ++i) {
    const std::uint32_t fiche = TResponsablesEleve::PourEleve(Base, Ecole.Eleves[i]);
    ASSERT_NE(fiche, 0u);
    TResultatParCode* r = nullptr;
    ASSERT_TRUE(ModifierResponsablesEleveNumero(Base, fiche, "TOrdreModifierResponsable1ResponsablesEleve", g, &r))
        << (r != nullptr ? r->Message() : "");
    delete r;
  }
  const TBoiteResponsable b = BoiteResponsable(Base, g);
  EXPECT_EQ(b.Libelle, "Durand Luc");
  ASSERT_FALSE(b.Adresse.empty());
  EXPECT_EQ(b.Adresse[0], "3 rue des Lilas");
  ASSERT_EQ(b.Eleves.size(), 3u);
  EXPECT_EQ(b.Eleves[2], "   - ...");
  EXPECT_EQ(b.Eleves[0].rfind("   - ", 0), 0u);
  EXPECT_EQ(b.Hauteur(), 20 * 4 + 4);
  // A guardian without students has its left column alone.
  const TBoiteResponsable seul = BoiteResponsable(Base, Responsable("Petit", "Léa"));
  EXPECT_TRUE(seul.Eleves.empty());
  EXPECT_EQ(seul.Hauteur(), 20 * (1 + static_cast<int>(seul.Adresse.size())) + 4);
}

}  // namespace
}  // namespace brevanor
