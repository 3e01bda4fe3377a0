// The groups' correspondence list, headless, on a school built through the product's orders
// with GEP records made by their orders: the automatic matching button, the options and the
// placing of students with its choice of groups.
#include <gtest/gtest.h>

#include <QApplication>

#include "exchange/windows/FichesGEP.h"
#include "exchange/gep/CorrespondancesGEP.h"
#include "exchange/windows/OutilsFenetresGEP.h"
#include "model/administration/MatieresGEP.h"
#include "model/orders/ProceduresGenres.h"
#include "model/reference/Etablissements.h"
#include "netbase/FichierReseau.h"
#include "ui/kit/Commun.h"
#include "ui/kit/Kit.h"
#include "ui/kit/controls/Cases.h"
#include "ui/kit/controls/Saisies.h"
#include "ui/kit/controls/SkinControles.h"
#include "ui/kit/windows/MessagesOptions.h"

namespace brevanor {
namespace {

// Both classes are linked to their divisions, and one GEP group is made over the two divisions,
// not linked to anything yet. Each test therefore starts with exactly one link left to make,
// between the school's first group and H.
class GroupesGEPEssai : public essai::TFenetresGEPEssai {
 protected:
  void SetUp() override {
    // The base fixture opens the base and builds the school, so it has to run before the calls
    // that read base and ecole.
    essai::TFenetresGEPEssai::SetUp();
    const std::uint32_t d1 = Division("3A"), d2 = Division("3B");
    ASSERT_TRUE(gep::MettreEnCorrespondanceClasse(base, ecole.Classes[0], d1));
    ASSERT_TRUE(gep::MettreEnCorrespondanceClasse(base, ecole.Classes[1], d2));
    // The name is read back from the school's first group instead of being written out, so the
    // match by name holds whatever the school builder calls its groups.
    H = GroupeGEP(TAccesGroupes::GetNom(base, ecole.Groupes[0]), {d1, d2});
  }
  // Rows are looked up by resource number, so the tests don't depend on the list's sorting. An
  // absent group gives -1, which has to be checked before the index is cast to unsigned.
  int Ligne(TFicheListeCorrespondancesGEP& f, std::uint32_t groupe) {
    const auto& lignes = f.Modele().Lignes();
    for (int l = 0; l < static_cast<int>(lignes.size()); ++l)
      if (lignes[l].Ressource == groupe) return l;
    return -1;
  }
  std::uint32_t H = 0;
};

TEST_F(GroupesGEPEssai, TheAutomaticButtonMatchesTheGroupsByNameAndTheOptionsShow) {
  // Stands in for the stored option. Declared before the window, it outlives the two callbacks
  // that hold a reference to it.
  bool nommer = false;
  TFicheListeCorrespondancesGEP f(base, gep::TGenreListeGEP::Groupes, Etablissement);
  f.LireNommerGroupes = [&] { return nommer; };
  f.EcrireNommerGroupes = [&](bool v) { nommer = v; };
  f.show();
  f.Actualiser();
  // isVisible() and the geometries compared below need a window that is shown and laid out, hence
  // the show and the event pass first.
  QApplication::processEvents();
  ASSERT_NE(f.BtnCorrespondanceAuto, nullptr);
  EXPECT_TRUE(f.BtnCorrespondanceAuto->isEnabled());
  EXPECT_TRUE(f.CheckOptionNommerGroupesZok->isVisible());
  EXPECT_FALSE(f.CheckOptionNommerGroupesZok->Checked());
  // Without links between GEP groups and GEP students, no students' option nor button.
  EXPECT_FALSE(f.CheckOptionAffecterEleves->isVisible());
  EXPECT_FALSE(f.BtnAffecterEleves->isVisible());
  f.CheckOptionNommerGroupesZok->Click();
  EXPECT_TRUE(nommer);
  // The options lie between the list and the buttons.
  EXPECT_LE(f.ListeGEP->geometry().bottom(), f.CheckOptionNommerGroupesZok->geometry().top());
  EXPECT_LE(f.CheckOptionAffecterEleves->geometry().bottom(), f.BtnCorrespondanceAuto->geometry().top());
  const int ligne = Ligne(f, ecole.Groupes[0]);
  ASSERT_GE(ligne, 0);
  // The last column holds the linked GEP group's name: empty before the matching, filled after it.
  const std::size_t gep = f.Modele().Colonnes().size() - 1;
  EXPECT_EQ(f.Modele().TexteCellule(static_cast<std::uint32_t>(gep), static_cast<std::uint32_t>(ligne)), "");
  f.BtnCorrespondanceAuto->Cliquer();
  EXPECT_EQ(TAccesGroupes::GetGroupeGEP(base, ecole.Groupes[0]), H);
  // The second group has no GEP group of its name, so it must stay at 0.
  EXPECT_EQ(TAccesGroupes::GetGroupeGEP(base, ecole.Groupes[1]), 0u);
  // The row is searched again because the matching may have rebuilt or reordered the list.
  EXPECT_EQ(f.Modele().TexteCellule(static_cast<std::uint32_t>(gep), static_cast<std::uint32_t>(Ligne(f, ecole.Groupes[0]))),
            TAccesGroupes::GetNom(base, ecole.Groupes[0]));
  const QImage image = KitTest::Rendu(f, "exchange-gep-groupes");
  // The GEP name written in its cell.
  const QRect cellule = f.ListeGEP->Cellule(static_cast<int>(gep), Ligne(f, ecole.Groupes[0])).adjusted(1, 1, -1, -2);
  // The image covers the whole window while the cell is given in the list's coordinates, so its
  // corner is mapped first.
  const QRect dans(f.ListeGEP->mapTo(&f, cellule.topLeft()), cellule.size());
  int encre = 0;
  for (int y = dans.top(); y <= dans.bottom(); ++y)
    for (int x = dans.left(); x <= dans.right(); ++x) encre += qGray(image.pixel(x, y)) < 100 ? 1 : 0;
  EXPECT_GT(encre, 0);
}

TEST_F(GroupesGEPEssai, PlacingStudentsOffersTheSetsThatHoldLinkedGroups) {
  TFicheListeCorrespondancesGEP f(base, gep::TGenreListeGEP::Groupes, Etablissement);
  // With no group linked yet, the call stops at a message; no choice window is opened or expected
  // here.
  f.AffecterEleves();
  ASSERT_EQ(Messages.size(), 1u);
  EXPECT_EQ(Messages[0], "Aucun groupe n'est en correspondance avec un groupe de GEP.");
  ASSERT_TRUE(gep::AppliquerCorrespondanceGroupe(base, ecole.Groupes[0], H, false));
  // The link above was written straight to the base, so the list is refreshed before its sets are
  // read.
  f.Actualiser();
  // Taken while no row is selected: the selection set is empty and the set of all holds the one
  // linked group.
  const gep::TListeCorrespondancesGEP::TEnsemblesAffectation sansSelection = f.Modele().EnsemblesAffectation();
  EXPECT_TRUE(sansSelection.Selection.empty());
  EXPECT_EQ(sansSelection.Tous, (std::vector<std::uint32_t>{ecole.Groupes[0]}));
  f.SelectionnerLigne(Ligne(f, ecole.Groupes[0]));
  bool actifs[3] = {}, coches[3] = {};
  // The action is registered before AffecterEleves, which opens the modal window and returns once
  // it is closed. The states are copied out because the window can't be questioned afterwards.
  AgirSurProchaineFenetreModale([&](QWidget* w) {
    INCheckBox& n = CommeNCheckBox(w);
    for (int i = 0; i < 3; ++i) {
      actifs[i] = n.EstActif(QString::number(i));
      coches[i] = n.EstCoche(QString::number(i));
    }
    auto* d = dynamic_cast<TBVCustomBoiteDeDialogue*>(w);
    ASSERT_NE(d, nullptr);
    // Answering No ends the dialogue without placing any student, so no message may follow.
    d->Bouton(BVBNo)->Cliquer();
  });
  // Drops the message of the first call, so that the final check sees what the second call says.
  Messages.clear();
  f.AffecterEleves();
  EXPECT_TRUE(actifs[0]);
  EXPECT_TRUE(coches[0]);
  EXPECT_FALSE(coches[2]);
  EXPECT_TRUE(actifs[2]);
  // Choice 1 is compared with the model's extraction set, not with a fixed value: it is active
  // exactly when that set isn't empty.
  EXPECT_EQ(actifs[1], !f.Modele().EnsemblesAffectation().Extraction.empty());
  EXPECT_TRUE(Messages.empty());
}

TEST_F(GroupesGEPEssai, OnAReadOnlyBaseTheGroupButtonsAreDisabled) {
  // Set before the window is built, since the buttons' state is read right after construction,
  // without a refresh.
  base->DefinirModeOuverture(GOF_LectureSeule);
  TFicheListeCorrespondancesGEP f(base, gep::TGenreListeGEP::Groupes, Etablissement);
  EXPECT_FALSE(f.BtnCorrespondanceAuto->isEnabled());
  EXPECT_FALSE(f.BtnAffecterEleves->isEnabled());
  // Called directly, past the disabled button, to show that the method itself refuses and leaves
  // the link at 0.
  f.CorrespondanceAutomatique();  // refused
  EXPECT_EQ(TAccesGroupes::GetGroupeGEP(base, ecole.Groupes[0]), 0u);
}

}  // namespace
}  // namespace brevanor

