/*
 * Paints skinned frames, builds the message boxes and the general skinned dialog, and turns a
 * message request into a modal box and a result. AfficherMessageSkin picks a box by kind, each box
 * is built by CreerMessage through virtual steps, and Executer runs it. Message boxes share one
 * count of boxes being shown and one queue: ExecuterMessage adds to the queue and
 * TBVCustomMessage::Executer empties it as boxes close. Skin colours are set once while building,
 * then again by a handler at each skin change.
 */
#include "ui/kit/windows/MessagesSkin.h"

#include <QLabel>
#include <QPainter>
#include <QPointer>

#include "core/objects/Traduction.h"
#include "ui/kit/ApplicationKit.h"
#include "ui/kit/Images.h"
#include "ui/kit/Ressources.h"
#include "ui/kit/controls/SkinControles.h"
#include "ui/kit/windows/FenetresArrondies.h"
#include "ui/kit/windows/Messages.h"
#include "ui/kit/windows/MessagesOptions.h"

namespace brevanor {

namespace {

constexpr TChaineDeRessource RS_BVMessageInformation{"BVMessages_BVMessageInformation", "Information"};
constexpr TChaineDeRessource RS_BVMessageConfiramtion{"BVMessages_BVMessageConfiramtion", "Confirmation"};
constexpr TChaineDeRessource RS_BVMessageInterne{"BVMessages_BVMessageInterne", "Interne"};

constexpr TColor CouleurInformation = 0x99CC99, CouleurConfirmation = 0x9999CC, CouleurInterne = 0x0000FF,
                 CouleurMrFiche = 0x77E4FC;

// Without a kit context the application's name is empty, so the title simply ends with " - ".
QString TitreMessage(const TChaineDeRessource& mot) {
  const std::string application = ContexteKit() ? ContexteKit()->TitreApplicationMessage : std::string();
  return QString::fromStdString(TexteRessource(mot) + " - " + application);
}

}  // namespace

QString TitreInformation() { return TitreMessage(RS_BVMessageInformation); }
QString TitreConfirmation() { return TitreMessage(RS_BVMessageConfiramtion); }
QString TitreInterne() { return TitreMessage(RS_BVMessageInterne); }

// --- Skinned frame ----------------------------------------------------------------------------

TBVSkinFrame::TBVSkinFrame(QWidget* parent) : TBVFrame(parent), TSkinnableParLien(this) {
  // Set in the constructor so that the skin given later to Initialiser already finds its handler.
  Lien.SurChangementSkin = [this](TBVbsSkinData* d) { AppliquerSkin(d); };
}

TBVSkinFrame::~TBVSkinFrame() {
  // Runs first, while this frame's own members still exist; parts belonging to derived classes are
  // already gone by now.
  if (OnDestroy) ProtegerGestionnaire(OnDestroy);
  // The link belongs to a base class and outlives this body, so its callback is cut to keep it
  // from reaching a half-destroyed frame.
  Lien.SurChangementSkin = nullptr;
}

// The handlers called here must be set beforehand. CreerCadreSkin constructs and initialises in
// one go, so an OnLoaded or OnCreate assigned to its result comes too late.
void TBVSkinFrame::Initialiser(TBVbsSkinData* skin) {
  TBVCustomFrame::Initialiser();
  setObjectName(QString());
  if (skin) Lien.SetBVSkinData(skin);
  // From here on a change of parent may look for a skin; before this, the event handler leaves the
  // link alone.
  Chargee = true;
  if (OnLoaded) ProtegerGestionnaire(OnLoaded);
  if (OnCreate) ProtegerGestionnaire(OnCreate);
}

void TBVSkinFrame::AppliquerSkin(TBVbsSkinData* d) {
  // Losing the skin keeps the last colour, and OnPostInitSkinData is not called.
  if (!d) return;
  Color = d->SkinJeuxCouleurs().Light;
  update();
  if (OnPostInitSkinData) OnPostInitSkinData(d);
}

bool TBVSkinFrame::event(QEvent* e) {
  switch (e->type()) {
    case QEvent::ParentChange:
      // A skin already linked is kept when the frame moves; only a frame without one searches
      // again.
      if (Chargee && !Lien.AvecSkin()) Lien.ChercherSkin();
      break;
    case QEvent::Show:
    case QEvent::Hide:
      // Spontaneous show and hide events come from the window system, for example when the window
      // is minimised, and are not reported.
      if (OnShowingChanged && !e->spontaneous()) ProtegerGestionnaire(OnShowingChanged);
      break;
    default:
      break;
  }
  return TBVFrame::event(e);
}

void TBVSkinFrame::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), VersQColor(Color));
}

