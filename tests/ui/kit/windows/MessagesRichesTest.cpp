// Rich messages: the editor frame with its bars and links, the record card editor and the
// translatable message with its presentations.
#include <QLineEdit>
#include <QScrollBar>
#include <QTextDocument>
#include <QTest>
#include <filesystem>
#include <fstream>
#include <map>

#include "common/ReglagesTemporaires.h"
#include "platform/Reglages.h"
#include "ui/kit/Commun.h"
#include "ui/kit/controls/SkinControles.h"
#include "ui/kit/models/TexteFiche.h"
#include "ui/kit/windows/MessagesRiches.h"

namespace brevanor {
namespace {

// Exercises rich messages at three levels: the editor frame alone, the record card around it, and
// the translatable message that picks a dialog for its kind. The services that open links and read
// resources are replaced for each test by functions that fill Ouvertes and look in Ressources.
// These services are shared and their functions capture the fixture, so TearDown() must empty them
// before it is destroyed. The message keeps its document and title while its dialog is replaced,
// so tests ask for DialogueCourant() and CadreCourant() again after a change of kind.
class MessagesRichesTest : public KitTest {
 protected:
  void SetUp() override {
    KitTest::SetUp();
    ServicesMessagesRiches().OuvrirAdresse = [this](const QUrl& u) { Ouvertes.push_back(u.toString()); };
    ServicesMessagesRiches().LireRessource = [this](const std::string& nom, std::string& texte) {
      const auto it = Ressources.find(nom);
      // Returning false reports a missing resource and leaves texte untouched.
      if (it == Ressources.end()) return false;
      texte = it->second;
      return true;
    };
  }
  void TearDown() override {
    ServicesMessagesRiches() = {};
    KitTest::TearDown();
  }
  std::vector<QString> Ouvertes;
  std::map<std::string, std::string> Ressources;
};

// Captions come in the order of the button codes, not in the order the mask was written. A button
// is fetched only when its bit is set, so the dereference needs no null check.
std::vector<QString> legendesRiches(const TBVCustomBoiteDeDialogue* d) {
  std::vector<QString> l;
  for (int code = 1; code < NombreBoutonsBD; ++code)
    if (d->Boutons() & BoutonBD(static_cast<TBVBDBouton>(code))) l.push_back(d->Bouton(code)->Caption());
  return l;
}

// The table is indexed by kind; only its last entry is allowed at the start, which makes the
// record card the current kind. Index 5 lies past the table and gives a default value instead of
// failing.
TEST_F(MessagesRichesTest, ANewMessageIsARecordCardWithCloseAndTheDefaultKinds) {
  std::unique_ptr<TBVTraductionEditeur> m(CreerTraductionEditeur(nullptr));
  EXPECT_EQ(m->TypeCourant(), BVAide);
  auto* fiche = dynamic_cast<TBVMrFicheEditeur*>(m->DialogueCourant());
  ASSERT_NE(fiche, nullptr);
  EXPECT_EQ(legendesRiches(fiche), std::vector<QString>{"&Fermer"});
  EXPECT_EQ(fiche->objectName(), "BoiteDialogue");
  EXPECT_FALSE(fiche->isWindow());  // placed in the frame
  ASSERT_EQ(m->CadreCourant(), fiche->CadreEditeur());
  EXPECT_EQ(m->CadreCourant()->TypeEditeur(), BVAide);
  EXPECT_TRUE(m->CadreCourant()->Editeur->isReadOnly());
  const TEditeurPossible attendus[] = {{false, 0}, {false, 256}, {false, 256}, {false, 96}, {true, 256}};
  for (int t = 0; t < NombreTypesEditeur; ++t) EXPECT_EQ(m->EditeurPossible(t), attendus[t]) << t;
  EXPECT_EQ(m->EditeurPossible(5), TEditeurPossible{});
}

TEST_F(MessagesRichesTest, KindsFallBackToTheFirstAllowedAndKeepDocumentAndTitle) {
  std::unique_ptr<TBVTraductionEditeur> m(CreerTraductionEditeur(nullptr));
  m->SetTitre("Emploi du temps");
  m->SetTexteRiche("<p>Bonjour</p>");
  EXPECT_EQ(static_cast<TBVMrFicheEditeur*>(m->DialogueCourant())->Caption(), "Emploi du temps");

  // Allowing only Confirmation: forbidding the card falls back to it.
  m->SetEditeurPossible(BVConfirmation, {true, m->EditeurPossible(BVConfirmation).Boutons});
  m->SetEditeurPossible(BVAide, {false, BoutonBD(BVBFermer)});
  EXPECT_EQ(m->TypeCourant(), BVConfirmation);
  ASSERT_NE(dynamic_cast<TBVConfirmation*>(m->DialogueCourant()), nullptr);
  EXPECT_EQ(legendesRiches(m->DialogueCourant()), (std::vector<QString>{"&Annuler", "&Valider"}));
  EXPECT_TRUE(m->TexteRiche().contains("Bonjour"));
  // New buttons of the current kind replace those of the open box.
  m->SetEditeurPossible(BVConfirmation, {true, static_cast<TBVBDBoutons>(BoutonBD(BVBYes) | BoutonBD(BVBNo))});
  EXPECT_EQ(legendesRiches(m->DialogueCourant()), (std::vector<QString>{"&Oui", "&Non"}));

  // A kind not allowed is not taken; the box and the information follow the order 0 to 4.
  m->SetTypeCourant(BVAide);
  EXPECT_EQ(m->TypeCourant(), BVConfirmation);
  m->SetEditeurPossible(BVBoite, {true, BoutonBD(BVBFermer)});
  m->SetEditeurPossible(BVInformation, {true, BoutonBD(BVBFermer)});
  // Box and information are both allowed when the current kind is withdrawn; the box wins because
  // it comes first in the order of kinds.
  m->SetEditeurPossible(BVConfirmation, {false, 0});
  EXPECT_EQ(m->TypeCourant(), BVBoite);
  EXPECT_EQ(m->DialogueCourant()->Caption(), "Emploi du temps");
  EXPECT_TRUE(m->TexteRiche().contains("Bonjour"));

  // Nothing allowed: the plain frame, in the message.
  m->SetEditeurPossible(BVBoite, {false, 0});
  m->SetEditeurPossible(BVInformation, {false, 0});
  // With no kind left there is no dialog, so callers must expect a null DialogueCourant(); the
  // frame is then a direct child of the message and still holds the document.
  EXPECT_EQ(m->TypeCourant(), BVAucun);
  EXPECT_EQ(m->DialogueCourant(), nullptr);
  ASSERT_NE(m->CadreCourant(), nullptr);
  EXPECT_TRUE(m->CadreCourant()->Integre);
  EXPECT_EQ(m->CadreCourant()->parentWidget(), m.get());
  EXPECT_TRUE(m->TexteRiche().contains("Bonjour"));
  // The title typed on the card comes back when the kind changes.
  m->SetEditeurPossible(BVAide, {true, BoutonBD(BVBFermer)});
  m->SetTypeCourant(BVAide);
  m->SetTitre("Avant");
  auto* fiche = static_cast<TBVMrFicheEditeur*>(m->DialogueCourant());
  // The caption is changed on the card itself, behind the message's back. The change of kind must
  // read it before dropping the card, or "Avant" would come back.
  fiche->SetCaption("Tapé sur la fiche");
  m->SetEditeurPossible(BVInformation, {true, BoutonBD(BVBFermer)});
  m->SetTypeCourant(BVInformation);
  EXPECT_EQ(m->Titre(), "Tapé sur la fiche");
}

// The page is measured at 15 units per pixel, so 200 by 100 pixels give 3000 by 1500. Only the
// height overflows, yet both bars appear and each takes 18 pixels: the editor is left with 200 -
// 18 = 182 by 100 - 18 = 82.
TEST_F(MessagesRichesTest, ATallDocumentShowsBothBarsAndTheEditorShrinks) {
  std::unique_ptr<TBVSkinCadreEditeur> c(CreerCadre<TBVSkinCadreEditeur>(nullptr));
  EXPECT_EQ(c->size(), QSize(422, 288));
  c->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(c.get()));
  c->resize(200, 100);
  EXPECT_EQ(c->Header().LargeurPage, 200 * 15);
  EXPECT_EQ(c->Header().HauteurPage, 100 * 15);
  c->SetContenu("<p>court</p>");
  EXPECT_TRUE(c->FScrollBarVert->isHidden());
  EXPECT_EQ(c->Editeur->size(), QSize(200, 100));
  QString long_;
  for (int i = 0; i < 40; ++i) long_ += QString("<p>ligne %1</p>").arg(i);
  c->SetContenu(long_);
  EXPECT_FALSE(c->FScrollBarVert->isHidden());
  EXPECT_FALSE(c->FScrollBarHor->isHidden());
  EXPECT_EQ(c->Editeur->size(), QSize(182, 82));
  EXPECT_EQ(c->FScrollBarVert->geometry(), QRect(182, 0, 18, 82));
  // The bar moves the editor, the editor's scrolling moves the bar.
  c->FScrollBarVert->SetPosition(40);
  EXPECT_EQ(c->Editeur->verticalScrollBar()->value(), 40);
  // The opposite direction is checked with another value, 10, so that the 40 set above cannot pass
  // for it.
  c->Editeur->verticalScrollBar()->setValue(10);
  EXPECT_EQ(c->FScrollBarVert->Position(), 10);
  c->SetContenu("<p>court</p>");
  EXPECT_TRUE(c->FScrollBarVert->isHidden());
  EXPECT_EQ(c->Editeur->size(), QSize(200, 100));
  // A page given to a plain frame sizes it.
  c->SetHeader({300 * 15, 150 * 15, 0, 0, 0, 0});
  EXPECT_EQ(c->size(), QSize(300, 150));
}

// Case and surrounding blanks do not matter, but the whole text must be a web address: a scheme
// followed by a relative path is refused, and so is an address inside a sentence.
TEST_F(MessagesRichesTest, OnlyHttpAndHttpsLinksOpen) {
  const struct {
    const char* cible;
    bool ouverte;
  } cas[] = {
      {"http://www.exemple.fr/aide", true}, {"HTTPS://exemple.fr", true},   {" https://exemple.fr/a?b=1 ", true},
      {"javascript:alert(1)", false},       {"file:///etc/passwd", false},  {"mailto:a@exemple.fr", false},
      {"http:relatif", false},              {"voir http://x.fr", false},    {"", false},
  };
  std::unique_ptr<TBVSkinCadreEditeur> c(CreerCadre<TBVSkinCadreEditeur>(nullptr));
  for (const auto& k : cas) {
    Ouvertes.clear();
    c->SuivreLien(k.cible);
    EXPECT_EQ(Ouvertes.size(), k.ouverte ? 1u : 0u) << k.cible;
  }
  // A click on a link of the shown document.
  c->SetContenu("<a href=\"https://exemple.fr/x\">lien lien lien lien</a><p>texte</p>");
  c->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(c.get()));
  Ouvertes.clear();
  // The cursor found stands at the end of the first word; the three words after it keep the click
  // inside the link. The rectangle is in viewport coordinates, so the click goes to the viewport.
  const QRect r = c->Editeur->cursorRect(c->Editeur->document()->find("lien"));
  QTest::mouseClick(c->Editeur->viewport(), Qt::LeftButton, {}, r.center());
  EXPECT_EQ(Ouvertes, std::vector<QString>{"https://exemple.fr/x"});
}

