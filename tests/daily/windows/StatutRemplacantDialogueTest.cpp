// The replacement status dialog over teachers of a small school built through the orders: its
// starting state, the subjects given or taken, the confirmation of several teachers, and the
// statuses kept in consultation. The substitute-subject relations go through the teacher lists'
// services of the program.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <algorithm>
#include <set>
#include <vector>

#include "daily/windows/StatutRemplacantDialogue.h"
#include "engine/OutilsBaseProduit.h"
#include "engine/OutilsEcoleOrdres.h"
#include "kernel/Traduire.h"
#include "model/absences/RelationsRemplacantMatiere.h"
#include "model/courses/ProceduresProfesseur.h"
#include "model/courses/Professeurs.h"
#include "model/timetable/relations/RelationCoursRessource.h"
#include "ui/kit/OutilsAffichages.h"
#include "ui/kit/controls/Cases.h"
#include "ui/kit/controls/Panneaux.h"
#include "ui/kit/controls/SkinControles.h"
#include "ui/kit/windows/Dialogues.h"
#include "ui/kit/windows/Messages.h"
#include "ui/resources/AffichageCoursFiches.h"
#include "ui/resources/EditionProfesseurs.h"
#include "ui/sheets/members/ListesProfesseurs.h"

namespace brevanor::test {
namespace {

// The teachers' display: its selection; the relations are the program's.
class TSelectionProfesseurs : public IServicesEditionProfesseurs {
 public:
  std::vector<std::uint32_t> Selection;
  std::vector<std::uint32_t> ProfesseursSelectionnes() override { return Selection; }
  bool ARelationsRemplacant(std::uint32_t p) override { return ServicesKitProfesseursListes().ARelationsRemplacant(p); }
  // The refusal text travels back through refus unchanged, and the status returned is that of the
  // program's own service.
  bool SupprimerRelationsRemplacant(std::uint32_t p, std::string& refus) override {
    return ServicesKitProfesseursListes().SupprimerRelationsRemplacant(p, refus);
  }
  bool CreerRelationRemplacant(std::uint32_t p, std::uint32_t m, std::string& refus) override {
    return ServicesKitProfesseursListes().CreerRelationRemplacant(p, m, refus);
  }
};

// Builds a school, keeps its teachers who have courses, and puts the edition services of the
// teachers' display behind the dialog. A test fills selection first, then calls Ouvrir, then reads
// the base for the statuses and links written.
class StatutRemplacantDialogue : public KitTest {
 protected:
  void SetUp() override {
    KitTest::SetUp();
    // The kit receives the address of the member, so a test changes the session by setting
    // Application.Consultation, with no second installation.
    InstallerApplicationKit(&Application);
    ASSERT_TRUE(Dossier.isValid());
    base = essai::OuvrirBaseProduitEssai(contexte, Dossier.filePath("ecole.ZOK").toStdString());
    ASSERT_TRUE(essai::ConstruireEcoleParOrdres(base, essai::DescriptionEcoleSimple(6, 3, 3, 2, 3), ecole))
        << ecole.Erreur;
    // Teachers without any course relation are left out: the tests compare links with taught
    // subjects and dereference the first one, so they need teachers who teach.
    for (const std::uint32_t p : ecole.Professeurs)
      if (!TRelationCoursRessource::RelationsDeRessource(base, 0, p).empty()) enseignants.push_back(p);
    // The tests index enseignants[0] and enseignants[1]; a failure here stops the test before its
    // body runs.
    ASSERT_GE(enseignants.size(), 2u);
    // The context borrows base and selection as raw pointers, so it is made once base is open, and
    // TearDown drops it first.
    fiches = std::make_unique<TContexteFichesCours>();
    fiches->Base = base;
    fiches->EditionProfesseurs = &selection;
  }
  void TearDown() override {
    fiches.reset();
    // Clears the pointer to Application before the fixture that owns it is destroyed.
    InstallerApplicationKit(nullptr);
    KitTest::TearDown();
  }
  // The taught subjects linked to the teacher; every link counted (a link to another subject
  // shows as 0).
  std::multiset<std::uint32_t> Matieres(std::uint32_t p) {
    std::multiset<std::uint32_t> m;
    for (const std::uint32_t matiere : Enseignees(p))
      if (RelationRemplacantMatiere(base, p, matiere) != 0) m.insert(matiere);
    // Pads with zeros up to the number of links. With links to two taught subjects and one other,
    // m holds 2 entries, the relations are 3, and one 0 is added. A second link to the same
    // subject would also show as 0, since the loop above inserts a subject once.
    for (std::size_t n = m.size(); n < RelationsDuRemplacant(base, p).size(); ++n) m.insert(0);
    return m;
  }
  std::set<std::uint32_t> Enseignees(std::uint32_t p) {
    const auto v = MatieresEnseigneesProfesseur(base, p);
    return {v.begin(), v.end()};
  }
  // Opens the dialog, checks its start, acts on it and closes it with OK or Cancel.
  bool Ouvrir(TCheckBoxState depart, const std::function<void(TCadreStatutRemplacant&)>& agir, bool valider = true,
              const char* image = nullptr) {
    // The starting state is checked before agir can change it, and the picture is taken after
    // agir, so it shows the result of the actions.
    return OuvrirStatutRemplacant([&](TBVCustomBoiteDeDialogue& d, TCadreStatutRemplacant& c) {
      EXPECT_EQ(c.CheckBoxRemplacant->State(), depart);
      if (agir) agir(c);
      if (image != nullptr) KitTest::Rendu(d, image);
      // The closing click is handed to Ensuite instead of being made inside this callback. It
      // holds the dialog by reference, so the dialog must still exist when it runs; valider is
      // copied.
      Ensuite([&d, valider] { QTest::mouseClick(d.Bouton(valider ? BVBOK : BVBCancel), Qt::LeftButton); });
    });
  }

