// The choice of replacement subjects offscreen on a school built through the product's orders:
// the dialog lists only the subjects shown, with the code column when asked, painted row by
// row; its validation links the teachers to the chosen subject, its cancellation changes
// nothing. The switch of a line of forecast services through the real message hook: refused
// by No, asked nothing with the confirmations off.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTemporaryDir>
#include <map>
#include <memory>
#include <vector>

#include "core/objects/Classe.h"
#include "engine/OutilsBaseProduit.h"
#include "engine/OutilsEcoleOrdres.h"
#include "kernel/Traduire.h"
#include "model/reference/Matieres.h"
#include "ui/coursedialogs/FicheActivationServicesPrevision.h"
#include "ui/coursedialogs/FicheMatieresRemplacement.h"
#include "ui/kit/Commun.h"
#include "ui/kit/controls/SkinControles.h"
#include "ui/kit/lists/SkinListe.h"
#include "ui/kit/windows/Messages.h"
#include "ui/engine/OutilsFenetresMoteur.h"

namespace brevanor {

namespace {

class TRelationsFicheEssai : public IRelationsRemplacantMatiere {
 public:
  std::vector<std::uint32_t> RelationsDeProfesseur(std::uint32_t professeur) override {
    std::vector<std::uint32_t> r;
    for (const auto& [n, pm] : Relations)
      if (pm.first == professeur) r.push_back(n);
    return r;
  }
  std::uint32_t MatiereDeRelation(std::uint32_t relation) override { return Relations[relation].second; }
  std::vector<std::uint32_t> MatieresEnseignees(std::uint32_t) override { return {}; }
  TResultat* Creer(std::uint32_t professeur, std::uint32_t matiere) override {
    // The number is computed before the insertion, so relations are numbered 1, 2 and so on in
    // order of creation as long as none has been deleted. The first test relies on this when it
    // reads entries 1 and 2.
    Relations[static_cast<std::uint32_t>(Relations.size() + 1)] = {professeur, matiere};
    return nullptr;
  }
  TResultat* Supprimer(const std::vector<std::uint32_t>& relations) override {
    // Erasing by key leaves the map as it is for a number it does not hold.
    for (const std::uint32_t r : relations) Relations.erase(r);
    return nullptr;
  }
  std::map<std::uint32_t, std::pair<std::uint32_t, std::uint32_t>> Relations;
};

class FicheMatieresRemplacementTest : public KitTest {
 protected:
  // The order matters: the base is opened in the temporary folder, the school is built in it, and
  // only then are there subjects to pick.
  void SetUp() override {
    KitTest::SetUp();
    ASSERT_TRUE(Dossier.isValid());
    base = essai::OuvrirBaseProduitEssai(contexte, Dossier.filePath("ecole.ZOK").toStdString());
    ASSERT_TRUE(essai::ConstruireEcoleParOrdres(base, essai::DescriptionEcoleSimple(0, 5, 2, 1, 1), ecole))
        << ecole.Erreur;
    // Keeps the first three subjects of the school, leaving out the base's empty subject. The
    // tests count on three rows and click as far as row 2.
    for (const std::uint32_t m : ecole.Matieres)
      if (m != TMatiere::NumeroVide(base) && Affichees.size() < 3) Affichees.push_back(m);
    ASSERT_EQ(Affichees.size(), 3u);
  }
  // The open selection dialog.
  static TFicheSelection* Dialogue() { return dynamic_cast<TFicheSelection*>(QApplication::activeModalWidget()); }

