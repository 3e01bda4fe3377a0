// The council participants print over the staff list hosted as the program hosts it, on a school
// built by the orders: the print finds the hosted list, prints its selected rows to PDF in the
// print's sort column, and the list keeps its own order; once the list leaves its tab the print
// has nothing to print.
#include <gtest/gtest.h>

#include <QTest>
#include <filesystem>

#include "kernel/Traduire.h"
#include "meetings/councils/CascadesSessionConseil.h"
#include "meetings/ui/councils/FicheChoixSessionConseil.h"
#include "meetings/ui/councils/FicheListeParticipantsConseil.h"
#include "meetings/ui/councils/models/ContexteSessionsConseil.h"
#include "meetings/ui/councils/models/EssaiSessionsConseil.h"
#include "model/councils/AutresParticipantsConseil.h"
#include "model/councils/ParticipantsConseil.h"
#include "model/orders/ResultatParCode.h"
#include "print/outputs/OutilsDialoguesListes.h"
#include "print/outputs/OutilsPDF.h"
#include "print/outputs/PanneauReglagesImpressionForme.h"
#include "print/outputs/councils/FicheImpConseilAutreParticipant.h"
#include "ui/kit/controls/Cases.h"
#include "ui/kit/controls/SkinControles.h"
#include "ui/kit/lists/SkinListe.h"
#include "ui/kit/models/Proprietes.h"

