// Skinned panels and group boxes: passing the enabled state on, the group box's band and
// outline, skins; the print dialog base opened by its definition; the duration entry option.
#include <QLineEdit>
#include <QTabWidget>
#include <QTest>

#include "ui/kit/Commun.h"
#include "ui/kit/DureesKit.h"
#include "ui/kit/controls/Panneaux.h"
#include "ui/kit/windows/Messages.h"

namespace brevanor {
namespace {

// The control's own state, whatever its parents' state.
bool panneauxActifEnPropre(const QWidget* w) { return !w->testAttribute(Qt::WA_ForceDisabled); }

class PanneauxTest : public KitTest {};

// GestionActivation decides whether a panel forwards its state. The panel itself is disabled
// through its parent, but a child panel that keeps the default false stops the change there, so
// protegee is left alone. A group box forwards by default, which is why dansBoite follows.
TEST_F(PanneauxTest, UnPanneauGerantPasseLEtatSaufDansLesEnfantsQuiGerentLeLeur) {
  TBVSkinPanel panneau;
  panneau.GestionActivation = true;
  auto* interieur = new QWidget(&panneau);
  auto* edition = new QLineEdit(interieur);
  auto* autonome = new TBVSkinPanel(&panneau);  // manages its own content (here: keeps it)
  auto* protegee = new QLineEdit(autonome);
  auto* boite = new TBVSkinGroupBox(&panneau);  // manages its content by default
  auto* dansBoite = new QLineEdit(boite);
  int appels = 0;
  // The callback receives the panel whose state was set, not the children reached on the way down.
  panneau.SetSurActivation([&](QWidget* sender) {
    EXPECT_EQ(sender, &panneau);
    ++appels;
  });

  panneau.SetEnabled(false);
  // Qt greys the descendants of a disabled widget without marking each as explicitly disabled, so
  // isEnabled() would be false everywhere here. Reading the explicit mark tells a child that was
  // switched off by the panel from one that merely sits inside it.
  EXPECT_FALSE(panneauxActifEnPropre(interieur));
  EXPECT_FALSE(panneauxActifEnPropre(edition));
  EXPECT_FALSE(panneauxActifEnPropre(autonome));
  EXPECT_TRUE(panneauxActifEnPropre(protegee));
  EXPECT_FALSE(panneauxActifEnPropre(dansBoite));
  // Disabling does not fire the callback; only the later return to enabled does, and it fires once
  // for the whole tree.
  EXPECT_EQ(appels, 0);

  panneau.SetEnabled(true);
  EXPECT_TRUE(panneauxActifEnPropre(edition));
  EXPECT_TRUE(panneauxActifEnPropre(dansBoite));
  EXPECT_EQ(appels, 1);
}

TEST_F(PanneauxTest, SansGestionLePanneauNeChangeQueSonEtat) {
  TBVSkinPanel panneau;
  auto* edition = new QLineEdit(&panneau);
  int appels = 0;
  // The callback depends on GestionActivation too: with it false, a full cycle of disabling and
  // enabling leaves the count at 0.
  panneau.SetSurActivation([&](QWidget*) { ++appels; });
  panneau.SetEnabled(false);
  EXPECT_FALSE(panneauxActifEnPropre(&panneau));
  EXPECT_TRUE(panneauxActifEnPropre(edition));
  panneau.SetEnabled(true);
  EXPECT_EQ(appels, 0);
}

TEST_F(PanneauxTest, LEpaisseurDeBordureCompteBiseauxEtBordSimple) {
  TBVSkinPanel panneau;
  panneau.BorderWidth = 2;
  panneau.BevelWidth = 3;
  panneau.BevelOuter = bvRaised;
  panneau.BevelInner = bvNone;
  // Border 2 plus one bevel of 3 gives 5; a bevel set to bvNone adds nothing.
  EXPECT_EQ(panneau.EpaisseurBordure(), 5);
  panneau.BevelInner = bvLowered;
  panneau.BorderSingle = true;
  // Both bevels now count, and the single border adds one pixel: 2 + 3 + 3 + 1 = 9.
  EXPECT_EQ(panneau.EpaisseurBordure(), 9);
}

TEST_F(PanneauxTest, LaBoiteGardeUnBordMinimalEtReserveUneLigneDeTitre) {
  TBVSkinGroupBox boite;
  EXPECT_EQ(boite.BorderWidth(), 10);
  EXPECT_TRUE(boite.GestionActivation);
  // A width below the floor is raised, not refused: 1 becomes 3, while 5 is above the floor and is
  // kept as given.
  boite.SetBorderWidth(1);
  EXPECT_EQ(boite.BorderWidth(), 3);  // 1 + round(8 x 0.3)
  boite.SetBorderWidth(5);
  EXPECT_EQ(boite.BorderWidth(), 5);

  // No caption: the band of one text line is still reserved above the client area.
  boite.resize(201, 120);
  auto* enfant = new QWidget(&boite);
  boite.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&boite));
  SetAlign(enfant, alClient);
  enfant->resize(10, 10);  // an aligned child that changes is laid out again
  const int h = boite.fontMetrics().height();
  EXPECT_GT(h, 0);
  EXPECT_TRUE(boite.Caption().isEmpty());
  // The border of 5 is taken from all four sides and the caption band of h from the top only, so
  // the client area is 191 wide and 110 - h high.
  EXPECT_EQ(boite.contentsRect(), QRect(5, 5 + h, 201 - 10, 120 - 10 - h));
  EXPECT_EQ(enfant->geometry(), boite.contentsRect());
}

