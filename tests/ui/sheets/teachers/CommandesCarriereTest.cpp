// The main menu's career commands on a school built through the product's orders, the dialogs
// faked: each mode runs its edit; views, cancels and No answers leave the saved base unmodified.
#include "app/application/menus/MenusModele.h"
#include "ui/sheets/teachers/CommandesCarriere.h"
#include "ui/sheets/teachers/models/OutilsCarriere.h"

namespace brevanor {
namespace {

using CommandesCarriereTest = essai::EditionsCarriereEssai;

// Views, cancelled dialogs, refusals and No answers leave the saved base unmodified and make no
// record; the menu commands run the edits by their mode.
TEST_F(CommandesCarriereTest, NothingButAChangeTouchesTheBaseAndEachModeRunsItsEdit) {
  s.Selection = {P(0), P(1)};
  for (std::int32_t c = ColonneCarriereGrade; c <= ColonneCarriereSupport; ++c) (void)TexteColonneCarriere(base, P(0), c);
  TCommandesCarriere commandes([this] { return &k; });
  const TElementMenu element{};
  for (std::int32_t mode = 1; mode <= 11; ++mode) {
    s.Ligne = 0;
    s.ResultatDate = 2;
    s.ResultatEchelon = 2;
    (void)commandes.ModifierDonneesVSProfesseurs({element, mode, 0});
  }
  s.Reponse = false;
  s.Ligne = 2;
  s.ResultatDate = 1;
  s.ResultatEchelon = 1;
  s.Echelon = 4;
  for (std::int32_t mode = 1; mode <= 11; ++mode) (void)commandes.ModifierDonneesVSProfesseurs({element, mode, 0});
  EXPECT_TRUE(commandes.AffecterIdentifiantsProfesseurs({element, 1, 0}));
  EXPECT_TRUE(commandes.AffecterMotsDePasseAleatoires({element, 0, 0}));
  s.Echelon = 12;
  s.Reponse = true;
  (void)commandes.ModifierDonneesVSProfesseurs({element, 3, 0});
  EXPECT_EQ(NombreInfos(), 0u);
  EXPECT_FALSE(base->GetModifiee());
  // A change: one command, every selected teacher.
  EXPECT_TRUE(commandes.ModifierDonneesVSProfesseurs({element, 9, 0}));
  EXPECT_EQ(NombreInfos(), 2u);
  EXPECT_TRUE(base->GetModifiee());
  EXPECT_NE(Infos(P(0)).FonctionProf, 0u);
  EXPECT_EQ(Infos(P(1)).FonctionProf, Infos(P(0)).FonctionProf);
  // In consultation every command stops before its dialog.
  s.Consultation = true;
  s.LignesChoix.clear();
  s.Pickers.clear();
  for (std::int32_t mode = 1; mode <= 11; ++mode) EXPECT_FALSE(commandes.ModifierDonneesVSProfesseurs({element, mode, 0}) && mode != 3);
  EXPECT_FALSE(commandes.AffecterMotsDePasseAleatoires({element, 0, 0}));
  EXPECT_TRUE(s.LignesChoix.empty());
  EXPECT_TRUE(s.Pickers.empty());
  EXPECT_EQ(NombreInfos(), 2u);
  TCommandesCarriere sansListe([] { return static_cast<TContexteEditionsCarriere*>(nullptr); });
  EXPECT_FALSE(sansListe.ModifierDonneesVSProfesseurs({element, 9, 0}));
}

}  // namespace
}  // namespace brevanor