// The name is given without its extension: "aide" reads aide.html in the set folder. A refused or
// missing document leaves FichierRTF() empty.
TEST_F(MessagesRichesTest, DocumentsAreReadInDesignModeOnlyFromTheSetFolderByPlainNames) {
  // The fonts are set up before the settings folder moves (their library reads it once).
  std::unique_ptr<TBVSkinCadreEditeur> c(CreerCadre<TBVSkinCadreEditeur>(nullptr));
  c->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(c.get()));
  TReglagesTemporaires reglages;
  const std::string dossier = (reglages.Dossier() / "documents").string();
  std::filesystem::create_directories(dossier);
  std::ofstream(dossier + "/aide.html") << "<p>Document de conception</p>";
  // No folder set: nothing is read.
  c->SetMode(BVMConception);
  c->SetFichierRTF("aide");
  EXPECT_EQ(c->FichierRTF(), "");
  ASSERT_TRUE(platform::TReglages::Ecrire(platform::TRuche::Utilisateur, CleReglagesMessagesRiches,
                                          NomReglageDossierDocuments, dossier));
  // The first name would lead to the existing document, so it is refused for its form and not
  // because nothing is found; "absent" has a plain form but no file.
  for (const char* nom : {"../documents/aide", "a/b", "a\\b", "..", "absent"}) {
    c->SetFichierRTF(nom);
    EXPECT_EQ(c->FichierRTF(), "") << nom;
  }
  c->SetFichierRTF("aide");
  EXPECT_EQ(c->FichierRTF(), "aide");
  EXPECT_TRUE(c->Contenu().contains("Document de conception"));
  EXPECT_FALSE(c->Editeur->isReadOnly());
  c->Editeur->setHtml("<p>Modifié</p>");
  EXPECT_TRUE(c->EnregistrerFichierRTF());
  // In viewing mode no file is read or written.
  c->SetMode(BVMVisualisation);
  EXPECT_TRUE(c->Editeur->isReadOnly());
  EXPECT_FALSE(c->EnregistrerFichierRTF());
  // The contents are replaced first, so finding no "Modifié" after the call proves that the file
  // was not read. Back in design mode the same call finds it, which also proves the earlier save.
  c->SetContenu("<p>rien</p>");
  c->SetFichierRTF("aide");
  EXPECT_FALSE(c->Contenu().contains("Modifié"));
  c->SetMode(BVMConception);
  c->SetFichierRTF("aide");
  EXPECT_TRUE(c->Contenu().contains("Modifié"));
}