// --- Message boxes and their queue --------------------------------------------------------------

TFileBoitesMessages& FileBoitesMessages() {
  // Fallback used while no kit context exists, so callers always get a valid reference.
  static TFileBoitesMessages sansContexte;
  TContexteKit* k = ContexteKit();
  if (!k) return sansContexte;
  // Made at first use. Executer holds a reference to the queue through its whole modal loop, so
  // the context's queue must not be replaced while a box shows.
  if (!k->FileBoitesMessages) k->FileBoitesMessages = std::make_shared<TFileBoitesMessages>();
  return *k->FileBoitesMessages;
}

// The order matters: the panels must exist before ConstruireMessage styles them, and the size is
// adjusted once the picture is in. This is a separate step from construction because the virtual
// calls must reach the derived class.
void TBVCustomMessage::CreerMessage(TBVBDBoutons boutons, const QString& titre, TClasseCadre cadre, TBVbsSkinData* skin) {
  Initialiser(boutons, titre, cadre, nullptr, skin);
  OnShow = [this] { PreparerAffichage(); };
  ConstruireMessage();
  ChargerImage();
  AjusterTaille();
}

// Common look of the boxes. Overrides call this first, then put their own title colour and
// EnAttente over the values set here.
void TBVCustomMessage::ConstruireMessage() {
  TBVCustomPanelTitre* t = PanneauTitre();
  t->SetBoutonFermer(false);
  t->SetPolice(PoliceKit("Arial", 9, true));
  QPalette pal = t->Libelle()->palette();
  pal.setColor(QPalette::WindowText, Qt::black);
  t->Libelle()->setPalette(pal);
  TBVCustomPanelArrondi* c = PanneauContenu();
  c->SetColor(0xFFFFFF);
  c->Arrondi->ParentRayonCourbure = true;
  c->Arrondi->ParentCoinsArrondis = true;
  c->Arrondi->RayonCourbure = Arrondi->RayonCourbure;
  c->Arrondi->CoinsArrondis = Arrondi->CoinsArrondis;
  c->SetBorderWidth(6);
  Arrondi->Bordure = true;
  Arrondi->LargeurBordure = 3;
  // Installed after Initialiser received the skin, so the starting colours are also set directly
  // below.
  SetSurChangementSkin([this](TBVbsSkinData* d) { SurChangementSkin(d); });
  // Without a skin, the predefined colour set 0 supplies the title, background and border.
  const TJeuxCouleurs jeu = AvecSkin() ? GetBVSkinData()->SkinJeuxCouleurs() : JeuCouleursPredefini(0);
  SetCouleurTitre(jeu.Claire);
  SetCouleurFond(jeu.Light);
  Arrondi->CouleurBordure.CouleurActive = Arrondi->CouleurBordure.CouleurInactive = jeu.Foncee;
  // By default a box does not wait: ExecuterMessage then shows it at once, even over another box.
  EnAttente = false;
}

// The title colour is left alone, so each kind keeps its own.
void TBVCustomMessage::SurChangementSkin(TBVbsSkinData* d) {
  if (!d) return;
  SetCouleurFond(d->SkinJeuxCouleurs().Light);
  Arrondi->CouleurBordure.CouleurActive = Arrondi->CouleurBordure.CouleurInactive = JeuCouleursPredefini(0).Foncee;
  PlacerBoutons();
}

void TBVCustomMessage::PreparerAffichage() { ChoisirBoutonParDefaut(); }

void TBVCustomMessage::ChoisirBoutonParDefaut() {
  // Close gets the focus only as the sole button; otherwise Yes does when present. A set such as
  // OK and Cancel gets no focus from here.
  if (Boutons() == BoutonBD(BVBFermer)) FocaliserBouton(BVBFermer);
  else if (Boutons() & BoutonBD(BVBYes)) FocaliserBouton(BVBYes);
}

int TBVCustomMessage::Executer() {
  TFileBoitesMessages& file = FileBoitesMessages();
  // Counted before the modal loop, so a box opened from within this one brings the count to 2 and
  // a waiting box asked for meanwhile is queued.
  ++file.Affichees;
  int r = 0;
  try {
    r = TBVCustomBoiteDeDialogue::Executer();
  } catch (...) {
    // Without this, a failure would leave the count above 0 and the queue would never be shown
    // again.
    --file.Affichees;
    throw;
  }
  --file.Affichees;
  // Whatever box closed, the oldest waiting one shows once no box shows any more.
  if (file.Affichees == 0 && !file.Boites.empty()) {
    // Taken out of the queue before it runs, so the nested call sees only the boxes behind it; the
    // box is destroyed at the end of this block.
    std::unique_ptr<TBVCustomMessage> suivante = std::move(file.Boites.front());
    file.Boites.pop_front();
    // Each box shows the next one by recursion. With A shown and B and C queued, closing A runs B,
    // whose own Executer runs C; the caller of A gets A's answer only after all three have closed,
    // and the answers of B and C are dropped.
    suivante->Executer();
  }
  return r;
}

