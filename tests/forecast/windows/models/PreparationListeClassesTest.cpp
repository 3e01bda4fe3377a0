// The preparation class list's rules: the columns shown on the class display, the transfer
// block and its date read from the base's forecast preferences, the list's requests, the
// panels' layout and the transfer button's answer while no transfer is installed.
#include "forecast/windows/models/PreparationListeClasses.h"

#include <gtest/gtest.h>

#include "forecast/windows/models/EssaiPrevision.h"
#include "model/settings/ReglagesBase.h"
#include "platform/Dates.h"

namespace brevanor::test {
namespace {

TEST(PreparationListeClasses, ColumnsShownOnTheClassDisplayOnly) {
  struct Cas {
    std::uint8_t genre;
    std::uint32_t calendriers;
    std::uint8_t groupe;
    std::optional<bool> calendrier, effectif;
  };
  const Cas cas[] = {
      {3, 1, 1, false, std::nullopt}, {3, 2, 1, true, std::nullopt}, {3, 2, 3, true, std::nullopt},
      {3, 2, 2, true, false},         {3, 0, 0, false, false},       {2, 5, 2, std::nullopt, std::nullopt},
  };
  for (const Cas& c : cas) {
    const TVisibiliteColonnesPreparation v = VisibiliteColonnesPreparation(c.genre, c.calendriers, c.groupe);
    EXPECT_EQ(v.Calendrier, c.calendrier) << int(c.genre) << " " << c.calendriers << " " << int(c.groupe);
    EXPECT_EQ(v.Effectif, c.effectif) << int(c.genre) << " " << c.calendriers << " " << int(c.groupe);
  }
}

TEST(PreparationListeClasses, RequestsRefuseChangesInConsultationAndMixedLevels) {
  EXPECT_TRUE(ModificationClassePermise(false, true));
  EXPECT_FALSE(ModificationClassePermise(false, false));  // a class-part or level row
  EXPECT_FALSE(ModificationClassePermise(true, true));
  EXPECT_TRUE(SuppressionClassesPermise(false, 1));
  EXPECT_FALSE(SuppressionClassesPermise(false, 0));
  EXPECT_FALSE(SuppressionClassesPermise(true, 3));
  // Extending a selection only within its level; a row alone or a first row always.
  EXPECT_TRUE(SelectionClassePermise(0, true, 0, 7));
  EXPECT_TRUE(SelectionClassePermise(2, false, 5, 7));
  EXPECT_TRUE(SelectionClassePermise(2, true, 5, 5));
  EXPECT_FALSE(SelectionClassePermise(2, true, 5, 7));
}

TEST(PreparationListeClasses, LayoutStacksTitleListAndTransferBlock) {
  TMesuresPreparationClasses m{200, 300, 20, 25, 16, true, true};
  TDispositionPreparationClasses d = DisposerPreparationClasses(m);
  EXPECT_EQ(d.Titre, (TRectPreparation{0, 0, 200, 20}));
  // The block: 25 + 5 for the button, 16 + 5 for the label, at the bottom.
  EXPECT_EQ(d.Bloc, (TRectPreparation{0, 300 - 51, 200, 51}));
  EXPECT_EQ(d.Liste, (TRectPreparation{0, 25, 200, 300 - 25 - 51}));
  EXPECT_EQ(d.Bouton, (TRectPreparation{0, 5, 200, 25}));
  EXPECT_EQ(d.Libelle, (TRectPreparation{0, 35, 200, 16}));
  m.LibelleVisible = false;
  d = DisposerPreparationClasses(m);
  EXPECT_EQ(d.Bloc.Hauteur, 30);
  EXPECT_EQ(d.Libelle, TRectPreparation{});
  m.BlocVisible = false;
  d = DisposerPreparationClasses(m);
  EXPECT_EQ(d.Liste, (TRectPreparation{0, 25, 200, 275}));
  EXPECT_EQ(d.Bloc, TRectPreparation{});
  // A window smaller than its title never gives the list a negative height.
  m.Hauteur = 10;
  EXPECT_EQ(DisposerPreparationClasses(m).Liste.Hauteur, 0);
}

TEST(PreparationListeClasses, TheButtonSaysNotAvailableUntilATransferIsInstalled) {
  RecuperationClassesEtServicesPrev() = nullptr;
  TResultatRecuperationClasses r = RecupererClassesEtServicesPrev("Récupérer les classes prévisionnelles");
  EXPECT_FALSE(r.Faite);
  EXPECT_EQ(r.Message, "Commande non disponible dans cette version : Récupérer les classes prévisionnelles");
  int appels = 0;
  RecuperationClassesEtServicesPrev() = [&appels] { return ++appels == 1; };
  r = RecupererClassesEtServicesPrev("x");
  EXPECT_TRUE(r.Faite);
  EXPECT_TRUE(r.Message.empty());
  EXPECT_FALSE(RecupererClassesEtServicesPrev("x").Faite);  // a transfer the user declined
  EXPECT_EQ(appels, 2);
  RecuperationClassesEtServicesPrev() = nullptr;
}

class PreparationListeClassesBase : public EssaiPrevision {};

TEST_F(PreparationListeClassesBase, TheBlockFollowsTheModeAndTheLabelTheLastTransfer) {
  EXPECT_FALSE(StructuresParClassePrev(Base));
  EXPECT_EQ(DateDerniereRecuperation(Base), 0.0);
  TEtatRecuperationClasses e = EtatRecuperationClasses(StructuresParClassePrev(Base), DateDerniereRecuperation(Base));
  EXPECT_FALSE(e.BlocVisible);
  EXPECT_FALSE(e.LibelleVisible);
  EXPECT_TRUE(e.Libelle.empty());

  ASSERT_TRUE(ReglageReussi(SetChamp<ChampModePrev1>(Contexte, Base->Infos(), true)));
  e = EtatRecuperationClasses(StructuresParClassePrev(Base), DateDerniereRecuperation(Base));
  EXPECT_TRUE(e.BlocVisible);
  EXPECT_FALSE(e.LibelleVisible);

  // 3 January 2027 at 10:05:07, stored a hair short of the second.
  const double date = platform::EncoderDate(2027, 1, 3) + (10 * 3600 + 5 * 60 + 7) / 86400.0 - 1e-9;
  ASSERT_TRUE(ReglageReussi(SetChamp<ChampValeurPrev>(Contexte, Base->Infos(), date)));
  e = EtatRecuperationClasses(StructuresParClassePrev(Base), DateDerniereRecuperation(Base));
  EXPECT_TRUE(e.LibelleVisible);
  const std::string attendu = platform::FormaterDate("ddddd", platform::EncoderDate(2027, 1, 3)) + " 10:05:07";
  EXPECT_EQ(e.Libelle, "Dernière récupération le " + attendu);
  // Just before midnight rounds into the next day, never to "24:00:00".
  EXPECT_EQ(TexteDateHeureRecuperation(platform::EncoderDate(2027, 1, 3) + 0.9999999),
            platform::FormaterDate("ddddd", platform::EncoderDate(2027, 1, 4)) + " 0:00:00");
}

}  // namespace
}  // namespace brevanor::test
