// The council card window, opened headless on a product base and painted.
#include <gtest/gtest.h>

#include <QImage>
#include <memory>

#include "meetings/councils/OccupationConseils.h"
#include "meetings/councils/OrdresConseilsDeClasse.h"
#include "meetings/ui/councils/CasesACocher.h"
#include "meetings/ui/councils/FicheConseils.h"
#include "meetings/ui/councils/FicheSelectionResponsables.h"
#include "meetings/ui/councils/models/EditeurPersonnesConseil.h"
#include "model/councils/ParticipantsConseil.h"
#include "model/councils/PresidentsConseil.h"
#include "model/councils/CoursConseil.h"
#include "ui/kit/controls/SkinControles.h"
#include "ui/kit/windows/Dialogues.h"
#include "ui/kit/windows/Messages.h"
#include "meetings/ui/councils/FicheIdentificationResponsable.h"
#include "model/people/Responsables.h"
#include "model/orders/ResultatParCode.h"
#include "ui/kit/controls/Cases.h"
#include <QTest>
#include <QLineEdit>
#include <QLabel>
#include "ui/kit/controls/BoutonsPlats.h"
#include "model/councils/AutresParticipantsConseil.h"
#include "model/councils/ConvocationsConseil.h"
#include "meetings/ui/councils/FicheListeSessionsEtConseils.h"
#include "meetings/ui/councils/models/EssaiSessionsConseil.h"
#include "model/people/Salles.h"
#include "model/reference/LibellesRessources.h"
#include "ui/kit/ApplicationKit.h"
#include "ui/kit/Commun.h"
#include "ui/kit/Kit.h"
#include "ui/kit/OutilsAffichages.h"
#include "app/application/menus/MenusModele.h"
#include "kernel/Traduire.h"
#include "meetings/ui/councils/CommandesConseils.h"

