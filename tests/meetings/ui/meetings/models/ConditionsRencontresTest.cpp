// What a base needs before its meetings can be managed, over small product bases built through
// the orders: each case names the first thing missing, in the order they are checked.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "engine/OutilsBaseProduit.h"
#include "engine/OutilsEcoleOrdres.h"
#include "kernel/Traduire.h"
#include "meetings/ui/meetings/models/ConditionsRencontres.h"
#include "model/settings/Reglages.h"
#include "model/settings/ReglagesBase.h"
#include "netbase/ContexteApplication.h"
#include "netbase/NetBaseZoK.h"
#include "netbase/Transactions.h"

namespace brevanor::test {
namespace {

// Runs a table of small schools through ManqueRencontres, the check that reports what is still
// needed before meetings can be managed. Each row gives the size of the school, whether one
// student lacks guardians and whether students are managed, plus the key expected at the head of
// the message. Every row opens its own context and base in an emptied folder, so nothing carries
// over between cases.
struct TCasConditions {
  const char* Nom;
  std::uint32_t Cours, ElevesParClasse;
  bool EleveSansResponsable, Gestion;
  const char* Cle;  // the first key of the message; empty when nothing is missing
};

TEST(ConditionsRencontres, EachCaseNamesTheFirstThingMissing) {
  const TCasConditions cas[] = {
      {"everything there", 40, 1, false, true, ""},
      {"students not managed", 40, 1, false, false, "WinAffRencontreCreerElevesPourGerer"},
      {"managed but no student", 40, 0, false, true, "WinAffRencontreCreerElevesPourGerer"},
      {"a student without guardian", 40, 0, true, true, "WinAffRencontreCreerResponsablesPourGerer"},
      {"no teaching course", 0, 1, false, true, "WinAffRencontreCreerCoursPourGerer"},
  };
  for (const TCasConditions& c : cas) {
    SCOPED_TRACE(c.Nom);
    const std::filesystem::path dossier = std::filesystem::path(::testing::TempDir()) /
                                          ("brevanor-conditions-" + std::to_string(::getpid()));
    // The folder name depends on the process alone, so the rows share it; emptying it first gives
    // each row a new base file.
    std::filesystem::remove_all(dossier);
    std::filesystem::create_directories(dossier);
    TContexteApplication contexte{&essai::CreerBaseProduitEssai};
    TNetBase* base = essai::OuvrirBaseProduitEssai(contexte, dossier / "conditions.ZOK");
    ASSERT_NE(base, nullptr);
    essai::TDescriptionEcole d = essai::DescriptionPetiteEcole();
    d.NombreCours = c.Cours;
    d.ElevesParClasse = c.ElevesParClasse;
    essai::TEcoleConstruite ecole;
    ASSERT_TRUE(essai::ConstruireEcoleParOrdres(base, d, ecole)) << ecole.Erreur;
    // In its row the school has 0 students per class, so this student, created with a name and no
    // guardian, is the one the check meets.
    if (c.EleveSansResponsable) {
      TResultatParCode* r = nullptr;
      TypeEleve eleve = TEleve::Vierge(base);
      EcrireTexteCourt(&eleve.Nom, LongueurNomEleve, "Seul");
      EXPECT_TRUE(TEleve::CreerSurModele(base, eleve, &r, 0));
      delete r;
    }
    ASSERT_TRUE(EssayerDansTransaction(base, [&] {
      return ReglageReussi(SetGestionEleves(contexte, dynamic_cast<TNetBaseZoK*>(base)->Infos(), c.Gestion));
    }));

    const TManqueRencontres m = ManqueRencontres(base);
    // An empty key stands for the row where nothing is missing, so Manque() must then be false.
    EXPECT_EQ(m.Manque(), *c.Cle != '\0');
    if (*c.Cle == '\0') {
      EXPECT_EQ(m.Titre, "");
    } else {
      // Searching backwards from position 0 can match only at the start, so this is a prefix test:
      // further text may follow the key's wording.
      EXPECT_EQ(m.Texte.rfind(TraduireOuCle(c.Cle), 0), 0u) << m.Texte;
      EXPECT_EQ(m.Titre, TraduireOuCle("WinAffRencontreGestionImpossible"));
    }
    std::filesystem::remove_all(dossier);
  }
}

}  // namespace
}  // namespace brevanor::test