TEST_F(MessagesRichesTest, TheCardTitleIsTypedOnTheTitleBarInDesignMode) {
  std::unique_ptr<TBVMrFicheEditeur> f(TBVMrFicheEditeur::Creer(nullptr, BVMConception, nullptr));
  f->SetCaption("Titre");
  f->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(f.get()));
  ASSERT_NE(f->EditionTitre(), nullptr);
  EXPECT_EQ(f->EditionTitre()->text(), "Titre");
  const QRect barre = f->PanneauTitre()->geometry();
  // The field starts 24 pixels into the bar and is 32 narrower, which leaves 8 free at the right.
  EXPECT_EQ(f->EditionTitre()->geometry(), QRect(barre.x() + 24, barre.y() + 2, barre.width() - 32, barre.height() - 2));
  f->EditionTitre()->setText("Tapé");
  // Typing updates the caption at once, with no validation step, so the title survives when
  // viewing mode removes the field.
  EXPECT_EQ(f->Caption(), "Tapé");
  f->SetMode(BVMVisualisation);
  EXPECT_EQ(f->EditionTitre(), nullptr);
  EXPECT_EQ(f->PanneauTitre()->Caption(), "Tapé");
  EXPECT_TRUE(f->CadreEditeur()->Editeur->isReadOnly());
}