int ExecuterMessage(std::unique_ptr<TBVCustomMessage> boite, bool afficherMaintenant) {
  TFileBoitesMessages& file = FileBoitesMessages();
  // A box with EnAttente false is shown whatever the count and the flag. A waiting box needs a
  // count of 0 and afficherMaintenant true, else it is queued until a message box closes. A box
  // shown here is destroyed on return, so only its code survives.
  if ((file.Affichees == 0 && afficherMaintenant) || !boite->EnAttente) return boite->Executer();
  file.Boites.push_back(std::move(boite));
  return BVBAucun;
}

void TBVMessagesInformations::CreerInformation(const QString& titre, TClasseCadre cadre, TBVbsSkinData* skin) {
  CreerMessage(BoutonBD(BVBFermer), titre, cadre, skin);
  // Must follow CreerMessage, whose ConstruireMessage step turns the title's close button off.
  PanneauTitre()->SetBoutonFermer(true);
}

void TBVMessagesInformations::ChoisirBoutonParDefaut() { FocaliserBouton(BVBFermer); }

void TBVCustomInformation::ConstruireMessage() {
  TBVMessagesInformations::ConstruireMessage();
  SetCouleurTitre(CouleurInformation);
  // Set after the base step, which resets it; this is what lets information boxes queue behind
  // another box.
  EnAttente = true;
}
void TBVCustomInformation::ChargerImage() { SetImage(ImageParNom("MessageInformationIcone")); }

TBVInformation* TBVInformation::Creer(QWidget* owner, TBVbsSkinData* skin, TClasseCadre cadre) {
  // Held by a unique_ptr while being built, so an exception frees it; the caller then receives a
  // raw pointer.
  auto b = std::make_unique<TBVInformation>(owner);
  b->CreerInformation(TitreMessage(RS_BVMessageInformation), cadre, skin);
  return b.release();
}

void TBVcustomConfirmation::ConstruireMessage() {
  TBVCustomMessage::ConstruireMessage();
  SetCouleurTitre(CouleurConfirmation);
}
void TBVcustomConfirmation::ChargerImage() { SetImage(ImageParNom("MessageConfirmationIcone")); }

TBVConfirmation* TBVConfirmation::Creer(QWidget* owner, TBVbsSkinData* skin, TClasseCadre cadre, TBVBDBoutons boutons) {
  auto b = std::make_unique<TBVConfirmation>(owner);
  b->CreerMessage(boutons, TitreMessage(RS_BVMessageConfiramtion), cadre, skin);
  return b.release();
}

// No picture is loaded for this kind: the empty ChargerImage of the base applies.
void TBVcustomInterne::ConstruireMessage() {
  TBVCustomMessage::ConstruireMessage();
  SetCouleurTitre(CouleurInterne);
}

TBVInterne* TBVInterne::Creer(QWidget* owner, TBVbsSkinData* skin, TClasseCadre cadre, TBVBDBoutons boutons) {
  auto b = std::make_unique<TBVInterne>(owner);
  b->CreerMessage(boutons, TitreMessage(RS_BVMessageInterne), cadre, skin);
  return b.release();
}

// EnAttente stays false here, so a record card is shown at once rather than queued.
void TBVCustomMrFiche::ConstruireMessage() {
  TBVMessagesInformations::ConstruireMessage();
  SetCouleurTitre(CouleurMrFiche);
}

void TBVCustomMrFiche::ChargerImage() {
  // The strip of 18 x 18 pictures over fuchsia; the fourth one is the record card's.
  const QImage bande = ImageParNom("MonsieurFiche");
  // The fourth picture starts at x = 54, so the strip must be at least 72 wide and 18 high; a
  // smaller or missing one leaves the box without this picture.
  if (bande.width() >= 4 * 18 && bande.height() >= 18) SetImage(bande.copy(3 * 18, 0, 18, 18));
  AjusterTaille();
}

TBVMrFiche* TBVMrFiche::Creer(QWidget* owner, const QString& titre, TClasseCadre cadre, TBVbsSkinData* skin) {
  auto b = std::make_unique<TBVMrFiche>(owner);
  b->CreerInformation(titre, cadre, skin);
  return b.release();
}

