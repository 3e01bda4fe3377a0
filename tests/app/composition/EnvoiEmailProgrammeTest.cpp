// The print dialogs that mail, as the composed program makes them by class name: the timetable,
// planning-by-week, student list, meeting grid, teacher sheet and course list dialogs offer
// their e-mail target, which sends through the program's sender.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/composition/Composition.h"
#include "app/windows/OutilsEdition.h"
#include "engine/OutilsEcoleOrdres.h"
#include "print/framework/CiblesRapport.h"
#include "print/outputs/CibleMail.h"
#include "print/outputs/CibleMailElevesParRessource.h"
#include "print/outputs/FicheImpEleves.h"
#include "print/outputs/FicheImpRessourceCours.h"
#include "print/outputs/FicheImpVSProfesseurFicheIdent.h"
#include "print/outputs/FicheImpressionEmploiForme.h"
#include "print/outputs/meetings/FicheImpGrilleRencontre.h"
#include "print/outputs/FicheImpressionPlanningParSemaineForme.h"
#include "print/timetables/EmailEmploiSmtp.h"
#include "ui/kit/ApplicationKit.h"
#include "ui/resources/DialoguesImpressionListes.h"
#include "ui/kit/Imprimante.h"
#include "ui/kit/Kit.h"

namespace brevanor::test {
namespace {

class EnvoiEmailProgramme : public EditionOuverte {
 protected:
  void SetUp() override {
    EditionOuverte::SetUp();
    ComposerApplicationAvecFenetres(*Application, {});
    (void)Ouvrir();
    Kit->Imprimante = std::make_shared<TZoKPrinter>(
        TPiloteImprimantes{.Noms = [] { return std::vector<std::string>{"Essai"}; },
                           .ParDefaut = [] { return std::string("Essai"); },
                           .Resolution = [](const std::string&) { return 150; }});
    Kit->Imprimante->FichierPdf = (Reglages->Dossier() / "papier.pdf").string();
  }
  // The e-mail target of the targets, with the program's sender.
  static void AvecLeSenderDuProgramme(TListeCibleRapport* cibles) {
    ASSERT_NE(cibles, nullptr);
    auto* mail = dynamic_cast<TCibleImprimanteMailEmploi*>(cibles->GetCible(2));
    ASSERT_NE(mail, nullptr) << "no e-mail target";
    EXPECT_EQ(mail->EnvoiEmploi, &EnvoiEmailEmploiProgramme());
  }
};

TEST_F(EnvoiEmailProgramme, TheTimetableAndPlanningByWeekDialogsMailThroughTheProgramsSender) {
  {
    std::unique_ptr<QWidget> w(ConstruireFiche("TFicheImpressionPlanningParSemaine"));
    auto* f = dynamic_cast<TFicheImpressionPlanningParSemaine*>(w.get());
    ASSERT_NE(f, nullptr);
    AvecLeSenderDuProgramme(f->Environnement.Cibles);
  }
  {
    std::unique_ptr<QWidget> w(ConstruireFiche("TFicheImpressionEmploi"));
    auto* f = dynamic_cast<TFicheImpressionEmploi*>(w.get());
    ASSERT_NE(f, nullptr);
    f->Modele.Genre = 2;  // the teachers' timetables
    f->Afficher();
    AvecLeSenderDuProgramme(f->Environnement.Cibles);
  }
}

TEST_F(EnvoiEmailProgramme, TheListSheetAndMeetingDialogsMailThroughTheProgramsSender) {
  // A school built through the orders: classes, students and teachers to print.
  essai::TEcoleConstruite ecole;
  ASSERT_TRUE(essai::ConstruireEcoleParOrdres(Application->Base(0), essai::DescriptionPetiteEcole(), ecole)) << ecole.Erreur;
  const auto montree = [this](const char* classe) {
    std::unique_ptr<QWidget> w(ConstruireFiche(classe));
    // The list dialogs are laid out as the catalogue shows them.
    if (auto* l = dynamic_cast<TFicheImpStructureListe*>(w.get())) EXPECT_TRUE(l->Afficher()) << classe;
    if (w) w->show();
    return w;
  };
  {
    const auto w = montree(ClasseFicheImpEleves);
    auto* f = dynamic_cast<TFicheImpEleves*>(w.get());
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->MessageImpressionImpossible, "");
    ASSERT_NE(f->CibleEmail(), nullptr) << "the student list offers no e-mail target";
    EXPECT_EQ(f->CibleEmail()->EnvoiEmploi, &EnvoiEmailEmploiProgramme());
  }
  {
    const auto w = montree("TFicheImpVSProfesseurFicheIdent");
    auto* f = dynamic_cast<TFicheImpVSProfesseurFicheIdent*>(w.get());
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->MessageImpressionImpossible, "");
    ASSERT_NE(f->CibleEmail(), nullptr) << "the teacher sheet offers no e-mail target";
    EXPECT_EQ(f->CibleEmail()->EnvoiEmploi, &EnvoiEmailEmploiProgramme());
  }
  {
    const auto w = montree(ClasseFicheImpGrilleRencontre);
    // The school has no meeting yet (the dialog would refuse to open); its targets are made.
    auto* f = dynamic_cast<TFicheImpGrilleRencontre*>(w.get());
    ASSERT_NE(f, nullptr);
    ASSERT_NE(f->CibleEmail(), nullptr) << "the meeting grid offers no e-mail target";
    EXPECT_EQ(f->CibleEmail()->EnvoiEmploi, &EnvoiEmailEmploiProgramme());
  }
  {
    const auto w = montree("TFicheImpRessourceProfesseurCours");
    auto* f = dynamic_cast<TFicheImpRessourceCours*>(w.get());
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->MessageImpressionImpossible, "");
    ASSERT_NE(f->CibleEmail(), nullptr) << "the teachers' course list offers no e-mail target";
    EXPECT_EQ(f->CibleEmail()->EnvoiCours, &EnvoiEmailEmploiProgramme());
  }
}

}  // namespace
}  // namespace brevanor::test
