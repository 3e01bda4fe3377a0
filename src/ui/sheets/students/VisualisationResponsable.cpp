/*
 * Displays one guardian as a stack of panels that lead to editing, and in a second frame edits the
 * SMS, profession and situation of several guardians at once. In the first, Charger has the model
 * read the guardian, Afficher copies its texts and states into the controls, MettreAJourEdition
 * applies what may be edited and Disposer stacks the visible panels and sets the height. In both
 * frames a change goes through the model and is followed by Afficher, so the controls show what
 * the model holds. The editing rights may be asked again later, through an event the frame posts
 * to itself.
 */
#include "ui/sheets/students/VisualisationResponsable.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>

#include "core/objects/Traduction.h"
#include "model/administration/ListesLibellees.h"
#include "model/administration/UtilitairesAdresse.h"
#include "model/orders/PositionGardee.h"
#include "model/orders/TableGenre.h"
#include "ui/kit/Ressources.h"
#include "ui/kit/UtilitairesFenetres.h"
#include "ui/kit/controls/BoutonsPlats.h"
#include "ui/kit/controls/Cases.h"
#include "ui/kit/controls/Controles.h"
#include "ui/kit/controls/Libelles.h"
#include "ui/kit/controls/Saisies.h"
#include "ui/kit/controls/SkinControles.h"
#include "ui/kit/displays/Composition.h"
#include "ui/kit/displays/Onglets.h"
#include "ui/kit/identity/Adresse.h"
#include "ui/kit/identity/EMail.h"
#include "ui/kit/identity/Telephones.h"
#include "ui/sheets/CadreEnDialogue.h"
#include "ui/sheets/students/CadreIdentiteResponsable.h"
#include "ui/sheets/students/UtilitairesResponsable.h"
#include "ui/sheets/students/models/ReferencesResponsable.h"
#include "ui/sheets/students/models/ServicesFichesResponsables.h"