// The page of 4500 by 2250 units gives an editor of 300 by 150 pixels. The card is forbidden
// explicitly because a new message allows it by default.
const char* const messageRicheConfirmation =
    "object TraductionEssai: TBVTraductionEditeur\n"
    "  Header.LargeurPage = 4500\n"
    "  Header.HauteurPage = 2250\n"
    "  TexteRiche = '<p>Voulez-vous continuer '#233'dition ?</p>'\n"
    "  Titre = 'Question'\n"
    "  Aide.Possible = False\n"
    "  Confirmation.Possible = True\n"
    "  Confirmation.Boutons = [BVBCancel, BVBOK]\n"
    "  TypeCourant = BVConfirmation\n"
    "end\n";

TEST_F(MessagesRichesTest, AMessageIsReadFromItsResourceAndShownByTheShell) {
  std::unique_ptr<TBVTraductionEditeur> m(CreerTraductionEditeur(nullptr));
  m->LireTexte(messageRicheConfirmation);
  EXPECT_EQ(m->TypeCourant(), BVConfirmation);
  EXPECT_EQ(m->Titre(), "Question");
  EXPECT_TRUE(m->TexteRiche().contains("Voulez-vous continuer édition ?"));
  EXPECT_EQ(m->LargeurEditeur(), 300);
  EXPECT_EQ(m->HauteurEditeur(), 150);
  EXPECT_EQ(m->size(), m->DialogueCourant()->size());
  EXPECT_EQ(TitreTexteFiche(messageRicheConfirmation), "Question");

  // Bad properties are refused with their line.
  const char* const fautifs[] = {
      "object A: TBVTraductionEditeur\n  Inconnue = 1\nend\n",
      "object A: TBVTraductionEditeur\n  Aide.Boutons = [BVBInconnu]\nend\n",
      "object A: TBVTraductionEditeur\n  TypeCourant = 3\nend\n",
      "object A: TBVTraductionEditeur\n  LargeurEditeur = 100000\nend\n",
      "object A: TAutreClasse\nend\n",
  };
  for (const char* t : fautifs) EXPECT_THROW(m->LireTexte(t), EErreurMessageRiche) << t;

  // The shell: a separate message, its dialog shown as a window; failures answer 0.
  Ressources["Question"] = messageRicheConfirmation;
  // The string is left open on purpose, so this resource is found but cannot be read, unlike
  // "Absent".
  Ressources["Abime"] = "object A: TBVTraductionEditeur\n  Titre = 'x\nend\n";
  bool fenetre = false;
  // The dialog must be a window of its own here, whereas a message being edited holds it as a
  // child.
  AgirSurProchaineFenetreModale([&](QWidget* w) {
    fenetre = w->isWindow();
    auto* d = dynamic_cast<TBVCustomBoiteDeDialogue*>(w);
    ASSERT_NE(d, nullptr);
    QTest::mouseClick(d->Bouton(BVBOK), Qt::LeftButton);
  });
  EXPECT_EQ(AfficherMessageTraduisible("Question", nullptr), ResultatDuBouton(nullptr, BVBOK));
  EXPECT_TRUE(fenetre);
  EXPECT_EQ(AfficherMessageTraduisible("Absent", nullptr), 0);
  EXPECT_EQ(AfficherMessageTraduisible("Abime", nullptr), 0);
  // Loading directly lets the exception out; AfficherMessageTraduisible() turns the same failure
  // into 0.
  EXPECT_THROW(m->ChargerDepuisRessource("Absent"), ERessourceNonTrouvee);
}

}  // namespace
}  // namespace brevanor
