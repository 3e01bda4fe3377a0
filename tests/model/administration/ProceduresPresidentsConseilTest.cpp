// The council-president procedures over a stand-in of the meetings subsystem's kind (texts
// wider than the procedures' limits): creation made current, the field orders on the current
// president with the names cut to 30, the array orders, and nothing run without the table.
#include <gtest/gtest.h>

#include <cstddef>

#include "core/services/Qo.h"
#include "model/GenresEssai.h"
#include "model/OutilsOrdres.h"
#include "model/administration/ProceduresPresidentsConseil.h"
#include "model/orders/OrdresGenres.h"
#include "model/orders/TableGenre.h"

namespace brevanor::test {

namespace {
struct TypePresidentEssai {
  std::int32_t Position = 0;
  std::uint32_t Ident = 0;
  std::uint32_t Civilite = 0;
  TTexteCourt<40> Nom;
  TTexteCourt<40> Prenom;
  std::uint8_t AvecSMS = 0;
};
using TPE = TypePresidentEssai;
constexpr std::array presidentsChamps{ChampEntier("Ident", offsetof(TPE, Ident), 0),
                                      ChampEntier("NumeroCivilite", offsetof(TPE, Civilite), 4),
                                      ChampTexte("Nom", offsetof(TPE, Nom), 8, 40),
                                      ChampTexte("Prenom", offsetof(TPE, Prenom), 49, 40),
                                      ChampEntier("AvecSMS", offsetof(TPE, AvecSMS), 90, 1)};
extern const TGenreTable GenrePresidentEssai;
using FPE = FormeOrdre;
constexpr std::span<const TChampGenre> presidentsC{presidentsChamps};
constinit const TClasseOrdreGenre presidentsOrdres[] = {
    {"TOrdreCreerPresidentConseilSurModele", &GenrePresidentEssai, presidentsC, FPE::CreerSurModele},
    {"TOrdreModifierPresidentConseilSurModele", &GenrePresidentEssai, presidentsC, FPE::ModifierSurModele},
    {"TOrdreSupprimerPresidentConseil", &GenrePresidentEssai, presidentsC, FPE::Supprimer},
    {"TOrdreSupprimerTableauDePresidentsConseil", &GenrePresidentEssai, presidentsC, FPE::SupprimerTableau, -1,
     nullptr, "TOrdreSupprimerPresidentConseil"},
    {"TOrdreModifierCivilitePresidentConseil", &GenrePresidentEssai, presidentsC, FPE::ModifierChamp, 1,
     "NumeroCivilite"},
    {"TOrdreModifierNomPresidentConseil", &GenrePresidentEssai, presidentsC, FPE::ModifierChamp, 2, "Nom"},
    {"TOrdreModifierPrenomPresidentConseil", &GenrePresidentEssai, presidentsC, FPE::ModifierChamp, 3, "Prenom"},
    {"TOrdreModifierAvecSMSPresidentConseil", &GenrePresidentEssai, presidentsC, FPE::ModifierChamp, 4, "AvecSMS"},
    {"TOrdreModifierAvecSMSTableauPresidentConseil", &GenrePresidentEssai, presidentsC, FPE::ModifierChampTableau, 4,
     "AvecSMS", "TOrdreModifierAvecSMSPresidentConseil"},
};
constinit const TGenreTable GenrePresidentEssai{.Nom = "PRESIDENTCONSEIL", .ClasseTable = "TNetPresidentConseilEssai",
                                                .Module = ModulePresidentConseil, .TailleMemoire = sizeof(TPE),
                                                .TailleReseau = 92, .Champs = presidentsChamps,
                                                .Ordres = presidentsOrdres};
}  // namespace

class PresidentsConseil : public BaseGenresEssai {
 protected:
  void SetUp() override {
    if (GenreParNom(GenrePresidentEssai.Nom) == nullptr) {
      ASSERT_TRUE(EnregistrerGenre(GenrePresidentEssai)) << DefautDeclaration(GenrePresidentEssai);
    }
    BaseGenresEssai::SetUp();
  }
  TPE Lu(std::uint32_t n) {
    TPE p;
    EXPECT_TRUE(TypeQo::LireArticle(Table(GenrePresidentEssai)->Curseur(), n, &p));
    return p;
  }
  std::uint32_t Courant() { return TypeQo::ArticleCourant(Table(GenrePresidentEssai)->Curseur()); }
};

TEST_F(PresidentsConseil, ProceduresActOnTheCurrentPresident) {
  TPE m;
  EcrireTexteCourt(&m.Nom, 40, "DUPONT");
  TResultatParCode* r = nullptr;
  ASSERT_TRUE(CreerPresidentConseilSurModele(base, &m, &r)) << Codes(r);
  const std::uint32_t a = Courant();
  EcrireTexteCourt(&m.Nom, 40, "MARTIN");
  ASSERT_TRUE(CreerPresidentConseilSurModele(base, &m, &r)) << Codes(r);
  const std::uint32_t b = Courant();
  ASSERT_NE(a, b);
  ASSERT_TRUE(Table(GenrePresidentEssai)->AllerA(a));
  ASSERT_TRUE(ModifierNomPresidentConseil(base, std::string(35, 'N'), &r)) << Codes(r);
  ASSERT_TRUE(ModifierPrenomPresidentConseil(base, "Jean-Baptiste-Marie-Emmanuel-Joseph", &r)) << Codes(r);
  ASSERT_TRUE(ModifierCivilitePresidentConseil(base, 2, &r)) << Codes(r);
  const TPE lu = Lu(a);
  EXPECT_EQ(LireTexteCourt(&lu.Nom), std::string(30, 'N'));
  EXPECT_EQ(LireTexteCourt(&lu.Prenom), "Jean-Baptiste-Marie-Emmanuel-J");
  EXPECT_EQ(lu.Civilite, 2u);
  const TPE luB = Lu(b);
  EXPECT_EQ(LireTexteCourt(&luB.Nom), "MARTIN");
  ASSERT_TRUE(ModifierAvecSMSTableauPresidentConseil(base, {a, b}, true, &r)) << Codes(r);
  EXPECT_EQ(Lu(a).AvecSMS, 1);
  EXPECT_EQ(Lu(b).AvecSMS, 1);
  TPE modele = Lu(b);
  EcrireTexteCourt(&modele.Prenom, 40, "Paul");
  ASSERT_TRUE(Table(GenrePresidentEssai)->AllerA(b));
  ASSERT_TRUE(ModifierPresidentConseilSurModele(base, &modele, &r)) << Codes(r);
  const TPE lub = Lu(b);
  EXPECT_EQ(LireTexteCourt(&lub.Prenom), "Paul");
  // Checking only deletes nothing; then the current one goes, and the array.
  ASSERT_TRUE(SupprimerPresidentConseilCourant(base, false, &r, 1)) << Codes(r);
  EXPECT_TRUE(Table(GenrePresidentEssai)->Existe(b));
  ASSERT_TRUE(SupprimerPresidentConseilCourant(base, false, &r)) << Codes(r);
  EXPECT_FALSE(Table(GenrePresidentEssai)->Existe(b));
  ASSERT_TRUE(SupprimerTableauDePresidentsConseil(base, {a}, &r)) << Codes(r);
  EXPECT_EQ(Table(GenrePresidentEssai)->NombreArticles(), 0u);
  // A missing current president is refused by its order.
  EXPECT_FALSE(ModifierNomPresidentConseil(base, "X", &r));
  EXPECT_NE(r, nullptr);
  Liberer(r);
  // Without the table nothing runs.
  EXPECT_FALSE(CreerPresidentConseilSurModele(nullptr, &m, &r));
  EXPECT_EQ(r, nullptr);
}

}  // namespace brevanor::test