TEST_F(PanneauxTest, LaBoiteDessineSonContourSousLaMoitieDuTitre) {
  TBVSkinPanel fond;
  fond.SetColor(0xFFFFFF);
  fond.resize(220, 140);
  auto* boite = new TBVCustomGroupBox(&fond);
  boite->setGeometry(0, 0, 200, 120);
  boite->SetCaption("Titre");
  fond.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&fond));
  const QImage image = Rendu(*boite, "boite-groupe");
  // The band's height follows the font, so the sample points below are computed from it and not
  // written as fixed rows.
  const int h = boite->HauteurBandeTitre();
  // The outline's left edge, grey; inside, the box's (parent's) colour.
  EXPECT_EQ(DepuisQColor(image.pixelColor(0, h + 20)), 0xB3B3B3u);
  EXPECT_EQ(DepuisQColor(image.pixelColor(100, 60)), 0xFFFFFFu);
  // The top edge of the outline at the band's middle, right of the caption.
  EXPECT_EQ(DepuisQColor(image.pixelColor(150, h / 2 + 3)), 0xB3B3B3u);
  // The caption is black, drawn from the top-left corner.
  bool noir = false;
  // Where the strokes of the letters fall depends on the font, so the first 30 columns of the band
  // are searched until one fully black pixel turns up.
  for (int x = 0; x < 30 && !noir; ++x)
    for (int y = 0; y < h && !noir; ++y) noir = DepuisQColor(image.pixelColor(x, y)) == 0;
  EXPECT_TRUE(noir);
}

TEST_F(PanneauxTest, LesSkinsDonnentCouleursEtContours) {
  TBVbsSkinData skin;
  skin.SetSkinJeuxCouleurs(JeuCouleursPredefini(3));
  const TJeuxCouleurs j = JeuCouleursPredefini(3);

  TBVSkinPanel panneau;
  TBVbsSkinData* recue = nullptr;
  panneau.OnPostInitSkinData = [&](TBVbsSkinData* d) { recue = d; };
  auto* arrondi = new TBVSkinPanelArrondi(&panneau);
  auto* boite = new TBVSkinGroupBox(&panneau);
  // Both children exist before the skin is set, so what they hold afterwards can only have come
  // down from the panel.
  panneau.SetBVSkinData(&skin);
  EXPECT_EQ(recue, &skin);
  EXPECT_EQ(panneau.Color, j.Light);
  EXPECT_EQ(arrondi->GetBVSkinData(), &skin);  // handed down
  EXPECT_EQ(arrondi->Color, j.Light);
  // The rounded panel has the same outline colour whether active or not; the group box below takes
  // Moyen1 instead of Foncee.
  EXPECT_EQ(arrondi->Arrondi->CouleurBordure.CouleurActive, j.Foncee);
  EXPECT_EQ(arrondi->Arrondi->CouleurBordure.CouleurInactive, j.Foncee);
  EXPECT_EQ(boite->Arrondi->CouleurBordure.CouleurActive, j.Moyen1);
  EXPECT_EQ(boite->font().family(), skin.Police(4).family());
}