namespace brevanor {

namespace {

constexpr TChaineDeRessource RS_vsrIdentite{"FicheZOK_VisualisationIdentiteResponsable_RS_Identite", "Identité"};
constexpr TChaineDeRessource RS_vsrHintEmail{"FicheZOK_VisualisationIdentiteResponsable_RS_HintEmail",
                                             "Envoyer un e-mail à ce responsable"};
constexpr TChaineDeRessource RS_vsrHintEnveloppe{"FicheZOK_VisualisationIdentiteResponsable_RS_HintEnveloppe",
                                                 "Envoyer un courrier à ce responsable"};
constexpr TChaineDeRessource RS_vsrMasque{"FicheZOK_VisualisationIdentiteResponsable_RS_Masque",
                                          "!99 99 99 99 99 99;0;-"};
constexpr TChaineDeRessource RS_vsrSMS{"FicheZOK_VisualisationIdentiteMultiResponsables_RS_SMS", "Acceptent les SMS"};
constexpr TChaineDeRessource RS_vsrProfession{"FicheZOK_VisualisationIdentiteMultiResponsables_RS_Profession",
                                              "Profession"};
constexpr TChaineDeRessource RS_vsrSituation{"FicheZOK_VisualisationIdentiteMultiResponsables_RS_Situation",
                                             "Situation"};

// In pixels: the side of a button, the height of a line and the space between blocks. Texts use a
// line less 4, which is 16.
constexpr int vsrBouton = 18, vsrLigne = 20, vsrEspacement = 4;

QString vsrTexte(const TChaineDeRessource& r) { return QString::fromStdString(TexteRessource(r)); }
QString vsrQ(const std::string& s) { return QString::fromStdString(s); }

TZoKCustomPanel* vsrPanneau(QWidget* parent, const char* nom) {
  auto* p = new TZoKCustomPanel(parent);
  p->setObjectName(nom);
  p->SetBevelOuter(bvNone);
  return p;
}

TBVLabel* vsrLibelle(QWidget* parent, const char* nom) {
  auto* l = new TBVLabel(parent);
  l->setObjectName(nom);
  return l;
}

}  // namespace

// Builds the strip of five pictures, 18 pixels each, that the button cuts its looks from; the
// strip is 90 by 18.
void ChargerCrayonVisualisation(TBVFlatBoutonImage* bouton) {
  // The pencil is one picture: the same in each of the button's five looks.
  const QImage crayon = ImageParNom("crayon1Etat");
  QImage bande(5 * vsrBouton, vsrBouton, QImage::Format_ARGB32);
  // A new QImage holds undefined pixels, so the background must be cleared before drawing.
  bande.fill(Qt::transparent);
  QPainter p(&bande);
  // The pencil starts at x = 1, 19, 37, 55 and 73. Looks 2 and 3 draw it one pixel lower than the
  // others.
  for (int k = 0; k < 5; ++k) p.drawImage(k * vsrBouton + 1, k == 2 || k == 3 ? 2 : 1, crayon);
  // The painter must be finished before the image is handed on.
  p.end();
  bouton->SetImage(&bande, true);
}

namespace {
// The deferred test, its flag in the first parameter.
class TEvenementReessaiVisualisation : public QEvent {
 public:
  // The type number is not enough to recognise this event, so event() also checks its class before
  // reading the flag.
  explicit TEvenementReessaiVisualisation(bool reessai) : QEvent(EvenementMessage1025), Reessai(reessai) {}
  bool Reessai;
};
}  // namespace

// Applies the model's editing decision to the controls that the frame passes in. The last argument
// is the envelope's hint for the case where no envelope is offered.
void TBVSkinVisualisationFiche::AppliquerEdition(const TEditionResponsable& e, std::initializer_list<QWidget*> curseurs,
                                                 QWidget* boutons, TBVSkinPanelAdresseVisualisation* adresse,
                                                 TBVSkinPanelTelephonesVisualisation* telephones, const QString& sans) {
  const Qt::CursorShape curseur = e.Edition ? Qt::PointingHandCursor : Qt::ArrowCursor;
  for (QWidget* w : curseurs) w->setCursor(curseur);
  boutons->setEnabled(e.Edition);
  adresse->SetEnabled(e.Edition);
  if (e.Reessayer) {
    // Counts the retries that have been posted.
    ++Postes;
    // Posted rather than called, so the new test runs once control is back in the event loop. Qt
    // owns the event, and drops it if the frame is destroyed first. Its true flag comes back to
    // the model as the sign of a second attempt.
    QCoreApplication::postEvent(this, new TEvenementReessaiVisualisation(true));
  }
  telephones->SetGestionSMS(e.SMS);
  telephones->SetHintSMS(vsrQ(e.HintSMS));
  adresse->SetAvecEnveloppe(e.Enveloppe);
  adresse->SetHintEnveloppe(e.Enveloppe ? vsrQ(e.HintEnveloppe) : sans);
  adresse->update();
}

// Other events with the same number fail the cast and follow the normal path.
bool TBVSkinVisualisationFiche::event(QEvent* e) {
  if (e->type() == EvenementMessage1025)
    if (auto* r = dynamic_cast<TEvenementReessaiVisualisation*>(e)) {
      // Copied out of the event, so the handler does not depend on the event's lifetime.
      const bool reessai = r->Reessai;
      ProtegerGestionnaire([this, reessai] { MettreAJourEdition(reessai); });
      return true;
    }
  return TBVSkinFrame::event(e);
}

// A double click on a watched control opens the editing and is consumed; other events go on to the
// base class.
bool TBVSkinVisualisationFiche::eventFilter(QObject* objet, QEvent* e) {
  if (e->type() == QEvent::MouseButtonDblClick) {
    ProtegerGestionnaire([this] { Editer(); });
    return true;
  }
  return TBVSkinFrame::eventFilter(objet, e);
}

TBVSkinVisualisationResponsable::TBVSkinVisualisationResponsable(QWidget* owner, TNetBase* base, bool titreVisible,
                                                                 TInfosAffResp* infos)
    : TBVSkinVisualisationFiche(owner), Base(base), Modele(std::make_unique<TModeleVisualisationResponsable>(base, infos, 0)) {
  // The model starts with rank 0; Charger replaces it from the Tag, which the owner sets after
  // construction.
  setObjectName("TBVSkinVisualisationResponsable");
  resize(300, 200);
  PanelTitreIdentite = vsrPanneau(this, "PanelTitreIdentite");
  PuceTitreIdentite = vsrLibelle(PanelTitreIdentite, "PuceTitreIdentite");
  QFont gras = PuceTitreIdentite->font();
  gras.setBold(true);
  PuceTitreIdentite->setFont(gras);
  BtnCrayonIdentite = new TBVFlatBoutonImage(PanelTitreIdentite);
  BtnCrayonIdentite->setObjectName("BtnCrayonIdentite");
  ChargerCrayonVisualisation(BtnCrayonIdentite);
  // With the title hidden, Disposer gives it no height and the name moves up to the top of the
  // frame.
  PanelTitreIdentite->setVisible(titreVisible);

  PanelNom = vsrPanneau(this, "PanelNom");
  LabelNom = vsrLibelle(PanelNom, "LabelNom");
  LabelNom->setFont(gras);
  PanelBoutons = vsrPanneau(PanelNom, "PanelBoutons");
  BtnAccepteSMS = new TBVFlatBoutonImage(PanelBoutons);
  BtnAccepteSMS->setObjectName("BtnAccepteSMS");
  BtnAccepteSMS->ChargerImageBouton("DestinataireSMS");
  BtnDestinataireRencontre = new TBVFlatBoutonImage(PanelBoutons);
  BtnDestinataireRencontre->setObjectName("BtnDestinataireRencontre");
  BtnDestinataireRencontre->ChargerImageBouton("DestinataireRencontre");
  // Toggles: each its own group, which may be all up.
  BtnAccepteSMS->SetGroupIndex(1);
  BtnDestinataireRencontre->SetGroupIndex(2);
  for (TBVFlatBoutonImage* b : {BtnAccepteSMS, BtnDestinataireRencontre}) b->SetAllowAllUp(true);
  BtnAccepteSMS->setGeometry(0, 1, vsrBouton, vsrBouton);
  BtnDestinataireRencontre->setGeometry(vsrBouton + 2, 1, vsrBouton, vsrBouton);
  // Exactly as wide as the two toggles plus 4 pixels.
  PanelBoutons->resize(2 * vsrBouton + 4, vsrLigne);
  // Decided once, here: Afficher changes the state and hint of this toggle but not its visibility,
  // unlike the meeting toggle.
  BtnAccepteSMS->setVisible(ServicesFichesResponsables().GestionSMS());

  PanelAdresse = new TBVSkinPanelAdresseVisualisation(this);
  PanelAdresse->setObjectName("PanelAdresse");
  PanelAdresse->SetGraphiqueEnveloppe(ImageParNom("BtnEnvoiCourrier"));
  PanelAdresse->SetHintEnveloppe(vsrTexte(RS_vsrHintEnveloppe));
  PanelContact = vsrPanneau(this, "PanelContact");
  PanelTelephone = new TBVSkinPanelTelephonesVisualisation(PanelContact);
  PanelTelephone->setObjectName("PanelTelephone");
  PanelTelephone->SetGraphiqueSMS(ImageParNom("BtnEnvoiSMS"));
  PanelTelephone->SetMaskEdit(vsrTexte(RS_vsrMasque));
  PanelEmail = new TBVSkinPanelEMail(PanelContact);
  PanelEmail->setObjectName("PanelEmail");
  PanelEmail->SetGraphiqueEMail(ImageParNom("BtnEnvoiEmail"));
  PanelEmail->SetHintBtnEMail(vsrTexte(RS_vsrHintEmail));
  PanelProfession = vsrPanneau(this, "PanelProfession");
  LabelProfession = vsrLibelle(PanelProfession, "LabelProfession");
  LabelSituation = vsrLibelle(PanelProfession, "LabelSituation");
  PanelEnfantsAcharge = vsrPanneau(this, "PanelEnfantsAcharge");
  LabelEnfantsACharge = vsrLibelle(PanelEnfantsAcharge, "LabelEnfantsACharge");
  LabelEnfantsACharge2Deg = vsrLibelle(PanelEnfantsAcharge, "LabelEnfantsACharge2Deg");

  BtnAccepteSMS->OnClick = [this] { BtnAccepteSMSClick(); };
  BtnDestinataireRencontre->OnClick = [this] { BtnDestinataireRencontreClick(); };
  // The pencil, the address, the e-mail and the telephones all lead to the same editing method, so
  // the rules for opening it stay in one place. The SMS and envelope buttons go straight to the
  // model.
  BtnCrayonIdentite->OnClick = [this] { CallbackEditerInfosResponsable(); };
  PanelAdresse->SurEditition = [this](QWidget*) { CallbackEditerInfosResponsable(); };
  PanelEmail->SurEditition = [this](QWidget*) { CallbackEditerInfosResponsable(); };
  PanelTelephone->SurEdition = [this](QWidget*) { CallbackEditerInfosResponsable(); };
  PanelTelephone->SurSMSClic = [this](QWidget*) { Modele->EnvoyerSMS(); };
  PanelAdresse->SurEnveloppeClic = [this](QWidget*) { Modele->EcrireCourrier(); };
  // These controls have no editing callback of their own; their double click comes through
  // eventFilter. The address, telephone and e-mail panels report theirs through the callbacks
  // above.
  for (QWidget* w : std::initializer_list<QWidget*>{PanelNom, LabelNom, PanelProfession, LabelProfession, LabelSituation,
                                                    PanelEnfantsAcharge, LabelEnfantsACharge, LabelEnfantsACharge2Deg,
                                                    PanelContact})
    w->installEventFilter(this);
}

TBVSkinVisualisationResponsable::~TBVSkinVisualisationResponsable() = default;

void TBVSkinVisualisationResponsable::Charger(std::uint32_t responsable, std::uint32_t eleve) {
  // The rank must be set before the model loads. The second column has Tag 1 and gets rank 1; any
  // other Tag counts as the first guardian.
  Modele->Rang = Tag == 1 ? 1 : 0;
  Modele->Charger(responsable, eleve);
  Afficher();
}

void TBVSkinVisualisationResponsable::Afficher() {
  // Remembered so that only a frame that was on screen is shown again; one hidden by its owner
  // stays hidden.
  const bool visible = isVisible();
  // Disposer ends by resizing the frame; the flag keeps resizeEvent from starting another Afficher
  // inside this one.
  Reconstruction = true;
  if (visible) hide();
  const TAffichageResponsable a = Modele->Afficher();
  PuceTitreIdentite->setText(vsrTexte(RS_vsrIdentite));
  // Emptied first, so that a guardian without data does not keep the address of the one displayed
  // before.
  PanelAdresse->Vider();
  if (!a.Vide) {
    for (std::uint32_t k = 0; k < 4; ++k) PanelAdresse->SetIemeAdresse(k + 1, a.Adresse[k]);
    PanelAdresse->SetCodePostal(a.CodePostal);
    PanelAdresse->SetVille(a.Ville);
    PanelAdresse->SetPays(a.Pays);
  }
  // Off until MettreAJourEdition, further down, decides whether a letter can be offered.
  PanelAdresse->SetAvecEnveloppe(false);
  PanelTelephone->SetFixe(vsrQ(a.Telephone));
  PanelTelephone->SetPortable(vsrQ(a.Portable));
  PanelTelephone->SetBureau(vsrQ(a.Bureau));
  PanelTelephone->SetAccepteSMS(a.AccepteSMS);
  PanelEmail->SetMail(vsrQ(a.Email));
  const auto bascule = [](TBVFlatBoutonImage* b, const TBasculeResponsable& e) {
    b->setEnabled(e.Actif);
    b->SetEnfonce(e.Enfonce);
    b->setToolTip(vsrQ(e.Hint));
  };
  bascule(BtnAccepteSMS, a.SMS);
  bascule(BtnDestinataireRencontre, a.Rencontre);
  BtnDestinataireRencontre->setVisible(a.Rencontre.Visible);
  // The label's own text is cut by Disposer, so the full name is kept apart; cutting the cut text
  // again would lose letters for good when the frame widens.
  LabelNom->setProperty("TexteComplet", vsrQ(a.Nom));
  LabelProfession->setText(vsrQ(a.Profession));
  LabelSituation->setText(vsrQ(a.Situation));
  LabelEnfantsACharge->setText(vsrQ(a.EnfantsACharge));
  LabelEnfantsACharge2Deg->setText(vsrQ(a.Enfants2ndDegre));
  PanelProfession->setVisible(a.PanneauProfession);
  PanelEnfantsAcharge->setVisible(a.PanneauEnfants);
  // An empty text hides its label, and Disposer then closes the gap it would leave.
  LabelEnfantsACharge->setVisible(!a.EnfantsACharge.empty());
  LabelEnfantsACharge2Deg->setVisible(!a.Enfants2ndDegre.empty());
  MettreAJourEdition(false);
  // Comes after all the texts and visibilities, because the heights are measured from them.
  Disposer();
  Reconstruction = false;
  if (visible) show();
}

// Stacks the panels from top to bottom at the current width, which it does not change, and gives
// the frame the total height. The guardians window reads that height to place what follows.
void TBVSkinVisualisationResponsable::Disposer() {
  const int l = width();
  int y = 0;
  // Places a panel at the running height and moves on; a hidden panel is skipped and takes no
  // room. Without the title, the name lies at 0 and the address starts at 20.
  const auto placer = [&](QWidget* w, int hauteur) {
    if (w->isHidden()) return;
    w->setGeometry(0, y, l, hauteur);
    y += hauteur;
  };
  PuceTitreIdentite->setGeometry(2, 2, l - vsrBouton - 8, vsrLigne - 4);
  BtnCrayonIdentite->setGeometry(l - vsrBouton - 2, 1, vsrBouton, vsrBouton);
  placer(PanelTitreIdentite, vsrLigne);
  placer(PanelNom, vsrLigne);
  PanelBoutons->move(l - PanelBoutons->width(), 0);
  // The name cut to the room left by the toggles.
  const int place = std::max(0, l - PanelBoutons->width() - 6);
  LabelNom->setGeometry(2, 2, place, vsrLigne - 4);
  LabelNom->setText(QFontMetrics(LabelNom->font())
                        .elidedText(LabelNom->property("TexteComplet").toString(), Qt::ElideRight, place));
  // The address panel tells how much height its lines need; it gets at least one line, even when
  // empty.
  placer(PanelAdresse, std::max(PanelAdresse->HauteurNecessaire(), vsrLigne));
  const int hTel = std::max(PanelTelephone->HauteurNecessaire(), vsrLigne);
  PanelTelephone->setGeometry(0, 0, l, hTel);
  const int lMail = std::max(PanelTelephone->LargeurNecessaire(), 120);
  // The e-mail is as wide as the telephones need, with a minimum of 120, but no wider than the
  // frame.
  PanelEmail->setGeometry(0, hTel + vsrEspacement, std::min(lMail, l), vsrLigne);
  // Telephones 40 high put the e-mail at 44 and make the contact panel 64 high.
  placer(PanelContact, hTel + vsrEspacement + vsrLigne);
  LabelProfession->setGeometry(2, 0, l - 4, vsrLigne - 4);
  LabelSituation->setGeometry(2, vsrLigne - 4, l - 4, vsrLigne - 4);
  // Room for both lines, 34 pixels, whether or not one of the texts is empty.
  placer(PanelProfession, 2 * (vsrLigne - 4) + 2);
  int yEnfants = 0;
  for (TBVLabel* e : {LabelEnfantsACharge, LabelEnfantsACharge2Deg}) {
    if (e->isHidden()) continue;
    e->setGeometry(2, yEnfants, l - 4, vsrLigne - 4);
    yEnfants += vsrLigne - 4;
  }
  // One visible label gives a panel of 18 pixels, two give 34.
  placer(PanelEnfantsAcharge, yEnfants + 2);
  // The height follows the content, so the owner must read it after this call.
  resize(l, y);
}

// Called with false for a normal display and with true when the posted event arrives. The empty
// string leaves the envelope without a hint when it is not offered.
void TBVSkinVisualisationResponsable::MettreAJourEdition(bool reessai) {
  AppliquerEdition(Modele->Edition(ConsultationCadres(), reessai),
                   {LabelNom, PanelTelephone, PanelEmail, PanelContact, PanelProfession}, PanelBoutons, PanelAdresse,
                   PanelTelephone, QString());
}

void TBVSkinVisualisationResponsable::SetHintEdition(const QString& hint) {
  // Kept even in consultation, where the method stops before giving the hint to the controls.
  TexteHintEdition = hint;
  if (ConsultationCadres()) return;
  LabelNom->setToolTip(hint);
  PanelTelephone->SetHintEdition(hint);
  PanelEmail->SetHintEdition(hint);
}

void TBVSkinVisualisationResponsable::BtnAccepteSMSClick() {
  (void)Modele->BasculerSMS(ConsultationCadres());
  // The answer of the model is not tested: redrawing from it puts the toggle in the right position
  // even when the change was not made.
  Afficher();
}

void TBVSkinVisualisationResponsable::BtnDestinataireRencontreClick() {
  (void)Modele->BasculerRencontre(ConsultationCadres());
  Afficher();
}

// The way in for every edit from this frame, closed in consultation. The guardian is reread and
// displayed even if the dialogue changed nothing, and the program's other displays are refreshed
// when there is a kit context.
void TBVSkinVisualisationResponsable::CallbackEditerInfosResponsable() {
  if (ConsultationCadres()) return;
  (void)EditerIdentiteResponsable(Modele->Infos, false);
  Modele->Recharger();
  Afficher();
  if (ContexteKit() != nullptr) ActualiserAffichages(true);
}

void TBVSkinVisualisationResponsable::resizeEvent(QResizeEvent* e) {
  TBVSkinFrame::resizeEvent(e);
  // Height changes need no new layout, as PanelNom already has the frame's width. This test also
  // ends the cycle when Qt delivers a delayed resize at show, after Reconstruction has been
  // cleared.
  if (Reconstruction || width() == PanelNom->width()) return;
  Afficher();
}

// ---------------------------------------------------------------------------

TFrameIdentiteMultiResponsables::TFrameIdentiteMultiResponsables(QWidget* owner, TNetBase* base)
    : TBVSkinFrame(owner), Base(base), Modele(std::make_unique<TModeleMultiResponsables>(base)) {
  setObjectName("TFrameIdentiteMultiResponsables");
  // Three rows of 24 pixels: the SMS box, the profession and the situation.
  resize(300, 3 * (vsrLigne + vsrEspacement));
  PanelSMS = vsrPanneau(this, "PanelSMS");
  PanelSMS->setGeometry(0, 0, 300, vsrLigne);
  CheckBoxMultiSMS = new TBVSkinCheckBox(PanelSMS);
  CheckBoxMultiSMS->setObjectName("CheckBoxMultiSMS");
  CheckBoxMultiSMS->SetCaption(vsrTexte(RS_vsrSMS));
  CheckBoxMultiSMS->setGeometry(2, 1, 280, vsrLigne - 2);
  // Makes one row with its label, list and button, and stores them in the members passed by
  // reference. The rank gives the height: row 1 starts at 24, row 2 at 48.
  const auto ligne = [this](const char* panneau, const char* libelle, const char* combo, const char* bouton,
                            const TChaineDeRessource& texte, int rang, TZoKCustomPanel*& p, TBVLabel*& l,
                            TBVbsSkinComboBox*& c, TBVbsSkinButton*& b) {
    p = vsrPanneau(this, panneau);
    p->setGeometry(0, rang * (vsrLigne + vsrEspacement), 300, vsrLigne);
    l = vsrLibelle(p, libelle);
    l->setText(vsrTexte(texte));
    l->setGeometry(2, 2, 70, vsrLigne - 4);
    c = new TBVbsSkinComboBox(p);
    c->setObjectName(combo);
    c->setGeometry(74, 0, 196, vsrLigne - 1);
    b = new TBVbsSkinButton(p);
    b->setObjectName(bouton);
    b->setGeometry(274, 0, 20, vsrLigne - 1);
    b->SetGlyph(ImageParNom("Btn3Points"));
  };
  ligne("PanelProfession", "LabelProfession", "ComboBoxProfession", "BtnProfession", RS_vsrProfession, 1, PanelProfession,
        LabelProfession, ComboBoxProfession, BtnProfession);
  ligne("PanelSituation", "LabelSituation", "ComboBoxSituation", "BtnSituation", RS_vsrSituation, 2, PanelSituation,
        LabelSituation, ComboBoxSituation, BtnSituation);
  ComboBoxProfession->setProperty("Tag", 0);
  ComboBoxSituation->setProperty("Tag", 1);
  CheckBoxMultiSMS->OnClick = [this](QWidget*) {
    // Afficher sets this box too; a click reported during that time must not be applied to the
    // guardians.
    if (!EnAffichage) CheckBoxMultiSMSMouseUp();
  };
  // Qt emits activated for a choice made by the user, not when the index is set by code, even if
  // the same item is chosen again.
  for (TBVbsSkinComboBox* c : {ComboBoxProfession, ComboBoxSituation})
    QObject::connect(c, &QComboBox::activated, this, [this, c](int) {
      if (!EnAffichage) ProtegerGestionnaire([this, c] { CBBoxMultiSelChange(c); });
    });
  BtnProfession->OnClick = [this](QWidget*) { BtnProfessionClick(); };
  BtnSituation->OnClick = [this](QWidget*) { BtnSituationClick(); };
}

TFrameIdentiteMultiResponsables::~TFrameIdentiteMultiResponsables() = default;

void TFrameIdentiteMultiResponsables::Actualiser(const std::vector<std::uint32_t>& selection) {
  // In consultation the whole frame is disabled, though the values are still read and displayed.
  setEnabled(!ConsultationCadres());
  Modele->Actualiser(selection);
  Afficher();
}

void TFrameIdentiteMultiResponsables::Afficher() {
  // The former value is restored at the end, so a nested display does not clear the flag too
  // early.
  const bool garde = std::exchange(EnAffichage, true);
  const TModeleMultiResponsables& m = *Modele;
  CheckBoxMultiSMS->AllowGrayed = m.CaseSMS.GrisAutorise;
  CheckBoxMultiSMS->SetEtat(m.CaseSMS.Etat == 2 ? cbGrayed : m.CaseSMS.Etat == 1 ? cbChecked : cbUnchecked);
  const auto remplir = [](TBVbsSkinComboBox* c, const TChoixMultiResponsables& choix) {
    // Emptying and refilling the list would otherwise signal index changes to whoever listens.
    const QSignalBlocker silence(c);
    c->clear();
    for (const auto& [texte, numero] : choix.Items) c->addItem(vsrQ(texte), QVariant::fromValue(numero));
    // Set last, because Qt selects the first item by itself when it is added to an empty list. An
    // index of -1 leaves nothing selected.
    c->setCurrentIndex(choix.Index);
  };
  remplir(ComboBoxProfession, m.Professions);
  remplir(ComboBoxSituation, m.Situations);
  EnAffichage = garde;
}

void TFrameIdentiteMultiResponsables::CheckBoxMultiSMSMouseUp() {
  // The box has already taken its new state when this runs; 2 stands for grayed, 1 for checked and
  // 0 for unchecked, as in Afficher.
  const TCheckBoxState etat = CheckBoxMultiSMS->State();
  (void)Modele->AppliquerSMS(etat == cbGrayed ? 2 : etat == cbChecked ? 1 : 0);
  Afficher();
}

void TFrameIdentiteMultiResponsables::CBBoxMultiSelChange(TBVbsSkinComboBox* combo) {
  // The position is enough for the model, since Afficher filled the list from the model's Items in
  // the same order.
  const int index = combo->currentIndex();
  if (combo == ComboBoxProfession) (void)Modele->ChoisirProfession(index);
  else (void)Modele->ChoisirSituation(index);
  Afficher();
}

// Opens the list editor for one of the two references and applies the chosen article to the
// selection.
void TFrameIdentiteMultiResponsables::EditerReference(bool profession) {
  IEditeurListeReference* editeur = ServicesFichesResponsables().EditeurListes();
  std::uint32_t choisi = 0;
  bool valide = false;
  {
    // The guard lasts for the editor's call alone: the block closes, and the guard ends, before
    // the choice is applied or the selection is reread.
    const TPositionGardee garde((profession ? ReferenceProfession : ReferenceSituation).Table(Base));
    // Three conditions in order: an editor exists, it was confirmed, and it gave an article
    // number. The number is tested last because Editer fills it in.
    valide = editeur != nullptr &&
             editeur->Editer(profession ? CleEditeurProfessions : CleEditeurSituations, choisi) && choisi != 0;
  }
  if (valide) {
    if (profession) (void)Modele->AppliquerProfession(choisi);
    else (void)Modele->AppliquerSituation(choisi);
  } else {
    // Without a valid choice nothing is applied, but the model is reread for the same selection,
    // so the lists are filled again from the current articles.
    Modele->Actualiser(Modele->Selection);
  }
  Afficher();
}

void TFrameIdentiteMultiResponsables::BtnProfessionClick() { EditerReference(true); }
void TFrameIdentiteMultiResponsables::BtnSituationClick() { EditerReference(false); }

}  // namespace brevanor
