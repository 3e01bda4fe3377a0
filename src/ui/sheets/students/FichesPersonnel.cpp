/*
 * Shows the identity of the selected staff members and lets it be edited. The display passes the
 * selection to AffichageInfosPersonnel, which works on the shared Infos copy and the
 * multiple-selection Handle and answers which face to show: the card of one person, a message, or
 * the SMS box for several. The card reads Infos and opens the edit dialog on that same copy; the
 * dialog saves inside a transaction, then the card reads the record again and redraws. EnAffichage
 * and Reconstruction are raised while code fills or lays out controls, so that the handlers ignore
 * changes the user didn't make. The context must exist before the display class is registered and
 * outlive its registration.
 */
#include "ui/sheets/students/FichesPersonnel.h"

#include <QEvent>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <utility>

#include "app/application/ApplicationClientServeur.h"
#include "core/objects/Traduction.h"
#include "model/administration/UtilitairesAdresse.h"
#include "model/administration/Villes.h"
#include "ui/kit/ApplicationKit.h"
#include "ui/kit/Kit.h"
#include "ui/kit/Ressources.h"
#include "ui/kit/RetraitClassesFiches.h"
#include "ui/kit/UtilitairesFenetres.h"
#include "ui/kit/controls/BoutonsPlats.h"
#include "ui/kit/controls/Cases.h"
#include "ui/kit/controls/Controles.h"
#include "ui/kit/controls/Libelles.h"
#include "ui/kit/controls/Saisies.h"
#include "ui/kit/controls/SkinControles.h"
#include "ui/kit/controls/Titres.h"
#include "ui/kit/identity/Adresse.h"
#include "ui/kit/identity/EMail.h"
#include "ui/kit/identity/Telephones.h"
#include "ui/kit/windows/Dialogues.h"
#include "ui/sheets/students/AffichagesResponsable.h"
#include "ui/sheets/students/UtilitairesResponsable.h"
#include "ui/sheets/students/VisualisationResponsable.h"
#include "ui/sheets/students/models/ServicesFichesResponsables.h"

