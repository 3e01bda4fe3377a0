/*
 * Builds the welcome panel in a form that stays off screen, then moves the panel into the main
 * window while the form keeps the logic. Names, pictures, places, visibility and commands of the
 * buttons come from BoutonsAccueil, and its rows are matched to the widgets by index, so both
 * orders must agree. Resizing passes from the host to the panel through the event filter, then
 * from the panel to its pictures and buttons. A click is queued through the main interfacer and
 * tested again for an open base when it runs.
 */
#include "app/windows/Accueil.h"

#include <QEvent>
#include <QLabel>
#include <QPalette>
#include <QPixmap>
#include <algorithm>

#include "app/windows/ApplicationZOK.h"
#include "app/windows/FenetrePrincipale.h"
#include "app/application/BasesVedaderir.h"
#include "app/application/InstanceApplication.h"
#include "ui/kit/Images.h"
#include "ui/kit/Kit.h"
#include "ui/kit/Skin.h"
#include "ui/kit/Traitements.h"
#include "ui/kit/controls/BoutonsPlats.h"
#include "ui/kit/controls/Panneaux.h"

namespace brevanor {

namespace {

TApplicationClientServeurGraphiqueZOK* accueilApplication() {
  // Null when no application exists or when it is of another class, so callers need a single
  // check.
  return dynamic_cast<TApplicationClientServeurGraphiqueZOK*>(ApplicationExistante());
}

// The array runs from lightest to darkest: with PremierJeu, 0x00E5FFFE becomes Light and
// 0x000A6663 becomes Sombre.
TJeuxCouleurs accueilJeu(const std::array<TColor, 7>& c) {
  TJeuxCouleurs j;
  j.Light = c[0], j.Legere = c[1], j.Claire = c[2], j.Moyen1 = c[3], j.Moyen2 = c[4], j.Foncee = c[5], j.Sombre = c[6];
  j.Nom = "Accueil";
  return j;
}

}  // namespace

TFicheLogo::TFicheLogo(TFenetrePrincipale* principale) : Principale(principale) {
  setObjectName("FicheLogo");
  setAttribute(Qt::WA_DontShowOnScreen);
  // 1. The private skin of the kit's skin, in the home screen's two colour sets.
  if (accueilApplication() != nullptr) {
    Skin = std::make_unique<TBVbsSkinData>();
    Skin->ChargerSkin();
    Skin->SetSkinJeuxCouleurs(accueilJeu(PremierJeu));
    Skin->SetSkinJeuxCouleurs(accueilJeu(SecondJeu));
  }
  PanelLogo = new TBVSkinPanelArrondi(this);
  PanelLogo->setObjectName("PanelLogo");
  Panneau = PanelLogo;
  PanelLogo->SetRayonCourbure(8);
  PanelLogo->SetCoinsArrondis(0);
  if (Skin) PanelLogo->SetBVSkinData(Skin.get());
  // 2. The pictures.
  ImageAccueil = new QLabel(PanelLogo);
  ImageAccueil->setObjectName("ImageAccueil");
  ImageAccueil->setScaledContents(true);
  // The picture is kept at its loaded size because each resize computes its place from those
  // dimensions; taking them from the label would feed one stretch into the next. The choice of
  // resource reads Principale, which the initialiser list has already set.
  ImageNaturelle = ChargerImageRessource(TClasseGraphique::Jpeg, ChoisirImageAccueil());
  ImageAccueil->setPixmap(QPixmap::fromImage(ImageNaturelle));
  ImageAccueil->resize(ImageNaturelle.size());
  ImageAccueil->lower();
  ImageBrevanor = new QLabel(PanelLogo);
  ImageBrevanor->setObjectName("ImageBrevanor");
  ImageBrevanor->setAttribute(Qt::WA_TranslucentBackground);
  const QImage signature = ChargerImageRessource(TClasseGraphique::Png, "AccueilZOKSignature");
  ImageBrevanor->setPixmap(QPixmap::fromImage(signature));
  ImageBrevanor->resize(signature.size());
  // The default state and a zero height are enough here: only the name, picture and size of each
  // row are read. AfficherBoutons sets visibility and commands afterwards.
  const std::vector<TBoutonAccueil> modeles = BoutonsAccueil(TEtatAccueil{}, 0);
  TBVFlatBoutonImage** variables[] = {&ButtonOuvrir, &ButtonSTSWEB, &BtnCreerBaseAPartirAncienne,
                                      &BtnPrevisionGEPAvecPrev, &ButtonCreerAvecPrev};
  for (std::size_t i = 0; i < modeles.size(); ++i) {
    auto* b = new TBVFlatBoutonImage(PanelLogo);
    b->setObjectName(QString::fromStdString(modeles[i].Nom));
    b->SetTransparent(true);
    b->SetTransparentColor(0xFF00FF);
    QFont police = PoliceKit("Arial", 8, true);
    // A pixel size replaces the 8 points given above, so the text height does not follow the
    // screen's DPI.
    police.setPixelSize(15);
    b->SetFont(police);
    QPalette blanc = b->palette();
    blanc.setColor(QPalette::WindowText, Qt::white);
    b->setPalette(blanc);
    b->ChargerImageBouton(modeles[i].Image);
    b->resize(modeles[i].Largeur, modeles[i].Hauteur);
    // The index is captured, not the command, so a click reads what Commandes holds at that
    // moment.
    b->OnClick = [this, i] { LancerCommande(i); };
    *variables[i] = b;
  }
  // 3. The buttons shown.
  AfficherBoutons(false);
  // 4. PanelLogo moved into the main window, hidden.
  if (Principale) {
    Hote = Principale->centralWidget() != nullptr ? Principale->centralWidget() : static_cast<QWidget*>(Principale);
    // From here Qt frees the panel with its new parent, and Panneau turns null when that happens;
    // hence the test on it in the destructor and the event filter.
    PanelLogo->setParent(Hote);
    Hote->installEventFilter(this);
    PanelLogo->setGeometry(Hote->rect());
  }
  PanelLogo->installEventFilter(this);
  PanelLogo->hide();
  // A hidden widget gets its resize event only when it is shown, so the layout is run by hand.
  PanelLogoResize();
  PanelLogo->update();
  // 5. The message of large fonts on a small screen never shows: the kit fixes 96 DPI, so the
  // screen always uses normal fonts.
}

TFicheLogo::~TFicheLogo() {
  if (Hote) Hote->removeEventFilter(this);
  if (Panneau) {
    PanelLogo->removeEventFilter(this);
    // The skin is detached before Skin.reset() frees it, since the panel lives on until the base
    // destructor deletes the form's children.
    PanelLogo->SetBVSkinData(nullptr);
    PanelLogo->setParent(this);  // back into the form, freed with it
  }
  Skin.reset();
  if (Principale) Principale->OublierAccueil();
}

std::array<TBVFlatBoutonImage*, 5> TFicheLogo::Boutons() const {
  return {ButtonOuvrir, ButtonSTSWEB, BtnCreerBaseAPartirAncienne, BtnPrevisionGEPAvecPrev, ButtonCreerAvecPrev};
}

void TFicheLogo::Montrer(bool montre) {
  hide();
  if (Hote) PanelLogo->setGeometry(Hote->rect());
  PanelLogo->setVisible(montre);
  if (montre) {
    PanelLogo->raise();
    PanelLogoResize();
  }
}

TEtatAccueil TFicheLogo::EtatAccueil() const {
  TEtatAccueil etat;
  const TApplicationClientServeurGraphiqueZOK* application = accueilApplication();
  if (application == nullptr) return etat;
  etat.EnConsultation = application->EnConsultation();
  const auto& fonctionnalites = application->FonctionnalitesBase;
  // A feature counts as absent when the application has no FonctionnalitesBase function set.
  auto active = [&](const char* cle) { return fonctionnalites && fonctionnalites(cle); };
  etat.ImportSTSWEB = active("ImportSTSWEB");
  etat.LectureGEP = active("LectureGEP");
  etat.LecturePROSEC = active("LecturePROSEC");
  etat.ImportGEP = active("ImportGEP");
  return etat;
}

void TFicheLogo::AfficherBoutons(bool masquerTout) {
  const std::vector<TBoutonAccueil> etat = BoutonsAccueil(EtatAccueil(), PanelLogo->height(), masquerTout);
  const std::array<TBVFlatBoutonImage*, 5> boutons = Boutons();
  for (std::size_t i = 0; i < boutons.size(); ++i) {
    boutons[i]->setVisible(etat[i].Visible);
    Commandes[i] = etat[i].Commande;
  }
  if (!masquerTout) DisposerBoutons();
}

void TFicheLogo::DisposerBoutons() {
  // The places of the home screen's layout on the panel's height now.
  const std::vector<TBoutonAccueil> places = BoutonsAccueil(EtatAccueil(), PanelLogo->height());
  const std::array<TBVFlatBoutonImage*, 5> boutons = Boutons();
  // isHidden() reports the button's own flag; isVisible() would be false for every button while
  // the panel itself is hidden, and none would be placed.
  for (std::size_t i = 0; i < boutons.size(); ++i)
    if (!boutons[i]->isHidden()) boutons[i]->move(places[i].Gauche, places[i].Haut);
}

void TFicheLogo::PanelLogoResize() {
  const int l = PanelLogo->width(), h = PanelLogo->height();
  const TRectangleFenetre image = PlaceImageAccueil(l, h, ImageNaturelle.width(), ImageNaturelle.height());
  ImageAccueil->setGeometry(image.Gauche, image.Haut, image.Largeur(), image.Hauteur());
  DisposerBoutons();
  const TRectangleFenetre signature = PlaceSignatureAccueil(l, h, ImageBrevanor->width(), ImageBrevanor->height());
  ImageBrevanor->move(signature.Gauche, signature.Haut);
}

std::string TFicheLogo::ChoisirImageAccueil() const {
  const TContexteKit* kit = ContexteKit();
  const std::vector<TMoniteur> moniteurs = kit != nullptr ? kit->MoniteursEcran() : std::vector<TMoniteur>{};
  // Without a known monitor a height of 768 is assumed. Otherwise the first monitor serves, unless
  // another contains the centre of the main window.
  if (moniteurs.empty()) return ImageAccueilPourHauteur(768);
  const TMoniteur* ecran = &moniteurs.front();
  if (Principale) {
    const QPoint centre = Principale->geometry().center();
    for (const TMoniteur& m : moniteurs)
      if (m.Zone.Contient(centre.x(), centre.y())) ecran = &m;
  }
  return ImageAccueilPourHauteur(ecran->Zone.Hauteur());
}

void TFicheLogo::LancerCommande(std::size_t bouton) {
  if (bouton >= Commandes.size() || Commandes[bouton].empty()) return;
  TInterfaceurPrincipal* interfaceur = InterfaceurPrincipal();
  if (interfaceur == nullptr) return;
  // The handler is fetched at the click, and an item without one ends the matter here, before
  // anything is queued.
  TProcedureNotification clic = ClicMenu(interfaceur->MenuItem(Commandes[bouton]));
  if (!clic) return;
  // The buttons are the ways of getting a base while none is open: a command that finds a
  // base open when its turn comes (opened meanwhile from the menu, a file dropped) is dropped.
  (void)interfaceur->DiffererTraitement(Boutons()[bouton], false, [clic = std::move(clic)](QObject* sender) {
    const TApplicationClientServeurGraphiqueZOK* application = accueilApplication();
    if (application != nullptr && application->NumeroBasePrincipale() >= 0) return;
    clic(sender);
  });
}

bool TFicheLogo::eventFilter(QObject* objet, QEvent* evenement) {
  if (evenement->type() == QEvent::Resize) {
    // Changing the panel's size makes Qt send it a resize of its own, which comes back through the
    // test below and lays out the contents. The event goes on to its target in both cases.
    if (objet == Hote.data() && Panneau) PanelLogo->setGeometry(Hote->rect());
    if (objet == PanelLogo) PanelLogoResize();
  }
  return QWidget::eventFilter(objet, evenement);
}

}  // namespace brevanor
