// The course state dialog offscreen on courses placed, locked and failed through the product's
// orders: the button each state checks (its disc painted), the buttons it disables, the action
// code handed back, nothing chosen for a course not placed or missing nor in consultation, and
// the pictures at the buttons' left.
#include "ui/coursedialogs/CadreEtatCours.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <functional>
#include <memory>
#include <optional>

#include "engine/constraints/MoteurBase.h"
#include "model/courses/Cours.h"
#include "model/timetable/EmploiDuTemps.h"
#include "ui/grid/models/OutilsContenu.h"
#include "ui/kit/Commun.h"
#include "ui/kit/Kit.h"
#include "ui/kit/controls/Cases.h"
#include "ui/kit/controls/SkinControles.h"
#include "ui/kit/windows/Dialogues.h"
#include "ui/engine/OutilsFenetresMoteur.h"

namespace brevanor {

namespace {

using TDH = TypeDomaineHebdomadaire;
using M = TModeleCadreEtatCours;

// Opens the course state dialog on courses that the fixture itself puts into a chosen state, and
// checks both what is displayed and the action code returned. Cours creates a course and brings it
// to the state through the timetable's own operations; Editer then runs the modal dialog and hands
// it to the test's callback. Each callback inspects the frame, may click a button, and has to
// press a dialog button so that EditerEtatCours can return. An empty optional means that no action
// was chosen.
class FenetreEtatCoursTest : public test::BaseContenuEssai {
 protected:
  void SetUp() override {
    BaseContenuEssai::SetUp();
    std::string erreur;
    ASSERT_NE(InstallerMoteurBase(Contexte, 0, &erreur), nullptr) << erreur;
    CrochetAfficherMessage = nullptr;
    Kit = std::make_unique<TContexteKit>();
  }
  void TearDown() override {
    // Widgets released with deleteLater wait for the event loop. They are flushed here so that
    // they are destroyed while the kit context still exists.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    Kit.reset();
    LibererMoteurBase(Contexte, 0);
  }
  // A course of the first subject and teacher, placed at the place when asked, then in the
  // state given (1 and 2 locks, 0 failed).
  std::uint32_t Cours(std::uint8_t etat, std::uint32_t place) {
    const std::uint32_t c = CreerCoursContenu(Ecole.Matieres[0], {Ecole.Professeurs[0]}, {});
    EXPECT_NE(c, 0u);
    // A failed course is never placed, so the place argument is ignored on this path.
    if (etat == EC_EnEchec) {
      EXPECT_EQ(EchecUnCours(*Edt, c, 0), 0u);
      return c;
    }
    if (etat == EC_NonPlace) return c;
    EXPECT_FALSE(TEmploiDuTemps::EstRefuse(PlacerCours(*Edt, c, place, 2, TDH::AnneeEntiere(), 0, 3)));
    // What remains is a lock state, passed on unchanged as the lock to apply; it needs the
    // placement made just above.
    if (etat != EC_Pose) {
      EXPECT_EQ(VerrouillerUnCours(*Edt, c, etat), 0u);
    }
    return c;
  }
  // Runs the dialog on the course, acting inside it.
  std::optional<std::int32_t> Editer(std::uint32_t cours, bool consultation,
                                     const std::function<void(TBVCustomBoiteDeDialogue&, TCadreEtatCours&)>& action) {
    // An ASSERT inside the callback leaves only the callback. The flag stays false if the dialog
    // never appears or has an unexpected type, and the check after the call then fails the test.
    bool vu = false;
    AgirSurProchaineFenetreModale([&](QWidget* w) {
      auto* d = dynamic_cast<TBVCustomBoiteDeDialogue*>(w);
      ASSERT_NE(d, nullptr);
      auto* c = dynamic_cast<TCadreEtatCours*>(d->Cadre());
      ASSERT_NE(c, nullptr);
      vu = true;
      action(*d, *c);
    });
    const std::optional<std::int32_t> r = EditerEtatCours(Base, cours, consultation);
    EXPECT_TRUE(vu);
    return r;
  }
  static QPoint Centre(QWidget* d, TBVCustomCBRB* r) {
    return r->mapTo(d, QPoint(r->TailleBoite() / 2, r->HautBoite() + r->HauteurBoite() / 2));
  }
  static std::array<bool, M::NombreRadios> Actives(const TCadreEtatCours& c) {
    // Starts all false and is indexed like Radios, so a result such as true, true, false, true
    // reads as "only button 2 is disabled".
    std::array<bool, M::NombreRadios> a{};
    for (std::size_t i = 0; i < a.size(); ++i) a[i] = c.Radios[i]->isEnabled();
    return a;
  }