namespace brevanor::test {
namespace {

namespace fs = std::filesystem;

// Runs the participants print against a live list and checks that printing leaves the list as it
// was. SetUp registers the council sheets with a callback that reads Base when it is called; once
// installed, the list is reachable through SourceParticipantsConseilImp, and OuvrirImpression
// passes what that source returns to the dialog. The test goes from the display to the selection,
// the PDF and the list's restored state, and ends by detaching the list.
class ImpressionListeParticipantsConseilTest : public essai::EssaiDialoguesListes {
 protected:
  void SetUp() override {
    InitialiserOrdresConseilsRencontres();
    Preparer("brevanor-impression-participants", essai::DescriptionEcoleSimple(0, 1, 2, 1, 1), 18);
    Fichier = Dossier / "participants.pdf";
    EnregistrerFichesListesParticipantsConseil([this]() -> TNetBase* { return Base; });
  }
  // Order matters: the list goes before the widget it was installed in, and both go before the
  // parent fixture is torn down, because the list was built on Base.
  void TearDown() override {
    Liste.reset();
    Hote.reset();
    RetirerFichesParticipantsConseil();
    essai::EssaiDialoguesListes::TearDown();
  }
  std::uint32_t Participant(const std::string& nom, const std::string& prenom) {
    TResultatParCode* r = nullptr;
    std::uint32_t n = 0;
    EXPECT_TRUE(CreerAutreParticipantConseil(Base, nom, prenom, &r, 0, &n)) << (r != nullptr ? r->Message() : "");
    delete r;
    return n;
  }
  // The dialog is given a raw pointer to sac, so the caller's bag must outlive the returned
  // dialog.
  std::unique_ptr<TFicheImpConseilAutreParticipant> OuvrirImpression(TProprietes& sac) {
    TEnvironnementFicheParticipants e;
    e.Impression = EnvironnementImpression();
    e.Base = Base;
    // The source is tested before it is called. With no source, or one that returns null, the
    // dialog is created without participants and is expected to answer with a message.
    e.Participants = SourceParticipantsConseilImp() ? SourceParticipantsConseilImp()() : nullptr;
    e.Colonnes = &Colonnes;
    e.Mode = TypeGroupeZOK;
    auto d = std::unique_ptr<TFicheImpConseilAutreParticipant>(TFicheImpConseilAutreParticipant::Creer(std::move(e)));
    d->Proprietes = &sac;
    return d;
  }
  TServicesEssai Services;
  std::unique_ptr<QWidget> Hote;
  std::unique_ptr<TFicheListeParticipantsConseil> Liste;
};

}  // namespace

TEST_F(ImpressionListeParticipantsConseilTest, ThePrintReadsTheHostedListsSelectionInItsOwnSortAndGivesTheOrderBack) {
  const std::uint32_t arnaud = Participant("ARNAUD", "Zoe"), blanc = Participant("BLANC", "Anne");
  (void)Participant("CARON", "Marc");
  Services.Groupe = "CONS", Services.Onglet = "PERSONNEL", Services.Affichage = "LISTE";
  Hote = std::make_unique<QWidget>();
  Hote->resize(640, 360);
  Liste = std::make_unique<TFicheListeParticipantsConseil>(Base, GenresListesParticipants()[1], &Services);
  // The callbacks are in place before Installer runs; the display is reported as present and
  // published selections go nowhere.
  Liste->PublierSelection = [](std::uint8_t, const std::vector<std::uint32_t>&) {};
  Liste->AffichagePresent = [] { return true; };
  Liste->RafraichirAffichage = [] {};
  Liste->Installer(Hote.get(), 0);
  Liste->Choix().RadioButtonTous->OnClick(Liste->Choix().RadioButtonTous);
  Liste->Actualiser(0);
  ASSERT_TRUE(SourceParticipantsConseilImp());
  IParticipantsConseilImp* infos = SourceParticipantsConseilImp()();
  // The source hands out the list's own printable object, not a copy.
  ASSERT_EQ(infos, &Liste->Imprimables());
  EXPECT_EQ(infos->GenreAffichage(), AffichageParticipantsPersonnels);

  // The list in name order; its first two rows selected.
  TBVSkinListe& l = *Liste->ListeParticipants;
  const int f = l.FixedRows();
  ASSERT_EQ(l.RowCount(), f + 3);
  const std::vector<std::uint32_t> ordre = infos->Lignes();
  ASSERT_EQ(ordre.size(), 3u);
  TParticipantConseilImp p;
  ASSERT_TRUE(infos->Lire(ordre[0], p));
  EXPECT_EQ(p.Nom, "ARNAUD");
  EXPECT_EQ(p.Genre, ParticipantAutreImp);
  EXPECT_EQ(p.Ressource, arnaud);
  EXPECT_EQ(p.Taux, TauxParticipantAucun) << "no current session";
  // Row f + 1 is selected before row f, yet the positions come back ascending and counted from 1
  // after the fixed rows: row f is position 1.
  l.SelectionnerLigne(f + 1);
  l.SelectionnerLigne(f);
  EXPECT_EQ(infos->PositionsSelectionnees(), (std::vector<std::int32_t>{1, 2}));

  // Printed on the first name: BLANC (Anne) before ARNAUD (Zoe), CARON left out.
  {
    TPossede<TProprietes> sac = CreerPossede<TProprietes>();
    auto d = OuvrirImpression(*sac);
    ASSERT_TRUE(d->MessageImpressionImpossible.empty());
    d->show();
    ASSERT_NE(d->Gestionnaire(), nullptr);
    // Column 3 is the first name, while the list sorts on column 2. Anne comes before Zoe but
    // ARNAUD before BLANC, so the two sorts give opposite orders and the text shows which one was
    // printed.
    d->Gestionnaire()->ColonneTri = 3;
    TBVSkinImprimanteListe& panneau = *d->QRVCLImprimante1;
    QTest::mouseClick(panneau.ChoixCible(CibleImpPDF), Qt::LeftButton);
    // Choice 0 prints the selected rows, as CARON's absence from the text confirms.
    panneau.Modele().SetChoixDonnees(0);
    panneau.Modele().OptionsDuPDF()->UnDocumentParRessource = false;
    QTest::mouseClick(panneau.BoutonImprimer(), Qt::LeftButton);
    EXPECT_EQ(d->ModalResult, 1);
  }
  ASSERT_TRUE(fs::exists(Fichier));
  const std::string texte = essai::Commande("pdftotext -layout '" + Fichier.string() + "' -");
  const auto a = texte.find("ARNAUD"), b = texte.find("BLANC");
  ASSERT_NE(a, std::string::npos) << texte;
  ASSERT_NE(b, std::string::npos) << texte;
  EXPECT_LT(b, a) << texte;
  EXPECT_EQ(texte.find("CARON"), std::string::npos) << texte;
  // The list's order and sort column are its own again.
  EXPECT_EQ(infos->Lignes(), ordre);
  EXPECT_EQ(infos->ColonneTri(), 2);
  // The grid rows are checked as well as the printable lines, so an order restored in one but not
  // in the other would be noticed.
  EXPECT_EQ(Liste->RangeeDeLigne(f), Liste->Contenu().Chercher(GPC_Autre, arnaud));
  EXPECT_EQ(Liste->RangeeDeLigne(f + 1), Liste->Contenu().Chercher(GPC_Autre, blanc));

  // Once the list has left its tab, the print has no display to read.
  Liste->Detacher();
  // The source function stays registered after the list is detached but returns null, so callers
  // have to test its result as well as the function.
  EXPECT_EQ(SourceParticipantsConseilImp()(), nullptr);
  TPossede<TProprietes> sac = CreerPossede<TProprietes>();
  EXPECT_EQ(OuvrirImpression(*sac)->MessageImpressionImpossible, TraduireOuCle("WinImpressionAucuneDonneeAImprimer"));
}

}  // namespace brevanor::test
