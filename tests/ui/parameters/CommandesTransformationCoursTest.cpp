// The menus' course transformation over the course sheet's selection, on a school built by the
// product's orders: a placed course is left out of the count, the window run, the others
// transformed, the closing message counts the course not changed.
#include <gtest/gtest.h>

#include <QWidget>
#include <memory>
#include <string>
#include <vector>

#include "app/application/menus/CommandesEditer.h"
#include "core/objects/Traduction.h"
#include "engine/constraints/MoteurBase.h"
#include "model/courses/Cours.h"
#include "model/timetable/EmploiDuTemps.h"
#include "model/timetable/ServicesFicheCours.h"
#include "model/timetable/relations/DomaineAffiche.h"
#include "ui/grid/models/OutilsContenu.h"
#include "ui/kit/Kit.h"
#include "ui/kit/OutilsAffichages.h"
#include "ui/kit/windows/Messages.h"
#include "ui/parameters/CommandesTransformationCours.h"
#include "ui/parameters/FicheTransformationCours.h"
#include "ui/resources/AffichageCoursFiches.h"

namespace brevanor {
namespace {

using TDH = TypeDomaineHebdomadaire;

// Runs the course transformation in its two steps on a selection of courses.
// PreparerTransformationCours comes first: it fills in the number selected and the number
// transformable, and can ask for confirmation, a refusal making it return false. TransformerCours
// then opens the modal window, whose handler must already be armed. The tests share the fixture's
// Fiche, whose Cours set holds the selection, and they tell a transformable course from one that
// is not by placing it in the timetable or leaving it unplaced.
class CommandesTransformationCoursEssai : public test::BaseContenuEssai {
 protected:
  void SetUp() override {
    BaseContenuEssai::SetUp();
    std::string erreur;
    ASSERT_NE(InstallerMoteurBase(Contexte, 0, &erreur), nullptr) << erreur;
    Kit = std::make_unique<TContexteKit>();
    InstallerApplicationKit(&Application);
    // Fiches keeps the address of the fixture's own Fiche, so courses a test inserts later are
    // visible through it.
    Fiches.Base = Base;
    Fiches.FicheGlobale = &Fiche;
  }
  void TearDown() override {
    // Released in the reverse order of SetUp: the kit's context first, then the engine.
    Kit.reset();
    LibererMoteurBase(Contexte, 0);
  }
  std::uint32_t Cours(std::uint32_t duree) {
    // The courses share one subject, teacher and class and differ only in duration, so a
    // difference in how they are treated comes from the duration or the placement.
    return CreerCoursContenu(Ecole.Matieres[0], {Ecole.Professeurs[0]}, {{GenreClasse, {Ecole.Classes[0]}}}, duree);
  }
  std::unique_ptr<TContexteKit> Kit;
  TApplicationEssai Application;
  TContexteFichesCours Fiches;
  TypeFicheCours Fiche;
};

TEST_F(CommandesTransformationCoursEssai, CoursPlaceCompteNonModifieEtNouveauxCoursMontres) {
  const std::uint32_t place = Cours(2), libre = Cours(3);
  // The placement has to be accepted, otherwise both courses would be unplaced and the expected
  // count of 1 transformable would not hold.
  ASSERT_FALSE(TEmploiDuTemps::EstRefuse(PlacerCours(*Edt, place, 0, PS_SemaineAB, TDH::AnneeEntiere(), 0, 3)));
  Fiche.Cours.Inserer(place);
  Fiche.Cours.Inserer(libre);
  // Read once both courses exist, so the later difference measures the transformation alone. A
  // rise of 3 for three new courses means that the course of duration 3 is not deducted from the
  // table.
  const std::size_t avant = TCours::Table(Base)->NombreArticles();
  TCommandesTransformationCours slot(Contexte);
  const TElementMenu element{};
  const TCommandeMenu c{element};
  std::int32_t nombre = 0, transformables = 0;
  ASSERT_TRUE(slot.PreparerTransformationCours(c, nombre, transformables));
  EXPECT_EQ(nombre, 2);
  EXPECT_EQ(transformables, 1);
  bool ouverte = false;
  AgirSurProchaineFenetreModale([&](QWidget* w) {
    auto* f = dynamic_cast<TFicheTransformationCours*>(w);
    // Inside the handler a failed assertion leaves only the lambda; ouverte then stays false,
    // which the check after the call reports.
    ASSERT_NE(f, nullptr);
    ouverte = true;
    using C = TCadreTransformationCours;
    // 2 steps weekly, and 1 step fortnightly twice.
    f->Cadre->Cliquer(f->Cadre->RectangleCellule(2, C::ColCoche).center());
    const QRect pas = f->Cadre->RectangleCellule(1, C::ColNombrePas);
    f->Cadre->Cliquer(QPoint(pas.center().x(), pas.top() + 2));
    f->TransformerClick();
  });
  EXPECT_TRUE(slot.TransformerCours(c));
  EXPECT_TRUE(ouverte);
  EXPECT_EQ(transformables, 1);
  // 2 selected less 1 transformable leaves 1 course unchanged out of 2, hence "(1/2)".
  EXPECT_EQ(MessageTransformationCours(nombre, transformables),
            TexteTraduit("WinAffCoursDesCoursPasModifies") + " (1/2)");
  // Three new courses; the placed one untouched and out of the sheet, which takes the new ones.
  EXPECT_EQ(TCours::Table(Base)->NombreArticles(), avant + 3);
  EXPECT_EQ(TCours::GetEtat(Base, place), EC_Pose);
  EXPECT_EQ(TCours::GetDuree(Base, place), 2u);
  EXPECT_FALSE(Fiche.Cours.Contient(place));
}

TEST_F(CommandesTransformationCoursEssai, SelectionSansCoursTransformable) {
  const std::uint32_t place = Cours(2);
  ASSERT_FALSE(TEmploiDuTemps::EstRefuse(PlacerCours(*Edt, place, 0, PS_SemaineAB, TDH::AnneeEntiere(), 0, 3)));
  Fiche.Cours.Inserer(place);
  TCommandesTransformationCours slot(Contexte);
  const TElementMenu element{};
  std::int32_t nombre = 0, transformables = 0;
  // The answer is true even with nothing to transform: true means that the preparation was not
  // refused, and transformables must be read separately.
  ASSERT_TRUE(slot.PreparerTransformationCours(TCommandeMenu{element}, nombre, transformables));
  EXPECT_EQ(nombre, 1);
  EXPECT_EQ(transformables, 0);
  // With 0 transformable the message is a text of its own, without the ratio.
  EXPECT_EQ(MessageTransformationCours(nombre, transformables), TexteTraduit("WinAffCoursAucunCoursModifie"));
}

TEST_F(CommandesTransformationCoursEssai, CoursAuDelaDeLaPeriodeActiveDemandeConfirmation) {
  const std::uint32_t cours = Cours(2);
  // Left unplaced, the course is transformable, so only the displayed period can raise the
  // question.
  Fiche.Cours.Inserer(cours);
  // Weeks 1 to 20 displayed: the course of the whole year runs beyond them.
  DomaineAffiche(Contexte, 0).Domaine = TDH::Intervalle(1, 20);
  const std::size_t avant = TCours::Table(Base)->NombreArticles();
  TCommandesTransformationCours slot(Contexte);
  const TElementMenu element{};
  std::int32_t nombre = 0, transformables = 0;
  TEnregistreurMessages messages;
  // The answers are used in order: No for the first preparation, Yes for the second.
  messages.Reponses = {mrNo, mrYes};
  EXPECT_FALSE(slot.PreparerTransformationCours(TCommandeMenu{element}, nombre, transformables));
  // Must be fatal, since the next lines index the first message.
  ASSERT_EQ(messages.Messages.size(), 1u);
  // Finding the text at position 0 checks only the start of the title, leaving what follows the
  // space free.
  EXPECT_EQ(messages.Messages[0].Titre.rfind(TexteTraduit("WinAffCoursPeriodeActive") + " ", 0), 0u);
  EXPECT_EQ(messages.Messages[0].Texte, TexteTraduit("WinTransCoursTransformeUniquementSurPeriodeActive") + "\r\n" +
                                            TexteTraduit("WinTransConfirmezTransformation"));
  EXPECT_EQ(TCours::Table(Base)->NombreArticles(), avant);
  // Yes: the command goes on.
  EXPECT_TRUE(slot.PreparerTransformationCours(TCommandeMenu{element}, nombre, transformables));
  EXPECT_EQ(transformables, 1);
  // Puts the whole year back, so that the narrowed period does not stay in the context after the
  // test.
  DomaineAffiche(Contexte, 0).Domaine = TDH::AnneeEntiere();
}

}  // namespace
}  // namespace brevanor