  std::unique_ptr<TContexteKit> Kit;
};

TEST_F(FenetreEtatCoursTest, ALockedCourseOpensOnUnlockAndUnplacingIsHandedBack) {
  const std::uint32_t cours = Cours(EC_Impose, 3);
  const std::optional<std::int32_t> r = Editer(cours, false, [&](TBVCustomBoiteDeDialogue& d, TCadreEtatCours& c) {
    EXPECT_EQ(d.Caption(), QString("État du cours"));
    EXPECT_EQ(c.width(), M::Largeur);
    EXPECT_EQ(c.height(), M::Hauteur);
    EXPECT_EQ(c.Radios[M::RadioDeverrouiller]->Caption(), QString("Déverrouiller"));
    EXPECT_EQ(c.Radios[M::RadioVerrouilleTP]->Caption(), QString("Verrouiller toujours placé"));
    EXPECT_EQ(c.Action(), M::ActionDeverrouillerMP);
    EXPECT_TRUE(c.Radios[M::RadioDeverrouiller]->Checked());
    // The lock the course already has is not offered again: entry 2 is off for EC_Impose, whereas
    // EC_ToujoursPose turns off entry 1 in the next test.
    EXPECT_EQ(Actives(c), (std::array<bool, 4>{true, true, false, true}));
    EXPECT_TRUE(d.Bouton(BVBOK)->isEnabled());

    // The checked button's disc is painted, not the others'; each picture stands at its
    // button's left, the unlock button's two side by side.
    const QImage image = KitTest::Rendu(d, "CadreEtatCours");
    // These two pixels become the reference colours for checked and unchecked, compared again
    // after the selection has moved.
    const QRgb coche = image.pixel(Centre(&d, c.Radios[M::RadioDeverrouiller]));
    const QRgb vide = image.pixel(Centre(&d, c.Radios[M::RadioVerrouilleTP]));
    EXPECT_LT(qGray(coche), qGray(vide));
    for (QLabel* l : c.Images) {
      ASSERT_FALSE(l->pixmap().isNull());
      EXPECT_GT(l->pixmap().width(), 2) << l->objectName().toStdString();  // found, not the missing picture's
      EXPECT_EQ(l->size(), QSize(M::TailleImage, M::TailleImage));
      // Something of the picture is painted in its place.
      const QRect zone = ZoneDans(&d, l);
      bool dessine = false;
      // The search stops at the first pixel that differs from the zone's top left corner; a zone
      // of one uniform colour counts as not painted.
      for (int y = zone.top(); y <= zone.bottom() && !dessine; ++y)
        for (int x = zone.left(); x <= zone.right() && !dessine; ++x)
          dessine = image.pixel(x, y) != image.pixel(zone.left(), zone.top());
      EXPECT_TRUE(dessine) << l->objectName().toStdString();
      EXPECT_LT(l->x() + l->width(), c.Radios[0]->x());
    }
    EXPECT_EQ(c.Images[3]->y(), c.Images[4]->y());
    EXPECT_EQ(c.Images[4]->x(), c.Images[3]->x() + M::TailleImage + 2);
    for (int tag = 0; tag < M::NombreRadios; ++tag) {
      TBVSkinRadioButton* b = c.Radios[static_cast<std::size_t>(tag)];
      const QRect texte(b->mapTo(&d, QPoint(b->TailleBoite() + 3, 0)), QSize(b->width() - b->TailleBoite() - 3, b->height()));
      // The disabled button's caption in grey.
      EXPECT_GT(PixelsSombres(image, texte, b->isEnabled() ? 128 : 220), 10) << tag;
    }

    c.Radios[M::RadioDepositionner]->Click();
    // Unplacing a locked course yields a combined code, since the lock has to go as well; the
    // plain unlock code was the one on opening.
    EXPECT_EQ(c.Action(), M::ActionDeverrouillerMPDepositionner);
    EXPECT_FALSE(c.Radios[M::RadioDeverrouiller]->Checked());
    const QImage apres = KitTest::Rendu(d, "CadreEtatCoursDepositionner");
    EXPECT_EQ(apres.pixel(Centre(&d, c.Radios[M::RadioDepositionner])), coche);
    EXPECT_EQ(apres.pixel(Centre(&d, c.Radios[M::RadioDeverrouiller])), vide);
    d.Bouton(BVBOK)->Cliquer();
  });
  // Checked with ASSERT because the next line dereferences the optional.
  ASSERT_TRUE(r);
  EXPECT_EQ(*r, M::ActionDeverrouillerMPDepositionner);
}

TEST_F(FenetreEtatCoursTest, EachStateOffersItsButtons) {
  // One row of the table: the state to build, the button expected to be checked on opening, the
  // enabled buttons, an optional click and the code expected after validation.
  struct Cas {
    std::uint8_t Etat;
    int Cochee;
    std::array<bool, 4> Actives;
    int Clic;  // a button then clicked (-1: none)
    std::int32_t Action;
  };
  // The first two rows share a state and differ by the click: unplacing gives 9, leaving the
  // default gives 3. In the fourth row the click lands on a disabled button, so the initial choice
  // stays and the code is 0.
  const Cas cas[] = {
      {EC_ToujoursPose, M::RadioDeverrouiller, {true, false, true, true}, M::RadioDepositionner, 9},
      {EC_ToujoursPose, M::RadioDeverrouiller, {true, false, true, true}, -1, 3},
      {EC_Pose, M::RadioDepositionner, {true, true, true, false}, M::RadioVerrouillerMP, 1},
      {EC_Pose, M::RadioDepositionner, {true, true, true, false}, M::RadioDeverrouiller, 0},  // disabled
      {EC_EnEchec, M::RadioDepositionner, {true, false, false, false}, -1, 0},
  };
  std::uint32_t place = 0;
  for (const Cas& k : cas) {
    // All these courses share one teacher, so each row gets its own place: 4, 8, 12, 16, then 20,
    // which the failed course does not use.
    const std::uint32_t cours = Cours(k.Etat, place += 4);
    const std::optional<std::int32_t> r = Editer(cours, false, [&](TBVCustomBoiteDeDialogue& d, TCadreEtatCours& c) {
      EXPECT_EQ(c.EtatCours(), k.Etat);
      EXPECT_TRUE(c.Radios[static_cast<std::size_t>(k.Cochee)]->Checked()) << int(k.Etat);
      EXPECT_EQ(Actives(c), k.Actives) << int(k.Etat);
      // The test for -1 must come before the conversion to size_t, which would turn it into a huge
      // index.
      if (k.Clic >= 0) c.Radios[static_cast<std::size_t>(k.Clic)]->Click();
      d.Bouton(BVBOK)->Cliquer();
    });
    ASSERT_TRUE(r) << int(k.Etat);
    EXPECT_EQ(*r, k.Action) << int(k.Etat) << " " << k.Clic;
  }
  // Cancelled: no action.
  const std::uint32_t pose = Cours(EC_Pose, 30);
  // The course is placed and its state could be changed, so the empty result comes from the cancel
  // alone.
  EXPECT_FALSE(Editer(pose, false, [](TBVCustomBoiteDeDialogue& d, TCadreEtatCours&) {
    d.Bouton(BVBCancel)->Cliquer();
  }));
}

TEST_F(FenetreEtatCoursTest, NothingIsOfferedNotPlacedMissingOrInConsultation) {
  const std::uint32_t nonPlace = Cours(EC_NonPlace, 0), pose = Cours(EC_Pose, 5);
  // The literal is 0u so that the three pairs deduce the same type, as the braced list requires.
  // The third pair uses a placed course, which leaves consultation as the only reason for the
  // refusal.
  for (const auto& [cours, consultation] : {std::pair(nonPlace, false), std::pair(0u, false), std::pair(pose, true)}) {
    const std::optional<std::int32_t> r = Editer(cours, consultation, [&](TBVCustomBoiteDeDialogue& d, TCadreEtatCours& c) {
      EXPECT_EQ(Actives(c), (std::array<bool, 4>{})) << cours;
      EXPECT_FALSE(d.Bouton(BVBOK)->isEnabled()) << cours;
      if (cours == 0) {
        // A missing course is reported as not placed and not as a separate state.
        EXPECT_EQ(c.EtatCours(), EC_NonPlace);
        (void)KitTest::Rendu(d, "CadreEtatCoursSansCours");
      }
      // Clicking a disabled button must neither check it nor enable the validation button.
      c.Radios[M::RadioVerrouilleTP]->Click();
      EXPECT_FALSE(c.Radios[M::RadioVerrouilleTP]->Checked());
      EXPECT_FALSE(d.Bouton(BVBOK)->isEnabled());
      d.Bouton(BVBOK)->Cliquer();  // even forced, nothing is handed back
    });
    EXPECT_FALSE(r) << cours;
  }
}

}  // namespace

}  // namespace brevanor