namespace brevanor {
namespace {

// Uses the plain GEP school, without the class links and the group that GroupesGEPEssai adds.
class EtablissementsGEPEssai : public essai::TFenetresGEPEssai {};

TEST_F(EtablissementsGEPEssai, TheEstablishmentComboShowsWithSeveralAndTheListFollowsIt) {
  {
    TFicheListeCorrespondancesGEP f(base, gep::TGenreListeGEP::Matieres, Etablissement);
    // isHidden() tells the widget's own state, so it can be read though the window is never shown;
    // isVisible() would be false either way.
    EXPECT_TRUE(f.PanelEtablissement->isHidden());  // one establishment
  }
  const std::uint32_t second = SecondEtablissement();
  ASSERT_NE(second, 0u);
  (void)MatiereGEP("MATH", "Maths");  // of the main establishment
  // The subject's number is the table's current one, so this has to follow its creation with no
  // other subject made in between.
  ASSERT_TRUE(gep::MettreEnCorrespondanceMatiere(base, ecole.Matieres[0], Etablissement,
                                                 NumeroCourantTable(TMatiereGEP::Table(base))));
  // Built once both establishments exist, so that its combo lists the two.
  TFicheListeCorrespondancesGEP f(base, gep::TGenreListeGEP::Matieres, Etablissement);
  std::uint32_t annonce = 0;
  f.SurChangementEtablissement = [&](std::uint32_t etab) { annonce = etab; };
  f.show();
  QApplication::processEvents();
  ASSERT_FALSE(f.PanelEtablissement->isHidden());
  ASSERT_EQ(f.ComboEtablissement->count(), 2);
  EXPECT_EQ(f.ComboEtablissement->currentIndex(), 0);
  EXPECT_EQ(f.ComboEtablissement->itemText(1), QString("Lycée Hugo"));
  EXPECT_LE(f.PanelEtablissement->geometry().bottom(), f.ListeGEP->geometry().top());
  // Reads the model anew at each call, so the same test serves before and after the change of
  // establishment.
  const auto lie = [&] {
    for (const auto& l : f.Modele().Lignes())
      if (l.GEP != 0) return true;
    return false;
  };
  EXPECT_TRUE(lie());
  (void)KitTest::Rendu(f, "exchange-gep-etablissements");
  // Calls the combo's handler with index 1, the second establishment: it must both announce the
  // change and refill the list.
  f.ComboEtablissementChange(1);
  EXPECT_EQ(annonce, second);
  EXPECT_EQ(f.Modele().GetEtablissement(), second);
  EXPECT_FALSE(lie());  // the other establishment links nothing
}

}  // namespace
}  // namespace brevanor