TEST_F(PanneauxTest, LePanneauTransparentMontreSonParent) {
  TBVSkinPanel fond;
  // TColor keeps red in the low byte: 0x0000FF is red and 0x00FF00 is green. The parent is red and
  // the child green, so the pixel read at the child's centre tells which of them was drawn.
  fond.SetColor(0x0000FF);
  fond.BevelOuter = bvNone;
  fond.resize(100, 100);
  auto* transparent = new TBVSkinPanelTransparent(&fond);
  transparent->SetColor(0x00FF00);
  transparent->BevelOuter = bvNone;
  transparent->setGeometry(10, 10, 50, 50);
  int peint = 0;
  transparent->OnPaint = [&](QWidget*) { ++peint; };
  fond.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&fond));
  EXPECT_TRUE(transparent->Transparent());
  EXPECT_EQ(DepuisQColor(Rendu(*transparent, "panneau-transparent").pixelColor(25, 25)), 0x0000FFu);
  // Only a minimum is checked, since a widget may be painted more than once while it is shown and
  // rendered.
  EXPECT_GT(peint, 0);
  transparent->SetTransparent(false);
  EXPECT_EQ(DepuisQColor(Rendu(*transparent, "panneau-opaque").pixelColor(25, 25)), 0x00FF00u);
}

TEST_F(PanneauxTest, SurUnOngletLePanneauTransparentMontreLeParentDeLOnglet) {
  TBVSkinPanel fond;
  fond.SetColor(0x0000FF);
  fond.BevelOuter = bvNone;
  fond.resize(200, 200);
  auto* onglets = new QTabWidget(&fond);
  onglets->setGeometry(20, 20, 160, 160);
  auto* page = new QWidget;
  // Without automatic filling the page would not paint its green background, and the check against
  // green would prove nothing.
  page->setAutoFillBackground(true);
  QPalette palette = page->palette();
  palette.setColor(QPalette::Window, Qt::green);
  page->setPalette(palette);
  onglets->addTab(page, "Page");
  // addTab gives the page a new parent, so the stack can be read only after that call.
  QWidget* pile = page->parentWidget();  // the tab control's inner stack
  palette.setColor(QPalette::Window, Qt::cyan);
  pile->setPalette(palette);
  auto* transparent = new TBVSkinPanelTransparent(page);
  transparent->BevelOuter = bvNone;
  transparent->setGeometry(10, 10, 40, 40);
  fond.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&fond));
  // The tab control's own drawing, not the page (green), its stack (cyan) nor nothing (magenta).
  const TColor vu = DepuisQColor(Rendu(*transparent, "panneau-transparent-onglet").pixelColor(20, 20));
  // The pane's colour comes from the widget style, so the test rules out the wrong sources instead
  // of naming one right value. With red in the low byte, 0xFFFF00 is cyan.
  EXPECT_NE(vu, 0x00FF00u);
  EXPECT_NE(vu, 0xFFFF00u);
  EXPECT_NE(vu, 0xFF00FFu);
}

class TDefinitionEssai : public IDefinitionImpression {
 public:
  std::string Options = "Liste";
  TProprietes* Sauvees = reinterpret_cast<TProprietes*>(this);  // a marker, never read
  std::string NomOptions() const override { return Options; }
  TProprietes* ProprietesSauvees() override { return Sauvees; }
};

// Dialog that records its showing and its destruction. The records are static because
// OuvrirDialogueImpression takes ownership and the instance is gone when the test looks at them;
// each test must therefore reset those it reads.
class TDialogueImpressionEssai : public TBVSkinFormImpression {
 public:
  using TBVSkinFormImpression::TBVSkinFormImpression;
  std::string NomClasse() const override { return "TDialogueImpressionEssai"; }
  ~TDialogueImpressionEssai() override { ++Liberes; }
  static inline int Liberes = 0;
  static inline bool FermerAuxAffichage = false, Montre = false;

 protected:
  void showEvent(QShowEvent* e) override {
    TBVSkinFormImpression::showEvent(e);
    Montre = true;
    // The hide is queued, not done here, so that the show event finishes before the dialog closes
    // again.
    if (FermerAuxAffichage) Ensuite([this] { hide(); });
  }
};