namespace brevanor {
namespace {

// Drives the council card window and its dialogs through real clicks, keys and painted pixels, on
// a base with one session. The tests put councils into the base's occupation object, call
// ActualiserFicheConseils to make the card follow it, then act on the card and check its content,
// its image or the base. The card is one shared object, so the fixture destroys it after each
// test. Message boxes are answered through CrochetAfficherMessage, and modal windows through a
// callback armed before the click that opens them.
class FicheConseilsFenetre : public test::EssaiSessionsConseil {
 protected:
  // The base fixture comes first, since the later steps build on it. The kit context and the
  // application are in place before a test body can create the card.
  void SetUp() override {
    EssaiSessionsConseil::SetUp();
    InitialiserOrdresConseilsDeClasse();
    Kit = std::make_unique<TContexteKit>();
    InstallerApplicationKit(&Application);
  }
  // Undoes SetUp in reverse order: the card goes while the application and the kit context still
  // exist, then the application is uninstalled, then the kit is released, and the base goes last.
  void TearDown() override {
    DetruireFicheConseils();
    InstallerApplicationKit(nullptr);
    Kit.reset();
    EssaiSessionsConseil::TearDown();
  }
  std::unique_ptr<TContexteKit> Kit;
  // SetUp hands out the address of this member, so TearDown must install nullptr before the
  // fixture object dies.
  TApplicationEssai Application;
};

// Samples halfway down the row, dx pixels from its left edge, so a probe misses the row's top and
// bottom borders.
QColor Pixel(const QImage& image, const TRect& r, int dx) { return image.pixelColor(r.Left + dx, (r.Top + r.Bottom) / 2); }

// The teacher attends both councils but is mandatory in a alone, while the room belongs to a
// alone. That gives a mixed marker on the teacher's row and a count of 1 on the room's row.
TEST_F(FicheConseilsFenetre, TheCardShowsTheSelectedCouncilsAndItsMarkerMakesTheTeacherMandatory) {
  const std::uint32_t s = Session("Hiver", Lundi, Lundi + 4);
  const std::uint32_t a = Conseil(s, 0, EC_Pose), b = Conseil(s, 3, EC_Pose);
  // Takes the lowest room number under 200 that has a label. The loop stops at the first hit
  // because salle is then no longer 0.
  std::uint32_t salle = 0;
  for (std::uint32_t p = 1; p < 200 && salle == 0; ++p)
    if (!TLibellesRessources(Base).LibelleRessource(GenreSalle, p, 0, 0).empty()) salle = p;
  TTransactionCoursEtRelationPourConseil relations(Base);
  ASSERT_NE(relations.CreerRelation(TConseilDeClasse::CoursDe(Base, a), GenreProfesseur, Professeur, true), 0u);
  ASSERT_NE(relations.CreerRelation(TConseilDeClasse::CoursDe(Base, b), GenreProfesseur, Professeur, false), 0u);
  ASSERT_NE(relations.CreerRelation(TConseilDeClasse::CoursDe(Base, a), GenreSalle, salle, false), 0u);
  TypeOccupationConseils& o = OccupationConseilsDeBase(Contexte, Base->GetNumero());

  // No council: the card stays hidden.
  o.Initialiser(Base, s);
  // The update runs with an empty council list, so the card object can be fetched and its window
  // flags read while it is still hidden.
  ActualiserFicheConseils(Base);
  TFicheConseils& fiche = FicheConseilsApplication();
  EXPECT_FALSE(fiche.isVisible());
  EXPECT_TRUE(fiche.windowFlags() & Qt::FramelessWindowHint);
  EXPECT_TRUE(fiche.windowFlags() & Qt::WindowStaysOnTopHint);
  // Qt::Tool is made of several bits, some shared with Qt::Window and Qt::Dialog. A plain non-zero
  // test would pass for those too, hence the comparison with the whole value.
  EXPECT_EQ(fiche.windowFlags() & Qt::Tool, Qt::Tool);

  o.AjouterConseil(a, false);
  o.AjouterConseil(b, true);
  ActualiserFicheConseils(Base);
  ASSERT_TRUE(fiche.isVisible());
  // The card updates in place: the reference taken while it was hidden stays good for the rest of
  // the test.
  EXPECT_EQ(&FicheConseilsApplication(), &fiche);
  EXPECT_EQ(fiche.Contenu().Conseils.size(), 2u);
  const QImage image = KitTest::Rendu(fiche, "fiche-conseils");
  // The teacher, mandatory in one of the two councils: the grey marker, no grey cell.
  const TRect prof = fiche.RectangleLigne(RFC_Professeurs, 1);
  // 18 - 1 - 6 is 11 pixels from the row's left edge, inside the marker column, since the name
  // column starts at 18.
  const QColor gris = Pixel(image, prof, 18 - 1 - 6);
  EXPECT_EQ(gris, QColor(0x90, 0x90, 0x90));
  // The room: its marker cell filled light grey; its count "1" painted in column "3".
  const TRect piece = fiche.RectangleLigne(RFC_Salle, 1);
  EXPECT_EQ(Pixel(image, piece, 3), QColor(0xE1, 0xE1, 0xE1));
  bool sombre = false;
  const int nom = fiche.LargeursColonnes().Nom;
  // Looks for one dark pixel in the 41 pixels right of the name column, which starts at 18 and is
  // nom wide. The rows are inset by 2 at top and bottom to keep borders out of the count. value()
  // is the strongest of the three colour channels, so below 100 means dark ink, not a light grey
  // fill.
  for (int x = piece.Left + 18 + nom; x < piece.Left + 18 + nom + 41 && !sombre; ++x)
    for (int y = piece.Top + 2; y < piece.Bottom - 2; ++y) sombre = sombre || image.pixelColor(x, y).value() < 100;
  EXPECT_TRUE(sombre);

  // A click on the marker of a teacher mandatory somewhere takes the mark away everywhere; a
  // second click makes him mandatory in both: the blue marker.
  fiche.Cliquer(prof.Left + 5, prof.Top + 5);
  // Entry 0 of a section is its heading and the elements start at 1, so one teacher gives a size
  // of 2. RectangleLigne uses the same numbering, whereas NombreElements leaves the heading out.
  ASSERT_EQ(fiche.Contenu().Rubriques[RFC_Professeurs].size(), 2u);
  // Obligatoire is a number of councils, not a flag: 1 of 2 at the start, 0 after this click, 2
  // after the next one.
  EXPECT_EQ(fiche.Contenu().Rubriques[RFC_Professeurs][1].Obligatoire, 0u);
  const QImage facultatif = KitTest::Rendu(fiche, "fiche-conseils-facultatif");
  // Compares two points of the same row: with no marker, the marker's place has the same colour as
  // the bare cell at 3 pixels.
  EXPECT_EQ(Pixel(facultatif, prof, 18 - 1 - 6), Pixel(facultatif, prof, 3)) << "no marker left";
  fiche.Cliquer(prof.Left + 5, prof.Top + 5);
  ASSERT_TRUE(fiche.isVisible());
  EXPECT_EQ(fiche.Contenu().Rubriques[RFC_Professeurs][1].Obligatoire, 2u);
  const QImage apres = KitTest::Rendu(fiche, "fiche-conseils-obligatoire");
  EXPECT_EQ(Pixel(apres, fiche.RectangleLigne(RFC_Professeurs, 1), 18 - 1 - 6), QColor(0x20, 0x50, 0xD0));

  CacherFicheConseils();
  EXPECT_FALSE(fiche.isVisible());
}

// Shared by the tests of this file and not emptied by the fixture, so a test that counts questions
// clears it first.
std::vector<std::string> questionsPosees;
// Stands in for the message box: keeps the text, ignores the other arguments and answers Yes, so
// no modal window blocks the test.
int repondreOui(bool, const std::string& texte, const std::string&, std::uint8_t, std::uint8_t, QWidget*, int, int, int,
                bool) {
  questionsPosees.push_back(texte);
  return mrYes;
}

// Both councils sit at place 0, so whoever presides b is busy at a's time. Only a goes on the
// card; b exists just to make that president busy.
TEST_F(FicheConseilsFenetre, ThePresidentsPlusChoosesAFreePresidentAndDeleteTakesHimAway) {
  const std::uint32_t s = Session("Hiver", Lundi, Lundi + 4);
  const std::uint32_t a = Conseil(s, 0, EC_Pose), b = Conseil(s, 0, EC_Pose);
  TResultatParCode* r = nullptr;
  std::uint32_t occupe = 0, libre = 0;
  ASSERT_TRUE(CreerPresidentConseil(Base, "Arnaud", &r, 0, &occupe));
  ASSERT_TRUE(CreerPresidentConseil(Base, "Bernard", &r, 0, &libre));
  ASSERT_TRUE(ModifierPresidentConseilCoursConseil(Base, TConseilDeClasse::CoursDe(Base, b), occupe, &r));
  delete r;
  TypeOccupationConseils& o = OccupationConseilsDeBase(Contexte, Base->GetNumero());
  o.Initialiser(Base, s);
  o.AjouterConseil(a, true);
  ActualiserFicheConseils(Base);
  TFicheConseils& fiche = FicheConseilsApplication();
  ASSERT_TRUE(fiche.isVisible());
  questionsPosees.clear();
  CrochetAfficherMessage = &repondreOui;
  // The chooser asked for one president, among both, the one who presides b (at a's time)
  // busy there.
  std::vector<bool> occupes;
  // Replaces the chooser window, so the click on the plus runs this code at once. It fills choisis
  // with the free president and returns true to accept the choice. It refers to locals of the
  // test, so the card may call it only while the test body runs.
  fiche.Choisir = [&](TNetBase* base, const TContenuFicheConseils& c, std::uint8_t rubrique, bool unSeul,
                      std::vector<std::uint32_t>& choisis) {
    EXPECT_EQ(rubrique, RFC_President);
    EXPECT_TRUE(unSeul);
    // Asked in the order busy, free, which is why the expected vector further down is {true,
    // false}.
    for (const std::uint32_t p : {occupe, libre}) occupes.push_back(PersonneOccupee(base, GPC_President, p, c.Conseils));
    EXPECT_FALSE(ChoixValidable(base, GPC_President, {occupe}, c.Conseils, false));
    choisis = {libre};
    return true;
  };
  const TRect tete = fiche.RectangleLigne(RFC_President, 0);
  // Row 0 is the section's heading, and 5 pixels from its left edge falls on its plus.
  fiche.Cliquer(tete.Left + 5, tete.Top + 5);
  EXPECT_EQ(occupes, (std::vector<bool>{true, false}));
  ASSERT_EQ(questionsPosees.size(), 1u);
  EXPECT_EQ(CoursDuConseil(a).PresidentConseil, libre);
  ASSERT_TRUE(fiche.isVisible());
  ASSERT_EQ(fiche.Contenu().NombreElements(RFC_President), 1u);
  // The president's row remembered, Delete takes him away after the question.
  const TRect ligne = fiche.RectangleLigne(RFC_President, 1);
  // 40 pixels in is past the 18 of the marker column, so the click picks the row instead of
  // changing a marker. The Delete key that follows acts on this row.
  fiche.Cliquer(ligne.Left + 40, ligne.Top + 5);
  QTest::keyClick(&fiche, Qt::Key_Delete);
  // The list was not cleared since the president was chosen: one question came from that, the
  // second from the deletion.
  EXPECT_EQ(questionsPosees.size(), 2u) << questionsPosees.back();
  EXPECT_EQ(CoursDuConseil(a).PresidentConseil, 0u);
  EXPECT_EQ(fiche.Contenu().NombreElements(RFC_President), 0u);
  CrochetAfficherMessage = nullptr;
}

TEST_F(FicheConseilsFenetre, APersonTypedInTheChoosersNewRowIsCreatedAndConvoked) {
  const std::uint32_t s = Session("Hiver", Lundi, Lundi + 4);
  const std::uint32_t a = Conseil(s, 0, EC_Pose);
  TypeOccupationConseils& o = OccupationConseilsDeBase(Contexte, Base->GetNumero());
  o.Initialiser(Base, s);
  o.AjouterConseil(a, true);
  ActualiserFicheConseils(Base);
  TFicheConseils& fiche = FicheConseilsApplication();
  ASSERT_TRUE(fiche.isVisible());
  CrochetAfficherMessage = &repondreOui;
  // The name then the first name, each ended by Return, close the chooser with the new person.
  int largeur = 0;
  // Armed before the click on the heading, because that click does not return until the modal
  // chooser is closed. An ASSERT that fails in the lambda leaves the lambda alone, so the test
  // goes on and its later checks on the base report the failure.
  AgirSurProchaineFenetreModale([&](QWidget* w) {
    auto* nom = w->findChild<QLineEdit*>("Creation0");
    auto* prenom = w->findChild<QLineEdit*>("Creation1");
    ASSERT_NE(nom, nullptr);
    ASSERT_NE(prenom, nullptr);
    // Kept in a local because the edit is out of reach once the chooser has closed. It is compared
    // with 30 at the end.
    largeur = nom->maxLength();
    // The spaces around the name are deliberate: the person is looked up later as "Noir", without
    // them.
    QTest::keyClicks(nom, "  Noir ");
    QTest::keyClick(nom, Qt::Key_Return);
    QTest::keyClicks(prenom, "Eve");
    (void)KitTest::Rendu(*w, "choix-personnes-nouveau");
    QTest::keyClick(prenom, Qt::Key_Return);
  });
  const TRect tete = fiche.RectangleLigne(RFC_Autres, 0);
  fiche.Cliquer(tete.Left + 5, tete.Top + 5);
  CrochetAfficherMessage = nullptr;
  // The letters button answers that mail merge is not in the program, and changes nothing.
  ASSERT_NE(fiche.EnvoiCourrier, nullptr);
  // Drops the questions asked while the person was created, so that the single entry expected
  // below comes from the letters button.
  questionsPosees.clear();
  CrochetAfficherMessage = &repondreOui;
  fiche.EnvoiCourrier->Click();
  CrochetAfficherMessage = nullptr;
  ASSERT_EQ(questionsPosees.size(), 1u);
  EXPECT_EQ(questionsPosees[0], ReponsePublipostageFicheConseils(false));
  EXPECT_EQ(largeur, 30);
  const std::uint32_t eve = TAutreParticipantConseil::ChercherNomPrenom(Base, "Noir", "Eve");
  ASSERT_NE(eve, 0u);
  // Creating the person is not enough: she must also be convoked to council a, the one on the
  // card.
  EXPECT_NE(TConvocationConseil::ChercherParticipant(Base, GPC_Autre, eve, a), 0u);
  EXPECT_EQ(fiche.Contenu().NombreElements(RFC_Autres), 1u);
}

TEST_F(FicheConseilsFenetre, TheIdentificationWindowOffersEachHomonymAndANewGuardian) {
  const std::uint32_t vide = TAccesResponsables::CiviliteVide(Base);
  std::vector<std::uint32_t> homonymes;
  for (const char* prenoms : {"Paul", "Anne"}) {
    TResultatParCode* r = nullptr;
    ASSERT_TRUE(CreerResponsable(Base, "Martin", prenoms, "3 rue des Lilas", vide, &r));
    delete r;
    // The new guardian's number is read from the table's cursor straight after the creation,
    // before another operation can move it.
    homonymes.push_back(TypeQo::ArticleCourant(TAccesResponsables::Table(Base)->Curseur()));
  }
  TFicheIdentificationResponsable fiche;
  // "MARTIN" with no first name finds both guardians stored as "Martin", so case is ignored and an
  // empty first name does not narrow the search.
  fiche.Remplir(Base, HomonymesResponsable(Base, "MARTIN", "", vide));
  ASSERT_EQ(fiche.Boutons.size(), 2u);
  EXPECT_EQ(fiche.Coche(), 0u) << "a new guardian at first";
  EXPECT_TRUE(fiche.RdNouveauResponsable->Checked());
  fiche.show();
  QTest::mouseClick(fiche.Boutons[1], Qt::LeftButton, {}, QPoint(6, fiche.Boutons[1]->height() / 2));
  // Coche gives the guardian of the checked box, or 0 when the new guardian's button is checked.
  // The two checks after this one show that the buttons exclude each other, even across boxes.
  EXPECT_EQ(fiche.Coche(), fiche.Boites[1].Responsable);
  EXPECT_FALSE(fiche.RdNouveauResponsable->Checked());
  EXPECT_FALSE(fiche.Boutons[0]->Checked());
  const QImage image = KitTest::Rendu(fiche, "identification-responsable");
  // The second box's address line is written under its name.
  const QRect adresse(17, fiche.Boutons[1]->geometry().bottom() + 2, 120, 18);
  bool sombre = false;
  for (int x = adresse.left(); x < adresse.right() && !sombre; ++x)
    for (int y = adresse.top(); y < adresse.bottom(); ++y) sombre = sombre || image.pixelColor(x, y).value() < 100;
  EXPECT_TRUE(sombre);
  // Without homonym nothing is shown and no guardian is taken.
  EXPECT_EQ(IdentifierResponsableConseil(Base, "Inconnu", "", vide, {}), 0u);
}

// Aubert and Arnaud share the letter A and Bernard is under B. The row counts follow: 2 headers
// when closed, 2 + 2 = 4 with A open, 2 + 3 = 5 with everything open.
TEST_F(FicheConseilsFenetre, TheGuardianSelectionFiltersTheClassAndOpensALetterGroup) {
  const std::uint32_t vide = TAccesResponsables::CiviliteVide(Base);
  for (const char* nom : {"Aubert", "Arnaud", "Bernard"}) {
    TResultatParCode* r = nullptr;
    ASSERT_TRUE(CreerResponsable(Base, nom, "X", "", vide, &r));
    delete r;
  }
  TCadreSelectionResponsableConseil cadre;
  cadre.Preparer(Base, 0);
  // No class: the letter headers, closed.
  ASSERT_EQ(cadre.Lignes.size(), 2u);
  EXPECT_FALSE(cadre.CBFiltreClasse->isVisible());
  cadre.show();
  QTest::mouseClick(cadre.Lignes[0], Qt::LeftButton, {}, QPoint(6, 10));
  // Lets pending events run before the rows are counted. The list has changed by then, so the rows
  // are read from Lignes again instead of being kept from before the click.
  QCoreApplication::processEvents();
  ASSERT_EQ(cadre.Lignes.size(), 4u) << "the A group open";
  // Row 0 is the A header, so row 1 is the first guardian of the open group.
  QTest::mouseClick(cadre.Lignes[1], Qt::LeftButton, {}, QPoint(6, 10));
  ASSERT_EQ(cadre.Selection()->Choisis().size(), 1u);
  (void)KitTest::Rendu(cadre, "selection-responsables");
  // Every group opened: the guardian chosen is still the only one checked.
  cadre.Selection()->DeployerTout(true);
  // Opening the groups changes the selection object. The rows are rebuilt from it here, and the
  // choice must survive because it is held there and not in the check boxes.
  cadre.Remplir();
  ASSERT_EQ(cadre.Lignes.size(), 5u);
  int coches = 0;
  // Headers are check boxes as well and are counted too: a group with one of its two guardians
  // chosen must not look checked.
  for (TBVSkinCheckBox* c : cadre.Lignes) coches += c->Checked() ? 1 : 0;
  EXPECT_EQ(coches, 1);
}

TEST_F(FicheConseilsFenetre, AGuardianTypedInTheSelectionsNewRowIsCreatedADelegateAndChosen) {
  TResultatParCode* r = nullptr;
  ASSERT_TRUE(CreerResponsable(Base, "Aubert", "X", "", TAccesResponsables::CiviliteVide(Base), &r));
  delete r;
  TCadreSelectionResponsableConseil cadre;
  // The third argument turns on the row where a new guardian is typed. It is left out at the end
  // of the test to check that the row is then hidden.
  cadre.Preparer(Base, 0, true);
  cadre.show();
  ASSERT_TRUE(cadre.NouveauNom->isVisible());
  EXPECT_EQ(cadre.NouveauNom->maxLength(), 20);
  QTest::keyClicks(cadre.NouveauNom, "Caron");
  // Return in the name edit creates nobody yet; the guardian is created by Return in the first
  // names.
  QTest::keyClick(cadre.NouveauNom, Qt::Key_Return);
  cadre.NouveauxPrenoms->setText("Léa");
  QTest::keyClick(cadre.NouveauxPrenoms, Qt::Key_Return);
  ASSERT_EQ(cadre.Selection()->Choisis().size(), 1u);
  const std::uint32_t lea = cadre.Selection()->Choisis()[0];
  TypeResponsable g;
  ASSERT_TRUE(TAccesResponsables::LireArticle(Base, lea, g));
  EXPECT_EQ(LireTexteCourt(&g.Nom), "Caron");
  EXPECT_EQ(g.EstDelegue, 1);
  EXPECT_TRUE(cadre.NouveauNom->text().isEmpty());
  // His group is open and his row checked; the A group stays closed.
  QCoreApplication::processEvents();
  // Header A, header C and the new guardian make 3 rows: Aubert is not listed because the A group
  // stays closed, and the new guardian is at index 2.
  ASSERT_EQ(cadre.Lignes.size(), 3u);
  EXPECT_TRUE(cadre.Lignes[2]->Checked());
  EXPECT_EQ(cadre.Lignes[2]->Caption(), "Caron Léa");
  (void)KitTest::Rendu(cadre, "selection-responsables-nouveau");
  // Without creation there is no new row.
  TCadreSelectionResponsableConseil sans;
  sans.Preparer(Base, 0);
  // isHidden and not isVisible: this frame is never shown, so isVisible would be false for the
  // edit in any case and would prove nothing.
  EXPECT_TRUE(sans.NouveauNom->isHidden());
}

TEST_F(FicheConseilsFenetre, TheLegendWidensTheCardForOneCouncilAndHidesWithSeveral) {
  const std::uint32_t s = Session("Hiver", Lundi, Lundi + 4);
  const std::uint32_t a = Conseil(s, 0, EC_Pose), b = Conseil(s, 3, EC_Pose);
  TypeOccupationConseils& o = OccupationConseilsDeBase(Contexte, Base->GetNumero());
  o.Initialiser(Base, s);
  o.AjouterConseil(a, true);
  ActualiserFicheConseils(Base);
  TFicheConseils& fiche = FicheConseilsApplication();
  ASSERT_TRUE(fiche.isVisible());
  // The width without the legend, the reference for the later checks: the legend must add exactly
  // its own width, then give it back.
  const int sans = fiche.width();
  EXPECT_TRUE(fiche.RectangleLegende().isEmpty());
  fiche.BtnLegende->Click();
  ASSERT_TRUE(fiche.LegendeVisible());
  ASSERT_TRUE(fiche.isVisible());
  const QRect legende = fiche.RectangleLegende();
  ASSERT_FALSE(legende.isEmpty());
  EXPECT_EQ(fiche.width(), sans + legende.width());
  EXPECT_LE(legende.bottom(), fiche.height());
  EXPECT_TRUE(fiche.BtnLegende->Enfonce());
  // Painted: the red title in colour 204 at its left, the red square of the fourth red line.
  const QImage image = KitTest::Rendu(fiche, "fiche-conseils-legende");
  int rouges = 0;
  for (int x = legende.left(); x < legende.right(); ++x)
    for (int y = legende.top(); y < legende.top() + 12; ++y) {
      const QColor c = image.pixelColor(x, y);
      rouges += c.red() > 150 && c.green() < 60 && c.blue() < 60;
    }
  EXPECT_GT(rouges, 10) << "the red title";
  // Two councils: no legend, the card as narrow as before.
  o.AjouterConseil(b, true);
  ActualiserFicheConseils(Base);
  EXPECT_FALSE(fiche.LegendeVisible());
  EXPECT_TRUE(fiche.RectangleLegende().isEmpty());
  // Back to one, then the button again: the legend goes and the card narrows back.
  o.Initialiser(Base, s);
  o.AjouterConseil(a, true);
  ActualiserFicheConseils(Base);
  // The legend comes back without another click: a second council hides it but does not cancel the
  // user's choice. Only the button does that.
  EXPECT_EQ(fiche.width(), sans + legende.width());
  fiche.BtnLegende->Click();
  EXPECT_FALSE(fiche.LegendeVisible());
  EXPECT_EQ(fiche.width(), sans);
  EXPECT_FALSE(fiche.BtnLegende->Enfonce());
}

TEST_F(FicheConseilsFenetre, ALineDraggedOffTheCardLeavesTheCouncilsAndDroppedBackStays) {
  const std::uint32_t s = Session("Hiver", Lundi, Lundi + 4);
  const std::uint32_t a = Conseil(s, 0, EC_Pose);
  TTransactionCoursEtRelationPourConseil relations(Base);
  ASSERT_NE(relations.CreerRelation(TConseilDeClasse::CoursDe(Base, a), GenreProfesseur, Professeur, false), 0u);
  TypeOccupationConseils& o = OccupationConseilsDeBase(Contexte, Base->GetNumero());
  o.Initialiser(Base, s);
  o.AjouterConseil(a, true);
  ActualiserFicheConseils(Base);
  TFicheConseils& fiche = FicheConseilsApplication();
  ASSERT_TRUE(fiche.isVisible());
  ASSERT_EQ(fiche.Contenu().NombreElements(RFC_Professeurs), 1u);
  questionsPosees.clear();
  CrochetAfficherMessage = &repondreOui;
  const TRect r = fiche.RectangleLigne(RFC_Professeurs, 1);
  const QPoint depart(r.Left + 40, (r.Top + r.Bottom) / 2);
  // Presses on the teacher's row, moves 20 pixels sideways so that the gesture counts as a drag,
  // then goes to the target. The button is not released, so the caller can look at the ghost first
  // and send the release itself.
  const auto glisser = [&](QPoint global) {
    QTest::mousePress(&fiche, Qt::LeftButton, {}, depart);
    for (const QPoint g : {fiche.mapToGlobal(depart + QPoint(20, 0)), global}) {
      // Built by hand because the target may lie outside the card. As Qt expects for a move, no
      // button caused the event and the left one is reported as held.
      QMouseEvent m(QEvent::MouseMove, QPointF(fiche.mapFromGlobal(g)), QPointF(g), Qt::NoButton, Qt::LeftButton, {});
      QCoreApplication::sendEvent(&fiche, &m);
    }
  };
  // Over the card the ghost is navy and shows the teacher; dropped there nothing changes.
  glisser(fiche.mapToGlobal(depart + QPoint(0, 15)));
  ASSERT_NE(fiche.Fantome, nullptr);
  EXPECT_EQ(fiche.Fantome->palette().color(QPalette::Window), QColor(0, 0, 0x80));
  EXPECT_FALSE(fiche.Fantome->text().isEmpty());
  // In a release the left button is the cause and is no longer among those held, the opposite of
  // the moves above.
  QMouseEvent lache(QEvent::MouseButtonRelease, QPointF(depart + QPoint(0, 15)), QPointF(fiche.mapToGlobal(depart + QPoint(0, 15))),
                    Qt::LeftButton, Qt::NoButton, {});
  QCoreApplication::sendEvent(&fiche, &lache);
  EXPECT_EQ(fiche.Fantome, nullptr);
  EXPECT_TRUE(questionsPosees.empty());
  EXPECT_EQ(fiche.Contenu().NombreElements(RFC_Professeurs), 1u);
  // Dropped off the card: red, and after the question the teacher leaves the council.
  const QPoint dehors = fiche.mapToGlobal(QPoint(fiche.width() + 200, 10));
  glisser(dehors);
  ASSERT_NE(fiche.Fantome, nullptr);
  EXPECT_EQ(fiche.Fantome->palette().color(QPalette::Window), QColor(0xFF, 0, 0));
  QMouseEvent dehorsLache(QEvent::MouseButtonRelease, QPointF(fiche.mapFromGlobal(dehors)), QPointF(dehors),
                          Qt::LeftButton, Qt::NoButton, {});
  QCoreApplication::sendEvent(&fiche, &dehorsLache);
  CrochetAfficherMessage = nullptr;
  EXPECT_EQ(questionsPosees.size(), 1u);
  ActualiserFicheConseils(Base);
  EXPECT_EQ(fiche.Contenu().NombreElements(RFC_Professeurs), 0u);
}

TEST_F(FicheConseilsFenetre, ADoubleClickedPersonIsRenamedInTheChooser) {
  const std::uint32_t s = Session("Hiver", Lundi, Lundi + 4);
  const std::uint32_t a = Conseil(s, 0, EC_Pose);
  TResultatParCode* r = nullptr;
  std::uint32_t eve = 0;
  ASSERT_TRUE(CreerAutreParticipantConseil(Base, "Noir", "Eve", &r, 0, &eve));
  delete r;
  TypeOccupationConseils& o = OccupationConseilsDeBase(Contexte, Base->GetNumero());
  o.Initialiser(Base, s);
  o.AjouterConseil(a, true);
  ActualiserFicheConseils(Base);
  TFicheConseils& fiche = FicheConseilsApplication();
  QString avant, apres, fonction;
  // Two modal windows are nested here. The callback for the chooser arms a second one for the edit
  // dialog just before the double click that opens it, since both calls block until their window
  // closes.
  AgirSurProchaineFenetreModale([&](QWidget* choix) {
    auto* boite = dynamic_cast<TBVCustomBoiteDeDialogue*>(choix);
    ASSERT_NE(boite, nullptr);
    auto* cadre = dynamic_cast<TCadreCasesACocher*>(boite->Cadre());
    ASSERT_NE(cadre, nullptr);
    // The base holds one person of this kind, so the first box is the one to rename.
    ASSERT_EQ(cadre->Cases.size(), 1u);
    avant = cadre->Cases[0]->Caption();
    // The edit dialog starts with the person's texts; each Return is one change.
    AgirSurProchaineFenetreModale([&](QWidget* edition) {
      auto* nom = edition->findChild<QLineEdit*>("Creation0");
      auto* f = edition->findChild<QLineEdit*>("Creation2");
      ASSERT_NE(nom, nullptr);
      ASSERT_NE(f, nullptr);
      EXPECT_EQ(nom->text(), "Noir");
      EXPECT_EQ(f->maxLength(), 16);
      nom->setText("Noiret");
      QTest::keyClick(nom, Qt::Key_Return);
      f->setText("CPE");
      QTest::keyClick(f, Qt::Key_Return);
      // The text is read before OK is pressed, while the edit still exists.
      fonction = f->text();
      if (auto* d = dynamic_cast<TBVCustomBoiteDeDialogue*>(edition)) d->Bouton(BVBOK)->Cliquer();
    });
    QMouseEvent clic(QEvent::MouseButtonDblClick, QPointF(5, 5), QPointF(cadre->Cases[0]->mapToGlobal(QPoint(5, 5))),
                     Qt::LeftButton, Qt::LeftButton, {});
    QCoreApplication::sendEvent(cadre->Cases[0], &clic);
    apres = cadre->Cases[0]->Caption();
    // The chooser is cancelled after the rename. The new name and function must stay in the base
    // all the same, while the person is not convoked to the council.
    if (auto* d = dynamic_cast<TBVCustomBoiteDeDialogue*>(choix)) d->Bouton(BVBCancel)->Cliquer();
  });
  const TRect tete = fiche.RectangleLigne(RFC_Autres, 0);
  fiche.Cliquer(tete.Left + 5, tete.Top + 5);
  EXPECT_NE(avant.indexOf("Noir"), -1) << avant.toStdString();
  EXPECT_NE(apres.indexOf("Noiret"), -1) << apres.toStdString();
  EXPECT_EQ(TParticipantConseil::GetNom(Base, GPC_Autre, eve), "Noiret");
  TypeAutreParticipantConseil article;
  ASSERT_TRUE(TAutreParticipantConseil::LireArticle(Base, eve, article));
  EXPECT_EQ(LireTexteCourt(&article.Fonction), "CPE");
  EXPECT_EQ(TConvocationConseil::ChercherParticipant(Base, GPC_Autre, eve, a), 0u) << "cancelled: nobody convoked";
}

// The main menu's command on the convoked resources: asked first; No leaves everything as it
// was, Yes publishes the card's councils again and shows the card rebuilt on them.
TEST_F(FicheConseilsFenetre, TheConvokedResourcesCommandRebuildsTheCardOnlyAfterYes) {
  const std::uint32_t s = Session("Hiver", Lundi, Lundi + 4);
  const std::uint32_t a = Conseil(s, 0, EC_Pose), b = Conseil(s, 3, EC_Pose);
  TypeOccupationConseils& o = OccupationConseilsDeBase(Contexte, Base->GetNumero());
  o.Initialiser(Base, s);
  o.AjouterConseil(a, false);
  o.AjouterConseil(b, true);
  struct TServices : IServicesSessionsConseil {
    bool Oui = false;
    std::vector<std::string> Questions;
    // Records the question and then returns Oui, through the comma operator. The test switches Oui
    // to change the answer between the two runs.
    bool Question(const std::string& texte) override { return Questions.push_back(texte), Oui; }
  } services;
  TCommandesConseilsSessions commandes([this] { return Base; }, nullptr, &services);
  TElementMenu element;
  TFicheConseils& fiche = FicheConseilsApplication();
  // The councils are in the occupation object, but no update has been asked for, so the card is
  // still hidden.
  ASSERT_FALSE(fiche.isVisible());
  // A teacher convoked since the card was last computed: only a rebuild shows him.
  TTransactionCoursEtRelationPourConseil relations(Base);
  ASSERT_NE(relations.CreerRelation(TConseilDeClasse::CoursDe(Base, a), GenreProfesseur, Professeur, true), 0u);
  // Taken after the relation was created, yet the new teacher is not in it: the content is not
  // worked out again on each call. Hence the same number after No and one more after Yes.
  const std::uint32_t professeursAvant = ContenuDeOccupation(o).NombreElements(RFC_Professeurs);

  EXPECT_FALSE(commandes.NettoyerRessourcesConvoquees(TCommandeMenu{element}));
  ASSERT_EQ(services.Questions, std::vector<std::string>{TraduireOuCle("WinAffParticipantConseilNettoyerRessourcesConvoquees")});
  EXPECT_FALSE(fiche.isVisible());
  // After No, the council list, the content and the hidden card must all be unchanged. After Yes,
  // the list must still hold a then b, in that order.
  EXPECT_EQ(o.Conseils(), (std::vector<std::uint32_t>{a, b}));
  EXPECT_EQ(ContenuDeOccupation(o).NombreElements(RFC_Professeurs), professeursAvant);

  services.Oui = true;
  EXPECT_TRUE(commandes.NettoyerRessourcesConvoquees(TCommandeMenu{element}));
  // The answer is not remembered: the second run asks again, which makes 2 questions in all.
  EXPECT_EQ(services.Questions.size(), 2u);
  ASSERT_TRUE(fiche.isVisible());
  EXPECT_EQ(o.Conseils(), (std::vector<std::uint32_t>{a, b}));
  EXPECT_EQ(fiche.Contenu().Conseils, (std::vector<std::uint32_t>{a, b}));
  EXPECT_EQ(ContenuDeOccupation(o).NombreElements(RFC_Professeurs), professeursAvant + 1);
  EXPECT_EQ(fiche.Contenu().NombreElements(RFC_Professeurs), professeursAvant + 1);
}

}  // namespace
}  // namespace brevanor