// --- General skinned dialog ------------------------------------------------------------------

TBVCustomSkinBoiteDeDialogue* TBVCustomSkinBoiteDeDialogue::Creer(QWidget* owner, TBVbsSkinData* skin,
                                                                  TClasseCadre cadre, const QString& titre,
                                                                  TBVBDBoutons boutons) {
  return CreerBoiteDeDialogue<TBVCustomSkinBoiteDeDialogue>(owner, boutons, titre, cadre, nullptr, skin);
}

TBVCustomPanelTitre* TBVCustomSkinBoiteDeDialogue::CreerPanneauTitre() {
  auto* t = new TBVSkinPanelTitreDlg(this);
  PreparerPanneauTitre(t);
  // Pressing the mouse on the title starts a window move through the system command.
  t->OnMouseDown = [this](QWidget*, QMouseEvent*) { CommandeSysteme(CommandeDeplacer); };
  t->show();
  return t;
}

void TBVCustomSkinBoiteDeDialogue::Construire(TBVBDBoutons boutons, const QString& caption, TClasseCadre cadre,
                                              const QImage* image, TBVbsSkinData* skin) {
  TBVBoiteDeDialogueGenerale::Construire(boutons, caption, cadre, image, skin);
  SetSurChangementSkin([this](TBVbsSkinData* d) { SurChangementSkin(d); });
  // Without a skin the colours given by the general dialog remain. With one, only the active
  // border colour is replaced.
  if (skin) {
    SetCouleurFond(skin->SkinJeuxCouleurs().Light);
    Arrondi->CouleurBordure.CouleurActive = skin->SkinJeuxCouleurs().Foncee;
  }
}

void TBVCustomSkinBoiteDeDialogue::SurChangementSkin(TBVbsSkinData* d) {
  if (!d) return;
  SetCouleurFond(d->SkinJeuxCouleurs().Light);
  Arrondi->CouleurBordure.CouleurActive = d->SkinJeuxCouleurs().Foncee;
  PlacerBoutons();
}

void TBVCustomSkinBoiteDeDialogue::SetActif(bool actif) {
  // The title is touched only when its state really changes; a title panel of another type is
  // skipped.
  if (auto* t = dynamic_cast<TBVSkinPanelTitreDlg*>(PanneauTitre()); t && t->Active() != actif) t->SetActive(actif);
  update();
}

void TBVCustomSkinBoiteDeDialogue::changeEvent(QEvent* e) {
  if (e->type() == QEvent::ActivationChange) SetActif(isActiveWindow());
  TBVBoiteDeDialogueGenerale::changeEvent(e);
}

// --- The skinned message procedure -------------------------------------------------------------

TBVBDBoutons BoutonsDialogueDuMessage(std::uint8_t boutons) {
  TBVBDBoutons r = 0;
  if (boutons & MDBYes) r |= BoutonBD(BVBYes);
  if (boutons & MDBNo) r |= BoutonBD(BVBNo);
  if (boutons & MDBCancel) r |= BoutonBD(BVBCancel);
  // The comparison is with the whole set: OK + Cancel gives BVBOK and BVBCancel, while OK alone or
  // OK + Cancel + Retry gives BVBFermer for the OK bit.
  if (boutons & MDBOk) r |= BoutonBD(boutons == (MDBOk | MDBCancel) ? BVBOK : BVBFermer);
  if (boutons & MDBRetry) r |= BoutonBD(BVBRetry);
  if (boutons & MDBYesToAll) r |= BoutonBD(BVBYesToAll);
  if (boutons & MDBNoToAll) r |= BoutonBD(BVBNoToAll);
  return r;
}