// Builds a dialog ready to be opened and hands over its ownership. The class name registered must
// be the one NomClasse returns; the empty builder leaves the window without content. The checks
// confirm that a new dialog has no message, definition or properties before the caller's message
// is set.
std::unique_ptr<TBVSkinFormImpression> panneauxDialogue(const std::string& message) {
  EnregistrerConstructeurFenetreArrondie("TDialogueImpressionEssai", [](TBVCustomFormArrondie*) {});
  auto d = std::unique_ptr<TBVSkinFormImpression>(CreerFenetreArrondie<TDialogueImpressionEssai>());
  EXPECT_TRUE(d->MessageImpressionImpossible.empty());
  EXPECT_EQ(d->Definition, nullptr);
  EXPECT_EQ(d->Proprietes, nullptr);
  d->MessageImpressionImpossible = message;
  return d;
}

TEST_F(PanneauxTest, UnDialogueSansRienAImprimerMontreLeMessageAuLieuDeSOuvrir) {
  TEnregistreurMessages messages;
  TDefinitionEssai definition;
  TDialogueImpressionEssai::Liberes = 0;
  TDialogueImpressionEssai::Montre = false;
  TDialogueImpressionEssai::FermerAuxAffichage = true;  // a fault would not hang the test
  // A non-empty message takes the place of the dialog: the call shows it, returns 0 and still
  // frees the dialog it was given.
  EXPECT_EQ(OuvrirDialogueImpression(panneauxDialogue("Aucune donnée à imprimer"), &definition), 0);
  ASSERT_EQ(messages.Messages.size(), 1u);
  EXPECT_EQ(messages.Messages[0].Texte, "Aucune donnée à imprimer");
  EXPECT_EQ(TDialogueImpressionEssai::Liberes, 1);
  // The flag outlives this test, and the next one needs the dialog to stay open until its own
  // action closes it.
  TDialogueImpressionEssai::FermerAuxAffichage = false;
  EXPECT_FALSE(TDialogueImpressionEssai::Montre);
}

TEST_F(PanneauxTest, UnDialogueAImprimerSOuvreAvecSaDefinitionEtSesOptions) {
  TEnregistreurMessages messages;
  // The options name decides whether saved properties are handed over: "Liste" gives the dialog
  // the definition's pointer, "AucunePropriete" leaves it null.
  for (const std::string options : {"Liste", "AucunePropriete"}) {
    SCOPED_TRACE(options);
    TDefinitionEssai definition;
    definition.Options = options;
    TDialogueImpressionEssai::Liberes = 0;
    IDefinitionImpression* vue = nullptr;
    TProprietes* proprietesVues = nullptr;
    // The action is registered first because OuvrirDialogueImpression returns only once the modal
    // window has closed. It copies the two pointers out, as the dialog is destroyed before they
    // can be compared.
    AgirSurProchaineFenetreModale([&](QWidget* w) {
      auto* d = dynamic_cast<TBVSkinFormImpression*>(w);
      ASSERT_NE(d, nullptr);
      vue = d->Definition;
      proprietesVues = d->Proprietes;
      // The result is set before hiding, since hiding ends the modal run and this value is what
      // the call returns.
      d->ModalResult = 1;
      d->hide();
    });
    EXPECT_EQ(OuvrirDialogueImpression(panneauxDialogue(""), &definition), 1);
    EXPECT_EQ(vue, &definition);
    EXPECT_EQ(proprietesVues, options == "Liste" ? definition.Sauvees : nullptr);
    EXPECT_EQ(TDialogueImpressionEssai::Liberes, 1);
  }
  EXPECT_TRUE(messages.Messages.empty());
}

TEST_F(PanneauxTest, LOptionDeSaisieDesDureesEstVraieJusquAuChangement) {
  // Records each display mode it is told, so the test sees both how often and with which value the
  // option is passed on.
  struct DureesModes : IDureesKit {
    QString FormaterNombreDePas(int) const override { return {}; }
    QString FormaterPasEnHeures(int) const override { return {}; }
    void SetModeAffichage(bool heuresMinutes) override { Modes.push_back(heuresMinutes); }
    std::vector<bool> Modes;
  } durees;
  InstallerDureesKit(&durees);
  std::vector<bool>& modes = durees.Modes;
  EXPECT_TRUE(OptionSaisieGlobale());
  SetOptionSaisieGlobale(false);
  EXPECT_FALSE(OptionSaisieGlobale());
  SetOptionSaisieGlobale(true);
  // Reading the option notifies nobody: three operations touched it before this check's last set,
  // yet only the two sets are recorded, in order.
  EXPECT_EQ(modes, (std::vector<bool>{false, true}));
}

}  // namespace
}  // namespace brevanor