  TApplicationEssai Application;
  QTemporaryDir Dossier;
  TContexteApplication contexte{&essai::CreerBaseProduitEssai};
  TNetBaseZoK* base = nullptr;
  essai::TEcoleConstruite ecole;
  std::vector<std::uint32_t> enseignants;
  // Declared before fiches, which points to it, so it is destroyed after it.
  TSelectionProfesseurs selection;
  std::unique_ptr<TContexteFichesCours> fiches;
};

TEST_F(StatutRemplacantDialogue, DesProfesseursSansRemplacantDeviennentRemplacantsAvecLeursMatieres) {
  const std::uint32_t a = enseignants[0], b = enseignants[1];
  selection.Selection = {a, b};
  TEnregistreurMessages messages;
  // The one answer prepared serves the single confirmation expected for the two teachers together.
  messages.Reponses = {mrYes};
  EXPECT_TRUE(Ouvrir(cbChecked, [](TCadreStatutRemplacant& c) {
    EXPECT_TRUE(c.GroupBoxMatiere->isEnabled());
    EXPECT_TRUE(c.RdBtnAffecter->Checked());
  }, true, "statut-remplacant"));
  ASSERT_EQ(messages.Messages.size(), 1u);
  EXPECT_EQ(messages.Messages[0].Texte, TraduireOuCle("WinRessoConfirmerModifStatutRemplacant"));
  for (const std::uint32_t p : {a, b}) {
    EXPECT_TRUE(TAccesProfesseurs::GetRemplacantPotentiel(base, p));
    // Without this check, two empty sets would satisfy the comparison below.
    EXPECT_FALSE(Matieres(p).empty());
    const auto e = Enseignees(p);
    // Equality of multisets asks for one link per taught subject and nothing else: a missing,
    // doubled or foreign link would make them differ.
    EXPECT_EQ(Matieres(p), std::multiset<std::uint32_t>(e.begin(), e.end()));
  }
}

TEST_F(StatutRemplacantDialogue, UneSelectionMixteEnleveLesMatieresDesSeulsRemplacants) {
  const std::uint32_t a = enseignants[0], b = enseignants[1];
  selection.Selection = {a};
  TEnregistreurMessages messages;
  // One teacher: no confirmation asked.
  EXPECT_TRUE(Ouvrir(cbChecked, {}));
  EXPECT_TRUE(messages.Messages.empty());
  // Makes sure there is something to remove, so that the empty result at the end proves the
  // removal.
  ASSERT_FALSE(Matieres(a).empty());
  // A teacher who is no replacement but holds a subject link keeps it.
  const std::uint32_t matiere = *Enseignees(b).begin();
  // Writes the link directly, without the dialog, so b holds a subject while his replacement
  // status stays off.
  ASSERT_TRUE(CreerRelationRemplacantMatiere(base, b, matiere, nullptr));
  selection.Selection = {a, b};
  messages.Reponses = {mrYes};
  // With a already a replacement and b not, the box starts grayed. It is left so, and the
  // validation keeps both statuses while the subject choice acts on a alone.
  EXPECT_TRUE(Ouvrir(cbGrayed, [](TCadreStatutRemplacant& c) {
    QTest::mouseClick(c.RdBtnEnlever, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_TRUE(c.RdBtnEnlever->Checked());
    EXPECT_FALSE(c.RdBtnAffecter->Checked());
  }));
  EXPECT_TRUE(TAccesProfesseurs::GetRemplacantPotentiel(base, a));
  EXPECT_FALSE(TAccesProfesseurs::GetRemplacantPotentiel(base, b));
  EXPECT_TRUE(Matieres(a).empty());
  EXPECT_EQ(Matieres(b), std::multiset<std::uint32_t>{matiere});
}

TEST_F(StatutRemplacantDialogue, LaCaseCycleEtRienNeChangeSansValidationNiEnConsultation) {
  const std::uint32_t a = enseignants[0];
  selection.Selection = {a};
  // A click: "none", the group greyed; a second: "unchanged"; cancelled, nothing is written.
  EXPECT_FALSE(Ouvrir(cbChecked, [](TCadreStatutRemplacant& c) {
    QTest::mouseClick(c.CheckBoxRemplacant, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(c.CheckBoxRemplacant->State(), cbUnchecked);
    EXPECT_FALSE(c.GroupBoxMatiere->isEnabled());
    QTest::mouseClick(c.CheckBoxRemplacant, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(c.CheckBoxRemplacant->State(), cbGrayed);
    EXPECT_TRUE(c.GroupBoxMatiere->isEnabled());
  }, false));
  EXPECT_FALSE(TAccesProfesseurs::GetRemplacantPotentiel(base, a));
  Application.Consultation = true;
  // Closed with OK this time, yet the answer is still false. The box starts checked again because
  // the cancelled opening left the teacher without the status.
  EXPECT_FALSE(Ouvrir(cbChecked, {}));
  EXPECT_FALSE(TAccesProfesseurs::GetRemplacantPotentiel(base, a));
  // Covers both openings: neither the cancelled one nor the one in consultation left a link.
  EXPECT_TRUE(Matieres(a).empty());
}

}  // namespace
}  // namespace brevanor::test