  // Declared before the context because members are destroyed in reverse order: the context goes
  // first, and the folder holding its base file is removed after it.
  QTemporaryDir Dossier;
  TContexteApplication contexte{&essai::CreerBaseProduitEssai};
  TNetBaseZoK* base = nullptr;
  essai::TEcoleConstruite ecole;
  std::vector<std::uint32_t> Affichees;
  TRelationsFicheEssai Relations;
};

}  // namespace

TEST_F(FicheMatieresRemplacementTest, ListeLesMatieresAfficheesEtLieLaChoisie) {
  const std::uint32_t p = ecole.Professeurs[0], q = ecole.Professeurs[1];
  // A failed ASSERT inside the lambda only leaves the lambda, so this flag, checked after the
  // call, shows that the dialog was really found.
  bool vu = false;
  std::uint32_t choisie = 0;
  Ensuite([&] {
    TFicheSelection* f = Dialogue();
    ASSERT_NE(f, nullptr);
    vu = true;
    EXPECT_EQ(f->Caption(), QString::fromStdString(TraduireOuCle("WinAffRemplacementSelectionMatiereRemplacant")));
    EXPECT_EQ(f->BoutonAnnuler->Caption(), QString::fromStdString(TraduireOuCle("WinAffRemplacementAnnuler")));
    EXPECT_EQ(f->ListeSelection->RowCount(), 3);
    EXPECT_EQ(f->ListeSelection->ColCount(), 2);  // code and name
    // Rows count from 0 here, so this picks the last of the three.
    f->ListeSelection->CliquerLigne(2);
    const QImage image = KitTest::Rendu(*f, "FicheMatieresRemplacement");
    TZoKCustomList* l = f->ListeSelection->ListeInterne();
    for (int r = 0; r < 3; ++r) {
      const TRect c = l->RectangleDeCellule(1, r);
      // The cell is given in the inner list's coordinates and the image is of the whole dialog,
      // hence the mapping. The margins keep the cell's edges out of the count: a cell of 100 by 20
      // is examined over 96 by 18.
      const QRect zone(l->mapTo(f, QPoint(c.Left + 2, c.Top + 1)), QSize(c.Largeur() - 4, c.Hauteur() - 2));
      EXPECT_GT(PixelsSombres(image, zone, 128), 8) << "row " << r;
    }
    // Ends the modal run, which lets the call below return.
    f->BoutonValider->Cliquer();
  });
  bool modifies = false;
  ASSERT_TRUE(ExecuterChoixMatieresRemplacement(base, Relations, {p, q}, Affichees, true, modifies));
  ASSERT_TRUE(vu);
  EXPECT_TRUE(modifies);
  // Both teachers linked to the one chosen subject, among those shown.
  ASSERT_EQ(Relations.Relations.size(), 2u);
  // Reading with [] would insert a missing entry, so the size is asserted first.
  choisie = Relations.Relations[1].second;
  EXPECT_NE(std::find(Affichees.begin(), Affichees.end(), choisie), Affichees.end());
  // The relations follow the order of the teachers passed, {p, q}: number 1 is p's and number 2 is
  // q's, both with the same subject.
  EXPECT_EQ(Relations.Relations[2], (std::pair<std::uint32_t, std::uint32_t>{q, choisie}));
  EXPECT_EQ(Relations.Relations[1].first, p);
}

TEST_F(FicheMatieresRemplacementTest, AnnulerNeChangeRienEtSansCodesUneColonne) {
  Ensuite([&] {
    TFicheSelection* f = Dialogue();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->ListeSelection->ColCount(), 1);
    // A row is selected before cancelling, so the empty result comes from the cancellation and not
    // from a lack of choice.
    f->ListeSelection->CliquerLigne(1);
    f->BoutonAnnuler->Cliquer();
  });
  // Starts at true so that the false expected below proves the call wrote it. The call itself
  // still returns true on a cancellation.
  bool modifies = true;
  EXPECT_TRUE(ExecuterChoixMatieresRemplacement(base, Relations, {ecole.Professeurs[0]}, Affichees, false, modifies));
  EXPECT_FALSE(modifies);
  EXPECT_TRUE(Relations.Relations.empty());
}

namespace {

// One father service with one aligned sub-service.
class TPrevisionLigneEssai : public IServicesActivationPrevision {
 public:
  // Service 1 is the father and service 2 its sub-service; other numbers are unknown. Both report
  // the same shared flag, so a single order changes the state read for the two.
  bool Service(std::uint32_t service, TServiceActivationPrev& s) override {
    if (service == 1) s = {true, Desactive, 0};
    else if (service == 2) s = {false, Desactive, 5};
    else return false;
    return true;
  }
  std::vector<std::uint32_t> ServicesFils(std::uint32_t pere) override {
    return pere == 1 ? std::vector<std::uint32_t>{2} : std::vector<std::uint32_t>{};
  }
  std::uint32_t NombreServicesAlignementMatiere(std::uint32_t) override { return 2; }
  std::uint32_t NombreServicesAlignement(std::uint32_t) override { return 2; }
  // Ignores which service is named: it stores the state in the shared flag and counts the order,
  // which lets the test tell a refusal (no order) from a switch.
  TResultat* ModifierDesactive(std::uint32_t, bool desactive) override {
    Desactive = desactive;
    ++Ordres;
    return nullptr;
  }
  bool Desactive = false;
  int Ordres = 0;
};

}  // namespace

TEST_F(FicheMatieresRemplacementTest, BasculeDUneLigneParLesMessages) {
  TPrevisionLigneEssai prevision;
  TEnregistreurMessages messages;
  messages.Reponses = {mrNo};
  EXPECT_FALSE(BasculerActivationLigneServices(base, prevision, {1}, false, true));
  ASSERT_EQ(messages.Messages.size(), 1u);
  EXPECT_EQ(messages.Messages[0].Titre, TraduireOuCle("FicServiceClassePRVAttentionServiceDansAlignement"));
  EXPECT_EQ(messages.Messages[0].Boutons, MDBYes | MDBNo);
  // After No, not a single order may have reached the services.
  EXPECT_EQ(prevision.Ordres, 0);
  // Confirmations off: no box, the line switched; the weighting question still asked.
  EXPECT_TRUE(BasculerActivationLigneServices(base, prevision, {1}, false, false));
  EXPECT_EQ(messages.Messages.size(), 1u);
  EXPECT_TRUE(prevision.Desactive);
  messages.Reponses = {mrYes};
  std::vector<std::uint32_t> modifies;
  ModifierPonderationLigneServices(prevision, {1}, [&](std::uint32_t s) { modifies.push_back(s); });
  // The recorder accumulates over the test: one message from the refused switch, none from the
  // switch without confirmation, one from the weighting, so two.
  ASSERT_EQ(messages.Messages.size(), 2u);
  EXPECT_EQ(messages.Messages[1].Texte, TraduireOuCle("FicServiceClassePRVAttentionPonderartion"));
  // The callback is called for the service of the line only, not for its sub-service 2.
  EXPECT_EQ(modifies, std::vector<std::uint32_t>{1});
}

}  // namespace brevanor