namespace brevanor {

namespace {

constexpr TChaineDeRessource RS_fpIdentite{"FicheZOK_EditionIdentitePersonnel_RS_Identite", "Identité"};
constexpr TChaineDeRessource RS_fpCivilite{"FicheZOK_EditionIdentitePersonnel_RS_Civilite", "Civilité"};
constexpr TChaineDeRessource RS_fpNom{"FicheZOK_EditionIdentitePersonnel_RS_Nom", "Nom"};
constexpr TChaineDeRessource RS_fpPrenom{"FicheZOK_EditionIdentitePersonnel_RS_Prenom", "Prénom"};
constexpr TChaineDeRessource RS_fpEmail{"FicheZOK_EditionIdentitePersonnel_RS_Email", "E-mail"};
// Used by both the edit frame and the view, so that a number reads the same in the two places.
constexpr TChaineDeRessource RS_fpMasque{"FicheZOK_EditionIdentitePersonnel_RS_Masque", "!99 99 99 99 99 99;0;-"};
constexpr TChaineDeRessource RS_fpHintEnveloppe{"FicheZOK_VisualisationIdentitePersonnel_RS_HintEnveloppe",
                                                "Envoyer un courrier à ce personnel"};
constexpr TChaineDeRessource RS_fpHintEmail{"FicheZOK_VisualisationIdentitePersonnel_RS_HintEmail",
                                            "Envoyer un e-mail à ce personnel"};
constexpr TChaineDeRessource RS_fpSMS{"FicAffInfosPersonnel_RS_SMS", "Acceptent les SMS"};

// Pixels. An edit row is fpHauteur high at a pitch of fpLigne, which leaves a gap of 24 - 19 = 5
// under it; the rows of the view are fpLigneVue high and touch each other.
constexpr int fpMarge = 8, fpLargeurLibelle = 90, fpHauteur = 19, fpLigne = 24, fpBouton = 18, fpLigneVue = 20,
              fpDecalageFonction = 24, fpEcart = 3;
// The home and mobile telephones.
constexpr TypeGenresTelephones fpTelephones = (1u << TGTFixe) | (1u << TGTPortable);

QString fpTexte(const TChaineDeRessource& r) { return QString::fromStdString(TexteRessource(r)); }
QString fpQ(const std::string& s) { return QString::fromStdString(s); }

// The Qt parent owns the panel and deletes it; callers keep a plain pointer.
TZoKCustomPanel* fpPanneau(QWidget* parent, const char* nom) {
  auto* p = new TZoKCustomPanel(parent);
  p->setObjectName(nom);
  p->SetBevelOuter(bvNone);
  return p;
}

TBVLabel* fpLibelle(QWidget* parent, const char* nom) {
  auto* l = new TBVLabel(parent);
  l->setObjectName(nom);
  return l;
}

}  // namespace

// ---- The edit frame

TCadreEditIdentitePersonnel::TCadreEditIdentitePersonnel(QWidget* parent) : TBVSkinFrame(parent) {
  setObjectName("TCadreEditIdentitePersonnel");
  resize(Largeur, Hauteur);
  // Makes one row, a panel holding its caption, and hands both back through the reference
  // parameters. The row's editor is put in the same panel, so hiding or disabling the panel acts
  // on the whole row.
  const auto ligne = [this](const char* panneau, const char* libelle, const TChaineDeRessource& texte,
                            TZoKCustomPanel*& p, TBVLabel*& l) {
    p = fpPanneau(this, panneau);
    l = fpLibelle(p, libelle);
    l->setText(fpTexte(texte));
    l->setGeometry(0, 2, fpLargeurLibelle - 4, fpHauteur - 2);
  };
  // The width is that of the allowed number of capital A's plus 6, cut to the room right of the
  // caption. With an advance of 8 and 30 characters, it asks for 246 pixels. The length limit
  // holds even when the box is narrower than the text.
  const auto edition = [](QWidget* parent, const char* nom, int caracteres) {
    auto* e = new TBVbsSkinEdit(parent);
    e->setObjectName(nom);
    e->setMaxLength(caracteres);
    const int largeur = QFontMetrics(e->font()).horizontalAdvance(QLatin1Char('A')) * caracteres + 6;
    e->setGeometry(fpLargeurLibelle, 0, std::min(largeur, Largeur - fpLargeurLibelle - 2 * fpMarge), fpHauteur);
    return e;
  };
  ligne("PanelCivilite", "LabelCiv", RS_fpCivilite, PanelCivilite, LabelCiv);
  CBCivilite = new TBVbsSkinComboBox(PanelCivilite);
  CBCivilite->setObjectName("CBCivilite");
  CBCivilite->setGeometry(fpLargeurLibelle, 0, 80, fpHauteur);
  ligne("PanelNom", "LabelNom", RS_fpNom, PanelNom, LabelNom);
  ZoKPanelNom = edition(PanelNom, "ZoKPanelNom", LargeurNomPersonnel);
  ligne("PanelPrenom", "LabelPrenom", RS_fpPrenom, PanelPrenom, LabelPrenom);
  ZoKPanelPrenom = edition(PanelPrenom, "ZoKPanelPrenom", LargeurPrenomPersonnel);
  PanelAdresse = new TBVSkinPanelAdresseEdition(this);
  PanelAdresse->setObjectName("PanelAdresse");
  PanelAdresse->SetNbCaracteresAdresse(LargeurAdressePersonnel);
  PanelAdresse->SetNbCaracteresCodePostal(LargeurCodePostalPersonnel);
  // The address panel receives a pointer, so the picture sits in a member and stays valid as long
  // as the frame does.
  ImageTroisPoints = ImageParNom("Btn3Points");
  PanelAdresse->DefinirImageBoutons(&ImageTroisPoints);
  Paneltelephone = new TBVSkinPanelTelephonesEdition(this);
  Paneltelephone->setObjectName("Paneltelephone");
  Paneltelephone->SetGenreTelephones(fpTelephones);
  Paneltelephone->SetMaskEdit(fpTexte(RS_fpMasque));
  Paneltelephone->SetAutoSize(true);
  Paneltelephone->setFocusPolicy(Qt::NoFocus);
  ligne("PanelEmail", "LabelEmail", RS_fpEmail, PanelEmail, LabelEmail);
  ZokPanelEMail = edition(PanelEmail, "ZokPanelEMail", LargeurEmailPersonnel);

  // Qt chains the tab order by pairs, so the five controls take four calls.
  QWidget* ordre[] = {CBCivilite, ZoKPanelNom, ZoKPanelPrenom, PanelAdresse, ZokPanelEMail};
  for (std::size_t i = 0; i + 1 < std::size(ordre); ++i) QWidget::setTabOrder(ordre[i], ordre[i + 1]);

  // Filling the controls from the record must not enable Validate, hence the test of EnAffichage.
  // The callbacks below each hold a copy of this function.
  const auto changement = [this] {
    if (!EnAffichage) ActiverValider();
  };
  // A change of civility, as Enter in the name or first name: Validate, then the next field.
  QObject::connect(CBCivilite, &QComboBox::currentIndexChanged, this, [this](int) {
    // currentIndexChanged also fires when code fills the list or selects a line; without this
    // test, loading a person would enable Validate and move the focus.
    if (EnAffichage) return;
    ActiverValider();
    PasserAuChampSuivantCadre(CBCivilite);
  });
  // textEdited is emitted for the user's typing and not for setText, unlike the combo box signal
  // above.
  for (TBVbsSkinEdit* e : {ZoKPanelNom, ZoKPanelPrenom})
    QObject::connect(e, &QLineEdit::textEdited, this, [changement](const QString&) { changement(); });
  // The e-mail box has no textEdited connection: its changes are noticed through the key presses
  // seen by eventFilter.
  for (QWidget* w : std::initializer_list<QWidget*>{ZoKPanelNom, ZoKPanelPrenom, ZokPanelEMail}) w->installEventFilter(this);
  Paneltelephone->TelephoneDuGenreChanged = [changement](TypeGenreTelephone, const std::string&) { changement(); };
  Paneltelephone->SMSChanged = [changement](bool) { changement(); };
  PanelAdresse->SurIemeAdresseChanged = [changement](std::uint32_t, const std::string&) { changement(); };
  PanelAdresse->SurCodePostalChanged = [changement](const std::string&) { changement(); };
  PanelAdresse->SurNumeroVilleChanged = [changement](std::uint32_t) { changement(); };
  PanelAdresse->SurNumeroPaysChanged = [changement](std::uint32_t) { changement(); };
}

TCadreEditIdentitePersonnel::~TCadreEditIdentitePersonnel() = default;

// In the name and first name, Enter enables Validate, moves to the next field and is consumed, so
// the dialog doesn't receive it. In the e-mail box the key enables Validate, even one that changes
// no text such as an arrow, and then goes on to the editor as usual.
bool TCadreEditIdentitePersonnel::eventFilter(QObject* objet, QEvent* evenement) {
  if (!EnAffichage && evenement->type() == QEvent::KeyPress) {
    const auto* touche = static_cast<QKeyEvent*>(evenement);
    if (objet == ZokPanelEMail) {
      ActiverValider();  // any key
    } else if (touche->key() == Qt::Key_Return || touche->key() == Qt::Key_Enter) {
      ActiverValider();
      PasserAuChampSuivantCadre(static_cast<QWidget*>(objet));
      return true;
    }
  }
  return TBVSkinFrame::eventFilter(objet, evenement);
}

// Binds the frame to a record it doesn't own and which must stay alive as long as the frame may
// save. The civility list is filled before Afficher selects in it, and Disposer comes last because
// it depends on which rows are hidden.
void TCadreEditIdentitePersonnel::ChargerPersonnel(TInfosAffPersonnel* infos) {
  Modele.Infos = infos;
  Base = infos != nullptr ? infos->Base : nullptr;
  // The former value is put back rather than false, so a nested fill doesn't lift the guard of the
  // one around it.
  const bool garde = std::exchange(EnAffichage, true);
  IServicesFichesResponsables& services = ServicesFichesResponsables();
  TUtilAffCivilite::Remplir(CBCivilite, Base);
  PanelCivilite->setVisible(services.GestionCivilite());
  Paneltelephone->SetGestionSMS(services.GestionSMS());
  TNetBase* base = Base;
  // The lambda asks the services for the list editor when it is called, not at loading time.
  BrancherAdresseCadre(PanelAdresse, base, [] { return ServicesFichesResponsables().EditeurListes(); });
  EnAffichage = garde;
  Afficher();
  // In consultation nothing is edited.
  const bool actif = !ConsultationCadres();
  // Disabling a panel disables the controls inside it, so the six panels cover the whole frame.
  for (QWidget* w : std::initializer_list<QWidget*>{PanelCivilite, PanelNom, PanelPrenom, PanelAdresse, Paneltelephone,
                                                    PanelEmail})
    w->setEnabled(actif);
  Disposer();
}

// Copies the record to the controls; LireControles does the reverse. A frame without a record is
// left as it is.
void TCadreEditIdentitePersonnel::Afficher() {
  if (Modele.Infos == nullptr) return;
  const bool garde = std::exchange(EnAffichage, true);
  const TFichePersonnel& f = Modele.Infos->Fiche;
  TUtilAffCivilite::Selectionner(CBCivilite, f.Civilite);
  ZoKPanelNom->setText(fpQ(f.Nom));
  ZoKPanelPrenom->setText(fpQ(f.Prenom));
  PanelAdresse->Vider();
  for (std::uint32_t k = 0; k < 4; ++k) PanelAdresse->SetIemeAdresse(k + 1, f.Adresse[k]);
  PanelAdresse->SetCodePostal(f.CodePostal);
  adresses::TListeTextesNumeros villes, pays;
  TUtilitairesAdresse::RemplirVilles(Base, villes, false, true);
  TUtilitairesAdresse::RemplirPays(Base, pays);
  // The lists go in before the numbers of the record, which refer to their entries.
  PanelAdresse->SetListeVilles(villes);
  PanelAdresse->SetListePays(pays);
  PanelAdresse->SetNumeroPays(f.Pays);
  PanelAdresse->SetNumeroVille(f.Ville);
  Paneltelephone->SetFixe(fpQ(f.Telephone));
  Paneltelephone->SetPortable(fpQ(f.Portable));
  Paneltelephone->SetAccepteSMS(f.AvecSMS);
  ZokPanelEMail->setText(fpQ(f.Email));
  EnAffichage = garde;
}

// Builds a new record from the controls without touching the loaded one, so a refused save loses
// nothing. A field that has no control here keeps the default value of TFichePersonnel.
TFichePersonnel TCadreEditIdentitePersonnel::LireControles() const {
  TFichePersonnel s;
  // No item selected reads as the first one.
  s.Civilite = CBCivilite->currentIndex() < 0 ? TUtilAffCivilite::ObjetDeLigne(CBCivilite, 0, Base)
                                              : TUtilAffCivilite::Selection(CBCivilite, Base);
  s.Nom = ZoKPanelNom->text().toStdString();
  s.Prenom = ZoKPanelPrenom->text().toStdString();
  for (std::uint32_t k = 0; k < 4; ++k) s.Adresse[k] = PanelAdresse->IemeAdresse(k + 1);
  s.CodePostal = PanelAdresse->CodePostal();
  s.Ville = PanelAdresse->NumeroVille();
  s.Pays = PanelAdresse->NumeroPays();
  s.Telephone = Paneltelephone->Fixe().toStdString();
  s.Portable = Paneltelephone->Portable().toStdString();
  s.AvecSMS = Paneltelephone->AccepteSMS();
  s.Email = ZokPanelEMail->text().toStdString();
  return s;
}

// The answer tells whether the dialog may close. Cancelling may always close and writes nothing;
// validating closes only if the model accepts the save.
bool TCadreEditIdentitePersonnel::Fermer(bool valide) {
  if (!valide) return true;
  return Modele.Enregistrer(LireControles());
}

// Stacks the rows from the top and gives the frame the height they need. Starting at 8, civility
// is at 8, the name at 8 + 19 + 5 = 32, the first name at 56 and the address at 80; with civility
// hidden, the name moves up to 8.
void TCadreEditIdentitePersonnel::Disposer() {
  int y = fpMarge;
  const auto placer = [&](QWidget* w, int hauteur) {
    // isHidden tells whether the row itself was hidden. isVisible would be false for every row
    // until the dialog is on screen, and this layout runs before that.
    if (w->isHidden()) return;
    w->setGeometry(fpMarge, y, Largeur - 2 * fpMarge, hauteur);
    y += hauteur + (fpLigne - fpHauteur);
  };
  placer(PanelCivilite, fpHauteur);
  placer(PanelNom, fpHauteur);
  placer(PanelPrenom, fpHauteur);
  // The address and the telephones have heights of their own, so they don't go through placer. The
  // telephones are resized first and measured afterwards.
  const QSize adresse = PanelAdresse->sizeHint();
  PanelAdresse->setGeometry(fpMarge, y, adresse.width(), adresse.height());
  y += adresse.height() + fpMarge;
  Paneltelephone->move(fpMarge, y);
  Paneltelephone->adjustSize();
  y += std::max(Paneltelephone->height(), fpHauteur) + fpMarge;
  placer(PanelEmail, fpHauteur);
  // At least 100 high. EditerIdentitePersonnel reads this height to size the dialog.
  resize(Largeur, std::max(y + fpMarge, 100));
}

// Runs the identity dialog on a record inside one transaction. The result is 0 whether the user
// validated or cancelled, so it tells the caller nothing about a change;
// CallbackEditerInfosPersonnel reads the record again in both cases.
int EditerIdentitePersonnel(TInfosAffPersonnel* infos) {
  if (infos == nullptr) return 0;
  TTransactionCadre transaction(infos->Base);
  TDialogueCadre dialogue(fpTexte(RS_fpIdentite), &ClasseCadre<TCadreEditIdentitePersonnel>,
                          TCadreEditIdentitePersonnel::Largeur, TCadreEditIdentitePersonnel::Hauteur);
  auto* cadre = dynamic_cast<TCadreEditIdentitePersonnel*>(dialogue.Boite()->Cadre());
  if (cadre == nullptr) return 0;
  cadre->ChargerPersonnel(infos);
  // Must follow ChargerPersonnel, whose layout sets the final height of the frame.
  dialogue.Boite()->SetClientHeight(cadre->height());
  dialogue.Brancher(cadre->EtatValidation());
  // A refused save runs the same dialog again with the entries still in its controls. The loop
  // ends on a cancel or on an accepted save.
  for (;;) {
    if (!dialogue.Executer()) {
      // The transaction is cancelled first, so that the reading that follows finds the stored
      // values.
      transaction.Annuler();
      (void)infos->Lire();  // the copy as stored
      return 0;
    }
    // The step is validated only after the save has succeeded.
    if (cadre->Fermer(true)) {
      (void)transaction.ValiderEtape();
      return 0;
    }
  }
}

// ---- The view frame

TBVSkinVisualisationPersonnel::TBVSkinVisualisationPersonnel(QWidget* owner, TInfosAffPersonnel* infos)
    : TBVSkinVisualisationFiche(owner), Infos(infos) {
  // Infos is borrowed from the creator, which must delete this frame before the record. The
  // widgets are made once here and Afficher only changes their contents.
  setObjectName("TBVSkinVisualisationPersonnel");
  resize(300, 200);
  PanelTitreIdentite = fpPanneau(this, "PanelTitreIdentite");
  PuceTitreIdentite = fpLibelle(PanelTitreIdentite, "PuceTitreIdentite");
  QFont gras = PuceTitreIdentite->font();
  gras.setBold(true);
  PuceTitreIdentite->setFont(gras);
  PuceTitreIdentite->setText(fpTexte(RS_fpIdentite));
  BtnCrayonIdentite = new TBVFlatBoutonImage(PanelTitreIdentite);
  BtnCrayonIdentite->setObjectName("BtnCrayonIdentite");
  ChargerCrayonVisualisation(BtnCrayonIdentite);
  PanelGauche = fpPanneau(this, "PanelGauche");
  PanelDroit = fpPanneau(this, "PanelDroit");
  PanelNom = fpPanneau(PanelGauche, "PanelNom");
  LabelNom = fpLibelle(PanelNom, "LabelNom");
  LabelNom->setFont(gras);
  PanelBoutons = fpPanneau(PanelNom, "PanelBoutons");
  BtnAccepteSMS = new TBVFlatBoutonImage(PanelBoutons);
  BtnAccepteSMS->setObjectName("BtnAccepteSMS");
  BtnAccepteSMS->ChargerImageBouton("DestinataireSMS");
  // A group of one button that may be all up behaves as a toggle: a click presses it, the next one
  // releases it.
  BtnAccepteSMS->SetGroupIndex(1);
  BtnAccepteSMS->SetAllowAllUp(true);
  BtnAccepteSMS->setGeometry(0, 1, fpBouton, fpBouton);
  // Read once, when the frame is made, whereas the edit frame asks for the SMS setting at each
  // loading.
  BtnAccepteSMS->setVisible(ServicesFichesResponsables().GestionSMS());
  PanelFonction = fpPanneau(PanelGauche, "PanelFonction");
  LabelFonction = fpLibelle(PanelFonction, "LabelFonction");
  PanelAdresse = new TBVSkinPanelAdresseVisualisation(PanelGauche);
  PanelAdresse->setObjectName("PanelAdresse");
  PanelAdresse->SetGraphiqueEnveloppe(ImageParNom("BtnEnvoiCourrier"));
  PanelAdresse->SetHintEnveloppe(fpTexte(RS_fpHintEnveloppe));
  PanelTelephone = new TBVSkinPanelTelephonesVisualisation(PanelDroit);
  PanelTelephone->setObjectName("PanelTelephone");
  PanelTelephone->SetGenreTelephones(fpTelephones);
  PanelTelephone->SetGraphiqueSMS(ImageParNom("BtnEnvoiSMS"));
  PanelTelephone->SetMaskEdit(fpTexte(RS_fpMasque));
  PanelEmail = new TBVSkinPanelEMail(PanelDroit);
  PanelEmail->setObjectName("PanelEmail");
  PanelEmail->SetGraphiqueEMail(ImageParNom("BtnEnvoiEmail"));
  PanelEmail->SetHintBtnEMail(fpTexte(RS_fpHintEmail));

  BtnAccepteSMS->OnClick = [this] { BtnAccepteSMSClick(); };
  BtnCrayonIdentite->OnClick = [this] { CallbackEditerInfosPersonnel(); };
  // Goes on to the main window's SMS button only when the person has a mobile number.
  PanelTelephone->SurSMSClic = [this](QWidget*) {
    if (Infos != nullptr && !Infos->Fiche.Portable.empty()) ServicesFichesResponsables().CliquerBoutonPrincipal("BtnSMS");
  };
  // One filled address line is enough to send a letter, while a postcode or town alone is not. The
  // return keeps the main button from being clicked once per filled line.
  PanelAdresse->SurEnveloppeClic = [this](QWidget*) {
    if (Infos == nullptr) return;
    for (const std::string& l : Infos->Fiche.Adresse)
      if (!l.empty()) {
        ServicesFichesResponsables().CliquerBoutonPrincipal("BtnCourrier");
        return;
      }
  };
  for (QWidget* w : std::initializer_list<QWidget*>{PanelNom, LabelNom, PanelFonction, LabelFonction})
    w->installEventFilter(this);
  MettreAJourEdition(false);
}

TBVSkinVisualisationPersonnel::~TBVSkinVisualisationPersonnel() = default;

// Fills the card from Infos, then lays it out. The frame is hidden meanwhile and shown again only
// if it was visible before, so a hidden card can be filled without appearing. Reconstruction stays
// raised throughout, because Disposer resizes the frame and resizeEvent would otherwise lay it out
// again.
void TBVSkinVisualisationPersonnel::Afficher(bool avecAdresse) {
  if (Infos == nullptr) return;
  const bool visible = isVisible();
  Reconstruction = true;
  if (visible) hide();
  const TAffichagePersonnel a = AffichagePersonnel(*Infos);
  // The whole name is kept in a property, since the label holds the shortened text. Disposer
  // shortens from the property each time, so a card made wider gets the missing letters back.
  LabelNom->setProperty("TexteComplet", fpQ(a.Nom));
  LabelFonction->setText(fpQ(a.Fonction));
  // Set before Disposer, which leaves no room for a hidden function line.
  PanelFonction->setVisible(!a.Fonction.empty());
  PanelTelephone->SetFixe(fpQ(a.Telephone));
  PanelTelephone->SetPortable(fpQ(a.Portable));
  PanelTelephone->SetAccepteSMS(a.AccepteSMS);
  BtnAccepteSMS->setEnabled(a.SMS.Actif);
  BtnAccepteSMS->SetEnfonce(a.SMS.Enfonce);
  BtnAccepteSMS->setToolTip(fpQ(a.SMS.Hint));
  // Without avecAdresse, the address panel keeps what it showed before.
  if (avecAdresse) {
    PanelAdresse->Vider();
    for (std::uint32_t k = 0; k < 4; ++k) PanelAdresse->SetIemeAdresse(k + 1, a.Adresse[k]);
    PanelAdresse->SetCodePostal(a.CodePostal);
    PanelAdresse->SetVille(a.Ville);
    PanelAdresse->SetPays(a.Pays);
  }
  PanelEmail->SetMail(fpQ(a.Email));
  MettreAJourEdition(false);
  Disposer();
  Reconstruction = false;
  if (visible) show();
}

// Two columns under the title row, name, function and address on the left, telephones and e-mail
// on the right. The width is taken as given and the height is worked out. The right column takes
// the odd pixel: a width of 301 gives 150 and 151.
void TBVSkinVisualisationPersonnel::Disposer() {
  const int l = width(), moitie = l / 2;
  PanelTitreIdentite->setGeometry(0, 0, l, fpLigneVue);
  PuceTitreIdentite->setGeometry(2, 2, l - fpBouton - 8, fpLigneVue - 4);
  BtnCrayonIdentite->setGeometry(l - fpBouton - 2, 1, fpBouton, fpBouton);
  // As wide as the SMS button's right edge.
  PanelBoutons->resize(BtnAccepteSMS->geometry().right() + 1, fpLigneVue);
  // Counted from the top of PanelGauche, which itself starts under the title row.
  int y = 0;
  PanelNom->setGeometry(0, y, moitie, fpLigneVue);
  PanelBoutons->move(moitie - PanelBoutons->width(), 0);
  // Room for the name left of the buttons. At a width of 300 with an 18 pixel SMS button, 150 - 18
  // - 6 = 126; max keeps a very narrow card from giving a negative width.
  const int place = std::max(0, moitie - PanelBoutons->width() - 6);
  LabelNom->setGeometry(2, 2, place, fpLigneVue - 4);
  LabelNom->setText(
      QFontMetrics(LabelNom->font()).elidedText(LabelNom->property("TexteComplet").toString(), Qt::ElideRight, place));
  y += fpLigneVue;
  // isHidden again, since Afficher may have hidden the whole frame and isVisible would then drop
  // the function line.
  if (!PanelFonction->isHidden()) {
    PanelFonction->setGeometry(fpDecalageFonction, y, std::max(0, moitie - fpDecalageFonction), fpLigneVue);
    LabelFonction->setGeometry(2, 2, std::max(0, moitie - fpDecalageFonction - 4), fpLigneVue - 4);
    y += fpLigneVue;
  }
  const int hAdresse = std::max(PanelAdresse->HauteurNecessaire(), fpLigneVue);
  PanelAdresse->setGeometry(0, y, moitie, hAdresse);
  y += hAdresse;
  const int hTel = std::max(PanelTelephone->HauteurNecessaire(), fpLigneVue);
  PanelTelephone->setGeometry(0, 0, l - moitie, hTel);
  PanelEmail->setGeometry(0, hTel + 4, l - moitie, fpLigneVue);
  const int droite = hTel + 4 + fpLigneVue;
  // Both columns take the height of the taller one. With a function and a 60 pixel address, the
  // left needs 20 + 20 + 60 = 100; with 40 pixels of telephones, the right needs 40 + 4 + 20 = 64;
  // the frame becomes 20 + 100 = 120 high.
  const int corps = std::max(y, droite);
  PanelGauche->setGeometry(0, fpLigneVue, moitie, corps);
  PanelDroit->setGeometry(moitie, fpLigneVue, l - moitie, corps);
  resize(l, fpLigneVue + corps);
}

void TBVSkinVisualisationPersonnel::MettreAJourEdition(bool reessai) {
  AppliquerEdition(EditionVisualisation(ConsultationCadres(), reessai), {LabelNom, PanelTelephone, PanelEmail},
                   PanelBoutons, PanelAdresse, PanelTelephone, fpTexte(RS_fpHintEnveloppe));
}

// The text is remembered even in consultation, but the controls then don't receive it.
void TBVSkinVisualisationPersonnel::SetHintEdition(const QString& hint) {
  TexteHintEdition = hint;
  if (ConsultationCadres()) return;
  LabelNom->setToolTip(hint);
  PanelAdresse->SetHintEdition(hint);
  PanelTelephone->SetHintEdition(hint);
  PanelEmail->SetHintEdition(hint);
}

// Redraws whatever the outcome: the button may have flipped on screen by itself, and Afficher sets
// it back to the state worked out from Infos.
void TBVSkinVisualisationPersonnel::BtnAccepteSMSClick() {
  if (Infos == nullptr) return;
  (void)BasculerSMSPersonnel(*Infos, ConsultationCadres());
  Afficher(true);
}

// The record is read again after the dialog, which doesn't say whether it was validated, and the
// card is redrawn with its address.
void TBVSkinVisualisationPersonnel::CallbackEditerInfosPersonnel() {
  if (ConsultationCadres() || Infos == nullptr) return;
  (void)EditerIdentitePersonnel(Infos);
  (void)Infos->Lire();
  Afficher(true);
}

void TBVSkinVisualisationPersonnel::resizeEvent(QResizeEvent* e) {
  TBVSkinFrame::resizeEvent(e);
  // The title panel still has the width of the last layout, so comparing with it tells a change of
  // width from a change of height, which needs no new layout. Reconstruction stops the call that
  // Disposer's own resize would cause.
  if (Reconstruction || width() == PanelTitreIdentite->width()) return;
  Reconstruction = true;
  Disposer();
  Reconstruction = false;
}

// ---- The display

TNetBase* TContexteAffichagePersonnelKit::Base() { return BaseCouranteKit(); }

std::vector<std::uint32_t> TContexteAffichagePersonnelKit::ElementsSelectionnes() {
  return SelectionDuGenreKit(GenreSelectionPersonnels);
}

// The context is held by reference and must outlive the display. Its base is read once here and
// given to both Infos and Handle.
TFicheAffichageInfosPersonnel::TFicheAffichageInfosPersonnel(IContexteAffichagePersonnel& contexte, QWidget* parent)
    : TFormAffichageZOK(parent), Contexte(contexte) {
  TNetBase* base = Contexte.Base();
  Infos = std::make_unique<TInfosAffPersonnel>(base);
  Handle = std::make_unique<THandleMultiSelIdentPersonnel>(base);
  PanelAffichage = new TZoKPanel(this);
  PanelAffichage->setObjectName("PanelAffichage");
  PanelInfosPersonnel = new TZoKPanel(PanelAffichage);
  PanelInfosPersonnel->setObjectName("PanelInfosPersonnel");
  PanelTitre = new TBVSkinPanelTitre(PanelInfosPersonnel);
  PanelTitre->setObjectName("PanelTitre");
  PanelTitre->SetTypeTitre(TT_Principal);
  PanelMonoSel = new TZoKPanel(PanelInfosPersonnel);
  PanelMonoSel->setObjectName("PanelMonoSel");
  PanelMultiSel = new TZoKPanel(PanelInfosPersonnel);
  PanelMultiSel->setObjectName("PanelMultiSel");
  CheckBoxMultiSMS = new TBVSkinCheckBox(PanelMultiSel);
  CheckBoxMultiSMS->setObjectName("CheckBoxMultiSMS");
  CheckBoxMultiSMS->SetCaption(fpTexte(RS_fpSMS));
  CheckBoxMultiSMS->setGeometry(4, 4, 280, fpHauteur);
  // The box may also be set by AfficherCaseSMS; the guard keeps that from being applied to the
  // selected people.
  CheckBoxMultiSMS->OnClick = [this](QWidget*) {
    if (!EnAffichage) CheckBoxMultiSMSMouseUp();
  };
  // The card receives a bare pointer to the copy, so Infos has to be made before it.
  Visualisation = new TBVSkinVisualisationPersonnel(PanelMonoSel, Infos.get());
  Visualisation->hide();
  PanelInfosPersonnel->show();
  PanelAffichage->installEventFilter(this);
  PanelInfosPersonnel->installEventFilter(this);
  ControlePrincipalCache = PanelAffichage;
}

// C++ destroys the members, Infos among them, before the QWidget base deletes the child widgets.
// Without the explicit delete, the card would outlive its record for a moment. Deleting a child
// takes it out of its parent, so it isn't deleted twice.
TFicheAffichageInfosPersonnel::~TFicheAffichageInfosPersonnel() {
  delete Visualisation;  // before the copy it shows
  Visualisation = nullptr;
}

QWidget* TFicheAffichageInfosPersonnel::ControlePrincipal() { return PanelAffichage; }

// The base class places the display first; the inner panels are then fitted to the result.
void TFicheAffichageInfosPersonnel::Placer(const TInfosDisposition& disposition, QSize taille, const TRect& rectangle) {
  TFormAffichageZOK::Placer(disposition, taille, rectangle);
  PanelInfosPersonnelPreResize();
}

void TFicheAffichageInfosPersonnel::Entrer() { Actualiser(1); }
void TFicheAffichageInfosPersonnel::Sortir() {}

// Rebuilds the display from the current selection; the argument has no effect. One of the two
// faces is shown at a time. The single face shows either the card or, when there is no card, just
// the message as its caption.
void TFicheAffichageInfosPersonnel::Actualiser(std::uint8_t) {
  const TAffichageInfosPersonnel a = AffichageInfosPersonnel(Contexte.ElementsSelectionnes(), *Infos, *Handle);
  PanelMonoSel->setVisible(a.MonoSel);
  PanelMultiSel->setVisible(!a.MonoSel);
  PanelMonoSel->Caption = fpQ(a.Message);
  PanelMonoSel->update();
  if (a.Cadre) {
    Visualisation->Afficher(true);
    Visualisation->show();
  } else {
    Visualisation->hide();
  }
  // The box is read from Handle, which AffichageInfosPersonnel has just received with the
  // selection, so this can't come before that call.
  if (!a.MonoSel) AfficherCaseSMS();
  QString titre;
  // Titre writes the composed text into its last parameter.
  Titre(fpQ(a.Titre), a.Nombre, fpQ(a.Mot), titre);
  PanelTitre->SetCaption(titre);
  PanelInfosPersonnelPreResize();
}

// Shows the common SMS state of the selection: 2 is grayed, 1 checked, another value unchecked.
// Whether gray is allowed is set before the state itself.
void TFicheAffichageInfosPersonnel::AfficherCaseSMS() {
  const bool garde = std::exchange(EnAffichage, true);
  const auto etat = Handle->EtatCaseACocher();
  CheckBoxMultiSMS->AllowGrayed = etat.GrisAutorise;
  CheckBoxMultiSMS->SetEtat(etat.Etat == 2 ? cbGrayed : etat.Etat == 1 ? cbChecked : cbUnchecked);
  EnAffichage = garde;
}

// The click has already changed the box, so consultation puts the former state back from Handle.
// Otherwise the new state is turned into the same 2, 1 or 0 and applied, and the display is
// rebuilt from the result.
void TFicheAffichageInfosPersonnel::CheckBoxMultiSMSMouseUp() {
  if (ConsultationCadres()) {
    AfficherCaseSMS();
    return;
  }
  const TCheckBoxState etat = CheckBoxMultiSMS->State();
  (void)Handle->Appliquer(etat == cbGrayed ? 2 : etat == cbChecked ? 1 : 0);
  Actualiser(1);
}

// Only the width is asked for, according to the width level; the height in taille is left as
// received.
void TFicheAffichageInfosPersonnel::GetTailleNecessaire(const TInfosDisposition& disposition, QSize& taille) {
  taille.setWidth(LargeurAffichageInfosPersonnel(disposition.NiveauLargeur));
}

// Fits the title and the two faces, which share the same area, to PanelAffichage. The faces start
// 3 pixels under the title: a title of 24 puts them at 27. Called after a placing, a refresh and a
// resize of the main panel.
void TFicheAffichageInfosPersonnel::PanelInfosPersonnelPreResize() {
  PanelInfosPersonnel->setGeometry(PanelAffichage->rect());
  const int largeur = PanelInfosPersonnel->width();
  PanelTitre->setGeometry(0, 0, largeur, PanelTitre->height());
  PanelTitre->Disposer();
  const int haut = PanelTitre->height() + fpEcart;
  const QRect zone(0, haut, largeur, std::max(0, PanelInfosPersonnel->height() - haut));
  PanelMonoSel->setGeometry(zone);
  PanelMultiSel->setGeometry(zone);
  // Only the width is imposed. The card's resizeEvent then lays it out and sets the height it
  // needs.
  if (Visualisation->width() != largeur) Visualisation->resize(largeur, Visualisation->height());
  Visualisation->move(0, 0);
}

// Follows the main panel's own resizes, which also reach it without a call to Placer. The event
// isn't consumed.
bool TFicheAffichageInfosPersonnel::eventFilter(QObject* o, QEvent* e) {
  if (o == PanelAffichage && e->type() == QEvent::Resize) PanelInfosPersonnelPreResize();
  return TFormAffichageZOK::eventFilter(o, e);
}

// The registered maker keeps a reference to the context, which must live until
// RetirerAffichagePersonnel. The display it makes has no parent.
void EnregistrerAffichagePersonnel(IContexteAffichagePersonnel& contexte) {
  EnregistrerClasseFiche("TFicheAffichageInfosPersonnel",
                         [&contexte] { return static_cast<QWidget*>(new TFicheAffichageInfosPersonnel(contexte)); });
}

void RetirerAffichagePersonnel() { RetirerClasseFiche("TFicheAffichageInfosPersonnel"); }

namespace {
// Holds the one context of the module, empty until DemarrerAffichagePersonnel and again after
// ArreterAffichagePersonnel.
std::unique_ptr<TContexteAffichagePersonnelKit>& fpContexte() {
  static std::unique_ptr<TContexteAffichagePersonnelKit> contexte;
  return contexte;
}
}  // namespace

// The context is stored first, because the registration keeps a reference to it.
void DemarrerAffichagePersonnel() {
  fpContexte() = std::make_unique<TContexteAffichagePersonnelKit>();
  EnregistrerAffichagePersonnel(*fpContexte());
}

// Does nothing if the display wasn't started. The class is withdrawn before the context is freed,
// so no new display can be made on a dead reference.
void ArreterAffichagePersonnel() {
  if (!fpContexte()) return;
  RetirerAffichagePersonnel();
  fpContexte().reset();
}

}  // namespace brevanor