namespace {

// Without a control of the caller's, the box with options of the kind, without options: the
// title (in the content for kinds 0, 1 and 3) and the text.
int AfficherMessageSansControle(const std::string& texte, const std::string& titre, std::uint8_t genre,
                                TBVBDBoutons ensemble, TBVbsSkinData* skin, bool afficherMaintenant) {
  const QString qtitre = QString::fromStdString(titre);
  std::unique_ptr<TBVCustomMessage> message;
  std::unique_ptr<TBVCustomBoiteDeDialogue> dialogue;
  switch (genre) {
    case 0:
    case 3: message.reset(TBVInformationNCheckBox::Creer(nullptr, skin)); break;
    case 1: message.reset(TBVConfirmationNCheckBox::Creer(nullptr, skin, ensemble)); break;
    case 4: message.reset(TBVMrFicheNCheckBox::Creer(nullptr, qtitre, skin)); break;
    case 5: message.reset(TBVInterneNCheckBox::Creer(nullptr, skin, ensemble)); break;
    // Kind 2 and any kind above 5 end here, in a general dialog rather than a message box.
    default: dialogue.reset(TBVSkinBoiteDeDialogueNCheckBox::Creer(nullptr, skin, ensemble, qtitre));
  }
  INCheckBox& n = CommeNCheckBox(message ? static_cast<QWidget*>(message.get()) : dialogue.get());
  // These kinds have a fixed caption, so the caller's title goes into the content. Kind 4 and the
  // general dialog take it as caption; kind 5 does not use it.
  if (genre == 0 || genre == 1 || genre == 3) n.SetTitreMessage(qtitre);
  n.SetMessage(QString::fromStdString(texte).replace("\\crlf\\", "\n"));
  // The general dialog runs directly, outside the count and the queue.
  if (dialogue) return ResultatDuBouton(dialogue.get(), dialogue->Executer());
  // The box is handed over and may be queued or already destroyed when the code comes back, hence
  // the null box given to ResultatDuBouton.
  return ResultatDuBouton(nullptr, ExecuterMessage(std::move(message), afficherMaintenant));
}

}  // namespace

int AfficherMessageSkin(bool demander, const std::string& texte, const std::string& titre, std::uint8_t genre,
                        std::uint8_t boutons, QWidget* controle, int, int, int, bool afficherMaintenant) {
  // When nothing is to be asked, no box is built and the answer is mrOk for kinds 3 and 4, mrYes
  // for the others.
  if (!demander) return genre == 3 || genre == 4 ? mrOk : mrYes;
  TBVbsSkinData* skin = nullptr;
  if (ContexteKit() && EtatAffichages().Application) skin = EtatAffichages().Application->SkinPrincipale();
  const TBVBDBoutons ensemble = BoutonsDialogueDuMessage(boutons);
  if (!controle) return AfficherMessageSansControle(texte, titre, genre, ensemble, skin, afficherMaintenant);
  QWidget* proprietaire = nullptr;
  std::unique_ptr<TBVCustomMessage> message;
  std::unique_ptr<TBVCustomBoiteDeDialogue> dialogue;
  switch (genre) {
    case 0:
    case 3: message.reset(TBVInformation::Creer(proprietaire, skin, &ClasseCadre<TBVFrame>)); break;
    case 1: message.reset(TBVConfirmation::Creer(proprietaire, skin, &ClasseCadre<TBVFrame>, ensemble)); break;
    case 4: message.reset(TBVMrFiche::Creer(proprietaire, QString::fromStdString(titre), &ClasseCadre<TBVFrame>, skin)); break;
    case 5: message.reset(TBVInterne::Creer(proprietaire, skin, &ClasseCadre<TBVFrame>, ensemble)); break;
    default:
      dialogue.reset(TBVSkinBoiteDeDialogue::Creer(proprietaire, skin, &ClasseCadre<TBVFrame>,
                                                   QString::fromStdString(titre), ensemble));
  }
  TBVCustomBoiteDeDialogue* boite = message ? message.get() : dialogue.get();
  // The caller's control moves into the box for the time of the box.
  QPointer<QWidget> contenu = controle;
  // Guarded pointers, because the control or its parent may be destroyed while the modal loop
  // runs.
  QPointer<QWidget> parentAvant = controle->parentWidget();
  const QRect placeAvant = controle->geometry();
  // isHidden tells whether the control itself was hidden; a control merely inside a hidden parent
  // still counts as shown and comes back so.
  const bool visibleAvant = !controle->isHidden();
  boite->SetClientWidth(contenu->width());
  boite->SetClientHeight(contenu->height());
  contenu->setParent(boite->Cadre());
  contenu->move(0, 0);
  // Qt hides a widget when its parent changes, so it must be shown again.
  contenu->show();
  // Gives the control back, or does nothing if it died meanwhile. The parent comes first, since
  // changing it resets the position and visibility; if the old parent is gone, the control ends up
  // without one.
  auto rendre = [&] {
    if (!contenu) return;
    contenu->setParent(parentAvant);
    contenu->setGeometry(placeAvant);
    contenu->setVisible(visibleAvant);
  };
  int code = BVBAucun;
  try {
    // A box holding the caller's control never waits: the control must come back.
    code = message ? message->Executer() : dialogue->Executer();
  } catch (...) {
    // Must happen before unwinding destroys the box, which would delete the control as a child of
    // its frame.
    rendre();
    throw;
  }
  // Queued boxes run inside the Executer call above, so the control returns only after they too
  // have closed.
  rendre();
  return ResultatDuBouton(boite, code);
}

}  // namespace brevanor
