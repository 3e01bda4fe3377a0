// The replacement window opened headless over a base with its engine: its list paints the
// candidate able to take part of the course in the insufficient style and the free one in the
// normal style, and a validation that fails is taken back, said, and answers cancel.
#include <gtest/gtest.h>

#include "daily/windows/SelectionRemplacantCadre.h"
#include "daily/windows/RemplacementEtenduFiche.h"
#include "daily/windows/SelectionRemplacantFiche.h"
#include "daily/windows/EssaiRemplacantsFenetres.h"
#include "engine/constraints/MoteurBase.h"
#include "model/FauxMoteur.h"
#include "model/OutilsGrille.h"
#include "model/OutilsParSemaine.h"
#include "model/absences/AnnulationsCours.h"
#include "model/timetable/ServicesMoteur.h"
#include "core/objects/Traduction.h"
#include "ui/kit/DureesKit.h"
#include "ui/kit/Kit.h"
#include "ui/kit/controls/SkinControles.h"
#include "ui/kit/lists/SkinListe.h"
#include "ui/kit/windows/Messages.h"
#include "ui/kit/Commun.h"

namespace brevanor::test {
namespace {

// Durations as numbers of steps.
struct TDureesEssai : IDureesKit {
  QString FormaterNombreDePas(int pas) const override { return QString::number(pas) + "p"; }
  QString FormaterPasEnHeures(int pas) const override { return FormaterNombreDePas(pas); }
  void SetModeAffichage(bool) override {}
};

class FicheSelectionRemplacantEssai : public EssaiRemplacantsFenetres {
 protected:
  FicheSelectionRemplacantEssai() : EssaiRemplacantsFenetres(3) {}
  void SetUp() override {
    EssaiRemplacantsFenetres::SetUp();
    InstallerDureesKit(&durees);
  }
  TDureesEssai durees;
};

TEST_F(FicheSelectionRemplacantEssai, TheListPaintsThePartialCandidateInTheInsufficientStyle) {
  std::unique_ptr<TFicheSelectionRemplacant> f(TFicheSelectionRemplacant::Creer());
  f->PreparerPourCours(base, GenreProfesseur, absent, cours, TypeDomaineHebdomadaire::Intervalle(3, 3));
  TCadreSelectionRemplacant& cadre = *f->Cadre();
  const int lignePartiel = cadre.Modele().LigneDeRessource(partiel);
  const int ligneLibre = cadre.Modele().LigneDeRessource(libre);
  ASSERT_GE(lignePartiel, 0);
  ASSERT_GE(ligneLibre, 0);
  EXPECT_EQ(cadre.Modele().LigneDeRessource(absent), -1);
  EXPECT_FALSE(f->BtnValider->isEnabled());
  EXPECT_TRUE(f->BtnChangementPlace->isVisibleTo(f.get()));
  f->show();
  QApplication::processEvents();
  const QImage image = KitTest::Rendu(*f, "quotidien-selection-remplacant");
  // A point of each row's name cell, right of its text.
  const auto fond = [&](int ligne) {
    const QRect r = cadre.RectangleLigne(ligne).translated(cadre.mapTo(f.get(), QPoint(0, 0)));
    return image.pixelColor(r.right() - 4, r.center().y());
  };
  EXPECT_EQ(fond(lignePartiel), VersQColor(CouleurRemplacantInsuffisant));
  EXPECT_EQ(fond(ligneLibre), VersQColor(CouleurRemplacantSuffisant));
  // The count column says the duration each can take.
  EXPECT_NE(cadre.TexteCellule(lignePartiel, "2"), cadre.TexteCellule(ligneLibre, "2"));
}

TEST_F(FicheSelectionRemplacantEssai, AFailedValidationIsTakenBackSaidAndAnswersCancel) {
  std::unique_ptr<TFicheSelectionRemplacant> f(TFicheSelectionRemplacant::Creer());
  f->PreparerPourCours(base, GenreProfesseur, absent, cours, TypeDomaineHebdomadaire::Intervalle(3, 3));
  TCadreSelectionRemplacant& cadre = *f->Cadre();
  cadre.SelectionnerRessource(libre);
  EXPECT_TRUE(f->Remplacement()->ChoixFait());
  // The substitution cannot be made on this base: nothing stays, the user is told.
  f->Remplacement()->SurZoneAppliquee = [](std::uint32_t, const TypePlaceEtDuree&) { throw std::runtime_error("x"); };
  TEnregistreurMessages messages;
  EXPECT_EQ(f->Valider(), mrCancel);
  ASSERT_EQ(messages.Messages.size(), 1u);
  EXPECT_EQ(messages.Messages[0].Titre, TexteTraduit("WinGrillModificationImpossible"));
  EXPECT_EQ(messages.Messages[0].Texte, TexteTraduit("FicSelectionRemplacantBug"));
  EXPECT_TRUE(substituts.Crees.empty());
  // Nothing chosen: cancel, and nothing said.
  cadre.SelectionnerRessource(0);
  EXPECT_EQ(f->Valider(), mrCancel);
  EXPECT_EQ(messages.Messages.size(), 1u);
}

// "Chercher en changeant de place" hands the course and its weeks to the extended window; the
// substitute made there closes this window with OK, a search given up closes it with cancel,
// and the search at the course's own place asked there brings it back with its choice cleared.
TEST_F(FicheSelectionRemplacantEssai, TheSearchOnAnotherStartOpensTheExtendedWindowForTheCourse) {
  std::unique_ptr<TFicheSelectionRemplacant> f(TFicheSelectionRemplacant::Creer());
  std::vector<std::uint32_t> demandes;
  int resultat = TFicheSelectionRemplacantEtendu::ResultatSansChanger;
  f->ChercherAutrePlace = [&](TNetBase*, std::uint32_t c, const TypeDomaineHebdomadaire& semaines, std::uint8_t genre,
                              std::uint32_t remplacee) {
    EXPECT_EQ(semaines, TypeDomaineHebdomadaire::Intervalle(3, 3));
    EXPECT_EQ(genre, GenreProfesseur);
    EXPECT_EQ(remplacee, absent);
    demandes.push_back(c);
    return resultat;
  };
  f->PreparerPourCours(base, GenreProfesseur, absent, cours, TypeDomaineHebdomadaire::Intervalle(3, 3));
  ASSERT_TRUE(f->BtnChangementPlace->isVisibleTo(f.get()));
  f->Cadre()->SelectionnerRessource(libre);
  ASSERT_TRUE(f->Remplacement()->ChoixFait());
  f->ModalResult = 0;
  f->BtnChangementPlace->OnClick(f->BtnChangementPlace);
  EXPECT_EQ(demandes, std::vector<std::uint32_t>{cours});
  EXPECT_EQ(f->ModalResult, 0) << "still open";
  EXPECT_FALSE(f->Remplacement()->ChoixFait());
  EXPECT_FALSE(f->BtnValider->isEnabled());
  struct Cas {
    int etendu, attendu;
  };
  for (const Cas& c : {Cas{TFicheSelectionRemplacantEtendu::ResultatAnnule, mrCancel},
                       Cas{TFicheSelectionRemplacantEtendu::ResultatValide, mrOk}}) {
    resultat = c.etendu;
    f->ModalResult = 0;
    f->BtnChangementPlace->OnClick(f->BtnChangementPlace);
    EXPECT_EQ(f->ModalResult, c.attendu) << c.etendu;
  }
}

}  // namespace
}  // namespace brevanor::test
